#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "orvane/Identifiers/SetOfSettingIds.h"
#include "orvane/Notifications/SettingsInstanceId.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/Settings/ISupportedFeatureNotifier.h"

namespace orvane {

class DataModelServicesBase;
class FeaturePolicies;
class Settings;

/// Reports a value change for settings that come into view without being written: a supported setting shows its
/// default even when no attribute holds it.
///
/// It serves `SETTINGS_CURRENT` and, as `SETTINGS_DEFAULT`, the active defaults. For any other instance it does
/// nothing.
class ORVANE_API SupportedFeatureNotificationManager : public IObserver, public ISupportedFeatureNotifier {
public:
    SupportedFeatureNotificationManager(DataModelServicesBase& services, const FeaturePolicies& /*policies*/) noexcept
        : m_services(services) {}
    SupportedFeatureNotificationManager(const SupportedFeatureNotificationManager&) = delete;
    SupportedFeatureNotificationManager& operator=(const SupportedFeatureNotificationManager&) = delete;

    /// From now on the instance reports the settings that the printer comes to support.
    void MonitorAndReactToSupportedFeatureChanges(const SettingsInstanceId& instance);
    /// From now on the instance reports the supported members of a collection that is created or becomes specified.
    void EnableNotificationsForSupportedFeaturesInExistingContexts(const SettingsInstanceId& instance);
    /// Reports once what the specified collections support and do not hold.
    void AddNotificationsForSupportedFeaturesThatAreMissingFromSettings(const SettingsInstanceId& instance);

    /// Reports the added settings and takes back the waiting reports of the removed ones, in every item of the lists
    /// on the parent's path.
    void SupportedFeaturesHaveChanged(const SettingIdentifier& parent, const SetOfSettingIds& added,
                                      const SetOfSettingIds& removed);

    void IdentifyParticipatingSupportedFeaturesInThisParent(const SettingIdentifier& parent, bool isEnabled,
                                                            const FindList& list, const AttributeFilter& filter,
                                                            SetOfSettingIds& result, bool& isListOfValues) override;
    void PrepareForTranslatorImport(SettingsContext& destination, const AttributeFilter& filter) override;
    void CleanUpFollowingTranslatorImport(SettingsContext& destination, const AttributeFilter& filter) override;

protected:
    /// Reports the supported members, whatever the filter, of the managed parents that a filtered import specified.
    void ProcessNotification(const INotification& notification, std::uint32_t priority) override;

private:
    Settings* GetSpecifiedSettingsObject(const SettingsInstanceId& instance) const;
    void ProcessNotificationsForNewlyCreatedOrSpecifiedManagedParents(const SettingsInstanceId& instance,
                                                                      const std::set<SettingIdentifier>& parents);

    DataModelServicesBase& m_services;
    std::vector<SettingsInstanceId> m_monitored;
};

}  // namespace orvane
