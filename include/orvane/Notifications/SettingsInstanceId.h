#pragma once

#include <compare>
#include <cstdint>
#include <memory>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvUniquePtr.h"

namespace orvane {
inline namespace DataModelIds {

/// The settings instances of a data model.
enum SettingsEnum : std::int32_t {
    SETTINGS_ANY = 23001,  ///< The wildcard.
    SETTINGS_CURRENT,
    SETTINGS_DEFAULT,  ///< The standard and the overridden defaults.
    SETTINGS_CAPABILITIES,
    SETTINGS_SUPPLEMENTAL_DEFAULT,
    SETTINGS_PRINTER_DEFAULT,
    SETTINGS_CBRS,  ///< The context-based restrictions.
    SETTINGS_FOR_EXPORT,
    SETTINGS_PRESETS,
    SETTINGS_TEMP,
};

}  // namespace DataModelIds

/// Names one settings instance, or any.
class ORVANE_API SettingsInstanceId {
public:
    enum class AbbreviationPolicyEnum { kFullNamesOnly, kAllowAbbreviations };

    constexpr SettingsInstanceId(SettingsEnum instance = SETTINGS_ANY) noexcept : m_instance(instance) {}

    /// Reads an enumerator's name or "all", in any case; abbreviations are such as "cur", "def" and "caps". Null when
    /// the text names no instance.
    static OrvUniquePtr<SettingsInstanceId> TryToConstructSettingsInstanceIdFromString(const CXString& text,
                                                                                       AbbreviationPolicyEnum policy);

    constexpr SettingsEnum GetSettingsEnum() const noexcept { return m_instance; }
    constexpr std::uint32_t GetValueForChecksum() const noexcept { return static_cast<std::uint32_t>(m_instance); }

    constexpr bool IsWildcard() const noexcept { return m_instance == SETTINGS_ANY; }
    constexpr bool HasParent() const noexcept { return !IsWildcard(); }
    constexpr SettingsInstanceId GetParent() const noexcept { return SETTINGS_ANY; }

    friend constexpr auto operator<=>(const SettingsInstanceId&, const SettingsInstanceId&) = default;
    constexpr bool IsEqualWithWildcards(const SettingsInstanceId& other) const noexcept {
        return IsWildcard() || IsEqualWithWildcardsOnlyOnRight(other);
    }
    constexpr bool IsEqualWithWildcardsOnlyOnRight(const SettingsInstanceId& other) const noexcept {
        return m_instance == other.m_instance || other.IsWildcard();
    }

    /// The enumerator's name, or "UNKNOWN!".
    static CXString GetDebugDisplayString(SettingsEnum instance);
    CXString GetEnumDebugDisplayString() const { return GetDebugDisplayString(m_instance); }
    void Dump() const {}

private:
    SettingsEnum m_instance;
};

}  // namespace orvane
