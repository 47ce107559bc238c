/// Conversion between wide text and UTF-8, whatever the process's locale.

#pragma once

#include <string>
#include <string_view>

#include "orvane/Platform/Export.h"

namespace orvane::CPStringUtils {

/// Loses nothing: a surrogate without its partner takes three bytes, which `widenToStdWString` reads back.
ORVANE_API std::string narrowToStdString(std::wstring_view text);
ORVANE_API void narrowAndAppend(std::string& destination, std::wstring_view text);

/// Each byte that is not part of a well-formed sequence becomes U+FFFD.
ORVANE_API std::wstring widenToStdWString(std::string_view utf8);

}  // namespace orvane::CPStringUtils
