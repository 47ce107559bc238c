#include "orvane/SpecialPages/SpecialPagesSummaryItemList.h"

#include <algorithm>

#include "orvane/SpecialPages/Covers.h"
#include "orvane/SpecialPages/ExceptionList.h"
#include "orvane/SpecialPages/InsertList.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"

namespace orvane {

std::uint32_t SpecialPagesSummaryItemList::GetNumberOfCoverSummaryItems() const {
    return CountRowsOf(SpecialPageSummaryItem::OE_FRONT_COVER) + CountRowsOf(SpecialPageSummaryItem::OE_BACK_COVER);
}

std::uint32_t SpecialPagesSummaryItemList::GetNumberOfExceptionSummaryItems() const {
    return CountRowsOf(SpecialPageSummaryItem::OE_EXCEPTION);
}

std::uint32_t SpecialPagesSummaryItemList::GetNumberOfInsertSummaryItems() const {
    return CountRowsOf(SpecialPageSummaryItem::OE_INSERT);
}

std::uint32_t SpecialPagesSummaryItemList::CountRowsOf(SpecialPageSummaryItem::OrderEnum kind) const {
    return static_cast<std::uint32_t>(std::ranges::count_if(
        m_rows, [kind](const SharedSummaryItem& row) { return row->GetSamePageOrderEnum() == kind; }));
}

void SpecialPagesSummaryItemList::PopulateFromSpecialPages(const SpecialPagesServices& services, bool covers,
                                                           bool exceptions, bool inserts) {
    m_rows.clear();
    if (covers) {
        services.GetOrCreateCovers().AddSummaryItemsToSummaryItemList(*this);
    }
    if (exceptions) {
        services.GetOrCreateExceptions().AddSummaryItemsToSummaryItemList(*this);
    }
    if (inserts) {
        services.GetOrCreateInserts().AddSummaryItemsToSummaryItemList(*this);
    }
    std::ranges::stable_sort(m_rows, &SpecialPagesSummaryItemList::LessPage);
}

void SpecialPagesSummaryItemList::AddSummaryItem(std::unique_ptr<SpecialPageSummaryItem> row) {
    m_rows.emplace_back(std::move(row));
}

}  // namespace orvane
