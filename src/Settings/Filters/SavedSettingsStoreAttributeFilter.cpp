#include "orvane/Settings/Filters/SavedSettingsStoreAttributeFilter.h"

namespace orvane {

SavedSettingsStoreAttributeFilter::SavedSettingsStoreAttributeFilter(const FeaturePolicies& policies,
                                                                     IncludeOrExcludeContextsEnum contexts,
                                                                     IncludeOrExcludeFeaturesEnum features)
    : CustomAttributeFilter("SavedSettingsStoreAttributeFilter", policies, contexts, features,
                            DriverVersionAttributes::E_DRIVER_DATA_PRESET, E_ALLOW_ONLY_SPECIFIED) {
    const SettingIds metadata = {MakeShared<FeatureId>(FEAT_SAVED_SETTINGS_METADATA_COL)};
    SetExportSettings(metadata, {}, E_MATCH_OUTERMOST, /*semtraOnly=*/false, /*depth=*/1, /*rootAdmitted=*/true);
    SetImportSettings(metadata, {}, E_MATCH_OUTERMOST, /*semtraOnly=*/false, /*depth=*/1, /*rootAdmitted=*/true);
}

}  // namespace orvane
