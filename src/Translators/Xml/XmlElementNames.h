/// The attributes that the settings documents put on their own elements, which the writer and the reader share.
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

}  // namespace orvane
