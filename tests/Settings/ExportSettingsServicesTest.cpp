#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/HostFixture.h"
#include "Testing/RecordingObserver.h"
#include "Testing/SettingsFixture.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Translators/TranslatorExportSettingsServices.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Operation = IExportSettingsServices::ExportOperationEnum;

constexpr Operation kJobTicket = IExportSettingsServices::E_EXPORT_JOTIF_TO_FILE;
constexpr Operation kRestrictions = IExportSettingsServices::E_EXPORT_CBRS;
constexpr DriverVersionAttributes::KindOfDriverDataEnum kSettings = DriverVersionAttributes::E_DRIVER_DATA_SETTINGS;

/// Writes into the log when it is asked and when it processes; wants the operations it is given.
class Handler final : public IExportSettingsHandler {
public:
    using Change = std::function<void(ListOfFeaturesRef& features)>;

    Handler(std::string name, std::vector<std::string>& log, std::set<Operation> wanted, Change change = {})
        : m_name(std::move(name)), m_log(log), m_wanted(std::move(wanted)), m_change(std::move(change)) {}

    bool NeedsToProcess(const SettingsInstanceId& instance, Operation operation,
                        DriverVersionAttributes::KindOfDriverDataEnum kind) override {
        EXPECT_EQ(instance, SETTINGS_CURRENT);
        EXPECT_EQ(kind, kSettings);
        m_log.push_back(m_name + " asked");
        return m_wanted.contains(operation);
    }

    void ProcessSettingsForExport(TranslatorExportSettingsServices&, const SettingsInstanceId&, Operation,
                                  DriverVersionAttributes::KindOfDriverDataEnum, ListOfFeaturesRef& features) override {
        m_log.push_back(m_name + " processed");
        if (m_change) {
            m_change(features);
        }
    }

    void ProcessNotification(const INotification&, std::uint32_t) override {}

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    std::set<Operation> m_wanted;
    Change m_change;
};

Handler::Change SetCopies(std::int32_t copies) {
    return [copies](ListOfFeaturesRef& features) { features.GetIntegerFeature(FEAT_COPIES).SetValue(copies); };
}

/// The source is a current settings instance whose context holds the export services.
class ExportSettingsServices : public HostFixture {
protected:
    TranslatorExportSettingsServices& Services() { return Host().GetTranslatorExportSettingsServicesRef(); }
    Settings& Source() { return *m_source; }

    const Settings& ReadyToExport(Operation operation, bool force = false) {
        return TranslatorExportSettingsServices::GetSettingsInstanceThatIsReadyToExport(Source(), operation, kSettings,
                                                                                        force);
    }

    static std::int32_t CopiesIn(const Settings& settings) {
        std::int32_t copies = 0;
        settings.GetIntegerValue(FEAT_COPIES, copies);
        return copies;
    }
    static std::int32_t CopiesIn(const ListOfFeaturesRef& features) {
        std::int32_t copies = 0;
        features.GetIntegerFeature(FEAT_COPIES).GetValue(copies);
        return copies;
    }

    std::vector<std::string> log;

private:
    FeatureChangeObserverManager m_changes{L"Changes of the source"};
    EventObserverManager m_events{L"Events of the source"};
    std::unique_ptr<Settings> m_source = Settings::CreateSettingsCopyWithDifferentContext(
        SettingsContext(SETTINGS_CURRENT, m_changes, m_events, Host(), /*listOfFeaturesNotifier=*/nullptr, &Host(),
                        &Capabilities(), /*upgradeServices=*/nullptr, &Services(),
                        /*allowParentsToBeUnspecifiedOnImport=*/true, IOECONTEXT_INCLUSIVE,
                        /*allowNewAttributes=*/true, /*isReadOnly=*/false, DEFAULT_SETTINGS_ACTIVE),
        Current(), /*byImport=*/false);
};

TEST_F(ExportSettingsServices, WithoutAnInterestedHandlerTheSourceIsExportedUnlessACopyIsForced) {
    Handler restrictionsOnly("restrictions", log, {kRestrictions});
    Services().RegisterExportSettingsHandler(restrictionsOnly);
    Source().SetIntegerValue(FEAT_COPIES, 4);
    Current().SetIntegerValue(FEAT_COPIES, 3);
    EXPECT_EQ(CopiesIn(Services().GetListOfFeaturesForExport()), 3) << "Without a copy, the current settings export.";

    EXPECT_EQ(&ReadyToExport(kJobTicket), &Source());
    EXPECT_EQ(&Services().CreateExportHandlerProcessedSettingsInstance(Source(), kJobTicket, kSettings, false),
              &Source());
    EXPECT_THAT(log, ElementsAre("restrictions asked", "restrictions asked"));

    const Settings& forced = ReadyToExport(kJobTicket, /*force=*/true);
    EXPECT_NE(&forced, &Source());
    EXPECT_EQ(forced.GetSettingsContext().GetSettingsInstanceId(), SETTINGS_FOR_EXPORT);
    EXPECT_EQ(forced.GetSettingsContext().GetContextParentFilterType(), IOECONTEXT_EXCLUSIVE);
    EXPECT_EQ(CopiesIn(forced), 4);
    EXPECT_EQ(Show(forced), Show(Source()));
}

TEST_F(ExportSettingsServices, InterestedHandlersChangeOnlyTheCopyAndAreCalledInTheOrderOfTheirMaking) {
    Source().SetIntegerValue(FEAT_COPIES, 1);
    Handler first("first", log, {kJobTicket}, SetCopies(2));
    Handler second("second", log, {kJobTicket}, [&](ListOfFeaturesRef& features) {
        log.push_back("second reads " + std::to_string(CopiesIn(features)));
    });
    Handler other("other", log, {kRestrictions});
    for (Handler* handler : {&second, &other, &first, &second}) {
        Services().RegisterExportSettingsHandler(*handler);
    }

    const Settings& copy =
        Services().CreateExportHandlerProcessedSettingsInstance(Source(), kJobTicket, kSettings, false);
    EXPECT_THAT(log, ElementsAre("first asked", "second asked", "other asked",  // Whether to copy.
                                 "first asked", "first processed", "second asked", "second processed", "second reads 2",
                                 "other asked"));
    EXPECT_EQ(CopiesIn(copy), 2);
    EXPECT_EQ(CopiesIn(Source()), 1);
    EXPECT_EQ(CopiesIn(Services().GetListOfFeaturesForExport()), 2)
        << "The list for export is that of the copy while it lives.";
}

TEST_F(ExportSettingsServices, UnregisteredAndDestroyedHandlersAreNotAskedButAHandlerMadeInTheirPlaceIs) {
    Handler leaving("leaving", log, {kJobTicket});
    std::optional<Handler> slot;
    slot.emplace("dead", log, std::set{kJobTicket});
    Services().RegisterExportSettingsHandler(leaving);
    Services().RegisterExportSettingsHandler(*slot);
    Services().UnregisterExportSettingsHandler(leaving);
    slot.reset();
    EXPECT_EQ(&ReadyToExport(kJobTicket), &Source());
    EXPECT_THAT(log, IsEmpty());

    slot.emplace("new", log, std::set{kJobTicket}, SetCopies(7));
    Services().RegisterExportSettingsHandler(*slot);
    EXPECT_EQ(CopiesIn(ReadyToExport(kJobTicket)), 7);
    EXPECT_THAT(log, ElementsAre("new asked", "new asked", "new asked", "new processed"));
}

TEST_F(ExportSettingsServices, OnlyTheExportObserversHearOfTheHandlersChangesAndWithoutAFlushOfTheirOwn) {
    Handler handler("handler", log, {kJobTicket}, SetCopies(9));
    Services().RegisterExportSettingsHandler(handler);
    RecordingObserver exportObserver;
    RecordingObserver currentObserver;
    Services().RegisterExportObserver(exportObserver, FEAT_COPIES, FEAT_CHANGE_VALUE_CHANGED,
                                      OBSERVER_PRIORITY_FEATURE_DEFAULT);
    Host().RegisterObserver(currentObserver, SETTINGS_CURRENT, FEAT_COPIES, FEAT_CHANGE_ANY,
                            OBSERVER_PRIORITY_FEATURE_DEFAULT);

    ReadyToExport(kJobTicket);
    EXPECT_THAT(exportObserver.Heard(), ElementsAre("FEAT_COPIES VALUE_CHANGED in FOR_EXPORT"));
    Host().NotifyObservers();
    EXPECT_THAT(currentObserver.Heard(), IsEmpty());

    Services().UnregisterExportObserver(exportObserver, FEAT_COPIES, FEAT_CHANGE_VALUE_CHANGED,
                                        OBSERVER_PRIORITY_FEATURE_DEFAULT);
    ReadyToExport(kJobTicket);
    EXPECT_EQ(exportObserver.CountDeliveries(), 1);
}

TEST_F(ExportSettingsServices, TheProvenanceOfTheCurrentSettingsIsReadAgainAfterEachCopy) {
    Current().SetStringValue(FEAT_RELEASE_DESCRIPTOR, L"first");
    EXPECT_EQ(Services().GetCurrentDriverVersionAttributes().GetReleaseDescriptor(), L"first");

    Current().SetStringValue(FEAT_RELEASE_DESCRIPTOR, L"second");
    ReadyToExport(kJobTicket);
    EXPECT_EQ(Services().GetCurrentDriverVersionAttributes().GetReleaseDescriptor(), L"first")
        << "Returning the source makes no copy.";
    ReadyToExport(kJobTicket, /*force=*/true);
    EXPECT_EQ(Services().GetCurrentDriverVersionAttributes().GetReleaseDescriptor(), L"second");
}

TEST(ExportOperations, HaveTheirNamesWithOneNameForTheThreeOfTheSavedSettingsStore) {
    const std::pair<int, const wchar_t*> names[] = {
        {0, L"UNKNOWN!"},
        {1, L"E_EXPORT_QCPT_IN_FILTER"},
        {10, L"E_EXPORT_ANNOTATION_DEFINITION"},
        {11, L"E_EXPORT_SAVED_SETINGS_STORE_TO_FILE"},
        {12, L"E_EXPORT_SAVED_SETINGS_STORE_TO_FILE"},
        {13, L"E_EXPORT_SAVED_SETINGS_STORE_TO_FILE"},
        {14, L"E_EXPORT_CURRENT_SETTINGS_FOR_DEBUGGING"},
        {17, L"E_EXPORT_OVERRIDDEN_DEFAULT_SETTINGS_FOR_DEBUGGING"},
        {18, L"UNKNOWN!"},
    };
    for (const auto& [value, name] : names) {
        EXPECT_EQ(IExportSettingsServices::GetDebugDisplayString(static_cast<Operation>(value)), name) << value;
    }
}

}  // namespace
}  // namespace orvane
