/*
 * Answers each policy question from the base class's own checks on the setting alone, so a test
 * needs only a mode to build it.
 */
#pragma once

#include "orvane/Settings/FeaturePolicies.h"

namespace orvane {

/// The policies of a printer whose capabilities add nothing to the features' own properties.
class PlainFeaturePolicies : public FeaturePolicies {
public:
    explicit PlainFeaturePolicies(DataModelModeEnum mode = DM_MODE_DOC_AND_DEVICE) : FeaturePolicies(mode) {}

    // Only E_REQUIRED_ALWAYS counts as required; under any other policy the answer is false. The
    // unnamed flag has no influence, here or in IsReadOnly.
    bool IsRequired(const SettingIdentifier& setting, bool) const override {
        return GetRequiredPolicyEnum(setting.GetLeafFeatureEnum()) == E_REQUIRED_ALWAYS;
    }
    bool IsReadOnly(const SettingIdentifier& setting, bool) const override { return IsImmutable(setting); }
    bool IsSavedInJotif(const SettingIdentifier& setting) const override { return IsExportJotifCapable(setting); }
    bool IsLoadedFromJotif(const SettingIdentifier& setting) const override { return IsImportJotifCapable(setting); }
    bool IsPrintedInJotif(const SettingIdentifier& setting) const override {
        return IsPrintedJotifCapable_ThisDoesNotConsiderCapabilities(setting);
    }
};

}  // namespace orvane
