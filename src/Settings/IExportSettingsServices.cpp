#include "orvane/Settings/IExportSettingsServices.h"

#include "Identifiers/DebugNames.h"

namespace orvane {

CXString IExportSettingsServices::GetDebugDisplayString(ExportOperationEnum operation) {
    return DebugName(operation, E_EXPORT_QCPT_IN_FILTER,
                     {
                         L"E_EXPORT_QCPT_IN_FILTER",
                         L"E_EXPORT_JOTIF_TO_FILE",
                         L"E_EXPORT_ORVANE_DEVICE_SETTINGS",
                         L"E_EXPORT_COMPLETE_DOC_SETTINGS",
                         L"E_EXPORT_JOB_PUBLIC_DOC_SETTINGS",
                         L"E_EXPORT_USER_STOCKS",
                         L"E_EXPORT_CBRS",
                         L"E_EXPORT_TOLVIC",
                         L"E_EXPORT_PDL_GENERATION",
                         L"E_EXPORT_ANNOTATION_DEFINITION",
                         L"E_EXPORT_SAVED_SETINGS_STORE_TO_FILE",
                         L"E_EXPORT_SAVED_SETINGS_STORE_TO_FILE",
                         L"E_EXPORT_SAVED_SETINGS_STORE_TO_FILE",
                         L"E_EXPORT_CURRENT_SETTINGS_FOR_DEBUGGING",
                         L"E_EXPORT_TEMPORARY_SETTINGS_FOR_DEBUGGING",
                         L"E_EXPORT_FACTORY_DEFAULT_SETTINGS_FOR_DEBUGGING",
                         L"E_EXPORT_OVERRIDDEN_DEFAULT_SETTINGS_FOR_DEBUGGING",
                     });
}

}  // namespace orvane
