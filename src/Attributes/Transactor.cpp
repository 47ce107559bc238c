/*
 * Ties an attribute to the transaction log of its tree and keeps its earlier versions as a linked
 * chain of backups. A transactor constructed with a log becomes a root and creates the anchor; the
 * others take over the anchor and the policies from their parent in ProcessParentTransactorChange.
 * Evaluate then builds the path from the parent's path and the attribute's own id and decides
 * whether changes are recorded. Because it reads the parent's path and state, a parent must be
 * settled before its children. BeginChange and EndChange bracket a change, and m_entriesInLog
 * counts how many of the newest backups have an entry in the log.
 */
#include "orvane/Attributes/Transactor.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

constexpr const wchar_t* kAbsent = L"NULL";

CXString DescribeId(const Transactor* transactor) {
    const AttributeId* id = transactor != nullptr ? transactor->GetAttributeIdPtr() : nullptr;
    return id != nullptr ? id->GetDumpDisplayString(true) : kAbsent;
}

CXString DescribePath(const Transactor* transactor) {
    const SettingIdentifier* path = transactor != nullptr ? transactor->GetSettingIdWithContext() : nullptr;
    return path != nullptr ? path->GetDumpDisplayString() : kAbsent;
}

}  // namespace

/// Shared by every transactor of a tree, so that all of them learn at once that the log and its root are gone.
struct Transactor::Anchor {
    ITransactionLog* log;
    // Once the log is null this may point to a destroyed object, so it is compared with other
    // pointers and not followed.
    const Transactor* root;
};

Transactor::Transactor() = default;

Transactor::Transactor(ITransactionLog* log, const ITransactionPolicy* policies, const SettingIdentifier* path)
    : m_anchor(log != nullptr ? MakeShared<Anchor>(Anchor{log, this}) : nullptr),
      m_policies(policies),
      m_path(path != nullptr ? std::make_unique<SettingIdentifier>(*path) : nullptr) {}

// A copy starts detached: it takes no log, parent, path or backups from its source.
Transactor::Transactor(const Transactor&) : Transactor() {}

Transactor& Transactor::operator=(const Transactor& other) {
    if (this == &other) {
        return *this;
    }
    m_state = State::kUndetermined;
    // Backups that have entries in the log must stay matched to them, so the other chain is shared
    // only when there are none.
    if (m_entriesInLog == 0) {
        m_backup = other.m_backup;
    }
    return *this;
}

Transactor::~Transactor() {
    if (m_anchor && m_anchor->root == this) {
        // Cleared before LeaveLog, so that a dying root makes no more calls to its log.
        m_anchor->log = nullptr;
    }
    LeaveLog();

    // Link by link: left to the destructors, a long chain would overflow the stack.
    while (m_backup.use_count() == 1) {
        m_backup = std::move(m_backup->m_backup);
    }
}

std::uint32_t Transactor::NextTransactorId() noexcept {
    static std::atomic<std::uint32_t> lastId = 0;
    return lastId.fetch_add(1, std::memory_order_relaxed) + 1;
}

Transactor* Transactor::GetParentTransactorPtr() const noexcept {
    // Compares addresses without reading the parent, which may already be destroyed.
    const bool parentIsDeadRoot = m_anchor && m_anchor->log == nullptr && m_anchor->root == m_parent;
    return parentIsDeadRoot ? nullptr : m_parent;
}

bool Transactor::ProcessParentTransactorChange(Transactor* parent) {
    if (m_parent == nullptr && parent == nullptr) {
        return false;
    }
    const State stateOnEntry = m_state;
    bool changed = parent != GetParentTransactorPtr();
    m_parent = parent;
    // The log and the policies must be in place before Evaluate, which reads both.
    if (parent != nullptr) {
        changed |= AdoptLogOf(*parent);
        m_policies = parent->m_policies;
    }
    changed |= Evaluate();
    return changed || m_state != stateOnEntry;
}

void Transactor::ProcessParentTransactorChangeOnNewTransaction(Transactor* parent) {
    // The setting stays out of transactions until ProcessPendingParentChange evaluates it again.
    Exclude();
    m_parent = parent;
    if (parent == nullptr || parent->GetLog() == nullptr) {
        return;
    }
    AdoptLogOf(*parent);
    if (!m_isParked) {
        GetLog()->AddPendingParentChange(*this);
        m_isParked = true;
    }
}

void Transactor::ProcessPendingParentChange() {
    // Cleared first; otherwise a change of log during the processing would ask the old log to
    // remove the pending change.
    m_isParked = false;
    ProcessParentTransactorChange(GetParentTransactorPtr());
}

void Transactor::AttributeIdChanged() {
    ProcessParentTransactorChange(GetParentTransactorPtr());
}

void Transactor::BeginChange() {
    // Only the outermost change records a backup: with Begin, Begin, End, End, the second Begin
    // finds a depth of 1 and skips it.
    if (CanBeTransacted() && m_changeDepth == 0) {
        GetLog()->RecordBackup(*this);
    }
    ++m_changeDepth;
}

void Transactor::EndChange() {
    if (m_changeDepth > 0) {
        --m_changeDepth;
    }
}

std::uint32_t Transactor::GetNumberOfPreviousVersionsRecorded() const noexcept {
    std::uint32_t count = 0;
    for (const Transactor* backup = m_backup.get(); backup != nullptr; backup = backup->m_backup.get()) {
        ++count;
    }
    return count;
}

void Transactor::LinkNewestBackup(OrvSharedPtr<Transactor> backup) noexcept {
    backup->m_backup = std::move(m_backup);
    m_backup = std::move(backup);
    ++m_entriesInLog;
}

void Transactor::DropNewestBackup() noexcept {
    // Backups taken over by assignment are not counted, so the count may already be 0 and must not
    // wrap. The chain itself must not be empty here.
    m_entriesInLog -= std::min(m_entriesInLog, 1U);
    m_backup = m_backup->m_backup;
}

void Transactor::DiscardOldestBackups(std::uint32_t count) noexcept {
    // With 5 entries and a count of 2, 3 remain: the walk stops at the third backup and cuts off
    // what follows it, uncounted backups included. With none remaining, the whole chain goes.
    m_entriesInLog -= std::min(m_entriesInLog, count);
    Transactor* lastKept = this;
    for (std::uint32_t kept = 0; kept < m_entriesInLog && lastKept->m_backup; ++kept) {
        lastKept = lastKept->m_backup.get();
    }
    lastKept->m_backup.Reset();
}

CXString Transactor::GetDumpDisplayString() const {
    const Transactor* parent = GetParentTransactorPtr();
    return formatToCXString(
        "Transactor(0x%lx) (%s) - Parent Transactor: 0x%lx (%s), Transactable enum: %ld, # of previous versions "
        "stored: %ld, SettingIdWithContext: %s, Parent's SettingIdWithContext: %s ",
        m_transactorId, DescribeId(this), parent != nullptr ? parent->m_transactorId : 0, DescribeId(parent), m_state,
        GetNumberOfPreviousVersionsRecorded(), DescribePath(this), DescribePath(parent));
}

ITransactionLog* Transactor::GetLog() const noexcept {
    return m_anchor ? m_anchor->log : nullptr;
}

/// True when the parent's log takes the place of another, which the children must then leave as well.
bool Transactor::AdoptLogOf(const Transactor& parent) noexcept {
    // A parent without a live log does not take away one that is still in use here.
    if (parent.m_anchor == m_anchor || (parent.GetLog() == nullptr && GetLog() != nullptr)) {
        return false;
    }
    const bool replacesAnother = static_cast<bool>(m_anchor);
    if (replacesAnother) {
        // Must precede the change of anchor, through which the old log is found. The backups
        // belong to that log's entries and go too.
        LeaveLog();
        m_backup.Reset();
    }
    m_anchor = parent.m_anchor;
    return replacesAnother;
}

void Transactor::LeaveLog() noexcept {
    ITransactionLog* log = GetLog();
    if (std::exchange(m_isParked, false) && log != nullptr) {
        log->RemovePendingParentChange(*this);
    }
    if (std::exchange(m_entriesInLog, 0) > 0 && log != nullptr) {
        log->RemoveTransactor(*this);
    }
}

bool Transactor::CanBeTransacted() {
    if (m_state == State::kUndetermined) {
        Evaluate();
    }
    return m_state == State::kTransactable && GetLog() != nullptr;
}

/// Settles the state and the path. Like `KeepPath` and `Exclude`, true when the path is not what it was.
bool Transactor::Evaluate() {
    // The log is tested first: when the root is gone, the test ends there and a dangling m_parent
    // is not read.
    if (GetLog() == nullptr || m_policies == nullptr || m_parent == nullptr || m_parent->m_path == nullptr) {
        return Exclude();
    }
    const AttributeId* id = GetAttributeIdPtr();
    if (id == nullptr) {
        return Exclude();
    }
    SettingIdentifier path = *m_parent->m_path;
    if (const FeatureId* feature = id->As<FeatureId>()) {
        path.PushFeature(*feature);
        return feature->GetFeatureEnum() == FEAT_JOB || m_policies->IsTransactable(path) ? KeepPath(path) : Exclude();
    }
    // An item of a list has no policy of its own and follows its parent, whose state must
    // therefore be settled already.
    const ListOfValuesItemId* item = id->As<ListOfValuesItemId>();
    if (item == nullptr || m_parent->m_state != State::kTransactable) {
        return Exclude();
    }
    return KeepPath(path.PushListOfValuesItemId(*item));
}

bool Transactor::KeepPath(const SettingIdentifier& path) {
    const bool changed = m_path == nullptr || *m_path != path;
    if (m_path == nullptr) {
        m_path = std::make_unique<SettingIdentifier>(path);
    } else if (changed) {
        *m_path = path;
    }
    m_state = State::kTransactable;
    return changed;
}

bool Transactor::Exclude() noexcept {
    m_state = State::kNotTransactable;
    return std::exchange(m_path, nullptr) != nullptr;
}

}  // namespace orvane
