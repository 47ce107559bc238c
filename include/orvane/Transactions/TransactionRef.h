#pragma once

#include "orvane/Platform/Export.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

class TransactionManager;

/// A caller's handle on the transaction, or the group of transactions, that it opens.
///
/// Destroying the handle does not close anything: a transaction that is left open takes in every later change, and
/// nothing can be undone any more. A `TransactionScope` closes it on every path.
class ORVANE_API TransactionRef : public Pooled<TransactionRef> {
public:
    TransactionRef(TransactionManager& manager, bool isGroup);
    TransactionRef(const TransactionRef&) = delete;
    TransactionRef& operator=(const TransactionRef&) = delete;

    /// Without `keep`, the outermost transaction around this one will be rolled back. A second call does nothing.
    void Close(bool keep);
    /// Closes it as a failure does, keeping the changes that the failure left. A second call does nothing.
    void CloseAfterFailure();

    void Dump() const {}

private:
    TransactionManager& m_manager;
    bool m_isGroup;
    bool m_isClosed = false;
};

}  // namespace orvane
