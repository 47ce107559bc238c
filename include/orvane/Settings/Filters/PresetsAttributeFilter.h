#pragma once

#include <memory>
#include <vector>

#include "orvane/Settings/Filters/CustomAttributeFilter.h"

namespace orvane {

/// Exports the settings of one preset with its provenance. An import merges all that it is given but the provenance.
class ORVANE_API PresetsAttributeFilter final : public CustomAttributeFilter {
public:
    PresetsAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                           IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override { return std::make_unique<PresetsAttributeFilter>(*this); }

    /// Lists for export every feature along these paths. One that begins none of them is not exported directly below
    /// the job.
    void SetParticipatingSettings(const std::vector<SettingIdentifier>& settings);

    bool IsIncludedForImport(const SettingIdentifier& setting) const override;
    bool PreparesListsForImport() const override { return false; }
    bool IncludesAllFeatures() const override { return true; }
};

}  // namespace orvane
