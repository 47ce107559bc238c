#pragma once

#include <memory>

#include "orvane/Settings/Filters/AttributeFilter.h"

namespace orvane {

/// Admits what a group's exclusive filter admits, less the group's own settings directly below the job.
///
/// The exclusive rule lets a member of the group in when an ancestor lies outside the group. The job is of the document
/// mode, so for a group of the device mode it lies outside, and the rule would let in every member of the group.
class OutsideGroupAttributeFilter final : public AttributeFilter {
public:
    /// `outside` is the group's exclusive filter, and `group` its inclusive one.
    OutsideGroupAttributeFilter(const FeaturePolicies& policies, std::unique_ptr<AttributeFilter> outside,
                                std::unique_ptr<AttributeFilter> group);

    std::unique_ptr<AttributeFilter> Clone() const override;

    bool IsIncludedForExport(const SettingIdentifier& setting) const override;
    bool IsIncludedForImport(const SettingIdentifier& setting) const override;
    bool IsInFeatureSet(const SettingIdentifier& setting) const override { return m_outside->IsInFeatureSet(setting); }

    bool FiltersFeatureValuedOptions() const override { return m_outside->FiltersFeatureValuedOptions(); }
    bool IsFeatureIncludedForExport(const SettingIdentifier& list, const SettingIdentifier& item,
                                    const FeatureId& namedFeature) const override {
        return m_outside->IsFeatureIncludedForExport(list, item, namedFeature);
    }
    bool IsFeatureIncludedForImport(const SettingIdentifier& list, const SettingIdentifier& item,
                                    const FeatureId& namedFeature) const override {
        return m_outside->IsFeatureIncludedForImport(list, item, namedFeature);
    }

    bool PreparesListsForImport() const override { return m_outside->PreparesListsForImport(); }
    bool IncludesAllFeatures() const override { return m_outside->IncludesAllFeatures(); }
    bool IsParticipatingManagedParent(const SettingIdentifier& setting) const override {
        return m_outside->IsParticipatingManagedParent(setting);
    }
    bool IsParticipatingManagedContextParent(const SettingIdentifier& setting) const override {
        return m_outside->IsParticipatingManagedContextParent(setting);
    }

private:
    /// True for a member of the group directly below the job.
    bool IsGroupMemberAtJobLevel(const SettingIdentifier& setting) const;

    std::unique_ptr<AttributeFilter> m_outside;
    std::unique_ptr<AttributeFilter> m_group;
};

}  // namespace orvane
