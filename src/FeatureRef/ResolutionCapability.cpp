#include "orvane/FeatureRef/ResolutionCapability.h"

#include "orvane/Capabilities/CapabilitiesManager.h"

namespace orvane {

ResolutionCapability::ResolutionCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                                           const CapabilitiesManager& capabilities, const IStateInfoManager* stateInfo)
    : CapabilitiesNode(setting, policies, stateInfo) {
    capabilities.GetResolutions(GetFeatureIdWithContextRef(), m_resolutions, false);
}

Resolution ResolutionCapability::GetResolutionByIndex(std::uint32_t index) const {
    CheckCapabilityIndex(index, GetNumberOfValues());
    return m_resolutions[index];
}

}  // namespace orvane
