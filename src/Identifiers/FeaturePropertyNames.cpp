/// The debug names of the feature properties.

#include "Identifiers/DebugNames.h"
#include "orvane/Identifiers/FeatureId.h"

namespace orvane {

// The names must stand in the order of the enumerators, since DebugName picks them by the distance
// from DM_MODE_DOCUMENT: a distance of 1 takes the second name. A value past the last gives
// "UNKNOWN!", and so does one below the first, because the unsigned difference wraps round to a
// large number.
CXString FeatureId::GetDebugDisplayStringForMode(DataModelModeEnum value) {
    return DebugName(value, DM_MODE_DOCUMENT, {L"DM_MODE_DOCUMENT", L"DM_MODE_DEVICE", L"DM_MODE_DOC_AND_DEVICE"});
}

// E_CAPSOURCE_DEVICE has distance 0 whatever its number is, so the list needs no filler in front.
CXString FeatureId::GetDebugDisplayStringForCapabilitySource(CapabilitySourceEnum value) {
    return DebugName(value, E_CAPSOURCE_DEVICE, {L"E_CAPSOURCE_DEVICE", L"E_CAPSOURCE_OTHER"});
}

// The positive name comes first, as it does for the status and code-driven flags.
CXString FeatureId::GetDebugDisplayStringForSemtraDefinedFlag(SemtraDefinedFlagEnum value) {
    return DebugName(value, E_IS_SEMTRA_DEFINED, {L"E_IS_SEMTRA_DEFINED", L"E_NOT_SEMTRA_DEFINED"});
}

CXString FeatureId::GetDebugDisplayStringForRequired(RequiredPolicyEnum value) {
    return DebugName(value, E_REQUIRED_ALWAYS, {L"E_REQUIRED_ALWAYS", L"E_REQUIRED_NEVER", L"E_REQUIRED_MAYBE"});
}

// This policy begins with NEVER, while the one for required features begins with ALWAYS, so the
// two lists cannot be modelled on each other.
CXString FeatureId::GetDebugDisplayStringForMutability(ImmutablePolicyEnum value) {
    return DebugName(value, E_IMMUTABLE_NEVER, {L"E_IMMUTABLE_NEVER", L"E_IMMUTABLE_ALWAYS", L"E_IMMUTABLE_MAYBE"});
}

CXString FeatureId::GetDebugDisplayStringForStatus(StatusFlagEnum value) {
    return DebugName(value, E_IS_STATUS, {L"E_IS_STATUS", L"E_NOT_STATUS"});
}

// Eight names for the distances 0 to 7. The order is not that of combined bits: import alone has
// distance 3, and the pairs begin at 4.
CXString FeatureId::GetDebugDisplayStringForJotifCapable(JotifParticipationEnum value) {
    return DebugName(value, E_JOTIF_NO_PARTICIPATION,
                     {L"E_JOTIF_NO_PARTICIPATION", L"E_JOTIF_PRINT_ONLY", L"E_JOTIF_EXPORT_ONLY",
                      L"E_JOTIF_IMPORT_ONLY", L"E_JOTIF_PRINT_AND_EXPORT_ONLY", L"E_JOTIF_PRINT_AND_IMPORT_ONLY",
                      L"E_JOTIF_EXPORT_AND_IMPORT_ONLY", L"E_JOTIF_PRINT_EXPORT_AND_IMPORT"});
}

CXString FeatureId::GetDebugDisplayStringForCodeDriven(CodeDrivenFlagEnum value) {
    return DebugName(value, E_IS_CODE_DRIVEN, {L"E_IS_CODE_DRIVEN", L"E_NOT_CODE_DRIVEN"});
}

CXString FeatureId::GetDebugDisplayStringForDevModeParticipation(DevmodeParticipationEnum value) {
    return DebugName(
        value, E_DEVMODE_SAVE_AND_LOAD,
        {L"E_DEVMODE_SAVE_AND_LOAD", L"E_DEVMODE_NO_PARTICIPATION", L"E_DEVMODE_SAVE_ONLY", L"E_DEVMODE_LOAD_ONLY"});
}

// The same four choices in the same order as for the devmode, but counted from the first value of
// this enumeration.
CXString FeatureId::GetDebugDisplayStringForSavedSettingsParticipation(SavedSettingsParticipationEnum value) {
    return DebugName(value, E_SAVED_SETTINGS_SAVE_AND_LOAD,
                     {L"E_SAVED_SETTINGS_SAVE_AND_LOAD", L"E_SAVED_SETTINGS_NO_PARTICIPATION",
                      L"E_SAVED_SETTINGS_SAVE_ONLY", L"E_SAVED_SETTINGS_LOAD_ONLY"});
}

CXString FeatureId::GetDebugDisplayStringForDefaultSettingsParticipation(DefaultSettingsParticipationEnum value) {
    return DebugName(value, E_DEFAULT_SETTINGS_SAVE_AND_LOAD,
                     {L"E_DEFAULT_SETTINGS_SAVE_AND_LOAD", L"E_DEFAULT_SETTINGS_NO_PARTICIPATION",
                      L"E_DEFAULT_SETTINGS_SAVE_ONLY", L"E_DEFAULT_SETTINGS_LOAD_ONLY"});
}

// There is no save-only or load-only name here, so a distance of 2 already gives "UNKNOWN!".
CXString FeatureId::GetDebugDisplayStringForDriverDefaults(DriverDefaultsParticipationEnum value) {
    return DebugName(value, E_DRIVER_DEFAULTS_FULL_PARTICIPATION,
                     {L"E_DRIVER_DEFAULTS_FULL_PARTICIPATION", L"E_DRIVER_DEFAULTS_NO_PARTICIPATION"});
}

// Six names, so 5 is the largest distance that has one.
CXString FeatureId::GetDebugDisplayStringForStockListParticipate(StockListParticipateEnum value) {
    return DebugName(value, E_STOCK_LIST_NO_PARTICIPATION,
                     {L"E_STOCK_LIST_NO_PARTICIPATION", L"E_STOCK_LIST_USER_ONLY", L"E_STOCK_LIST_PRINTER_ONLY",
                      L"E_STOCK_LIST_ANY", L"E_STOCK_LIST_ANY_IF_PARENT", L"E_STOCK_LIST_ANY_IF_PARENT_OR_PRINTER"});
}

CXString FeatureId::GetDebugDisplayStringForValidateCapabilities(CapabilitiesValidationPolicyEnum value) {
    return DebugName(value, E_CAPABILITIES_NOT_VALIDATED,
                     {L"E_CAPABILITIES_NOT_VALIDATED", L"E_CAPABILITIES_FULLY_VALIDATED",
                      L"E_CAPABILITIES_ONLY_CHILDREN_VALIDATED", L"E_CAPABILITIES_ALL_BUT_VALUE_VALIDATED"});
}

// Here the negative name comes first, unlike the other flags that pair an IS with a NOT.
CXString FeatureId::GetDebugDisplayStringForKindOfFeature(StateOnlyFlagEnum value) {
    return DebugName(value, E_NOT_STATE_ONLY, {L"E_NOT_STATE_ONLY", L"E_IS_STATE_ONLY"});
}

// The last three names are the types that IsContextParentFeature accepts. A new type needs its
// name here at the matching place, or it shows as "UNKNOWN!" or under another type's name.
CXString FeatureId::GetDebugDisplayStringForParentType(ParentTypeEnum value) {
    return DebugName(value, E_NOT_A_PARENT,
                     {L"E_NOT_A_PARENT", L"E_UNMANAGED_CONTEXT_PARENT", L"E_MANAGED_CONTEXT_PARENT",
                      L"E_SEMTRA_XXX_CONTEXT_PARENT"});
}

CXString FeatureId::GetDebugDisplayStringForDefaultName(XxxDefaultFlagEnum value) {
    return DebugName(value, E_DOES_NOT_HAVE_XXX_DEFAULT, {L"E_DOES_NOT_HAVE_XXX_DEFAULT", L"E_HAS_XXX_DEFAULT"});
}

}  // namespace orvane
