#pragma once

#include "orvane/Platform/Export.h"

namespace orvane {

class SetOfSettingIds;
class SettingIdentifier;
class SettingsInstanceId;

/// Hears of a settings instance's value changes just before its observers do, so that it can report the capability
/// changes that follow from a status feature's new value. It hears of a deferred change when that is released.
class ORVANE_API IStatusFeatureManager {
public:
    virtual ~IStatusFeatureManager() = default;

    virtual void ReportCapabilitiesChangesForAnyStatusFeatureValueChanges(const SettingsInstanceId& instance,
                                                                          const SetOfSettingIds& changed) = 0;
    /// The same for one setting. Nearly every write comes through here, so it should allocate nothing for a setting
    /// that is no status feature.
    virtual void ReportCapabilitiesChangesForAnyStatusFeatureValueChanges(const SettingsInstanceId& instance,
                                                                          const SettingIdentifier& changed) = 0;

protected:
    IStatusFeatureManager() = default;
    IStatusFeatureManager(const IStatusFeatureManager&) = default;
    IStatusFeatureManager& operator=(const IStatusFeatureManager&) = default;
};

}  // namespace orvane
