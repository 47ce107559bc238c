#pragma once

#include <cstdint>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The kinds of defaults.
enum DefaultSettingsEnum : std::uint32_t {
    /// Whichever of the standard and the overridden defaults is in force.
    DEFAULT_SETTINGS_ACTIVE,
    DEFAULT_SETTINGS_STANDARD,
    DEFAULT_SETTINGS_OVERRIDDEN,
    DEFAULT_SETTINGS_SUPPLEMENTAL,
    DEFAULT_SETTINGS_PRINTER,
};

/// The enumerator's name, or "UNKNOWN!".
ORVANE_API CXString GetDefaultSettingsDebugDisplayString(DefaultSettingsEnum kind);

}  // namespace orvane
