/*
 * Checks how observers hear of imported settings, which settings instances they can register for,
 * and how long the record of an import's driver version is held. Imported ids are collected
 * silently and delivered by an explicit notification or by the end of the operation. Events travel
 * through the manager that the services share with the tests, and the observer writes what it
 * hears to a log.
 */
#include "orvane/Settings/TranslatorUpgradeServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/RecordingObserver.h"
#include "orvane/Notifications/EventObserverManager.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Record = DriverVersionAttributes;

class Upgrades : public testing::Test {
protected:
    void AddImportOfCopiesAndSides(const SettingsInstanceId& instance) {
        SetOfSettingIds imported;
        imported.InsertSetting(FEAT_COPIES);
        imported.InsertSetting(FEAT_SIDES_IMAGED);
        m_services.AddUpgradeNotification(instance, imported);
    }

    // The order of these members matters: the services refer to the events and the observer to the
    // log, so each is declared after what it uses.
    EventObserverManager m_events{L"events"};
    TranslatorUpgradeServices m_services{m_events};
    RecordingObserver::Lines m_log;
    RecordingObserver m_observer{"upgrader", m_log};
};

TEST_F(Upgrades, ObserversHearTheImportedSettingsAsOneBundleBeforeEachEvent) {
    m_services.RegisterForUpgradeEvent(m_observer, OBSERVER_PRIORITY_EVENT_DEFAULT);
    m_events.RegisterObserver(m_observer, EventObserverSubject(EventId(EVENT_UPGRADED_IMPORT_OPERATION_COMPLETE)),
                              OBSERVER_PRIORITY_EVENT_DEFAULT);
    // A registration for events does not count as an upgrade observer; one for a feature does.
    EXPECT_FALSE(m_services.HasUpgradeObservers());
    m_services.RegisterUpgradeObserver(m_observer, SETTINGS_CURRENT, FEAT_ANY, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    // Both imports hold the same two ids, but this registration names one feature, so the line for
    // the defaults lists only FEAT_SIDES_IMAGED.
    m_services.RegisterUpgradeObserver(m_observer, SETTINGS_DEFAULT, FEAT_SIDES_IMAGED,
                                       OBSERVER_PRIORITY_FEATURE_DEFAULT);

    AddImportOfCopiesAndSides(SETTINGS_CURRENT);
    EXPECT_THAT(m_log, IsEmpty());
    m_services.NotifyUpgradeObservers();
    AddImportOfCopiesAndSides(SETTINGS_DEFAULT);
    // The end of the operation first delivers the defaults' ids that are still waiting and then
    // raises the completion event. The ready event is not raised again.
    m_services.DoneNotifyingUpgradeObserversForThisOperation(Record::E_DRIVER_DATA_JOTIF);

    EXPECT_THAT(m_log, ElementsAre("upgrader: FEAT_COPIES FEATURE_IMPORTED, FEAT_SIDES_IMAGED FEATURE_IMPORTED",
                                   "upgrader: EVENT_EXTERNAL_DATA_IMPORTED_AND_READY_FOR_UPGRADE",
                                   "upgrader: FEAT_SIDES_IMAGED FEATURE_IMPORTED in DEFAULT",
                                   "upgrader: EVENT_UPGRADED_IMPORT_OPERATION_COMPLETE"));
}

TEST_F(Upgrades, OnlyFiveInstancesCanBeObserved) {
    const std::pair<SettingsEnum, bool> cases[] = {
        {SETTINGS_CURRENT, true},
        {SETTINGS_DEFAULT, true},
        {SETTINGS_CAPABILITIES, true},
        {SETTINGS_CBRS, true},
        {SETTINGS_PRESETS, true},
        {SETTINGS_ANY, false},
        {SETTINGS_SUPPLEMENTAL_DEFAULT, false},
        {SETTINGS_PRINTER_DEFAULT, false},
        {SETTINGS_FOR_EXPORT, false},
        {SETTINGS_TEMP, false},
    };
    for (const auto& [instance, isObserved] : cases) {
        SCOPED_TRACE(SettingsInstanceId::GetDebugDisplayString(instance));
        m_services.RegisterUpgradeObserver(m_observer, instance, FEAT_COPIES, OBSERVER_PRIORITY_FEATURE_DEFAULT);
        // For an instance that cannot be observed the registration leaves no trace, and ending it
        // below is harmless.
        EXPECT_EQ(m_services.HasUpgradeObservers(), isObserved);
        m_services.UnregisterUpgradeObserver(m_observer, instance, FEAT_COPIES, OBSERVER_PRIORITY_FEATURE_DEFAULT);
        EXPECT_FALSE(m_services.HasUpgradeObservers());
    }
}

TEST_F(Upgrades, TheEventRegistrationCoversOnlyTheReadyEventAndCanBeEnded) {
    m_services.RegisterForUpgradeEvent(m_observer, OBSERVER_PRIORITY_EVENT_DEFAULT);
    // This raises the completion event, which the registration does not cover, so nothing is
    // logged although the observer is still registered.
    m_services.DoneNotifyingUpgradeObserversForThisOperation(Record::E_DRIVER_DATA_JOTIF);
    m_services.UnregisterForUpgradeEvent(m_observer, OBSERVER_PRIORITY_EVENT_DEFAULT);
    m_services.NotifyUpgradeObservers();
    EXPECT_THAT(m_log, IsEmpty());
}

TEST_F(Upgrades, TheImportedRecordIsMadeOnceAndShared) {
    EXPECT_FALSE(m_services.GetImportedDriverVersionAttributes());
    Record& record = m_services.GetOrCreateDriverVersionAttributes(Record::E_DRIVER_DATA_JOTIF);
    // The kind asked for here is ignored because a record exists: the same object comes back and
    // stays E_DRIVER_DATA_JOTIF.
    EXPECT_EQ(&m_services.GetOrCreateDriverVersionAttributes(Record::E_DRIVER_DATA_QSDF), &record);

    // This pointer keeps the record alive after the services let go of it, so it can still be read
    // below, while the services answer with an unknown source.
    const OrvSharedPtr<Record> kept = m_services.GetImportedDriverVersionAttributes();
    m_services.DoneNotifyingUpgradeObserversForThisOperation(Record::E_DRIVER_DATA_JOTIF);
    EXPECT_EQ(kept->GetKindOfDriverData(), Record::E_DRIVER_DATA_JOTIF);
    EXPECT_EQ(m_services.GetDriverVersionAttributes().GetKindOfDriverData(), Record::E_DRIVER_DATA_UNKNOWN_SOURCE);
}

TEST_F(Upgrades, TheEndOfAnOperationLetsGoOfItsOwnRecordOnly) {
    const struct {
        Record::KindOfDriverDataEnum held, done;
        bool isKept;
    } cases[] = {
        {Record::E_DRIVER_DATA_JOTIF, Record::E_DRIVER_DATA_JOTIF, false},
        {Record::E_DRIVER_DATA_JOTIF, Record::E_DRIVER_DATA_QSDF, true},
        {Record::E_DRIVER_DATA_JOTIF, Record::E_DRIVER_DATA_UNKNOWN_SOURCE, false},
        {Record::E_DRIVER_DATA_SETTINGS, Record::E_DRIVER_DATA_SETTINGS, true},
    };
    for (const auto& [held, done, isKept] : cases) {
        // Each case needs services of its own, since a record kept by one case would be handed out
        // again in the next.
        TranslatorUpgradeServices services(m_events);
        services.GetOrCreateDriverVersionAttributes(held);
        services.DoneNotifyingUpgradeObserversForThisOperation(done);
        EXPECT_EQ(static_cast<bool>(services.GetImportedDriverVersionAttributes()), isKept) << held << ", " << done;
    }
}

}  // namespace
}  // namespace orvane
