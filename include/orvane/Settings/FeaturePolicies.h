#pragma once

#include "orvane/Attributes/ITransactionPolicy.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/FeatureProperties.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// Answers the fixed questions that are asked about a setting before it is recorded, validated, exported, imported or
/// constrained.
///
/// The answers come from the properties of the path's features, the job's for the empty path, and from a data-model
/// mode. A feature that the calling thread's dictionary lacks raises `CPExceptionUnknownKeyRequest`. Queries take
/// feature paths unless they say otherwise.
class ORVANE_API FeaturePolicies : public ITransactionPolicy {
public:
    explicit FeaturePolicies(DataModelModeEnum mode) noexcept : m_mode(mode) {}
    virtual ~FeaturePolicies();

    DataModelModeEnum GetDataModelMode() const noexcept { return m_mode; }

    // The questions whose answers depend on the printer's capabilities too.

    virtual bool IsRequired(const SettingIdentifier& setting, bool) const = 0;
    virtual bool IsReadOnly(const SettingIdentifier& setting, bool) const = 0;
    virtual bool IsSavedInJotif(const SettingIdentifier& setting) const = 0;
    virtual bool IsLoadedFromJotif(const SettingIdentifier& setting) const = 0;
    virtual bool IsPrintedInJotif(const SettingIdentifier& setting) const = 0;

    // Status, state and structure.

    bool IsStatusFeature(const FeatureId& feature) const { return IsStatus(feature); }
    /// False for a path that ends in the wildcard.
    bool IsStatusFeatureIdWithContext(const SettingIdentifier& setting) const;
    /// Wildcards are passed over.
    bool IsLeafOrAnyParentAStatusFeature(const SettingIdentifier& setting) const;
    bool IsStateOnlyFeature(const SettingIdentifier& setting) const;
    bool IsManagedParent(const SettingIdentifier& setting) const;
    /// True for a managed and for an unmanaged parent, false for a context feature.
    bool IsContextParent(const SettingIdentifier& setting) const;
    bool IsSemtraSetting(const SettingId& setting) const;
    bool IsUnknownFeature(const SettingIdentifier&) const { return false; }

    // Mode, mutability and transactions. A feature of both modes takes the mode of its immediate parent; directly
    // below the job it is neither document-only nor device-only.

    bool IsDocumentOnly(const SettingIdentifier& setting) const;
    bool IsDeviceOnly(const SettingIdentifier& setting) const;
    bool AreConstraintsInvolvingFeatureAllowed(const SettingIdentifier& setting) const {
        return !IsDocumentOnlyFeatureInDeviceMode(setting);
    }
    /// Never true at or below a status feature.
    bool IsImmutable(const SettingIdentifier& setting) const;
    /// False for capabilities and for status, state-only and code-driven features.
    bool IsTransactable(const SettingIdentifier& setting) const override;

    // Validation against the capabilities.

    /// Despite its name, true when anything at all is validated.
    bool IsAllValidationDenied(const SettingIdentifier& setting) const;
    bool IsSupportForFeatureValidated(const SettingIdentifier& setting) const;
    bool AreValuesForFeatureValidated(const SettingIdentifier& setting) const;

    // The exchange formats: whether a setting is written into one, and whether it is taken from it.

    bool IsSavedInDevMode(const SettingIdentifier& setting) const;
    bool IsLoadedFromDevMode(const SettingIdentifier& setting) const;

    /// Saved and default settings of one mode hold that mode's features and those of both modes. The driver-version
    /// features of a binary list are always saved with them, but loaded only by their own properties.
    bool IsSavedInSavedSettings(const SettingIdentifier& setting, DataModelModeEnum mode) const;
    bool IsLoadedFromSavedSettings(const SettingIdentifier& setting, DataModelModeEnum mode) const;
    bool IsSavedInDefaultSettings(const SettingIdentifier& setting, DataModelModeEnum mode) const;
    bool IsLoadedFromDefaultSettings(const SettingIdentifier& setting, DataModelModeEnum mode) const;
    /// Here a feature of both modes counts only when both modes are asked for.
    bool IsAffectedByDriverDefaults(const SettingIdentifier& setting, DataModelModeEnum mode) const;

    /// A capability path stands for its feature. The features that a printed job ticket supports are loaded but not
    /// saved.
    bool IsSavedInDeviceCapabilties(const SettingIdentifier& setting) const;
    bool IsLoadedFromDeviceCapabilties(const SettingIdentifier& setting) const;
    bool IsSavedInDeviceCapabilties(const FeatureId& feature) const { return IsLoadedFromDeviceCapabilties(feature); }
    bool IsLoadedFromDeviceCapabilties(const FeatureId& feature) const;

    bool IsSavedInDeviceDefaults(const SettingIdentifier& setting) const;
    bool IsLoadedFromDeviceDefaults(const SettingIdentifier& setting) const { return IsSavedInDeviceDefaults(setting); }

    /// Private features never take part in the device settings. Driver-version features are saved with them.
    bool IsSavedInDeviceSettings(const SettingIdentifier& setting) const;
    bool IsLoadedFromDeviceSettings(const SettingIdentifier& setting) const;
    /// The XML form holds only features of the device mode, and neither the detected options nor the list of models.
    bool IsSavedInDeviceSettingsXml(const SettingIdentifier& setting) const;
    bool IsLoadedFromDeviceSettingsXml(const SettingIdentifier& setting) const;

    /// The context-based restrictions. Takes capability paths too.
    bool IsSavedInCbrs(const SettingIdentifier& setting) const;
    bool IsLoadedFromCbrs(const SettingIdentifier& setting) const { return IsSavedInCbrs(setting); }

    /// `list` is `E_STOCK_LIST_USER_ONLY` or `E_STOCK_LIST_PRINTER_ONLY`. The job takes part in both.
    bool IsParticipatingInStockList(const SettingIdentifier& setting, StockListParticipateEnum list) const;

    bool IsPrintedJotifCapable_ThisDoesNotConsiderCapabilities(const SettingIdentifier& setting) const;

    void Dump() const {}

protected:
    FeaturePolicies(const FeaturePolicies&) = default;
    FeaturePolicies& operator=(const FeaturePolicies&) = default;

    bool IsStatus(const FeatureId& feature) const { return feature.GetStatusFlagEnum() == E_IS_STATUS; }
    bool IsCodeDriven(const FeatureId& feature) const { return feature.GetCodeDrivenFlagEnum() == E_IS_CODE_DRIVEN; }
    RequiredPolicyEnum GetRequiredPolicyEnum(const FeatureId& feature) const { return feature.GetRequiredPolicyEnum(); }

    bool IsNonDocumentFeatureInDocumentMode(const SettingIdentifier& setting) const;
    bool IsDeviceOnlyFeatureInDocumentMode(const SettingIdentifier& setting) const;
    bool IsNonDeviceFeatureInDeviceMode(const SettingIdentifier& setting) const;
    bool IsDocumentOnlyFeatureInDeviceMode(const SettingIdentifier& setting) const;
    /// `IsImmutable` of a setting that neither is nor lies below a status feature, from its leaf's properties.
    bool IsImmutableByPolicy(const SettingIdentifier& setting, const FeatureProperties& leaf) const;

    bool IsExportJotifCapable(const SettingIdentifier& setting) const;
    bool IsImportJotifCapable(const SettingIdentifier& setting) const;

private:
    DataModelModeEnum m_mode;
};

}  // namespace orvane
