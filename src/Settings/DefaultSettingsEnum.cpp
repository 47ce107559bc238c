#include "orvane/Settings/DefaultSettingsEnum.h"

namespace orvane {

CXString GetDefaultSettingsDebugDisplayString(DefaultSettingsEnum kind) {
    switch (kind) {
        case DEFAULT_SETTINGS_ACTIVE: return L"DEFAULT_SETTINGS_ACTIVE";
        case DEFAULT_SETTINGS_STANDARD: return L"DEFAULT_SETTINGS_STANDARD";
        case DEFAULT_SETTINGS_OVERRIDDEN: return L"DEFAULT_SETTINGS_OVERRIDDEN";
        case DEFAULT_SETTINGS_SUPPLEMENTAL: return L"DEFAULT_SETTINGS_SUPPLEMENTAL";
        case DEFAULT_SETTINGS_PRINTER: return L"DEFAULT_SETTINGS_PRINTER";
    }
    return L"UNKNOWN!";
}

}  // namespace orvane
