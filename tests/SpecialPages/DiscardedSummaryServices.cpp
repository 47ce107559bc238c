// Does not compile: the services that a filled summary list returns are thrown away, and the rows left in the list
// would refer to their items. The test beside it in tests/CMakeLists.txt passes when the compiler says so.

#include "orvane/SpecialPages/SpecialPagesServices.h"
#include "orvane/SpecialPages/SpecialPagesSummaryItemList.h"

namespace orvane {

void ThrowAwayTheServicesOfTheRows(const SpecialPagesServices& services, const Settings& settings,
                                   SpecialPagesSummaryItemList& rows) {
    SpecialPagesServices::PopulateSummaryList(services, settings, SpecialPageSummaryItem::OE_EXCEPTION, rows);
}

}  // namespace orvane
