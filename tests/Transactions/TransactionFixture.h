/*
 * Gives transaction tests a manager over the fixture's settings, policies and changes, with the
 * fixture itself as event processor, so that events raised through it go on to m_events. Edits
 * pass through Transact, which closes its transaction with true after the flush.
 */
#pragma once

#include <memory>
#include <optional>

#include <gmock/gmock.h>

#include "Testing/SettingsFixture.h"
#include "orvane/Transactions/TransactionManager.h"
#include "orvane/Transactions/TransactionScope.h"

namespace orvane {

/// The current settings with a transaction manager that is not recording yet.
class TransactionFixture : public SettingsFixture, private IEventProcessor {
protected:
    TransactionFixture() { CreateManager(); }

    IEventProcessor& EventProcessor() { return *this; }
    void CreateManager() { m_manager.emplace(m_settings, m_policies, m_changes, EventProcessor()); }

    std::unique_ptr<TransactionRef> Open() { return std::make_unique<TransactionRef>(*m_manager, false); }
    std::unique_ptr<TransactionRef> OpenGroup() { return std::make_unique<TransactionRef>(*m_manager, true); }

    /// Edits as a feature handle does.
    template <typename Edit>
    void Transact(Edit edit) {
        // The scope is in place before the edit runs, so an edit that throws still leaves through
        // the scope's destructor, without reaching Close(true).
        TransactionScope transaction(Open());
        edit();
        Flush();
        transaction.Close(true);
    }
    void Write(const SettingIdentifier& path, std::int32_t number) {
        Transact([&] { m_settings.SetIntegerValue(path, number); });
    }

    bool CanUndo() const { return m_manager->CanUndo(); }
    void Undo() { m_manager->UndoLastTransaction(); }

    std::optional<TransactionManager> m_manager;

private:
    void ProcessEvent(const EventNotification& event) override { m_events.ProcessEventNotification(event); }
};

}  // namespace orvane
