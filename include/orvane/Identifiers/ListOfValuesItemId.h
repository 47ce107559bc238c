#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <utility>

#include "orvane/Identifiers/AttributeId.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

/// Names one item of a list by its position, counted from 0. There is no wildcard.
class ORVANE_API ListOfValuesItemId final : public AttributeId, public Pooled<ListOfValuesItemId> {
public:
    static constexpr AttributeIdEnum kKind = AttributeIdEnum::kListItem;

    ListOfValuesItemId() noexcept : ListOfValuesItemId(0) {}
    explicit ListOfValuesItemId(std::uint32_t index) noexcept : AttributeId(kKind), m_index(index) {}

    void swap(ListOfValuesItemId& other) noexcept { std::swap(m_index, other.m_index); }
    void swap(ListOfValuesItemId&& other) noexcept { swap(other); }

    std::uint32_t GetItemIndex() const noexcept { return m_index; }
    void SetItemIndex(std::uint32_t index) noexcept { m_index = index; }

    friend bool operator==(const ListOfValuesItemId& a, const ListOfValuesItemId& b) noexcept {
        return a.m_index == b.m_index;
    }
    friend std::strong_ordering operator<=>(const ListOfValuesItemId& a, const ListOfValuesItemId& b) noexcept {
        return a.m_index <=> b.m_index;
    }

    bool IsDynamicallyGeneratedAttributeId() const noexcept override { return false; }
    bool IsWildcard() const noexcept override { return false; }

    bool IsEqual(const AttributeId& other) const noexcept override { return Equals(*this, other); }
    bool IsEqualWithWildcards(const AttributeId& other) const noexcept override { return IsEqual(other); }
    bool IsEqualWithWildcardsOnlyOnRight(const AttributeId& other) const noexcept override { return IsEqual(other); }
    bool LessThan(const AttributeId& other) const noexcept override { return OrdersBefore(*this, other); }

    static constexpr std::uint32_t GetValueForChecksumStatic(std::uint32_t index) noexcept {
        return index << kChecksumShift;
    }
    std::uint32_t GetValueForChecksum() const noexcept override { return GetValueForChecksumStatic(m_index); }

    /// "value", whatever the index.
    CXString GetAsSemtraString() const override;
    std::unique_ptr<AttributeId> Clone() const override;
    /// The index in brackets: "[2]".
    CXString GetDumpDisplayString(bool verbose) const override;

private:
    /// Keeps an index clear of the bits that built-in feature numbers use.
    static constexpr int kChecksumShift = 12;

    std::uint32_t m_index;
};

}  // namespace orvane
