#pragma once

#include "orvane/Dictionaries/PageSizeDictionaryEntry.h"

namespace orvane {

/// Hands out stored margins one by one, in their order.
inline void SpreadMargins(const PageSizeDictionaryEntry::Margins& margins, Dimension& margin1, Dimension& margin2,
                          Dimension& margin3, Dimension& margin4) {
    margin1 = margins[0];
    margin2 = margins[1];
    margin3 = margins[2];
    margin4 = margins[3];
}

}  // namespace orvane
