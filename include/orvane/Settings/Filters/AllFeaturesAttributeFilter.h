#pragma once

#include <memory>

#include "orvane/Settings/Filters/AttributeFilter.h"

namespace orvane {

/// Admits every setting, specified or not, but for the context features under `IOECONTEXT_EXCLUSIVE`. The features
/// choice makes no difference.
class ORVANE_API AllFeaturesAttributeFilter final : public AttributeFilter {
public:
    AllFeaturesAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                               IncludeOrExcludeFeaturesEnum features, bool noFiltering) noexcept
        : AttributeFilter("AllFeaturesAttributeFilter", policies, contexts, features, E_ALLOW_ANY_UNSPECIFIED,
                          noFiltering) {}

    std::unique_ptr<AttributeFilter> Clone() const override {
        return std::make_unique<AllFeaturesAttributeFilter>(*this);
    }

    bool IsIncludedForExport(const SettingIdentifier& setting) const override { return PassesContextFilter(setting); }
    bool IsIncludedForImport(const SettingIdentifier& setting) const override { return PassesContextFilter(setting); }
    bool IncludesAllFeatures() const override { return true; }
};

}  // namespace orvane
