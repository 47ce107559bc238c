#pragma once

#include <memory>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// Makes the value that belongs to a syntax.
class ORVANE_API AttributeValueFactory {
public:
    /// An empty value without an owner: specified when it is a list, unspecified otherwise.
    /// Raises `CPExceptionUnhandledSyntax` for a syntax that no class has.
    static std::unique_ptr<AttributeValue> CreateAttributeValue(AttributeValueEnum syntax);
};

}  // namespace orvane
