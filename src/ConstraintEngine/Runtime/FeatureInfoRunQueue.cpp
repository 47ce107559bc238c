/*
 * Holds the states that wait to run at one time, each at most once, and hands them out lowest
 * priority key first. A new member waits unkeyed, in setting order, until a state is taken; then
 * all waiting members get their keys and move to the keyed set. The map from a state's address to
 * its ticket decides membership and lets an entry be found again by key. Since a keyed entry is
 * sorted by a copy of its priority, a change of that priority must come through `Rekey` with the
 * old key.
 */
#include "orvane/ConstraintEngine/Runtime/FeatureInfoRunQueue.h"

#include <utility>

#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"

namespace orvane {

namespace {

/// Settings first; of two states that claim one setting (a renumbered one left out of the host's map), the one that
/// joined first.
bool SettingLess(const FeatureInfo& a, std::uint64_t aTicket, const FeatureInfo& b, std::uint64_t bTicket) noexcept {
    const SettingIdentifier& left = a.GetSettingIdentifier();
    const SettingIdentifier& right = b.GetSettingIdentifier();
    if (left < right) {
        return true;
    }
    if (right < left) {
        return false;
    }
    return aTicket < bTicket;
}

}  // namespace

bool FeatureInfoRunQueue::WaitingLess::operator()(const Waiting& a, const Waiting& b) const {
    return SettingLess(*a.state, a.ticket, *b.state, b.ticket);
}

bool FeatureInfoRunQueue::EntryLess::operator()(const Entry& a, const Entry& b) const {
    return (*this)(EntryKey{&a.key, a.state.get(), a.ticket}, EntryKey{&b.key, b.state.get(), b.ticket});
}

bool FeatureInfoRunQueue::EntryLess::operator()(const EntryKey& a, const EntryKey& b) const {
    if (FeaturePriority::LexicographicallyLess(*a.key, *b.key)) {
        return true;
    }
    if (FeaturePriority::LexicographicallyLess(*b.key, *a.key)) {
        return false;
    }
    return SettingLess(*a.state, a.ticket, *b.state, b.ticket);
}

bool FeatureInfoRunQueue::EntryLess::operator()(const Entry& a, const EntryKey& b) const {
    return (*this)(EntryKey{&a.key, a.state.get(), a.ticket}, b);
}

bool FeatureInfoRunQueue::EntryLess::operator()(const EntryKey& a, const Entry& b) const {
    return (*this)(a, EntryKey{&b.key, b.state.get(), b.ticket});
}

bool FeatureInfoRunQueue::Insert(const OrvSharedPtr<FeatureInfo>& state) {
    const Ticket ticket = m_nextTicket;
    // The map claims the state first, so a duplicate is turned away whether it is waiting or
    // keyed.
    const auto [member, isNew] = m_members.emplace(state.get(), ticket);
    if (!isNew) {
        return false;
    }
    try {
        m_waiting.insert(Waiting{ticket, state});
    } catch (...) {
        // Without this the state would count as a member but never be handed out. The ticket is
        // not used up either.
        m_members.erase(member);
        throw;
    }
    ++m_nextTicket;
    return true;
}

void FeatureInfoRunQueue::KeyWaitingMembers() {
    // A member leaves the waiting ones only once it is keyed, so that running out of memory loses none.
    while (!m_waiting.empty()) {
        // Priorities are asked for in setting order, not in the order of joining.
        const Waiting& waiting = *m_waiting.begin();
        m_entries.insert(Entry{waiting.state->GetPriority(), waiting.ticket, waiting.state});
        m_waiting.erase(m_waiting.begin());
    }
}

OrvSharedPtr<FeatureInfo> FeatureInfoRunQueue::TakeFirst() {
    KeyWaitingMembers();
    // The queue must not be empty. The address is erased from the members before the pointer is
    // moved out of the node.
    auto node = m_entries.extract(m_entries.begin());
    m_members.erase(node.value().state.get());
    return std::move(node.value().state);
}

void FeatureInfoRunQueue::Rekey(const FeatureInfo& state, const FeaturePriority& oldKey) {
    const auto member = m_members.find(&state);
    if (member == m_members.end()) {
        return;
    }
    // A member still waiting has no entry here; it gets its key from the priority it has when it
    // is keyed.
    const auto found = m_entries.find(EntryKey{&oldKey, &state, member->second});
    if (found == m_entries.end()) {
        return;
    }
    // The new key is copied before the entry is taken out, and the node is reused, so reinserting
    // allocates nothing.
    FeaturePriority key = found->state->GetPriority();
    auto node = m_entries.extract(found);
    node.value().key = std::move(key);
    m_entries.insert(std::move(node));
}

std::vector<OrvSharedPtr<FeatureInfo>> FeatureInfoRunQueue::TakeMembersIf(
    const std::function<bool(const FeatureInfo&)>& select) {
    std::vector<OrvSharedPtr<FeatureInfo>> taken;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (select(*it->state)) {
            // Keyed members come first in the result, in run order, then the waiting ones in
            // setting order.
            taken.push_back(it->state);
            m_members.erase(it->state.get());
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (select(*it->state)) {
            taken.push_back(it->state);
            m_members.erase(it->state.get());
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

}  // namespace orvane
