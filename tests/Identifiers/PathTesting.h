/// Spells out the path that a test expects, element by element, without the constructors' rules.

#pragma once

#include <initializer_list>

#include "Testing/Printers.h"
#include "orvane/Identifiers/SettingIdentifier.h"

namespace orvane {

/// A number that no dictionary holds.
inline constexpr auto kNoSuchFeature = static_cast<tagFeatureEnum>(60000);

inline SettingIdentifier Exactly(std::initializer_list<SettingPathElement> elements,
                                 CapabilityTypeEnum type = CAPTYPE_NO_MORE_ENUMS) {
    return SettingIdentifier(type, elements);
}

}  // namespace orvane
