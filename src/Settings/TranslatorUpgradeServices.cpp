/*
 * Tells observers about imported settings so that they can be upgraded. Observers register for
 * single settings, kept in m_upgradeObservers, or for the ready-for-upgrade event, kept by the
 * shared event manager. AddUpgradeNotification queues imported settings, NotifyUpgradeObservers
 * delivers them and then raises the event, and DoneNotifyingUpgradeObserversForThisOperation
 * delivers once more and raises the completion event. The driver version record is made on first
 * request and lasts until a matching operation ends.
 */
#include "orvane/Settings/TranslatorUpgradeServices.h"

#include <algorithm>
#include <utility>

#include "orvane/Notifications/EventObserverManager.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

constexpr std::uint32_t kAddContextId = 31572;
constexpr std::uint32_t kNotifyContextId = 31663;
constexpr std::uint32_t kDoneContextId = 31664;

constexpr SettingsEnum kUpgradedInstances[] = {SETTINGS_CURRENT, SETTINGS_DEFAULT, SETTINGS_CAPABILITIES, SETTINGS_CBRS,
                                               SETTINGS_PRESETS};

// Registering and unregistering share this test, so a call for an instance outside the list, such
// as SETTINGS_FOR_EXPORT, is ignored on both sides.
bool IsUpgraded(const SettingsInstanceId& instance) {
    return std::ranges::find(kUpgradedInstances, instance.GetSettingsEnum()) != std::end(kUpgradedInstances);
}

EventObserverSubject ReadyForUpgrade() {
    return EventObserverSubject(EventId(EVENT_EXTERNAL_DATA_IMPORTED_AND_READY_FOR_UPGRADE));
}

}  // namespace

TranslatorUpgradeServices::TranslatorUpgradeServices(EventObserverManager& events)
    : m_events(events), m_upgradeObservers(L"FeatureChangeObserverManagerForUpgrades") {}

bool TranslatorUpgradeServices::HasUpgradeObservers() const {
    return m_upgradeObservers.HasObservers();
}

void TranslatorUpgradeServices::RegisterUpgradeObserver(IObserver& observer, const SettingsInstanceId& instance,
                                                        SettingIdentifier setting, std::uint32_t priority) {
    if (IsUpgraded(instance)) {
        m_upgradeObservers.RegisterObserver(observer, instance, std::move(setting), FEAT_CHANGE_FEATURE_IMPORTED,
                                            priority);
    }
}

void TranslatorUpgradeServices::UnregisterUpgradeObserver(IObserver& observer, const SettingsInstanceId& instance,
                                                          SettingIdentifier setting, std::uint32_t priority) {
    if (IsUpgraded(instance)) {
        m_upgradeObservers.UnregisterObserver(observer, instance, std::move(setting), FEAT_CHANGE_FEATURE_IMPORTED,
                                              priority);
    }
}

void TranslatorUpgradeServices::RegisterForUpgradeEvent(IObserver& observer, std::uint32_t priority) {
    m_events.RegisterObserver(observer, ReadyForUpgrade(), priority);
}

void TranslatorUpgradeServices::UnregisterForUpgradeEvent(IObserver& observer, std::uint32_t priority) {
    m_events.UnregisterObserver(observer, ReadyForUpgrade(), priority);
}

DriverVersionAttributes& TranslatorUpgradeServices::GetOrCreateDriverVersionAttributes(KindOfDriverDataEnum kind) {
    // The kind counts just for the call that makes the record; a later call with another kind gets
    // the existing record unchanged.
    if (!m_importedRecord) {
        m_importedRecord = MakeShared<DriverVersionAttributes>(kind);
    }
    return *m_importedRecord;
}

void TranslatorUpgradeServices::AddUpgradeNotification(const SettingsInstanceId& instance,
                                                       const SetOfSettingIds& settings) {
    const BasicExecutionContext context(kAddContextId, "TranslatorUpgradeServices::AddUpgradeNotification",
                                        [&] { return formatToStdString("%ld imported features", settings.GetSize()); });
    m_upgradeObservers.AddNotification(instance, settings, FEAT_CHANGE_FEATURE_IMPORTED, /*immediateOnly=*/false);
}

void TranslatorUpgradeServices::NotifyUpgradeObservers() {
    const BasicExecutionContext context(kNotifyContextId, "TranslatorUpgradeServices::NotifyUpgradeObservers");
    // Observers of single settings are notified before the event that says the data is ready.
    m_upgradeObservers.NotifyObservers();
    m_events.ProcessEventNotification(EventNotification(EVENT_EXTERNAL_DATA_IMPORTED_AND_READY_FOR_UPGRADE));
}

void TranslatorUpgradeServices::DoneNotifyingUpgradeObserversForThisOperation(KindOfDriverDataEnum kind) {
    // The record is dropped before the last delivery, so an observer that asks for it then gets a
    // new one.
    if (EndsImportedRecord(kind)) {
        m_importedRecord = {};
    }
    const BasicExecutionContext context(kDoneContextId,
                                        "TranslatorUpgradeServices::DoneNotifyingUpgradeObserversForThisOperation");
    // Covers settings that were queued after NotifyUpgradeObservers ran.
    m_upgradeObservers.NotifyObservers();
    m_events.ProcessEventNotification(EventNotification(EVENT_UPGRADED_IMPORT_OPERATION_COMPLETE));
}

bool TranslatorUpgradeServices::EndsImportedRecord(KindOfDriverDataEnum kind) const {
    // Settings data never ends the record, even when the record is of that same kind.
    if (!m_importedRecord || kind == DriverVersionAttributes::E_DRIVER_DATA_SETTINGS) {
        return false;
    }
    // An unknown source ends a record of whatever kind. Otherwise the kinds must match, so a
    // record survives the end of an operation of another kind.
    return kind == DriverVersionAttributes::E_DRIVER_DATA_UNKNOWN_SOURCE ||
           kind == m_importedRecord->GetKindOfDriverData();
}

}  // namespace orvane
