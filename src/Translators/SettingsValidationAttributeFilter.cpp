/*
 * Answers whether a setting's support and values are validated and whether the setting goes into
 * an export. Each answer comes from ApplyInclusionRule, which is given a test to put to a path.
 */
#include "orvane/Translators/SettingsValidationAttributeFilter.h"

#include "orvane/Settings/FeaturePolicies.h"

namespace orvane {

std::unique_ptr<AttributeFilter> SettingsValidationAttributeFilter::Clone() const {
    return std::make_unique<SettingsValidationAttributeFilter>(*this);
}

bool SettingsValidationAttributeFilter::IsSupportValidated(const SettingIdentifier& setting) const {
    return ApplyInclusionRule(setting, [&](const SettingIdentifier& path) {
        return GetFeaturePolicies().IsSupportForFeatureValidated(path);
    });
}

bool SettingsValidationAttributeFilter::AreValuesValidated(const SettingIdentifier& setting) const {
    return ApplyInclusionRule(setting, [&](const SettingIdentifier& path) {
        return GetFeaturePolicies().AreValuesForFeatureValidated(path);
    });
}

bool SettingsValidationAttributeFilter::IsIncludedForExport(const SettingIdentifier& setting) const {
    const auto isNotValidated = [](const SettingIdentifier& path) {
        return path.GetFeatureIdByRef().GetCapabilitiesValidationPolicyEnum() == E_CAPABILITIES_NOT_VALIDATED;
    };
    // Export takes the features whose policy says they are not validated. The test reads a feature
    // id, so a setting that is no feature is turned away first.
    return setting.IsFeatureIdentifier() && ApplyInclusionRule(setting, isNotValidated);
}

}  // namespace orvane
