#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/Support/Formatter.h"

namespace orvane::InternalOrvaneCP {

/// One printf conversion: flags, width, precision and letter. It prints without the C runtime, so that neither the
/// system nor the locale shows in the result; length modifiers are read and ignored.
class FormatSpecification {
public:
    /// Takes a conversion from the front of a text that starts just after its '%'. Raises `CPExceptionInvalidArgument`
    /// when there is none, or it holds a '*'.
    static FormatSpecification parseAfterFirstPercentCharacter(std::string_view& text);

    void Append(std::string& result, const FormatArgument& argument) const;

private:
    bool HasFlag(char flag) const { return m_flags.find(flag) != std::string_view::npos; }
    bool HasLetterAmong(std::string_view letters) const { return letters.find(m_letter) != std::string_view::npos; }
    std::string_view SignOf(bool isNegative) const;
    std::string InCaseOfLetter(std::string digits) const;

    void AppendValue(std::string& result, std::string_view text) const;
    void AppendValue(std::string& result, std::wstring_view text) const;
    void AppendValue(std::string& result, FormatArgument::Integer number) const;
    void AppendValue(std::string& result, double number) const;
    void AppendPadded(std::string& result, std::string_view prefix, std::string_view body, bool mayZeroFill) const;

    std::string_view m_flags;
    std::size_t m_width = 0;
    std::optional<std::size_t> m_precision;
    char m_letter = 's';
};

}  // namespace orvane::InternalOrvaneCP
