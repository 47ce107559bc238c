#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "OfficePrinterRules.h"
#include "OfficePrinterXmlRules.h"
#include "ShownValue.h"
#include "Testing/HostFixture.h"
#include "Testing/OfficeJob.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Rules/IConstraintMsgGenerator.h"
#include "orvane/ConstraintEngine/Rules/IConstraintMsgRequest.h"
#include "orvane/ConstraintEngine/Rules/IConstraintsIntegratorMkII.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Notifications/EventNotification.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace orvane {
namespace {

const SettingIdentifier kSides(FEAT_SIDES_IMAGED);
const SettingIdentifier kBin(FEAT_OUTPUT_DESTINATION);
const SettingIdentifier kMediaType(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);
const SettingIdentifier kMediaColor(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
const SettingIdentifier kMediaWeight(FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT);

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
    EXPECT_FALSE(Host().CanUndo());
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

TEST_F(Rules, OnceThePreviousValuesAreClearedALiftedRestrictionLeavesWhatItChanged) {
    Choose(kSides, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    Choose(kMediaType, VAL_MEDIA_TYPE_LABELS);
    ASSERT_EQ(Value(kSides), "one-sided");

    Host().ClearPrevious();
    Choose(kMediaType, VAL_MEDIA_TYPE_STATIONERY);
    EXPECT_EQ(Value(kSides), "one-sided");
    EXPECT_EQ(Shown(kSides), "one-sided two-sided-long-edge two-sided-short-edge");
}

constexpr const wchar_t* kFeedMessage = L"Envelopes are fed short edge first.";

/// Asks the button of the context-based restrictions for the feed text; its generator writes it once for any number
/// of requests.
class FeedRequest final : public IConstraintMsgRequest {
public:
    FeedRequest() noexcept : IConstraintMsgRequest(CONSTRAINT_MSG_TYPE_CBR) {}
    bool IsEqual(const IConstraintMsgRequest& /*other*/) const override { return true; }
    bool IsLessThan(const IConstraintMsgRequest& /*other*/) const override { return false; }
};

class FeedMessages final : public IConstraintMsgGenerator {
public:
    FeedMessages() noexcept : IConstraintMsgGenerator(CONSTRAINT_MSG_TYPE_CBR) {}
    void GenerateMsg(CXString& text, const Requests& /*requests*/) const override { text += kFeedMessage; }
    bool IsEqual(const IConstraintMsgGenerator& /*other*/) const override { return true; }
    bool IsLessThan(const IConstraintMsgGenerator& /*other*/) const override { return false; }
};

/// On envelopes the sides control is hidden, and the short-edge option is ruled out with a restriction text.
class EnvelopeFeedSource final : public DataSource {
public:
    EnvelopeFeedSource() : DataSource(kPriority) {}
    CXString GetDataSourceDebugDisplay() const override { return L"EnvelopeFeedSource"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        IConstraintsIntegratorMkII& rules = integrator.GetConstraintsIntegrator();
        rules.RegisterConstraintMsgGenerator(MakeShared<FeedMessages>());
        ConstraintMkIIOptions options(ConstraintMkIIOptions::DBE_DISABLE_CONTROLS_AND_HIDE);
        options.SetConstraintMsgRequest(MakeShared<FeedRequest>());
        rules.AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
            Condition(ConstrainableFeature(kMediaType), EQUAL_TO, VAL_MEDIA_TYPE_ENVELOPE),
            Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE), options));
    }

private:
    static constexpr std::uint32_t kPriority = 600;
};

/// The flags that are set, a priority other than the unconstrained one, and the texts that are not empty.
std::string Describe(const InterpretedState& state) {
    std::string text;
    text += state.IsDisabled() ? " disabled" : "";
    text += state.IsCleared() ? " cleared" : "";
    text += state.IsHidden() ? " hidden" : "";
    if (state.GetMaxConstrainingFeatPriority() != kUnconstrainedPriority) {
        text += " priority " + std::to_string(state.GetMaxConstrainingFeatPriority());
    }
    text += state.GetInfoBtnMsg().IsEmpty() ? "" : " info: " + state.GetInfoBtnMsg().ToUtf8();
    text += state.GetCbrBtnMsg().IsEmpty() ? "" : " restriction: " + state.GetCbrBtnMsg().ToUtf8();
    return text.empty() ? "plain" : text.substr(1);
}

TEST(RulesExplained, AHidingRuleHidesTheControlAndEachButtonExplainsTheRulesOfItsKind) {
    EnvelopeFeedSource source;
    example::OfficePrinterHost host({&source});
    const auto states = [&] {
        const std::unique_ptr<const OptionCapability> sides = host.GetOptionFeature(kSides).GetOptionCapabilities();
        std::vector<std::string> described{Describe(sides->GetInterpretedState())};
        for (std::int32_t i = 0; i < sides->GetNumberOfValues(); ++i) {
            described.push_back(
                Describe(sides->GetOptionWithState(static_cast<std::uint32_t>(i)).GetInterpretedState()));
        }
        EXPECT_TRUE(sides->GetCombinedOptionInfoButtonMsg().IsEmpty());
        EXPECT_TRUE(sides->GetCombinedOptionCbrButtonMsg().IsEmpty());
        return described;
    };
    const std::string oneSidedOnly = CXString(example::kOneSidedOnlyMessage).ToUtf8();
    const std::string feed = CXString(kFeedMessage).ToUtf8();

    host.GetOptionFeature(kMediaType).SetValue(ValueId(VAL_MEDIA_TYPE_ENVELOPE));
    host.NotifyObservers();
    // The printer's own rule greys options only, so only the hiding rule speaks for the whole control.
    EXPECT_THAT(states(), testing::ElementsAre("disabled hidden priority 0 restriction: " + feed, "plain",
                                               "disabled info: " + oneSidedOnly,
                                               "disabled info: " + oneSidedOnly + " restriction: " + feed));

    host.GetOptionFeature(kMediaType).SetValue(ValueId(VAL_MEDIA_TYPE_STATIONERY));
    host.NotifyObservers();
    EXPECT_THAT(states(), testing::ElementsAre("priority 0", "plain", "plain", "plain"));
}

/// What the printer's file suggests for labels, and a weight of the user's own, in g/m2.
constexpr std::int32_t kLabelWeight = 120;
constexpr std::int32_t kUsersWeight = 100;

/// A new job on the office printer with the rules of its file besides those in code, as the demo starts it.
class JobWithTheFilesRules {
public:
    void Choose(const SettingIdentifier& setting, tagValueEnum value) {
        m_host.GetOptionFeature(setting).SetValue(ValueId(value));
        m_host.NotifyObservers();
    }

    void SetWeight(std::int32_t weight) {
        m_host.GetIntegerFeature(kMediaWeight).SetValue(weight);
        m_host.NotifyObservers();
    }

    std::int32_t Weight() {
        std::int32_t weight = 0;
        m_host.GetIntegerFeature(kMediaWeight).GetValue(weight);
        return weight;
    }

    void Staple() {
        m_host.GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(VAL_FIN_1_STAPLE_TL);
        m_host.NotifyObservers();
    }

    /// What the dialog shows of the bin and the collation, a greyed control marked, a greyed option in brackets, and
    /// what the information button says: "envelope: bin top, offered (automatic) top finisher-tray, why: ...;
    /// collation collated (default)".
    std::string Shown() {
        const OptionFeatureRef medium = m_host.GetOptionFeature(kMediaType);
        const OptionFeatureRef bin = m_host.GetOptionFeature(kBin);
        const OptionFeatureRef collation = m_host.GetOptionFeature(FEAT_COLLATION);
        return (example::ShownValue(medium) == "envelope" ? "envelope" : "no envelope") + std::string(": bin ") +
               Shown(bin) + "; collation " + Shown(collation);
    }

    std::string Ticket() { return testing_office_job::Ticket(m_host); }

    void Read(const std::string& ticket) {
        m_host.ProcessEvent(EventNotification(EVENT_PRE_IMPORT_JOTIF));
        m_host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
            ->ImportFromString(CPString(ticket), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                               AttributeTranslator::E_ACTION_REPLACE);
        m_host.ProcessEvent(EventNotification(EVENT_POST_IMPORT_JOTIF));
        m_host.NotifyObservers();
    }

    /// The weight of the paper after each choice: "labels 80, stationery 80".
    std::string WeightsAfter(const std::vector<std::pair<SettingIdentifier, tagValueEnum>>& choices) {
        std::string weights;
        for (const auto& [setting, value] : choices) {
            Choose(setting, value);
            weights += (weights.empty() ? "" : ", ") + ValueId(value).GetAsSemtraString().ToUtf8() + " " +
                       std::to_string(Weight());
        }
        return weights;
    }

private:
    static std::string Shown(const OptionFeatureRef& option) {
        const std::unique_ptr<const OptionCapability> options = option.GetOptionCapabilities();
        std::string shown = example::ShownValue(option);
        shown += options->GetInterpretedState().IsDisabled() ? " greyed" : "";
        std::string offered;
        std::string why;
        for (std::int32_t i = 0; i < options->GetNumberOfValues(); ++i) {
            const OptionWithState& each = options->GetOptionWithState(static_cast<std::uint32_t>(i));
            const std::string name = each.GetValueId().GetAsSemtraString().ToUtf8();
            offered += " " + (each.GetInterpretedState().IsDisabled() ? "(" + name + ")" : name);
            why = why.empty() ? each.GetInterpretedState().GetInfoBtnMsg().ToUtf8() : why;
        }
        return shown + (offered.find('(') == std::string::npos ? "" : ", offered" + offered) +
               (why.empty() ? "" : ", why: " + why);
    }

    example::OfficePrinterXmlRules m_rules;
    example::OfficePrinterHost m_host{{&m_rules}};
};

enum class Pick { kEnvelope, kStaple, kAutomaticBin };

TEST(RulesFromThePrintersFile, WhatTheRulesPinTheDialogShowsAndAStapledEnvelopeIsOneJobWhateverTheOrder) {
    const std::string envelopeBins = CXString(example::kEnvelopeBinsMessage).ToUtf8();
    const std::string stapledEnvelope =
        "envelope: bin finisher-tray greyed, offered (automatic) top finisher-tray, why: " + envelopeBins +
        "; collation collated greyed, offered collated (uncollated)";
    const struct {
        std::vector<Pick> picks;
        std::string shown;
    } cases[] = {
        // Envelopes take the top bin, and the dialog greys the automatic one and says why.
        {{Pick::kEnvelope},
         "envelope: bin top, offered (automatic) top finisher-tray, why: " + envelopeBins +
             "; collation collated (default)"},
        // The greyed bin picked anyway stays picked, and the envelopes go: the latest change wins.
        {{Pick::kEnvelope, Pick::kAutomaticBin}, "no envelope: bin automatic; collation collated (default)"},
        // Stapled jobs come out of the finisher, and the bin is greyed while they do.
        {{Pick::kStaple},
         "no envelope: bin finisher-tray greyed; collation collated greyed, offered collated (uncollated)"},
        {{Pick::kStaple, Pick::kAutomaticBin},
         "no envelope: bin finisher-tray greyed; collation collated greyed, offered collated (uncollated)"},
        // A stapled envelope comes out of the finisher, whichever was picked first.
        {{Pick::kEnvelope, Pick::kStaple}, stapledEnvelope},
        {{Pick::kStaple, Pick::kEnvelope}, stapledEnvelope},
        // The stapling pins the bin of a stapled envelope: the automatic bin picked anyway goes, and the envelopes
        // stay.
        {{Pick::kEnvelope, Pick::kStaple, Pick::kAutomaticBin}, stapledEnvelope},
    };
    for (const auto& [picks, shown] : cases) {
        SCOPED_TRACE(shown);
        JobWithTheFilesRules job;
        for (const Pick pick : picks) {
            switch (pick) {
                case Pick::kEnvelope: job.Choose(kMediaType, VAL_MEDIA_TYPE_ENVELOPE); break;
                case Pick::kStaple: job.Staple(); break;
                case Pick::kAutomaticBin: job.Choose(kBin, VAL_OUTPUT_BIN_AUTO); break;
            }
        }
        EXPECT_EQ(job.Shown(), shown);

        // The printer's data model, with the same rules, reads the same job from the ticket and writes it back.
        const std::string ticket = job.Ticket();
        JobWithTheFilesRules printer;
        printer.Read(ticket);
        EXPECT_EQ(printer.Shown(), shown);
        EXPECT_EQ(printer.Ticket(), ticket);
    }
}

TEST(RulesFromThePrintersFile, LabelsSuggestTheirWeightOnceTheJobHoldsItsMediaButNotAsItsFirstChoiceOfPaper) {
    const struct {
        std::vector<std::pair<SettingIdentifier, tagValueEnum>> choices;
        const char* weights;
    } cases[] = {
        // The first choice of paper creates the job's media, and the weight in it counts as changed with them.
        {{{kMediaType, VAL_MEDIA_TYPE_LABELS}}, "labels 80"},
        {{{kMediaType, VAL_MEDIA_TYPE_LABELS},
          {kMediaType, VAL_MEDIA_TYPE_STATIONERY},
          {kMediaType, VAL_MEDIA_TYPE_LABELS}},
         "labels 80, stationery 80, labels 120"},
        {{{kMediaColor, VAL_MEDIA_COLOR_BLUE}, {kMediaType, VAL_MEDIA_TYPE_LABELS}, {kMediaType, VAL_MEDIA_TYPE_BOND}},
         "blue 80, labels 120, bond 80"},
    };
    for (const auto& [choices, weights] : cases) {
        SCOPED_TRACE(weights);
        JobWithTheFilesRules job;
        EXPECT_EQ(job.WeightsAfter(choices), weights);
    }
}

TEST(RulesFromThePrintersFile, TheWeightThatLabelsSuggestIsTheUsersToChange) {
    JobWithTheFilesRules job;
    job.Choose(kMediaColor, VAL_MEDIA_COLOR_BLUE);
    job.Choose(kMediaType, VAL_MEDIA_TYPE_LABELS);
    ASSERT_EQ(job.Weight(), kLabelWeight);

    job.SetWeight(kUsersWeight);
    EXPECT_EQ(job.WeightsAfter({{kMediaColor, VAL_MEDIA_COLOR_YELLOW}, {kMediaType, VAL_MEDIA_TYPE_STATIONERY}}),
              "yellow 100, stationery 100");
}

}  // namespace
}  // namespace orvane
