#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ObserverManager/ObservedSubject.h"
#include "orvane/Support/PoolAllocator.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane {

/// The registrations of one manager, found by the subject that is sent.
///
/// A subject whose last observer leaves during a walk stays until the outermost walk is complete, for a walk may stand
/// on it.
class ObserverRegistry {
public:
    explicit ObserverRegistry(bool hashedLookup) : m_hashedLookup(hashedLookup) {}

    bool IsEmpty() const noexcept { return m_exact.empty() && m_wildcards.empty(); }

    /// True when the registration was not there.
    bool Register(const ObserverRef& registration, const IObserverSubject& subject);
    /// As the other, keeping this very subject when it is new rather than a copy.
    bool Register(const ObserverRef& registration, std::unique_ptr<IObserverSubject> subject);
    /// True when the registration was there.
    bool Unregister(const ObserverRef& registration, const IObserverSubject& subject);
    bool Unregister(const ObserverRef& registration, ObservedSubject& observed);

    /// Visits the exact subject, then the wildcard subjects that cover it, in their order. The visitor may register,
    /// unregister and walk; a subject that it adds further on is visited too.
    template <typename Visitor>
    void ForEachMatch(const IObserverSubject& sent, Visitor visit) {
        {
            ++m_walks;
            const ScopeExit endWalk([this] { --m_walks; });
            ForEachExactMatch(sent, visit);
            for (ObservedSubject* match = nullptr; (match = FindNextWildcardMatch(sent, match)) != nullptr;) {
                visit(*match);
            }
        }
        Purge();
    }

    /// Erases the subjects that are still deserted, unless a walk is in progress. A walk that an observer's failure
    /// ends leaves this to the next one.
    void Purge();

private:
    struct Hash {
        std::size_t operator()(const IObserverSubject* subject) const { return subject->GetHashValue(); }
    };
    struct Equal {
        bool operator()(const IObserverSubject* a, const IObserverSubject* b) const {
            return a == b || (a->IsEqual(*b) && b->IsEqual(*a));
        }
    };
    struct Less {
        bool operator()(const IObserverSubject* a, const IObserverSubject* b) const { return a->LessThan(*b); }
    };

    // Each key points at the subject that its value owns. A host registers hundreds of subjects at its start and
    // drops them at its end, so their nodes come from the thread's pools.
    using ExactSubjects = std::unordered_map<const IObserverSubject*, ObservedSubject, Hash, Equal,
                                             PoolAllocator<std::pair<const IObserverSubject* const, ObservedSubject>>>;
    using WildcardGroup = std::map<const IObserverSubject*, ObservedSubject, Less>;
    /// The main number of all that a group's subjects cover; none for the group that is tried against everything.
    using GroupKey = std::optional<std::int32_t>;

    template <typename Visitor>
    void ForEachExactMatch(const IObserverSubject& sent, Visitor& visit) {
        if (!m_hashedLookup) {
            for (ObservedSubject* match : ScanForExactMatches(sent)) {
                visit(*match);
            }
        } else if (const auto found = m_exact.find(&sent); found != m_exact.end()) {
            visit(found->second);
        }
    }

    static GroupKey GetGroupKey(const IObserverSubject& wildcard);

    std::vector<ObservedSubject*> ScanForExactMatches(const IObserverSubject& sent);
    ObservedSubject* FindNextWildcardMatch(const IObserverSubject& sent, const ObservedSubject* previous);
    ObservedSubject* FindNextMatchInGroup(GroupKey key, const IObserverSubject& sent, const ObservedSubject* previous);

    ObservedSubject* Find(const IObserverSubject& subject);
    ObservedSubject& Insert(std::unique_ptr<IObserverSubject> subject);
    void Erase(const ObservedSubject& observed);

    ExactSubjects m_exact;
    std::map<GroupKey, WildcardGroup> m_wildcards;
    /// The subjects that have lost their last observer since the last purge, by creation number.
    std::map<std::uint64_t, const ObservedSubject*> m_deserted;
    std::uint64_t m_subjectsCreated = 0;
    std::uint32_t m_walks = 0;
    bool m_hashedLookup;
};

}  // namespace orvane
