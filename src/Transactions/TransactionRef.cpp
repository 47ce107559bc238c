/*
 * Pairs one begin, of a transaction or of a group, with at most one end.
 */
#include "orvane/Transactions/TransactionRef.h"

#include <utility>

#include "orvane/Transactions/TransactionManager.h"

namespace orvane {

TransactionRef::TransactionRef(TransactionManager& manager, bool isGroup) : m_manager(manager), m_isGroup(isGroup) {
    if (m_isGroup) {
        m_manager.BeginGroupTransaction();
    } else {
        m_manager.BeginTransaction();
    }
}

void TransactionRef::Close(bool keep) {
    // Set before the end is called, so an end that throws is not repeated.
    if (std::exchange(m_isClosed, true)) {
        return;
    }
    if (m_isGroup) {
        m_manager.EndGroupTransaction(keep);
    } else {
        m_manager.EndTransaction(keep);
    }
}

void TransactionRef::CloseAfterFailure() {
    // EndGroupTransaction takes no failure flag, so a group closes as kept.
    if (m_isGroup || m_isClosed) {
        Close(true);
        return;
    }
    m_isClosed = true;
    m_manager.EndTransaction(true, /*endedByFailure=*/true);
}

}  // namespace orvane
