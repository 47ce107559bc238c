#pragma once

#include <cstdint>
#include <list>
#include <map>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/SpecialPages/InsertPageMappingItem.h"

namespace orvane {

/// For every page, the page entries of all inserts of one insert list that go after it, front first.
///
/// Whenever the mapper changes an entry's order it has the entry's insert item store it
/// (`InsertItem::UpdatePageIndex`). Moves find an entry by its place in its page's list, so orders that differ from
/// places (gaps or ties left by an add with a given order) are renumbered before an entry is moved; a move past either
/// end of the list does nothing. A move whose stores let an observer rebuild the list goes on, place by place, in the
/// mapper that holds the entry then. A page whose list became empty stays in the map. A copy shares the entries. Orders
/// that change together are all worked out before the first is stored, since each store may reach an observer that
/// calls the list again; an entry whose order such an observer changes in the meantime keeps the observer's.
class ORVANE_API InsertPageMapper {
public:
    using Entries = std::list<SharedPageEntry>;

    std::uint32_t GetTotalInsertsAfterPage(std::uint32_t page) const;
    /// True when any page entry goes after the page.
    bool HasInsertsAfterPage(std::uint32_t page) const { return GetTotalInsertsAfterPage(page) != 0; }

    /// Order -1 goes last; a given order goes in front of the first entry whose order is not less, and the orders stay
    /// as they are until the next renumbering. Returns the entry's order.
    std::int32_t AddInsert(const SharedPageEntry& entry);
    /// Removes the first entry equal to this one; unless `keepOrders`, the later entries of the page move up.
    void DeleteInsert(const SharedPageEntry& entry, bool keepOrders);
    void DeleteAllInserts() noexcept { m_pages.clear(); }

    /// `steps` places towards the back, or towards the front when negative.
    void MoveInsert(const SharedPageEntry& entry, std::int32_t steps);
    void PromoteInsert(const SharedPageEntry& entry);
    void DemoteInsert(const SharedPageEntry& entry);
    /// Makes the orders of each page run 0 .. n-1, equal orders numbered in list order. True when any changed.
    bool RationalizeOrderPositionsForAllEntries();
    /// Makes every order of the page its place in the page's list, storing each order that changes.
    void SetOrdersToPlaces(std::uint32_t page);
    /// Takes out the entries of the insert items that `keep` refuses; stores nothing.
    template <typename Keep>
    void KeepOnlyEntriesOf(const Keep& keep) {
        for (auto& [page, entries] : m_pages) {
            std::erase_if(entries, [&](const SharedPageEntry& element) { return !keep(element->GetInsertItem()); });
        }
    }

    /// The entry's place in its page's list, or -1.
    std::int64_t GetPosition(const SharedPageEntry& entry) const;

    CXString GetDumpDisplayString(bool verbose) const;
    void Dump(bool /*verbose*/) const {}

private:
    /// Swaps the entry with its neighbour `step` (+1 or -1) places away; false when there is none.
    bool SwapWithNeighbour(const SharedPageEntry& entry, std::int32_t step);
    /// True when the entry is here and has a neighbour `step` places away.
    bool HasNeighbour(const SharedPageEntry& entry, std::int32_t step) const;
    /// This mapper while it holds the entry; else the mapper of the entry's insert item, to which a rebuild of the
    /// list, run by an observer while a step stored orders, has handed the entries of that step.
    InsertPageMapper& HolderOf(const SharedPageEntry& entry);

    std::map<std::uint32_t, Entries> m_pages;
};

}  // namespace orvane
