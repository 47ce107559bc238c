/*
 * Keeps the handlers that may adjust settings before an export and hands out the instance an
 * exporter should read. When no live handler wants the operation and the caller does not force it,
 * that instance is the source itself. Otherwise the source is copied into a context of its own,
 * the interested handlers edit the copy through its feature list, and the observers of export
 * changes are then notified. The copy stays in m_exportCopy, so a returned reference to it lasts
 * only until the next copy is prepared or this object is destroyed.
 */
#include "orvane/Translators/TranslatorExportSettingsServices.h"

#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Settings/Settings.h"

namespace orvane {

TranslatorExportSettingsServices::TranslatorExportSettingsServices(DataModelServicesBase& services,
                                                                   IAttributeFilterCreator& filterCreator,
                                                                   const FeaturePolicies& policies,
                                                                   const IDefaultValuesProvider& defaultValues)
    : m_services(services), m_filterCreator(filterCreator), m_policies(policies), m_defaultValues(defaultValues) {}

TranslatorExportSettingsServices::~TranslatorExportSettingsServices() = default;

// Built from the current settings on first use and then cached, so later changes to those settings
// do not show until the next export copy drops the cache. References obtained earlier dangle from
// that point.
const DriverVersionAttributes& TranslatorExportSettingsServices::GetCurrentDriverVersionAttributes() const {
    if (!m_currentProvenance) {
        m_currentProvenance = std::make_unique<DriverVersionAttributes>(
            m_services.GetCurrentSettings(), DriverVersionAttributes::E_DRIVER_DATA_SETTINGS);
    }
    return *m_currentProvenance;
}

void TranslatorExportSettingsServices::RegisterExportSettingsHandler(IExportSettingsHandler& handler) {
    // try_emplace keeps the first entry when the id is already present, so registering a handler
    // twice has no further effect. The observer reference is stored beside the raw pointer so that
    // IsLive can tell whether the handler still exists.
    m_handlers.try_emplace(handler.GetObserverId(),
                           Registration{&handler, handler.GetObserverRef(OBSERVER_PRIORITY_FEATURE_DEFAULT)});
}

void TranslatorExportSettingsServices::UnregisterExportSettingsHandler(IExportSettingsHandler& handler) {
    m_handlers.erase(handler.GetObserverId());
}

void TranslatorExportSettingsServices::RegisterExportObserver(IObserver& observer, const SettingIdentifier& setting,
                                                              const FeatureChangeId& change, std::uint32_t priority) {
    // This is the same notifier that MakeExportCopy passes to the copy's context, which is how
    // observers registered here are tied to the copy and not to the source.
    m_exportChanges.RegisterObserver(observer, SETTINGS_FOR_EXPORT, setting, change, priority);
}

void TranslatorExportSettingsServices::UnregisterExportObserver(IObserver& observer, const SettingIdentifier& setting,
                                                                const FeatureChangeId& change, std::uint32_t priority) {
    m_exportChanges.UnregisterObserver(observer, SETTINGS_FOR_EXPORT, setting, change, priority);
}

std::vector<TranslatorExportSettingsServices::Registration> TranslatorExportSettingsServices::ListRegistrations()
    const {
    // Callers loop over this snapshot because a handler may register or unregister others while it
    // runs, which could invalidate iterators into m_handlers.
    std::vector<Registration> registrations;
    registrations.reserve(m_handlers.size());
    for (const auto& [id, registration] : m_handlers) {
        registrations.push_back(registration);
    }
    return registrations;
}

bool TranslatorExportSettingsServices::IsLive(const Registration& registration) const {
    // The order matters: the handler pointer may be followed only once the observer is known to
    // exist. The lookup then rules out a handler that was unregistered after the snapshot was
    // taken.
    return registration.observer.DoesObserverExist() && m_handlers.contains(registration.handler->GetObserverId());
}

bool TranslatorExportSettingsServices::DoAnyHandlersNeedToProcessThisExportOperation(
    const SettingsInstanceId& instance, ExportOperationEnum operation,
    DriverVersionAttributes::KindOfDriverDataEnum kind) const {
    bool needed = false;
    // The loop does not stop at the first yes, so each live handler is asked. With no handlers the
    // answer is false.
    for (const Registration& registration : ListRegistrations()) {
        if (IsLive(registration) && registration.handler->NeedsToProcess(instance, operation, kind)) {
            needed = true;
        }
    }
    return needed;
}

std::unique_ptr<Settings> TranslatorExportSettingsServices::MakeExportCopy(const Settings& source) {
    // Null export services are the case in which GetSettingsInstanceThatIsReadyToExport returns
    // its argument unchanged.
    SettingsContext context(SETTINGS_FOR_EXPORT, m_exportChanges, m_exportEvents, m_filterCreator,
                            /*listOfFeaturesNotifier=*/nullptr, &m_defaultValues, &m_policies,
                            /*upgradeServices=*/nullptr, /*exportServices=*/nullptr,
                            /*allowParentsToBeUnspecifiedOnImport=*/false, IOECONTEXT_EXCLUSIVE,
                            /*allowNewAttributes=*/true, /*isReadOnly=*/false, DEFAULT_SETTINGS_ACTIVE);
    std::unique_ptr<Settings> copy =
        Settings::CreateSettingsCopyWithDifferentContext(context, source, /*byImport=*/false);
    // Each copy gets a new context, so the debugger's registration has to be passed on again for
    // each one.
    if (m_isDebuggerRegistered) {
        copy->GetSettingsContext().FeatureChangeDebuggerIsRegistered();
    }
    return copy;
}

const Settings& TranslatorExportSettingsServices::CreateExportHandlerProcessedSettingsInstance(
    const Settings& source, ExportOperationEnum operation, DriverVersionAttributes::KindOfDriverDataEnum kind,
    bool force) {
    // The old copy goes first, even if the source is returned below, so source must not be a copy
    // returned by an earlier call.
    m_exportCopy.reset();
    const SettingsInstanceId& instance = source.GetSettingsContext().GetSettingsInstanceId();
    if (!DoAnyHandlersNeedToProcessThisExportOperation(instance, operation, kind) && !force) {
        return source;
    }
    m_currentProvenance.reset();
    m_exportCopy = MakeExportCopy(source);
    ListOfFeaturesRef features = m_services.GetFeaturesFromSettings(*m_exportCopy);
    // Each handler is asked again because force, or another handler's interest, may have led here.
    // A forced export with no handlers yields a plain copy.
    for (const Registration& registration : ListRegistrations()) {
        if (IsLive(registration) && registration.handler->NeedsToProcess(instance, operation, kind)) {
            registration.handler->ProcessSettingsForExport(*this, instance, operation, kind, features);
        }
    }
    // Notifying after the loop lets observers see the edits of all the handlers together.
    m_exportChanges.NotifyObservers();
    return *m_exportCopy;
}

const Settings& TranslatorExportSettingsServices::GetSettingsInstanceThatIsReadyToExport(
    const Settings& source, ExportOperationEnum operation, DriverVersionAttributes::KindOfDriverDataEnum kind,
    bool force) {
    TranslatorExportSettingsServices* services = source.GetSettingsContext().GetTranslatorExportSettingsServices();
    if (services == nullptr) {
        return source;
    }
    const SettingsInstanceId& instance = source.GetSettingsContext().GetSettingsInstanceId();
    // Returning here leaves an earlier export copy in place. An unforced export asks an interested
    // handler three times: here, on entry to the next method and in its processing loop, so the
    // answer should not depend on how often it is asked.
    if (!force && !services->DoAnyHandlersNeedToProcessThisExportOperation(instance, operation, kind)) {
        return source;
    }
    return services->CreateExportHandlerProcessedSettingsInstance(source, operation, kind, force);
}

ListOfFeaturesRef TranslatorExportSettingsServices::GetListOfFeaturesForExport() {
    // Without an export copy the features come from the services' own current list.
    return m_exportCopy ? m_services.GetFeaturesFromSettings(*m_exportCopy) : m_services.GetFeatures();
}

ListOfFeaturesRef TranslatorExportSettingsServices::GetListOfFeaturesForExport() const {
    return m_exportCopy ? m_services.GetFeaturesFromSettings(*m_exportCopy) : m_services.GetFeatures();
}

}  // namespace orvane
