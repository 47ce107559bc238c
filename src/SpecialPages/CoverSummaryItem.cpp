/*
 * Wraps a cover item as a row of the special pages summary, with comparisons that first test for
 * the exact row type.
 */
#include "orvane/SpecialPages/CoverSummaryItem.h"

#include <typeinfo>

#include "orvane/Support/Formatter.h"

namespace orvane {

bool CoverSummaryItem::IsAnInstanceOf(const SpecialPageSummaryItem& row) noexcept {
    return typeid(row) == typeid(CoverSummaryItem);
}

std::unique_ptr<SpecialPageSummaryItem> CoverSummaryItem::CloneItem() const {
    return std::make_unique<CoverSummaryItem>(*this);
}

bool CoverSummaryItem::IsEqual(const SpecialPageSummaryItem& other) const {
    return IsAnInstanceOf(other) && *this == static_cast<const CoverSummaryItem&>(other);
}

bool CoverSummaryItem::LessThan(const SpecialPageSummaryItem& other) const {
    // Two cover rows use their own order, while a row of another type falls back to the base class
    // order. The type test has to come before the static_cast.
    if (IsAnInstanceOf(other)) {
        return *this < static_cast<const CoverSummaryItem&>(other);
    }
    return SpecialPageSummaryItem::operator<(other);
}

CXString CoverSummaryItem::GetDumpDisplayString(bool /*verbose*/) const {
    // The base text is requested in its short form, whatever the caller passes.
    return InternalOrvaneCP::formatToCXString("CoverItem - '%s' for %s",
                                              CoverItem::GetDumpDisplayString(m_item->GetWhichCover()),
                                              SpecialPageSummaryItem::GetDumpDisplayString(false));
}

}  // namespace orvane
