#include "orvane/FeatureRef/StringCapability.h"

#include "orvane/Capabilities/CapabilitiesManager.h"

namespace orvane {
namespace {

/// The lengths of a text whose capabilities give no range.
constexpr std::int32_t kDefaultMinCharacters = 0;
constexpr std::int32_t kDefaultMaxCharacters = 1024;

}  // namespace

StringCapability::StringCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                                   const CapabilitiesManager& capabilities, const IStateInfoManager* stateInfo)
    : CapabilitiesNode(setting, policies, stateInfo),
      m_supportedCharacters(capabilities.GetSupportedCharacters(GetFeatureIdWithContextRef())),
      m_minCharacters(kDefaultMinCharacters),
      m_maxCharacters(kDefaultMaxCharacters) {
    std::int32_t minimum = kDefaultMinCharacters;
    std::int32_t maximum = kDefaultMaxCharacters;
    if (capabilities.GetIntegerRange(GetFeatureIdWithContextRef(), minimum, maximum)) {
        m_minCharacters = minimum;
        m_maxCharacters = maximum;
    }
}

}  // namespace orvane
