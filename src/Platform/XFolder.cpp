/*
 * Joins paths as text, and checks or creates folders through `std::filesystem` with errors
 * reported as false.
 */
#include "orvane/Platform/XFolder.h"

#include <filesystem>
#include <system_error>

#include "Platform/NativePath.h"

namespace orvane {

CXString XFolder::XPathCombine(const CXString& folder, const CXString& name) {
    constexpr wchar_t kSeparator[] = {std::filesystem::path::preferred_separator, L'\0'};
    // An empty folder yields the bare name, not a path from the root. A forward slash counts as a
    // separator on every platform.
    if (folder.IsEmpty() || folder.EndsWith(kSeparator) || folder.EndsWith(L"/")) {
        return folder + name;
    }
    return folder + kSeparator + name;
}

bool XFolder::DoesFolderExist(const CXString& folder) {
    std::error_code ignored;
    return std::filesystem::is_directory(ToNativePath(folder), ignored);
}

bool XFolder::CreateFolderAndItsAncestors(const CXString& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(ToNativePath(folder), ignored);
    // `create_directories` returns false for a folder that already exists, so success is judged by
    // whether the folder is there afterwards.
    return DoesFolderExist(folder);
}

}  // namespace orvane
