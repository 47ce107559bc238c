/*
 * Holds features ordered by number behind a shared pointer, so that set operations can run as
 * linear merges. The entries are themselves shared pointers, which is why comparisons go through
 * the feature number rather than the entry.
 */
#include "orvane/Identifiers/SharedFeatureIdSet.h"

#include <algorithm>
#include <iterator>

namespace orvane {

SharedFeatureIdSet::SharedFeatureIdSet() : m_features(MakeShared<Features>()) {}

// Gives the copy a container of its own, while the FeatureId objects its entries point to remain
// shared.
SharedFeatureIdSet SharedFeatureIdSet::CreateDeepCopy(const SharedFeatureIdSet& other) {
    SharedFeatureIdSet copy;
    *copy.m_features = *other.m_features;
    return copy;
}

void SharedFeatureIdSet::InsertFeatureId(const FeatureId& feature) {
    // Testing first avoids allocating a FeatureId that the set would reject as a duplicate.
    if (!IsFeatureIdInSet(feature)) {
        m_features->insert(MakeShared<FeatureId>(feature));
    }
}

void SharedFeatureIdSet::InsertFeatureIds(const SharedFeatureIdSet& other) {
    // Two sets may share one container, and a range insert must not be given iterators into the
    // container it fills.
    if (other.m_features != m_features) {
        m_features->insert(other.begin(), other.end());
    }
}

void SharedFeatureIdSet::RemoveFeatureId(const FeatureId& feature) {
    if (const auto found = m_features->find(feature.GetFeatureEnum()); found != end()) {
        m_features->erase(found);
    }
}

SharedFeatureIdSet SharedFeatureIdSet::GetIntersection(const SharedFeatureIdSet& other) const {
    SharedFeatureIdSet common;
    // The merge needs both ranges sorted by the same order it is given, so `ByNumber` has to agree
    // with the order of the containers.
    std::set_intersection(begin(), end(), other.begin(), other.end(), std::inserter(*common.m_features, common.end()),
                          ByNumber());
    return common;
}

SharedFeatureIdSet SharedFeatureIdSet::GetDifference(const SharedFeatureIdSet& other) const {
    SharedFeatureIdSet remainder;
    std::set_difference(begin(), end(), other.begin(), other.end(),
                        std::inserter(*remainder.m_features, remainder.end()), ByNumber());
    return remainder;
}

// Compares the numbers pairwise in order, so sets with separate FeatureId objects for the same
// features are equal.
bool SharedFeatureIdSet::operator==(const SharedFeatureIdSet& other) const {
    return std::ranges::equal(*m_features, *other.m_features, {}, &FeatureId::GetFeatureEnum,
                              &FeatureId::GetFeatureEnum);
}

}  // namespace orvane
