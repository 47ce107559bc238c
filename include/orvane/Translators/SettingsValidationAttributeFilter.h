#pragma once

#include <memory>

#include "orvane/Platform/Export.h"
#include "orvane/Settings/Filters/AttributeFilter.h"

namespace orvane {

/// Selects features by how they are validated against the capabilities.
///
/// For exports and imports its group is the features that are *not* validated, and it never admits a capability.
class ORVANE_API SettingsValidationAttributeFilter final : public AttributeFilter {
public:
    SettingsValidationAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                                      IncludeOrExcludeFeaturesEnum features,
                                      UnspecifiedAttributesPolicyEnum unspecifiedPolicy = E_ALLOW_ANY_UNSPECIFIED,
                                      bool noFiltering = false) noexcept
        : AttributeFilter("SettingsValidationAttributeFilter", policies, contexts, features, unspecifiedPolicy,
                          noFiltering) {}

    std::unique_ptr<AttributeFilter> Clone() const override;

    /// Whether the feature must be supported where it stands.
    bool IsSupportValidated(const SettingIdentifier& setting) const;
    /// Whether its value, or what it holds, must lie within the capabilities.
    bool AreValuesValidated(const SettingIdentifier& setting) const;

    bool IsIncludedForExport(const SettingIdentifier& setting) const override;
    bool IsIncludedForImport(const SettingIdentifier& setting) const override { return IsIncludedForExport(setting); }
    bool IsParticipatingManagedParent(const SettingIdentifier&) const override { return false; }
    bool IsParticipatingManagedContextParent(const SettingIdentifier&) const override { return false; }
};

}  // namespace orvane
