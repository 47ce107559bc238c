#pragma once

#include <filesystem>

#include "orvane/Platform/CXString.h"

namespace orvane {

/// The path as the system spells it, whatever the locale: UTF-16 on Windows, UTF-8 elsewhere.
inline std::filesystem::path ToNativePath(const CXString& path) {
#ifdef _WIN32
    return path.View();
#else
    return path.ToUtf8();
#endif
}

}  // namespace orvane
