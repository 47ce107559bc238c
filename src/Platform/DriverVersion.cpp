/*
 * Packs a version's four fields in pairs into two 32-bit numbers and prints them with dots, so a
 * high part of 0x00020003 starts the text with "2.3".
 */
#include "orvane/Platform/DriverVersion.h"

#include <string>

namespace orvane {
namespace {

constexpr std::uint32_t kNumbersPerField = 0x10000;

// The lower field must stay below 0x10000, or it carries into the upper.
constexpr std::uint32_t Pack(std::uint32_t upper, std::uint32_t lower) {
    return upper * kNumbersPerField + lower;
}

std::string Unpack(std::uint32_t part) {
    return std::to_string(part / kNumbersPerField) + '.' + std::to_string(part % kNumbersPerField);
}

}  // namespace

constinit const DriverVersion gkoCurrentBuildDriverVersion(Pack(ORVANE_VERSION_MAJOR, ORVANE_VERSION_MINOR),
                                                           Pack(ORVANE_VERSION_PATCH, 0));

CXString DriverVersion::GetVersionDisplayString() const {
    return Unpack(m_highPart) + '.' + Unpack(m_lowPart);
}

}  // namespace orvane
