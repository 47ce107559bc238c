#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "orvane/Attributes/Attribute.h"
#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Attributes/ListValueIterator.h"
#include "orvane/Identifiers/SettingId.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// A value that holds attributes: the items of a `ListOfValues` or the members of a `ListOfAttributes`.
///
/// The owner of the list is the parent of its attributes, and every change of the list is one change of that owner.
/// A refused addition changes and records nothing. An attribute that outlives its place in the list has no parent.
///
///     for (const Attribute& member : list) {
class ORVANE_API ListValue : public AttributeValue {
public:
    using IgnoredSettings = std::vector<OrvSharedPtr<const SettingId>>;

    /// Valid until the list gains or loses an attribute.
    template <typename Element>
    class RangeIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Attribute;
        using difference_type = std::ptrdiff_t;
        using pointer = Element*;
        using reference = Element&;

        RangeIterator() = default;
        explicit RangeIterator(const OrvSharedPtr<Attribute>* slot) noexcept : m_slot(slot) {}

        Element& operator*() const noexcept { return **m_slot; }
        Element* operator->() const noexcept { return m_slot->get(); }
        RangeIterator& operator++() noexcept {
            ++m_slot;
            return *this;
        }
        RangeIterator operator++(int) noexcept { return RangeIterator(m_slot++); }
        bool operator==(const RangeIterator&) const = default;

    private:
        const OrvSharedPtr<Attribute>* m_slot = nullptr;
    };
    using iterator = RangeIterator<Attribute>;
    using const_iterator = RangeIterator<const Attribute>;

    ListValue& operator=(const ListValue&) = delete;
    ~ListValue() override;

    bool IsEmpty() const noexcept { return m_attributes.empty(); }
    std::uint32_t GetSize() const noexcept { return static_cast<std::uint32_t>(m_attributes.size()); }
    /// Looks into nested lists as well, even unspecified ones.
    bool HasAnySpecifiedValue() const;

    /// Null when absent.
    virtual const Attribute* FindAttribute(const AttributeId& id) const = 0;
    Attribute* FindAttribute(const AttributeId& id) {
        return const_cast<Attribute*>(std::as_const(*this).FindAttribute(id));
    }
    const Attribute* FindAttributeByIndex(std::uint32_t index) const noexcept { return AtOrNull(index); }
    Attribute* FindAttributeByIndex(std::uint32_t index) noexcept { return AtOrNull(index); }

    /// Raise `CPExceptionIndexOutOfBounds`.
    const Attribute& GetAttributeByIndex(std::uint32_t index) const { return At(index); }
    Attribute& GetAttributeByIndex(std::uint32_t index) { return At(index); }

    /// Keeps the attribute that was added last alive, whatever becomes of the list, which must not be empty.
    OrvSharedPtr<Attribute> ShareLastAttribute() noexcept { return m_attributes.back(); }
    /// Keeps one of the attributes alive beyond its place in the list. Null unless the list holds that very object.
    OrvSharedPtr<Attribute> ShareAttribute(const Attribute& attribute);

    /// Each adds at the end and returns the attribute as stored. The first stores a copy.
    Attribute& AddAttribute(const Attribute& attribute);
    Attribute& AddAttribute(OrvSharedPtr<Attribute> attribute);

    /// Adds an empty list of the given syntax and returns it. A list-item identifier that is not constant receives the
    /// index which the new item got.
    ListValue& AddListAttribute(const AttributeId& id, AttributeValueEnum syntax);
    ListValue& AddListAttribute(AttributeId& id, AttributeValueEnum syntax);

    /// Does nothing unless the list holds that very object.
    void DeleteAttribute(const Attribute* attribute);
    virtual void DeleteAllAttributes();

    iterator begin() noexcept { return iterator(m_attributes.data()); }
    iterator end() noexcept { return iterator(m_attributes.data() + m_attributes.size()); }
    const_iterator begin() const noexcept { return const_iterator(m_attributes.data()); }
    const_iterator end() const noexcept { return const_iterator(m_attributes.data() + m_attributes.size()); }

    /// An iterator made for the other kind of list raises `CPExceptionAttributeValueTypeMismatch`.
    virtual std::unique_ptr<ListValueIterator> GetIterator() const = 0;
    bool IsValid(const ListValueIterator& position) const { return IndexOf(position) < GetSize(); }
    void Increment(ListValueIterator& position) const { position.m_position = IndexOf(position) + 1; }
    const Attribute& GetAttribute(const ListValueIterator& position) const { return At(IndexOf(position)); }
    Attribute& GetAttribute(const ListValueIterator& position) { return At(IndexOf(position)); }
    /// Leaves the iterator on the attribute that followed.
    void DeleteAttribute(ListValueIterator& position) { RemoveAt(IndexOf(position)); }

    /// Equality that passes over the ignored members of collections: those of the first collection on the way down,
    /// or those at every depth. Unspecified lists of one kind are all equivalent.
    bool IsEquivalent(const ListValue& other, const IgnoredSettings& ignored, bool ignoreAtTopLevelOnly) const;

    void ProcessTransactorChange(Transactor* owner) override;
    bool IsEqual(const AttributeValue& other) const override;
    /// Lists of one kind all tie.
    bool LessThan(const AttributeValue& other) const override;
    /// Empty: a document spells out the attributes instead.
    CXString GetAsSemtraString() const override;

protected:
    /// Selects the constructors that share the other list's attributes.
    struct Shallow {};
    using Attributes = std::vector<OrvSharedPtr<Attribute>>;

    explicit ListValue(AttributeValueEnum syntax) noexcept : AttributeValue(syntax, true) {}
    ListValue(const ListValue& other);
    ListValue(const ListValue& other, Shallow) : AttributeValue(other), m_attributes(other.m_attributes) {}

    virtual void Insert(OrvSharedPtr<Attribute> attribute) = 0;
    /// Raises `CPExceptionIndexOutOfBounds`.
    virtual void RemoveAt(std::uint32_t index) = 0;
    /// The other list is of the same kind, and both are specified.
    virtual bool HasEquivalentContents(const ListValue& other, const IgnoredSettings& ignored,
                                       bool ignoreAtTopLevelOnly) const = 0;

    // The steps of a change. The caller brackets them.

    /// The attribute has yet to be given its parent.
    Attribute& Append(OrvSharedPtr<Attribute> attribute);
    void Erase(std::uint32_t index) noexcept;
    /// Replaces the attributes and the specified flag by those of a list that is about to be thrown away.
    void TakeContentsOf(ListValue& source);
    /// Hangs one of the attributes below the owner, with a path that fits its identifier.
    void Attach(Attribute& attribute) const;

    /// Two missing values are equivalent.
    static bool AreEquivalent(const AttributeValue* a, const AttributeValue* b, const IgnoredSettings& ignored,
                              bool ignoreAtTopLevelOnly);
    static AttributeId& GetMutableId(Attribute& attribute) noexcept { return *attribute.m_id; }
    void RequireIndex(std::uint32_t index) const;
    [[noreturn]] static void RaiseNullPointer();

    Attributes m_attributes;

private:
    Attribute* AtOrNull(std::uint32_t index) const noexcept {
        return index < GetSize() ? m_attributes[index].get() : nullptr;
    }
    Attribute& At(std::uint32_t index) const;
    std::uint32_t IndexOf(const ListValueIterator& position) const;
    void Release(const OrvSharedPtr<Attribute>& attribute) const noexcept;
    void ReleaseAll() noexcept;
};

}  // namespace orvane
