#include "orvane/Settings/Filters/FilterEnums.h"

#include "Identifiers/DebugNames.h"

namespace orvane {

CXString GetDebugDisplayStringForParticipatingFeatures(FeaturesParticipatingInFormatEnum group) {
    return DebugName(group, FPE_ALL_FEATURES,
                     {
                         L"FPE_ALL_FEATURES",
                         L"FPE_ALL_SAVED_SETTINGS_FEATURES",
                         L"FPE_SAVED_SETTINGS_DOCUMENT_FEATURES",
                         L"FPE_SAVED_SETTINGS_DEVICE_FEATURES",
                         L"FPE_SAVED_SETTINGS_FEATURES",
                         L"FPE_ALL_DEFAULT_SETTINGS_FEATURES",
                         L"FPE_DEFAULT_SETTINGS_DOCUMENT_FEATURES",
                         L"FPE_DEFAULT_SETTINGS_DEVICE_FEATURES",
                         L"FPE_DEFAULT_SETTINGS_FEATURES",
                         L"FPE_ALL_DRIVER_DEFAULTS_FEATURES",
                         L"FPE_DRIVER_DEFAULTS_DOCUMENT_FEATURES",
                         L"FPE_DRIVER_DEFAULTS_DEVICE_FEATURES",
                         L"FPE_DRIVER_DEFAULTS_FEATURES",
                         L"FPE_DEVCAP_FEATURES",
                         L"FPE_DEVDEFAULTS_FEATURES",
                         L"FPE_DEVMODE_FEATURES",
                         L"FPE_JOTIF_FILE_FEATURES",
                         L"FPE_JOTIF_PRINT_FEATURES",
                         L"FPE_CBR_FEATURES",
                         L"FPE_GET_JOBS_FEATURES",
                         L"FPE_CUSTOM_FEATURES",
                         L"FPE_USER_PREFERENCE_FEATURES",
                         L"FPE_DEVICE_FEATURES",
                         L"FPE_USER_STOCK_LIST_FEATURES",
                         L"FPE_PRINTER_STOCK_LIST_FEATURES",
                         L"FPE_SETTINGS_VALIDATION_FEATURES",
                         L"FPE_USED_BACKGROUND_FORM_FEATURES",
                         L"FPE_FAX_PRINT_FEATURES",
                         L"FPE_DRIVER_VERSION_FEATURES",
                         L"FPE_DEVICE_XML_FEATURES",
                         L"FPE_ORVANE_PUBLIC_DOCUMENT_FEATURES",
                         L"FPE_ANNOTATION_DEFINITION_FEATURES",
                     });
}

CXString GetDebugDisplayStringForFilterMeaning(IncludeOrExcludeFeaturesEnum features) {
    return DebugName(features, IOEFE_INCLUSIVE, {L"IOEFE_INCLUSIVE", L"IOEFE_EXCLUSIVE"});
}

CXString GetDebugDisplayStringForContextFilter(IncludeOrExcludeContextsEnum contexts) {
    return DebugName(contexts, IOECONTEXT_INCLUSIVE, {L"IOECONTEXT_INCLUSIVE", L"IOECONTEXT_EXCLUSIVE"});
}

}  // namespace orvane
