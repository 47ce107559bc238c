/*
 * Keeps the log by which changes to a settings tree are undone, and announces when an undo becomes
 * possible or stops being so. The records form a stack: the bottom one is the outer level, and a
 * group adds one on top, which then takes the backups and the begin and end calls. Nested begins
 * share one transaction, and the last end decides whether it is kept or rolled back.
 * StartRecording has to come first, as it pushes the bottom record; a group ends only once no
 * transaction is open in it.
 */
#include "orvane/Transactions/TransactionManager.h"

#include <cstddef>
#include <utility>

#include "Transactions/RunBoth.h"
#include "Transactions/Transaction.h"
#include "Transactions/UndoReport.h"
#include "orvane/Notifications/EventNotification.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Support/ScopeExit.h"
#include "orvane/Transactions/TransactionStatus.h"

namespace orvane {
namespace {

constexpr std::uint32_t kUndoContextId = 31655;
constexpr std::size_t kMaxKeptTransactions = 1;

/// Tells of a bracket just opened; should that fail, the bracket is closed again before the failure goes on.
template <typename Announce, typename Close>
void AnnounceOrClose(Announce announce, Close close) {
    try {
        announce();
    } catch (...) {
        close();
        throw;
    }
}

}  // namespace

struct TransactionManager::Record {
    void Open() {
        // Only the outermost begin adds a transaction; a nested one raises the count, and its
        // changes join the transaction already open.
        if (!status.IsOpen()) {
            transactions.emplace_back();
        }
        ++status.openCount;
    }

    /// Oldest first.
    std::vector<Transaction> transactions;
    TransactionStatus status;
};

TransactionManager::TransactionManager(Settings& settings, const ITransactionPolicy& policies,
                                       FeatureChangeObserverManager& featureChanges, IEventProcessor& events)
    : m_settings(settings),
      m_featureChanges(featureChanges),
      m_events(events),
      m_root(this, &policies, &SettingIdentifier::GetConstantFeatureIdWithContext(FEAT_JOB)) {
    m_settings.SetTransactor(&m_root);
}

// Stands here because Record is defined only in this file, and destroying the records needs the
// whole type.
TransactionManager::~TransactionManager() = default;

void TransactionManager::StartRecording() {
    if (m_records.empty()) {
        m_records.emplace_back();
        m_isRecording = true;
    }
}

void TransactionManager::BeginTransaction() {
    if (!m_isRecording) {
        return;
    }
    // Has to precede Open: whatever these changes back up then joins the earlier transaction, not
    // the new one.
    ProcessPendingParentChanges();
    Top().Open();
    AnnounceOrClose([this] { UpdateUndoAvailability(); }, [this] { EndTransaction(true); });
}

void TransactionManager::EndTransaction(bool keep, bool endedByFailure) {
    if (!m_isRecording || !Top().status.IsOpen()) {
        return;
    }
    Record& record = Top();
    // One end that asks for an undo is enough: nested ends with true, false and true roll
    // everything back once the count reaches zero.
    record.status.keep &= keep;
    record.status.endedByFailure |= endedByFailure;
    if (--record.status.openCount > 0) {
        return;
    }
    const bool isKept = std::exchange(record.status.keep, true);
    const bool afterFailure = std::exchange(record.status.endedByFailure, false);
    Transaction& transaction = record.transactions.back();
    if (afterFailure && transaction.RestoresNothing()) {
        // A failure that took back what it had changed leaves its backups behind; the change before stays the one
        // to undo.
        transaction.DiscardNewestBackups();
    }
    // An empty transaction must not stay: it would count towards the limit and push out the change
    // that can still be undone.
    if (transaction.IsEmpty()) {
        record.transactions.pop_back();
    } else if (isKept) {
        DropSurplusTransaction();
    } else {
        RollBack();
    }
    UpdateUndoAvailability();
}

void TransactionManager::BeginGroupTransaction() {
    if (!m_isRecording) {
        return;
    }
    m_records.emplace_back();
    AnnounceOrClose([this] { UpdateUndoAvailability(); }, [this] { EndGroupTransaction(true); });
}

void TransactionManager::EndGroupTransaction(bool keep) {
    if (!m_isRecording || !IsInGroup() || Top().status.IsOpen()) {
        return;
    }
    std::vector<Transaction> group = std::move(Top().transactions);
    m_records.pop_back();
    Top().Open();
    for (Transaction& transaction : group) {
        Top().transactions.back().Merge(std::move(transaction));
    }
    EndTransaction(keep);
    // EndTransaction returns early while the level below still has a transaction open, so the
    // state is refreshed here as well.
    UpdateUndoAvailability();
}

void TransactionManager::UndoLastTransaction() {
    if (!m_isRecording) {
        return;
    }
    const BasicExecutionContext context(kUndoContextId, "TransactionManager::UndoLastTransaction");
    RunBoth([&] { RestoreLastTransaction(); },
            [&] {
                ProcessPendingParentChanges();
                UpdateUndoAvailability();
            });
}

/// Observers first hear that there is something to undo, and then of the undo.
void TransactionManager::RollBack() {
    // Keeps changes that observers make now out of the transaction about to be undone. The update
    // also sets m_canUndo, without which RestoreLastTransaction would return at once.
    m_isRecording = false;
    RunBoth([&] { UpdateUndoAvailability(); },
            [&] {
                m_isRecording = true;
                UndoLastTransaction();
            });
}

void TransactionManager::RestoreLastTransaction() {
    if (!m_canUndo) {
        return;
    }
    m_isRecording = false;
    const ScopeExit resume([&] { m_isRecording = true; });

    UndoReport report;
    try {
        Top().transactions.back().RestoreBackups(report);
    } catch (...) {
        // What is restored is reported; what is not stays in the transaction, to be undone by the next undo.
        report.Send(m_settings, m_featureChanges);
        throw;
    }
    // Goes before Send, so that a failure while reporting does not leave an emptied transaction as
    // the next one to undo.
    Top().transactions.pop_back();
    report.Send(m_settings, m_featureChanges);
}

/// A group must be able to undo all of its transactions as one, so it merges where the outer level forgets.
void TransactionManager::DropSurplusTransaction() {
    std::vector<Transaction>& transactions = Top().transactions;
    // With A, B and C closed in a group, B merges into A, which leaves AB and C. At the outer
    // level A and B become B alone, after the backups of A are freed.
    if (IsInGroup() && transactions.size() > kMaxKeptTransactions + 1) {
        transactions[0].Merge(std::move(transactions[1]));
        transactions.erase(transactions.begin() + 1);
    } else if (!IsInGroup() && transactions.size() > kMaxKeptTransactions) {
        transactions.front().DiscardOldestBackups();
        transactions.erase(transactions.begin());
    }
}

void TransactionManager::UpdateUndoAvailability() {
    const bool canUndo = !Top().transactions.empty() && !Top().status.IsOpen();
    if (std::exchange(m_canUndo, canUndo) != canUndo) {
        m_events.ProcessEvent(EventNotification(EVENT_SETTINGS_UNDO_STATE_CHANGED));
    }
}

void TransactionManager::ProcessPendingParentChanges() {
    while (!m_pendingParentChanges.empty()) {
        // Taking the entry out before the call lets the call add or remove entries, and the loop
        // also handles those added meanwhile.
        m_pendingParentChanges.extract(m_pendingParentChanges.begin()).mapped()->ProcessPendingParentChange();
    }
}

void TransactionManager::RecordBackup(Transactor& transactor) {
    // Asks for a transaction, not for an open one: a change made after the last end joins the kept
    // transaction and is undone with it.
    if (m_isRecording && !Top().transactions.empty()) {
        Top().transactions.back().RecordBackup(transactor);
    }
}

void TransactionManager::RemoveTransactor(Transactor& transactor) noexcept {
    for (Record& record : m_records) {
        for (Transaction& transaction : record.transactions) {
            transaction.RemoveTransactor(transactor);
        }
    }
}

void TransactionManager::AddPendingParentChange(Transactor& transactor) {
    m_pendingParentChanges.emplace(transactor.GetTransactorId(), &transactor);
}

void TransactionManager::RemovePendingParentChange(Transactor& transactor) noexcept {
    m_pendingParentChanges.erase(transactor.GetTransactorId());
}

TransactionManager::Record& TransactionManager::Top() noexcept {
    return m_records.back();
}

bool TransactionManager::IsInGroup() const noexcept {
    return m_records.size() > 1;
}

}  // namespace orvane
