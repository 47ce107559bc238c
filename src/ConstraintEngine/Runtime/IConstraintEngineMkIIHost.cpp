/// The engine's driver: creating and interning, queueing and running, and ending a constraint cycle.

#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"

#include <algorithm>
#include <utility>

#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"

namespace orvane {

namespace {

/// Runs below this priority take place while the user's changes are still being taken in.
constexpr ObserverPriorityEnum kEndOfUserChanges = OBSERVER_PRIORITY_CONSTRAINTS_USER_INTENDED_CHANGES_COMPLETE;

bool IsEarlyPriority(ObserverPriorityEnum priority) noexcept {
    return priority < kEndOfUserChanges;
}

/// A setting with one level of list of collections whose leaf names an item: the item itself.
bool IsItemOfOneList(const SettingIdentifier& setting) {
    return setting.GetNumberOfListOfValuesOfListOfAttributes() == 1 && setting.IsLeafAListOfValuesItemId();
}

bool HasDependent(const FeatureInfo& state, const SettingIdentifier& setting) {
    return std::ranges::any_of(state.GetDependents(),
                               [&setting](const auto& dependent) { return *dependent == setting; });
}

bool BySetting(const OrvSharedPtr<FeatureInfo>& a, const OrvSharedPtr<FeatureInfo>& b) {
    return a->GetSettingIdentifier() < b->GetSettingIdentifier();
}

}  // namespace

IConstraintEngineMkIIHost::IConstraintEngineMkIIHost() = default;

IConstraintEngineMkIIHost::~IConstraintEngineMkIIHost() = default;

void IConstraintEngineMkIIHost::SetConstraintEngine(const OrvSharedPtr<ConstraintEngineMkII>& engine) {
    m_engine = engine;
}

// Creating and interning.

OrvSharedPtr<FeatureInfo> IConstraintEngineMkIIHost::GetOrCreateFeatureInfo(const SettingIdentifier& setting,
                                                                            bool create) {
    if (const auto found = m_stateIndex.find(&setting); found != m_stateIndex.end()) {
        return found->second->second;
    }
    if (!create || !m_engine) {
        return nullptr;
    }
    OrvSharedPtr<FeatureInfo> state = FeatureInfo::CreateFeatureInfo(setting, *m_engine);
    if (!state) {
        return nullptr;
    }
    Register(state);
    m_created.push_back(state);
    // Items other than item 0 share the registration of their twin, which creating the link creates.
    if (IsItemOfOneList(setting) || !setting.ContainsNonZeroListOfValuesItemId()) {
        RegisterFeatureInfoObserver(*state);
    } else {
        state->GetZeroedListItemFeatureInfo();
    }
    if (const auto& jobLevel = state->GetJobLevelFeatureInfo(); jobLevel && !HasDependent(*jobLevel, setting)) {
        jobLevel->AddDependent(setting);
    }
    state->GetListParentFeatureInfo();
    return state;
}

void IConstraintEngineMkIIHost::Register(const OrvSharedPtr<FeatureInfo>& state) {
    const auto [registered, isNew] = m_states.emplace(state->GetSettingIdentifier(), state);
    if (!isNew) {
        return;
    }
    // A state the index cannot hold is not registered at all.
    try {
        m_stateIndex.emplace(&registered->first, registered);
    } catch (...) {
        m_states.erase(registered);
        throw;
    }
}

IConstraintEngineMkIIHost::FeatureInfoMap::iterator IConstraintEngineMkIIHost::Unregister(
    FeatureInfoMap::iterator registered) {
    m_stateIndex.erase(&registered->first);
    return m_states.erase(registered);
}

void IConstraintEngineMkIIHost::Unregister(const SettingIdentifier& setting) {
    if (const auto registered = m_states.find(setting); registered != m_states.end()) {
        Unregister(registered);
    }
}

std::size_t IConstraintEngineMkIIHost::SameContextSetHash::operator()(const SameContextSet& key) const noexcept {
    // A set is included or excluded: the two senses of one feature take neighbouring numbers.
    constexpr std::int64_t kSenses = 2;
    const std::size_t feature = std::hash<std::int64_t>()(static_cast<std::int64_t>(key.feature) * kSenses + key.sense);
    return feature ^ (std::hash<const ContextSet*>()(key.contexts) << 1);
}

void IConstraintEngineMkIIHost::InternConstrainableFeature(OrvSharedPtr<ConstrainableFeature>& feature) {
    if (!feature) {
        return;
    }
    const SameContextSet key{feature->GetFeatureEnum(), feature->GetIncludeOrExcludeEnum(),
                             feature->GetContextSet().get()};
    if (const auto same = m_internedBySet.find(key); same != m_internedBySet.end()) {
        feature = same->second;
        return;
    }
    if (const auto found = m_interned.find(feature); found != m_interned.end()) {
        feature = *found;
        return;
    }
    feature->Initialize(m_engine.get());
    m_interned.insert(feature);
    try {
        m_internedBySet.emplace(key, feature);
    } catch (...) {
        m_interned.erase(feature);
        throw;
    }
}

void IConstraintEngineMkIIHost::InternOptionValue(OrvSharedPtr<const ConditionOperand>& operand) {
    if (!operand || !operand->value || !operand->valueAsSet || operand->valueAsSet->GetSize() != 1) {
        return;
    }
    const auto [found, added] = m_internedOptions.try_emplace(*operand->valueAsSet->GetMembers().begin(), operand);
    if (!added && found->second->value->IsEqual(*operand->value)) {
        operand = found->second;
    }
}

// Working priorities.

void IConstraintEngineMkIIHost::SetWorkingPriorityEntry(FeatureInfo& state, std::size_t position, std::uint32_t value) {
    const FeaturePriority& priority = state.GetPriority();
    if (priority.GetSize() <= position || priority[position] == value) {
        return;
    }
    state.m_workingPriority.SetHeadEntry(position, value);
    NoteWorkingPriorityChanged(state);
}

void IConstraintEngineMkIIHost::NoteWorkingPriorityChanged(FeatureInfo& state) {
    auto& membership = state.m_queued;
    if (membership.priorities.empty()) {
        return;
    }
    // An empty key means the state was queued before it had a working priority: its keyed entries, if any, carry
    // the copy of the natural priority that the queue's question made.
    const FeaturePriority oldKey =
        membership.key.IsEmpty() ? state.m_naturalPriority : std::exchange(membership.key, FeaturePriority());
    if (!oldKey.IsEmpty()) {
        for (const ObserverPriorityEnum priority : membership.priorities) {
            m_queues[priority].Rekey(state, oldKey);
        }
    }
    membership.key = state.GetPriority();
}

// Queueing and running.

void IConstraintEngineMkIIHost::QueueFeatureInfo(const OrvSharedPtr<FeatureInfo>& state) {
    if (!state) {
        return;
    }
    // Queueing may add priorities (a run of the notifier inside the post); take the present ones.
    const std::vector<ObserverPriorityEnum> priorities(state->GetConstraintPriorities().begin(),
                                                       state->GetConstraintPriorities().end());
    for (const ObserverPriorityEnum priority : priorities) {
        if (HasOwnDeliveryBranch(priority)) {
            continue;
        }
        const auto [queue, isFirstUse] = m_queues.try_emplace(priority);
        try {
            if (IsEarlyPriority(priority)) {
                // Listed first: only a listed state has its raised priority restored.
                if (!state->m_isEarlyRaised) {
                    m_earlyRaised.push_back(state);
                    state->m_isEarlyRaised = true;
                }
                SetWorkingPriorityEntry(*state, FeaturePriority::kEarlyQueueEntry, FeaturePriority::kQueuedEarly);
            }
            if (queue->second.Insert(state)) {
                auto& membership = state->m_queued;
                if (membership.priorities.empty()) {
                    membership.key = state->m_workingPriority;
                }
                membership.priorities.push_back(priority);
            }
            PostMkIINotifierEvent(priority, isFirstUse);
        } catch (...) {
            // The host is told of a queue on its first use only, so a new queue that it may not have heard of is
            // removed, to be new again next time.
            if (isFirstUse && queue->second.GetSize() <= (queue->second.Contains(*state) ? 1U : 0U)) {
                m_queues.erase(queue);
                LeaveQueue(*state, priority);
            }
            throw;
        }
    }
}

void IConstraintEngineMkIIHost::LeaveQueue(FeatureInfo& state, ObserverPriorityEnum priority) {
    auto& membership = state.m_queued;
    std::erase(membership.priorities, priority);
    if (membership.priorities.empty()) {
        membership.key.Clear();
    }
}

void IConstraintEngineMkIIHost::RestoreEarlyRaised() {
    std::vector<OrvSharedPtr<FeatureInfo>> raised;
    raised.swap(m_earlyRaised);
    for (const auto& state : raised) {
        state->m_isEarlyRaised = false;
        SetWorkingPriorityEntry(*state, FeaturePriority::kEarlyQueueEntry, FeaturePriority::kNotQueuedEarly);
    }
}

void IConstraintEngineMkIIHost::RunQueuedConstraints(ObserverPriorityEnum priority) {
    if (IsEarlyPriority(priority)) {
        m_isRunningEarly = true;
    } else {
        m_isTakingInUserChanges = false;
        m_isRunningEarly = false;
        RestoreEarlyRaised();
    }
    const auto found = m_queues.find(priority);
    if (found == m_queues.end()) {
        return;
    }
    FeatureInfoRunQueue& queue = found->second;  // map nodes stay put while runs open other queues
    while (!queue.IsEmpty()) {
        const OrvSharedPtr<FeatureInfo> state = queue.TakeFirst();
        LeaveQueue(*state, priority);
        RunConstraintsOf(*state, priority);
    }
}

void IConstraintEngineMkIIHost::WithdrawPending(FeatureInfo& state) {
    auto& pending = state.m_pendingWithdrawals;
    while (!pending.empty()) {
        const ConstraintMkII* constraint = *pending.begin();
        pending.erase(pending.begin());
        state.RemoveConstraint(constraint, false);
    }
}

void IConstraintEngineMkIIHost::RunConstraintsOf(FeatureInfo& state, ObserverPriorityEnum priority) {
    struct RunningMark {
        FeatureInfo& state;
        explicit RunningMark(FeatureInfo& s) : state(s) { state.m_isRunning = true; }
        ~RunningMark() { state.m_isRunning = false; }
    };
    {
        const RunningMark running(state);
        WithdrawPending(state);
        // Runs may append constraints (new list items); those wait for the next time the state is queued.
        const std::size_t count = state.GetTouchingConstraints().size();
        for (std::size_t i = 0; i < count; ++i) {
            const ConstraintMkII* constraint = state.GetTouchingConstraints()[i];
            if (constraint->GetPriority() != priority) {
                continue;
            }
            state.RemoveConstraint(constraint, true);
            // The engine owns its constraints as mutable objects; a state only refers to them.
            const_cast<ConstraintMkII*>(constraint)->Run();
        }
    }
    WithdrawPending(state);
}

// The end of a cycle.

void IConstraintEngineMkIIHost::EndConstraintCycle() {
    ++m_cycle;
    std::vector<OrvSharedPtr<FeatureInfo>> raised;
    raised.swap(m_userRaised);
    for (const auto& state : raised) {
        state->m_isUserRaised = false;
        SetWorkingPriorityEntry(*state, FeaturePriority::kUserChangeEntry, FeaturePriority::kNotChangedByUser);
    }
    NumberCreatedStates();
    m_isTakingInUserChanges = true;
}

void IConstraintEngineMkIIHost::NumberCreatedStates() {
    // Asking a new state for its priority numbers its path; a walk of the map would ask in setting order. The
    // questions may create states (item-0 twins), which are numbered in a further round.
    while (!m_created.empty()) {
        std::vector<OrvSharedPtr<FeatureInfo>> created;
        created.swap(m_created);
        std::ranges::stable_sort(created, BySetting);
        for (const auto& state : created) {
            const auto registered = m_states.find(state->GetSettingIdentifier());
            if (registered != m_states.end() && registered->second == state) {
                state->GetPriority();
            }
        }
    }
}

void IConstraintEngineMkIIHost::ClearAllCachedPreviousValues() {
    for (const auto& [setting, state] : m_states) {
        state->ClearCachedPreviousValue();
    }
}

}  // namespace orvane
