/*
 * Stores the attributes of a list as shared pointers and keeps each one's m_home pointing back to
 * the list that owns it. AddAttribute hands over to Insert, which a concrete list supplies and
 * which can finish with Append. Attributes that leave are released first, so that one kept alive
 * elsewhere does not point to a list it has left. Comparison runs from IsEqual through
 * IsEquivalent to HasEquivalentContents, where the concrete list compares its items.
 */
#include "orvane/Attributes/ListValue.h"

#include <algorithm>

#include "orvane/Attributes/AttributeValueFactory.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Support/Failure.h"

namespace orvane {

// Each attribute is copied into a new object, so the two lists share no items.
ListValue::ListValue(const ListValue& other) : AttributeValue(other) {
    m_attributes.reserve(other.m_attributes.size());
    for (const Attribute& attribute : other) {
        Append(MakeShared<Attribute>(attribute));
    }
}

// An attribute that somebody else still holds would otherwise keep an m_home that points to a
// destroyed list.
ListValue::~ListValue() {
    ReleaseAll();
}

// A nested list counts if anything within it is specified, even when the nested list itself is
// not.
bool ListValue::HasAnySpecifiedValue() const {
    return std::any_of(begin(), end(), [](const Attribute& attribute) {
        const AttributeValue* value = attribute.GetValue();
        return value != nullptr &&
               (value->IsSpecified() || (value->IsList() && value->GetListValue().HasAnySpecifiedValue()));
    });
}

// Looks for the very object, not for an equal one, and gives null if this list does not hold it.
OrvSharedPtr<Attribute> ListValue::ShareAttribute(const Attribute& attribute) {
    // From the end, where an attribute that has just been added is.
    const auto slot = std::find_if(m_attributes.rbegin(), m_attributes.rend(),
                                   [&](const OrvSharedPtr<Attribute>& held) { return held.get() == &attribute; });
    return slot != m_attributes.rend() ? *slot : nullptr;
}

Attribute& ListValue::AddAttribute(const Attribute& attribute) {
    return AddAttribute(MakeShared<Attribute>(attribute));
}

Attribute& ListValue::AddAttribute(OrvSharedPtr<Attribute> attribute) {
    if (!attribute) {
        RaiseNullPointer();
    }
    // The reference is taken before the pointer is moved away; it stays good because the list then
    // holds the attribute.
    Attribute& added = *attribute;
    Insert(std::move(attribute));
    return added;
}

ListValue& ListValue::AddListAttribute(const AttributeId& id, AttributeValueEnum syntax) {
    std::unique_ptr<AttributeValue> value = AttributeValueFactory::CreateAttributeValue(syntax);
    // Checked before adding, so a syntax that does not make a list leaves this one unchanged.
    if (!value->IsList()) {
        Raise<CPExceptionAttributeValueTypeMismatch>(
            "This method expects to create a list-based AttributeValue, but the specified syntax (%s) caused a %s "
            "AttributeValue to be created!",
            GetDebugDisplayString(syntax, false), value->GetTypeDebugDisplayString(false));
    }
    return AddAttribute(MakeShared<Attribute>(id, std::move(value))).GetValue()->GetListValue();
}

ListValue& ListValue::AddListAttribute(AttributeId& id, AttributeValueEnum syntax) {
    // The const view selects the other overload; without it this method would call itself without
    // end.
    ListValue& list = AddListAttribute(std::as_const(id), syntax);
    if (id.As<ListOfValuesItemId>() != nullptr) {
        // The new item is the last one, so the caller's id is given that position.
        static_cast<ListOfValuesItemId&>(id).SetItemIndex(GetSize() - 1);
    }
    return list;
}

void ListValue::DeleteAttribute(const Attribute* attribute) {
    for (std::uint32_t index = 0; index < GetSize(); ++index) {
        if (m_attributes[index].get() == attribute) {
            // The loop must end here, because the removal shifts the later items and may destroy
            // the attribute.
            RemoveAt(index);
            return;
        }
    }
}

void ListValue::DeleteAllAttributes() {
    const ChangeBracket change(GetTransactor());
    ReleaseAll();
}

bool ListValue::IsEquivalent(const ListValue& other, const IgnoredSettings& ignored, bool ignoreAtTopLevelOnly) const {
    if (GetAttributeValueType() != other.GetAttributeValueType() || IsSpecified() != other.IsSpecified()) {
        return false;
    }
    // Two unspecified lists of the same type are equivalent whatever they hold.
    return !IsSpecified() || HasEquivalentContents(other, ignored, ignoreAtTopLevelOnly);
}

void ListValue::ProcessTransactorChange(Transactor* owner) {
    AttributeValue::ProcessTransactorChange(owner);
    for (Attribute& attribute : *this) {
        Attach(attribute);
    }
}

bool ListValue::IsEqual(const AttributeValue& other) const {
    return other.IsList() && IsEquivalent(other.GetListValue(), {}, true);
}

bool ListValue::LessThan(const AttributeValue& other) const {
    // Only the types are ordered, so any two lists of the same type tie. Code that sorts values
    // therefore has to settle ties with IsEqual.
    return GetAttributeValueType() < other.GetAttributeValueType();
}

CXString ListValue::GetAsSemtraString() const {
    return {};
}

// Neither checks the attribute nor opens a ChangeBracket; Insert does both before it calls this.
Attribute& ListValue::Append(OrvSharedPtr<Attribute> attribute) {
    Attribute& added = *m_attributes.emplace_back(std::move(attribute));
    added.m_home = this;
    // No parent will come to make it adopt its value, which could then not tell whether it is a secret.
    if (GetTransactor() == nullptr) {
        added.AdoptValue();
    }
    return added;
}

void ListValue::Erase(std::uint32_t index) noexcept {
    // Must come before the erasure, which destroys the pointer that is passed here. The items
    // behind it are not renumbered; that is left to the caller.
    Release(m_attributes[index]);
    m_attributes.erase(m_attributes.begin() + index);
}

void ListValue::TakeContentsOf(ListValue& source) {
    ReleaseAll();
    // The list was just emptied, so source is left with no attributes and its destructor releases
    // none of those taken over.
    m_attributes.swap(source.m_attributes);
    AttributeValue::operator=(source);
    for (Attribute& attribute : *this) {
        // Must precede ProcessTransactorChange: without a transactor, Attach passes over
        // attributes whose home is another list.
        attribute.m_home = this;
    }
    ProcessTransactorChange(GetTransactor());
}

void ListValue::Attach(Attribute& attribute) const {
    // A shallow copy without an owner must not pull the attributes out of the tree that they live in.
    if (GetTransactor() != nullptr || attribute.m_home == this) {
        attribute.m_home = this;
        attribute.ProcessParentTransactorChange(GetTransactor());
    }
}

bool ListValue::AreEquivalent(const AttributeValue* a, const AttributeValue* b, const IgnoredSettings& ignored,
                              bool ignoreAtTopLevelOnly) {
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    if (a->IsList() && b->IsList()) {
        // The ignored settings are handed down to nested lists only; other values are compared by
        // IsEqual.
        return a->GetListValue().IsEquivalent(b->GetListValue(), ignored, ignoreAtTopLevelOnly);
    }
    return a->IsEqual(*b);
}

void ListValue::RequireIndex(std::uint32_t index) const {
    if (index >= GetSize()) {
        Raise<CPExceptionIndexOutOfBounds>(
            "uiWhichOne (%u, 0-based) is out of range! There are %lu members in this container.", index, GetSize());
    }
}

void ListValue::RaiseNullPointer() {
    Raise<CPExceptionInvalidAttributeOperationParamter>(
        "This method does not accept an auto_ptr containing a NULL pointer!");
}

Attribute& ListValue::At(std::uint32_t index) const {
    RequireIndex(index);
    return *m_attributes[index];
}

std::uint32_t ListValue::IndexOf(const ListValueIterator& position) const {
    // Only the kind of list is compared here; the position is returned as it stands.
    if (position.m_kind != GetAttributeValueType()) {
        Raise<CPExceptionAttributeValueTypeMismatch>("Incoming ListValueIterator is the wrong type for this class!");
    }
    return position.m_position;
}

/// Only an attribute that somebody else keeps alive, a backup as a rule, needs to be told that its parent is gone.
void ListValue::Release(const OrvSharedPtr<Attribute>& attribute) const noexcept {
    // An attribute whose home is another list, as in a shallow copy, is left alone.
    if (attribute->m_home == this && attribute.use_count() != 1) {
        attribute->m_home = nullptr;
        attribute->ProcessParentTransactorChange(nullptr);
    }
}

void ListValue::ReleaseAll() noexcept {
    for (const OrvSharedPtr<Attribute>& attribute : m_attributes) {
        Release(attribute);
    }
    m_attributes.clear();
}

}  // namespace orvane
