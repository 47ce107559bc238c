#include "orvane/Settings/Filters/GetJobsAttributeFilter.h"

#include "orvane/Settings/FeaturePolicies.h"

namespace orvane {

GetJobsAttributeFilter::GetJobsAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                                               IncludeOrExcludeFeaturesEnum features)
    : GroupAttributeFilter("GetJobsAttributeFilter", policies, contexts, features, E_ALLOW_ONLY_SPECIFIED) {}

bool GetJobsAttributeFilter::BelongsToGroup(const SettingIdentifier& setting, Side side) const {
    if (setting.IsFeatJob() || setting == SettingIdentifier(FEAT_JOB_OBJECT_ATTRIBUTES)) {
        return true;
    }
    const Request& request = side == Side::kExport ? m_export : m_import;
    const auto elements = setting.GetElements();
    if (elements.size() == 1 && !elements[0].HasItem() && request.topLevel.contains(elements[0].feature)) {
        return true;
    }
    return elements[0].feature == FEAT_JOB_OBJECT_ATTRIBUTES &&
           (elements.size() == 1 || request.secondLevel.contains(elements[1].feature)) &&
           GetFeaturePolicies().IsSemtraSetting(setting.GetSetting());
}

}  // namespace orvane
