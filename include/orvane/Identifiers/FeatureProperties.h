/// The properties that say what a feature holds and how the rest of the library treats it.
///
/// Each enumeration owns a block of numbers, so that a number in a log names its property.

#pragma once

#include <cstdint>

#include "orvane/Identifiers/AttributeValueEnum.h"
#include "orvane/Identifiers/SemtraSyntax.h"

namespace orvane {
inline namespace DataModelIds {

/// Whether a feature belongs to the settings of a document, of the device, or of both.
enum DataModelModeEnum : std::int32_t { DM_MODE_DOCUMENT = 1, DM_MODE_DEVICE, DM_MODE_DOC_AND_DEVICE };

/// Where a feature's capabilities and defaults come from.
enum CapabilitySourceEnum : std::int32_t { E_CAPSOURCE_DEVICE = 110, E_CAPSOURCE_OTHER };

/// Whether the attribute-semantics vocabulary defines the keyword.
enum SemtraDefinedFlagEnum : std::int32_t { E_IS_SEMTRA_DEFINED = 161, E_NOT_SEMTRA_DEFINED };

enum RequiredPolicyEnum : std::int32_t { E_REQUIRED_ALWAYS = 21, E_REQUIRED_NEVER, E_REQUIRED_MAYBE };

enum ImmutablePolicyEnum : std::int32_t {
    E_IMMUTABLE_NEVER = 11,
    E_IMMUTABLE_ALWAYS,
    E_IMMUTABLE_MAYBE,  ///< Immutable when the feature belongs only to the other mode.
};

/// A status feature reports the device's state. It is never immutable, and transactions do not record it.
enum StatusFlagEnum : std::int32_t { E_IS_STATUS = 31, E_NOT_STATUS };

/// The uses of the job-ticket document in which a feature takes part.
enum JotifParticipationEnum : std::int32_t {
    E_JOTIF_NO_PARTICIPATION = 41,
    E_JOTIF_PRINT_ONLY,
    E_JOTIF_EXPORT_ONLY,
    E_JOTIF_IMPORT_ONLY,
    E_JOTIF_PRINT_AND_EXPORT_ONLY,
    E_JOTIF_PRINT_AND_IMPORT_ONLY,
    E_JOTIF_EXPORT_AND_IMPORT_ONLY,
    E_JOTIF_PRINT_EXPORT_AND_IMPORT,
};

/// Code, not the user, sets a code-driven feature. Transactions do not record it.
enum CodeDrivenFlagEnum : std::int32_t { E_IS_CODE_DRIVEN = 51, E_NOT_CODE_DRIVEN };

enum DevmodeParticipationEnum : std::int32_t {
    E_DEVMODE_SAVE_AND_LOAD = 61,
    E_DEVMODE_NO_PARTICIPATION,
    E_DEVMODE_SAVE_ONLY,
    E_DEVMODE_LOAD_ONLY,
};

enum SavedSettingsParticipationEnum : std::int32_t {
    E_SAVED_SETTINGS_SAVE_AND_LOAD = 81,
    E_SAVED_SETTINGS_NO_PARTICIPATION,
    E_SAVED_SETTINGS_SAVE_ONLY,
    E_SAVED_SETTINGS_LOAD_ONLY,
};

enum DefaultSettingsParticipationEnum : std::int32_t {
    E_DEFAULT_SETTINGS_SAVE_AND_LOAD = 91,
    E_DEFAULT_SETTINGS_NO_PARTICIPATION,
    E_DEFAULT_SETTINGS_SAVE_ONLY,
    E_DEFAULT_SETTINGS_LOAD_ONLY,
};

enum DriverDefaultsParticipationEnum : std::int32_t {
    E_DRIVER_DEFAULTS_FULL_PARTICIPATION = 171,
    E_DRIVER_DEFAULTS_NO_PARTICIPATION,
};

/// The stock lists, the user's and the printer's, in which a feature takes part.
enum StockListParticipateEnum : std::int32_t {
    E_STOCK_LIST_NO_PARTICIPATION = 181,
    E_STOCK_LIST_USER_ONLY,
    E_STOCK_LIST_PRINTER_ONLY,
    E_STOCK_LIST_ANY,
    E_STOCK_LIST_ANY_IF_PARENT,
    E_STOCK_LIST_ANY_IF_PARENT_OR_PRINTER,
};

/// What validation checks against the capabilities.
enum CapabilitiesValidationPolicyEnum : std::int32_t {
    E_CAPABILITIES_NOT_VALIDATED = 191,
    E_CAPABILITIES_FULLY_VALIDATED,
    E_CAPABILITIES_ONLY_CHILDREN_VALIDATED,  ///< The values, but not whether the feature is supported.
    E_CAPABILITIES_ALL_BUT_VALUE_VALIDATED,  ///< Whether the feature is supported, but not its values.
};

/// A state-only feature carries state and no setting. Transactions do not record it.
enum StateOnlyFlagEnum : std::int32_t { E_NOT_STATE_ONLY = 101, E_IS_STATE_ONLY };

/// Whether other features live inside a feature.
enum ParentTypeEnum : std::int32_t {
    E_NOT_A_PARENT = 131,
    E_UNMANAGED_CONTEXT_PARENT,
    E_MANAGED_CONTEXT_PARENT,
    E_SEMTRA_XXX_CONTEXT_PARENT,  ///< A context feature: "<parent>-context" holds the contexts where a parent applies.
};

/// Whether documents name a feature's default "<keyword>-default".
enum XxxDefaultFlagEnum : std::int32_t { E_DOES_NOT_HAVE_XXX_DEFAULT = 221, E_HAS_XXX_DEFAULT };

}  // namespace DataModelIds

/// All the properties of one feature. The defaults are those of most features, so a definition names only the rest:
///
///     FeatureProperties{.syntax = AVTE_INTEGER, .mode = DM_MODE_DEVICE}
struct FeatureProperties {
    /// For a list feature, the syntax of one item.
    AttributeValueEnum syntax = AVTE_OPTION;
    DataModelModeEnum mode = DM_MODE_DOCUMENT;
    CapabilitySourceEnum capabilitySource = E_CAPSOURCE_DEVICE;
    SemtraDefinedFlagEnum semtraDefined = E_NOT_SEMTRA_DEFINED;
    RequiredPolicyEnum required = E_REQUIRED_MAYBE;
    ImmutablePolicyEnum immutable = E_IMMUTABLE_NEVER;
    StatusFlagEnum status = E_NOT_STATUS;
    JotifParticipationEnum jotif = E_JOTIF_NO_PARTICIPATION;
    CodeDrivenFlagEnum codeDriven = E_NOT_CODE_DRIVEN;
    DevmodeParticipationEnum devmode = E_DEVMODE_NO_PARTICIPATION;
    SavedSettingsParticipationEnum savedSettings = E_SAVED_SETTINGS_NO_PARTICIPATION;
    DefaultSettingsParticipationEnum defaultSettings = E_DEFAULT_SETTINGS_SAVE_AND_LOAD;
    DriverDefaultsParticipationEnum driverDefaults = E_DRIVER_DEFAULTS_FULL_PARTICIPATION;
    StockListParticipateEnum stockList = E_STOCK_LIST_NO_PARTICIPATION;
    CapabilitiesValidationPolicyEnum validation = E_CAPABILITIES_FULLY_VALIDATED;
    StateOnlyFlagEnum stateOnly = E_NOT_STATE_ONLY;
    ParentTypeEnum parentType = E_NOT_A_PARENT;
    XxxDefaultFlagEnum defaultFlag = E_DOES_NOT_HAVE_XXX_DEFAULT;
    SemtraSyntax semtraSyntax = SemtraSyntax::ESEMTRA_UNKNOWN;

    friend constexpr bool operator==(const FeatureProperties&, const FeatureProperties&) = default;
};

}  // namespace orvane
