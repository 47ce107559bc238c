#pragma once

#include <cstdint>
#include <vector>

#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class ContextSetIterator;

/// The contexts in which a constrainable feature is meant: paths from the job level to the collection that holds the
/// feature, the empty path being the job level itself.
///
/// Members keep the order in which they were added, duplicates included. Once a member with a wildcard was added the
/// set compares by wildcards for good, even after that member is erased. The named sets are read-only, built once per
/// thread on first use, and never used by the library itself: they are offered to hosts for the rules they build.
class ORVANE_API ContextSet {
public:
    ContextSet() = default;

    /// Appends without looking for an equal member.
    void Add(SettingIdentifier context);
    std::uint32_t GetSize() const noexcept { return static_cast<std::uint32_t>(m_members.size()); }
    /// Whether the context, without its list-item ids, is a member; with wildcards on either side, by wildcard match.
    bool Contains(const SettingIdentifier& context) const;
    /// Removes the first equal member.
    void Erase(const SettingIdentifier& context);
    void Clear() noexcept { m_members.clear(); }
    bool ContainsWildcards() const noexcept { return m_containsWildcards; }

    const std::vector<SettingIdentifier>& GetMembers() const noexcept { return m_members; }
    ContextSetIterator GetIterator() const;

    /// The same members in the same order; the wildcard mark does not count.
    friend bool operator==(const ContextSet& a, const ContextSet& b) { return a.m_members == b.m_members; }
    /// Lexicographic over the members by the setting order.
    friend bool operator<(const ContextSet& a, const ContextSet& b) { return a.m_members < b.m_members; }
    /// This set's members followed by the other's, duplicates kept.
    ContextSet operator|(const ContextSet& other) const;

    void Dump() const {}

    // The named sets. "Editable media-collection parents" are the special pages, the tray collections, the named
    // paper being edited, the pad's back cover, the input trays, the wrap cover and the separator sheets.

    static const ContextSet& Job();
    static const ContextSet& FrontCover();
    static const ContextSet& BackCover();
    static const ContextSet& AnyCover();
    static const ContextSet& AnyInsert();
    static const ContextSet& AnyException();
    static const ContextSet& AnyUIException();
    static const ContextSet& JobMediaCol();
    static const ContextSet& AnyCoverMediaCol();
    static const ContextSet& AnyInsertMediaCol();
    static const ContextSet& AnyJobOrSpecialPage();
    static const ContextSet& AnySpecialPage();
    static const ContextSet& AnyJobOrUISpecialPage();
    static const ContextSet& AnyJobOrSpecialPageMediaCol();
    static const ContextSet& AnyJobOrCoverOrException();
    static const ContextSet& AnyJobOrException();
    static const ContextSet& AnyJobOrUIException();
    static const ContextSet& AnyJobOrCover();
    static const ContextSet& AnyJobOrCoverMediaCol();
    static const ContextSet& AnyEditableMediaColParent();
    static const ContextSet& AnyEditableMediaCol();
    static const ContextSet& AnyEditableMediaColExceptJob();
    static const ContextSet& AnyEditableMediaColParentExceptJob();
    static const ContextSet& AnyColorAdjustmentsCol();
    static const ContextSet& AnyAdjustCustomColorCol();
    static const ContextSet& AnyJobSpecialPagePadPrinting();
    static const ContextSet& AnyJobSpecialPagePadPrintingMediaCol();
    static const ContextSet& AnyJobOrExceptionMediaCol();
    static const ContextSet& AnyInputTrayMediaCol();
    static const ContextSet& AnyHighlightMapCustomCol();
    static const ContextSet& AnyHighlightMapCustomUICol();
    static const ContextSet& AnyHighlightMapSrgbCol();
    static const ContextSet& AnyHighlightMapHsvCol();
    static const ContextSet& AnySpecialPagePadPrintingMediaColExceptJob();
    static const ContextSet& AnyEditableMediaColParentExceptInputTraysCol();
    static const ContextSet& AnySpecialPageMediaCol();

private:
    std::vector<SettingIdentifier> m_members;
    bool m_containsWildcards = false;
};

/// Walks a set in order. The set must outlive the iterator.
class ORVANE_API ContextSetIterator {
public:
    explicit ContextSetIterator(const ContextSet& set) noexcept : m_set(&set) {}

    bool IsAtEnd() const noexcept { return m_next >= m_set->GetSize(); }
    /// Both raise `CPExceptionIteratorOutOfBounds` past the last member, without moving.
    const SettingIdentifier& GetItemThenIncrement();
    void Increment();

private:
    const ContextSet* m_set;
    std::uint32_t m_next = 0;
};

inline ContextSetIterator ContextSet::GetIterator() const {
    return ContextSetIterator(*this);
}

}  // namespace orvane
