#pragma once

#include <memory>

#include "orvane/Settings/Filters/GroupAttributeFilter.h"

namespace orvane {

/// The settings of the background form in use, which is the first of the list of forms.
class ORVANE_API UsedBackgroundFormAttributeFilter final : public GroupAttributeFilter {
public:
    UsedBackgroundFormAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                                      IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override {
        return std::make_unique<UsedBackgroundFormAttributeFilter>(*this);
    }

private:
    bool BelongsToGroup(const SettingIdentifier& setting, Side side) const override;
};

}  // namespace orvane
