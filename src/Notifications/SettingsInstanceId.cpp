#include "orvane/Notifications/SettingsInstanceId.h"

#include "Identifiers/DebugNames.h"

namespace orvane {
namespace {

struct InstanceName {
    SettingsEnum instance;
    const wchar_t* text;
    bool isAbbreviation = false;
};

constexpr bool kAbbreviation = true;

/// An instance's first name is the one that is printed.
constexpr InstanceName kNames[] = {
    {SETTINGS_ANY, L"SETTINGS_ANY"},
    {SETTINGS_ANY, L"all"},
    {SETTINGS_CURRENT, L"SETTINGS_CURRENT"},
    {SETTINGS_CURRENT, L"current", kAbbreviation},
    {SETTINGS_CURRENT, L"curr", kAbbreviation},
    {SETTINGS_CURRENT, L"cur", kAbbreviation},
    {SETTINGS_DEFAULT, L"SETTINGS_DEFAULT"},
    {SETTINGS_DEFAULT, L"default", kAbbreviation},
    {SETTINGS_DEFAULT, L"defaults", kAbbreviation},
    {SETTINGS_DEFAULT, L"def", kAbbreviation},
    {SETTINGS_CAPABILITIES, L"SETTINGS_CAPABILITIES"},
    {SETTINGS_CAPABILITIES, L"capabilities", kAbbreviation},
    {SETTINGS_CAPABILITIES, L"caps", kAbbreviation},
    {SETTINGS_CAPABILITIES, L"cap", kAbbreviation},
    {SETTINGS_SUPPLEMENTAL_DEFAULT, L"SETTINGS_SUPPLEMENTAL_DEFAULT"},
    {SETTINGS_PRINTER_DEFAULT, L"SETTINGS_PRINTER_DEFAULT"},
    {SETTINGS_CBRS, L"SETTINGS_CBRS"},
    {SETTINGS_FOR_EXPORT, L"SETTINGS_FOR_EXPORT"},
    {SETTINGS_PRESETS, L"SETTINGS_PRESETS"},
    {SETTINGS_TEMP, L"SETTINGS_TEMP"},
};

}  // namespace

OrvUniquePtr<SettingsInstanceId> SettingsInstanceId::TryToConstructSettingsInstanceIdFromString(
    const CXString& text, AbbreviationPolicyEnum policy) {
    for (const InstanceName& name : kNames) {
        const bool isAllowed = !name.isAbbreviation || policy == AbbreviationPolicyEnum::kAllowAbbreviations;
        if (isAllowed && text.CompareNoCase(name.text) == 0) {
            return std::make_unique<SettingsInstanceId>(name.instance);
        }
    }
    return nullptr;
}

CXString SettingsInstanceId::GetDebugDisplayString(SettingsEnum instance) {
    for (const InstanceName& name : kNames) {
        if (name.instance == instance) {
            return name.text;
        }
    }
    return kUnknownName;
}

}  // namespace orvane
