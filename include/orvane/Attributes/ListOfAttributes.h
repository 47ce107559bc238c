#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvane/Attributes/ListValue.h"
#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

/// A collection: members under different identifiers, walked in the order in which they were added.
///
/// A list-item identifier is refused with `CPExceptionInappropriateAttributeId`, and one that is already there with
/// `CPExceptionDuplicateAttributeId`. In comparisons the order is of no account, and an unspecified member is as good
/// as a missing one. Finding a member allocates nothing.
class ORVANE_API ListOfAttributes final : public ListValue, public Pooled<ListOfAttributes> {
public:
    static constexpr AttributeValueEnum kSyntax = AVTE_LISTOFATTRIBUTES;

    /// Empty and specified.
    ListOfAttributes() noexcept : ListValue(kSyntax) {}
    ListOfAttributes(const ListOfAttributes& other);
    ListOfAttributes& operator=(const ListOfAttributes& other);

    using ListValue::FindAttribute;
    const Attribute* FindAttribute(const AttributeId& id) const override;
    const Attribute* FindAttribute(tagFeatureEnum feature) const noexcept { return FindFeature(feature); }
    Attribute* FindAttribute(tagFeatureEnum feature) noexcept { return FindFeature(feature); }

    using ListValue::AddAttribute;
    /// Gives the value to the member of that identifier and returns true, or adds a member and returns false.
    /// A null value does nothing.
    bool AddAttribute(const AttributeId& id, std::unique_ptr<AttributeValue> value);

    void DeleteAllAttributes() override;

    std::unique_ptr<ListValueIterator> GetIterator() const override;
    std::unique_ptr<AttributeValue> Clone() const override;
    std::unique_ptr<AttributeValue> ShallowClone() const override;
    bool Assign(const AttributeValue& other) override;

private:
    struct IndexEntry {
        std::uint64_t key;
        Attribute* member;
    };
    /// Sorted by key.
    using Index = std::vector<IndexEntry>;

    ListOfAttributes(const ListOfAttributes& other, Shallow shallow)
        : ListValue(other, shallow), m_index(other.m_index) {}

    void Insert(OrvSharedPtr<Attribute> member) override;
    void RemoveAt(std::uint32_t index) override;
    bool HasEquivalentContents(const ListValue& other, const IgnoredSettings& ignored,
                               bool ignoreAtTopLevelOnly) const override;
    CXString DescribeContents(bool verbose) const override;

    Index::const_iterator LowerBound(std::uint64_t key) const noexcept;
    Attribute* FindKey(std::uint64_t key) const noexcept;
    Attribute* FindFeature(tagFeatureEnum feature) const noexcept;

    Index m_index;
};

}  // namespace orvane
