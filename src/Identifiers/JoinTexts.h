#pragma once

#include <vector>

#include "orvane/Platform/CXString.h"

namespace orvane {

/// The text of each identifier, separated by commas. Empty texts at the start leave no trace.
template <typename Id, typename GetText>
CXString JoinTexts(const std::vector<Id>& ids, GetText getText) {
    CXString joined;
    for (const Id& id : ids) {
        if (!joined.IsEmpty()) {
            joined += L", ";
        }
        joined += getText(id);
    }
    return joined;
}

}  // namespace orvane
