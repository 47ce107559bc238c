#pragma once

#include <cstdint>
#include <vector>

#include "orvane/Attributes/Resolution.h"
#include "orvane/FeatureRef/CapabilitiesNode.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The snapshot of a resolution setting: the supported resolutions in the capabilities' order, which may be none.
class ORVANE_API ResolutionCapability : public CapabilitiesNode {
public:
    ResolutionCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                         const CapabilitiesManager& capabilities, const IStateInfoManager* stateInfo);

    CapabilityEnum GetCapabilityType() const override { return kResolution; }

    std::uint32_t GetNumberOfValues() const noexcept { return static_cast<std::uint32_t>(m_resolutions.size()); }
    /// Raises `CPExceptionIndexOutOfBounds` beyond the last resolution.
    Resolution GetResolutionByIndex(std::uint32_t index) const;
    /// Replaces the vector's contents.
    void GetResolutions(std::vector<Resolution>& resolutions) const { resolutions = m_resolutions; }

private:
    std::vector<Resolution> m_resolutions;
};

}  // namespace orvane
