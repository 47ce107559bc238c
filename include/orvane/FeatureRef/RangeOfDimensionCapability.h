#pragma once

#include "orvane/FeatureRef/CapabilitiesNode.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The snapshot of a length, or of a range of lengths: the bounds that it must keep to.
class ORVANE_API RangeOfDimensionCapability : public CapabilitiesNode {
public:
    RangeOfDimensionCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                               const CapabilitiesManager& capabilities, const IStateInfoManager* stateInfo);

    CapabilityEnum GetCapabilityType() const override { return kRangeOfDimension; }

    /// Both are zero when the capabilities give no range.
    void GetRangeValues(Dimension& lower, Dimension& upper) const noexcept {
        lower = m_lower;
        upper = m_upper;
    }

private:
    Dimension m_lower;
    Dimension m_upper;
};

}  // namespace orvane
