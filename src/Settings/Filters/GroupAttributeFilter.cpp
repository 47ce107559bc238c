#include "orvane/Settings/Filters/GroupAttributeFilter.h"

namespace orvane {

bool GroupAttributeFilter::IsIncludedForExport(const SettingIdentifier& setting) const {
    return Admits(setting, Side::kExport);
}

bool GroupAttributeFilter::IsIncludedForImport(const SettingIdentifier& setting) const {
    return Admits(setting, Side::kImport);
}

bool GroupAttributeFilter::Admits(const SettingIdentifier& setting, Side side) const {
    if (setting.IsCapabilityIdentifier() && !TestsCapabilities()) {
        return IsInclusive();
    }
    return ApplyInclusionRule(setting, [&](const SettingIdentifier& path) { return BelongsToGroup(path, side); });
}

}  // namespace orvane
