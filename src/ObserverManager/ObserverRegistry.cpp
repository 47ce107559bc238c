/*
 * Files registrations by subject in two stores: m_exact for subjects without wildcards, and
 * m_wildcards, split into groups, for the others. Each key points at the subject owned by its own
 * entry, so both go together. While a walk is running no entry is erased; subjects that may have
 * become empty are noted in m_deserted, and Purge removes them once m_walks is zero.
 */
#include "ObserverManager/ObserverRegistry.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace orvane {
namespace {

template <typename Subjects>
ObservedSubject* FindIn(Subjects& subjects, const IObserverSubject& subject) {
    // The caller's subject need not be the stored object, so a hit depends on the container
    // comparing the subjects and not their addresses.
    const auto found = subjects.find(&subject);
    return found != subjects.end() ? &found->second : nullptr;
}

}  // namespace

bool ObserverRegistry::Register(const ObserverRef& registration, const IObserverSubject& subject) {
    ObservedSubject* observed = Find(subject);
    // The subject is cloned only when no equal one is filed yet.
    return (observed != nullptr ? *observed : Insert(subject.Clone())).Add(registration);
}

bool ObserverRegistry::Register(const ObserverRef& registration, std::unique_ptr<IObserverSubject> subject) {
    if (subject->HasWildcards()) {
        ObservedSubject* observed = Find(*subject);
        return (observed != nullptr ? *observed : Insert(std::move(subject))).Add(registration);
    }
    // One look-up finds the subject or files this one; the subject is left alone when an equal one is there.
    const IObserverSubject* key = subject.get();
    // The key stays valid after the move, since moving a unique_ptr does not move the object. The
    // number is only proposed here and is used up if the entry was added.
    const auto [entry, added] = m_exact.try_emplace(key, std::move(subject), m_subjectsCreated + 1);
    if (added) {
        ++m_subjectsCreated;
    }
    return entry->second.Add(registration);
}

bool ObserverRegistry::Unregister(const ObserverRef& registration, const IObserverSubject& subject) {
    ObservedSubject* observed = Find(subject);
    return observed != nullptr && Unregister(registration, *observed);
}

/// During a walk the subject is marked before the registration goes, so that a failure to mark it leaves the
/// registration in place; the purge passes over a marked subject that still has observers.
bool ObserverRegistry::Unregister(const ObserverRef& registration, ObservedSubject& observed) {
    if (m_walks > 0) {
        m_deserted.try_emplace(observed.GetCreationNumber(), &observed);
    }
    const bool removed = observed.Remove(registration);
    if (removed && observed.IsDeserted() && m_walks == 0) {
        // The mark holds a pointer to this entry, so it must go before the entry is destroyed.
        m_deserted.erase(observed.GetCreationNumber());
        Erase(observed);
    }
    return removed;
}

ObserverRegistry::GroupKey ObserverRegistry::GetGroupKey(const IObserverSubject& wildcard) {
    // A wildcard confined to one primary enum joins that enum's group; the others share the group
    // without a key.
    return wildcard.CoversOnlyItsPrimaryEnum() ? GroupKey(wildcard.GetPrimaryEnum()) : std::nullopt;
}

std::vector<ObservedSubject*> ObserverRegistry::ScanForExactMatches(const IObserverSubject& sent) {
    std::vector<ObservedSubject*> matches;
    for (auto& [subject, observed] : m_exact) {
        if (sent.IsEqual(*subject)) {
            matches.push_back(&observed);
        }
    }
    // Sorting by creation number makes the result independent of the container's own order.
    std::ranges::sort(matches, {}, &ObservedSubject::GetCreationNumber);
    return matches;
}

ObservedSubject* ObserverRegistry::FindNextWildcardMatch(const IObserverSubject& sent,
                                                         const ObservedSubject* previous) {
    // Only two groups can hold a match: the general one and that of the sent primary enum. Taking
    // the lesser candidate each time merges them in subject order; the one passed over is found
    // again by the next call.
    ObservedSubject* general = FindNextMatchInGroup(std::nullopt, sent, previous);
    ObservedSubject* specific = FindNextMatchInGroup(sent.GetPrimaryEnum(), sent, previous);
    if (general == nullptr || specific == nullptr) {
        return general != nullptr ? general : specific;
    }
    return general->GetSubject() < specific->GetSubject() ? general : specific;
}

ObservedSubject* ObserverRegistry::FindNextMatchInGroup(GroupKey key, const IObserverSubject& sent,
                                                        const ObservedSubject* previous) {
    const auto found = m_wildcards.find(key);
    if (found == m_wildcards.end()) {
        return nullptr;
    }
    WildcardGroup& group = found->second;
    // The search resumes by subject order, so the previous match may come from the other group,
    // but it must still exist.
    const auto start = previous != nullptr ? group.upper_bound(&previous->GetSubject()) : group.begin();
    const auto match = std::find_if(
        start, group.end(), [&](const auto& entry) { return sent.IsEqualWithWildcardsOnlyOnRight(*entry.first); });
    return match != group.end() ? &match->second : nullptr;
}

ObservedSubject* ObserverRegistry::Find(const IObserverSubject& subject) {
    if (!subject.HasWildcards()) {
        return FindIn(m_exact, subject);
    }
    const auto group = m_wildcards.find(GetGroupKey(subject));
    // Searching with find does not create an empty group for a subject that is unknown.
    return group != m_wildcards.end() ? FindIn(group->second, subject) : nullptr;
}

ObservedSubject& ObserverRegistry::Insert(std::unique_ptr<IObserverSubject> subject) {
    ObservedSubject observed(std::move(subject), ++m_subjectsCreated);
    // The subject stays at its address when the entry is moved into the map, so the key can be
    // taken beforehand.
    const IObserverSubject* key = &observed.GetSubject();
    if (!key->HasWildcards()) {
        return m_exact.try_emplace(key, std::move(observed)).first->second;
    }
    return m_wildcards[GetGroupKey(*key)].try_emplace(key, std::move(observed)).first->second;
}

void ObserverRegistry::Erase(const ObservedSubject& observed) {
    const IObserverSubject* key = &observed.GetSubject();
    if (!key->HasWildcards()) {
        m_exact.erase(key);
        return;
    }
    // The group is looked up first, because erasing the entry destroys the subject that key points
    // at. The subject must be filed, as the result is not checked.
    const auto group = m_wildcards.find(GetGroupKey(*key));
    group->second.erase(key);
    // Groups left empty are removed, so look-ups meet only groups with entries.
    if (group->second.empty()) {
        m_wildcards.erase(group);
    }
}

void ObserverRegistry::Purge() {
    while (m_walks == 0 && !m_deserted.empty()) {
        // The mark is taken out before the entry can be erased. A subject that still has or has
        // regained observers merely loses its mark.
        const ObservedSubject& observed = *m_deserted.extract(m_deserted.begin()).mapped();
        if (observed.IsDeserted()) {
            Erase(observed);
        }
    }
}

}  // namespace orvane
