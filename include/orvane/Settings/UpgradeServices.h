#pragma once

#include <cstdint>

#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Notifications/SettingsInstanceId.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/DriverVersionAttributes.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class IObserver;

/// For components that bring data imported from an older driver up to date.
///
/// An upgrade observer hears `FEAT_CHANGE_FEATURE_IMPORTED` for each of its settings that an import brought in. After
/// that `EVENT_EXTERNAL_DATA_IMPORTED_AND_READY_FOR_UPGRADE` is sent. Meanwhile the imported provenance record tells
/// which driver made the data.
class ORVANE_API UpgradeServices {
public:
    UpgradeServices(const UpgradeServices&) = delete;
    UpgradeServices& operator=(const UpgradeServices&) = delete;
    virtual ~UpgradeServices() = default;

    /// Observers of the event alone do not count.
    virtual bool HasUpgradeObservers() const = 0;

    /// The services' own record, which no import changes.
    virtual const DriverVersionAttributes& GetDriverVersionAttributes() const = 0;
    virtual DriverVersionAttributes& GetDriverVersionAttributes() = 0;
    /// The record of the data that is being imported, or null.
    virtual OrvSharedPtr<DriverVersionAttributes> GetImportedDriverVersionAttributes() const = 0;
    /// The instance that the last import went into; `SETTINGS_ANY` before the first.
    virtual SettingsInstanceId GetImportedSettingsInstanceId() const = 0;

    /// Only the current settings, the defaults, the capabilities, the context-based restrictions and the presets are
    /// upgraded: for any other instance, `SETTINGS_ANY` too, these two do nothing. The path may hold wildcards.
    virtual void RegisterUpgradeObserver(IObserver& observer, const SettingsInstanceId& instance,
                                         SettingIdentifier setting, std::uint32_t priority) = 0;
    virtual void UnregisterUpgradeObserver(IObserver& observer, const SettingsInstanceId& instance,
                                           SettingIdentifier setting, std::uint32_t priority) = 0;

    /// For the ready-for-upgrade event only; `EVENT_UPGRADED_IMPORT_OPERATION_COMPLETE` is observed like any event.
    virtual void RegisterForUpgradeEvent(IObserver& observer, std::uint32_t priority) = 0;
    virtual void UnregisterForUpgradeEvent(IObserver& observer, std::uint32_t priority) = 0;

    virtual void Dump() const {}

protected:
    UpgradeServices() = default;
};

}  // namespace orvane
