#include "orvane/Identifiers/AttributeId.h"

#include <cstddef>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "Testing/Printers.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/ValueId.h"

namespace orvane {
namespace {

TEST(AttributeIdTest, IdentifiersOrderByKindAndThenByKey) {
    const std::unique_ptr<AttributeId> ascending[] = {
        FeatureId(static_cast<tagFeatureEnum>(-1)).Clone(),
        FeatureId(FEAT_SIDES_IMAGED).Clone(),
        FeatureId(static_cast<tagFeatureEnum>(VAL_COLLATED)).Clone(),
        CapabilityId(FEAT_JOB, CAPTYPE_SUPPORTED_VALUES).Clone(),
        CapabilityId(FEAT_SIDES_IMAGED, CAPTYPE_INT_RANGE).Clone(),
        CapabilityId(FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES).Clone(),
        ListOfValuesItemId(FEAT_SIDES_IMAGED).Clone(),
        ListOfValuesItemId(0xFFFFFFFF).Clone(),
        ValueId(static_cast<tagValueEnum>(FEAT_SIDES_IMAGED)).Clone(),
        ValueId(VAL_COLLATED).Clone(),
    };
    for (std::size_t left = 0; left < std::size(ascending); ++left) {
        for (std::size_t right = 0; right < std::size(ascending); ++right) {
            SCOPED_TRACE(testing::Message() << left << " against " << right);
            const std::unique_ptr<AttributeId> copy = ascending[right]->Clone();
            EXPECT_EQ(AttributeIdPointerLessThanComparator()(ascending[left].get(), copy.get()), left < right);
            EXPECT_EQ(AttributeIdPointerEqualToComparator()(ascending[left].get(), copy.get()), left == right);
            EXPECT_EQ(ascending[left]->IsEqualWithWildcards(*copy), left == right);
            EXPECT_EQ(ascending[left]->IsEqualWithWildcardsOnlyOnRight(*copy), left == right);
        }
    }
}

void ExpectPatternFor(const AttributeId& pattern, const AttributeId& specific) {
    SCOPED_TRACE(specific.GetDumpDisplayString(true));
    EXPECT_TRUE(pattern.ContainsWildcard());
    EXPECT_FALSE(specific.ContainsWildcard());
    EXPECT_FALSE(pattern.IsEqual(specific));
    EXPECT_TRUE(pattern.IsEqualWithWildcards(specific));
    EXPECT_TRUE(specific.IsEqualWithWildcards(pattern));
    EXPECT_TRUE(specific.IsEqualWithWildcardsOnlyOnRight(pattern));
    EXPECT_FALSE(pattern.IsEqualWithWildcardsOnlyOnRight(specific));
    EXPECT_FALSE(pattern.IsEqualWithWildcards(ListOfValuesItemId()));
}

TEST(AttributeIdTest, AWildcardMatchesEverythingOfItsOwnKind) {
    const CapabilityId sides(FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES);
    ExpectPatternFor(FeatureId(), FeatureId(FEAT_MEDIA));
    ExpectPatternFor(ValueId(), ValueId(VAL_COLLATED));
    ExpectPatternFor(CapabilityId(), sides);
    ExpectPatternFor(CapabilityId(FEAT_ANY, CAPTYPE_SUPPORTED_VALUES), sides);
    ExpectPatternFor(CapabilityId(FEAT_SIDES_IMAGED, CAPTYPE_ANY), sides);
    EXPECT_FALSE(sides.IsEqualWithWildcards(FeatureId()));
}

TEST(AttributeIdTest, TheTwoPartsOfACapabilityMatchSeparately) {
    const CapabilityId anyRange(FEAT_ANY, CAPTYPE_INT_RANGE);
    const CapabilityId anythingOfCopies(FEAT_COPIES, CAPTYPE_ANY);
    EXPECT_TRUE(CapabilityId().IsWildcard());
    EXPECT_FALSE(anyRange.IsWildcard() || anythingOfCopies.IsWildcard());
    EXPECT_TRUE(anyRange.IsEqualWithWildcards(anythingOfCopies));
    EXPECT_FALSE(anyRange.IsEqualWithWildcardsOnlyOnRight(anythingOfCopies));
    EXPECT_FALSE(anyRange.IsEqualWithWildcards(CapabilityId(FEAT_COPIES, CAPTYPE_SUPPORTED_VALUES)));
    EXPECT_FALSE(anythingOfCopies.IsEqualWithWildcards(CapabilityId(FEAT_MEDIA, CAPTYPE_INT_RANGE)));
}

TEST(AttributeIdTest, ChecksumTermsAreThirtyTwoBitsWide) {
    EXPECT_EQ(FeatureId(FEAT_PRINT_DARKNESS_MODE).GetValueForChecksum(), 141u);
    EXPECT_EQ(ValueId(VAL_EMULATION_NONE).GetValueForChecksum(), 7070u);
    EXPECT_EQ(CapabilityId(FEAT_PRINT_DARKNESS_MODE, CAPTYPE_INT_RANGE).GetValueForChecksum(), 1572995213u);
    EXPECT_EQ(ListOfValuesItemId(0x100003).GetValueForChecksum(), 0x3000u);
}

TEST(AttributeIdTest, NumbersBeyondThePublicBuiltInOnesCountAsGenerated) {
    EXPECT_FALSE(FeatureId(static_cast<tagFeatureEnum>(1084)).IsDynamicallyGeneratedAttributeId());
    EXPECT_TRUE(FeatureId(static_cast<tagFeatureEnum>(1085)).IsDynamicallyGeneratedAttributeId());
    EXPECT_TRUE(CapabilityId(FEAT_PRIV_MRU_CUSTOM_COLOR, CAPTYPE_ANY).IsDynamicallyGeneratedAttributeId());
    EXPECT_FALSE(CapabilityId(FEAT_COPIES, CAPTYPE_INT_RANGE).IsDynamicallyGeneratedAttributeId());
    EXPECT_FALSE(ValueId(static_cast<tagValueEnum>(11114)).IsDynamicallyGeneratedAttributeId());
    EXPECT_TRUE(ValueId(static_cast<tagValueEnum>(11115)).IsDynamicallyGeneratedAttributeId());
}

TEST(AttributeIdTest, OnlyAListItemUsesUpTheSpecificItem) {
    auto item = std::make_unique<ListOfValuesItemId>(7);
    EXPECT_EQ(FeatureId(FEAT_MEDIA).ResolveToSpecificAttributeId(item)->GetDumpDisplayString(false),
              L"Feat=FEAT_MEDIA");
    ASSERT_NE(item, nullptr);

    const ListOfValuesItemId placeholder(2);
    EXPECT_EQ(placeholder.ResolveToSpecificAttributeId(item)->GetDumpDisplayString(false), L"[7]");
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(placeholder.ResolveToSpecificAttributeId(item)->GetDumpDisplayString(false), L"[2]");
    EXPECT_EQ(placeholder.GetAsSemtraString(), L"value");
}

TEST(AttributeIdTest, DebugNamesEndWhereTheirEnumerationsEnd) {
    using Kind = AttributeId::AttributeIdEnum;
    EXPECT_EQ(FeatureId().GetTypeDebugDisplayString(), L"Feature");
    EXPECT_EQ(ValueId().GetTypeDebugDisplayString(), L"ValueId");
    EXPECT_EQ(AttributeId::GetDebugDisplayString(Kind{0}), L"UNKNOWN!");
    EXPECT_EQ(AttributeId::GetDebugDisplayString(Kind{5}), L"UNKNOWN!");
    EXPECT_EQ(CapabilityId::GetCapTypeDebugDisplayString(CAPTYPE_NO_MORE_ENUMS), L"CAPTYPE_NO_MORE_ENUMS");
    EXPECT_EQ(GetSyntaxDebugDisplayString(AVTE_DATETIME, true), L"DateTime");
    EXPECT_EQ(GetSyntaxDebugDisplayString(AVTE_DATETIME, false), L"AVTE_DATETIME");
    EXPECT_EQ(FeatureId::GetDebugDisplayStringForJotifCapable(JotifParticipationEnum{48}),
              L"E_JOTIF_PRINT_EXPORT_AND_IMPORT");
    EXPECT_EQ(FeatureId::GetDebugDisplayStringForJotifCapable(JotifParticipationEnum{49}), L"UNKNOWN!");
}

}  // namespace
}  // namespace orvane
