#pragma once

#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// Reads setting paths that are written as text, and answers small questions about attribute names.
///
/// A path is written as its feature keywords separated by slashes, with the position of a list item as a step of its
/// own: "cover-back/media-col" is the media of the back cover, "media-col/2/media-size" the size of the media in
/// item 2. The job's keyword adds no step, and a position before the first keyword is passed over.
class ORVANE_API AttributeStringConverter {
public:
    /// False, with the job's path, when a step is neither a feature's keyword nor a position that a path can hold
    /// (0 to 32767). Empty steps, as in "a//b", are neither.
    static bool CreateFeatureIdWithContextFromAttributeString(const CXString& text, SettingIdentifier& path);

    /// True for a name that ends in ".helper" or ".alias" with something before the dot.
    static bool IsHelperAttribute(const CXString& name);
    /// "sides", whatever the name.
    static CXString ExpandAliases(const CXString& name);
};

}  // namespace orvane
