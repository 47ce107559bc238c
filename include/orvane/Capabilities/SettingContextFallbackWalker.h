#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Identifiers/SettingPathStorage.h"

namespace orvane {

/// Yields ever more general forms of a path, at which to look for what the path itself lacks.
///
/// The context parents on the path are dropped in a fixed order. For K1, K2, K3 there remain (K1, K2, K3), (K1, K2),
/// (K1, K3), (K1), (K2, K3), (K2), (K3), and at last the setting alone. Each selection comes in its plain form and then
/// rewritten with context features; the first plain form, being the path itself, is left out. Candidates may repeat.
/// Members between the innermost context parent and the leaf belong to no candidate.
///
/// Nothing is worked out before the first question, and a path without a context parent, or with context parents nested
/// beyond what a real setting can (`SettingIdentifier::IsBeyondContextNesting`), has no candidates: walking it
/// allocates nothing.
class ORVANE_API SettingContextFallbackWalker {
public:
    /// Without `alwaysReachJobLevel`, the walk for a collection ends before the level of the job.
    SettingContextFallbackWalker(const SettingIdentifier& path, bool alwaysReachJobLevel);
    /// A walk may refer to its own members.
    SettingContextFallbackWalker(const SettingContextFallbackWalker&) = delete;
    SettingContextFallbackWalker& operator=(const SettingContextFallbackWalker&) = delete;

    bool HasMoreCandidates();
    /// Needs `HasMoreCandidates`. A candidate below a context parent ends with the path's leaf, and names the same
    /// capability as the path.
    SettingIdentifier GetNext();

    // About the candidate that came last; before the first, about the path itself.

    /// False for a rewritten form and for the setting alone.
    bool IsPlainForm() const noexcept { return m_isPlainForm; }
    /// True while the candidate is a form of all the context parents of the path.
    bool KeepsAllContextParents() const noexcept { return m_keepsAllContextParents; }

private:
    /// The forms of real settings are short enough to be held without the heap.
    using Elements = SettingPathStorage;

    void BuildContextParentChain();
    /// Lists the selections of what is left of the chain, the whole of it first.
    void BeginChain();
    /// Lists the forms of one selection, in the order in which they are produced.
    void BeginSelection(const std::vector<std::size_t>& selection);
    SettingIdentifier MakeCandidate(const Elements& form) const;

    SettingIdentifier m_path;
    bool m_alwaysReachJobLevel;
    bool m_isBuilt = false;
    bool m_isExhausted = false;
    /// The setting alone is not a candidate.
    bool m_isJobLevelOmitted = false;
    /// The leaf that follows every candidate; none when the path names a context parent.
    bool m_hasLeaf = false;
    SettingPathElement m_leaf;
    /// The context parents and what lies between them, outermost first. The walk drops them from the front.
    Elements m_chain;
    std::size_t m_front = 0;
    /// Positions in the chain, of each selection of what is left of it: listed once for the usual sizes, or else kept
    /// in `m_unlistedSelections`.
    const std::vector<std::vector<std::size_t>>* m_selections = nullptr;
    std::vector<std::vector<std::size_t>> m_unlistedSelections;
    std::size_t m_nextSelection = 0;
    bool m_isFirstSelection = true;
    /// The forms of the current selection, and whether the first of them is the plain one.
    std::vector<Elements> m_forms;
    /// Each feature's twins, found once for the walk: the dictionary finds a twin by its name, and the forms of a
    /// walk ask for the same few features again and again. None where the feature has no twin.
    std::vector<std::pair<tagFeatureEnum, std::optional<tagFeatureEnum>>> m_contextTwins;
    std::vector<std::pair<tagFeatureEnum, std::optional<tagFeatureEnum>>> m_parentTwins;
    std::size_t m_nextForm = 0;
    bool m_beginsWithPlainForm = false;
    bool m_isWholeChainPending = false;
    bool m_isPlainForm = true;
    bool m_keepsAllContextParents = true;
};

}  // namespace orvane
