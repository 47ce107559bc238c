#include "orvane/SpecialPages/InsertSummaryItem.h"

#include <typeinfo>

#include "orvane/SpecialPages/InsertItem.h"
#include "orvane/Support/Formatter.h"

namespace orvane {

bool InsertSummaryItem::IsAnInstanceOf(const SpecialPageSummaryItem& row) noexcept {
    return typeid(row) == typeid(InsertSummaryItem);
}

const SpecialPageItem& InsertSummaryItem::GetSpecialPageItem() const {
    return m_entry->GetInsertItem();
}

CXString InsertSummaryItem::GetPagesControlString() const {
    if (m_entry->GetAfterPage() == 0) {
        return {};
    }
    return InternalOrvaneCP::formatToCXString("%lu", m_entry->GetAfterPage());
}

std::unique_ptr<SpecialPageSummaryItem> InsertSummaryItem::CloneItem() const {
    return std::make_unique<InsertSummaryItem>(*this);
}

bool InsertSummaryItem::IsEqual(const SpecialPageSummaryItem& other) const {
    return IsAnInstanceOf(other) && *this == static_cast<const InsertSummaryItem&>(other);
}

bool InsertSummaryItem::LessThan(const SpecialPageSummaryItem& other) const {
    if (IsAnInstanceOf(other)) {
        return *this < static_cast<const InsertSummaryItem&>(other);
    }
    return SpecialPageSummaryItem::operator<(other);
}

CXString InsertSummaryItem::GetDumpDisplayString(bool /*verbose*/) const {
    return InternalOrvaneCP::formatToCXString("InsertItem - %s for %s", m_entry->GetDumpDisplayString(false),
                                              SpecialPageSummaryItem::GetDumpDisplayString(false));
}

}  // namespace orvane
