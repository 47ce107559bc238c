#pragma once

#include <memory>

#include "orvane/Settings/DriverVersionAttributes.h"
#include "orvane/Settings/Filters/GroupAttributeFilter.h"

namespace orvane {

/// The driver-version features of one kind of data and what lies below them. Tests capabilities too.
class ORVANE_API DriverVersionAttributeFilter final : public GroupAttributeFilter {
public:
    DriverVersionAttributeFilter(const FeaturePolicies& policies, DriverVersionAttributes::KindOfDriverDataEnum kind,
                                 IncludeOrExcludeContextsEnum contexts, IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override {
        return std::make_unique<DriverVersionAttributeFilter>(*this);
    }

private:
    bool BelongsToGroup(const SettingIdentifier& setting, Side side) const override;
    bool TestsCapabilities() const override { return true; }

    DriverVersionAttributes::KindOfDriverDataEnum m_kind;
};

}  // namespace orvane
