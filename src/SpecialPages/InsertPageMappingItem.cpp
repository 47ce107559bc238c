#include "orvane/SpecialPages/InsertPageMappingItem.h"

#include "orvane/SpecialPages/InsertItem.h"
#include "orvane/Support/Formatter.h"

namespace orvane {

CXString InsertPageMappingItem::GetDumpDisplayString(bool /*verbose*/) const {
    return InternalOrvaneCP::formatToCXString(
        "After page %ld, Order = %d, Settings Index = %d, Quantity = %d, for InsertItem with index %d", m_afterPage,
        m_order, m_settingsIndex, m_quantity, m_item->GetIndexInSettings());
}

}  // namespace orvane
