/*
 * Copies, compares, orders and describes a summary row that stands for a page range, checking the
 * other row's exact type before each downcast and leaving the order against other kinds of row to
 * the base class.
 */
#include "orvane/SpecialPages/ExceptionSummaryItem.h"

#include <typeinfo>

#include "orvane/Support/Formatter.h"

namespace orvane {

bool ExceptionSummaryItem::IsAnInstanceOf(const SpecialPageSummaryItem& row) noexcept {
    // Comparing typeid matches the exact dynamic type, so a row of a class derived from this one
    // is refused, where a dynamic_cast would accept it.
    return typeid(row) == typeid(ExceptionSummaryItem);
}

std::unique_ptr<SpecialPageSummaryItem> ExceptionSummaryItem::CloneItem() const {
    return std::make_unique<ExceptionSummaryItem>(*this);
}

bool ExceptionSummaryItem::IsEqual(const SpecialPageSummaryItem& other) const {
    return IsAnInstanceOf(other) && *this == static_cast<const ExceptionSummaryItem&>(other);
}

bool ExceptionSummaryItem::LessThan(const SpecialPageSummaryItem& other) const {
    if (IsAnInstanceOf(other)) {
        return *this < static_cast<const ExceptionSummaryItem&>(other);
    }
    return SpecialPageSummaryItem::operator<(other);
}

CXString ExceptionSummaryItem::GetDumpDisplayString(bool /*verbose*/) const {
    return InternalOrvaneCP::formatToCXString("ExceptionSummaryItem - Page(s) %s for %s", m_range.GetRange(),
                                              SpecialPageSummaryItem::GetDumpDisplayString(false));
}

}  // namespace orvane
