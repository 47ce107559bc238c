/*
 * Builds sets of option values from literal lists, vectors or attribute lists, compares them, and
 * turns them into text. The constructors feed their values through Add, while the queries and
 * printers walk the member container. An iterator hands the members out one at a time and raises
 * an exception once it is past the last.
 */
#include "orvane/ConstraintEngine/Conditions/ValSet.h"

#include <algorithm>

#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Support/Failure.h"

namespace orvane {

ValSet::ValSet(std::initializer_list<std::int32_t> values) {
    // The limit applies to the whole list, including an end marker and anything after it.
    if (values.size() > kMaxListedValues) {
        Raise<CPExceptionInvalidArgument>("A ValSet is built from at most %u listed values, not %u.",
                                          static_cast<std::uint32_t>(kMaxListedValues),
                                          static_cast<std::uint32_t>(values.size()));
    }
    for (const std::int32_t value : values) {
        // The marker itself is not added and ends the reading: {A, kEndOfList, B} gives a set
        // holding only A.
        if (value == kEndOfList) {
            break;
        }
        Add(static_cast<tagValueEnum>(value));
    }
}

ValSet::ValSet(const std::vector<ValueId>& values) {
    for (const ValueId& value : values) {
        Add(value);
    }
}

ValSet::ValSet(const ListOfValues& list) {
    // An unspecified list becomes a set with the one member VAL_UNSPECIFIED, which keeps it
    // distinct from a specified list without items, whose set is empty.
    if (!list.IsSpecified()) {
        Add(VAL_UNSPECIFIED);
        return;
    }
    for (std::uint32_t index = 0; index < list.GetSize(); ++index) {
        const AttributeValue* item = list.GetAttributeValueByIndex(index);
        // Null items are skipped, so the set can be smaller than the list. An item that is not an
        // option raises instead, and no set is constructed.
        if (item == nullptr) {
            continue;
        }
        const OptionValue* option = item->As<OptionValue>();
        if (option == nullptr) {
            Raise<CPExceptionAttributeValueTypeMismatch>("A ValSet holds options only, not a value of syntax %s.",
                                                         item->GetTypeDebugDisplayString(false));
        }
        Add(option->GetValueIdValue());
    }
}

void ValSet::RemoveSet(const ValSet& other) {
    for (const tagValueEnum value : other.m_members) {
        m_members.erase(value);
    }
}

// With members {A, B, C}, {A, C} is contained and {A, D} is not. An empty other set is always
// contained.
bool ValSet::Contains(const ValSet& other) const {
    return std::ranges::all_of(other.m_members, [this](tagValueEnum value) { return Contains(value); });
}

// One shared member is enough: {A, B} and {B, C} give true. If either set is empty the answer is
// false.
bool ValSet::AreAnyValuesCommon(const ValSet& other) const {
    return std::ranges::any_of(other.m_members, [this](tagValueEnum value) { return Contains(value); });
}

OrvSharedPtr<std::vector<ValueId>> ValSet::GetValuesAsVectorOfValueId() const {
    return OrvSharedPtr<std::vector<ValueId>>(
        std::make_unique<std::vector<ValueId>>(m_members.begin(), m_members.end()));
}

namespace {

/// A built-in value by its symbolic name, a value defined at run time by the name its dictionary entry holds.
CXString MemberName(tagValueEnum value) {
    // The two kinds need different lookups because a value defined at run time has its name in the
    // dictionary entry.
    const ValueId id(value);
    return id.IsDynamicallyGeneratedAttributeId() ? id.GetValueName() : ValueId::GetValueEnumString(value, true);
}

}  // namespace

CXString ValSet::GetDumpDisplayString(bool /*verbose*/) const {
    CXString text = L"{";
    // The separator is empty for the first member only, so the text reads {A, B}, and {} for an
    // empty set.
    const wchar_t* separator = L"";
    for (const tagValueEnum value : m_members) {
        text += separator;
        text += MemberName(value);
        separator = L", ";
    }
    return text + L"}";
}

CXString ValSet::GetDebugDisplayString() const {
    // An empty set gives an empty string here, not a pair of brackets as in the dump form.
    if (m_members.empty()) {
        return {};
    }
    CXString text = InternalOrvaneCP::formatToCXString("ValSet (%d): [", static_cast<std::int32_t>(m_members.size()));
    for (const tagValueEnum value : m_members) {
        text += ValueId(value).GetDumpDisplayString(true) + L" ";
    }
    return text + L"]";
}

ValueId ValSetIterator::GetItemThenIncrement() {
    // The check comes before the dereference, so reading past the end raises and leaves the
    // iterator where it was.
    if (IsAtEnd()) {
        Raise<CPExceptionIteratorOutOfBounds>(
            {FailureCategory::kRuleIterator,
             "Caller attempted to retrieve a Value from a ValSet when the ValSetIterator was beyond the end. See "
             "ValSetIterator in the Velaxa online documentation for correct usage."});
    }
    // Returns the current member and moves on afterwards.
    return *m_next++;
}

}  // namespace orvane
