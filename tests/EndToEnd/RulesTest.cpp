#include <cstdint>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "OfficePrinterRules.h"
#include "Testing/HostFixture.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"

namespace orvane {
namespace {

const SettingIdentifier kSides(FEAT_SIDES_IMAGED);
const SettingIdentifier kBin(FEAT_OUTPUT_DESTINATION);
const SettingIdentifier kMediaType(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);
const SettingIdentifier kMediaColor(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);

/// The office printer's rules as a print dialog meets them: each change goes through a handle and is delivered.
class Rules : public HostFixture {
protected:
    void Choose(const SettingIdentifier& setting, tagValueEnum value) {
        Host().GetOptionFeature(setting).SetValue(ValueId(value));
        Host().NotifyObservers();
    }

    std::string Value(const SettingIdentifier& setting) {
        return Host().GetOptionFeature(setting).GetValue().GetAsSemtraString().ToUtf8();
    }

    /// The options as the dialog lists them, a greyed one in brackets.
    std::string Shown(const SettingIdentifier& setting) {
        const std::unique_ptr<const OptionCapability> options =
            Host().GetOptionFeature(setting).GetOptionCapabilities();
        std::string shown;
        for (std::int32_t i = 0; i < options->GetNumberOfValues(); ++i) {
            const OptionWithState& option = options->GetOptionWithState(static_cast<std::uint32_t>(i));
            const std::string name = option.GetValueId().GetAsSemtraString().ToUtf8();
            shown += (shown.empty() ? "" : " ") + (option.GetInterpretedState().IsDisabled() ? "(" + name + ")" : name);
        }
        return shown;
    }

    /// The text of the information button beside the option.
    CXString Explanation(const SettingIdentifier& setting, tagValueEnum value) {
        const std::unique_ptr<const OptionCapability> options =
            Host().GetOptionFeature(setting).GetOptionCapabilities();
        for (std::int32_t i = 0; i < options->GetNumberOfValues(); ++i) {
            const OptionWithState& option = options->GetOptionWithState(static_cast<std::uint32_t>(i));
            if (option.GetValueId() == ValueId(value)) {
                return option.GetInterpretedState().GetInfoBtnMsg();
            }
        }
        return L"no such option";
    }
};

TEST_F(Rules, LabelsMakeATwoSidedJobOneSidedAndGreyTheTwoSidedOptionsUntilTheyGo) {
    Choose(kSides, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    EXPECT_EQ(Shown(kSides), "one-sided two-sided-long-edge two-sided-short-edge");

    Choose(kMediaType, VAL_MEDIA_TYPE_LABELS);
    EXPECT_EQ(Value(kSides), "one-sided");
    EXPECT_EQ(Shown(kSides), "one-sided (two-sided-long-edge) (two-sided-short-edge)");
    EXPECT_EQ(Explanation(kSides, VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE), example::kOneSidedOnlyMessage);
    EXPECT_EQ(Explanation(kSides, VAL_SIDES_ONE_SIDED), L"");

    // Stationery lifts the restriction, and the job is two-sided again as the user had it.
    Choose(kMediaType, VAL_MEDIA_TYPE_STATIONERY);
    EXPECT_EQ(Shown(kSides), "one-sided two-sided-long-edge two-sided-short-edge");
    EXPECT_EQ(Value(kSides), "two-sided-long-edge");
}

TEST_F(Rules, PickingAGreyedOptionGivesUpTheMediumThatRuledItOut) {
    Choose(kMediaType, VAL_MEDIA_TYPE_ENVELOPE);
    Choose(kSides, VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE);

    EXPECT_EQ(Value(kSides), "two-sided-short-edge");
    EXPECT_NE(Value(kMediaType), "envelope");
    EXPECT_NE(Value(kMediaType), "labels");
    EXPECT_EQ(Shown(kSides), "one-sided two-sided-long-edge two-sided-short-edge");
}

TEST_F(Rules, TheBinFollowsEnvelopesAndBondIsWhiteUntilTheUserSaysOtherwise) {
    Choose(kMediaType, VAL_MEDIA_TYPE_ENVELOPE);
    EXPECT_EQ(Value(kBin), "top");

    Choose(kMediaColor, VAL_MEDIA_COLOR_YELLOW);
    Choose(kMediaType, VAL_MEDIA_TYPE_BOND);
    EXPECT_EQ(Value(kMediaColor), "white");
    Choose(kMediaColor, VAL_MEDIA_COLOR_BLUE);
    EXPECT_EQ(Value(kMediaColor), "blue");
    EXPECT_EQ(Value(kMediaType), "bond");
    EXPECT_EQ(Shown(kMediaColor), "white yellow blue");
}

TEST_F(Rules, OneUndoTakesBackTheUsersChangeWithAllThatFollowedFromIt) {
    Choose(kSides, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    const std::string mediaType = Value(kMediaType);
    const std::string bin = Value(kBin);
    Choose(kMediaType, VAL_MEDIA_TYPE_ENVELOPE);
    ASSERT_EQ(Value(kSides), "one-sided");
    ASSERT_EQ(Value(kBin), "top");

    Host().UndoLastTransaction();
    Host().NotifyObservers();
    EXPECT_EQ(Value(kMediaType), mediaType);
    EXPECT_EQ(Value(kSides), "two-sided-long-edge");
    EXPECT_EQ(Value(kBin), bin);
    EXPECT_EQ(Shown(kSides), "one-sided two-sided-long-edge two-sided-short-edge");
    EXPECT_TRUE(Host().CanUndo());
}

TEST_F(Rules, AResetToTheDefaultsIsNotTakenBackByTheRuleItLifts) {
    Choose(kSides, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    Choose(kMediaType, VAL_MEDIA_TYPE_LABELS);
    ASSERT_EQ(Value(kSides), "one-sided");

    SetOfSettingIds settings;
    settings.InsertSetting(kMediaType);
    Host().SetToDefaultValues(settings, FPE_ALL_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
    Host().NotifyObservers();
    EXPECT_EQ(Value(kMediaType), "stationery");
    EXPECT_EQ(Value(kSides), "one-sided");
    EXPECT_EQ(Shown(kSides), "one-sided two-sided-long-edge two-sided-short-edge");
}

}  // namespace
}  // namespace orvane
