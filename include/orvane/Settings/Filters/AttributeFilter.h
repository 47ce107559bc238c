#pragma once

#include <cstdint>
#include <memory>

#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/Filters/FilterEnums.h"

namespace orvane {

class FeaturePolicies;

/// Decides, for one setting at a time, whether it takes part in an export, an import or a transform. A setting that is
/// not admitted is skipped with everything below it.
///
/// A filter never touches settings. It is configured right after it is made and only read from then on. The feature
/// policies must outlive it.
class ORVANE_API AttributeFilter {
public:
    /// Which attributes are taken although their value is unspecified.
    enum UnspecifiedAttributesPolicyEnum : std::int32_t {
        E_ALLOW_ONLY_SPECIFIED = 1,
        E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN,
        /// All but the items of a list of collections and the members of those items.
        E_ALLOW_ANY_UNSPECIFIED_UNLESS_PARENT_IS_LOA_IN_LOV,
        E_ALLOW_ANY_UNSPECIFIED,
    };

    enum class Side { kExport, kImport };

    virtual ~AttributeFilter();
    AttributeFilter& operator=(const AttributeFilter&) = delete;

    virtual std::unique_ptr<AttributeFilter> Clone() const = 0;

    // Which settings are admitted.

    /// When true, callers take every setting without asking the two tests below.
    bool IsNoFiltering() const noexcept { return m_noFiltering; }
    virtual bool IsIncludedForExport(const SettingIdentifier& setting) const = 0;
    virtual bool IsIncludedForImport(const SettingIdentifier& setting) const = 0;

    /// False only for a context feature, and only under `IOECONTEXT_EXCLUSIVE`. Capability paths always pass.
    bool PassesContextFilter(const SettingIdentifier& setting) const;

    /// Whether the leaf is one of the few features that the filter's format singles out for its host.
    virtual bool IsInFeatureSet(const SettingIdentifier& /*setting*/) const { return false; }

    // Unspecified values.

    UnspecifiedAttributesPolicyEnum GetUnspecifiedAttributesPolicy() const noexcept { return m_unspecifiedPolicy; }
    void SetUnspecifiedAttributesPolicy(UnspecifiedAttributesPolicyEnum policy) noexcept {
        m_unspecifiedPolicy = policy;
    }
    /// True when the policy drops an unspecified attribute that sits below `parent`.
    bool IsExcludedAsUnspecified(const SettingIdentifier& parent, bool isList, bool hasSpecifiedChildren) const;

    // Lists whose items name features.

    /// When true, an item that names a feature is dropped unless the test of its side admits that feature.
    virtual bool FiltersFeatureValuedOptions() const { return false; }
    virtual bool IsFeatureIncludedForExport(const SettingIdentifier& /*list*/, const SettingIdentifier& /*item*/,
                                            const FeatureId& /*namedFeature*/) const {
        return true;
    }
    virtual bool IsFeatureIncludedForImport(const SettingIdentifier& /*list*/, const SettingIdentifier& /*item*/,
                                            const FeatureId& /*namedFeature*/) const {
        return true;
    }

    // How an import treats its destination.

    /// When false, the import merges: lists keep their contents, and managed parents are not reset.
    virtual bool PreparesListsForImport() const { return true; }
    /// An import of all features that only merges does not report the supported features of the parents it reaches.
    virtual bool IncludesAllFeatures() const { return false; }
    /// Whether this collection becomes unspecified when the import does not reach it.
    virtual bool IsParticipatingManagedParent(const SettingIdentifier& setting) const;
    /// Whether this collection is reset to its default before the import; in the capabilities, only before one that
    /// replaces.
    virtual bool IsParticipatingManagedContextParent(const SettingIdentifier& setting) const;

    /// The name of the filter's class.
    const char* GetName() const noexcept { return m_name; }
    /// "DevModeAttributeFilter: Including features, Excluding context features, E_ALLOW_ONLY_SPECIFIED".
    CXString GetDebugDisplayString() const;
    void Dump() const {}

protected:
    /// The name, a literal, is that of the class.
    AttributeFilter(const char* name, const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                    IncludeOrExcludeFeaturesEnum features, UnspecifiedAttributesPolicyEnum unspecifiedPolicy,
                    bool noFiltering = false) noexcept
        : m_name(name),
          m_policies(policies),
          m_contexts(contexts),
          m_features(features),
          m_unspecifiedPolicy(unspecifiedPolicy),
          m_noFiltering(noFiltering) {}
    AttributeFilter(const AttributeFilter&) = default;

    const FeaturePolicies& GetFeaturePolicies() const noexcept { return m_policies; }
    bool IsInclusive() const noexcept { return m_features == IOEFE_INCLUSIVE; }

    /// The rule of most filters, given the test of whether a setting belongs to their group. An inclusive filter
    /// admits the group. An exclusive one admits the rest, and with it the group's members that lie below the rest.
    template <typename Test>
    bool ApplyInclusionRule(const SettingIdentifier& setting, const Test& belongsToGroup) const {
        const bool participates = belongsToGroup(setting) && PassesContextFilter(setting);
        if (IsInclusive()) {
            return participates;
        }
        return !participates || (!setting.IsFeatJob() && ApplyInclusionRule(setting.GetContextCopy(), belongsToGroup));
    }

private:
    const char* m_name;
    const FeaturePolicies& m_policies;
    IncludeOrExcludeContextsEnum m_contexts;
    IncludeOrExcludeFeaturesEnum m_features;
    UnspecifiedAttributesPolicyEnum m_unspecifiedPolicy;
    bool m_noFiltering;
};

}  // namespace orvane
