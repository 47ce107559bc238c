#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/SpecialPages/SpecialPageSummaryItem.h"

namespace orvane {

/// The rows the user selected, each a clone of a row of the summary list they were taken from, so that both refer to
/// the same items.
///
/// The special-pages services and the lists walk a selection with its own read position (`ResetIndex`, then
/// `GetNextSelectedItem` while `HasMoreSelectedItems`) and leave it at its end. Nothing is checked: ask
/// `HasMoreSelectedItems` or `AreAnySelected` first.
class ORVANE_API SelectedSpecialPageItems {
public:
    SelectedSpecialPageItems() noexcept = default;
    /// Shares the rows; the copy's read position stands at the first row.
    SelectedSpecialPageItems(const SelectedSpecialPageItems& other);
    SelectedSpecialPageItems& operator=(const SelectedSpecialPageItems& other);

    /// Appends a clone of the row, without looking for duplicates.
    void AddSelectedItem(const SpecialPageSummaryItem& row);
    void Empty() noexcept;

    bool AreAnySelected() const noexcept { return !m_rows.empty(); }
    std::uint32_t GetNumberSelected() const noexcept { return static_cast<std::uint32_t>(m_rows.size()); }
    /// True when every row has the class of the first one; always for fewer than two rows.
    bool AreItemsOfOneType() const;
    const SpecialPageSummaryItem& GetFirstSelectedItem() const noexcept { return *m_rows.front(); }

    void ResetIndex() const noexcept { m_position = 0; }
    bool HasMoreSelectedItems() const noexcept { return m_position < m_rows.size(); }
    const SpecialPageSummaryItem& GetNextSelectedItem() const noexcept { return *m_rows[m_position++]; }

    /// The rows' pages texts joined by ", "; a row without text adds no separator after itself.
    CXString GetPagesControlString() const;
    void Dump(bool /*verbose*/) const {}

private:
    std::vector<SharedSummaryItem> m_rows;
    mutable std::size_t m_position = 0;
};

}  // namespace orvane
