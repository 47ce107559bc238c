#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "orvane/Platform/AttributeBytes/AttributeBytesList.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// A list whose entries can be looked up by feature number.
///
/// Of several entries of one feature the last counts, as it does in an import. A getter answers nothing when there
/// is no such entry, or when its value is unspecified or of another kind.
class ORVANE_API AttributeBytesIndexedList : public AttributeBytesList {
public:
    AttributeBytesIndexedList() = default;
    explicit AttributeBytesIndexedList(AttributeBytesList entries) noexcept : AttributeBytesList(std::move(entries)) {}

    /// The number of an option that travels by number.
    std::optional<std::int32_t> GetOptionValue(AttributeBytesFeatureId feature) const;
    /// The option, whether it travels by number or by name.
    std::optional<AttributeBytesId> GetOptionValueOrNewId(AttributeBytesFeatureId feature) const;

    std::optional<std::int32_t> GetIntegerValue(AttributeBytesFeatureId feature) const;
    std::optional<CXString> GetStringValue(AttributeBytesFeatureId feature) const;
    std::optional<UtcTime> GetDateTimeValue(AttributeBytesFeatureId feature) const;
    std::optional<AttributeBytesIndexedList> GetCollection(AttributeBytesFeatureId feature) const;
};

}  // namespace orvane
