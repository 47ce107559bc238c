/// The value that stands for an element of a caller's vector in a list of values.
///
/// Each is specified, except the option `VAL_UNSPECIFIED`.

#pragma once

#include <memory>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Attributes/RangeOfInteger.h"
#include "orvane/Attributes/Resolution.h"
#include "orvane/Dictionaries/PageSize.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/Export.h"
#include "orvane/Platform/UtcTime.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

ORVANE_API std::unique_ptr<AttributeValue> CreateListItemValue(const ValueId& option);
ORVANE_API std::unique_ptr<AttributeValue> CreateListItemValue(const FeatureId& feature);
/// Shares the identifier.
ORVANE_API std::unique_ptr<AttributeValue> CreateListItemValue(const OrvSharedPtr<const FeatureId>& feature);
ORVANE_API std::unique_ptr<AttributeValue> CreateListItemValue(const Resolution& resolution);
ORVANE_API std::unique_ptr<AttributeValue> CreateListItemValue(const ByteBuffer& bytes);
ORVANE_API std::unique_ptr<AttributeValue> CreateListItemValue(const UtcTime& time);
ORVANE_API std::unique_ptr<AttributeValue> CreateListItemValue(const RangeOfInteger& range);
ORVANE_API std::unique_ptr<AttributeValue> CreateListItemValue(const PageSize& size);

}  // namespace orvane
