/// Where a document's options name features rather than values.

#pragma once

#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/SettingId.h"

namespace orvane {

/// Whether the options of this setting name features: only the capabilities that list features. Every other option
/// names a value, and a feature read there would fail whoever asks for the value.
inline bool OptionsNameFeatures(const SettingId& setting) noexcept {
    const CapabilityId* capability = setting.As<CapabilityId>();
    if (capability == nullptr) {
        return false;
    }
    switch (capability->GetCapabilityTypeEnum()) {
        case CAPTYPE_SUPPORTED_FEATURES:
        case CAPTYPE_REQUIRED_FEATURES:
        case CAPTYPE_USER_DEFINABLE: return true;
        default: return false;
    }
}

}  // namespace orvane
