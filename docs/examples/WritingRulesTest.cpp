// The rules of docs/writing-rules.md at work in the example printer: one rule built in code and read from a
// document, and the traps that the guide warns of.

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "OfferedOptions.h"
#include "OfficePrinterHost.h"
#include "OfficePrinterRules.h"
#include "OfficePrinterXmlRules.h"
#include "TicketText.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Rules/IConstraintMsgGenerator.h"
#include "orvane/ConstraintEngine/Rules/IConstraintMsgRequest.h"
#include "orvane/ConstraintEngine/Rules/IConstraintsIntegratorMkII.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace orvane {
namespace {

const SettingIdentifier kMediaType(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);

/// Grams per square metre: more than the printer's duplex unit takes.
constexpr std::int32_t kHeavyPaper = 200;

// [snippet rule-in-code]
/// The top bin takes only collated jobs.
class TopBinRules final : public DataSource {
public:
    TopBinRules() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"TopBinRules"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        const Condition trigger(FEAT_OUTPUT_DESTINATION, EQUAL_TO, VAL_OUTPUT_BIN_TOP);
        const Condition target(FEAT_COLLATION, NOT_EQUAL_TO, VAL_UNCOLLATED);
        integrator.GetConstraintsIntegrator().AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
            trigger, target, ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION));
    }

private:
    /// After the printer's own source, which describes the features that the rule names.
    static constexpr std::uint32_t kPriority = 600;
};
// [end snippet rule-in-code]

/// The same rule stated from the collation's side, which the bin outranks among the tracked paths.
class UncollatedRules final : public DataSource {
public:
    UncollatedRules() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"UncollatedRules"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        // [snippet outranked-rule]
        const Condition trigger(FEAT_COLLATION, EQUAL_TO, VAL_UNCOLLATED);
        const Condition target(FEAT_OUTPUT_DESTINATION, NOT_EQUAL_TO, VAL_OUTPUT_BIN_TOP);
        integrator.GetConstraintsIntegrator().AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
            trigger, target, ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION));
        // [end snippet outranked-rule]
    }

private:
    /// After the printer's own source, which describes the features that the rule names.
    static constexpr std::uint32_t kPriority = 600;
};

/// Labels are never punched; the finishings' control is greyed while labels are chosen.
class UnpunchedLabels final : public DataSource {
public:
    UnpunchedLabels() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"UnpunchedLabels"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        // [snippet list-rule-in-code]
        const Condition trigger(ConstrainableFeature(kMediaType), EQUAL_TO, VAL_MEDIA_TYPE_LABELS);
        const Condition target(FEAT_FINISHINGS, DOES_NOT_CONTAIN, VAL_FIN_HOLEPUNCH_2HOLE);
        integrator.GetConstraintsIntegrator().AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
            trigger, target, ConstraintMkIIOptions(ConstraintMkIIOptions::DBE_DISABLE_CONTROLS)));
        // [end snippet list-rule-in-code]
    }

private:
    /// After the printer's own source, which describes the features that the rule names.
    static constexpr std::uint32_t kPriority = 600;
};

/// Stapling and punching exclude each other, stated both ways.
class StapleOrPunch final : public DataSource {
public:
    StapleOrPunch() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"StapleOrPunch"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        // [snippet excluding-rules]
        const Condition stapled(FEAT_FINISHINGS, CONTAINS, VAL_FIN_1_STAPLE_TL);
        const Condition punched(FEAT_FINISHINGS, CONTAINS, VAL_FIN_HOLEPUNCH_2HOLE);
        const Condition unstapled(FEAT_FINISHINGS, DOES_NOT_CONTAIN, VAL_FIN_1_STAPLE_TL);
        const Condition unpunched(FEAT_FINISHINGS, DOES_NOT_CONTAIN, VAL_FIN_HOLEPUNCH_2HOLE);
        const ConstraintMkIIOptions restriction(ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION);
        IConstraintsIntegratorMkII& rules = integrator.GetConstraintsIntegrator();
        rules.AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(stapled, unpunched, restriction));
        rules.AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(punched, unstapled, restriction));
        // [end snippet excluding-rules]
    }

private:
    /// After the printer's own source, which describes the features that the rule names.
    static constexpr std::uint32_t kPriority = 600;
};

/// The same two rules as `StapleOrPunch`, added the other way round.
class PunchOrStaple final : public DataSource {
public:
    PunchOrStaple() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"PunchOrStaple"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        const ConstraintMkIIOptions restriction(ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION);
        IConstraintsIntegratorMkII& rules = integrator.GetConstraintsIntegrator();
        rules.AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
            Condition(FEAT_FINISHINGS, CONTAINS, VAL_FIN_HOLEPUNCH_2HOLE),
            Condition(FEAT_FINISHINGS, DOES_NOT_CONTAIN, VAL_FIN_1_STAPLE_TL), restriction));
        rules.AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
            Condition(FEAT_FINISHINGS, CONTAINS, VAL_FIN_1_STAPLE_TL),
            Condition(FEAT_FINISHINGS, DOES_NOT_CONTAIN, VAL_FIN_HOLEPUNCH_2HOLE), restriction));
    }

private:
    /// After the printer's own source, which describes the features that the rule names.
    static constexpr std::uint32_t kPriority = 600;
};

/// Labels are never both stapled and punched; either alone will do.
class NotBothOnLabels final : public DataSource {
public:
    NotBothOnLabels() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"NotBothOnLabels"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        // [snippet not-all-of-them]
        const Condition trigger(ConstrainableFeature(kMediaType), EQUAL_TO, VAL_MEDIA_TYPE_LABELS);
        const Condition target(FEAT_FINISHINGS, DOES_NOT_CONTAIN, ValSet{VAL_FIN_1_STAPLE_TL, VAL_FIN_HOLEPUNCH_2HOLE});
        // [end snippet not-all-of-them]
        integrator.GetConstraintsIntegrator().AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
            trigger, target, ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION));
    }

private:
    /// After the printer's own source, which describes the features that the rule names.
    static constexpr std::uint32_t kPriority = 600;
};

/// A restriction on the finishings of labels, with the options it is given.
class OnLabels final : public DataSource {
public:
    explicit OnLabels(const Condition& target) noexcept : DataSource(kPriority), m_target(target) {}

    CXString GetDataSourceDebugDisplay() const override { return L"OnLabels"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        integrator.GetConstraintsIntegrator().AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
            Condition(ConstrainableFeature(kMediaType), EQUAL_TO, VAL_MEDIA_TYPE_LABELS), m_target,
            ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION));
    }

private:
    /// After the printer's own source, which describes the features that the rule names.
    static constexpr std::uint32_t kPriority = 600;
    Condition m_target;
};

/// The information button's text for labels.
constexpr const wchar_t* kLabelsBinMessage = L"Labels come out of the top bin.";
/// A type of their own: the example printer's generator serves the type of its messages, 1, and would be handed these.
constexpr ConstraintMsgTypeEnum kLabelsBinMessageType = static_cast<ConstraintMsgTypeEnum>(2);

class LabelsBinRequest final : public IConstraintMsgRequest {
public:
    LabelsBinRequest() noexcept : IConstraintMsgRequest(kLabelsBinMessageType) {}
    bool IsEqual(const IConstraintMsgRequest& /*other*/) const override { return true; }
    bool IsLessThan(const IConstraintMsgRequest& /*other*/) const override { return false; }
};

class LabelsBinMessages final : public IConstraintMsgGenerator {
public:
    LabelsBinMessages() noexcept : IConstraintMsgGenerator(kLabelsBinMessageType) {}
    void GenerateMsg(CXString& text, const Requests& /*requests*/) const override { text += kLabelsBinMessage; }
    bool IsEqual(const IConstraintMsgGenerator& /*other*/) const override { return true; }
    bool IsLessThan(const IConstraintMsgGenerator& /*other*/) const override { return false; }
};

/// Labels follow to the top bin, by a synchronisation that asks to grey the other bins and to say why.
class LabelsToTheTopBin final : public DataSource {
public:
    LabelsToTheTopBin() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"LabelsToTheTopBin"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        IConstraintsIntegratorMkII& rules = integrator.GetConstraintsIntegrator();
        rules.RegisterConstraintMsgGenerator(MakeShared<LabelsBinMessages>());
        ConstraintMkIIOptions options(ConstraintMkIIOptions::CT_INTERATTRIBUTE_SYNCHRONIZATION);
        options.SetDisableBehaviorEnum(ConstraintMkIIOptions::DBE_DISABLE_CONTROLS);
        options.SetConstraintMsgRequest(MakeShared<LabelsBinRequest>());
        rules.AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
            Condition(ConstrainableFeature(kMediaType), EQUAL_TO, VAL_MEDIA_TYPE_LABELS),
            Condition(FEAT_OUTPUT_DESTINATION, EQUAL_TO, VAL_OUTPUT_BIN_TOP), options));
    }

private:
    /// After the printer's own source, which describes the features that the rule names.
    static constexpr std::uint32_t kPriority = 600;
};

/// A print dialog on the example printer with further rules.
class Dialog {
public:
    explicit Dialog(std::vector<DataSource*> rules = {}) : m_host(std::move(rules)) {}

    void Choose(tagFeatureEnum feature, tagValueEnum value) { m_host.GetOptionFeature(feature).SetValue(value); }

    /// "bin top, collated", the options that a rule greys out in brackets: "collated (uncollated)".
    std::string Job() { return "bin " + Value(FEAT_OUTPUT_DESTINATION) + ", " + Shown(FEAT_COLLATION); }

    example::OfficePrinterHost& Host() { return m_host; }

    /// The chosen option first, then the others as the dialog lists them.
    std::string Shown(tagFeatureEnum feature) {
        const std::unique_ptr<const OptionCapability> options =
            m_host.GetOptionFeature(feature).GetOptionCapabilities();
        std::string shown = Value(feature);
        for (std::int32_t i = 0; i < options->GetNumberOfValues(); ++i) {
            const OptionWithState& option = options->GetOptionWithState(static_cast<std::uint32_t>(i));
            const std::string name = option.GetValueId().GetAsSemtraString().ToUtf8();
            shown += option.GetInterpretedState().IsDisabled() ? " (" + name + ")" : "";
        }
        return shown;
    }

    /// The first text of an information button beside an option, or nothing.
    std::string Explained(tagFeatureEnum feature) {
        const std::unique_ptr<const OptionCapability> options =
            m_host.GetOptionFeature(feature).GetOptionCapabilities();
        for (std::int32_t i = 0; i < options->GetNumberOfValues(); ++i) {
            const CXString text =
                options->GetOptionWithState(static_cast<std::uint32_t>(i)).GetInterpretedState().GetInfoBtnMsg();
            if (!text.IsEmpty()) {
                return text.ToUtf8();
            }
        }
        return "";
    }

    bool IsControlGreyed(tagFeatureEnum feature) {
        return m_host.GetOptionFeature(feature).GetOptionCapabilities()->GetInterpretedState().IsDisabled();
    }

    void ChooseMedium(tagValueEnum mediaType) { m_host.GetOptionFeature(kMediaType).SetValue(mediaType); }

    /// As a dialog sets the whole list: the old items go, the new ones come one by one.
    void SetFinishings(const std::vector<tagValueEnum>& finishings) {
        ListOfValuesRef list = m_host.GetListOfValues(FEAT_FINISHINGS);
        list.DeleteAllItems();
        for (const tagValueEnum finishing : finishings) {
            Tick(finishing);
        }
    }

    void Tick(tagValueEnum finishing) {
        m_host.GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(finishing);
    }

    /// "3 20" (none, staple), "nothing" for an empty list.
    std::string Finishings() {
        const ListOfValuesRef list = m_host.GetListOfValues(FEAT_FINISHINGS);
        std::string shown;
        for (std::uint32_t item = 0; item < list.GetNumItems(); ++item) {
            ValueId finishing;
            list.GetOptionFeature(item).GetValue(finishing);
            shown += (shown.empty() ? "" : " ") + finishing.GetAsSemtraString().ToUtf8();
        }
        return shown.empty() ? "nothing" : shown;
    }

    /// The finishings' options, a greyed one in brackets and one that the dialog explains marked "!": "3 20 90".
    std::string FinishingsOffered() { return OfferedWithStates(m_host.GetOptionFeature(FEAT_FINISHINGS)); }

    bool AreFinishingsGreyed() {
        example::OfficePrinterHost& host = m_host;
        // [snippet list-control-state]
        const ListOfValuesRef finishings = host.GetListOfValues(FEAT_FINISHINGS);
        const bool greyed = finishings.GetCapabilities()->GetInterpretedState().IsDisabled();
        // [end snippet list-control-state]
        return greyed;
    }

private:
    std::string Value(tagFeatureEnum feature) {
        ValueId value;
        m_host.GetOptionFeature(feature).GetValue(value);
        return value.GetAsSemtraString().ToUtf8();
    }

    example::OfficePrinterHost m_host;
};

// [snippet state-listener]
/// What a dialog hears of the rules: a line each time they change what it shows of a feature, its whole control or
/// its options.
class StateListener final : public IObserver {
public:
    void ProcessNotification(const INotification& delivery, std::uint32_t /*priority*/) override {
        ForEachNotification<FeatureChangeNotification>(delivery, [this](const FeatureChangeNotification& change) {
            const bool options =
                change.GetFeatureChangeId().GetFeatureChangeEnum() == FEAT_CHANGE_OPTIONS_STATE_CHANGED;
            const SettingIdentifier& feature = change.GetSettingIdWithContext();
            m_heard.push_back(feature.GetDumpDisplayString(/*verbose=*/false, /*keywordForm=*/true).ToUtf8() +
                              (options ? " options" : " control"));
        });
    }

    /// What was heard since the last call, and forgets it.
    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

private:
    std::vector<std::string> m_heard;
};
// [end snippet state-listener]

std::string DocumentNextToThisFile(const char* name) {
    return std::string(ORVANE_DOCS_EXAMPLES) + "/" + name;
}

TEST(WritingRules, ARestrictionHoldsWhicheverSideTheUserChangesLastInCodeAsInADocument) {
    TopBinRules inCode;
    example::OfficePrinterXmlRules inDocument(DocumentNextToThisFile("TopBinRules.xml"));
    for (DataSource* rules : std::vector<DataSource*>{&inCode, &inDocument}) {
        SCOPED_TRACE(rules == &inCode ? "in code" : "in a document");
        Dialog dialog({rules});
        dialog.Choose(FEAT_COLLATION, VAL_UNCOLLATED);
        EXPECT_EQ(dialog.Job(), "bin automatic, uncollated");
        // The bin is the trigger: choosing the top bin collates the job and greys out "uncollated".
        dialog.Choose(FEAT_OUTPUT_DESTINATION, VAL_OUTPUT_BIN_TOP);
        EXPECT_EQ(dialog.Job(), "bin top, collated (uncollated)");
        // The user picks the greyed option after all: the latest change wins, and the bin gives up the top.
        dialog.Choose(FEAT_COLLATION, VAL_UNCOLLATED);
        EXPECT_EQ(dialog.Job(), "bin automatic, uncollated");
    }
}

TEST(WritingRules, ARestrictionWhoseTargetOutranksItsTriggerNeverActs) {
    UncollatedRules rules;
    Dialog dialog({&rules});
    dialog.Choose(FEAT_OUTPUT_DESTINATION, VAL_OUTPUT_BIN_TOP);
    dialog.Choose(FEAT_COLLATION, VAL_UNCOLLATED);
    EXPECT_EQ(dialog.Job(), "bin top, uncollated");
    EXPECT_EQ(dialog.Shown(FEAT_OUTPUT_DESTINATION), "top") << "nothing greyed";
}

TEST(WritingRules, AUiStateRestrictionGreysItsControlWhicheverSideOutranks) {
    // From the collation's side, which the bin outranks: an ordinary restriction would never act.
    const std::string path = testing::TempDir() + "GreyTheBinRules.xml";
    std::ofstream(path) << R"(<?xml version="1.0" encoding="UTF-8"?>
<inter-attribute-relationships version="1.0">
  <inter-attribute-relationship relationship-type="ui-state-restriction" id="uncollated-jobs-choose-no-bin">
    <if>
      <attribute attribute-name="sheet-collate"/>
      <operation test-value="equal-to">
        <value syntax="keyword">uncollated</value>
      </operation>
    </if>
    <then>
      <attribute attribute-name="output-bin"/>
      <operation test-ui-state="restricted">
        <ui-state>disable-controls</ui-state>
      </operation>
    </then>
  </inter-attribute-relationship>
</inter-attribute-relationships>
)";
    example::OfficePrinterXmlRules rules(path);
    Dialog dialog({&rules});
    EXPECT_FALSE(dialog.IsControlGreyed(FEAT_OUTPUT_DESTINATION));
    dialog.Choose(FEAT_COLLATION, VAL_UNCOLLATED);
    EXPECT_TRUE(dialog.IsControlGreyed(FEAT_OUTPUT_DESTINATION));
    dialog.Choose(FEAT_COLLATION, VAL_COLLATED);
    EXPECT_FALSE(dialog.IsControlGreyed(FEAT_OUTPUT_DESTINATION));
}

TEST(WritingRules, ADialogHearsWhatTheRulesGreyAmongTheCapabilities) {
    TopBinRules rules;
    example::OfficePrinterXmlRules printersDocument;
    Dialog dialog({&rules, &printersDocument});
    example::OfficePrinterHost& host = dialog.Host();
    StateListener onTheSettings;
    // [snippet state-registration]
    StateListener listener;
    for (const tagFeatureEnum feature : {FEAT_COLLATION, FEAT_SIDES_IMAGED}) {
        for (const FeatureChangeEnum change : {FEAT_CHANGE_STATE_CHANGED, FEAT_CHANGE_OPTIONS_STATE_CHANGED}) {
            host.RegisterObserver(listener, SETTINGS_CAPABILITIES, SettingIdentifier(feature), change,
                                  OBSERVER_PRIORITY_FEATURE_DEFAULT);
        }
    }
    // [end snippet state-registration]
    for (const tagFeatureEnum feature : {FEAT_COLLATION, FEAT_SIDES_IMAGED}) {
        host.RegisterObserver(onTheSettings, SETTINGS_CURRENT, SettingIdentifier(feature), FEAT_CHANGE_ANY,
                              OBSERVER_PRIORITY_FEATURE_DEFAULT);
    }

    dialog.Choose(FEAT_OUTPUT_DESTINATION, VAL_OUTPUT_BIN_TOP);
    ASSERT_EQ(dialog.Job(), "bin top, collated (uncollated)");
    EXPECT_EQ(listener.Heard(), std::vector<std::string>{"sheet-collate options"});
    EXPECT_EQ(onTheSettings.Heard(), std::vector<std::string>{});
    // The printer's document greys the whole control of the sides on heavy paper, and so each of its options.
    host.GetListOfFeatures(FEAT_MEDIA_COL).GetIntegerFeature(FEAT_MEDIA_WEIGHT).SetValue(kHeavyPaper);
    EXPECT_EQ(listener.Heard(), (std::vector<std::string>{"sides control", "sides options"}));
    EXPECT_EQ(onTheSettings.Heard(), std::vector<std::string>{}) << "The job was one-sided already.";
}

TEST(WritingRules, ASynchronisationNeitherGreysNorExplainsAndPutsBackWhatTheUserPicks) {
    LabelsToTheTopBin rules;
    Dialog dialog({&rules});
    dialog.ChooseMedium(VAL_MEDIA_TYPE_LABELS);
    EXPECT_EQ(dialog.Shown(FEAT_OUTPUT_DESTINATION), "top") << "no bin greyed";
    EXPECT_FALSE(dialog.IsControlGreyed(FEAT_OUTPUT_DESTINATION));
    EXPECT_EQ(dialog.Explained(FEAT_OUTPUT_DESTINATION), "");
    dialog.Choose(FEAT_OUTPUT_DESTINATION, VAL_OUTPUT_BIN_AUTO);
    EXPECT_EQ(dialog.Shown(FEAT_OUTPUT_DESTINATION), "top") << "the pick is undone";
}

TEST(WritingRules, ThePrinterGreysWhatItsRulesPinAndSaysWhyWhereItCan) {
    example::OfficePrinterXmlRules printersDocument;
    Dialog dialog({&printersDocument});
    // A restriction in code: the bins that envelopes cannot take are greyed, and explained.
    dialog.ChooseMedium(VAL_MEDIA_TYPE_ENVELOPE);
    EXPECT_EQ(dialog.Shown(FEAT_OUTPUT_DESTINATION), "top (automatic)");
    EXPECT_EQ(dialog.Explained(FEAT_OUTPUT_DESTINATION), CXString(example::kEnvelopeBinsMessage).ToUtf8());
    // A synchronisation in the document, beside a ui-state restriction that greys the bin while it holds.
    dialog.Tick(VAL_FIN_1_STAPLE_TL);
    EXPECT_EQ(dialog.Shown(FEAT_OUTPUT_DESTINATION), "finisher-tray (automatic)");
    EXPECT_TRUE(dialog.IsControlGreyed(FEAT_OUTPUT_DESTINATION));
}

TEST(WritingRules, TwoRulesThatPinOneFeatureApartLeaveItToTheOrderOfThePicks) {
    const auto binAfter = [](bool labelsFirst) {
        LabelsToTheTopBin labelsRules;
        example::OfficePrinterXmlRules printersDocument;
        Dialog dialog({&labelsRules, &printersDocument});
        if (labelsFirst) {
            dialog.ChooseMedium(VAL_MEDIA_TYPE_LABELS);
        }
        dialog.Tick(VAL_FIN_1_STAPLE_TL);
        if (!labelsFirst) {
            dialog.ChooseMedium(VAL_MEDIA_TYPE_LABELS);
        }
        // What a data model with the same rules reads from the ticket.
        LabelsToTheTopBin printersLabelsRules;
        example::OfficePrinterXmlRules printersOwnDocument;
        Dialog printer({&printersLabelsRules, &printersOwnDocument});
        printer.Host()
            .GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
            ->ImportFromString(CPString(Ticket(dialog.Host())), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                               AttributeTranslator::E_ACTION_REPLACE);
        printer.Host().NotifyObservers();
        return dialog.Shown(FEAT_OUTPUT_DESTINATION) + ", read back " + printer.Shown(FEAT_OUTPUT_DESTINATION);
    };
    // Whichever was picked first keeps the bin, and the ticket of labels picked first reads back otherwise.
    EXPECT_EQ(binAfter(true), "top, read back finisher-tray");
    EXPECT_EQ(binAfter(false), "finisher-tray, read back finisher-tray");
}

TEST(WritingRules, ARuleHandedOverOnceTheEngineRunsIsIgnored) {
    Dialog dialog;
    const Condition trigger(FEAT_OUTPUT_DESTINATION, EQUAL_TO, VAL_OUTPUT_BIN_TOP);
    const Condition target(FEAT_COLLATION, NOT_EQUAL_TO, VAL_UNCOLLATED);
    dialog.Host().GetConstraintsIntegrator().AddConstraintDefinition(
        MakeShared<ConstraintMkIIDefinition>(trigger, target, ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION));
    dialog.Choose(FEAT_COLLATION, VAL_UNCOLLATED);
    dialog.Choose(FEAT_OUTPUT_DESTINATION, VAL_OUTPUT_BIN_TOP);
    EXPECT_EQ(dialog.Job(), "bin top, uncollated");
}

TEST(WritingRules, AListOfOptionsIsGreyedAsOneControlInCodeAsInADocument) {
    UnpunchedLabels inCode;
    example::OfficePrinterXmlRules inDocument(DocumentNextToThisFile("UnpunchedLabels.xml"));
    for (DataSource* rules : std::vector<DataSource*>{&inCode, &inDocument}) {
        SCOPED_TRACE(rules == &inCode ? "in code" : "in a document");
        Dialog dialog({rules});
        dialog.SetFinishings({VAL_FIN_1_STAPLE_TL, VAL_FIN_HOLEPUNCH_2HOLE});
        dialog.ChooseMedium(VAL_MEDIA_TYPE_LABELS);
        EXPECT_EQ(dialog.Finishings(), "20");
        // No option of the list is greyed or explained; the whole control is greyed.
        EXPECT_EQ(dialog.FinishingsOffered(), "3 20 90");
        EXPECT_TRUE(dialog.AreFinishingsGreyed());
        // Stationery lifts the rule, and the punch comes back as the user had it.
        dialog.ChooseMedium(VAL_MEDIA_TYPE_STATIONERY);
        EXPECT_EQ(dialog.Finishings(), "20 90");
        EXPECT_FALSE(dialog.AreFinishingsGreyed());
    }
}

TEST(WritingRules, ARuleThatAListMustContainAValueGreysItsControlAndOneThatKeepsAValueOutNeedNot) {
    const struct {
        Condition target;
        const char* onLabels;
    } cases[] = {
        {Condition(FEAT_FINISHINGS, CONTAINS, VAL_FIN_1_STAPLE_TL), "3 20 90, greyed"},
        {Condition(FEAT_FINISHINGS, DOES_NOT_CONTAIN, VAL_FIN_HOLEPUNCH_2HOLE), "3, not greyed"},
    };
    for (const auto& [target, onLabels] : cases) {
        SCOPED_TRACE(onLabels);
        OnLabels rules(target);
        Dialog dialog({&rules});
        dialog.SetFinishings({VAL_FIN_NONE, VAL_FIN_HOLEPUNCH_2HOLE});
        dialog.ChooseMedium(VAL_MEDIA_TYPE_LABELS);
        EXPECT_EQ(dialog.Finishings() + (dialog.AreFinishingsGreyed() ? ", greyed" : ", not greyed"), onLabels);
    }
}

TEST(WritingRules, TwoRulesThatExcludeEachOtherInOneListAreDecidedByTheirOrderNotByTheUser) {
    StapleOrPunch rules;
    Dialog dialog({&rules});
    dialog.SetFinishings({VAL_FIN_1_STAPLE_TL});
    dialog.Tick(VAL_FIN_HOLEPUNCH_2HOLE);
    EXPECT_EQ(dialog.Finishings(), "20") << "the user's punch is taken away at once";
    dialog.SetFinishings({VAL_FIN_HOLEPUNCH_2HOLE});
    dialog.Tick(VAL_FIN_1_STAPLE_TL);
    EXPECT_EQ(dialog.Finishings(), "20") << "the first rule takes the punch away";
}

TEST(WritingRules, TheSameTwoRulesAddedTheOtherWayRoundTakeTheStapleAwayInstead) {
    PunchOrStaple rules;
    Dialog dialog({&rules});
    dialog.SetFinishings({VAL_FIN_1_STAPLE_TL});
    dialog.Tick(VAL_FIN_HOLEPUNCH_2HOLE);
    EXPECT_EQ(dialog.Finishings(), "90") << "the punch ticked last replaces the staple";
    dialog.SetFinishings({VAL_FIN_HOLEPUNCH_2HOLE});
    dialog.Tick(VAL_FIN_1_STAPLE_TL);
    EXPECT_EQ(dialog.Finishings(), "90") << "the user's staple is taken away at once";
}

TEST(WritingRules, DoesNotContainASetRulesOutOnlyAllOfThemTogether) {
    NotBothOnLabels rules;
    Dialog dialog({&rules});
    dialog.SetFinishings({VAL_FIN_1_STAPLE_TL});
    dialog.ChooseMedium(VAL_MEDIA_TYPE_LABELS);
    EXPECT_EQ(dialog.Finishings(), "20") << "one of them is allowed";
    dialog.ChooseMedium(VAL_MEDIA_TYPE_STATIONERY);
    dialog.SetFinishings({VAL_FIN_NONE, VAL_FIN_1_STAPLE_TL, VAL_FIN_HOLEPUNCH_2HOLE});
    dialog.ChooseMedium(VAL_MEDIA_TYPE_LABELS);
    EXPECT_EQ(dialog.Finishings(), "3") << "both are taken away, not one";
}

}  // namespace
}  // namespace orvane
