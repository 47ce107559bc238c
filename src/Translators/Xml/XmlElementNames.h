/// The attributes that the settings documents put on their own elements, which the writer and the reader share, and
/// how the reader trims the names it compares.
/// What documents call an item of a list is `kListItemName` of the dictionaries.

#pragma once

#include <string_view>

namespace orvane {

/// Kept on an element whose text starts or ends with white space, so that a reader keeps it too.
inline constexpr std::wstring_view kXmlSpaceAttribute = L"xml:space";
inline constexpr std::wstring_view kXmlPreserve = L"preserve";
/// Marks a setting that the document holds but that is not specified.
inline constexpr std::wstring_view kXmlSpecifiedAttribute = L"specified";
inline constexpr std::wstring_view kXmlFalse = L"false";

/// A name or attribute as the reader compares it: without the white space around it. A view of the text itself, so
/// that reading an element copies none of its names.
constexpr std::wstring_view TrimmedName(std::wstring_view text) noexcept {
    constexpr std::wstring_view kWhitespace = L" \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhitespace);
    if (first == std::wstring_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

}  // namespace orvane
