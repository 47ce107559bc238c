/*
 * Keeps a collection of attributes in which each identifier occurs at most once. The base list
 * holds the members in their own order, while m_index holds a pointer to each, sorted by a 64-bit
 * key made from its identifier, so that lookups are binary searches. Whatever adds, removes or
 * replaces members has to update both, since an index entry does not keep its member alive.
 */
#include "orvane/Attributes/ListOfAttributes.h"

#include <algorithm>
#include <utility>

#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

/// Among the identifiers of one kind that can name a member, no two have the same checksum term.
std::uint64_t MakeKey(AttributeId::AttributeIdEnum kind, std::uint32_t checksumTerm) noexcept {
    constexpr int kTermBits = 32;
    // The kind fills the upper 32 bits and the term the lower ones, so kinds never collide: kind 2
    // with term 5 gives 0x0000000200000005.
    return static_cast<std::uint64_t>(kind) << kTermBits | checksumTerm;
}

std::uint64_t KeyOf(const AttributeId& id) noexcept {
    return MakeKey(id.GetAttributeIdType(), id.GetValueForChecksum());
}

// A missing member and one without a specified value both come out as null, so comparisons treat
// them alike.
const AttributeValue* SpecifiedValueOf(const Attribute* member) {
    return member != nullptr && member->HasSpecifiedValue() ? member->GetValue() : nullptr;
}

bool IsIgnored(const Attribute& member, const ListValue::IgnoredSettings& ignored) {
    return std::any_of(ignored.begin(), ignored.end(),
                       [&](const auto& setting) { return setting->IsEqual(member.GetAttributeId()); });
}

}  // namespace

ListOfAttributes::ListOfAttributes(const ListOfAttributes& other) : ListValue(other) {
    // The index is built afresh from this list's own members rather than taken from the other
    // list. Entries are gathered in list order and sorted once, which the binary search in
    // LowerBound depends on.
    m_index.reserve(GetSize());
    for (Attribute& member : *this) {
        m_index.push_back({KeyOf(member.GetAttributeId()), &member});
    }
    std::sort(m_index.begin(), m_index.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
}

ListOfAttributes& ListOfAttributes::operator=(const ListOfAttributes& other) {
    if (this != &other) {
        // The copy is complete before anything here changes, so a failure while copying leaves
        // this list intact, and the other list may even be nested inside this one.
        ListOfAttributes copy(other);
        const ChangeBracket change(GetTransactor());
        m_index.swap(copy.m_index);
        TakeContentsOf(copy);
    }
    return *this;
}

const Attribute* ListOfAttributes::FindAttribute(const AttributeId& id) const {
    return FindKey(KeyOf(id));
}

bool ListOfAttributes::AddAttribute(const AttributeId& id, std::unique_ptr<AttributeValue> value) {
    // False also answers a null value, which adds nothing; only true tells that an existing member
    // received the value.
    if (value == nullptr) {
        return false;
    }
    Attribute* member = FindAttribute(id);
    if (member == nullptr) {
        Insert(MakeShared<Attribute>(id, std::move(value)));
        return false;
    }
    const ChangeBracket change(GetTransactor());
    // The member object stays the same and only its value changes, so its index entry remains
    // valid.
    member->SetValue(std::move(value));
    return true;
}

void ListOfAttributes::DeleteAllAttributes() {
    ListValue::DeleteAllAttributes();
    m_index.clear();
}

std::unique_ptr<ListValueIterator> ListOfAttributes::GetIterator() const {
    return std::make_unique<ListOfAttributesIterator>();
}

std::unique_ptr<AttributeValue> ListOfAttributes::Clone() const {
    return std::make_unique<ListOfAttributes>(*this);
}

std::unique_ptr<AttributeValue> ListOfAttributes::ShallowClone() const {
    return std::unique_ptr<AttributeValue>(new ListOfAttributes(*this, Shallow()));
}

bool ListOfAttributes::Assign(const AttributeValue& other) {
    const ListOfAttributes* collection = other.As<ListOfAttributes>();
    if (collection != nullptr) {
        *this = *collection;
    }
    return collection != nullptr;
}

void ListOfAttributes::Insert(OrvSharedPtr<Attribute> member) {
    const AttributeId& id = member->GetAttributeId();
    if (id.As<ListOfValuesItemId>() != nullptr) {
        Raise<CPExceptionInappropriateAttributeId>(
            {FailureCategory::kDefinition,
             "Attributes with a ListOfValuesItemId AttributeId are not allowed in this list!"});
    }
    // The key is taken, and both refusals are made, before the bracket opens, so a rejected member
    // leaves list and index untouched.
    const std::uint64_t key = KeyOf(id);
    if (FindKey(key) != nullptr) {
        Raise<CPExceptionDuplicateAttributeId>(
            {FailureCategory::kDefinition,
             "An entry already exists in this index with the key=%s! Insertion failed! Perhaps you should be using a "
             "Set...() method.\r\n"},
            id.GetDumpDisplayString(true));
    }
    const ChangeBracket change(GetTransactor());
    // Filed first, so that a member that is in the list can always be found.
    Attribute& added = *member;
    // Inserting at the lower bound keeps the index sorted. The reference added stays good after
    // the pointer is moved into the list, because the move passes on ownership and not the object.
    const auto filed = m_index.insert(LowerBound(key), {key, &added});
    try {
        Append(std::move(member));
    } catch (...) {
        m_index.erase(filed);
        throw;
    }
    try {
        Attach(added);
    } catch (...) {
        // A member is in the list only once it is attached to it.
        std::erase_if(m_index, [&](const IndexEntry& entry) { return entry.member == &added; });
        // Append placed the new member last, so that is the position to undo.
        Erase(GetSize() - 1);
        throw;
    }
}

void ListOfAttributes::RemoveAt(std::uint32_t index) {
    const Attribute* member = &GetAttributeByIndex(index);
    const ChangeBracket change(GetTransactor());
    // The index is in key order, so a list position says nothing about the place of the entry; it
    // is sought by address. It goes before the member does, so no entry is left pointing at a
    // destroyed attribute.
    std::erase_if(m_index, [&](const IndexEntry& entry) { return entry.member == member; });
    Erase(index);
}

bool ListOfAttributes::HasEquivalentContents(const ListValue& other, const IgnoredSettings& ignored,
                                             bool ignoreAtTopLevelOnly) const {
    const IgnoredSettings none;
    // When settings are ignored at the top level only, nested values are compared against an empty
    // set of ignored ones.
    const IgnoredSettings& ignoredBelow = ignoreAtTopLevelOnly ? none : ignored;
    const auto isMatchedThere = [&](const Attribute& member) {
        const Attribute* counterpart = other.FindAttribute(member.GetAttributeId());
        return IsIgnored(member, ignored) || AreEquivalent(SpecifiedValueOf(&member), SpecifiedValueOf(counterpart),
                                                           ignoredBelow, ignoreAtTopLevelOnly);
    };
    const auto isMissingHere = [&](const Attribute& member) {
        return member.HasSpecifiedValue() && FindAttribute(member.GetAttributeId()) == nullptr &&
               !IsIgnored(member, ignored);
    };
    // The first pass compares each member here with its counterpart; the second looks only for
    // members the other list has in addition. An extra member there makes the lists differ if it
    // has a specified value and is not ignored.
    return std::all_of(begin(), end(), isMatchedThere) && std::none_of(other.begin(), other.end(), isMissingHere);
}

CXString ListOfAttributes::DescribeContents(bool /*verbose*/) const {
    return formatToCXString("LOfA: %ld items. More info available from Dump() method.", GetSize());
}

ListOfAttributes::Index::const_iterator ListOfAttributes::LowerBound(std::uint64_t key) const noexcept {
    // Finds the first entry whose key is not below the one sought. With keys 10, 20 and 30, both
    // 20 and 15 lead to the second entry, and 40 leads to the end; FindKey therefore still checks
    // for the end and for equality.
    return std::partition_point(m_index.begin(), m_index.end(), [=](const auto& entry) { return entry.key < key; });
}

Attribute* ListOfAttributes::FindKey(std::uint64_t key) const noexcept {
    const auto entry = LowerBound(key);
    return entry != m_index.end() && entry->key == key ? entry->member : nullptr;
}

Attribute* ListOfAttributes::FindFeature(tagFeatureEnum feature) const noexcept {
    // Builds the key straight from the feature number, without an identifier object. It has to
    // match what KeyOf yields for that feature's identifier, or the member is not found.
    return FindKey(MakeKey(FeatureId::kKind, FeatureId::GetValueForChecksumStatic(feature)));
}

}  // namespace orvane
