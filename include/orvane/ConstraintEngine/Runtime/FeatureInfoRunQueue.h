#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <unordered_map>
#include <vector>

#include "orvane/ConstraintEngine/Conditions/FeaturePriority.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class FeatureInfo;

/// The feature states whose constraints of one observer priority wait to run.
///
/// A state is a member at most once. The next to run is the one of highest working priority, ties going to the
/// smaller setting, and between two states that claim one setting (one renumbered onto a position that kept its own
/// state) to the one that joined first; taking it costs a logarithm of the size, not a walk.
///
/// A new member waits unsorted until the queue is next taken from. Then every waiting member is given its key, its
/// working priority, in setting order: asking a state for its priority the first time numbers setting paths, and this
/// is the order in which a walk of the queue would ask. From then on a member is kept under that key, so a change of
/// its working priority must go through `Rekey`. Members are taken out, never re-sorted in place, before their
/// settings change.
class ORVANE_API FeatureInfoRunQueue {
public:
    /// False, with nothing changed, when the state is already a member.
    bool Insert(const OrvSharedPtr<FeatureInfo>& state);
    bool IsEmpty() const noexcept { return m_members.empty(); }
    std::size_t GetSize() const noexcept { return m_members.size(); }
    bool Contains(const FeatureInfo& state) const { return m_members.contains(&state); }

    /// Takes out the member of highest working priority. The queue must not be empty.
    OrvSharedPtr<FeatureInfo> TakeFirst();
    /// Moves a member that was kept under `oldKey` to its present working priority; nothing for a waiting member.
    void Rekey(const FeatureInfo& state, const FeaturePriority& oldKey);
    /// Takes out, in queue order, every member for which `select` holds.
    std::vector<OrvSharedPtr<FeatureInfo>> TakeMembersIf(const std::function<bool(const FeatureInfo&)>& select);

private:
    /// The order in which members joined the queue.
    using Ticket = std::uint64_t;

    struct Waiting {
        Ticket ticket;
        OrvSharedPtr<FeatureInfo> state;
    };
    /// By setting, then by ticket.
    struct WaitingLess {
        bool operator()(const Waiting& a, const Waiting& b) const;
    };

    struct Entry {
        FeaturePriority key;
        Ticket ticket;
        OrvSharedPtr<FeatureInfo> state;
    };
    /// What finds an entry without building one.
    struct EntryKey {
        const FeaturePriority* key;
        const FeatureInfo* state;
        Ticket ticket;
    };
    /// By key (`FeaturePriority::LexicographicallyLess`), then by setting, then by ticket.
    struct EntryLess {
        using is_transparent = void;
        bool operator()(const Entry& a, const Entry& b) const;
        bool operator()(const EntryKey& a, const EntryKey& b) const;
        bool operator()(const Entry& a, const EntryKey& b) const;
        bool operator()(const EntryKey& a, const Entry& b) const;
    };

    void KeyWaitingMembers();

    std::set<Waiting, WaitingLess> m_waiting;
    std::set<Entry, EntryLess> m_entries;
    /// Every member, waiting or keyed, with its ticket; only looked up, never walked.
    std::unordered_map<const FeatureInfo*, Ticket> m_members;
    Ticket m_nextTicket = 0;
};

}  // namespace orvane
