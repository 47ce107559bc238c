/*
 * Keeps a list of feature sets addressed by index, held through a shared pointer. Storing past the
 * end fills the gap with empty sets, and a lookup of an index that was not stored falls back to
 * the first set. Questions about the whole list either visit each set or first merge them into
 * one.
 */
#include "orvane/Identifiers/SharedFeatureIdIndexedSets.h"

#include <algorithm>
#include <utility>

#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

// Collects into a fresh set, so the stored sets stay unchanged.
SharedFeatureIdSet UnionOf(const SharedFeatureIdIndexedSets& sets) {
    SharedFeatureIdSet all;
    for (const SharedFeatureIdSet& set : sets) {
        all.InsertFeatureIds(set);
    }
    return all;
}

}  // namespace

SharedFeatureIdIndexedSets::SharedFeatureIdIndexedSets() : m_sets(MakeShared<std::vector<SharedFeatureIdSet>>()) {}

SharedFeatureIdIndexedSets::SharedFeatureIdIndexedSets(const SharedFeatureIdSet& set) : SharedFeatureIdIndexedSets() {
    m_sets->push_back(set);
}

// Copies each set as well as the list, so later insertions into the copy do not show in `other`.
SharedFeatureIdIndexedSets SharedFeatureIdIndexedSets::CreateDeepCopy(const SharedFeatureIdIndexedSets& other) {
    SharedFeatureIdIndexedSets copy;
    for (const SharedFeatureIdSet& set : other) {
        copy.m_sets->push_back(SharedFeatureIdSet::CreateDeepCopy(set));
    }
    return copy;
}

// A feature that is in two of the sets counts twice.
std::uint64_t SharedFeatureIdIndexedSets::GetTotalSize() const {
    std::uint64_t total = 0;
    for (const SharedFeatureIdSet& set : *this) {
        total += set.GetSize();
    }
    return total;
}

bool SharedFeatureIdIndexedSets::IsFeatureIdInAnySet(const FeatureId& feature) const {
    return std::ranges::any_of(*this, [&](const SharedFeatureIdSet& set) { return set.IsFeatureIdInSet(feature); });
}

void SharedFeatureIdIndexedSets::SetSharedFeatureIdSet(SharedFeatureIdSet set, std::uint32_t index) {
    if (index < m_sets->size()) {
        (*m_sets)[index] = std::move(set);
        return;
    }
    // Reached when `index` is at or past the end. With one set stored and index 3, the list grows
    // to three sets, two of them empty, and the push then lands at position 3.
    m_sets->resize(index);
    m_sets->push_back(std::move(set));
}

SharedFeatureIdSet SharedFeatureIdIndexedSets::GetIntersection(const SharedFeatureIdIndexedSets& other) const {
    return UnionOf(*this).GetIntersection(UnionOf(other));
}

std::uint32_t SharedFeatureIdIndexedSets::ResolveIndex(std::uint32_t index) const {
    if (m_sets->empty()) {
        Raise<CPExceptionIndexOutOfBounds>("Feature set %u was requested, but no set has been stored.", index);
    }
    // An index past the end means set 0, which exists because the empty list has raised above.
    return index < m_sets->size() ? index : 0;
}

}  // namespace orvane
