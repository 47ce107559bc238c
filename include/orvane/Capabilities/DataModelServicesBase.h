#pragma once

#include <memory>
#include <vector>

#include "orvane/Capabilities/FeatureServices.h"
#include "orvane/Capabilities/IDataModelServiceProvider.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/Notifications/DisableSettingsNotifications.h"
#include "orvane/Settings/Filters/IAttributeFilterCreator.h"
#include "orvane/Settings/IDefaultValuesProvider.h"

namespace orvane {

class CapabilitiesManager;
class DefaultSettings;
class FeaturePolicies;
class IPrintTicketAccess;
class IStateInfoManager;
class PrintTicketDataSource;
class Settings;
class StatusFeatureManager;
class SupportedFeatureNotificationManager;
class TranslatorExportSettingsServices;
class TranslatorUpgradeServices;

/// The facade as the library's own managers and handles see it. A host derives from `DataModelFeatureServices`.
class ORVANE_API DataModelServicesBase : public IDataModelServiceProvider,
                                         public FeatureServices,
                                         public SourceDataIntegratorInterfaces,
                                         public IDefaultValuesProvider,
                                         public IAttributeFilterCreator {
public:
    DataModelServicesBase(const DataModelServicesBase&) = delete;
    DataModelServicesBase& operator=(const DataModelServicesBase&) = delete;

    // The host answers these, and always with the same objects.

    virtual CapabilitiesManager& GetCapabilitiesManager() = 0;
    virtual const FeaturePolicies& GetFeaturePolicies() const = 0;
    virtual Settings& GetCurrentSettings() = 0;
    virtual DefaultSettings& GetDefaultSettings() = 0;
    virtual StatusFeatureManager& GetStatusFeatureManager() = 0;
    virtual SupportedFeatureNotificationManager& GetSupportedFeatureNotificationManager() = 0;

    // The host does these.

    /// Writes what the print ticket says into the active defaults.
    virtual void ApplyPrintTicketChanges(IPrintTicketAccess& ticket, PrintTicketDataSource& source,
                                         FeatureServices& services, EnforceRequiredFeaturesEnum enforce) = 0;
    /// Has the changes of the setting delivered to the host's `FeatureChangeDebugger`.
    virtual void RegisterFeatureChangeDebugger(const SettingsInstanceId& instance,
                                               const SettingIdentifier& setting) = 0;

    // The facade does these.

    /// Delivers the staged notifications, unless a mass set is under way.
    virtual void NotifyObservers() = 0;
    /// Silences the instance for as long as the guard lives. Null for any instance but `SETTINGS_CURRENT`.
    [[nodiscard]] virtual std::unique_ptr<DisableSettingsNotifications> GetDisableSettingsNotificationsAutoPtr(
        SettingsEnum instance) = 0;

    /// A handle on the job, or on one collection directly below it, in any settings instance.
    virtual ListOfFeaturesRef GetFeaturesFromSettings(Settings& settings) = 0;
    virtual ListOfFeaturesRef GetFeaturesFromSettings(const FeatureId& collection, Settings& settings) = 0;

    /// Replaces the vector's contents by the collections that can hold the feature, each list with item 0.
    virtual void GetAllSupportedContextsForFeature(const FeatureId& feature,
                                                   std::vector<SettingIdentifier>& contexts) = 0;
    virtual bool IsFeatureStateOnly(const SettingIdentifier& setting) const = 0;
    /// What the rules say about each setting; null in a data model without rules.
    virtual const IStateInfoManager* GetStateInfoManagerPtr() const = 0;

    /// Replaces the target's settings of the group by the current ones, specified or not.
    virtual void AssignCurrentSettingsToThisSettings(Settings& target, FeaturesParticipatingInFormatEnum group,
                                                     IncludeOrExcludeContextsEnum contexts,
                                                     IncludeOrExcludeFeaturesEnum features) = 0;

    virtual const TranslatorUpgradeServices& GetTranslatorUpgradeServicesRef() const = 0;
    virtual TranslatorUpgradeServices& GetTranslatorUpgradeServicesRef() = 0;
    /// The first call asks the host for its feature policies.
    virtual const TranslatorExportSettingsServices& GetTranslatorExportSettingsServicesRef() const = 0;
    virtual TranslatorExportSettingsServices& GetTranslatorExportSettingsServicesRef() = 0;

protected:
    DataModelServicesBase() = default;
};

}  // namespace orvane
