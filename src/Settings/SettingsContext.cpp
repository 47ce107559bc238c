#include "orvane/Settings/SettingsContext.h"

#include "Settings/PathStep.h"
#include "orvane/Attributes/AttributeValueFactory.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/IDefaultValuesProvider.h"
#include "orvane/Support/Formatter.h"

namespace orvane {

SettingsContext::SettingsContext(const SettingsInstanceId& instance, FeatureChangeObserverManager& featureChanges,
                                 EventObserverManager& events, IAttributeFilterCreator& filterCreator,
                                 IListOfFeaturesNotifier* listOfFeaturesNotifier,
                                 const IDefaultValuesProvider* defaultValues, const FeaturePolicies* policies,
                                 TranslatorUpgradeServices* upgradeServices,
                                 TranslatorExportSettingsServices* exportServices,
                                 bool allowParentsToBeUnspecifiedOnImport,
                                 IncludeOrExcludeContextsEnum contextParentFilterType, bool allowNewAttributes,
                                 bool isReadOnly, DefaultSettingsEnum defaultSettingsType)
    : SettingsNotificationManager(instance, featureChanges, events),
      m_defaultSettingsType(defaultSettingsType),
      m_contextParentFilterType(contextParentFilterType),
      m_filterCreator(filterCreator),
      m_listOfFeaturesNotifier(listOfFeaturesNotifier),
      m_defaultValues(defaultValues),
      m_policies(policies),
      m_upgradeServices(upgradeServices),
      m_exportServices(exportServices),
      m_allowNewAttributes(allowNewAttributes),
      m_allowParentsToBeUnspecifiedOnImport(allowParentsToBeUnspecifiedOnImport),
      m_isReadOnly(isReadOnly) {}

SettingsContext::SettingsContext(const SettingsContext& other)
    : SettingsNotificationManager(other),
      m_defaultSettingsType(other.m_defaultSettingsType),
      m_contextParentFilterType(other.m_contextParentFilterType),
      m_filterCreator(other.m_filterCreator),
      m_listOfFeaturesNotifier(other.m_listOfFeaturesNotifier),
      m_defaultValues(other.m_defaultValues),
      m_policies(other.m_policies),
      m_upgradeServices(other.m_upgradeServices),
      m_exportServices(other.m_exportServices),
      m_supportedFeatures(other.m_supportedFeatures),
      m_allowNewAttributes(other.m_allowNewAttributes),
      m_allowParentsToBeUnspecifiedOnImport(other.m_allowParentsToBeUnspecifiedOnImport) {}

SettingsContext& SettingsContext::operator=(const SettingsContext& other) {
    SettingsNotificationManager::operator=(other);
    m_defaultSettingsType = other.m_defaultSettingsType;
    m_contextParentFilterType = other.m_contextParentFilterType;
    m_upgradeServices = other.m_upgradeServices;
    m_exportServices = other.m_exportServices;
    m_supportedFeatures = other.m_supportedFeatures;
    m_allowNewAttributes = other.m_allowNewAttributes;
    return *this;
}

CXString SettingsContext::GetSettingsInstanceDebugDisplayString() const {
    const CXString name = GetSettingsInstanceId().GetEnumDebugDisplayString();
    if (GetSettingsInstanceId() != SETTINGS_DEFAULT) {
        return name;
    }
    return formatToCXString("%s (%s)", name, GetDefaultSettingsDebugDisplayString(m_defaultSettingsType));
}

std::unique_ptr<AttributeFilter> SettingsContext::CreateAllFeaturesFilter() const {
    return m_filterCreator.CreateAttributeFilter(FPE_ALL_FEATURES, m_contextParentFilterType, IOEFE_INCLUSIVE);
}

std::unique_ptr<AttributeValue> SettingsContext::GetSettingsDefaultAttributeValue(const SettingIdentifier& path,
                                                                                  bool replaceUnspecifiedList) const {
    if (m_defaultValues != nullptr && path.IsFeatureIdentifier()) {
        std::unique_ptr<AttributeValue> value = m_defaultValues->GetFeatureDefaultAttributeValue(path, UFA_NEVER_CHECK);
        if (value != nullptr && !(replaceUnspecifiedList && value->IsList() && !value->IsSpecified())) {
            return value;
        }
    }
    return AttributeValueFactory::CreateAttributeValue(GetSyntaxAt(path));
}

void SettingsContext::ReportAllSettingsChanged(const FeatureChangeId& change) {
    const bool holdsCapabilities = GetSettingsInstanceId() == SETTINGS_CAPABILITIES;
    ReportSettingChange(SettingIdentifier(FEAT_ANY, holdsCapabilities ? CAPTYPE_ANY : CAPTYPE_NO_MORE_ENUMS), change);
}

}  // namespace orvane
