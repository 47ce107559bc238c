/// Makes GoogleTest show identifiers and paths by name.

#pragma once

#include <ostream>
#include <utility>

#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Identifiers/ValueId.h"

namespace orvane {

inline void PrintTo(const FeatureId& feature, std::ostream* stream) {
    *stream << feature.GetDumpDisplayString(false);
}

inline void PrintTo(const ValueId& value, std::ostream* stream) {
    *stream << value.GetDumpDisplayString(false);
}

/// Shows all that equality depends on, which the display text does not: "{Feat=FEAT_PAGE_EXCEPTION[2], ...}".
inline void PrintTo(const SettingIdentifier& path, std::ostream* stream) {
    const char* separator = "";
    *stream << '{';
    for (const SettingPathElement& element : path.GetElements()) {
        *stream << std::exchange(separator, ", ");
        PrintTo(FeatureId(element.feature), stream);
        if (element.HasItem()) {
            *stream << '[' << element.itemIndex << ']';
        }
    }
    if (path.IsCapabilityIdentifier()) {
        *stream << separator << CapabilityId::GetCapTypeDebugDisplayString(path.GetCapabilityType());
    }
    *stream << '}';
}

}  // namespace orvane
