/// Binary attribute lists: settings detached from any dictionary, in the form in which a host stores them.
///
/// Lists, entries, identifiers and values are plain values that copy and compare. They nest in each other, which is
/// why they share a header.

#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "orvane/Platform/AttributeBytes/AttributeBytesId.h"
#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"
#include "orvane/Platform/UtcTime.h"

namespace orvane {

struct AttributeBytes;

/// Entries in the order in which they were appended.
///
/// No list ever nests deeper than `kMaxDepth`, so code that walks one may recurse without a check of its own.
class ORVANE_API AttributeBytesList {
public:
    /// A list that holds no other has the depth 1.
    static constexpr std::size_t kMaxDepth = 256;

    /// Raises `CPExceptionInvalidArgument`, and changes nothing, when the entry would make the list too deep.
    void Append(AttributeBytes entry);

    bool IsEmpty() const noexcept;
    std::size_t size() const noexcept;
    const AttributeBytes* begin() const noexcept;
    const AttributeBytes* end() const noexcept;

    bool operator==(const AttributeBytesList& other) const;

private:
    std::vector<AttributeBytes> m_entries;
    std::size_t m_depth = 1;
};

/// A list that can be stored. Its bytes, the same on every system, are described in docs/binary-lists.md.
class ORVANE_API AttributeBytesRawList : public AttributeBytesList {
public:
    ByteBuffer ToBytes() const;
    /// Raises `CPExceptionInvalidArgument` when the bytes are damaged, incomplete or of another version.
    static AttributeBytesRawList FromBytes(const ByteBuffer& bytes);
};

template <typename Content>
struct AttributeBytesScalarValue {
    Content value;
    bool operator==(const AttributeBytesScalarValue&) const = default;
};

template <typename Bound>
struct AttributeBytesBounds {
    Bound lower;
    Bound upper;
    bool operator==(const AttributeBytesBounds&) const = default;
};

using AttributeBytesOptionValue = AttributeBytesScalarValue<AttributeBytesId>;
using AttributeBytesIntegerValue = AttributeBytesScalarValue<std::int32_t>;
using AttributeBytesDimensionValue = AttributeBytesScalarValue<Dimension>;
using AttributeBytesStringValue = AttributeBytesScalarValue<CXString>;
using AttributeBytesBooleanValue = AttributeBytesScalarValue<bool>;
using AttributeBytesDataBlobValue = AttributeBytesScalarValue<ByteBuffer>;
using AttributeBytesDateTimeValue = AttributeBytesScalarValue<UtcTime>;
using AttributeBytesRangeValue = AttributeBytesBounds<std::int32_t>;
using AttributeBytesRangeOfDimensionValue = AttributeBytesBounds<Dimension>;

struct AttributeBytesResolutionValue {
    std::int32_t crossFeed;
    std::int32_t feedDirection;
    std::uint16_t units;
    bool operator==(const AttributeBytesResolutionValue&) const = default;
};

struct AttributeBytesListValue {
    enum class Kind : std::uint8_t { kListOfValues = 0, kCollection = 1 };

    Kind kindOfList;
    AttributeBytesRawList members;
    bool operator==(const AttributeBytesListValue&) const = default;
};

/// A kind's position is its tag in stored bytes: add new kinds at the end.
using AttributeBytesValue =
    std::variant<AttributeBytesOptionValue, AttributeBytesIntegerValue, AttributeBytesDimensionValue,
                 AttributeBytesStringValue, AttributeBytesBooleanValue, AttributeBytesRangeValue,
                 AttributeBytesRangeOfDimensionValue, AttributeBytesResolutionValue, AttributeBytesDataBlobValue,
                 AttributeBytesDateTimeValue, AttributeBytesListValue>;

/// One entry of a list.
struct AttributeBytes {
    AttributeBytesId id;
    AttributeBytesValue value;
    bool isSpecified = true;
    bool operator==(const AttributeBytes&) const = default;
};

}  // namespace orvane
