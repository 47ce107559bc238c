/*
 * Describes a transaction's state as text; KEEP or UNDO is what the ends so far ask for, which a
 * later one can still change.
 */
#include "orvane/Transactions/TransactionStatus.h"

#include "orvane/Support/Formatter.h"

namespace orvane {

CXString TransactionStatus::GetDumpDisplayString() const {
    return formatToCXString(
        "TransactionStatus(0x%lx): Transaction is %s with %ld BeginTransaction calls still in play. Expecting to %s "
        "changes",
        reinterpret_cast<std::uintptr_t>(this), IsOpen() ? "OPEN" : "CLOSED", openCount, keep ? "KEEP" : "UNDO");
}

}  // namespace orvane
