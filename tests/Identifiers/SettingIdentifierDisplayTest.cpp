/*
 * Pins the text shown for a path in its notations, with the steps in path order or with the leaf
 * first. Keywords is the shorthand for the compact form, in which bars separate the steps.
 */
#include <gtest/gtest.h>

#include "Identifiers/PathTesting.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

CXString Keywords(const SettingIdentifier& path, bool leafFirst = false) {
    return path.GetDumpDisplayString(false, true, leafFirst);
}

TEST(PathDisplay, JoinsTheStepsInEitherNotationAndOrder) {
    const SettingIdentifier path = {FEAT_PAGE_EXCEPTION, 2, FEAT_MEDIA_COL};
    EXPECT_EQ(path.GetDumpDisplayString(false, false, false),
              L"Feat=FEAT_PAGE_EXCEPTION -> [2] -> Feat=FEAT_MEDIA_COL");
    EXPECT_EQ(path.GetDumpDisplayString(true, false, true),
              L"Feat=media-col (FEAT_MEDIA_COL) Context: Feat=page-overrides (FEAT_PAGE_EXCEPTION) -> [2]");
    EXPECT_EQ(Keywords(path), L"page-overrides | 2 | media-col");
    // The leaf moves to the front and "in" introduces its context; a path without a context gets
    // no "in".
    EXPECT_EQ(Keywords(path, true), L"media-col in page-overrides | 2");
    EXPECT_EQ(Keywords(FEAT_COPIES, true), L"copies");
    EXPECT_EQ(Keywords(FEAT_JOB), L"qdrv-job");
    EXPECT_EQ(SettingIdentifier().GetDumpDisplayString(true, false, true), L"FEAT_JOB");
}

TEST(PathDisplay, ShowsAnItemOnlyOfAList) {
    EXPECT_EQ(Keywords({FEAT_MEDIA_COL, 2, FEAT_MEDIA_COLOR}), L"media-col | media-color");
    // The item is shown as a signed 16-bit number: 40000 - 65536 is -25536.
    EXPECT_EQ(Keywords({FEAT_PAGE_EXCEPTION, 40000}), L"page-overrides | -25536");
    EXPECT_EQ(Keywords(Exactly({{FEAT_MEDIA_COL}, {FEAT_MEDIA_COLOR, 1}}, CAPTYPE_SUPPORTED_VALUES)),
              L"media-col | media-color-supported | 1");
    // Copies are no list, so the item 1 is left out.
    EXPECT_EQ(Keywords(Exactly({{FEAT_COPIES, 1}}, CAPTYPE_INT_RANGE)), L"copies-supported");
}

TEST(PathDisplay, LooksAFeatureUpOnlyForItsItem) {
    EXPECT_EQ(SettingIdentifier(kNoSuchFeature).GetDumpDisplayString(), L"Feat=60000 (0xea60)");
    // Whether to show an item depends on the feature being a list, so an unknown feature fails
    // here, while without an item its number is printed.
    EXPECT_THROW(Exactly({{kNoSuchFeature, 0}}).GetDumpDisplayString(), CPExceptionUnknownKeyRequest);
}

}  // namespace
}  // namespace orvane
