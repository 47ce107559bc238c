#pragma once

#include <memory>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Notifications/SettingsInstanceId.h"
#include "orvane/Notifications/SettingsNotificationManager.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/DefaultSettingsEnum.h"
#include "orvane/Settings/Filters/IAttributeFilterCreator.h"

namespace orvane {

class FeaturePolicies;
class IDefaultValuesProvider;
class IListOfFeaturesNotifier;
class ISupportedFeatureNotifier;
class TranslatorExportSettingsServices;
class TranslatorUpgradeServices;

/// What a settings instance knows of its surroundings, and the notification manager through which it reports.
///
/// It owns none of the services, which must outlive it. Every service given by pointer may be null.
class ORVANE_API SettingsContext : public SettingsNotificationManager {
public:
    SettingsContext(const SettingsInstanceId& instance, FeatureChangeObserverManager& featureChanges,
                    EventObserverManager& events, IAttributeFilterCreator& filterCreator,
                    IListOfFeaturesNotifier* listOfFeaturesNotifier, const IDefaultValuesProvider* defaultValues,
                    const FeaturePolicies* policies, TranslatorUpgradeServices* upgradeServices,
                    TranslatorExportSettingsServices* exportServices, bool allowParentsToBeUnspecifiedOnImport,
                    IncludeOrExcludeContextsEnum contextParentFilterType, bool allowNewAttributes, bool isReadOnly,
                    DefaultSettingsEnum defaultSettingsType);
    /// A copy starts writable and active.
    SettingsContext(const SettingsContext& other);
    /// Keeps the filter creator, the list-of-features notifier, the default values, the policies, the rule for
    /// unspecifying parents and the read-only and inactive flags.
    SettingsContext& operator=(const SettingsContext& other);

    // Which instance this is.

    /// Tells the instances of `SETTINGS_DEFAULT` apart.
    DefaultSettingsEnum GetDefaultSettingsType() const noexcept { return m_defaultSettingsType; }
    /// "SETTINGS_CURRENT", or "SETTINGS_DEFAULT (DEFAULT_SETTINGS_STANDARD)".
    CXString GetSettingsInstanceDebugDisplayString() const;

    // What may be done to it. The store enforces neither read-only nor inactive: they are for the instance's owner.

    bool AllowsCreationOfNewAttributes() const noexcept { return m_allowNewAttributes; }
    void SetAllowCreationOfNewAttributes(bool allow) noexcept { m_allowNewAttributes = allow; }
    bool AllowParentFeaturesToBeUnspecifiedOnImport() const noexcept { return m_allowParentsToBeUnspecifiedOnImport; }
    bool IsReadOnly() const noexcept { return m_isReadOnly; }
    void SetIsReadOnly(bool isReadOnly) noexcept { m_isReadOnly = isReadOnly; }
    bool IsInactive() const noexcept { return m_isInactive; }
    void SetIsInactive(bool isInactive) noexcept { m_isInactive = isInactive; }

    // Filters.

    IAttributeFilterCreator& GetAttributeFilterCreator() const noexcept { return m_filterCreator; }
    IncludeOrExcludeContextsEnum GetContextParentFilterType() const noexcept { return m_contextParentFilterType; }
    /// The filter for `FPE_ALL_FEATURES` and this instance's context-parent filter type.
    std::unique_ptr<AttributeFilter> CreateAllFeaturesFilter() const;

    // Services.

    const FeaturePolicies* GetFeaturePoliciesPtr() const noexcept { return m_policies; }

    bool HasListOfFeaturesNotifier() const noexcept { return m_listOfFeaturesNotifier != nullptr; }
    IListOfFeaturesNotifier* GetListOfFeaturesNotifierPtr() const noexcept { return m_listOfFeaturesNotifier; }

    bool HasTranslatorUpgradeServices() const noexcept { return m_upgradeServices != nullptr; }
    TranslatorUpgradeServices* GetTranslatorUpgradeServices() const noexcept { return m_upgradeServices; }

    bool HasTranslatorExportSettingsServices() const noexcept { return m_exportServices != nullptr; }
    TranslatorExportSettingsServices* GetTranslatorExportSettingsServices() const noexcept { return m_exportServices; }

    bool HasSupportedFeatureNotificationManager() const noexcept { return m_supportedFeatures != nullptr; }
    ISupportedFeatureNotifier* GetSupportedFeatureNotificationManagerPtr() const noexcept {
        return m_supportedFeatures;
    }
    void SetSupportedFeatureNotificationManagerForSettings(ISupportedFeatureNotifier& manager) noexcept {
        m_supportedFeatures = &manager;
    }

    /// The value that a setting takes when it is created or first specified; never null.
    ///
    /// A capability, a setting without a default and, if asked, one whose default is an unspecified list get an empty
    /// value, which is specified only when it is a list.
    std::unique_ptr<AttributeValue> GetSettingsDefaultAttributeValue(const SettingIdentifier& path,
                                                                     bool replaceUnspecifiedList) const;

    /// Reports one change of the wildcard path; for the capabilities, of every capability type.
    void ReportAllSettingsChanged(const FeatureChangeId& change);

    virtual void Dump() const {}

private:
    DefaultSettingsEnum m_defaultSettingsType;
    IncludeOrExcludeContextsEnum m_contextParentFilterType;

    IAttributeFilterCreator& m_filterCreator;
    IListOfFeaturesNotifier* m_listOfFeaturesNotifier;
    const IDefaultValuesProvider* m_defaultValues;
    const FeaturePolicies* m_policies;
    TranslatorUpgradeServices* m_upgradeServices;
    TranslatorExportSettingsServices* m_exportServices;
    ISupportedFeatureNotifier* m_supportedFeatures = nullptr;

    bool m_allowNewAttributes;
    bool m_allowParentsToBeUnspecifiedOnImport;
    bool m_isReadOnly = false;
    bool m_isInactive = false;
};

}  // namespace orvane
