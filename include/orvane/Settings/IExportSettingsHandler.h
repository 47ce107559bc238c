#pragma once

#include "orvane/Notifications/SettingsInstanceId.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/DriverVersionAttributes.h"
#include "orvane/Settings/IExportSettingsServices.h"

namespace orvane {

class ListOfFeaturesRef;
class TranslatorExportSettingsServices;

/// A component that adjusts the settings that an export writes, in a copy made for that export alone.
///
/// It is an observer so that its registration goes inert when it dies: a dead handler is never asked.
class ORVANE_API IExportSettingsHandler : public IObserver {
public:
    /// Whether the handler wants to change what this export of this instance writes.
    virtual bool NeedsToProcess(const SettingsInstanceId& instance,
                                IExportSettingsServices::ExportOperationEnum operation,
                                DriverVersionAttributes::KindOfDriverDataEnum kind) = 0;
    /// Changes the export copy through `features`, the job of that copy. Its changes reach only the observers of the
    /// export copy; what it raises reaches the exporting translator.
    virtual void ProcessSettingsForExport(TranslatorExportSettingsServices& services,
                                          const SettingsInstanceId& instance,
                                          IExportSettingsServices::ExportOperationEnum operation,
                                          DriverVersionAttributes::KindOfDriverDataEnum kind,
                                          ListOfFeaturesRef& features) = 0;

protected:
    IExportSettingsHandler() = default;
};

}  // namespace orvane
