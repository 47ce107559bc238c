#include <string>

#include <gtest/gtest.h>

#include "Identifiers/PathTesting.h"
#include "orvane/Identifiers/AttributeStringConverter.h"

namespace orvane {
namespace {

struct PathText {
    const wchar_t* text;
    SettingIdentifier path;
};

/// The path that the text gives, or a note that it was refused.
std::string Read(const CXString& text, SettingIdentifier& path) {
    return AttributeStringConverter::CreateFeatureIdWithContextFromAttributeString(text, path) ? "read" : "refused";
}

TEST(FeatureIdText, ReadsKeywordsAndPositionsIntoAPath) {
    const PathText cases[] = {
        {L"copies", Exactly({{FEAT_COPIES}})},
        {L"qdrv-job/media-col", Exactly({{FEAT_MEDIA_COL}})},
        {L"cover-back/media-col", Exactly({{FEAT_BACK_COVER}, {FEAT_MEDIA_COL}})},
        {L"media-col/2/media-size", Exactly({{FEAT_MEDIA_COL, 2}, {FEAT_MEDIA_SIZE}})},
        {L"page-overrides/3", Exactly({{FEAT_PAGE_EXCEPTION, 3}})},
        {L"page-overrides/1/7", Exactly({{FEAT_PAGE_EXCEPTION, 7}})},
        {L"page-overrides/32767", Exactly({{FEAT_PAGE_EXCEPTION, 32767}})},
        {L"2/media-col", Exactly({{FEAT_MEDIA_COL}})},
        {L"qdrv-job", SettingIdentifier()},
    };
    for (const auto& [text, expected] : cases) {
        SettingIdentifier path(FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES);
        EXPECT_EQ(Read(text, path), "read") << text;
        EXPECT_EQ(path, expected) << text;
    }
}

// A path keeps 16 bits of a position, so a larger one would name another item, or none: 65535 reads back as "no item".
TEST(FeatureIdText, RefusesAStepThatIsNoKeywordOrAPositionBeyondWhatAPathHolds) {
    for (const wchar_t* text : {L"media-col/abc", L"abc/media-col", L"page-overrides/32768", L"page-overrides/65535",
                                L"page-overrides/65536/copies", L"page-overrides/99999999999999999999",
                                L"page-overrides/-1", L"media-col//media-size", L"media-col/", L"", L"Media-Col"}) {
        SettingIdentifier path = {FEAT_PAGE_EXCEPTION, 1, FEAT_COPIES};
        EXPECT_EQ(Read(text, path), "refused") << text;
        EXPECT_EQ(path, SettingIdentifier()) << text;
    }
}

TEST(FeatureIdText, KnowsHelpersAndAliasesByTheirLastNamePart) {
    for (const wchar_t* name : {L"x.helper", L"x.alias", L"a.b.alias"}) {
        EXPECT_TRUE(AttributeStringConverter::IsHelperAttribute(name)) << name;
    }
    for (const wchar_t* name : {L".helper", L"helper", L"x.helpers", L"x.helper.y", L"x.", L""}) {
        EXPECT_FALSE(AttributeStringConverter::IsHelperAttribute(name)) << name;
    }
    EXPECT_EQ(AttributeStringConverter::ExpandAliases(L"x.alias"), L"sides");
    EXPECT_EQ(AttributeStringConverter::ExpandAliases(L""), L"sides");
}

}  // namespace
}  // namespace orvane
