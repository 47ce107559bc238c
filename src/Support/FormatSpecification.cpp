#include "Support/FormatSpecification.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "Platform/CodePoints.h"
#include "orvane/Platform/CPStringUtils.h"
#include "orvane/Support/Failure.h"

namespace orvane::InternalOrvaneCP {
namespace {

constexpr std::string_view kLetters = "diuoxXcCsSfFeEgG";
constexpr std::size_t kDefaultPrecision = 6;
constexpr int kOctal = 8;
constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;

std::string_view TakeAnyOf(std::string_view& text, std::string_view characters) {
    const std::string_view taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

/// A count that is absent, or too large to be meant, is 0.
std::size_t TakeCount(std::string_view& text) {
    const std::string_view digits = TakeAnyOf(text, "0123456789");
    std::uint16_t count = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), count);
    return count;
}

void SkipLengthModifier(std::string_view& text) {
    if (TakeAnyOf(text, "hlLjztwI") == "I") {
        TakeCount(text);
    }
}

/// At most `size` bytes, and no part of a character.
std::string_view Truncate(std::string_view utf8, std::size_t size) {
    constexpr unsigned kTrailMask = 0xC0;
    constexpr unsigned kTrailMark = 0x80;
    while (size != 0 && size < utf8.size() && (static_cast<unsigned char>(utf8[size]) & kTrailMask) == kTrailMark) {
        --size;
    }
    return utf8.substr(0, size);
}

std::int64_t AsSigned(FormatArgument::Integer number) {
    return number.isWide ? static_cast<std::int64_t>(number.bits) : static_cast<std::int32_t>(number.bits);
}

std::uint64_t AsUnsigned(FormatArgument::Integer number) {
    return number.isWide ? number.bits : static_cast<std::uint32_t>(number.bits);
}

std::string Digits(std::uint64_t magnitude, int base) {
    char digits[std::numeric_limits<std::uint64_t>::digits];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), magnitude, base).ptr};
}

std::string Digits(double magnitude, std::chars_format form, std::size_t precision) {
    constexpr std::size_t kRoomBesidesDecimals = std::numeric_limits<double>::max_exponent10 + sizeof("0.");
    std::string digits(kRoomBesidesDecimals + precision, '\0');
    const char* const end =
        std::to_chars(digits.data(), digits.data() + digits.size(), magnitude, form, static_cast<int>(precision)).ptr;
    digits.resize(static_cast<std::size_t>(end - digits.data()));
    return digits;
}

}  // namespace

FormatSpecification FormatSpecification::parseAfterFirstPercentCharacter(std::string_view& text) {
    const std::string_view whole = text;
    FormatSpecification specification;
    specification.m_flags = TakeAnyOf(text, "-+ #0");
    specification.m_width = TakeCount(text);
    if (!TakeAnyOf(text, ".").empty()) {
        specification.m_precision = TakeCount(text);
    }
    SkipLengthModifier(text);

    if (text.starts_with('*')) {
        Raise<CPExceptionInvalidArgument>(
            "The InternalOrvaneCP::formatWorker() family of methods does not support the '*' character for the "
            "precision or width in a printf-style format specification.");
    }
    if (text.empty() || kLetters.find(text.front()) == std::string_view::npos) {
        Raise<CPExceptionInvalidArgument>("Invalid format string: malformed format specifier, %%%s", whole);
    }
    specification.m_letter = text.front();
    text.remove_prefix(1);
    return specification;
}

void FormatSpecification::Append(std::string& result, const FormatArgument& argument) const {
    std::visit([&](auto value) { AppendValue(result, value); }, argument.Get());
}

std::string_view FormatSpecification::SignOf(bool isNegative) const {
    if (isNegative) {
        return "-";
    }
    return HasFlag('+') ? "+" : HasFlag(' ') ? " " : "";
}

std::string FormatSpecification::InCaseOfLetter(std::string digits) const {
    if (HasLetterAmong("XFEG")) {
        for (char& digit : digits) {
            digit = digit >= 'a' ? static_cast<char>(digit - 'a' + 'A') : digit;
        }
    }
    return digits;
}

void FormatSpecification::AppendValue(std::string& result, std::string_view text) const {
    AppendPadded(result, "", Truncate(text, m_precision.value_or(text.size())), false);
}

void FormatSpecification::AppendValue(std::string& result, std::wstring_view text) const {
    AppendValue(result, CPStringUtils::narrowToStdString(text));
}

void FormatSpecification::AppendValue(std::string& result, FormatArgument::Integer number) const {
    if (HasLetterAmong("cC")) {
        std::wstring character;
        AppendCodePoint(character, static_cast<char32_t>(number.bits));
        return AppendValue(result, character);
    }
    const bool isSigned = HasLetterAmong("di") || (number.isSigned && !HasLetterAmong("uoxX"));
    if (HasLetterAmong("fFeEgG")) {
        return AppendValue(result,
                           isSigned ? static_cast<double>(AsSigned(number)) : static_cast<double>(AsUnsigned(number)));
    }

    const bool isNegative = isSigned && AsSigned(number) < 0;
    const std::uint64_t magnitude = isNegative ? 0 - static_cast<std::uint64_t>(AsSigned(number)) : AsUnsigned(number);
    const int base = HasLetterAmong("xX") ? kHexadecimal : m_letter == 'o' ? kOctal : kDecimal;
    std::string digits = magnitude == 0 ? "" : InCaseOfLetter(Digits(magnitude, base));
    digits.insert(0, std::max(m_precision.value_or(1), digits.size()) - digits.size(), '0');

    std::string_view prefix = isSigned ? SignOf(isNegative) : "";
    if (HasFlag('#') && magnitude != 0 && base != kDecimal) {
        prefix = m_letter == 'x' ? "0x" : m_letter == 'X' ? "0X" : "0";
    }
    AppendPadded(result, prefix, digits, !m_precision);
}

void FormatSpecification::AppendValue(std::string& result, double number) const {
    const std::chars_format form = HasLetterAmong("fF")   ? std::chars_format::fixed
                                   : HasLetterAmong("eE") ? std::chars_format::scientific
                                                          : std::chars_format::general;
    const std::string digits = InCaseOfLetter(Digits(std::fabs(number), form, m_precision.value_or(kDefaultPrecision)));
    AppendPadded(result, SignOf(std::signbit(number)), digits, std::isfinite(number));
}

void FormatSpecification::AppendPadded(std::string& result, std::string_view prefix, std::string_view body,
                                       bool mayZeroFill) const {
    const std::size_t padding = m_width - std::min(m_width, prefix.size() + body.size());
    if (HasFlag('-')) {
        result.append(prefix).append(body).append(padding, ' ');
    } else if (mayZeroFill && HasFlag('0')) {
        result.append(prefix).append(padding, '0').append(body);
    } else {
        result.append(padding, ' ').append(prefix).append(body);
    }
}

}  // namespace orvane::InternalOrvaneCP
