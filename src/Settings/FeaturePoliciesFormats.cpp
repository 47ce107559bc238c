// Which settings take part in each exchange format.

#include <algorithm>

#include "Settings/LeafProperties.h"
#include "orvane/Settings/DriverVersionAttributes.h"
#include "orvane/Settings/FeaturePolicies.h"

namespace orvane {
namespace {

bool IsDriverVersionFeature(const SettingIdentifier& setting, DriverVersionAttributes::KindOfDriverDataEnum kind) {
    return setting.IsFeatureIdentifier() &&
           DriverVersionAttributes::IsDriverVersionAttributeFeature(FeatureId(setting.GetLeafFeatureEnum()), kind);
}

bool IsProvenanceOfBinaryList(const SettingIdentifier& setting) {
    return IsDriverVersionFeature(setting, DriverVersionAttributes::E_DRIVER_DATA_ATTRIBUTE_BYTES);
}

bool SharesMode(const FeatureProperties& feature, DataModelModeEnum mode) {
    return mode == DM_MODE_DOC_AND_DEVICE || IsOneOf(feature.mode, DM_MODE_DOC_AND_DEVICE, mode);
}

bool HasPublicLeaf(const SettingIdentifier& setting) {
    return !FeatureId(setting.GetLeafFeatureEnum()).IsPrivateFeature();
}

bool IsDeviceSetting(const SettingIdentifier& setting) {
    const DataModelModeEnum mode = LeafProperties(setting).mode;
    return mode == DM_MODE_DEVICE ||
           (mode != DM_MODE_DOCUMENT && FeatureId(setting.GetContextFeatureEnum()).GetMode() == DM_MODE_DEVICE);
}

bool FitsDeviceSettingsXml(const SettingIdentifier& setting) {
    return HasPublicLeaf(setting) && !setting.Contains(FeatureId(FEAT_DEV_INSTALLABLE_OPTIONS_ACTUAL_COL)) &&
           !setting.Contains(FeatureId(FEAT_UNIVERSAL_DRIVER_MODELS));
}

/// Whether a feature of this participation is in the list without the help of a parent.
bool IsInStockListByItself(StockListParticipateEnum participation, StockListParticipateEnum list) {
    return IsOneOf(participation, E_STOCK_LIST_ANY, list) ||
           (list == E_STOCK_LIST_PRINTER_ONLY && participation == E_STOCK_LIST_ANY_IF_PARENT_OR_PRINTER);
}

}  // namespace

bool FeaturePolicies::IsSavedInDevMode(const SettingIdentifier& setting) const {
    return IsOneOf(LeafProperties(setting).devmode, E_DEVMODE_SAVE_AND_LOAD, E_DEVMODE_SAVE_ONLY);
}

bool FeaturePolicies::IsLoadedFromDevMode(const SettingIdentifier& setting) const {
    return IsOneOf(LeafProperties(setting).devmode, E_DEVMODE_SAVE_AND_LOAD, E_DEVMODE_LOAD_ONLY);
}

bool FeaturePolicies::IsSavedInSavedSettings(const SettingIdentifier& setting, DataModelModeEnum mode) const {
    const FeatureProperties& leaf = LeafProperties(setting);
    const bool isSaved = IsOneOf(leaf.savedSettings, E_SAVED_SETTINGS_SAVE_AND_LOAD, E_SAVED_SETTINGS_SAVE_ONLY);
    return (isSaved && SharesMode(leaf, mode)) || IsProvenanceOfBinaryList(setting);
}

bool FeaturePolicies::IsLoadedFromSavedSettings(const SettingIdentifier& setting, DataModelModeEnum mode) const {
    const FeatureProperties& leaf = LeafProperties(setting);
    return IsOneOf(leaf.savedSettings, E_SAVED_SETTINGS_SAVE_AND_LOAD, E_SAVED_SETTINGS_LOAD_ONLY) &&
           SharesMode(leaf, mode);
}

bool FeaturePolicies::IsSavedInDefaultSettings(const SettingIdentifier& setting, DataModelModeEnum mode) const {
    const FeatureProperties& leaf = LeafProperties(setting);
    const bool isSaved = IsOneOf(leaf.defaultSettings, E_DEFAULT_SETTINGS_SAVE_AND_LOAD, E_DEFAULT_SETTINGS_SAVE_ONLY);
    return (isSaved && SharesMode(leaf, mode)) || IsProvenanceOfBinaryList(setting);
}

bool FeaturePolicies::IsLoadedFromDefaultSettings(const SettingIdentifier& setting, DataModelModeEnum mode) const {
    const FeatureProperties& leaf = LeafProperties(setting);
    return IsOneOf(leaf.defaultSettings, E_DEFAULT_SETTINGS_SAVE_AND_LOAD, E_DEFAULT_SETTINGS_LOAD_ONLY) &&
           SharesMode(leaf, mode);
}

bool FeaturePolicies::IsAffectedByDriverDefaults(const SettingIdentifier& setting, DataModelModeEnum mode) const {
    const FeatureProperties& leaf = LeafProperties(setting);
    return leaf.driverDefaults == E_DRIVER_DEFAULTS_FULL_PARTICIPATION &&
           IsOneOf(mode, DM_MODE_DOC_AND_DEVICE, leaf.mode);
}

bool FeaturePolicies::IsSavedInDeviceCapabilties(const SettingIdentifier& setting) const {
    const bool isJobTicketContents =
        setting.GetLeafFeatureEnum() == FEAT_PRINT_JOTIF && setting.GetCapabilityType() == CAPTYPE_SUPPORTED_FEATURES;
    return !isJobTicketContents && IsLoadedFromDeviceCapabilties(setting);
}

bool FeaturePolicies::IsLoadedFromDeviceCapabilties(const SettingIdentifier& setting) const {
    return IsLoadedFromDeviceCapabilties(FeatureId(setting.GetLeafFeatureEnum()));
}

bool FeaturePolicies::IsLoadedFromDeviceCapabilties(const FeatureId& feature) const {
    return feature.GetCapabilitySourceEnum() == E_CAPSOURCE_DEVICE && !IsStatus(feature);
}

bool FeaturePolicies::IsSavedInDeviceDefaults(const SettingIdentifier& setting) const {
    return LeafProperties(setting).capabilitySource == E_CAPSOURCE_DEVICE;
}

bool FeaturePolicies::IsSavedInDeviceSettings(const SettingIdentifier& setting) const {
    return (IsDeviceSetting(setting) || IsProvenanceOfBinaryList(setting)) && HasPublicLeaf(setting);
}

bool FeaturePolicies::IsLoadedFromDeviceSettings(const SettingIdentifier& setting) const {
    return IsDeviceSetting(setting) && HasPublicLeaf(setting);
}

bool FeaturePolicies::IsSavedInDeviceSettingsXml(const SettingIdentifier& setting) const {
    return (LeafProperties(setting).mode == DM_MODE_DEVICE || IsProvenanceOfBinaryList(setting)) &&
           FitsDeviceSettingsXml(setting);
}

bool FeaturePolicies::IsLoadedFromDeviceSettingsXml(const SettingIdentifier& setting) const {
    return LeafProperties(setting).mode == DM_MODE_DEVICE && FitsDeviceSettingsXml(setting);
}

bool FeaturePolicies::IsSavedInCbrs(const SettingIdentifier& setting) const {
    return setting.StartsWith(FEAT_CBRS) || setting == SettingIdentifier(FEAT_WEB_LINK_USER_RESTRICTIONS) ||
           IsDriverVersionFeature(setting, DriverVersionAttributes::E_DRIVER_DATA_CBR);
}

bool FeaturePolicies::IsParticipatingInStockList(const SettingIdentifier& setting,
                                                 StockListParticipateEnum list) const {
    if (setting.IsFeatJob()) {
        return true;
    }
    const StockListParticipateEnum participation = LeafProperties(setting).stockList;
    if (IsInStockListByItself(participation, list)) {
        return true;
    }
    return IsOneOf(participation, E_STOCK_LIST_ANY_IF_PARENT, E_STOCK_LIST_ANY_IF_PARENT_OR_PRINTER) &&
           std::ranges::any_of(setting.GetParents(), [list](const SettingPathElement& parent) {
               return IsInStockListByItself(FeatureId(parent.feature).GetStockListParticipateEnum(), list);
           });
}

bool FeaturePolicies::IsExportJotifCapable(const SettingIdentifier& setting) const {
    return IsOneOf(LeafProperties(setting).jotif, E_JOTIF_EXPORT_ONLY, E_JOTIF_PRINT_AND_EXPORT_ONLY,
                   E_JOTIF_EXPORT_AND_IMPORT_ONLY, E_JOTIF_PRINT_EXPORT_AND_IMPORT);
}

bool FeaturePolicies::IsImportJotifCapable(const SettingIdentifier& setting) const {
    return IsOneOf(LeafProperties(setting).jotif, E_JOTIF_IMPORT_ONLY, E_JOTIF_PRINT_AND_IMPORT_ONLY,
                   E_JOTIF_EXPORT_AND_IMPORT_ONLY, E_JOTIF_PRINT_EXPORT_AND_IMPORT);
}

bool FeaturePolicies::IsPrintedJotifCapable_ThisDoesNotConsiderCapabilities(const SettingIdentifier& setting) const {
    return IsOneOf(LeafProperties(setting).jotif, E_JOTIF_PRINT_ONLY, E_JOTIF_PRINT_AND_EXPORT_ONLY,
                   E_JOTIF_PRINT_AND_IMPORT_ONLY, E_JOTIF_PRINT_EXPORT_AND_IMPORT);
}

}  // namespace orvane
