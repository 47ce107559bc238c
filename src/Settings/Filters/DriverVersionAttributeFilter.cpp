#include "orvane/Settings/Filters/DriverVersionAttributeFilter.h"

namespace orvane {

DriverVersionAttributeFilter::DriverVersionAttributeFilter(const FeaturePolicies& policies,
                                                           DriverVersionAttributes::KindOfDriverDataEnum kind,
                                                           IncludeOrExcludeContextsEnum contexts,
                                                           IncludeOrExcludeFeaturesEnum features)
    : GroupAttributeFilter("DriverVersionAttributeFilter", policies, contexts, features, E_ALLOW_ONLY_SPECIFIED),
      m_kind(kind) {}

bool DriverVersionAttributeFilter::BelongsToGroup(const SettingIdentifier& setting, Side) const {
    return DriverVersionAttributes::IsDriverVersionAttributeFeatureOrChildOfOne(setting, m_kind);
}

}  // namespace orvane
