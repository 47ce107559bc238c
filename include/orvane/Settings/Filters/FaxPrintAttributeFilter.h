#pragma once

#include <memory>

#include "orvane/Settings/Filters/GroupAttributeFilter.h"

namespace orvane {

/// The settings of a fax job: a fixed list of features, wherever they are, as far as the job ticket prints them.
class ORVANE_API FaxPrintAttributeFilter final : public GroupAttributeFilter {
public:
    FaxPrintAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                            IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override { return std::make_unique<FaxPrintAttributeFilter>(*this); }

private:
    bool BelongsToGroup(const SettingIdentifier& setting, Side side) const override;
};

}  // namespace orvane
