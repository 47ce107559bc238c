/// The values that an element builds from its child elements: ranges and resolutions.

#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Platform/CXString.h"

namespace orvane {

/// The (name, text) pairs of an element's child elements, in document order.
using XmlChildPairs = std::vector<std::pair<CXString, CXString>>;

/// The text of the last pair of that name; empty when there is none.
CXString FindLastPair(const XmlChildPairs& pairs, std::wstring_view name);

/// The integer that the text starts with, after blanks and one sign; 0 when it starts with no digit. A number
/// beyond 32 bits gives the nearest that is not.
std::int32_t LeadingInteger(std::wstring_view text) noexcept;

/// "lower-bound" and "upper-bound", in either order.
std::unique_ptr<AttributeValue> MakeRangeOfIntegerValue(const XmlChildPairs& pairs);
std::unique_ptr<AttributeValue> MakeRangeOfDimensionValue(const XmlChildPairs& pairs);
/// "cross-feed", "feed-direction" and "units"; any units but dots per centimetre are dots per inch.
std::unique_ptr<AttributeValue> MakeResolutionValue(const XmlChildPairs& pairs);

}  // namespace orvane
