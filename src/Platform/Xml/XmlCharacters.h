/// Which characters XML 1.0 allows, and where.

#pragma once

#include <algorithm>
#include <string_view>

namespace orvane {

inline constexpr char32_t kLastAscii = 0x7F;
constexpr bool IsXmlWhiteSpace(char character) noexcept {
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

/// Whether a document may hold the character at all, even as a character reference.
constexpr bool IsXmlCharacter(char32_t character) noexcept {
    if (character < U' ') {
        return character == U'\t' || character == U'\n' || character == U'\r';
    }
    return character <= U'\uD7FF' || (character >= U'\uE000' && character <= U'\uFFFD') ||
           (character >= U'\U00010000' && character <= U'\U0010FFFF');
}

/// The characters since the last tag or comment, until a builder ends them as a text of its element or drops them.
struct XmlPendingText {
    std::string_view text;
    /// True only when the reader said that the text is white space alone.
    bool isWhiteSpace = false;

    /// Kept as a text node by the rule of every tree: white space alone is kept only as all that its element holds.
    bool IsKept(bool keepWhiteSpace) const noexcept {
        return keepWhiteSpace ? !text.empty() : !isWhiteSpace && !std::ranges::all_of(text, IsXmlWhiteSpace);
    }
};

/// Raises `CPExceptionInvalidArgument` unless an element or an attribute may bear the name.
void RequireXmlName(std::wstring_view name);

}  // namespace orvane
