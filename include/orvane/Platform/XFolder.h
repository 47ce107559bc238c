#pragma once

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// Folders and the paths within them. A failure of the system is an answer of false, never an exception.
class ORVANE_API XFolder {
public:
    XFolder() = delete;

    /// Joins the two with the system's separator, unless the folder is empty or already ends with one.
    static CXString XPathCombine(const CXString& folder, const CXString& name);
    static bool DoesFolderExist(const CXString& folder);
    /// True when the folder exists afterwards, whoever made it.
    static bool CreateFolderAndItsAncestors(const CXString& folder);
};

}  // namespace orvane
