#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "orvane/Notifications/EventObserverManager.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"
#include "orvane/ObserverManager/ObserverRef.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/DriverVersionAttributes.h"
#include "orvane/Settings/IExportSettingsHandler.h"
#include "orvane/Settings/IExportSettingsServices.h"

namespace orvane {

class DataModelServicesBase;
class FeaturePolicies;
class IAttributeFilterCreator;
class IDefaultValuesProvider;
class ListOfFeaturesRef;
class Settings;

/// Hands translators the settings to export: the instance itself, or a copy in `SETTINGS_FOR_EXPORT` that every
/// interested handler has adjusted.
///
/// The copy reports its changes to observer managers of its own, so the observers of the real settings never hear of
/// them. At most one copy exists; each export that needs one replaces it. Handlers are asked in the order in which they
/// were created. One thread at a time.
class ORVANE_API TranslatorExportSettingsServices : public IExportSettingsServices {
public:
    /// Everything given must outlive the services.
    TranslatorExportSettingsServices(DataModelServicesBase& services, IAttributeFilterCreator& filterCreator,
                                     const FeaturePolicies& policies, const IDefaultValuesProvider& defaultValues);
    ~TranslatorExportSettingsServices() override;

    const DriverVersionAttributes& GetCurrentDriverVersionAttributes() const override;

    void RegisterExportSettingsHandler(IExportSettingsHandler& handler) override;
    void UnregisterExportSettingsHandler(IExportSettingsHandler& handler) override;

    /// For observers of the export copy; they hear of its changes once the handlers are done.
    void RegisterExportObserver(IObserver& observer, const SettingIdentifier& setting, const FeatureChangeId& change,
                                std::uint32_t priority);
    void UnregisterExportObserver(IObserver& observer, const SettingIdentifier& setting, const FeatureChangeId& change,
                                  std::uint32_t priority);

    /// Export copies made from now on have the feature-change debugging on.
    void FeatureChangeDebuggerIsRegistered() noexcept { m_isDebuggerRegistered = true; }

    /// Asks every live handler, even after one has said yes.
    bool DoAnyHandlersNeedToProcessThisExportOperation(const SettingsInstanceId& instance,
                                                       ExportOperationEnum operation,
                                                       DriverVersionAttributes::KindOfDriverDataEnum kind) const;
    /// Drops the previous copy. Unless a handler needs this export or `force` is set, returns the source; otherwise a
    /// new copy of it that the interested handlers have processed. The copy is valid until the next call.
    const Settings& CreateExportHandlerProcessedSettingsInstance(const Settings& source, ExportOperationEnum operation,
                                                                 DriverVersionAttributes::KindOfDriverDataEnum kind,
                                                                 bool force);
    /// As the above, through the export services of the source's context; the source itself when it has none, or when
    /// nothing needs processing.
    static const Settings& GetSettingsInstanceThatIsReadyToExport(const Settings& source, ExportOperationEnum operation,
                                                                  DriverVersionAttributes::KindOfDriverDataEnum kind,
                                                                  bool force);

    /// The job of the export copy while there is one, else that of the current settings.
    ListOfFeaturesRef GetListOfFeaturesForExport();
    ListOfFeaturesRef GetListOfFeaturesForExport() const;

private:
    struct Registration {
        IExportSettingsHandler* handler;
        ObserverRef observer;
    };
    /// By the creation number of the handler, which no later handler shares.
    using Registrations = std::map<std::uint64_t, Registration>;

    /// The handlers in order, as they stand before any of them is called: a handler may unregister any other.
    std::vector<Registration> ListRegistrations() const;
    /// Whether the registration is still in the map and its handler alive.
    bool IsLive(const Registration& registration) const;
    std::unique_ptr<Settings> MakeExportCopy(const Settings& source);

    DataModelServicesBase& m_services;
    IAttributeFilterCreator& m_filterCreator;
    const FeaturePolicies& m_policies;
    const IDefaultValuesProvider& m_defaultValues;
    bool m_isDebuggerRegistered = false;
    FeatureChangeObserverManager m_exportChanges{L"FCOM for Settings to Export"};
    EventObserverManager m_exportEvents{L"EventOM  for Settings to Export"};
    mutable std::unique_ptr<DriverVersionAttributes> m_currentProvenance;
    Registrations m_handlers;
    std::unique_ptr<Settings> m_exportCopy;
};

}  // namespace orvane
