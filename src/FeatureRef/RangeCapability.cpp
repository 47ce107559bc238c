#include "orvane/FeatureRef/RangeCapability.h"

#include <algorithm>
#include <limits>

#include "orvane/Capabilities/CapabilitiesManager.h"

namespace orvane {
namespace {

/// The range of a setting whose capabilities give none.
const RangeOfInteger kAllIntegers((std::numeric_limits<std::int32_t>::min)(),
                                  (std::numeric_limits<std::int32_t>::max)());

Dimension InMicrometres(std::int32_t micrometres) {
    return {static_cast<double>(micrometres), Dimension::kMicrometres};
}

}  // namespace

RangeCapability::RangeCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                                 const CapabilitiesManager& capabilities, const IStateInfoManager* stateInfo)
    : CapabilitiesNode(setting, policies, stateInfo) {
    capabilities.GetListOfRanges(GetFeatureIdWithContextRef(), m_ranges, false);
    if (m_ranges.empty()) {
        std::int32_t low = kAllIntegers.GetLowerBound();
        std::int32_t high = kAllIntegers.GetUpperBound();
        capabilities.GetIntegerRange(GetFeatureIdWithContextRef(), low, high);
        m_ranges.emplace_back(low, high);
    }
}

RangeOfInteger RangeCapability::GetRangeValueByIndex(std::uint32_t index) const {
    CheckCapabilityIndex(index, GetNumberOfValues());
    return m_ranges[index];
}

void RangeCapability::GetRangeValues(std::int32_t& low, std::int32_t& high) const {
    low = m_ranges.front().GetLowerBound();
    high = m_ranges.front().GetUpperBound();
}

RangeOfInteger RangeCapability::GetLargestAndSmallestRangeValues() const {
    const auto lowest = std::ranges::min(m_ranges, {}, &RangeOfInteger::GetLowerBound);
    const auto highest = std::ranges::max(m_ranges, {}, &RangeOfInteger::GetUpperBound);
    return {lowest.GetLowerBound(), highest.GetUpperBound()};
}

void RangeCapability::GetDimensionRangeValuesByIndex(Dimension& low, Dimension& high, std::uint32_t index) const {
    const RangeOfInteger range = GetRangeValueByIndex(index);
    low = InMicrometres(range.GetLowerBound());
    high = InMicrometres(range.GetUpperBound());
}

}  // namespace orvane
