#pragma once

#include <algorithm>
#include <span>
#include <tuple>

#include "orvane/Settings/FeaturePolicies.h"
#include "orvane/Settings/Filters/GroupAttributeFilter.h"

namespace orvane {

/// A filter whose group is defined by one query of the feature policies for each side. The `Arguments` are what those
/// queries take after the path, such as a mode; they are fixed when the filter is made.
template <typename... Arguments>
class PolicyAttributeFilter : public GroupAttributeFilter {
public:
    using Query = bool (FeaturePolicies::*)(const SettingIdentifier&, Arguments...) const;

    /// All that tells one such filter from another.
    struct Definition {
        const char* name;
        Query exportQuery;
        Query importQuery;
        UnspecifiedAttributesPolicyEnum unspecifiedPolicy = E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN;
        bool testsCapabilities = false;
        std::span<const tagFeatureEnum> featureSet = {};
    };

    bool IsInFeatureSet(const SettingIdentifier& setting) const final {
        return std::ranges::count(m_definition.featureSet, setting.GetLeafFeatureEnum()) != 0;
    }

protected:
    /// The definition must outlive the filter and its clones.
    PolicyAttributeFilter(const Definition& definition, const FeaturePolicies& policies,
                          IncludeOrExcludeContextsEnum contexts, IncludeOrExcludeFeaturesEnum features,
                          Arguments... arguments)
        : GroupAttributeFilter(definition.name, policies, contexts, features, definition.unspecifiedPolicy),
          m_definition(definition),
          m_arguments(arguments...) {}

private:
    bool BelongsToGroup(const SettingIdentifier& setting, Side side) const final {
        const Query query = side == Side::kExport ? m_definition.exportQuery : m_definition.importQuery;
        return (GetFeaturePolicies().*query)(setting, std::get<Arguments>(m_arguments)...);
    }
    bool TestsCapabilities() const final { return m_definition.testsCapabilities; }

    const Definition& m_definition;
    std::tuple<Arguments...> m_arguments;
};

}  // namespace orvane
