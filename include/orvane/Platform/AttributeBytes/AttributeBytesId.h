/// What names an entry of a binary attribute list, or the choice that an option holds.
///
/// Built-in features and values travel by number. The "New" kinds carry a name instead, for those whose numbers do
/// not mean the same in every process.

#pragma once

#include <cstdint>
#include <variant>

#include "orvane/Platform/CXString.h"

namespace orvane {

struct AttributeBytesFeatureId {
    std::int32_t feature = 0;
    bool operator==(const AttributeBytesFeatureId&) const = default;
};

struct AttributeBytesNewFeatureId {
    CXString featureName;
    bool operator==(const AttributeBytesNewFeatureId&) const = default;
};

struct AttributeBytesCapabilityId {
    std::int32_t feature = 0;
    std::uint16_t capabilityType = 0;
    bool operator==(const AttributeBytesCapabilityId&) const = default;
};

struct AttributeBytesNewCapabilityId {
    CXString featureName;
    std::uint16_t capabilityType = 0;
    bool operator==(const AttributeBytesNewCapabilityId&) const = default;
};

struct AttributeBytesListOfValuesItemId {
    std::uint32_t index = 0;
    bool operator==(const AttributeBytesListOfValuesItemId&) const = default;
};

struct AttributeBytesValueId {
    std::int32_t value = 0;
    bool operator==(const AttributeBytesValueId&) const = default;
};

struct AttributeBytesNewValueId {
    CXString keyword;
    bool operator==(const AttributeBytesNewValueId&) const = default;
};

/// A kind's position is its tag in stored bytes: add new kinds at the end.
using AttributeBytesId = std::variant<AttributeBytesFeatureId, AttributeBytesNewFeatureId, AttributeBytesCapabilityId,
                                      AttributeBytesNewCapabilityId, AttributeBytesListOfValuesItemId,
                                      AttributeBytesValueId, AttributeBytesNewValueId>;

}  // namespace orvane
