/*
 * Runs constraint rules written as XML through a whole example printer and checks what they do to
 * its settings. Each test passes a data source to Start, which builds a new host around it; the
 * test then changes settings, calls NotifyObservers and reads the settings back. The source is
 * either the printer's own document or a text composed in the test and wrapped in DocumentSource.
 * The host is given a plain pointer to the source, so the fixture owns both and has to let the
 * host go first. Reports raised on the way collect in one diagnostics object for the whole test.
 */
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "OfficePrinterXmlRules.h"
#include "Testing/CapturedDiagnostics.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/FeatureRef/BooleanFeatureRef.h"
#include "orvane/FeatureRef/CapabilitiesNode.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/ResolutionFeatureRef.h"
#include "orvane/FeatureRef/StringFeatureRef.h"
#include "orvane/Platform/CPString.h"

namespace orvane {
namespace {

using testing::HasSubstr;

/// Hands a constraint document to the data model while the printer is described.
class DocumentSource final : public DataSource {
public:
    explicit DocumentSource(std::string text) : DataSource(kPriority), m_text(std::move(text)) {}

    // The import runs from this callback while the host takes in its data, so the tests can count
    // the reports about a document as soon as Start returns.
    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        integrator.ImportXmlConstraints(CPString(m_text));
    }

private:
    static constexpr std::uint32_t kPriority = 600;
    std::string m_text;
};

// Gives the value's keyword rather than its number, so that a failed check prints something like
// "one-sided".
std::string Text(const OptionFeatureRef& option) {
    ValueId value;
    option.GetValue(value);
    return value.GetAsSemtraString().ToUtf8();
}

std::int32_t Number(const IntegerFeatureRef& integer) {
    // GetValue answers through its argument; the 0 is what a caller sees if nothing is written to
    // it.
    std::int32_t value = 0;
    integer.GetValue(value);
    return value;
}

/// The example printer with its rules from a document, besides the rules it builds in code.
class XmlRulesThroughTheHost : public testing::Test {
protected:
    /// The host keeps the source until it dies.
    void Start(std::unique_ptr<DataSource> rules) {
        // The old host goes before its source is replaced. In the other order it would hold a
        // pointer to a destroyed source for a moment. On the first call of a test there is no host
        // yet and this does nothing.
        m_host.reset();
        m_rules = std::move(rules);
        m_host = std::make_unique<example::OfficePrinterHost>(std::vector{m_rules.get()});
    }
    example::OfficePrinterHost& Host() { return *m_host; }
    ListOfFeaturesRef Media() { return Host().GetListOfFeatures(FEAT_MEDIA_COL); }
    // Counts the rules of both origins together, those built in code and those imported. The cast
    // is to a reference, so a host with another kind of engine makes it throw std::bad_cast
    // instead of yielding a null pointer.
    std::size_t Definitions() {
        return dynamic_cast<ConstraintEngineMkII&>(Host().GetConstraintsIntegrator()).GetDefinitions().size();
    }
    std::string Sides() { return Text(Host().GetOptionFeature(FEAT_SIDES_IMAGED)); }

    // The order of these three members matters. They are destroyed in reverse, so the host goes
    // before the source it points to, and the diagnostics outlive both.
    CapturedDiagnostics m_diagnostics;
    std::unique_ptr<DataSource> m_rules;
    std::unique_ptr<example::OfficePrinterHost> m_host;
};

/// Replaces the first element text or attribute value that is exactly `from`.
void SwapFirst(std::string& text, const std::string& from, const std::string& to) {
    // Element text is tried over the whole document before any attribute value. The delimiters are
    // part of the search, so "20" matches ">20<" but not the end of ">120<".
    for (const auto& [open, close] : {std::pair{">", "<"}, std::pair{"\"", "\""}}) {
        const std::size_t at = text.find(open + from + close);
        if (at != std::string::npos) {
            // The match starts at the opening delimiter, hence the 1; both delimiters stay in
            // place and the markup around the word is unchanged. If neither form is found, the
            // text is left as it was.
            text.replace(at + 1, from.size(), to);
            return;
        }
    }
}

/// The rules the printer builds in code.
constexpr std::size_t kRulesInCode = 3;

TEST_F(XmlRulesThroughTheHost, TheExamplePrintersDocumentIsReadWholeAndItsRulesAreEnforced) {
    Start(std::make_unique<example::OfficePrinterXmlRules>());
    // The document has to add five definitions to the three from code. A relationship dropped
    // during import would lower the sum, and the check below would show whether anything was
    // reported.
    EXPECT_EQ(Definitions(), kRulesInCode + 5);
    EXPECT_TRUE(m_diagnostics.Reports().empty());

    // A restriction on an integer in the media: heavy paper makes the job one-sided.
    Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    Media().GetIntegerFeature(FEAT_MEDIA_WEIGHT).SetValue(200);
    Host().NotifyObservers();
    EXPECT_EQ(Sides(), "one-sided");

    // A preference on a keyword in the media sets an integer there.
    Media().GetOptionFeature(FEAT_MEDIA_TYPE).SetValue(VAL_MEDIA_TYPE_LABELS);
    Host().NotifyObservers();
    // The weight was set to 200 above, so 120 can only come from the rule that the labels
    // triggered.
    EXPECT_EQ(Number(Media().GetIntegerFeature(FEAT_MEDIA_WEIGHT)), 120);

    // A synchronisation on a list of options: stapling takes the job to the finisher, where a restriction on one
    // value collates it and greys the whole control; a ui-state restriction greys the bin meanwhile.
    Host().GetOptionFeature(FEAT_COLLATION).SetValue(VAL_UNCOLLATED);
    Host().GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(VAL_FIN_1_STAPLE_TL);
    Host().NotifyObservers();
    EXPECT_EQ(Text(Host().GetOptionFeature(FEAT_OUTPUT_DESTINATION)), "finisher-tray");
    EXPECT_TRUE(Host().GetOptionFeature(FEAT_OUTPUT_DESTINATION).GetCapabilities()->GetInterpretedState().IsDisabled());
    EXPECT_EQ(Text(Host().GetOptionFeature(FEAT_COLLATION)), "collated");
    EXPECT_TRUE(Host().GetOptionFeature(FEAT_COLLATION).GetCapabilities()->GetInterpretedState().IsDisabled());
}

TEST_F(XmlRulesThroughTheHost, BadRelationshipsAreSkippedOrStayInertAndNeverStopTheGoodOnes) {
    // These two helpers build the XML from parts: condition makes one "if" or "then" element with
    // its attribute and operation, and relationship wraps any number of them. The operand is
    // inserted as raw markup, so it may be a value, another attribute or nothing.
    const auto relationship = [](const std::string& type, const std::string& body) {
        return "<inter-attribute-relationship relationship-type=\"" + type + "\">\n" + body +
               "</inter-attribute-relationship>\n";
    };
    const auto condition = [](const char* element, const char* feature, const char* operation,
                              const std::string& operand) {
        return std::string("<") + element + "><attribute attribute-name=\"" + feature + "\"/><operation test-value=\"" +
               operation + "\">" + operand + "</operation></" + element + ">";
    };
    // The trigger shared by nearly all the relationships here. With the job two-sided on the long
    // edge, the inert rules have their condition met as well and get their chance to do harm.
    const std::string twoSided =
        condition("if", "sides", "equal-to", "<value syntax=\"keyword\">two-sided-long-edge</value>");
    const std::string good = relationship("restriction", twoSided + condition("then", "copies", "less-than-or-equal-to",
                                                                              "<value syntax=\"integer\">5</value>"));
    // The good rule stands last, so it takes effect only if the import gets past every bad one
    // before it.
    const std::string document =
        "<inter-attribute-relationships version=\"1.0\">\n" +
        // Skipped at import: an unknown feature, a missing target.
        relationship("restriction",
                     condition("if", "no-such-feature", "equal-to", "") +
                         condition("then", "copies", "equal-to", "<value syntax=\"integer\">1</value>")) +
        relationship("restriction", twoSided) +
        // Inert: a feature without a kind of state, operands of the wrong kind, a relation to a list.
        relationship("restriction", twoSided + condition("then", "printer-resolution", "equal-to",
                                                         "<value syntax=\"integer\">600</value>")) +
        relationship("restriction", twoSided + condition("then", "sheet-collate", "equal-to",
                                                         "<value syntax=\"boolean\">true</value>")) +
        relationship("synchronization",
                     twoSided + condition("then", "job-name", "greater-than", "<value syntax=\"integer\">3</value>")) +
        relationship("restriction", twoSided + condition("then", "copies", "less-than",
                                                         "<attribute attribute-name=\"finishings\"/>")) +
        // Contexts that no setting has, or that name one item of a list.
        relationship("restriction",
                     twoSided +
                         "<then><attribute attribute-name=\"media-type\"><context>copies</context>"
                         "<context>media-col/media-col</context><context>page-overrides/3/media-col</context>"
                         "<context>qdrv-job</context></attribute><operation test-value=\"equal-to\">"
                         "<value syntax=\"keyword\">labels</value></operation></then>") +
        good + "</inter-attribute-relationships>\n";
    Start(std::make_unique<DocumentSource>(document));
    // One report for the unknown feature and one for the missing target. The inert relationships
    // are expected to be imported without a report.
    EXPECT_EQ(m_diagnostics.Reports().size(), 2u);

    // 9 breaks the good rule's limit of 5 once the job is two-sided. The nearest permitted number
    // would be 5, so the 1 expected below tells the default apart from it.
    Host().GetIntegerFeature(FEAT_COPIES).SetValue(9);
    Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    Host().NotifyObservers();
    // The engine tries the default before the nearest number.
    EXPECT_EQ(Number(Host().GetIntegerFeature(FEAT_COPIES)), 1);

    // Every feature that a bad rule names changes without harm.
    Host().GetResolutionFeature(FEAT_PRINTER_RESOLUTION).SetValue(1200, 1200, ResolutionValue::kDotsPerInch);
    Host().GetOptionFeature(FEAT_COLLATION).SetValue(VAL_UNCOLLATED);
    Host().GetStringFeature(FEAT_JOB_NAME).SetValue(L"Report");
    Host().GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(VAL_FIN_1_STAPLE_TL);
    // Makes entries 0 to 4, each with a media type of its own, so that a list item numbered 3
    // exists when the rule with the odd contexts is evaluated.
    for (std::uint32_t page = 0; page < 5; ++page) {
        Host()
            .GetOptionFeature(SettingIdentifier(FEAT_PAGE_EXCEPTION, page, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE))
            .SetValue(VAL_MEDIA_TYPE_BOND);
    }
    Host().NotifyObservers();
    // Takes an item out of the list in front of the one the rule names by number, then releases
    // the trigger by making the job one-sided.
    Host().GetListOfValues(FEAT_PAGE_EXCEPTION).DeleteItem(1);
    Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_ONE_SIDED);
    Host().NotifyObservers();
    // The short edge is not the value the trigger asks for. It is notified apart from the
    // one-sided setting before it, and the single undo is expected to take back just this step,
    // which leaves "one-sided".
    Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE);
    Host().NotifyObservers();
    Host().UndoLastTransaction();
    Host().NotifyObservers();
    EXPECT_EQ(Sides(), "one-sided");
}

TEST_F(XmlRulesThroughTheHost, AUiStateRestrictionShowsItsControlAsItsStatesAskWhileItsTriggerHolds) {
    struct Case {
        const char* states;
        const char* shown;
    };
    // The states inside the operation decide how the control looks. None at all means disabled,
    // and "disable-nothing" leaves it plain even while the trigger holds. In the last case hiding
    // is followed by disabling and the result is not hidden, so the states do not simply add up.
    const Case cases[] = {
        {"", "disabled"},
        {"<ui-state>hide-controls</ui-state>", "disabled hidden"},
        {"<ui-state>clear-and-disable-controls</ui-state>", "disabled cleared"},
        {"<ui-state>disable-nothing</ui-state>", "plain"},
        {"<ui-state>hide-controls</ui-state><ui-state>disable-controls</ui-state>", "disabled"},
    };
    // Asks Host() again on each call, because Start replaces the host for every case and a
    // reference kept from an earlier one would dangle.
    const auto shown = [this] {
        const auto state = Host().GetIntegerFeature(FEAT_COPIES).GetCapabilities()->GetInterpretedState();
        std::string text = state.IsDisabled() ? "disabled" : "plain";
        text += state.IsHidden() ? " hidden" : "";
        text += state.IsCleared() ? " cleared" : "";
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.states);
        Start(std::make_unique<DocumentSource>(
            "<inter-attribute-relationships version=\"1.0\">\n"
            "<inter-attribute-relationship relationship-type=\"ui-state-restriction\">\n"
            "<if><attribute attribute-name=\"sides\"/><operation test-value=\"equal-to\">"
            "<value syntax=\"keyword\">two-sided-long-edge</value></operation></if>"
            "<then><attribute attribute-name=\"copies\"/><operation test-ui-state=\"restricted\">" +
            std::string(c.states) +
            "</operation></then>\n"
            "</inter-attribute-relationship>\n"
            "</inter-attribute-relationships>\n"));
        // The diagnostics are shared by all cases, so this stops the test at the first report,
        // before a half-read rule can confuse the checks below.
        ASSERT_TRUE(m_diagnostics.Reports().empty());

        Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
        Host().NotifyObservers();
        EXPECT_EQ(shown(), c.shown);
        Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_ONE_SIDED);
        Host().NotifyObservers();
        // Whatever the states asked for, the control has to return to plain once the trigger no
        // longer holds.
        EXPECT_EQ(shown(), "plain");
    }
}

TEST_F(XmlRulesThroughTheHost, RulesFromDamagedDocumentsRunWithoutHarm) {
    std::ifstream file(example::OfficePrinterXmlRules::DefaultPath(), std::ios::binary);
    const std::string original{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    constexpr std::uint32_t kSeed = 7;
    constexpr int kPrinters = 30;
    // The fixed seed repeats the same damage with the same compiler and standard library. The
    // trace below names the seed and the round, which is enough to find a failing document again.
    std::mt19937 random(kSeed);
    // Draws an index from 0 to bound - 1, so 0 to 18 for the 19 words below. The bound must be at
    // least 1, since 0 - 1 would wrap round to a huge number.
    const auto below = [&](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    // Damage that keeps most documents readable: one keyword, name or number is swapped for another.
    const std::vector<std::string> words = {
        "160",          "one-sided", "20",          "finisher-tray", "collated",       "labels",     "120",
        "media-col",    "sides",     "output-bin",  "sheet-collate", "finishings",     "media-type", "equal-to",
        "greater-than", "contains",  "restriction", "preference",    "synchronization"};
    for (int round = 0; round < kPrinters; ++round) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", printer " + std::to_string(round));
        std::string text = original;
        // Up to three changes per document: a swap does nothing if the word drawn does not occur
        // or if both draws give the same word. Later swaps work on the text that earlier ones have
        // changed.
        for (int swap = 0; swap < 3; ++swap) {
            SwapFirst(text, words[below(words.size())], words[below(words.size())]);
        }
        Start(std::make_unique<DocumentSource>(text));
        // These settings touch the features that the intact rules are about. All are changed
        // before one NotifyObservers, so the damaged rules meet them together. Reports are not
        // checked, because a damaged relationship may rightly cause one.
        Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
        Media().GetIntegerFeature(FEAT_MEDIA_WEIGHT).SetValue(200);
        Media().GetOptionFeature(FEAT_MEDIA_TYPE).SetValue(VAL_MEDIA_TYPE_LABELS);
        Host().GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(VAL_FIN_1_STAPLE_TL);
        Host().GetOptionFeature(FEAT_COLLATION).SetValue(VAL_UNCOLLATED);
        Host().GetOptionFeature(FEAT_OUTPUT_DESTINATION).SetValue(VAL_OUTPUT_BIN_TOP);
        Host().NotifyObservers();
        // Goes back through the whole history, including whatever the rules changed. The job must
        // then be one-sided again, as it was before the first setting of this round.
        while (Host().CanUndo()) {
            Host().UndoLastTransaction();
        }
        Host().NotifyObservers();
        EXPECT_EQ(Sides(), "one-sided");
    }
}

}  // namespace
}  // namespace orvane
