#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <vector>

#include "orvane/Identifiers/ValueEnum.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class ListOfValues;
class ValSetIterator;

/// A set of options: the operand of a multi-value condition, the values a disable condition looks at, and the working
/// sets of the option feature states.
///
/// Members are ordered by value number, smallest first, and every walk follows that order; a value is a member at most
/// once. Lookups, insertions and removals are logarithmic. For a feature that holds several options, an empty set and
/// the set of `VAL_UNSPECIFIED` alone both mean "no value".
class ORVANE_API ValSet {
public:
    /// The most values the constructor from a list of numbers takes.
    static constexpr std::size_t kMaxListedValues = 35;
    /// Ends a list of numbers early.
    static constexpr std::int32_t kEndOfList = -1;

    ValSet() = default;
    /// Adds the values in turn and stops at the first `kEndOfList`; more than `kMaxListedValues` are refused.
    ValSet(std::initializer_list<std::int32_t> values);
    /// The same written with parentheses, `ValSet(VAL_A, VAL_B)`; a single value must be asked for explicitly.
    template <typename... Values>
    requires(sizeof...(Values) >= 1 && sizeof...(Values) <= kMaxListedValues &&
             ((std::same_as<Values, tagValueEnum> ||
               std::same_as<Values, std::int32_t>)&&...)) explicit(sizeof...(Values) == 1) ValSet(Values... values)
        : ValSet(std::initializer_list<std::int32_t>{static_cast<std::int32_t>(values)...}) {}
    explicit ValSet(const std::vector<ValueId>& values);
    /// An unspecified list gives the set of `VAL_UNSPECIFIED` alone; every element is read as an option.
    explicit ValSet(const ListOfValues& list);

    void Add(const ValueId& value) { m_members.insert(value.GetValueEnum()); }
    void Add(tagValueEnum value) { m_members.insert(value); }
    void AddSet(const ValSet& other) { m_members.insert(other.m_members.begin(), other.m_members.end()); }
    void Erase(const ValueId& value) { m_members.erase(value.GetValueEnum()); }
    void Remove(const ValueId& value) { Erase(value); }
    void RemoveSet(const ValSet& other);
    void Clear() noexcept { m_members.clear(); }

    std::uint32_t GetSize() const noexcept { return static_cast<std::uint32_t>(m_members.size()); }
    bool IsEmpty() const noexcept { return m_members.empty(); }
    bool Contains(tagValueEnum value) const { return m_members.contains(value); }
    bool Contains(const ValueId& value) const { return Contains(value.GetValueEnum()); }
    /// Every member of the other is one of this; true for an empty other.
    bool Contains(const ValSet& other) const;
    /// Some member of the other is one of this; false for an empty other.
    bool AreAnyValuesCommon(const ValSet& other) const;
    /// Empty, or `VAL_UNSPECIFIED` alone.
    bool IsUnspecified() const noexcept {
        return m_members.empty() || (m_members.size() == 1 && *m_members.begin() == VAL_UNSPECIFIED);
    }

    friend bool operator==(const ValSet&, const ValSet&) = default;
    /// Lexicographic over the ordered members; a proper prefix is less.
    friend bool operator<(const ValSet& a, const ValSet& b) noexcept { return a.m_members < b.m_members; }

    ValSetIterator GetIterator() const;
    /// The members in order, as numbers; the walk that allocates nothing.
    const std::set<tagValueEnum>& GetMembers() const noexcept { return m_members; }
    OrvSharedPtr<std::vector<ValueId>> GetValuesAsVectorOfValueId() const;

    /// "{A4, Letter}": built-in values by their symbolic names, run-time values by the names the dictionary holds.
    CXString GetDumpDisplayString(bool verbose) const;
    /// Empty for an empty set, else "ValSet (2): [" and each member's dump text followed by a blank, then "]".
    CXString GetDebugDisplayString() const;
    void Dump() const {}

private:
    std::set<tagValueEnum> m_members;
};

/// Walks a set in order. The set must outlive the iterator and stay unchanged meanwhile.
class ORVANE_API ValSetIterator {
public:
    explicit ValSetIterator(const ValSet& set) noexcept : m_set(&set), m_next(set.GetMembers().begin()) {}

    bool IsAtEnd() const noexcept { return m_next == m_set->GetMembers().end(); }
    /// Raises `CPExceptionIteratorOutOfBounds` past the last member, without moving.
    ValueId GetItemThenIncrement();

private:
    const ValSet* m_set;
    std::set<tagValueEnum>::const_iterator m_next;
};

inline ValSetIterator ValSet::GetIterator() const {
    return ValSetIterator(*this);
}

}  // namespace orvane
