/*
 * Checks the data source that decides a printer's default for sending a job ticket and adds the
 * rules that turn the ticket on or off. Changes of the capabilities or defaults reach the source
 * through the host's notifications, and it answers by writing the default and adding rules. Most
 * tests put a recorder in place of the host's rule engine, so rules can be read but have no effect
 * on settings. The last fixture uses the whole example host instead and shows the rules at work.
 */
#include "orvane/Services/PrintJotifDataSource.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "Testing/HostFixture.h"
#include "Testing/RecordingObserver.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/IConstraintsIntegratorMkII.h"
#include "orvane/FeatureRef/BooleanFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/StringFeatureRef.h"
#include "orvane/Settings/Settings.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps the rules that the source adds, as the texts the source gives them.
class RecordingRules final : public IConstraintsIntegratorMkII {
public:
    void AddConstraintDefinition(const OrvSharedPtr<ConstraintMkIIDefinition>& definition) override {
        definitions.push_back(definition);
    }
    // Removals, like the two kinds of registration below, are dropped without a trace, so a test
    // cannot notice them here.
    void AddConstraintRemovalDefinition(const OrvSharedPtr<ConstraintMkIIDefinition>& /*definition*/) override {}
    void RegisterConstraintMsgGenerator(const OrvSharedPtr<IConstraintMsgGenerator>& /*generator*/) override {}
    void AddTrackedFeatures(const CPString& /*xml*/) override {}

    // Gives the rules added since the last call and then forgets them, so each phase of a test
    // sees its own rules. The texts are the debug origins of the definitions and not their
    // conditions.
    std::vector<std::string> TakeTexts() {
        std::vector<std::string> texts;
        for (const auto& definition : definitions) {
            texts.push_back(definition->GetDebugOriginMacroString().ToUtf8());
        }
        definitions.clear();
        return texts;
    }

    // Kept in the order of adding, and public so that a test can compare whole definitions where
    // the texts do not say enough.
    std::vector<OrvSharedPtr<ConstraintMkIIDefinition>> definitions;
};

/// The host's interfaces, but the rules go to a recorder.
class RecordingIntegrator final : public SourceDataIntegratorInterfaces {
public:
    // Keeps a reference, so the host has to outlive this object.
    explicit RecordingIntegrator(DataModelFeatureServices& host) : m_host(host) {}

    ICapabilitiesIntegrator& GetCapabilitiesIntegratorRef() override { return m_host.GetCapabilitiesIntegratorRef(); }
    // The one interface that is not passed on. The source's rules end up in the recorder, while
    // capabilities and defaults remain the host's real ones.
    IConstraintsIntegratorMkII& GetConstraintsIntegrator() override { return rules; }
    void ImportXmlConstraints(const CPString& text) override { m_host.ImportXmlConstraints(text); }
    MediaSizeRangeConditionHandler& GetMediaSizeRangeConditionHandler() override {
        return m_host.GetMediaSizeRangeConditionHandler();
    }
    MediaSizeTypeConditionHandler& GetMediaSizeTypeConditionHandler() override {
        return m_host.GetMediaSizeTypeConditionHandler();
    }
    IDefaultSettings& GetDefaultSettingsInterface() override { return m_host.GetDefaultSettingsInterface(); }
    ListOfFeaturesRef GetDefaultSettingsFeatures() override { return m_host.GetDefaultSettingsFeatures(); }
    UpgradeServices& GetUpgradeServices() override { return m_host.GetUpgradeServices(); }
    std::unique_ptr<SpecialPagesServices> CreateSpecialPagesServices(const SettingsInstanceId& instance) override {
        // Through the cast, the method is looked up in the base interface, so whatever the host's
        // class declares under the same name plays no part.
        return static_cast<SourceDataIntegratorInterfaces&>(m_host).CreateSpecialPagesServices(instance);
    }
    IExportSettingsServices& GetExportSettingsServices() override { return m_host.GetExportSettingsServices(); }

    RecordingRules rules;

private:
    DataModelFeatureServices& m_host;
};

/// A source connected to the example printer, which takes no job ticket until a test says it does.
class PrintJotifDataSourceTest : public HostFixture {
protected:
    // The source listens to the host but gets the recorder as its integrator. Both members already
    // exist when this body runs, as members are built before it.
    PrintJotifDataSourceTest() {
        m_source.RegisterForIntegrateSourceDataChanges(Host());
        m_source.IntegrateSourceData(m_integrator);
    }
    // Runs before the base fixture is taken down, so the host is still there to unregister from.
    ~PrintJotifDataSourceTest() override { m_source.UnregisterForIntegrateSourceDataChanges(Host()); }

    /// A change of the job's supported features, after which they hold the ticket's feature or not.
    void TakesTickets(bool takes) {
        std::vector<FeatureId> features;
        for (const SharedFeatureIdSet& set : Capabilities().GetSupportedFeatures(SettingIdentifier(), false)) {
            for (const auto& feature : set) {
                // Copies everything the job offers now except the ticket, which is then added back
                // or left out as asked.
                if (feature->GetFeatureEnum() != FEAT_PRINT_JOTIF) {
                    features.push_back(*feature);
                }
            }
        }
        // A list without the ticket still gets a new filler each time, so that it really differs
        // from the last one and a change is sent. There are three fillers, so a test can call this
        // with false at most three times.
        features.emplace_back(takes ? FEAT_PRINT_JOTIF : kFillers[m_fillers++]);
        // Replaces the list instead of merging; merging could not take the ticket away again.
        Capabilities().AddListOfFeaturesSupportedCapability(FEAT_JOB, features, /*merge=*/false);
        Host().NotifyObservers();
    }
    // Sets the features that call for a ticket, independently of whether the printer takes one.
    // Tests use both orders.
    void ListTriggers(const std::vector<FeatureId>& features) {
        Capabilities().SetListOfFeaturesRestrictingPrintJotifCapability(SettingIdentifier(), features);
        Host().NotifyObservers();
    }

    /// The default as a person reads it: "unspecified", "true" or "false".
    std::string Default() {
        bool value = false;
        const bool specified =
            Host().GetDefaultSettingsFeatures().GetBooleanFeature(FEAT_PRINT_JOTIF).GetValue(value, UFA_NEVER_CHECK);
        return !specified ? "unspecified" : value ? "true" : "false";
    }
    // Writes as some other party would; the notification then gives the source its chance to put
    // its own default back.
    void SetDefault(bool value) {
        Host().GetDefaultSettingsFeatures().GetBooleanFeature(FEAT_PRINT_JOTIF).SetValue(value);
        Host().NotifyObservers();
    }

    std::vector<std::string> TakeRules() { return m_integrator.rules.TakeTexts(); }

    /// Features that the example printer offers nowhere, to change the job's list with.
    static constexpr tagFeatureEnum kFillers[] = {FEAT_CUSTOM_SOURCE_SPACE, FEAT_FORM_X_IMAGE_SHIFT,
                                                  FEAT_FORM_Y_IMAGE_SHIFT};

    // Declared before the source and therefore destroyed after it, so the integrator is there for
    // the source's whole life.
    RecordingIntegrator m_integrator{Host()};
    PrintJotifDataSource m_source;
    std::size_t m_fillers = 0;
};

// The rule names the feature for one or more inserts and not the listed page insert itself.
constexpr const char* kInsertsRule =
    "ADD_CONSTRAINT( roConstrIntegrator, (Condition(FEAT_ONE_OR_MORE_INSERTS, EQUAL_TO, true) THEN "
    "Condition(FEAT_PRINT_JOTIF, EQUAL_TO, true)) );";
// The text shows the source's variable and not its value, so it is the same for whichever feature
// is listed. Tests can count such rules by it but not tell their features apart.
constexpr const char* kFeatureRule =
    "ADD_CONSTRAINT( roConstrIntegrator, (Condition(krfeatToProcess.GetFeatureEnum(), NOT_EQUAL_TO, VAL_UNSPECIFIED) "
    "THEN Condition(FEAT_PRINT_JOTIF, "
    "EQUAL_TO, true), INTERATTRIBUTE_PREFERENCE) );";
// One rule for all triggers together, which comes last whenever rules are added.
constexpr const char* kTurnOffRule =
    "ADD_CONSTRAINT( roConstrIntegrator, (oTriggerConditionToTurnOffPrintJotif THEN Condition(FEAT_PRINT_JOTIF, "
    "EQUAL_TO, false), "
    "INTERATTRIBUTE_PREFERENCE) );";

TEST_F(PrintJotifDataSourceTest, APrinterWithoutTicketsHasAnUnspecifiedFalseDefaultAndNoRule) {
    TakesTickets(false);
    ListTriggers({FEAT_PAGE_INSERT, FEAT_COPIES});
    EXPECT_EQ(Default(), "unspecified");
    // Starts as true, so the false checked below must have been written by the read.
    bool value = true;
    // Read from the active defaults: the state is unspecified, yet a value of false is filled in.
    EXPECT_EQ(Defaults().GetSettings(DEFAULT_SETTINGS_ACTIVE).GetBooleanValue(FEAT_PRINT_JOTIF, value),
              Settings::SSET_UNSPECIFIED);
    EXPECT_FALSE(value);
    // Triggers were listed, but without ticket support they must not lead to rules.
    EXPECT_THAT(TakeRules(), IsEmpty());
}

TEST_F(PrintJotifDataSourceTest, TheDefaultIsTrueUntilTheTriggersAreKnownAndThenTheRulesDecide) {
    TakesTickets(true);
    // Without known triggers no rule could turn the ticket on, so the default itself asks for it.
    EXPECT_EQ(Default(), "true");
    EXPECT_THAT(TakeRules(), IsEmpty());

    ListTriggers({FEAT_COPIES, FEAT_PAGE_INSERT, FEAT_SENDER_NAME});
    // Once there are rules, the default falls to false and the rules turn the ticket on where
    // needed.
    EXPECT_EQ(Default(), "false");
    // In feature order, the copies before the inserts; the sender's name calls for no ticket.
    EXPECT_THAT(TakeRules(), ElementsAre(kFeatureRule, kInsertsRule, kTurnOffRule));
}

TEST_F(PrintJotifDataSourceTest, TriggersListedBeforeThePrinterTakesTicketsBecomeRulesWhenItDoes) {
    TakesTickets(false);
    // Listed too early to make rules, but the source must still find the list when the ticket
    // feature appears.
    ListTriggers({FEAT_COPIES});
    EXPECT_THAT(TakeRules(), IsEmpty());
    EXPECT_EQ(Default(), "unspecified");

    TakesTickets(true);
    // The same rules as in the other order: one for the copies and then the turn-off rule.
    EXPECT_THAT(TakeRules(), ElementsAre(kFeatureRule, kTurnOffRule));
    EXPECT_EQ(Default(), "false");
}

TEST_F(PrintJotifDataSourceTest, ALongerListAddsOnlyTheRulesOfItsNewFeaturesAndNoRuleWithoutATrigger) {
    TakesTickets(true);
    ListTriggers({FEAT_COPIES});
    // Discards the two rules of the first list, so that what follows shows additions alone.
    TakeRules();

    ListTriggers({FEAT_COPIES});
    // The sender's name is new but calls for no ticket, and the copies already have their rule, so
    // not even a turn-off rule is added.
    ListTriggers({FEAT_SENDER_NAME, FEAT_COPIES});
    EXPECT_THAT(TakeRules(), IsEmpty());

    ListTriggers({FEAT_COPIES, FEAT_PAGE_INSERT});
    // The copies are not given a second rule. The new inserts rule brings a new turn-off rule with
    // it, since the set of triggers has grown.
    EXPECT_THAT(TakeRules(), ElementsAre(kInsertsRule, kTurnOffRule));
}

TEST_F(PrintJotifDataSourceTest, TheTurnOffPreferenceHoldsWhenNoTriggerDoes) {
    TakesTickets(true);
    ListTriggers({FEAT_PAGE_INSERT, FEAT_HOLD_FOR_AUTHENTICATION, FEAT_COPIES});
    // Three triggers give three rules, and the turn-off rule follows as the fourth and last.
    ASSERT_EQ(m_integrator.rules.definitions.size(), 4u);
    const ConstraintMkIIDefinition& turnOff = *m_integrator.rules.definitions.back();
    // One term for each trigger, stating its idle state: unspecified copies, no inserts, no hold.
    // The terms stand in feature order, though the list named the inserts first and the copies
    // last.
    const Condition expected = Condition(FEAT_COPIES, EQUAL_TO, VAL_UNSPECIFIED) |
                               Condition(FEAT_ONE_OR_MORE_INSERTS, EQUAL_TO, false) |
                               Condition(FEAT_HOLD_FOR_AUTHENTICATION, EQUAL_TO, VAL_HOLD_FOR_AUTHENTICATION_NONE);
    // Compares the whole definitions, because the debug text of the turn-off rule does not show
    // its terms.
    EXPECT_TRUE(turnOff.Equals(
        ConstraintMkIIDefinition(expected, Condition(FEAT_PRINT_JOTIF, EQUAL_TO, false),
                                 ConstraintMkIIOptions(ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE))));
}

TEST_F(PrintJotifDataSourceTest, SomebodyElsesDefaultIsPutBackAtOnce) {
    TakesTickets(true);
    // The wanted default is true while no triggers are known, so this false is overwritten during
    // the same notification.
    SetDefault(false);
    EXPECT_EQ(Default(), "true");

    ListTriggers({FEAT_COPIES});
    // The triggers have turned the wanted default to false, so now a true is what gets put back.
    SetDefault(true);
    EXPECT_EQ(Default(), "false");

    TakesTickets(false);
    // Without tickets the wanted state is unspecified, so it is not enough to correct the value;
    // the default must lose its specified state too.
    SetDefault(true);
    EXPECT_EQ(Default(), "unspecified");
}

TEST_F(PrintJotifDataSourceTest, ADefaultAlreadyInTheWantedStateIsNotWrittenAgain) {
    TakesTickets(true);
    TakesTickets(false);
    // Registered after the default has become unspecified, so it hears nothing of that earlier
    // change.
    RecordingObserver defaults;
    Host().RegisterObserver(defaults, SETTINGS_DEFAULT, SettingIdentifier(FEAT_PRINT_JOTIF), FEAT_CHANGE_VALUE_CHANGED,
                            OBSERVER_PRIORITY_FEATURE_DEFAULT);
    // Writing "unspecified" again would pass through a specified false, which everybody else would hear.
    TakesTickets(false);
    EXPECT_THAT(defaults.Heard(), IsEmpty());
    EXPECT_EQ(Default(), "unspecified");
    Host().UnregisterObserver(defaults, SETTINGS_DEFAULT, SettingIdentifier(FEAT_PRINT_JOTIF),
                              FEAT_CHANGE_VALUE_CHANGED, OBSERVER_PRIORITY_FEATURE_DEFAULT);
}

/// A printer that takes a job ticket, which the job's name and its page exceptions call for.
class TicketPrinter final : public DataSource {
public:
    TicketPrinter() : DataSource(kPriority) {}

    // Merges the ticket into what the job already offers and lists the triggers in the same step,
    // so the source meets both at the start.
    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        ICapabilitiesIntegrator& capabilities = integrator.GetCapabilitiesIntegratorRef();
        capabilities.AddListOfFeaturesSupportedCapability(FEAT_JOB, {FEAT_PRINT_JOTIF, FEAT_ONE_OR_MORE_EXCEPTIONS},
                                                          /*merge=*/true);
        capabilities.SetListOfFeaturesRestrictingPrintJotifCapability(SettingIdentifier(),
                                                                      {FEAT_JOB_NAME, FEAT_PAGE_EXCEPTION});
    }

private:
    /// After the example printer's own source.
    static constexpr std::uint32_t kPriority = 600;
};

/// The facade's own job-ticket source, as the example host starts it for a printer that takes tickets.
class PrintJotifThroughTheHost : public testing::Test {
protected:
    // Needs both a non-zero state from the read and a true value, so a setting that fails either
    // test counts as no ticket.
    bool SendsTicket() {
        bool value = false;
        return m_host.GetCurrentSettings().GetBooleanValue(SettingIdentifier(FEAT_PRINT_JOTIF), value) && value;
    }

    // Declared before the host, which is given its address; the printer is thus built first and
    // destroyed last.
    TicketPrinter m_printer;
    example::OfficePrinterHost m_host{std::vector<DataSource*>{&m_printer}};
};

TEST_F(PrintJotifThroughTheHost, TheRulesSendATicketWhileAListedFeatureIsSpecified) {
    bool defaultValue = true;
    // The default is specified and false, as it is with a recorder once triggers are listed. The
    // ticket therefore depends on the rules.
    EXPECT_TRUE(m_host.GetDefaultSettingsFeatures().GetBooleanFeature(FEAT_PRINT_JOTIF).GetValue(defaultValue));
    EXPECT_FALSE(defaultValue);

    m_host.GetStringFeature(FEAT_JOB_NAME).SetValue(L"Report");
    // Writing the name alone is not enough; the test asks for delivery so that the engine can run
    // the rule and switch the ticket on.
    m_host.NotifyObservers();
    EXPECT_TRUE(SendsTicket());

    // Taking back the name leaves no trigger in force, so the turn-off rule applies and the ticket
    // goes as well.
    m_host.GetStringFeature(FEAT_JOB_NAME).SetIsSpecified(false);
    m_host.NotifyObservers();
    EXPECT_FALSE(SendsTicket());
}

}  // namespace
}  // namespace orvane
