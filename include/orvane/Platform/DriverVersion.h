#pragma once

#include <compare>
#include <cstdint>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// A version of four 16-bit numbers packed like a Windows file version: major and minor in the high part, patch and
/// build in the low part.
class ORVANE_API DriverVersion {
public:
    constexpr DriverVersion() noexcept = default;
    constexpr DriverVersion(std::uint32_t highPart, std::uint32_t lowPart) noexcept
        : m_highPart(highPart), m_lowPart(lowPart) {}

    constexpr std::uint32_t GetHighPart() const noexcept { return m_highPart; }
    constexpr std::uint32_t GetLowPart() const noexcept { return m_lowPart; }

    /// As in "1.2.3.4".
    CXString GetVersionDisplayString() const;
    CXString GetDumpDisplayString() const { return GetVersionDisplayString(); }

    friend constexpr auto operator<=>(const DriverVersion&, const DriverVersion&) noexcept = default;

private:
    std::uint32_t m_highPart = 0;
    std::uint32_t m_lowPart = 0;
};

/// The version of the library that is running.
extern ORVANE_API const DriverVersion gkoCurrentBuildDriverVersion;

}  // namespace orvane
