/// The three choices that make up a request for an attribute filter.

#pragma once

#include <cstdint>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {
inline namespace DataModelIds {

/// The named groups of features that exports, imports and transforms work on. Of the saved settings, the default
/// settings and the driver defaults there are four: both modes, the document's, the device's and the host's own mode.
enum FeaturesParticipatingInFormatEnum : std::int32_t {
    FPE_ALL_FEATURES = 201,
    FPE_ALL_SAVED_SETTINGS_FEATURES,
    FPE_SAVED_SETTINGS_DOCUMENT_FEATURES,
    FPE_SAVED_SETTINGS_DEVICE_FEATURES,
    FPE_SAVED_SETTINGS_FEATURES,
    FPE_ALL_DEFAULT_SETTINGS_FEATURES,
    FPE_DEFAULT_SETTINGS_DOCUMENT_FEATURES,
    FPE_DEFAULT_SETTINGS_DEVICE_FEATURES,
    FPE_DEFAULT_SETTINGS_FEATURES,
    FPE_ALL_DRIVER_DEFAULTS_FEATURES,
    FPE_DRIVER_DEFAULTS_DOCUMENT_FEATURES,
    FPE_DRIVER_DEFAULTS_DEVICE_FEATURES,
    FPE_DRIVER_DEFAULTS_FEATURES,
    FPE_DEVCAP_FEATURES,
    FPE_DEVDEFAULTS_FEATURES,
    FPE_DEVMODE_FEATURES,
    FPE_JOTIF_FILE_FEATURES,
    FPE_JOTIF_PRINT_FEATURES,
    FPE_CBR_FEATURES,
    FPE_GET_JOBS_FEATURES,
    FPE_CUSTOM_FEATURES,
    FPE_USER_PREFERENCE_FEATURES,
    FPE_DEVICE_FEATURES,
    FPE_USER_STOCK_LIST_FEATURES,
    FPE_PRINTER_STOCK_LIST_FEATURES,
    FPE_SETTINGS_VALIDATION_FEATURES,
    FPE_USED_BACKGROUND_FORM_FEATURES,
    FPE_FAX_PRINT_FEATURES,
    FPE_DRIVER_VERSION_FEATURES,
    FPE_DEVICE_XML_FEATURES,
    FPE_ORVANE_PUBLIC_DOCUMENT_FEATURES,
    FPE_ANNOTATION_DEFINITION_FEATURES,
    FPE_PRESETS_FEATURES,
    FPE_SAVED_SETTINGS_STORE_FEATURES = 235,
};

/// Whether a filter admits its group of features, or everything else.
enum IncludeOrExcludeFeaturesEnum : std::int32_t { IOEFE_INCLUSIVE = 301, IOEFE_EXCLUSIVE };

/// Whether context features such as "cover-context" can belong to a filter's group like any other feature.
enum IncludeOrExcludeContextsEnum : std::int32_t { IOECONTEXT_INCLUSIVE = 401, IOECONTEXT_EXCLUSIVE };

}  // namespace DataModelIds

/// The enumerator's name, or "UNKNOWN!". The groups of the presets and of the saved-settings store have no name.
ORVANE_API CXString GetDebugDisplayStringForParticipatingFeatures(FeaturesParticipatingInFormatEnum group);
ORVANE_API CXString GetDebugDisplayStringForFilterMeaning(IncludeOrExcludeFeaturesEnum features);
ORVANE_API CXString GetDebugDisplayStringForContextFilter(IncludeOrExcludeContextsEnum contexts);

}  // namespace orvane
