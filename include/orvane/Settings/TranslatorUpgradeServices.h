#pragma once

#include <cstdint>

#include "orvane/Identifiers/SetOfSettingIds.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/UpgradeServices.h"

namespace orvane {

class EventObserverManager;

/// The upgrade services together with the side that an import drives.
///
/// An import fills in the imported record and instance, adds its settings, notifies, and finally says that it is done.
/// Upgrade notifications are staged apart from all others: only these services deliver them, and a mass set does not
/// hold them back.
class ORVANE_API TranslatorUpgradeServices final : public UpgradeServices {
public:
    using KindOfDriverDataEnum = DriverVersionAttributes::KindOfDriverDataEnum;

    /// The event manager must outlive the services.
    explicit TranslatorUpgradeServices(EventObserverManager& events);

    bool HasUpgradeObservers() const override;
    const DriverVersionAttributes& GetDriverVersionAttributes() const override { return m_ownRecord; }
    DriverVersionAttributes& GetDriverVersionAttributes() override { return m_ownRecord; }
    OrvSharedPtr<DriverVersionAttributes> GetImportedDriverVersionAttributes() const override {
        return m_importedRecord;
    }
    SettingsInstanceId GetImportedSettingsInstanceId() const override { return m_importedInstance; }

    void RegisterUpgradeObserver(IObserver& observer, const SettingsInstanceId& instance, SettingIdentifier setting,
                                 std::uint32_t priority) override;
    void UnregisterUpgradeObserver(IObserver& observer, const SettingsInstanceId& instance, SettingIdentifier setting,
                                   std::uint32_t priority) override;
    void RegisterForUpgradeEvent(IObserver& observer, std::uint32_t priority) override;
    void UnregisterForUpgradeEvent(IObserver& observer, std::uint32_t priority) override;

    // The steps of an import, in their order.

    /// The imported record, for the import to assign to. The kind counts only when there is no record yet.
    DriverVersionAttributes& GetOrCreateDriverVersionAttributes(KindOfDriverDataEnum kind);
    void SetImportedSettingsInstanceId(const SettingsInstanceId& instance) { m_importedInstance = instance; }
    /// Tells the immediate upgrade observers of these settings, and stages them for the others.
    void AddUpgradeNotification(const SettingsInstanceId& instance, const SetOfSettingIds& settings);
    /// Delivers what is staged, then sends the ready-for-upgrade event.
    void NotifyUpgradeObservers();
    /// Lets go of an imported record of this kind, delivers what is staged, then sends the operation-complete event.
    /// `E_DRIVER_DATA_UNKNOWN_SOURCE` lets go of any record, and `E_DRIVER_DATA_SETTINGS` of none: such an import may
    /// be a step of another.
    void DoneNotifyingUpgradeObserversForThisOperation(KindOfDriverDataEnum kind);

private:
    bool EndsImportedRecord(KindOfDriverDataEnum kind) const;

    EventObserverManager& m_events;
    DriverVersionAttributes m_ownRecord;
    OrvSharedPtr<DriverVersionAttributes> m_importedRecord;
    SettingsInstanceId m_importedInstance;
    FeatureChangeObserverManager m_upgradeObservers;
};

}  // namespace orvane
