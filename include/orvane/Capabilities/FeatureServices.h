#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvane/Capabilities/DataModelObserverInterfaces.h"
#include "orvane/Identifiers/SetOfSettingIds.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Settings/Filters/FilterEnums.h"
#include "orvane/Settings/IExportSettingsServices.h"
#include "orvane/Transactions/TransactionRef.h"

namespace orvane {

class BooleanFeatureRef;
class BytesFeatureRef;
class DateTimeFeatureRef;
class DimensionFeatureRef;
class FeatureRef;
class IAnnotationServices;
class ISavedSettingsServices;
class IntegerFeatureRef;
class ListOfFeaturesRef;
class ListOfValuesRef;
class OptionFeatureRef;
class RangeFeatureRef;
class RangeOfDimensionFeatureRef;
class ResolutionFeatureRef;
class SpecialPagesServices;
class StringFeatureRef;
class UpgradeServices;

inline namespace DataModelIds {

/// What a validation against the capabilities does with what they do not allow. The two repairing modes act alike:
/// they delete unsupported features, replace values out of bounds and create missing required features.
enum SettingsValidatorModeEnum : std::int32_t {
    E_VALIDATOR_REPAIR = 1,
    E_VALIDATOR_REPAIR_ALSO,
    E_VALIDATOR_CHECK_ONLY,  ///< As any other number: nothing changes.
};

}  // namespace DataModelIds

/// The part of the facade through which the dialog and the data sources read, write, validate and undo the current
/// settings.
class ORVANE_API FeatureServices : public DataModelObserverInterfaces {
public:
    /// What a validation does about required features that are missing.
    enum class EnforceRequiredFeaturesEnum : std::int32_t {
        kNotEnforced = 1,
        kEnforcedDirectly,
        /// Each specified collection is reported, for the `RequiredFeatureHandler` to complete.
        kEnforcedByObserver,
    };

    // Handles on the current settings.

    /// The handle whose class suits the setting. Page sizes get an option handle.
    virtual std::unique_ptr<FeatureRef> GetFeature(const SettingIdentifier& setting) = 0;
    /// The job, or one collection directly below it.
    virtual ListOfFeaturesRef GetFeatures() = 0;
    virtual ListOfFeaturesRef GetFeatures(const FeatureId& collection) = 0;

    /// Each raises `CPExceptionFeatureIsOfADifferentType` for a setting of another syntax. The syntax of a list setting
    /// is that of its items, and only `GetListOfValues` asks for the list itself.
    virtual ListOfFeaturesRef GetListOfFeatures(const SettingIdentifier& setting) = 0;
    virtual ListOfValuesRef GetListOfValues(const SettingIdentifier& setting) = 0;
    virtual BooleanFeatureRef GetBooleanFeature(const SettingIdentifier& setting) = 0;
    virtual IntegerFeatureRef GetIntegerFeature(const SettingIdentifier& setting) = 0;
    virtual DimensionFeatureRef GetDimensionFeature(const SettingIdentifier& setting) = 0;
    virtual OptionFeatureRef GetOptionFeature(const SettingIdentifier& setting) = 0;
    virtual RangeFeatureRef GetRangeFeature(const SettingIdentifier& setting) = 0;
    virtual RangeOfDimensionFeatureRef GetRangeOfDimensionFeature(const SettingIdentifier& setting) = 0;
    virtual ResolutionFeatureRef GetResolutionFeature(const SettingIdentifier& setting) = 0;
    virtual BytesFeatureRef GetBytesFeature(const SettingIdentifier& setting) = 0;
    virtual DateTimeFeatureRef GetDateTimeFeature(const SettingIdentifier& setting) = 0;
    virtual StringFeatureRef GetStringFeature(const SettingIdentifier& setting) = 0;

    /// The job as the export handlers prepare it for the operation; valid until the next export.
    virtual ListOfFeaturesRef GetFeaturesThatAreReadyToExport(
        IExportSettingsServices::ExportOperationEnum operation) const = 0;

    // What the printer supports.

    virtual bool IsFeatureSupported(const SettingIdentifier& setting, bool useCache = true) = 0;
    /// Replaces the vector's contents by the collections of the current settings that support the feature, a list's
    /// items one by one. `FEAT_ANY` asks for all of them.
    virtual void GetAllContextsForFeature(const FeatureId& feature, std::vector<SettingIdentifier>& contexts) = 0;
    virtual bool IsDatamodelForClassDriver() const = 0;
    virtual DataModelModeEnum GetDataModelMode() = 0;

    // The rule engine.

    /// The rule engine forgets the previous value it keeps of every setting, so that none is restored later.
    virtual void ClearPrevious() = 0;
    /// Records that `aliasOption` of `aliasSetting` stands for `option` of `setting` in the rules' messages; the first
    /// record of a pair stays. Creates the rule engine.
    virtual void AddOptionConstrAlias(const SettingIdentifier& setting, const ValueId& option,
                                      const SettingIdentifier& aliasSetting, const ValueId& aliasOption) = 0;

    // Defaults and validation.

    /// Resets those of the settings that the filter admits, as one transaction and one delivery.
    virtual void SetToDefaultValues(const SetOfSettingIds& settings, FeaturesParticipatingInFormatEnum group,
                                    IncludeOrExcludeContextsEnum contexts, IncludeOrExcludeFeaturesEnum features) = 0;
    /// The path under which the setting's default is kept: each list on it gives way to its context feature.
    virtual std::unique_ptr<SettingIdentifier> GetAppropriateFeatureForDefaults(
        const SettingIdentifier& setting) const = 0;

    /// These delete the features that the printer does not support where they stand, and replace each integer and
    /// length outside its range and each option that is not offered; texts, byte strings and every other kind of value
    /// stay as they are, whatever length the printer takes. A feature's capabilities-validation policy says whether its
    /// support, its values, both or neither are held to the capabilities. False when a feature had to go; a replaced
    /// value does not count.
    virtual bool ExecuteCapabilitiesValidationOnCurrentSettings(EnforceRequiredFeaturesEnum enforce) = 0;
    virtual bool ExecuteCapabilitiesValidationOnDefaults(EnforceRequiredFeaturesEnum enforce) = 0;

    // Undo; see `TransactionManager`.

    /// Nothing can be undone that was changed before. Outside a group only the last kept change can be undone, and
    /// after an undo nothing is left to undo until the next change. Recording cannot be stopped again.
    virtual void RecordTransactions() = 0;
    virtual bool CanUndo() const = 0;
    virtual void UndoLastTransaction() = 0;
    /// Hand the reference to a `TransactionScope`, which closes it on every path.
    [[nodiscard]] virtual std::unique_ptr<TransactionRef> GetOpenTransactionRef() = 0;
    [[nodiscard]] virtual std::unique_ptr<TransactionRef> GetOpenGroupTransactionRef() = 0;

    // Special pages; the host answers these.

    /// The special-pages services of the current settings: the same object on every call, the one a dialog edits
    /// through. Every job ticket and capabilities document that the facade makes is handed it, so it must exist while
    /// the sources describe the printer. Its exception list, insert list and covers follow only the changes that they
    /// hear once made: make them after the sources have described the printer and before anything edits the current
    /// settings.
    virtual SpecialPagesServices& GetSpecialPagesServices() = 0;
    /// New services over the instance, for the caller to own; null when the host has none for it.
    [[nodiscard]] virtual std::unique_ptr<SpecialPagesServices> CreateSpecialPagesServices(
        const SettingsInstanceId& instance) = 0;

    // Further services.

    virtual const UpgradeServices& GetUpgradeServicesRef() const = 0;
    virtual UpgradeServices& GetUpgradeServicesRef() = 0;
    virtual const IExportSettingsServices& GetExportSettingsServicesRef() const = 0;
    virtual IExportSettingsServices& GetExportSettingsServicesRef() = 0;
    /// Raises `CPExceptionAnnotationServicesObjectNotInitialized` until a provider has registered.
    virtual IAnnotationServices& GetAnnotationServices() = 0;
    /// Raises `CPExceptionSavedSettingsServicesObjectNotInitialized` until a provider has registered.
    virtual ISavedSettingsServices& GetSavedSettingsServices() = 0;

    // Texts for logs and dumps.

    static CXString GetDebugDisplayStringForParticipatingFeatures(FeaturesParticipatingInFormatEnum group) {
        return orvane::GetDebugDisplayStringForParticipatingFeatures(group);
    }
    static CXString GetDebugDisplayStringForFilterMeaning(IncludeOrExcludeFeaturesEnum features) {
        return orvane::GetDebugDisplayStringForFilterMeaning(features);
    }
    static CXString GetDebugDisplayStringForContextFilter(IncludeOrExcludeContextsEnum contexts) {
        return orvane::GetDebugDisplayStringForContextFilter(contexts);
    }

    virtual void DumpFeatureContextTracker() const {}
    virtual void DumpTransactionManager() const {}
    virtual void DumpConstraintEngine() const {}

protected:
    FeatureServices() = default;
};

}  // namespace orvane
