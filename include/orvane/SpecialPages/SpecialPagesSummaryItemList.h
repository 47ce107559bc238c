#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "orvane/Platform/Export.h"
#include "orvane/SpecialPages/SpecialPageSummaryItem.h"

namespace orvane {

class SpecialPagesServices;

/// The dialog's list of special pages: one row per specified cover, per page range of each exception and per page
/// position of each insert, in page order.
///
/// The rows refer to the items of the services that filled the list, and are valid until the next edit of the special
/// pages; fill the list again after every edit. Walk it with `ResetIndex`, then `GetNextItem` while `HasMoreItems`.
class ORVANE_API SpecialPagesSummaryItemList {
public:
    using Rows = std::vector<SharedSummaryItem>;

    SpecialPagesSummaryItemList() noexcept = default;
    SpecialPagesSummaryItemList(const SpecialPagesSummaryItemList&) = delete;
    SpecialPagesSummaryItemList& operator=(const SpecialPagesSummaryItemList&) = delete;

    const Rows& GetItemList() const noexcept { return m_rows; }
    Rows& GetItemList() noexcept { return m_rows; }
    std::uint32_t GetSize() const noexcept { return static_cast<std::uint32_t>(m_rows.size()); }
    bool IsEmpty() const noexcept { return m_rows.empty(); }
    /// Rows of the kinds front or back cover, exception, insert.
    std::uint32_t GetNumberOfCoverSummaryItems() const;
    std::uint32_t GetNumberOfExceptionSummaryItems() const;
    std::uint32_t GetNumberOfInsertSummaryItems() const;

    /// Replaces the rows by those of the kinds asked for, stably sorted; rows that compare equal stay in the order
    /// front cover, back cover, exceptions, inserts. The services make the objects they lack. The read position is not
    /// moved.
    void PopulateFromSpecialPages(const SpecialPagesServices& services, bool covers, bool exceptions, bool inserts);

    /// Takes the row and appends it; nothing is sorted.
    void AddSummaryItem(std::unique_ptr<SpecialPageSummaryItem> row);

    void ResetIndex() const noexcept { m_position = 0; }
    bool HasMoreItems() const noexcept { return m_position < m_rows.size(); }
    const SpecialPageSummaryItem& GetNextItem() const noexcept { return *m_rows[m_position++]; }
    SpecialPageSummaryItem& GetNextItem() noexcept { return *m_rows[m_position++]; }

    /// The sort predicate.
    static bool LessPage(SharedSummaryItem a, SharedSummaryItem b) { return a->LessThan(*b); }

    void Dump(bool /*verbose*/) const {}

private:
    std::uint32_t CountRowsOf(SpecialPageSummaryItem::OrderEnum kind) const;

    Rows m_rows;
    mutable std::size_t m_position = 0;
};

}  // namespace orvane
