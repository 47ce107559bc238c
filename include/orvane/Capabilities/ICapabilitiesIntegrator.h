#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "orvane/Attributes/RangeOfInteger.h"
#include "orvane/Attributes/Resolution.h"
#include "orvane/Identifiers/FeatureIdList.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Identifiers/SharedFeatureIdIndexedSets.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Settings/ListOfFeaturesSettingsReference.h"
#include "orvane/Settings/ListOfValuesSettingsReference.h"

namespace orvane {

/// What a printer can do: asked by the dialog, and told by the data sources.
///
///     capabilities.AddListOfFeaturesSupportedCapability(FEAT_JOB, {FEAT_COPIES}, /*merge=*/true);
///     capabilities.AddIntegerRangeCapability(FEAT_COPIES, 1, 999);
///
/// Every path is that of a setting, without a capability type. All items of a list share their capabilities, and a
/// setting that has none of its own inherits those of a more general context. A missing capability is an answer, never
/// a failure. A status feature is supported where it is specified, and its capabilities are its values.
class ORVANE_API ICapabilitiesIntegrator {
public:
    virtual ~ICapabilitiesIntegrator() = default;

    // Which features there are. The job itself is always supported and required. Unnamed flags have no effect.

    /// True when each collection on the path lists the next step among its supported features.
    virtual bool IsSupported(const SettingIdentifier& setting, bool useCache = true,
                             bool useCacheForParents = true) const = 0;
    virtual bool IsSupported(const SettingIdentifier& parent, const FeatureId& feature, bool useCache,
                             bool useCacheForParents) const = 0;
    virtual bool IsRequiredFeature(const SettingIdentifier& setting, bool = true) const = 0;
    virtual bool AreUserDefinedValuesSupported(const SettingIdentifier& setting, bool = true) const = 0;
    virtual bool AreUserDefinedValuesSupported(const SettingIdentifier& parent, const FeatureId& feature,
                                               bool) const = 0;

    /// Set 0 is shared with the stored list; set 1, if asked for, holds the specified status features.
    virtual SharedFeatureIdIndexedSets GetSupportedFeatures(const SettingIdentifier& collection,
                                                            bool addStatusFeatures) const = 0;
    virtual ListOfFeaturesSettingsReference GetFeaturesSpecificallyRequired(
        const SettingIdentifier& collection) const = 0;
    virtual ListOfFeaturesSettingsReference GetFeaturesSupportingUserDefinedValues(
        const SettingIdentifier& collection) const = 0;

    /// Leaves the vector alone for a status feature.
    virtual void GetAllSupportedContextsForFeature(const FeatureId& feature,
                                                   std::vector<SettingIdentifier>& contexts) const = 0;
    /// Empties the vector: no feature counts as unknown.
    virtual void GetUnknownFeatures(std::vector<FeatureId>& features) const = 0;
    /// True when no particular product is described.
    virtual bool IsDatamodelForClassDriver() const = 0;

    // Which values a supported setting can take. The result, or `found`, tells whether there is such a capability.

    virtual bool GetIntegerRange(const SettingIdentifier& setting, std::int32_t& minimum,
                                 std::int32_t& maximum) const = 0;
    virtual bool GetDimensionRange(const SettingIdentifier& setting, Dimension& minimum, Dimension& maximum,
                                   bool = false) const = 0;
    virtual bool GetResolutions(const SettingIdentifier& setting, std::vector<Resolution>& resolutions,
                                bool = false) const = 0;
    virtual bool GetListOfRanges(const SettingIdentifier& setting, std::vector<RangeOfInteger>& ranges,
                                 bool = false) const = 0;
    virtual bool GetOptions(const SettingIdentifier& setting, std::vector<ValueId>& options) const = 0;
    virtual ListOfValuesSettingsReference GetOptions(const SettingIdentifier& setting, bool* found = nullptr) const = 0;
    /// These do not ask whether the setting is supported, either.
    virtual bool GetOptionsFromSpecificContextWithoutInheritance(const SettingIdentifier& setting,
                                                                 std::vector<ValueId>& options) const = 0;
    virtual ListOfValuesSettingsReference GetOptionsFromSpecificContextWithoutInheritance(
        const SettingIdentifier& setting, bool* found = nullptr) const = 0;
    /// These two leave `found` alone for a setting that cannot have the capability, such as a status feature.
    virtual CXString GetSupportedCharacters(const SettingIdentifier& setting, bool* found = nullptr) const = 0;
    virtual bool GetIsSupportedCapabilityValue_ThisIsNotATestForIsSupported(const SettingIdentifier& setting,
                                                                            bool* found = nullptr) const = 0;

    // Defining capabilities. These deliver their notifications, do nothing for a status feature and never touch the
    // current or the default settings. Without `merge`, a list replaces the stored one.

    virtual void AddFeatureSupportedCapability(const SettingIdentifier& collection, const FeatureId& feature,
                                               bool merge) = 0;
    /// A merge extends the inherited list. No features change nothing. True when the collection's own list changed.
    virtual bool AddListOfFeaturesSupportedCapability(const SettingIdentifier& collection,
                                                      const std::vector<FeatureId>& features, bool merge) = 0;
    virtual void AddFeatureRequiredCapability(const SettingIdentifier& collection, const FeatureId& feature,
                                              bool merge) = 0;
    virtual void AddListOfFeaturesRequiredCapability(const SettingIdentifier& collection,
                                                     const std::vector<FeatureId>& features, bool merge) = 0;
    virtual void AddFeatureSupportingUserDefinedValuesCapability(const SettingIdentifier& collection,
                                                                 const FeatureId& feature, bool merge) = 0;
    virtual void AddListOfFeaturesSupportingUserDefinedValuesCapability(const SettingIdentifier& collection,
                                                                        const std::vector<FeatureId>& features,
                                                                        bool merge) = 0;
    /// From now on only these members of the collection go into a printed job ticket.
    virtual void SetListOfFeaturesRestrictingPrintJotifCapability(const SettingIdentifier& collection,
                                                                  const std::vector<FeatureId>& features) = 0;

    // For a clone, the rest of them change its master.

    virtual void AddIntegerRangeCapability(const SettingIdentifier& setting, std::int32_t minimum,
                                           std::int32_t maximum) = 0;
    virtual void AddDimensionRangeCapability(const SettingIdentifier& setting, const Dimension& minimum,
                                             const Dimension& maximum) = 0;
    virtual void AddResolutionsCapability(const SettingIdentifier& setting, const std::vector<Resolution>& resolutions,
                                          bool merge) = 0;
    virtual void AddListOfRangesCapability(const SettingIdentifier& setting, const std::vector<RangeOfInteger>& ranges,
                                           bool merge) = 0;
    virtual void AddOptionsCapability(const SettingIdentifier& setting, const std::vector<ValueId>& options,
                                      bool merge) = 0;
    virtual void AddSupportedCharactersCapability(const SettingIdentifier& setting, const CXString& characters) = 0;
    virtual void AddIsSupportedCapability(const SettingIdentifier& setting, bool isSupported) = 0;
    /// Offers a value that was defined at run time wherever the setting's feature takes user-defined values.
    virtual void AddUserDefinedOptionInAllContexts(const SettingIdentifier& setting, const ValueId& option) = 0;

    /// A setting that only inherits a list gets a narrowed copy; the more general context keeps its own.
    virtual void RemoveOptionsCapability(const SettingIdentifier& setting, const std::vector<ValueId>& options) = 0;
    virtual void RemoveResolutionsCapability(const SettingIdentifier& setting,
                                             const std::vector<Resolution>& resolutions) = 0;
    virtual void RemoveListOfRangesCapability(const SettingIdentifier& setting,
                                              const std::vector<RangeOfInteger>& ranges) = 0;
    virtual void RemoveFeatureCapability(const SettingIdentifier& setting) = 0;

    // Clones: settings whose capabilities follow those of a master, whenever its changes are delivered.

    /// Ends any earlier relation of the clone and copies at once. Either path may hold wildcards. A pair that involves
    /// a status feature, or that would make a setting follow itself, is ignored.
    virtual void BeginFeatureClone(const SettingIdentifier& clone, const SettingIdentifier& master, bool = true) = 0;
    virtual void EndFeatureClone(const SettingIdentifier& clone) = 0;
    /// Sets `master` only for a clone.
    virtual bool IsFeatureAClone(const SettingIdentifier& setting, SettingIdentifier& master) const = 0;

    // Copying once, without inheritance and without delivering.

    /// The supported features of a collection, and the capabilities of everything in it.
    virtual void CopyListOfAttributesCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) = 0;
    virtual void CopyOptionCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) = 0;
    virtual void CopyRangeOfIntegerCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) = 0;
    virtual void CopyRangeOfDimensionCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) = 0;
    virtual void CopySupportedCharactersCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) = 0;
    virtual void CopyIsSupportedCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) = 0;

    // Defining features and values for the calling thread. Each gives what already has the name, or else the number;
    // `FEAT_ANY` and `VAL_UNSPECIFIED` ask for a generated number.

    /// A feature that the printer reports and the driver does not know.
    virtual FeatureId DefineUnknownFeature(const CXString& name, AttributeValueEnum syntax,
                                           const SemtraSyntax& semtraSyntax, DataModelModeEnum mode,
                                           bool supportedByJob) = 0;
    /// Features that carry a state and no setting, such as the buttons of a dialog.
    virtual void DefineStateOnlyFeatures(const std::vector<std::pair<CXString, tagFeatureEnum>>& features,
                                         DataModelModeEnum mode, bool supportedByJob) = 0;
    virtual FeatureId DefineStateOnlyFeature(const CXString& name, tagFeatureEnum number, DataModelModeEnum mode,
                                             bool supportedByJob) = 0;
    /// A feature of the driver's own, which no job ticket holds.
    virtual FeatureId DefinePrivateFeature(
        const CXString& name, tagFeatureEnum number, AttributeValueEnum syntax,
        DriverDefaultsParticipationEnum driverDefaults, const SemtraSyntax& semtraSyntax, RequiredPolicyEnum required,
        ImmutablePolicyEnum immutable, CodeDrivenFlagEnum codeDriven, DevmodeParticipationEnum devmode,
        SavedSettingsParticipationEnum savedSettings, DefaultSettingsParticipationEnum defaultSettings,
        StockListParticipateEnum stockList, CapabilitiesValidationPolicyEnum validation, ParentTypeEnum parentType,
        XxxDefaultFlagEnum defaultFlag, const FeatureIdList& sharesValuesWith, DataModelModeEnum mode,
        const CXString* displayString) = 0;
    virtual ValueId DefinePrivateValue(const FeatureId& feature, const CXString& keyword, tagValueEnum number,
                                       const CXString* displayString) = 0;

    /// See `ValueId::GetValueIdForStringValueHelper`.
    virtual ValueId GetValueId(const FeatureId& feature, const CXString& keyword) const = 0;
    virtual ValueId GetValueId(const FeatureId& feature, const CXString& keyword, const CXString& displayString) = 0;
    virtual void ChangeValueDisplayString(const ValueId& value, const CXString& displayString) = 0;

    virtual void Dump() const = 0;

protected:
    ICapabilitiesIntegrator() = default;
};

}  // namespace orvane
