#include "orvane/Settings/Filters/UsedBackgroundFormAttributeFilter.h"

#include <algorithm>

namespace orvane {

UsedBackgroundFormAttributeFilter::UsedBackgroundFormAttributeFilter(const FeaturePolicies& policies,
                                                                     IncludeOrExcludeContextsEnum contexts,
                                                                     IncludeOrExcludeFeaturesEnum features)
    : GroupAttributeFilter("UsedBackgroundFormAttributeFilter", policies, contexts, features, E_ALLOW_ONLY_SPECIFIED) {}

bool UsedBackgroundFormAttributeFilter::BelongsToGroup(const SettingIdentifier& setting, Side) const {
    static const SettingIdentifier kPaths[] = {
        FEAT_JOB,
        FEAT_APPLY_FORM_PAGES_SELECTION,
        FEAT_FORM_IMAGE_SHIFT_UNITS,
        FEAT_FORMS_COL,
        {FEAT_FORMS_COL, 0},
        {FEAT_FORMS_COL, 0, FEAT_FORM_NAME},
        {FEAT_FORMS_COL, 0, FEAT_FORM_CYCLE_START},
        {FEAT_FORMS_COL, 0, FEAT_FORM_X_IMAGE_SHIFT},
        {FEAT_FORMS_COL, 0, FEAT_FORM_Y_IMAGE_SHIFT},
    };
    return std::ranges::count(kPaths, setting) != 0;
}

}  // namespace orvane
