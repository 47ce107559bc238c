#pragma once

#include <cstdint>
#include <vector>

#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/SharedFeatureIdSet.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// A handle on a sequence of feature sets, such as one for each item of a list. Copies of the handle share the
/// sequence, even while it is empty, so a set stored through one is seen through all; they belong to one thread.
class ORVANE_API SharedFeatureIdIndexedSets {
public:
    SharedFeatureIdIndexedSets();
    /// A sequence of one set, which stays shared with the argument.
    explicit SharedFeatureIdIndexedSets(const SharedFeatureIdSet& set);
    SharedFeatureIdIndexedSets(const SharedFeatureIdIndexedSets&) = default;
    SharedFeatureIdIndexedSets& operator=(const SharedFeatureIdIndexedSets&) = default;

    /// A sequence and sets of its own that hold the same identifier objects.
    static SharedFeatureIdIndexedSets CreateDeepCopy(const SharedFeatureIdIndexedSets& other);

    std::vector<SharedFeatureIdSet>::const_iterator begin() const { return m_sets->cbegin(); }
    std::vector<SharedFeatureIdSet>::const_iterator end() const { return m_sets->cend(); }

    /// True once a set has been stored.
    bool IsVectorMemberInitialized() const { return !m_sets->empty(); }
    std::uint32_t GetNumSharedFeatureIdSets() const { return static_cast<std::uint32_t>(m_sets->size()); }
    bool AreAllEmpty() const { return GetTotalSize() == 0; }
    /// The sum of the sets' sizes: a feature counts once for each set that holds it.
    std::uint64_t GetTotalSize() const;
    bool IsFeatureIdInAnySet(const FeatureId& feature) const;
    bool IsFeatureIdInAnySet(const OrvSharedPtr<const FeatureId>& feature) const {
        return IsFeatureIdInAnySet(*feature);
    }

    /// An index beyond the last set gives set 0. Raises `CPExceptionIndexOutOfBounds` when there is no set at all.
    SharedFeatureIdSet& GetSharedFeatureIdSetRef(std::uint32_t index) { return (*m_sets)[ResolveIndex(index)]; }
    const SharedFeatureIdSet& GetSharedFeatureIdSetRef(std::uint32_t index) const {
        return (*m_sets)[ResolveIndex(index)];
    }
    /// Stores a share of the set; missing sets before it are made empty.
    void SetSharedFeatureIdSet(SharedFeatureIdSet set, std::uint32_t index);

    /// A new set of the features that are in any set here and in any set of the other.
    SharedFeatureIdSet GetIntersection(const SharedFeatureIdIndexedSets& other) const;

    void Dump() const {}

private:
    std::uint32_t ResolveIndex(std::uint32_t index) const;

    OrvSharedPtr<std::vector<SharedFeatureIdSet>> m_sets;
};

}  // namespace orvane
