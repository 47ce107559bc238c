#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "orvane/Platform/Export.h"
#include "orvane/Transactions/TransactionRef.h"

namespace orvane {

/// Closes a transaction when its scope is left, and keeps the changes: a write that fails half way can still be undone.
/// A write whose failure took back all it had changed leaves the transaction before it to undo.
///
///     TransactionScope transaction(services.GetOpenTransactionRef());
///     settings.SetIntegerValue(FEAT_COPIES, 3);
///     services.NotifyObservers();
///     transaction.Close(true);
class ORVANE_API TransactionScope {
public:
    /// The reference must not be null.
    [[nodiscard]] explicit TransactionScope(std::unique_ptr<TransactionRef> transaction) noexcept
        : m_transaction(std::move(transaction)), m_failuresOnEntry(std::uncaught_exceptions()) {}
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;
    /// Never throws: the failure of an observer that hears the transaction close is only reported.
    ~TransactionScope();

    /// Closes the transaction now, and lets such a failure pass to the caller. A second call does nothing.
    void Close(bool keep) { m_transaction->Close(keep); }

private:
    std::unique_ptr<TransactionRef> m_transaction;
    /// More when the scope is left because of a failure.
    int m_failuresOnEntry;
};

}  // namespace orvane
