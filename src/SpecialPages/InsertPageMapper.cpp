/*
 * Keeps, for each page, a list of the entries placed after it; an entry's place in that list and
 * the order number it carries are separate values, brought into line when needed. Adding, deleting
 * and swapping edit the list, while new orders go through the entry's insert, which can reach
 * observers that call back in. Renumbering therefore computes all changes first and stores them
 * last, and a swap looks up its entry again after storing. Longer moves are chains of swaps
 * between neighbours.
 */
#include "orvane/SpecialPages/InsertPageMapper.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "orvane/SpecialPages/InsertItem.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

// Steps added to a place within a page, where place 0 is the front.
constexpr std::int32_t kTowardsTheBack = 1;
constexpr std::int32_t kTowardsTheFront = -1;

void StoreOrder(const SharedPageEntry& entry, std::int32_t order) {
    entry->SetOrder(order);
    entry->GetInsertItem().UpdatePageIndex(entry);
}

/// A new order worked out for an entry, and the order the entry had then.
struct NewOrder {
    SharedPageEntry entry;
    std::int32_t from;
    std::int32_t to;
};

/// New orders, all worked out before the first is stored: each store may reach an observer that calls the list
/// again and changes the mapper under a walk.
using NewOrders = std::vector<NewOrder>;

/// An entry whose order an observer has changed since stores none: the observer's order is the later one.
void StoreOrders(const NewOrders& orders) {
    for (const NewOrder& order : orders) {
        if (order.entry->GetOrder() == order.from) {
            StoreOrder(order.entry, order.to);
        }
    }
}

/// The entry itself, or else the first one equal to it.
InsertPageMapper::Entries::iterator Find(InsertPageMapper::Entries& entries, const SharedPageEntry& entry) {
    // Identity is tried first, since an equal entry may stand ahead of the wanted one.
    const auto same = std::ranges::find(entries, entry);
    return same != entries.end()
               ? same
               : std::ranges::find_if(entries, [&](const SharedPageEntry& element) { return *element == *entry; });
}

// Numbers entries by where they stand, whatever their orders were: 0, 2, 2, 5 becomes 0, 1, 2, 3,
// and only the second and fourth entries are stored.
void MakeOrdersPlaces(const InsertPageMapper::Entries& entries) {
    NewOrders orders;
    std::int32_t place = 0;
    for (const SharedPageEntry& element : entries) {
        if (element->GetOrder() != place) {
            orders.emplace_back(element, element->GetOrder(), place);
        }
        ++place;
    }
    StoreOrders(orders);
}

/// The new orders of one page, appended.
void RationalizePage(const InsertPageMapper::Entries& entries, NewOrders& renumbered) {
    // Here the order values decide, not the places in the list: entries with orders 4, 1, 4 get 1,
    // 0, 2. The list itself is not rearranged.
    std::vector<std::int32_t> orders;
    orders.reserve(entries.size());
    for (const SharedPageEntry& element : entries) {
        orders.push_back(element->GetOrder());
    }
    std::ranges::sort(orders);
    bool needed = false;
    for (std::size_t rank = 0; rank < orders.size(); ++rank) {
        needed = needed || orders[rank] != static_cast<std::int32_t>(rank);
    }
    if (!needed) {
        return;
    }
    // The ranks of one order are handed out in list order.
    std::vector<bool> taken(orders.size(), false);
    for (const SharedPageEntry& element : entries) {
        const auto first = std::ranges::lower_bound(orders, element->GetOrder());
        auto rank = static_cast<std::size_t>(std::distance(orders.begin(), first));
        // This cannot run past the end: an order held by three entries fills three neighbouring
        // slots in the sorted copy, one for each of them.
        while (taken[rank]) {
            ++rank;
        }
        taken[rank] = true;
        if (static_cast<std::int32_t>(rank) != element->GetOrder()) {
            renumbered.emplace_back(element, element->GetOrder(), static_cast<std::int32_t>(rank));
        }
    }
}

}  // namespace

std::uint32_t InsertPageMapper::GetTotalInsertsAfterPage(std::uint32_t page) const {
    const auto found = m_pages.find(page);
    return found != m_pages.end() ? static_cast<std::uint32_t>(found->second.size()) : 0;
}

// An entry without an order goes to the end and takes the entry count as its order. One that has
// an order goes ahead of the first entry with an equal or higher order; the others keep theirs, so
// duplicates and gaps can remain until a renumbering.
std::int32_t InsertPageMapper::AddInsert(const SharedPageEntry& entry) {
    const auto found = m_pages.find(entry->GetAfterPage());
    if (found == m_pages.end()) {
        if (entry->GetOrder() == InsertPageMappingItem::kUnassignedOrder) {
            entry->SetOrder(0);
        }
        m_pages[entry->GetAfterPage()].push_back(entry);
        return entry->GetOrder();
    }
    Entries& entries = found->second;
    if (entry->GetOrder() == InsertPageMappingItem::kUnassignedOrder) {
        entry->SetOrder(static_cast<std::int32_t>(entries.size()));
        entries.push_back(entry);
        return entry->GetOrder();
    }
    const auto before = std::ranges::find_if(
        entries, [&](const SharedPageEntry& element) { return element->GetOrder() >= entry->GetOrder(); });
    entries.insert(before, entry);
    return entry->GetOrder();
}

// With keepOrders the remaining orders keep their gap. Otherwise the entries behind the deleted
// one are numbered by their new places: deleting the second of four stores 1 and 2 for the last
// two.
void InsertPageMapper::DeleteInsert(const SharedPageEntry& entry, bool keepOrders) {
    const auto found = m_pages.find(entry->GetAfterPage());
    if (found == m_pages.end() || found->second.empty()) {
        return;
    }
    Entries& entries = found->second;
    const auto deleted = Find(entries, entry);
    if (deleted == entries.end()) {
        return;
    }
    NewOrders orders;
    if (!keepOrders) {
        auto later = std::next(deleted);
        for (auto place = static_cast<std::int32_t>(std::distance(entries.begin(), later)); later != entries.end();
             ++later, ++place) {
            orders.emplace_back(*later, (*later)->GetOrder(), place - 1);
        }
    }
    // Erased before any order is stored, so that observers called by the stores no longer find the
    // entry here.
    entries.erase(deleted);
    StoreOrders(orders);
}

// Matches the entry itself, never merely an equal one, so -1 also means that this mapper does not
// hold it.
std::int64_t InsertPageMapper::GetPosition(const SharedPageEntry& entry) const {
    const auto found = m_pages.find(entry->GetAfterPage());
    if (found == m_pages.end()) {
        return -1;
    }
    const Entries& entries = found->second;
    const auto same = std::ranges::find(entries, entry);
    return same != entries.end() ? std::distance(entries.begin(), same) : -1;
}

// Gives a page's entries distinct orders, so that sorting selected rows by order follows the list.
void InsertPageMapper::SetOrdersToPlaces(std::uint32_t page) {
    const auto found = m_pages.find(page);
    if (found != m_pages.end()) {
        MakeOrdersPlaces(found->second);
    }
}

InsertPageMapper& InsertPageMapper::HolderOf(const SharedPageEntry& entry) {
    return GetPosition(entry) >= 0 ? *this : entry->GetInsertItem().GetPageMapper();
}

// The place needs its own test: for a missing entry, -1 plus a step of 1 would give the
// valid-looking target 0.
bool InsertPageMapper::HasNeighbour(const SharedPageEntry& entry, std::int32_t step) const {
    const std::int64_t place = GetPosition(entry);
    const std::int64_t target = place + step;
    return place >= 0 && target >= 0 && target < std::int64_t{GetTotalInsertsAfterPage(entry->GetAfterPage())};
}

bool InsertPageMapper::SwapWithNeighbour(const SharedPageEntry& entry, std::int32_t step) {
    if (!HasNeighbour(entry, step)) {
        return false;
    }
    // The swap below writes places as orders, which fits only if the page's other entries are
    // numbered by place too.
    MakeOrdersPlaces(m_pages[entry->GetAfterPage()]);
    // Storing the orders may have let observers call the list again, and a rebuild hand the entry to another mapper.
    InsertPageMapper& holder = HolderOf(entry);
    // Checked again because observers may have left the entry at an edge or removed it. The
    // renumbering already stored stays.
    if (!holder.HasNeighbour(entry, step)) {
        return false;
    }
    Entries& entries = holder.m_pages[entry->GetAfterPage()];
    const std::int64_t place = holder.GetPosition(entry);
    const std::int64_t target = place + step;
    const auto moved = std::next(entries.begin(), place);
    const auto other = std::next(entries.begin(), target);
    // A copy, because observers reached by the first update below may change the list and
    // invalidate the iterators.
    const SharedPageEntry neighbour = *other;
    (*moved)->SetOrder(static_cast<std::int32_t>(target));
    neighbour->SetOrder(static_cast<std::int32_t>(place));
    // The one further back is relinked ahead of the other: in a, b, c, promoting c gives a, c, b.
    if (step == kTowardsTheFront) {
        entries.splice(other, entries, moved);
    } else {
        entries.splice(moved, entries, other);
    }
    // Both orders and the list are final before either insert is told, so no observer meets a
    // half-done swap.
    entry->GetInsertItem().UpdatePageIndex(entry);
    neighbour->GetInsertItem().UpdatePageIndex(neighbour);
    return true;
}

void InsertPageMapper::PromoteInsert(const SharedPageEntry& entry) {
    static_cast<void>(SwapWithNeighbour(entry, kTowardsTheFront));
}

void InsertPageMapper::DemoteInsert(const SharedPageEntry& entry) {
    static_cast<void>(SwapWithNeighbour(entry, kTowardsTheBack));
}

void InsertPageMapper::MoveInsert(const SharedPageEntry& entry, std::int32_t steps) {
    const std::int32_t step = steps > 0 ? kTowardsTheBack : kTowardsTheFront;
    // Counted in 64 bits, as negating the lowest 32-bit value would overflow. Zero steps do
    // nothing, and reaching an edge ends the move with the earlier swaps kept.
    for (std::int64_t left = steps > 0 ? steps : -std::int64_t{steps}; left > 0; --left) {
        // Each swap stores orders, and a rebuild that an observer runs meanwhile hands the entry to another mapper.
        if (!HolderOf(entry).SwapWithNeighbour(entry, step)) {
            return;
        }
    }
}

// True means that some order needed changing, even if an observer's later order kept it from being
// stored.
bool InsertPageMapper::RationalizeOrderPositionsForAllEntries() {
    NewOrders renumbered;
    for (const auto& [page, entries] : m_pages) {
        RationalizePage(entries, renumbered);
    }
    StoreOrders(renumbered);
    return !renumbered.empty();
}

CXString InsertPageMapper::GetDumpDisplayString(bool /*verbose*/) const {
    std::wstring text = L"InsertPageMapper contents:\n";
    for (const auto& [page, entries] : m_pages) {
        text += InternalOrvaneCP::formatToCXString("\tAfter Page %ld:\n", page).View();
        for (const SharedPageEntry& element : entries) {
            text += InternalOrvaneCP::formatToCXString("\t\t%s\n", element->GetDumpDisplayString(false)).View();
        }
    }
    return CXString(text);
}

}  // namespace orvane
