#pragma once

#include <memory>
#include <set>

#include "orvane/Settings/Filters/GroupAttributeFilter.h"

namespace orvane {

/// The answer to a get-jobs request: the job, its `FEAT_JOB_OBJECT_ATTRIBUTES`, and the features that are added to a
/// side.
class ORVANE_API GetJobsAttributeFilter final : public GroupAttributeFilter {
public:
    GetJobsAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                           IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override { return std::make_unique<GetJobsAttributeFilter>(*this); }

    /// Adds a setting directly below the job, without what lies below it.
    void AddTopLevelFeature(Side side, tagFeatureEnum feature) { GetRequest(side).topLevel.insert(feature); }
    /// Adds a member of the job objects. Of it and of what lies below it, only the settings that the
    /// attribute-semantics vocabulary defines take part.
    void AddSecondLevelFeature(Side side, tagFeatureEnum feature) { GetRequest(side).secondLevel.insert(feature); }

private:
    struct Request {
        std::set<tagFeatureEnum> topLevel;
        std::set<tagFeatureEnum> secondLevel;
    };

    bool BelongsToGroup(const SettingIdentifier& setting, Side side) const override;
    Request& GetRequest(Side side) { return side == Side::kExport ? m_export : m_import; }

    Request m_export;
    Request m_import;
};

}  // namespace orvane
