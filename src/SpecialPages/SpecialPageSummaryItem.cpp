#include "orvane/SpecialPages/SpecialPageSummaryItem.h"

namespace orvane {

bool SpecialPageSummaryItem::operator<(const SpecialPageSummaryItem& other) const {
    if (GetStartingPage() != other.GetStartingPage()) {
        return GetStartingPage() < other.GetStartingPage();
    }
    return GetSamePageOrderEnum() < other.GetSamePageOrderEnum();
}

}  // namespace orvane
