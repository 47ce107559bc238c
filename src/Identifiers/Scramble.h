#pragma once

#include <cstdint>

namespace orvane {

/// One step of the Park-Miller minimal standard generator, in Schrage's form, which never overflows.
constexpr std::uint32_t Scramble(std::uint32_t folded) {
    constexpr std::int32_t kModulus = 2147483647;
    constexpr std::int32_t kMultiplier = 16807;
    constexpr std::int32_t kQuotient = kModulus / kMultiplier;
    constexpr std::int32_t kRemainder = kModulus % kMultiplier;

    const auto seed = static_cast<std::int32_t>(folded);
    const std::int32_t next = kMultiplier * (seed % kQuotient) - kRemainder * (seed / kQuotient);
    return static_cast<std::uint32_t>(next < 0 ? next + kModulus : next);
}

}  // namespace orvane
