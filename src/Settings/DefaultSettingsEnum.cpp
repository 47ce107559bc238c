#include "orvane/Settings/DefaultSettingsEnum.h"

#include "Identifiers/DebugNames.h"

namespace orvane {

CXString GetDefaultSettingsDebugDisplayString(DefaultSettingsEnum kind) {
    return DebugName(kind, DEFAULT_SETTINGS_ACTIVE,
                     {L"DEFAULT_SETTINGS_ACTIVE", L"DEFAULT_SETTINGS_STANDARD", L"DEFAULT_SETTINGS_OVERRIDDEN",
                      L"DEFAULT_SETTINGS_SUPPLEMENTAL", L"DEFAULT_SETTINGS_PRINTER"});
}

}  // namespace orvane
