/// Short ways to read and test the properties of a path's last feature.

#pragma once

#include "orvane/Identifiers/SettingIdentifier.h"

namespace orvane {

inline const FeatureProperties& LeafProperties(const SettingIdentifier& setting) {
    return FeatureId(setting.GetLeafFeatureEnum()).GetProperties();
}

template <typename Enum, typename... Candidates>
constexpr bool IsOneOf(Enum value, Candidates... candidates) {
    return ((value == candidates) || ...);
}

}  // namespace orvane
