#pragma once

#include <cstdint>
#include <set>

#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// A handle on a set of features in the order of their numbers. Copies of the handle share the set, so a change
/// through one is seen through all; they belong to one thread. A handle that was moved from may only be assigned to.
class ORVANE_API SharedFeatureIdSet {
    struct ByNumber {
        using is_transparent = void;

        static tagFeatureEnum Number(tagFeatureEnum feature) { return feature; }
        static tagFeatureEnum Number(const OrvSharedPtr<const FeatureId>& feature) { return feature->GetFeatureEnum(); }

        template <typename Left, typename Right>
        bool operator()(const Left& left, const Right& right) const {
            return Number(left) < Number(right);
        }
    };
    using Features = std::set<OrvSharedPtr<const FeatureId>, ByNumber>;

public:
    using value_type = Features::value_type;
    using const_iterator = Features::const_iterator;

    SharedFeatureIdSet();

    /// A set of its own that holds the same identifier objects.
    static SharedFeatureIdSet CreateDeepCopy(const SharedFeatureIdSet& other);

    const_iterator begin() const { return m_features->begin(); }
    const_iterator end() const { return m_features->end(); }

    bool IsEmpty() const { return m_features->empty(); }
    std::uint64_t GetSize() const { return m_features->size(); }
    bool IsFeatureIdInSet(const FeatureId& feature) const { return m_features->contains(feature.GetFeatureEnum()); }
    bool IsFeatureIdInSet(const OrvSharedPtr<const FeatureId>& feature) const { return IsFeatureIdInSet(*feature); }

    /// A feature that the set already holds keeps the identifier object it has.
    void InsertFeatureId(const FeatureId& feature);
    void InsertFeatureId(const OrvSharedPtr<const FeatureId>& feature) { m_features->insert(feature); }
    void InsertFeatureIds(const SharedFeatureIdSet& other);
    void RemoveFeatureId(const FeatureId& feature);
    void Clear() { m_features->clear(); }

    /// A new set of this set's identifier objects whose features the other holds too.
    SharedFeatureIdSet GetIntersection(const SharedFeatureIdSet& other) const;
    /// A new set of this set's identifier objects whose features the other lacks.
    SharedFeatureIdSet GetDifference(const SharedFeatureIdSet& other) const;

    /// Compares feature numbers.
    bool operator==(const SharedFeatureIdSet& other) const;

    void Dump() const {}

private:
    OrvSharedPtr<Features> m_features;
};

}  // namespace orvane
