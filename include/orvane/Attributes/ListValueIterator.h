#pragma once

#include <cstdint>

#include "orvane/Identifiers/AttributeValueEnum.h"

namespace orvane {

/// A position in a list, which the list's `IsValid`, `GetAttribute`, `Increment` and `DeleteAttribute` work on.
///
/// It owns nothing and survives additions. Deleting an earlier attribute by other means moves it on by one.
class ListValueIterator {
public:
    virtual ~ListValueIterator() = default;

protected:
    explicit ListValueIterator(AttributeValueEnum kind) noexcept : m_kind(kind) {}
    ListValueIterator(const ListValueIterator&) = default;
    ListValueIterator& operator=(const ListValueIterator&) = default;

private:
    friend class ListValue;

    AttributeValueEnum m_kind;
    std::uint32_t m_position = 0;
};

/// Starts at the first item of a `ListOfValues`.
class ListOfValuesIterator final : public ListValueIterator {
public:
    ListOfValuesIterator() noexcept : ListValueIterator(AVTE_LISTOFVALUES) {}
};

/// Starts at the first member of a `ListOfAttributes`.
class ListOfAttributesIterator final : public ListValueIterator {
public:
    ListOfAttributesIterator() noexcept : ListValueIterator(AVTE_LISTOFATTRIBUTES) {}
};

}  // namespace orvane
