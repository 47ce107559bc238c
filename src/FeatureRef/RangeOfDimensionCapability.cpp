#include "orvane/FeatureRef/RangeOfDimensionCapability.h"

#include "orvane/Capabilities/CapabilitiesManager.h"

namespace orvane {

RangeOfDimensionCapability::RangeOfDimensionCapability(const SettingIdentifier& setting,
                                                       const FeaturePolicies& policies,
                                                       const CapabilitiesManager& capabilities,
                                                       const IStateInfoManager* stateInfo)
    : CapabilitiesNode(setting, policies, stateInfo) {
    Dimension lower;
    Dimension upper;
    if (capabilities.GetDimensionRange(GetFeatureIdWithContextRef(), lower, upper, false)) {
        m_lower = lower;
        m_upper = upper;
    }
}

}  // namespace orvane
