/// The Gregorian calendar and its ISO 8601 text, for the years 0000 to 9999 and without the C library's help.

#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

struct Iso8601Time {
    std::int64_t secondsSinceEpoch;
    /// East of UTC; absent when the text gives its zone as "Z" or not at all.
    std::optional<std::int32_t> offsetInMinutes;
};

/// Nothing unless the whole text, white space around it aside, names a moment that exists.
std::optional<Iso8601Time> ReadIso8601Time(std::string_view text);
/// As in "2024-02-29T13:05:09Z".
std::string WriteIso8601Time(std::int64_t secondsSinceEpoch);
/// As in "-05:30".
std::string WriteIso8601Offset(std::int32_t offsetInMinutes);

std::tm ToUtcFields(std::int64_t secondsSinceEpoch);

}  // namespace orvane
