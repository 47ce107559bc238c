#include "orvane/ConstraintEngine/Runtime/FeatureInfoRunQueue.h"

#include <functional>
#include <utility>

#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"

namespace orvane {

namespace {

/// Settings first; two states that claim one setting (a stale one left out of the host's map) stay apart.
bool SettingLess(const FeatureInfo& a, const FeatureInfo& b) noexcept {
    const SettingIdentifier& left = a.GetSettingIdentifier();
    const SettingIdentifier& right = b.GetSettingIdentifier();
    if (left < right) {
        return true;
    }
    if (right < left) {
        return false;
    }
    return std::less<const FeatureInfo*>()(&a, &b);
}

}  // namespace

bool FeatureInfoRunQueue::EntryLess::operator()(const Entry& a, const Entry& b) const {
    return (*this)(EntryKey{&a.key, a.state.get()}, EntryKey{&b.key, b.state.get()});
}

bool FeatureInfoRunQueue::EntryLess::operator()(const EntryKey& a, const EntryKey& b) const {
    if (FeaturePriority::LexicographicallyLess(*a.key, *b.key)) {
        return true;
    }
    if (FeaturePriority::LexicographicallyLess(*b.key, *a.key)) {
        return false;
    }
    return SettingLess(*a.state, *b.state);
}

bool FeatureInfoRunQueue::EntryLess::operator()(const Entry& a, const EntryKey& b) const {
    return (*this)(EntryKey{&a.key, a.state.get()}, b);
}

bool FeatureInfoRunQueue::EntryLess::operator()(const EntryKey& a, const Entry& b) const {
    return (*this)(a, EntryKey{&b.key, b.state.get()});
}

bool FeatureInfoRunQueue::StateLess::operator()(const OrvSharedPtr<FeatureInfo>& a,
                                                const OrvSharedPtr<FeatureInfo>& b) const {
    return SettingLess(*a, *b);
}

bool FeatureInfoRunQueue::StateLess::operator()(const OrvSharedPtr<FeatureInfo>& a, const FeatureInfo* b) const {
    return SettingLess(*a, *b);
}

bool FeatureInfoRunQueue::StateLess::operator()(const FeatureInfo* a, const OrvSharedPtr<FeatureInfo>& b) const {
    return SettingLess(*a, *b);
}

bool FeatureInfoRunQueue::Insert(const OrvSharedPtr<FeatureInfo>& state) {
    if (!m_members.insert(state.get()).second) {
        return false;
    }
    m_waiting.insert(state);
    return true;
}

void FeatureInfoRunQueue::KeyWaitingMembers() {
    while (!m_waiting.empty()) {
        auto node = m_waiting.extract(m_waiting.begin());
        OrvSharedPtr<FeatureInfo> state = std::move(node.value());
        FeaturePriority key = state->GetPriority();
        m_entries.insert(Entry{std::move(key), std::move(state)});
    }
}

OrvSharedPtr<FeatureInfo> FeatureInfoRunQueue::TakeFirst() {
    KeyWaitingMembers();
    auto node = m_entries.extract(m_entries.begin());
    m_members.erase(node.value().state.get());
    return std::move(node.value().state);
}

void FeatureInfoRunQueue::Rekey(const FeatureInfo& state, const FeaturePriority& oldKey) {
    const auto found = m_entries.find(EntryKey{&oldKey, &state});
    if (found == m_entries.end()) {
        return;
    }
    auto node = m_entries.extract(found);
    node.value().key = node.value().state->GetPriority();
    m_entries.insert(std::move(node));
}

std::vector<OrvSharedPtr<FeatureInfo>> FeatureInfoRunQueue::TakeMembersIf(
    const std::function<bool(const FeatureInfo&)>& select) {
    std::vector<OrvSharedPtr<FeatureInfo>> taken;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (select(*it->state)) {
            taken.push_back(it->state);
            m_members.erase(it->state.get());
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (select(**it)) {
            taken.push_back(*it);
            m_members.erase(it->get());
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

}  // namespace orvane
