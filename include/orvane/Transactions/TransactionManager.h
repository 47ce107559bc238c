#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "orvane/Attributes/ITransactionLog.h"
#include "orvane/Attributes/ITransactionPolicy.h"
#include "orvane/Attributes/Transactor.h"
#include "orvane/Platform/Export.h"
#include "orvane/Transactions/IEventProcessor.h"

namespace orvane {

class FeatureChangeObserverManager;
class Settings;

/// Records the changes of the current settings as transactions, and undoes the last one that was kept.
///
/// Transactions nest, and only the outermost counts. Those in a group can be undone on their own while the group is
/// open, and become one transaction when it closes; outside a group only the last kept transaction is kept. A change
/// made while no transaction is open joins the last kept one.
///
/// Nothing is recorded, opened or closed before `StartRecording`, nor while an undo runs: what observers write on
/// hearing of an undo cannot be undone. What an observer raises passes through to the caller, but only after the
/// operation is complete; an opening that fails in this way leaves nothing open.
///
/// The manager and the settings may be destroyed in either order. One thread at a time may use them.
class ORVANE_API TransactionManager final : private ITransactionLog {
public:
    /// Attaches the settings. The other three must outlive the manager.
    TransactionManager(Settings& settings, const ITransactionPolicy& policies,
                       FeatureChangeObserverManager& featureChanges, IEventProcessor& events);
    TransactionManager(const TransactionManager&) = delete;
    TransactionManager& operator=(const TransactionManager&) = delete;
    ~TransactionManager();

    /// Recording cannot be stopped again.
    void StartRecording();

    // These go in pairs; a `TransactionRef` sees to that.

    void BeginTransaction();
    /// The outermost close rolls the changes back unless it and every close within it asked to keep them.
    /// A transaction that changed nothing leaves the one before it undoable. So does one that a failure ended and
    /// whose undo would put back nothing, once the failure has taken back what it had changed.
    void EndTransaction(bool keep, bool endedByFailure = false);
    void BeginGroupTransaction();
    /// Does not close a group in which a transaction is still open.
    void EndGroupTransaction(bool keep);

    /// True when there is a kept transaction and none is open; within a group, only the group's own count.
    /// `EVENT_SETTINGS_UNDO_STATE_CHANGED` is raised whenever the answer changes.
    bool CanUndo() const noexcept { return m_canUndo; }

    /// Restores the settings, reports `FEAT_CHANGE_VALUE_CHANGED` for what that changed, whether or not their
    /// notifications are disabled or deferred, and flushes unless a mass set is under way. Needs `CanUndo`.
    void UndoLastTransaction();

    void Dump() const {}

private:
    /// The transactions of the outer level, or of one open group.
    struct Record;

    void RecordBackup(Transactor& transactor) override;
    void RemoveTransactor(Transactor& transactor) noexcept override;
    void AddPendingParentChange(Transactor& transactor) override;
    void RemovePendingParentChange(Transactor& transactor) noexcept override;

    Record& Top() noexcept;
    bool IsInGroup() const noexcept;
    void DropSurplusTransaction();
    void RollBack();
    void RestoreLastTransaction();
    void UpdateUndoAvailability();
    void ProcessPendingParentChanges();

    Settings& m_settings;
    FeatureChangeObserverManager& m_featureChanges;
    IEventProcessor& m_events;

    /// A stack, empty until recording starts.
    std::vector<Record> m_records;
    /// The parked list items, by transactor number.
    std::map<std::uint32_t, Transactor*> m_pendingParentChanges;
    bool m_isRecording = false;
    bool m_canUndo = false;
    /// Last, so that it dies first and cuts the tree off from the other members.
    Transactor m_root;
};

}  // namespace orvane
