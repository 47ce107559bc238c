#pragma once

#include <cstdint>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class DriverVersionAttributes;
class IExportSettingsHandler;

/// For components that adjust settings on their way out, without touching the instance that they come from.
class ORVANE_API IExportSettingsServices {
public:
    /// What the settings are exported for.
    enum ExportOperationEnum : std::int32_t {
        E_EXPORT_QCPT_IN_FILTER = 1,
        E_EXPORT_JOTIF_TO_FILE,
        E_EXPORT_ORVANE_DEVICE_SETTINGS,
        E_EXPORT_COMPLETE_DOC_SETTINGS,
        E_EXPORT_JOB_PUBLIC_DOC_SETTINGS,
        E_EXPORT_USER_STOCKS,
        E_EXPORT_CBRS,
        E_EXPORT_TOLVIC,
        E_EXPORT_PDL_GENERATION,
        E_EXPORT_ANNOTATION_DEFINITION,
        /// The next two numbers are the host's to use, and are displayed under this name too.
        E_EXPORT_SAVED_SETINGS_STORE_TO_FILE,
        E_EXPORT_CURRENT_SETTINGS_FOR_DEBUGGING = 14,
        E_EXPORT_TEMPORARY_SETTINGS_FOR_DEBUGGING,
        E_EXPORT_FACTORY_DEFAULT_SETTINGS_FOR_DEBUGGING,
        E_EXPORT_OVERRIDDEN_DEFAULT_SETTINGS_FOR_DEBUGGING,
    };

    IExportSettingsServices(const IExportSettingsServices&) = delete;
    IExportSettingsServices& operator=(const IExportSettingsServices&) = delete;
    virtual ~IExportSettingsServices() = default;

    /// The provenance record of the current settings. It is valid until the next export copy is made.
    virtual const DriverVersionAttributes& GetCurrentDriverVersionAttributes() const = 0;

    /// Registering twice is as registering once. A handler that is destroyed need not unregister.
    virtual void RegisterExportSettingsHandler(IExportSettingsHandler& handler) = 0;
    virtual void UnregisterExportSettingsHandler(IExportSettingsHandler& handler) = 0;

    /// The enumerator's name, or "UNKNOWN!".
    static CXString GetDebugDisplayString(ExportOperationEnum operation);
    virtual void Dump() const {}

protected:
    IExportSettingsServices() = default;
};

}  // namespace orvane
