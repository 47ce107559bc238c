/// Classes of characters that, unlike those of the C library, do not depend on the locale.

#pragma once

#include <algorithm>
#include <string_view>

namespace orvane {

inline constexpr std::string_view kAsciiWhiteSpace = " \t\n\v\f\r";

constexpr bool IsAsciiDigit(char character) noexcept {
    return character >= '0' && character <= '9';
}

constexpr bool IsAsciiWhiteSpace(char character) noexcept {
    return kAsciiWhiteSpace.find(character) != std::string_view::npos;
}

constexpr std::string_view TrimAsciiWhiteSpace(std::string_view text) noexcept {
    text.remove_prefix(std::min(text.find_first_not_of(kAsciiWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kAsciiWhiteSpace) + 1);
}

}  // namespace orvane
