#pragma once

#include <memory>
#include <vector>

#include "orvane/Settings/Filters/CustomAttributeFilter.h"
#include "orvane/Settings/Filters/GroupAttributeFilter.h"

namespace orvane {

/// The document settings that are open to other programs: a fixed list of paths, and the annotations.
///
/// An export writes the given annotation collection without the annotation's name, and adds the provenance. An import
/// takes both annotation collections, and merges.
class ORVANE_API PublicDocSettingsAttributeFilter final : public GroupAttributeFilter {
public:
    PublicDocSettingsAttributeFilter(const FeaturePolicies& policies, tagFeatureEnum annotationParent,
                                     IncludeOrExcludeContextsEnum contexts, IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override {
        return std::make_unique<PublicDocSettingsAttributeFilter>(*this);
    }

    /// The fixed paths, with the job's last.
    static std::vector<SettingIdentifier> GetParticipatingFeatures();
    /// The paths of an annotation and of its first element, for a host that wants to know them.
    static std::vector<SettingIdentifier> GetAnnotationParticipatingFeatures(tagFeatureEnum annotationParent);

    bool PreparesListsForImport() const override { return false; }
    bool IsParticipatingManagedParent(const SettingIdentifier&) const override { return false; }
    bool IsParticipatingManagedContextParent(const SettingIdentifier&) const override { return false; }

private:
    bool BelongsToGroup(const SettingIdentifier& setting, Side side) const override;

    CustomAttributeFilter m_annotations;
};

}  // namespace orvane
