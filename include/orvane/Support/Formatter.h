/// The printf-style formatter behind every failure message and display string.
///
/// An argument's width and kind come from its C++ type, never from the format's letters: "%s" prints anything, and
/// "%ld" prints a 32-bit number alike on both systems. As in printf, "%d" shows those bits as signed and "%u" as
/// unsigned. A plain "%d" refuses anything but an integer, enumerations included. Surplus arguments are ignored.

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane::InternalOrvaneCP {

/// One argument of a format. It refers to a text and does not copy it.
class FormatArgument {
public:
    struct Integer {
        std::uint64_t bits;
        bool isSigned;
        bool isWide;
        bool isEnumeration;
    };
    using Value = std::variant<std::string_view, std::wstring_view, Integer, double>;

    FormatArgument(const char* text) : m_value(std::string_view(text != nullptr ? text : "")) {}
    FormatArgument(const std::string& text) : m_value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : m_value(text) {}
    FormatArgument(const wchar_t* text) : m_value(std::wstring_view(text != nullptr ? text : L"")) {}
    FormatArgument(const CXString& text) : m_value(text.View()) {}
    FormatArgument(std::wstring_view text) : m_value(text) {}
    FormatArgument(double number) : m_value(number) {}

    template <typename T>
    requires std::is_integral_v<T> FormatArgument(T number)
        : m_value(Integer{static_cast<std::uint64_t>(number), std::is_signed_v<T>, sizeof(T) > sizeof(int), false}) {}

    template <typename T>
    requires std::is_enum_v<T> FormatArgument(T value)
        : m_value(Integer{static_cast<std::uint64_t>(value), true, false, true}) {}

    const Value& Get() const noexcept { return m_value; }

private:
    Value m_value;
};

using FormatArguments = std::initializer_list<FormatArgument>;

ORVANE_API std::string FormatOrRaise(const char* text, FormatArguments arguments);
ORVANE_API std::string FormatOrExplain(const char* text, FormatArguments arguments) noexcept;

/// Never throws: a bad format or argument gives a text that names the problem and quotes the format.
template <typename... Arguments>
std::string format(const char* text, const Arguments&... arguments) noexcept {
    return FormatOrExplain(text, {FormatArgument(arguments)...});
}

/// Raises `CPExceptionInvalidArgument` for a bad format or argument.
template <typename... Arguments>
std::string formatToStdString(const char* text, const Arguments&... arguments) {
    return FormatOrRaise(text, {FormatArgument(arguments)...});
}

/// As `formatToStdString`, giving wide text.
template <typename... Arguments>
CXString formatToCXString(const char* text, const Arguments&... arguments) {
    return formatToStdString(text, arguments...);
}

}  // namespace orvane::InternalOrvaneCP

namespace orvane {

using InternalOrvaneCP::formatToCXString;
using InternalOrvaneCP::formatToStdString;

}  // namespace orvane
