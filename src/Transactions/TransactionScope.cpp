/*
 * Closes its transaction when the scope ends, as failed if more exceptions are in flight than on
 * entry, and lets no exception leave the destructor.
 */
#include "orvane/Transactions/TransactionScope.h"

#include <exception>

#include "orvane/Support/Failure.h"

namespace orvane {

TransactionScope::~TransactionScope() {
    try {
        if (std::uncaught_exceptions() > m_failuresOnEntry) {
            m_transaction->CloseAfterFailure();
        } else {
            Close(true);
        }
    } catch (...) {
        ReportCaughtFailure("An observer failed while a transaction was being closed.");
    }
}

}  // namespace orvane
