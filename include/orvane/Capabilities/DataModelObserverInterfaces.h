#pragma once

#include <cstdint>
#include <memory>

#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Notifications/EventId.h"
#include "orvane/Notifications/FeatureChangeId.h"
#include "orvane/Notifications/SettingsInstanceId.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"
#include "orvane/ObserverManager/IMassSetServices.h"
#include "orvane/ObserverManager/NotificationPostponerForMassSet.h"
#include "orvane/Support/OrvUniquePtr.h"
#include "orvane/Transactions/IEventProcessor.h"

namespace orvane {

class IExportSettingsHandler;
class IObserver;

/// The part of the facade through which a component listens, raises events and holds back delivery.
///
/// A registration is undone with the very arguments that made it, the priority included; an unregistration whose kind
/// of change is a wildcard also undoes the registrations for each kind that it stands for. What was staged for an
/// observer before it unregisters still reaches it. An observer need not unregister before it is destroyed.
class ORVANE_API DataModelObserverInterfaces : public IMassSetServices, public IEventProcessor {
public:
    // Changes of settings. They are staged, and delivered in bundles by the next flush.

    virtual void RegisterObserver(IObserver& observer, const SettingsInstanceId& instance, SettingIdentifier setting,
                                  const FeatureChangeId& change, std::uint32_t priority) = 0;
    virtual void UnregisterObserver(IObserver& observer, const SettingsInstanceId& instance, SettingIdentifier setting,
                                    const FeatureChangeId& change, std::uint32_t priority) = 0;
    /// These stand for `FEAT_CHANGE_ANY_BUT_PARENT_SPECIFIED_OR_CREATED`.
    virtual void RegisterObserver(IObserver& observer, const SettingsInstanceId& instance, SettingIdentifier setting,
                                  std::uint32_t priority) = 0;
    virtual void UnregisterObserver(IObserver& observer, const SettingsInstanceId& instance, SettingIdentifier setting,
                                    std::uint32_t priority) = 0;

    // Events. `ProcessEvent` delivers them at once, during a mass set too.

    virtual void RegisterObserver(IObserver& observer, const EventId& event, std::uint32_t priority) = 0;
    virtual void UnregisterObserver(IObserver& observer, const EventId& event, std::uint32_t priority) = 0;

    // Imports and exports; see `UpgradeServices` and `IExportSettingsServices`.

    virtual void RegisterUpgradeObserver(IObserver& observer, const SettingsInstanceId& instance,
                                         SettingIdentifier setting, std::uint32_t priority) = 0;
    virtual void UnregisterUpgradeObserver(IObserver& observer, const SettingsInstanceId& instance,
                                           SettingIdentifier setting, std::uint32_t priority) = 0;
    virtual void RegisterForUpgradeEvent(IObserver& observer, std::uint32_t priority) = 0;
    virtual void UnregisterForUpgradeEvent(IObserver& observer, std::uint32_t priority) = 0;
    virtual void RegisterExportSettingsHandler(IExportSettingsHandler& handler) = 0;
    virtual void UnregisterExportSettingsHandler(IExportSettingsHandler& handler) = 0;

    // Holding back delivery for as long as the guard lives.

    [[nodiscard]] virtual OrvUniquePtr<NotificationPostponerForMassSet> PostponeNotificationsForMassSet() = 0;
    /// Null, and nothing is deferred, for any instance but `SETTINGS_CURRENT`.
    [[nodiscard]] virtual OrvUniquePtr<SettingsNotificationsDeferrer> DeferSettingsNotifications(
        SettingsEnum instance) = 0;

    virtual void DumpEventsObserverManager() const {}

protected:
    DataModelObserverInterfaces() = default;
};

}  // namespace orvane
