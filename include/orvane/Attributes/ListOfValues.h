#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "orvane/Attributes/ListValue.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/SettingPathElement.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

/// The items of a multi-valued setting. The identifier of each is a `ListOfValuesItemId` equal to its position.
///
/// The first item fixes the syntax of all, even after it is gone; a value of another syntax is refused with
/// `CPExceptionAttributeValueTypeMismatch`. Lists of scalars are equal in any order, lists of lists position by
/// position.
///
/// A list holds no more items than a path can name, `kMaxItems`: an addition that would go beyond raises
/// `CPExceptionIndexOutOfBounds` and adds nothing, so that every list written out can be read back whole.
class ORVANE_API ListOfValues final : public ListValue, public Pooled<ListOfValues> {
public:
    static constexpr AttributeValueEnum kSyntax = AVTE_LISTOFVALUES;

    using Values = std::vector<std::unique_ptr<AttributeValue>>;
    /// One item for each position that a path names.
    static constexpr std::uint32_t kMaxItems = SettingPathElement::kLargestItemIndex + 1;
    /// The old and the new identifier of each item that moved.
    using ItemIdChanges = std::vector<std::pair<ListOfValuesItemId, ListOfValuesItemId>>;

    /// Empty and specified.
    ListOfValues() noexcept : ListValue(kSyntax) {}
    ListOfValues(const ListOfValues& other) = default;
    ListOfValues& operator=(const ListOfValues& other);

    /// `AVTE_UNSPECIFIED` until the first item arrives.
    AttributeValueEnum GetItemSyntax() const noexcept { return m_itemSyntax; }

    using ListValue::FindAttribute;
    const Attribute* FindAttribute(const AttributeId& id) const override;

    /// Raise `CPExceptionIndexOutOfBounds`. Null for an item whose value was taken away.
    const AttributeValue* GetAttributeValueByIndex(std::uint32_t index) const {
        return GetAttributeByIndex(index).GetValue();
    }
    AttributeValue* GetAttributeValueByIndex(std::uint32_t index) { return GetAttributeByIndex(index).GetValue(); }

    Attribute& AddAttributeValue(std::unique_ptr<AttributeValue> value);
    Attribute& AddAttributeValue(const AttributeValue& value) { return AddAttributeValue(value.Clone()); }
    /// Takes the values out of the vector and appends them as one change. Those before a refused one stay added.
    void AddUniquePtrAttributeValues(Values& values);
    /// As above, for the values that the list does not hold yet; true when there were any.
    /// Up to four values keep their order; five or more are appended in ascending order.
    bool AddUniqueAttributeValues(Values& values);
    /// How many items the list would hold after `AddUniqueAttributeValues(values)`. Null values count for nothing.
    std::size_t GetSizeAfterAddingUnique(const Values& values) const;
    /// Takes the values out of the vector in place of the items, as one change. As above, those before a refused one
    /// stay. Running out of memory before the new items stand in the list leaves the list as it was; after that only
    /// telling the items their places can fail, and the new items stay.
    void ReplaceAttributeValues(Values& values);

    /// Raises `CPExceptionIndexOutOfBounds`.
    void DeleteAttributeByIndex(std::uint32_t index) { RemoveAt(index); }
    /// Deletes the items at these positions, which are those before the call, as one change. One beyond the end raises
    /// `CPExceptionIndexOutOfBounds`, and none is deleted.
    void DeleteAttributesByIndex(const std::set<std::uint32_t>& positions);
    /// Does nothing unless both items exist.
    void SwapAttributes(std::uint32_t a, std::uint32_t b);
    /// A stable sort by the items' values, as one change. True when any item moved.
    bool Sort(const AttributeValueLessComparison& isLess, ItemIdChanges& changes);
    /// Numbers the items at the positions from `first` up to, but without, `last`. True when any identifier changed.
    bool RenumberItemIds(std::uint32_t startIndex, std::uint32_t first, std::uint32_t last, ItemIdChanges& changes);

    /// Empties a list of features into the set. Any other list is left alone.
    void TransferFeatureIdsToSet(std::set<OrvSharedPtr<const FeatureId>>& features);

    std::unique_ptr<ListValueIterator> GetIterator() const override;
    std::unique_ptr<AttributeValue> Clone() const override;
    std::unique_ptr<AttributeValue> ShallowClone() const override;
    bool Assign(const AttributeValue& other) override;

private:
    friend class Attribute;

    ListOfValues(const ListOfValues& other, Shallow shallow)
        : ListValue(other, shallow), m_itemSyntax(other.m_itemSyntax) {}

    void Insert(OrvSharedPtr<Attribute> item) override;
    void RemoveAt(std::uint32_t index) override;
    bool HasEquivalentContents(const ListValue& other, const IgnoredSettings& ignored,
                               bool ignoreAtTopLevelOnly) const override;
    CXString DescribeContents(bool verbose) const override;

    void RequireAcceptable(const Attribute& item) const;
    /// Raises unless `added` more items fit beside `held`.
    static void RequireRoomFor(std::size_t held, std::size_t added);
    bool Renumber(std::uint32_t startIndex, std::uint32_t first, std::uint32_t last, ItemIdChanges* changes);

    AttributeValueEnum m_itemSyntax = AVTE_UNSPECIFIED;
};

}  // namespace orvane
