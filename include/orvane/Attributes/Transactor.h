#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "orvane/Attributes/ITransactionLog.h"
#include "orvane/Attributes/ITransactionPolicy.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class AttributeId;
class SettingIdentifier;

/// A node of a tree whose changes a transaction log can record.
///
/// A transactor is transactable when it hangs below the root transactor of a log and the policy accepts its path and
/// that of every ancestor. It then offers itself to the log just before each outermost change. Its backups form a
/// chain, newest first. The tree may outlive the root transactor; it then records nothing any more.
class ORVANE_API Transactor {
public:
    Transactor();
    /// With a log, this makes the log's root transactor.
    Transactor(ITransactionLog* log, const ITransactionPolicy* policies, const SettingIdentifier* path);
    /// Copies nothing: the new transactor is detached and has a number of its own.
    Transactor(const Transactor& other);
    /// Shares the other's backups, unless a transaction depends on this one's. Its place in the tree stays.
    Transactor& operator=(const Transactor& other);
    virtual ~Transactor();

    /// Null for a transactor that is not an attribute.
    virtual const AttributeId* GetAttributeIdPtr() const { return nullptr; }

    /// Hangs this transactor below a parent, or below none, and works out again whether it is transactable.
    /// True when something changed that its children depend on.
    virtual bool ProcessParentTransactorChange(Transactor* parent);

    /// Hangs a new list item below its parent and parks it: the backup of the list covers the item, so the item itself
    /// is not transactable until the next transaction begins.
    virtual void ProcessParentTransactorChangeOnNewTransaction(Transactor* parent);

    /// Ends the parking. For the log, which then no longer counts the transactor as pending.
    void ProcessPendingParentChange();

    /// Changes nest, and only the outermost is recorded. Prefer `ChangeBracket`.
    virtual void BeginChange();
    virtual void EndChange();

    std::uint32_t GetTransactorId() const noexcept { return m_transactorId; }
    Transactor* GetParentTransactorPtr() const noexcept;
    const ITransactionPolicy* GetFeaturePoliciesPtr() const noexcept { return m_policies; }
    /// The full path of the setting while it is transactable, otherwise null.
    const SettingIdentifier* GetSettingIdWithContext() const noexcept { return m_path.get(); }

    OrvSharedPtr<Transactor> GetBackupCopy() const noexcept { return m_backup; }
    /// Replaces the chain behind the back of the log, which uses `Attribute::PushBackup` instead.
    void SetBackupCopy(const OrvSharedPtr<Transactor>& backup) noexcept { m_backup = backup; }
    std::uint32_t GetNumberOfPreviousVersionsRecorded() const noexcept;

    /// Frees the far end of the chain, once the log has dropped that many of its entries for this transactor.
    void DiscardOldestBackups(std::uint32_t count = 1) noexcept;

    virtual CXString GetDumpDisplayString() const;
    virtual void Dump() const {}

    /// Transactors compare by identity.
    bool operator==(const Transactor& other) const noexcept { return this == &other; }
    bool operator<(const Transactor& other) const noexcept { return std::less<>()(this, &other); }

protected:
    /// Brings the path of this transactor, and of everything below it, in line with a new identifier.
    virtual void AttributeIdChanged();

    /// The near end of the chain. Each backup stands for one entry of the log.
    void LinkNewestBackup(OrvSharedPtr<Transactor> backup) noexcept;
    void DropNewestBackup() noexcept;

private:
    /// The numbers appear in dumps.
    enum class State : std::uint8_t { kUndetermined = 1, kNotTransactable, kTransactable };
    struct Anchor;

    ITransactionLog* GetLog() const noexcept;
    bool AdoptLogOf(const Transactor& parent) noexcept;
    void LeaveLog() noexcept;

    bool CanBeTransacted();
    bool Evaluate();
    bool KeepPath(const SettingIdentifier& path);
    bool Exclude() noexcept;

    static std::uint32_t NextTransactorId() noexcept;

    OrvSharedPtr<Anchor> m_anchor;
    OrvSharedPtr<Transactor> m_backup;
    const ITransactionPolicy* m_policies = nullptr;
    Transactor* m_parent = nullptr;
    std::unique_ptr<SettingIdentifier> m_path;
    std::uint32_t m_transactorId = NextTransactorId();
    std::uint32_t m_changeDepth = 0;
    std::uint32_t m_entriesInLog = 0;
    State m_state = State::kUndetermined;
    bool m_isParked = false;
};

/// Keeps a change of a transactor open for as long as it lives. With no transactor it does nothing.
class [[nodiscard]] ChangeBracket {
public:
    explicit ChangeBracket(Transactor* transactor) : m_transactor(transactor) {
        if (m_transactor != nullptr) {
            m_transactor->BeginChange();
        }
    }
    ChangeBracket(const ChangeBracket&) = delete;
    ChangeBracket& operator=(const ChangeBracket&) = delete;
    ~ChangeBracket() {
        if (m_transactor != nullptr) {
            m_transactor->EndChange();
        }
    }

private:
    Transactor* m_transactor;
};

}  // namespace orvane
