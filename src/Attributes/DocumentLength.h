#pragma once

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Dimension.h"

namespace orvane {

/// A length as the XML documents write it.
inline CXString FormatDocumentLength(const Dimension& length) {
    return length.GetStringValue(Dimension::kHundredthsOfAMillimetre);
}

}  // namespace orvane
