// Features and values that the hosts define at run time, for the calling thread.
//
// Each definition first looks for what exists, by name and then by number, so defining twice is harmless.

#include <optional>
#include <utility>
#include <vector>

#include "orvane/Capabilities/CapabilitiesManager.h"

namespace orvane {
namespace {

/// The properties of a feature that the printer reports and the built-in tables lack.
FeatureProperties UnknownFeatureProperties(AttributeValueEnum syntax, DataModelModeEnum mode,
                                           const SemtraSyntax& semtraSyntax) {
    // Unlike a state-only feature, this one is saved, exchanged and fully validated; only the
    // stock list leaves it out.
    return {
        .syntax = syntax,
        .mode = mode,
        .capabilitySource = E_CAPSOURCE_DEVICE,
        .required = E_REQUIRED_MAYBE,
        .immutable = E_IMMUTABLE_NEVER,
        .jotif = E_JOTIF_PRINT_EXPORT_AND_IMPORT,
        .devmode = E_DEVMODE_SAVE_AND_LOAD,
        .savedSettings = E_SAVED_SETTINGS_SAVE_AND_LOAD,
        .defaultSettings = E_DEFAULT_SETTINGS_SAVE_AND_LOAD,
        .driverDefaults = E_DRIVER_DEFAULTS_FULL_PARTICIPATION,
        .stockList = E_STOCK_LIST_NO_PARTICIPATION,
        .validation = E_CAPABILITIES_FULLY_VALIDATED,
        .semtraSyntax = semtraSyntax,
    };
}

/// A state-only feature carries an integer state and takes part in nothing that is saved or exchanged.
FeatureProperties StateOnlyFeatureProperties(DataModelModeEnum mode) {
    return {
        .syntax = AVTE_INTEGER,
        .mode = mode,
        .capabilitySource = E_CAPSOURCE_OTHER,
        .required = E_REQUIRED_MAYBE,
        .immutable = E_IMMUTABLE_ALWAYS,
        .jotif = E_JOTIF_NO_PARTICIPATION,
        .devmode = E_DEVMODE_NO_PARTICIPATION,
        .savedSettings = E_SAVED_SETTINGS_NO_PARTICIPATION,
        .defaultSettings = E_DEFAULT_SETTINGS_NO_PARTICIPATION,
        .driverDefaults = E_DRIVER_DEFAULTS_NO_PARTICIPATION,
        .stockList = E_STOCK_LIST_NO_PARTICIPATION,
        .validation = E_CAPABILITIES_NOT_VALIDATED,
        .stateOnly = E_IS_STATE_ONLY,
        .semtraSyntax = SemtraSyntax::ESEMTRA_INTEGER,
    };
}

std::optional<FeatureId> FindByName(const CXString& name) {
    return FeatureId::DoesFeatureIdExist(name) ? std::optional(FeatureId(name)) : std::nullopt;
}

/// The feature with the name or, failing that, with the number.
std::optional<FeatureId> FindByNameOrNumber(const CXString& name, tagFeatureEnum number) {
    // The name outranks the number. If the name belongs to feature 10 and the caller asks for 20,
    // the result is 10, even when 20 exists under another name.
    if (std::optional<FeatureId> named = FindByName(name)) {
        return named;
    }
    // FEAT_ANY means that no number was asked for, so it is never looked up.
    return number != FEAT_ANY && FeatureId::DoesFeatureIdExist(number) ? std::optional(FeatureId(number))
                                                                       : std::nullopt;
}

FeatureId FindOrDefineStateOnlyFeature(const CXString& name, tagFeatureEnum number, DataModelModeEnum mode) {
    // An existing feature is returned as it is; the mode asked for has no effect on it.
    if (std::optional<FeatureId> existing = FindByNameOrNumber(name, number)) {
        return *existing;
    }
    // The number may still be FEAT_ANY here and is handed on unchanged, whereas
    // DefinePrivateFeature generates one first.
    return FeatureId::CreateNewFeature(name, StateOnlyFeatureProperties(mode), FeatureIdList(), number);
}

}  // namespace

// Looks by name alone, as the caller has no number to offer. Syntax and mode count only when the
// feature is new; an existing one keeps its own.
FeatureId CapabilitiesManager::DefineUnknownFeature(const CXString& name, AttributeValueEnum syntax,
                                                    const SemtraSyntax& semtraSyntax, DataModelModeEnum mode,
                                                    bool supportedByJob) {
    std::optional<FeatureId> feature = FindByName(name);
    if (!feature) {
        feature = FeatureId::CreateNewFeature(name, UnknownFeatureProperties(syntax, mode, semtraSyntax));
        // Done only for a feature made here, and before the job's list of supported features is
        // touched.
        CapabilityId::EnsureCapabilityIdsExistForFeature(*feature);
    }
    // Runs for an existing feature as well, so a later call can add the job's support that an
    // earlier one left out. Merging keeps the features already listed.
    if (supportedByJob) {
        AddFeatureSupportedCapability(SettingIdentifier::GetConstantFeatureIdWithContext(FEAT_JOB), *feature,
                                      /*merge=*/true);
    }
    return *feature;
}

// Finds or makes the features one by one, but extends the job's list in a single call at the end.
// Features that existed before are added to that list too.
void CapabilitiesManager::DefineStateOnlyFeatures(const std::vector<std::pair<CXString, tagFeatureEnum>>& features,
                                                  DataModelModeEnum mode, bool supportedByJob) {
    std::vector<FeatureId> supported;
    for (const auto& [name, number] : features) {
        const FeatureId feature = FindOrDefineStateOnlyFeature(name, number, mode);
        if (supportedByJob) {
            supported.push_back(feature);
        }
    }
    if (supportedByJob) {
        AddListOfFeaturesSupportedCapability(SettingIdentifier::GetConstantFeatureIdWithContext(FEAT_JOB), supported,
                                             /*merge=*/true);
    }
}

FeatureId CapabilitiesManager::DefineStateOnlyFeature(const CXString& name, tagFeatureEnum number,
                                                      DataModelModeEnum mode, bool supportedByJob) {
    // Once this returns, the feature can be found: under the name if it was made now, or else
    // under whichever of name and number matched. That is why the result below is dereferenced
    // without a test.
    DefineStateOnlyFeatures({{name, number}}, mode, supportedByJob);
    // The feature that the definition found or made, not merely the number asked for.
    return *FindByNameOrNumber(name, number);
}

// When the name or the number is already known, that feature is returned and all other arguments
// are ignored, so a second call cannot change its policies.
FeatureId CapabilitiesManager::DefinePrivateFeature(
    const CXString& name, tagFeatureEnum number, AttributeValueEnum syntax,
    DriverDefaultsParticipationEnum driverDefaults, const SemtraSyntax& semtraSyntax, RequiredPolicyEnum required,
    ImmutablePolicyEnum immutable, CodeDrivenFlagEnum codeDriven, DevmodeParticipationEnum devmode,
    SavedSettingsParticipationEnum savedSettings, DefaultSettingsParticipationEnum defaultSettings,
    StockListParticipateEnum stockList, CapabilitiesValidationPolicyEnum validation, ParentTypeEnum parentType,
    XxxDefaultFlagEnum defaultFlag, const FeatureIdList& sharesValuesWith, DataModelModeEnum mode,
    const CXString* displayString) {
    if (std::optional<FeatureId> existing = FindByNameOrNumber(name, number)) {
        return *existing;
    }
    // The caller chooses most policies, but the capability source and the lack of job ticket
    // participation are fixed for features defined here.
    const FeatureProperties properties = {
        .syntax = syntax,
        .mode = mode,
        .capabilitySource = E_CAPSOURCE_OTHER,
        .required = required,
        .immutable = immutable,
        .jotif = E_JOTIF_NO_PARTICIPATION,
        .codeDriven = codeDriven,
        .devmode = devmode,
        .savedSettings = savedSettings,
        .defaultSettings = defaultSettings,
        .driverDefaults = driverDefaults,
        .stockList = stockList,
        .validation = validation,
        .parentType = parentType,
        .defaultFlag = defaultFlag,
        .semtraSyntax = semtraSyntax,
    };
    // A generated number comes from the range of the driver's own features.
    const tagFeatureEnum requested = number != FEAT_ANY ? number : FeatureId::GenerateUniqueFeatureEnum(true);
    const FeatureId feature = FeatureId::CreateNewFeature(name, properties, sharesValuesWith, requested, displayString);
    // The capability ids need the feature to exist, so they follow its creation.
    CapabilityId::EnsureCapabilityIdsExistForFeature(feature);
    return feature;
}

// The keyword is looked up within the feature, but the number without it, so a match by number may
// return a value that has another keyword. The display string is used only when a value is
// created.
ValueId CapabilitiesManager::DefinePrivateValue(const FeatureId& feature, const CXString& keyword, tagValueEnum number,
                                                const CXString* displayString) {
    if (ValueId::DoesValueIdExist(feature, keyword)) {
        return ValueId(feature, keyword);
    }
    // VAL_UNSPECIFIED stands for no number asked for and is passed on to the creation below.
    if (number != VAL_UNSPECIFIED && ValueId::DoesValueIdExist(number)) {
        return number;
    }
    return ValueId::CreateNewValueHelper(feature, keyword, displayString, number);
}

// Passes no display string, unlike the overload below; otherwise both make the same call.
ValueId CapabilitiesManager::GetValueId(const FeatureId& feature, const CXString& keyword) const {
    return ValueId::GetValueIdForStringValueHelper(feature, keyword, nullptr);
}

ValueId CapabilitiesManager::GetValueId(const FeatureId& feature, const CXString& keyword,
                                        const CXString& displayString) {
    return ValueId::GetValueIdForStringValueHelper(feature, keyword, &displayString);
}

// Goes straight to the value; nothing is recorded in this object.
void CapabilitiesManager::ChangeValueDisplayString(const ValueId& value, const CXString& displayString) {
    value.ChangeAssociatedDisplayString(displayString);
}

}  // namespace orvane
