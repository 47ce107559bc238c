/*
 * Keeps features in the order they were added and without duplicates: the constructor fills the
 * list through AddFeature, which skips a feature that a linear search already finds.
 */
#include "orvane/Identifiers/FeatureIdList.h"

#include <algorithm>

#include "orvane/Support/Failure.h"

namespace orvane {

FeatureIdList::FeatureIdList(std::initializer_list<FeatureId> features) {
    m_features.reserve(features.size());
    for (const FeatureId& feature : features) {
        AddFeature(feature);
    }
}

// Valid indexes end one below the size, so an empty list raises even for 0.
FeatureId FeatureIdList::GetFeature(std::uint32_t index) const {
    if (index >= GetNumberOfFeatures()) {
        Raise<CPExceptionIndexOutOfBounds>("There is no feature %u in a list of %u.", index, GetNumberOfFeatures());
    }
    return m_features[index];
}

bool FeatureIdList::IsFeatureInList(const FeatureId& feature) const noexcept {
    return std::find(begin(), end(), feature) != end();
}

void FeatureIdList::AddFeature(const FeatureId& feature) {
    if (!IsFeatureInList(feature)) {
        m_features.push_back(feature);
    }
}

}  // namespace orvane
