#include "orvane/Settings/Filters/FormatAttributeFilters.h"

namespace orvane {
namespace {

constexpr tagFeatureEnum kSavedSettingsFeatureSet[] = {
    FEAT_FEED_ORIENTATION,
    FEAT_MSDEVCAP_INPUT_TRAY_DEPRECIATED,
    FEAT_PRINT_JOTIF,
    FEAT_LANFAX_MAX_RECIPIENTS,
    FEAT_LANFAX_REMOVE_RECIPIENT_PROMPT,
    FEAT_LANFAX_PERSIST_RECIPIENTS,
    FEAT_LANFAX_ADD_DUPLICATE_RECIPIENTS_PROMPT,
    FEAT_LANFAX_PERSIST_COVERSHEET_NOTES,
    FEAT_JOB_PASSWORD,
    FEAT_SAVE_PASSWORD,
    FEAT_NOTIFICATION_ALERT_TONE,
    FEAT_NOTIFY_COMPLETED_JOBS,
    FEAT_NOTIFY_COMPLETED_BUT_ALTERED_JOBS,
    FEAT_NOTIFY_FAILED_OR_CANCELED_JOBS,
};

constexpr tagFeatureEnum kDefaultSettingsFeatureSet[] = {
    FEAT_FEED_ORIENTATION,
    FEAT_MSDEVCAP_INPUT_TRAY_DEPRECIATED,
    FEAT_LANFAX_FIRSTTIME,
    FEAT_PRINT_JOTIF,
    FEAT_LANFAX_MAX_RECIPIENTS,
    FEAT_LANFAX_REMOVE_RECIPIENT_PROMPT,
    FEAT_LANFAX_PERSIST_RECIPIENTS,
    FEAT_LANFAX_ADD_DUPLICATE_RECIPIENTS_PROMPT,
    FEAT_LANFAX_PERSIST_COVERSHEET_NOTES,
    FEAT_JOB_PASSWORD,
    FEAT_SAVE_PASSWORD,
};

constexpr tagFeatureEnum kDevModeFeatureSet[] = {
    FEAT_RECIPIENT_NAME_PREFERENCE,
    FEAT_SENDER_NAME_PREFERENCE,
    FEAT_JOB_NAME_PREFERENCE,
    FEAT_MSDEVCAP_INPUT_TRAY_DEPRECIATED,
    FEAT_LANFAX_FIRSTTIME,
    FEAT_LANFAX_MAX_RECIPIENTS,
    FEAT_LANFAX_REMOVE_RECIPIENT_PROMPT,
    FEAT_LANFAX_PERSIST_RECIPIENTS,
    FEAT_LANFAX_ADD_DUPLICATE_RECIPIENTS_PROMPT,
    FEAT_LANFAX_PERSIST_COVERSHEET_NOTES,
    FEAT_JOB_PASSWORD,
    FEAT_SAVE_PASSWORD,
    FEAT_NOTIFICATION_ALERT_TONE,
    FEAT_NOTIFY_COMPLETED_JOBS,
    FEAT_NOTIFY_COMPLETED_BUT_ALTERED_JOBS,
    FEAT_NOTIFY_FAILED_OR_CANCELED_JOBS,
};

constexpr SavedSettingsAttributeFilter::Definition kSavedSettings = {
    .name = "SavedSettingsAttributeFilter",
    .exportQuery = &FeaturePolicies::IsSavedInSavedSettings,
    .importQuery = &FeaturePolicies::IsLoadedFromSavedSettings,
    .featureSet = kSavedSettingsFeatureSet,
};

constexpr DefaultSettingsAttributeFilter::Definition kDefaultSettings = {
    .name = "DefaultSettingsAttributeFilter",
    .exportQuery = &FeaturePolicies::IsSavedInDefaultSettings,
    .importQuery = &FeaturePolicies::IsLoadedFromDefaultSettings,
    .unspecifiedPolicy = AttributeFilter::E_ALLOW_ANY_UNSPECIFIED,
    .featureSet = kDefaultSettingsFeatureSet,
};

constexpr DriverDefaultsAttributeFilter::Definition kDriverDefaults = {
    .name = "DriverDefaultsAttributeFilter",
    .exportQuery = &FeaturePolicies::IsAffectedByDriverDefaults,
    .importQuery = &FeaturePolicies::IsAffectedByDriverDefaults,
};

constexpr DevModeAttributeFilter::Definition kDevMode = {
    .name = "DevModeAttributeFilter",
    .exportQuery = &FeaturePolicies::IsSavedInDevMode,
    .importQuery = &FeaturePolicies::IsLoadedFromDevMode,
    .featureSet = kDevModeFeatureSet,
};

constexpr DeviceCapabilitiesAttributeFilter::Definition kDeviceCapabilities = {
    .name = "DeviceCapabilitiesAttributeFilter",
    .exportQuery = &FeaturePolicies::IsSavedInDeviceCapabilties,
    .importQuery = &FeaturePolicies::IsLoadedFromDeviceCapabilties,
    .testsCapabilities = true,
};

constexpr DeviceDefaultsAttributeFilter::Definition kDeviceDefaults = {
    .name = "DeviceDefaultsAttributeFilter",
    .exportQuery = &FeaturePolicies::IsSavedInDeviceDefaults,
    .importQuery = &FeaturePolicies::IsLoadedFromDeviceDefaults,
};

constexpr DeviceSettingsAttributeFilter::Definition kDeviceSettings = {
    .name = "DeviceSettingsAttributeFilter",
    .exportQuery = &FeaturePolicies::IsSavedInDeviceSettings,
    .importQuery = &FeaturePolicies::IsLoadedFromDeviceSettings,
};

constexpr DeviceSettingsXmlAttributeFilter::Definition kDeviceSettingsXml = {
    .name = "DeviceSettingsXmlAttributeFilter",
    .exportQuery = &FeaturePolicies::IsSavedInDeviceSettingsXml,
    .importQuery = &FeaturePolicies::IsLoadedFromDeviceSettingsXml,
    .unspecifiedPolicy = AttributeFilter::E_ALLOW_ONLY_SPECIFIED,
};

constexpr CbrAttributeFilter::Definition kCbr = {
    .name = "CbrAttributeFilter",
    .exportQuery = &FeaturePolicies::IsSavedInCbrs,
    .importQuery = &FeaturePolicies::IsLoadedFromCbrs,
    .unspecifiedPolicy = AttributeFilter::E_ALLOW_ONLY_SPECIFIED,
    .testsCapabilities = true,
};

constexpr JotifAttributeFilter::Definition kJobTicketFile = {
    .name = "JotifAttributeFilter",
    .exportQuery = &FeaturePolicies::IsSavedInJotif,
    .importQuery = &FeaturePolicies::IsLoadedFromJotif,
    .unspecifiedPolicy = AttributeFilter::E_ALLOW_ONLY_SPECIFIED,
};

constexpr JotifAttributeFilter::Definition kPrintedJobTicket = {
    .name = "JotifAttributeFilter",
    .exportQuery = &FeaturePolicies::IsPrintedInJotif,
    .importQuery = &FeaturePolicies::IsPrintedInJotif,
    .unspecifiedPolicy = AttributeFilter::E_ALLOW_ONLY_SPECIFIED,
};

constexpr StockListAttributeFilter::Definition kStockList = {
    .name = "StockListAttributeFilter",
    .exportQuery = &FeaturePolicies::IsParticipatingInStockList,
    .importQuery = &FeaturePolicies::IsParticipatingInStockList,
    .unspecifiedPolicy = AttributeFilter::E_ALLOW_ONLY_SPECIFIED,
};

}  // namespace

SavedSettingsAttributeFilter::SavedSettingsAttributeFilter(const FeaturePolicies& policies, DataModelModeEnum mode,
                                                           IncludeOrExcludeContextsEnum contexts,
                                                           IncludeOrExcludeFeaturesEnum features)
    : PolicyAttributeFilter(kSavedSettings, policies, contexts, features, mode) {}

DefaultSettingsAttributeFilter::DefaultSettingsAttributeFilter(const FeaturePolicies& policies, DataModelModeEnum mode,
                                                               IncludeOrExcludeContextsEnum contexts,
                                                               IncludeOrExcludeFeaturesEnum features)
    : PolicyAttributeFilter(kDefaultSettings, policies, contexts, features, mode) {}

DriverDefaultsAttributeFilter::DriverDefaultsAttributeFilter(const FeaturePolicies& policies, DataModelModeEnum mode,
                                                             IncludeOrExcludeContextsEnum contexts,
                                                             IncludeOrExcludeFeaturesEnum features)
    : PolicyAttributeFilter(kDriverDefaults, policies, contexts, features, mode) {}

DevModeAttributeFilter::DevModeAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                                               IncludeOrExcludeFeaturesEnum features)
    : PolicyAttributeFilter(kDevMode, policies, contexts, features) {}

DeviceCapabilitiesAttributeFilter::DeviceCapabilitiesAttributeFilter(const FeaturePolicies& policies,
                                                                     IncludeOrExcludeContextsEnum contexts,
                                                                     IncludeOrExcludeFeaturesEnum features)
    : PolicyAttributeFilter(kDeviceCapabilities, policies, contexts, features) {}

bool DeviceCapabilitiesAttributeFilter::AdmitsNamedFeature(const FeatureId& feature) const {
    return GetFeaturePolicies().IsSavedInDeviceCapabilties(feature) == IsInclusive();
}

DeviceDefaultsAttributeFilter::DeviceDefaultsAttributeFilter(const FeaturePolicies& policies,
                                                             IncludeOrExcludeContextsEnum contexts,
                                                             IncludeOrExcludeFeaturesEnum features)
    : PolicyAttributeFilter(kDeviceDefaults, policies, contexts, features) {}

DeviceSettingsAttributeFilter::DeviceSettingsAttributeFilter(const FeaturePolicies& policies,
                                                             IncludeOrExcludeContextsEnum contexts,
                                                             IncludeOrExcludeFeaturesEnum features)
    : PolicyAttributeFilter(kDeviceSettings, policies, contexts, features) {}

DeviceSettingsXmlAttributeFilter::DeviceSettingsXmlAttributeFilter(const FeaturePolicies& policies,
                                                                   IncludeOrExcludeContextsEnum contexts,
                                                                   IncludeOrExcludeFeaturesEnum features)
    : PolicyAttributeFilter(kDeviceSettingsXml, policies, contexts, features) {}

CbrAttributeFilter::CbrAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                                       IncludeOrExcludeFeaturesEnum features)
    : PolicyAttributeFilter(kCbr, policies, contexts, features) {}

JotifAttributeFilter::JotifAttributeFilter(const FeaturePolicies& policies, FeaturesParticipatingInFormatEnum group,
                                           IncludeOrExcludeContextsEnum contexts, IncludeOrExcludeFeaturesEnum features)
    : PolicyAttributeFilter(group == FPE_JOTIF_PRINT_FEATURES ? kPrintedJobTicket : kJobTicketFile, policies, contexts,
                            features) {}

StockListAttributeFilter::StockListAttributeFilter(const FeaturePolicies& policies, StockListParticipateEnum list,
                                                   IncludeOrExcludeContextsEnum contexts,
                                                   IncludeOrExcludeFeaturesEnum features)
    : PolicyAttributeFilter(kStockList, policies, contexts, features, list) {}

}  // namespace orvane
