/*
 * Reads, rounds and prints a double as plain decimal text, independent of the locale. Text that
 * does not start like a number reads as zero instead of failing. GetIntValue and GetStringValue
 * both go through Rounded, so they share its treatment of negative values.
 */
#include "orvane/Platform/Number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "Platform/AsciiText.h"

namespace orvane {
namespace {

using DoubleLimits = std::numeric_limits<double>;
using IntLimits = std::numeric_limits<std::int32_t>;

/// From here on a double has no room for a fraction.
constexpr double kFirstWithoutFraction = 0x1p52;
constexpr std::uint32_t kMaxDecimalPlaces = DoubleLimits::digits10;
// The largest double has 309 digits before the point. With a sign, the point and 15 decimals that
// makes 326 characters, and there is room for 327.
constexpr std::size_t kLongestText = sizeof("-0.") + DoubleLimits::max_exponent10 + kMaxDecimalPlaces;

double ReadMagnitude(std::string_view text) {
    // Keeps from_chars away from "inf", "nan" and a second sign. Whatever follows the number is
    // ignored, so "12 mm" reads as 12.
    if (text.empty() || !(IsAsciiDigit(text.front()) || text.front() == '.')) {
        return 0;
    }
    double magnitude = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed);
    // The same error reports numbers too large and too small. If the first character after leading
    // zeros is the point, the number is below one and stays zero.
    const bool tooLarge = result.ec == std::errc::result_out_of_range && text[text.find_first_not_of('0')] != '.';
    return tooLarge ? DoubleLimits::max() : magnitude;
}

double ReadNumber(std::string_view text) {
    if (text.starts_with('-')) {
        return -ReadMagnitude(text.substr(1));
    }
    return ReadMagnitude(text.starts_with('+') ? text.substr(1) : text);
}

// Needs a decimal point in the text: "2.50" becomes "2.5" and "3.00" becomes "3", but "100" would
// become "1".
std::string_view WithoutTrailingZeros(std::string_view decimal) {
    const std::size_t last = decimal.find_last_not_of('0');
    return decimal.substr(0, decimal[last] == '.' ? last : last + 1);
}

}  // namespace

Number::Number(const CXString& text) : m_value(ReadNumber(TrimAsciiWhiteSpace(text.ToUtf8()))) {}

std::int32_t Number::GetIntValue(double roundingTerm) const noexcept {
    const double whole = Rounded(0, roundingTerm).m_value;
    return static_cast<std::int32_t>(std::clamp<double>(whole, IntLimits::min(), IntLimits::max()));
}

Number Number::Rounded(std::uint32_t decimalPlaces, double roundingTerm) const noexcept {
    const double scale = decimalPlaces == 0 ? 1 : std::pow(10.0, std::min(decimalPlaces, kMaxDecimalPlaces));
    const double scaled = std::abs(m_value) * scale;
    if (scaled >= kFirstWithoutFraction) {
        return *this;
    }
    // Works on the magnitude, so with a term of 0.5 both 2.5 and -2.5 move away from zero, to 3
    // and -3.
    const double magnitude = std::floor(scaled + roundingTerm) / scale;
    // Avoids a negative zero, which would print with a minus sign.
    return Number(m_value < 0 && magnitude != 0 ? -magnitude : magnitude);
}

CXString Number::GetStringValue(std::uint32_t decimalPlaces, double roundingTerm, TrailingZeros zeros) const {
    const auto places = static_cast<int>(std::min(decimalPlaces, kMaxDecimalPlaces));
    const double value =
        std::clamp(Rounded(decimalPlaces, roundingTerm).m_value, DoubleLimits::lowest(), DoubleLimits::max());
    std::array<char, kLongestText> room;
    const auto written = std::to_chars(room.data(), room.data() + room.size(), value, std::chars_format::fixed, places);
    const std::string_view text(room.data(), written.ptr);
    return CXString(zeros == TrailingZeros::kDrop && places > 0 ? WithoutTrailingZeros(text) : text);
}

}  // namespace orvane
