#pragma once

#include <cstdint>
#include <vector>

#include "orvane/Attributes/RangeOfInteger.h"
#include "orvane/FeatureRef/CapabilitiesNode.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The snapshot of an integer setting: the supported ranges, in the capabilities' order.
///
/// There is always one at least: a setting without a range capability has the range of all integers. An index beyond
/// the last range raises `CPExceptionIndexOutOfBounds`.
class ORVANE_API RangeCapability : public CapabilitiesNode {
public:
    RangeCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                    const CapabilitiesManager& capabilities, const IStateInfoManager* stateInfo);

    CapabilityEnum GetCapabilityType() const override { return kRange; }

    std::uint32_t GetNumberOfValues() const noexcept { return static_cast<std::uint32_t>(m_ranges.size()); }
    RangeOfInteger GetRangeValueByIndex(std::uint32_t index) const;
    /// The first range.
    void GetRangeValues(std::int32_t& low, std::int32_t& high) const;
    /// The narrowest range that covers them all.
    RangeOfInteger GetLargestAndSmallestRangeValues() const;

    /// The same ranges for a length that is kept as a number of micrometres.
    void GetDimensionRangeValues(Dimension& low, Dimension& high) const {
        GetDimensionRangeValuesByIndex(low, high, 0);
    }
    void GetDimensionRangeValuesByIndex(Dimension& low, Dimension& high, std::uint32_t index) const;

private:
    std::vector<RangeOfInteger> m_ranges;
};

}  // namespace orvane
