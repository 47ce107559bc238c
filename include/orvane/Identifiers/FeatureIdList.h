#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "orvane/Identifiers/FeatureId.h"

namespace orvane {

/// A short list of distinct features, in the order in which they were added. The order counts in comparisons.
/// No operation consults a dictionary.
class ORVANE_API FeatureIdList {
public:
    using value_type = FeatureId;
    using const_iterator = std::vector<FeatureId>::const_iterator;

    FeatureIdList() = default;
    explicit FeatureIdList(const FeatureId& feature) : m_features(1, feature) {}
    explicit FeatureIdList(tagFeatureEnum feature) : FeatureIdList(FeatureId(feature)) {}
    FeatureIdList(std::initializer_list<FeatureId> features);

    bool IsEmpty() const noexcept { return m_features.empty(); }
    std::uint32_t GetNumberOfFeatures() const noexcept { return static_cast<std::uint32_t>(m_features.size()); }
    /// Raises `CPExceptionIndexOutOfBounds` past the end.
    FeatureId GetFeature(std::uint32_t index) const;
    bool IsFeatureInList(const FeatureId& feature) const noexcept;

    /// Does nothing when the feature is listed already.
    void AddFeature(const FeatureId& feature);

    const_iterator begin() const noexcept { return m_features.begin(); }
    const_iterator end() const noexcept { return m_features.end(); }

    bool operator==(const FeatureIdList& other) const = default;
    void Dump() const {}

private:
    std::vector<FeatureId> m_features;
};

}  // namespace orvane
