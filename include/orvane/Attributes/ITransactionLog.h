#pragma once

#include "orvane/Platform/Export.h"

namespace orvane {

class Transactor;

/// Where the transactors of one tree report, so that their changes can be undone.
///
/// The log owns none of the transactors it lists: each takes itself out before it dies. The log must in turn destroy
/// its root transactor before anything else; from then on no transactor calls it.
class ORVANE_API ITransactionLog {
public:
    /// A transactable setting is about to change. To record that, call `Attribute::PushBackup` and list the transactor.
    virtual void RecordBackup(Transactor& transactor) = 0;

    /// Takes the transactor out of every transaction. Called only for one that still has a recorded backup.
    /// Restoring or discarding a backup can destroy attributes, so the call may come while the log walks its entries.
    virtual void RemoveTransactor(Transactor& transactor) noexcept = 0;

    /// Parks a new list item until the log calls its `ProcessPendingParentChange`.
    virtual void AddPendingParentChange(Transactor& transactor) = 0;

    /// Called only for a transactor that is still parked.
    virtual void RemovePendingParentChange(Transactor& transactor) noexcept = 0;

protected:
    ~ITransactionLog() = default;
};

}  // namespace orvane
