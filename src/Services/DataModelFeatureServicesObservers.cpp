#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/Services/DataModelFeatureServices.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Translators/TranslatorExportSettingsServices.h"

namespace orvane {

void DataModelFeatureServices::RegisterObserver(IObserver& observer, const SettingsInstanceId& instance,
                                                SettingIdentifier setting, const FeatureChangeId& change,
                                                std::uint32_t priority) {
    m_featureChanges.RegisterObserver(observer, instance, std::move(setting), change, priority);
}

void DataModelFeatureServices::UnregisterObserver(IObserver& observer, const SettingsInstanceId& instance,
                                                  SettingIdentifier setting, const FeatureChangeId& change,
                                                  std::uint32_t priority) {
    m_featureChanges.UnregisterObserver(observer, instance, std::move(setting), change, priority);
}

void DataModelFeatureServices::RegisterObserver(IObserver& observer, const SettingsInstanceId& instance,
                                                SettingIdentifier setting, std::uint32_t priority) {
    RegisterObserver(observer, instance, std::move(setting), FEAT_CHANGE_ANY_BUT_PARENT_SPECIFIED_OR_CREATED, priority);
}

void DataModelFeatureServices::UnregisterObserver(IObserver& observer, const SettingsInstanceId& instance,
                                                  SettingIdentifier setting, std::uint32_t priority) {
    UnregisterObserver(observer, instance, std::move(setting), FEAT_CHANGE_ANY_BUT_PARENT_SPECIFIED_OR_CREATED,
                       priority);
}

void DataModelFeatureServices::RegisterObserver(IObserver& observer, const EventId& event, std::uint32_t priority) {
    m_events.RegisterObserver(observer, EventObserverSubject(event), priority);
}

void DataModelFeatureServices::UnregisterObserver(IObserver& observer, const EventId& event, std::uint32_t priority) {
    m_events.UnregisterObserver(observer, EventObserverSubject(event), priority);
}

void DataModelFeatureServices::ProcessEvent(const EventNotification& event) {
    m_events.ProcessEventNotification(event);
}

void DataModelFeatureServices::RegisterUpgradeObserver(IObserver& observer, const SettingsInstanceId& instance,
                                                       SettingIdentifier setting, std::uint32_t priority) {
    m_upgradeServices.RegisterUpgradeObserver(observer, instance, std::move(setting), priority);
}

void DataModelFeatureServices::UnregisterUpgradeObserver(IObserver& observer, const SettingsInstanceId& instance,
                                                         SettingIdentifier setting, std::uint32_t priority) {
    m_upgradeServices.UnregisterUpgradeObserver(observer, instance, std::move(setting), priority);
}

void DataModelFeatureServices::RegisterForUpgradeEvent(IObserver& observer, std::uint32_t priority) {
    m_upgradeServices.RegisterForUpgradeEvent(observer, priority);
}

void DataModelFeatureServices::UnregisterForUpgradeEvent(IObserver& observer, std::uint32_t priority) {
    m_upgradeServices.UnregisterForUpgradeEvent(observer, priority);
}

void DataModelFeatureServices::RegisterExportSettingsHandler(IExportSettingsHandler& handler) {
    GetExportSettingsServicesRef().RegisterExportSettingsHandler(handler);
}

void DataModelFeatureServices::UnregisterExportSettingsHandler(IExportSettingsHandler& handler) {
    GetExportSettingsServicesRef().UnregisterExportSettingsHandler(handler);
}

void DataModelFeatureServices::BeginMassSet() {
    m_featureChanges.DisableObserverNotification();
}

void DataModelFeatureServices::EndMassSet() {
    m_featureChanges.EnableObserverNotification();
    NotifyObservers();
}

void DataModelFeatureServices::NotifyObservers() {
    m_featureChanges.NotifyObservers();
}

OrvUniquePtr<NotificationPostponerForMassSet> DataModelFeatureServices::PostponeNotificationsForMassSet() {
    return std::make_unique<NotificationPostponerForMassSet>(*this);
}

OrvUniquePtr<SettingsNotificationsDeferrer> DataModelFeatureServices::DeferSettingsNotifications(
    SettingsEnum instance) {
    if (instance != SETTINGS_CURRENT) {
        return nullptr;
    }
    return std::make_unique<SettingsNotificationsDeferrer>(GetCurrentSettings().GetSettingsContext());
}

std::unique_ptr<DisableSettingsNotifications> DataModelFeatureServices::GetDisableSettingsNotificationsAutoPtr(
    SettingsEnum instance) {
    if (instance != SETTINGS_CURRENT) {
        return nullptr;
    }
    return std::make_unique<DisableSettingsNotifications>(GetCurrentSettings().GetSettingsContext());
}

ListOfFeaturesRef DataModelFeatureServices::GetFeaturesThatAreReadyToExport(
    IExportSettingsServices::ExportOperationEnum operation) const {
    auto& self = const_cast<DataModelFeatureServices&>(*this);
    const Settings& ready = TranslatorExportSettingsServices::GetSettingsInstanceThatIsReadyToExport(
        self.GetCurrentSettings(), operation, DriverVersionAttributes::E_DRIVER_DATA_SETTINGS, /*force=*/true);
    return self.GetFeaturesFromSettings(const_cast<Settings&>(ready));
}

ListOfFeaturesRef DataModelFeatureServices::GetListOfFeaturesForExport() const {
    return GetTranslatorExportSettingsServicesRef().GetListOfFeaturesForExport();
}

}  // namespace orvane
