#include "orvane/Identifiers/NestedAttributeId.h"

#include <memory>

#include <gtest/gtest.h>

#include "orvane/Identifiers/FeatureId.h"

namespace orvane {
namespace {

NestedAttributeId ListKey(tagFeatureEnum feature, const CXString& name) {
    NestedAttributeId key(0u);
    key.AddNestedFeature(feature, name);
    return key;
}

CXString Describe(const NestedAttributeId& key) {
    return key.GetAttributeId().GetDumpDisplayString(false) + L" '" + key.GetNestedName() + L"' " +
           key.GetLeafAttributeId().GetDumpDisplayString(false);
}

TEST(NestedAttributeIdTest, OnlyTheFirstNestedSettingIsKept) {
    NestedAttributeId key = ListKey(FEAT_MEDIA, L"media");
    key.AddNestedFeature(FEAT_COPIES, L"copies");
    EXPECT_EQ(Describe(key), L"[0] 'media' Feat=FEAT_MEDIA");
}

TEST(NestedAttributeIdTest, KeysAreEqualWhenRootSettingAndNameAre) {
    const NestedAttributeId key = ListKey(FEAT_MEDIA, L"media");
    NestedAttributeId otherRoot(1u);
    otherRoot.AddNestedFeature(FEAT_MEDIA, L"media");
    EXPECT_EQ(key, ListKey(FEAT_MEDIA, L"media"));
    EXPECT_NE(key, otherRoot);
    EXPECT_NE(key, ListKey(FEAT_COPIES, L"media"));
    EXPECT_NE(key, ListKey(FEAT_MEDIA, L"paper"));
    EXPECT_NE(ListKey(FEAT_MEDIA, L""), NestedAttributeId(0u));
}

TEST(NestedAttributeIdTest, ACopyOutlivesItsSource) {
    auto source = std::make_unique<NestedAttributeId>(ListKey(FEAT_MEDIA, L"media"));
    const NestedAttributeId copied = *source;
    NestedAttributeId assigned(FEAT_COPIES);
    assigned = *source;
    source.reset();
    EXPECT_EQ(Describe(copied), L"[0] 'media' Feat=FEAT_MEDIA");
    EXPECT_EQ(assigned, copied);

    assigned = NestedAttributeId(FEAT_COPIES);
    EXPECT_EQ(Describe(assigned), L"Feat=FEAT_COPIES '' Feat=FEAT_COPIES");
}

TEST(NestedAttributeIdTest, AssignmentKeepsEqualIdentifiersWhereTheyAre) {
    NestedAttributeId key = ListKey(FEAT_MEDIA, L"media");
    const AttributeId* root = &key.GetAttributeId();
    const SettingId* setting = key.GetNestedSettingId();
    key = ListKey(FEAT_MEDIA, L"paper");
    EXPECT_EQ(&key.GetAttributeId(), root);
    EXPECT_EQ(key.GetNestedSettingId(), setting);
    EXPECT_EQ(key.GetNestedName(), L"paper");
}

}  // namespace
}  // namespace orvane
