#include "orvane/Settings/Filters/PresetsAttributeFilter.h"

#include <algorithm>
#include <set>

namespace orvane {
namespace {

std::set<tagFeatureEnum> GetFeaturesAlong(const std::vector<SettingIdentifier>& paths) {
    std::set<tagFeatureEnum> features;
    for (const SettingIdentifier& path : paths) {
        for (const SettingPathElement& element : path.GetElements()) {
            features.insert(element.feature);
        }
    }
    return features;
}

}  // namespace

PresetsAttributeFilter::PresetsAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                                               IncludeOrExcludeFeaturesEnum features)
    : CustomAttributeFilter("PresetsAttributeFilter", policies, contexts, features,
                            DriverVersionAttributes::E_DRIVER_DATA_PRESET,
                            E_ALLOW_ANY_UNSPECIFIED_UNLESS_PARENT_IS_LOA_IN_LOV) {}

void PresetsAttributeFilter::SetParticipatingSettings(const std::vector<SettingIdentifier>& settings) {
    SettingIds features;
    std::vector<SettingIdentifier> excludedAtJobLevel;
    for (const tagFeatureEnum feature : GetFeaturesAlong(settings)) {
        features.push_back(MakeShared<FeatureId>(feature));
        const SettingIdentifier atJobLevel = feature;
        if (std::ranges::none_of(settings,
                                 [&](const SettingIdentifier& path) { return path.StartsWith(atJobLevel); })) {
            excludedAtJobLevel.push_back(atJobLevel);
        }
    }
    SetExportSettings(features, excludedAtJobLevel, E_MATCH_EVERY_LEVEL, /*semtraOnly=*/false, /*depth=*/1,
                      /*rootAdmitted=*/true);
}

bool PresetsAttributeFilter::IsIncludedForImport(const SettingIdentifier& setting) const {
    if (setting.IsCapabilityIdentifier()) {
        return IsInclusive();
    }
    return !IsInclusive() || (!IsProvenance(setting) && PassesContextFilter(setting));
}

}  // namespace orvane
