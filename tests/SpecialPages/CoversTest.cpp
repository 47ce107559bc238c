#include "orvane/SpecialPages/Covers.h"

#include <string>

#include <gtest/gtest.h>

#include "SpecialPagesFixture.h"

namespace orvane {
namespace {

class CoversFixture : public SpecialPagesFixture {
protected:
    void SetUp() override { static_cast<void>(Services()); }

    void SetOptions(tagValueEnum options) {
        Current().SetOptionValue(FEAT_COVER_OPTIONS, options);
        Host().NotifyObservers();
    }

    std::string Options() {
        ValueId options;
        Current().GetOptionValue(FEAT_COVER_OPTIONS, options);
        return options.GetValueEnumString().ToUtf8();
    }

    /// "front blue, back yellow", a cover named only when it is specified.
    std::string Covers() {
        std::string text;
        for (const auto& [cover, name] : {std::pair{FEAT_FRONT_COVER, "front"}, std::pair{FEAT_BACK_COVER, "back"}}) {
            if (Current().IsSpecified(cover)) {
                text += (text.empty() ? "" : ", ") + std::string(name) + " " + ColorName(cover);
            }
        }
        return text;
    }
};

using CoverOptions = CoversFixture;

TEST_F(CoverOptions, TheCoversFollowTheOptions) {
    SetColor(FEAT_FRONT_COVER, kBlue);
    SetColor(FEAT_BACK_COVER, kYellow);
    SetOptions(VAL_COVER_FRONT_ONLY);
    EXPECT_EQ(Covers(), "front blue");
    SetOptions(VAL_COVER_BOTH_DIFFERENT);
    EXPECT_EQ(Covers(), "front blue, back yellow");
    SetOptions(VAL_COVER_OPTION_NONE);
    EXPECT_EQ(Covers(), "");
    EXPECT_EQ(ColorName(FEAT_BACK_COVER), "plain");  // Unspecified, but the value is kept.
    EXPECT_EQ(Current().GetOptionValueAsSimpleValueEnum(ColorOf(FEAT_BACK_COVER)), VAL_UNSPECIFIED);
}

TEST_F(CoverOptions, TheOptionsFollowTheCovers) {
    SetColor(FEAT_FRONT_COVER, kBlue);
    EXPECT_EQ(Options(), "VAL_COVER_FRONT_ONLY");
    SetColor(FEAT_BACK_COVER, kBlue);
    EXPECT_EQ(Options(), "VAL_COVER_BOTH_DIFFERENT");  // An edit never makes the covers the same.
    Current().SetIsSpecified(FEAT_FRONT_COVER, false);
    Host().NotifyObservers();
    EXPECT_EQ(Options(), "VAL_COVER_BACK_ONLY");
}

TEST_F(CoverOptions, WhileBothAreTheSameAnEditOfEitherCoverGoesToTheOther) {
    SetColor(FEAT_FRONT_COVER, kBlue);
    SetOptions(VAL_COVER_BOTH_SAME);
    EXPECT_EQ(Covers(), "front blue, back blue");
    SetColor(FEAT_BACK_COVER, kYellow);  // The options' own change was heard, so this is an edit of the back.
    EXPECT_EQ(Covers(), "front yellow, back yellow");
    SetColor(FEAT_FRONT_COVER, kWhite);
    EXPECT_EQ(Covers(), "front white, back white");
    EXPECT_EQ(Options(), "VAL_COVER_BOTH_SAME");
}

TEST_F(CoverOptions, TwoUnspecifiedCoversBecomeTheSameWhenBothAreAskedFor) {
    Current().SetOptionValue(ColorOf(FEAT_FRONT_COVER), kBlue);
    Current().SetOptionValue(ColorOf(FEAT_BACK_COVER), kYellow);
    Current().SetIsSpecified(FEAT_FRONT_COVER, false);
    Current().SetIsSpecified(FEAT_BACK_COVER, false);
    Host().NotifyObservers();
    SetOptions(VAL_COVER_BOTH_SAME);
    EXPECT_EQ(Covers(), "front blue, back blue");
}

TEST_F(CoverOptions, CoversMadeOverSettingsThatHoldOptionsStartFromThem) {
    Current().SetOptionValue(ColorOf(FEAT_FRONT_COVER), kBlue);
    Current().SetOptionValue(ColorOf(FEAT_BACK_COVER), kBlue);
    Current().SetOptionValue(FEAT_COVER_OPTIONS, VAL_COVER_BOTH_SAME);
    std::unique_ptr<SpecialPagesServices> services = Host().CreateSpecialPagesServices(SETTINGS_CURRENT);
    static_cast<void>(services->GetCovers());
    Host().NotifyObservers();
    SetColor(FEAT_BACK_COVER, kYellow);
    EXPECT_EQ(Covers(), "front yellow, back yellow");
}

TEST_F(CoverOptions, AnOptionsChangeWaitsWhileACoverIsUnsupported) {
    for (const tagFeatureEnum feature : {FEAT_FRONT_COVER, FEAT_BACK_COVER, FEAT_COVER_OPTIONS}) {
        Capabilities().AddFeatureSupportedCapability(SettingIdentifier(), feature, /*merge=*/true);
    }
    Host().NotifyObservers();
    Capabilities().AddListOfFeaturesSupportedCapability(
        SettingIdentifier(), {FEAT_COPIES, FEAT_BACK_COVER, FEAT_COVER_OPTIONS, FEAT_SIDES_IMAGED}, /*merge=*/false);
    Host().NotifyObservers();
    SetOptions(VAL_COVER_FRONT_ONLY);
    EXPECT_EQ(Covers(), "");

    Capabilities().AddFeatureSupportedCapability(SettingIdentifier(), FEAT_FRONT_COVER, /*merge=*/true);
    Host().NotifyObservers();
    EXPECT_TRUE(Current().IsSpecified(FEAT_FRONT_COVER));
    EXPECT_FALSE(Current().IsSpecified(FEAT_BACK_COVER));
}

TEST_F(CoverOptions, ACopiedBackCoverTakesATypeThatTheBackAllows) {
    for (const tagFeatureEnum cover : {FEAT_FRONT_COVER, FEAT_BACK_COVER}) {
        Capabilities().AddFeatureSupportedCapability(SettingIdentifier(), cover, /*merge=*/true);
        Capabilities().AddFeatureSupportedCapability(cover, FEAT_COVER_TYPE, /*merge=*/true);
    }
    Capabilities().AddOptionsCapability(SettingIdentifier(FEAT_FRONT_COVER, FEAT_COVER_TYPE),
                                        {VAL_COVER_PRINT_FRONT, VAL_COVER_PRINT_BOTH}, /*merge=*/false);
    Capabilities().AddOptionsCapability(SettingIdentifier(FEAT_BACK_COVER, FEAT_COVER_TYPE),
                                        {VAL_COVER_PRINT_NONE, VAL_COVER_PRINT_BACK}, /*merge=*/false);
    Current().SetOptionValue(SettingIdentifier(FEAT_FRONT_COVER, FEAT_COVER_TYPE), VAL_COVER_PRINT_BOTH);
    SetColor(FEAT_FRONT_COVER, kBlue);
    SetOptions(VAL_COVER_BOTH_SAME);
    EXPECT_EQ(Covers(), "front blue, back blue");
    EXPECT_EQ(Current().GetOptionValueAsSimpleValueEnum(SettingIdentifier(FEAT_BACK_COVER, FEAT_COVER_TYPE)),
              VAL_COVER_PRINT_NONE);
}

TEST_F(CoverOptions, DeletingACoverLeavesTheOther) {
    SetColor(FEAT_FRONT_COVER, kBlue);
    SetColor(FEAT_BACK_COVER, kYellow);
    EXPECT_EQ(Summary(), "front cover, back cover");
    Services().DeleteCover(Services().GetCovers().GetFrontCover());
    EXPECT_EQ(Options(), "VAL_COVER_BACK_ONLY");
    EXPECT_EQ(Summary(), "back cover");
    Services().DeleteCover(Services().GetCovers().GetBackCover());
    EXPECT_EQ(Options(), "VAL_COVER_OPTION_NONE");
    EXPECT_EQ(Summary(), "");
}

}  // namespace
}  // namespace orvane
