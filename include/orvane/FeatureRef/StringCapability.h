#pragma once

#include <cstdint>

#include "orvane/FeatureRef/CapabilitiesNode.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The snapshot of a text setting: the characters that it may hold, and how many.
class ORVANE_API StringCapability : public CapabilitiesNode {
public:
    StringCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                     const CapabilitiesManager& capabilities, const IStateInfoManager* stateInfo);

    CapabilityEnum GetCapabilityType() const override { return kString; }

    /// Empty when the capabilities name none.
    CXString GetSupportedCharacters() const { return m_supportedCharacters; }
    /// 0 and 1024 unless the capabilities give a range.
    std::int32_t GetMinCharacters() const noexcept { return m_minCharacters; }
    std::int32_t GetMaxCharacters() const noexcept { return m_maxCharacters; }

private:
    CXString m_supportedCharacters;
    std::int32_t m_minCharacters;
    std::int32_t m_maxCharacters;
};

}  // namespace orvane
