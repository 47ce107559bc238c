#pragma once

#include <utility>

#include "orvane/SpecialPages/InsertPageMappingItem.h"
#include "orvane/SpecialPages/SpecialPageSummaryItem.h"

namespace orvane {

class InsertItem;

/// The row of one page position of one insert. It shares the page entry, which outlives the insert item only as a
/// value: use the row while its list is unchanged.
class ORVANE_API InsertSummaryItem final : public SpecialPageSummaryItem {
public:
    explicit InsertSummaryItem(SharedPageEntry entry) noexcept : m_entry(std::move(entry)) {}
    InsertSummaryItem(const InsertSummaryItem&) noexcept = default;

    static bool IsAnInstanceOf(const SpecialPageSummaryItem& row) noexcept;

    std::uint32_t GetStartingPage() const override { return m_entry->GetAfterPage(); }
    OrderEnum GetSamePageOrderEnum() const override { return OE_INSERT; }
    const SpecialPageItem& GetSpecialPageItem() const override;
    InsertItem& GetInsertItem() const noexcept { return m_entry->GetInsertItem(); }
    std::uint32_t GetAfterPage() const noexcept { return m_entry->GetAfterPage(); }
    std::uint32_t GetQuantity() const noexcept { return m_entry->GetQuantity(); }
    SharedPageEntry GetMappingItem() const noexcept { return m_entry; }
    /// The after page in decimal digits; empty for page 0.
    CXString GetPagesControlString() const override;
    std::unique_ptr<SpecialPageSummaryItem> CloneItem() const override;
    bool IsEqual(const SpecialPageSummaryItem& other) const override;
    bool LessThan(const SpecialPageSummaryItem& other) const override;
    CXString GetDumpDisplayString(bool verbose) const override;

    bool operator==(const InsertSummaryItem& other) const noexcept { return *m_entry == *other.m_entry; }
    bool operator<(const InsertSummaryItem& other) const noexcept { return *m_entry < *other.m_entry; }

private:
    SharedPageEntry m_entry;
};

}  // namespace orvane
