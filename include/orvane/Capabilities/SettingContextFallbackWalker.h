#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "orvane/Identifiers/SettingIdentifier.h"

namespace orvane {

/// Yields ever more general forms of a path, at which to look for what the path itself lacks.
///
/// The context parents on the path are dropped in a fixed order. For K1, K2, K3 there remain (K1, K2, K3), (K1, K2),
/// (K1, K3), (K1), (K2, K3), (K2), (K3), and at last the setting alone. Each selection comes in its plain form and then
/// rewritten with context features; the first plain form, being the path itself, is left out. Candidates may repeat.
///
/// A path without a context parent has no candidates, and walking it allocates nothing.
class ORVANE_API SettingContextFallbackWalker {
public:
    /// Without `alwaysReachJobLevel`, the walk for a collection ends before the level of the job.
    SettingContextFallbackWalker(const SettingIdentifier& path, bool alwaysReachJobLevel);

    bool HasMoreCandidates() const noexcept;
    /// Needs `HasMoreCandidates`.
    SettingIdentifier GetNext();

    // About the candidate that came last; before the first, about the path itself.

    /// False for a rewritten form and for the setting alone.
    bool IsPlainForm() const noexcept { return m_isPlainForm; }
    bool KeepsAllContextParents() const noexcept { return m_keepsAllContextParents; }

private:
    void BuildContextParentChain(std::span<const SettingPathElement> chain);
    void BeginNextSelection();

    /// The setting alone, or the job when the path names a context parent.
    SettingIdentifier m_jobLevelForm;
    bool m_isJobLevelPending = false;
    std::vector<SettingIdentifier> m_selections;
    std::size_t m_nextSelection = 0;
    /// The forms of the current selection, the plain one first.
    std::vector<SettingIdentifier> m_forms;
    std::size_t m_nextForm = 0;
    bool m_isPlainForm = true;
    bool m_keepsAllContextParents = true;
};

}  // namespace orvane
