#include "orvane/Settings/FeaturePolicies.h"

#include <algorithm>

#include "Settings/LeafProperties.h"
#include "orvane/Dictionaries/FeatureDictionary.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

bool BelongsOnlyTo(DataModelModeEnum mode, const SettingIdentifier& setting) {
    const DataModelModeEnum ownMode = LeafProperties(setting).mode;
    if (ownMode != DM_MODE_DOC_AND_DEVICE) {
        return ownMode == mode;
    }
    const tagFeatureEnum parent = setting.GetContextFeatureEnum();
    return parent != FEAT_JOB && FeatureId(parent).GetMode() == mode;
}

}  // namespace

FeaturePolicies::~FeaturePolicies() = default;

bool FeaturePolicies::IsStatusFeatureIdWithContext(const SettingIdentifier& setting) const {
    const FeatureId leaf = setting.GetLeafFeatureEnum();
    return !leaf.IsWildcard() && IsStatus(leaf);
}

bool FeaturePolicies::IsLeafOrAnyParentAStatusFeature(const SettingIdentifier& setting) const {
    // Asked of nearly every setting that an import or a job ticket touches, so the dictionary is found once a path.
    const FeatureEnumIndex& features = FeatureId::GetFeatureDictionaryInstance().GetFeatureEnumIndex();
    const auto isStatus = [&features](tagFeatureEnum feature) {
        return feature != FEAT_ANY &&
               features.GetEntryRef(feature, FailureCategory::kGeneral).GetProperties().status == E_IS_STATUS;
    };
    return isStatus(setting.GetLeafFeatureEnum()) ||
           std::ranges::any_of(setting.GetParents(),
                               [&isStatus](const SettingPathElement& parent) { return isStatus(parent.feature); });
}

bool FeaturePolicies::IsStateOnlyFeature(const SettingIdentifier& setting) const {
    return LeafProperties(setting).stateOnly == E_IS_STATE_ONLY;
}

bool FeaturePolicies::IsManagedParent(const SettingIdentifier& setting) const {
    return LeafProperties(setting).parentType == E_MANAGED_CONTEXT_PARENT;
}

bool FeaturePolicies::IsContextParent(const SettingIdentifier& setting) const {
    return IsOneOf(LeafProperties(setting).parentType, E_UNMANAGED_CONTEXT_PARENT, E_MANAGED_CONTEXT_PARENT);
}

bool FeaturePolicies::IsSemtraSetting(const SettingId& setting) const {
    return setting.GetSemtraDefinedFlagEnum() == E_IS_SEMTRA_DEFINED;
}

bool FeaturePolicies::IsDocumentOnly(const SettingIdentifier& setting) const {
    return BelongsOnlyTo(DM_MODE_DOCUMENT, setting);
}

bool FeaturePolicies::IsDeviceOnly(const SettingIdentifier& setting) const {
    return BelongsOnlyTo(DM_MODE_DEVICE, setting);
}

bool FeaturePolicies::IsNonDocumentFeatureInDocumentMode(const SettingIdentifier& setting) const {
    return m_mode == DM_MODE_DOCUMENT && !IsDocumentOnly(setting);
}

bool FeaturePolicies::IsDeviceOnlyFeatureInDocumentMode(const SettingIdentifier& setting) const {
    return m_mode == DM_MODE_DOCUMENT && IsDeviceOnly(setting);
}

bool FeaturePolicies::IsNonDeviceFeatureInDeviceMode(const SettingIdentifier& setting) const {
    return m_mode == DM_MODE_DEVICE && !IsDeviceOnly(setting);
}

bool FeaturePolicies::IsDocumentOnlyFeatureInDeviceMode(const SettingIdentifier& setting) const {
    return m_mode == DM_MODE_DEVICE && IsDocumentOnly(setting);
}

bool FeaturePolicies::IsImmutable(const SettingIdentifier& setting) const {
    return !IsLeafOrAnyParentAStatusFeature(setting) && IsImmutableByPolicy(setting, LeafProperties(setting));
}

bool FeaturePolicies::IsImmutableByPolicy(const SettingIdentifier& setting, const FeatureProperties& leaf) const {
    const ImmutablePolicyEnum policy = leaf.immutable;
    if (policy == E_IMMUTABLE_MAYBE) {
        return IsDeviceOnlyFeatureInDocumentMode(setting) || IsDocumentOnlyFeatureInDeviceMode(setting);
    }
    return policy == E_IMMUTABLE_ALWAYS;
}

bool FeaturePolicies::IsTransactable(const SettingIdentifier& setting) const {
    if (setting.IsCapabilityIdentifier()) {
        return false;
    }
    const FeatureId leaf = setting.GetLeafFeatureEnum();
    return leaf == FEAT_JOB ||
           !(IsStatus(leaf) || leaf.GetStateOnlyFlagEnum() == E_IS_STATE_ONLY || IsCodeDriven(leaf));
}

bool FeaturePolicies::IsAllValidationDenied(const SettingIdentifier& setting) const {
    return LeafProperties(setting).validation != E_CAPABILITIES_NOT_VALIDATED;
}

bool FeaturePolicies::IsSupportForFeatureValidated(const SettingIdentifier& setting) const {
    return IsOneOf(LeafProperties(setting).validation, E_CAPABILITIES_FULLY_VALIDATED,
                   E_CAPABILITIES_ALL_BUT_VALUE_VALIDATED);
}

bool FeaturePolicies::AreValuesForFeatureValidated(const SettingIdentifier& setting) const {
    return IsOneOf(LeafProperties(setting).validation, E_CAPABILITIES_FULLY_VALIDATED,
                   E_CAPABILITIES_ONLY_CHILDREN_VALIDATED);
}

}  // namespace orvane
