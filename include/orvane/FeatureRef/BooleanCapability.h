#pragma once

#include "orvane/FeatureRef/CapabilitiesNode.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The snapshot of a setting that is on or off.
class ORVANE_API BooleanCapability : public CapabilitiesNode {
public:
    BooleanCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                      const CapabilitiesManager& capabilities, const IStateInfoManager* stateInfo);

    CapabilityEnum GetCapabilityType() const override { return kBoolean; }
};

}  // namespace orvane
