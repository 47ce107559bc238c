#include "orvane/Transactions/TransactionScope.h"

#include "orvane/Support/Failure.h"

namespace orvane {

TransactionScope::~TransactionScope() {
    try {
        Close(true);
    } catch (...) {
        ReportCaughtFailure("An observer failed while a transaction was being closed.");
    }
}

}  // namespace orvane
