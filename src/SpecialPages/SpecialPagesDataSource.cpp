#include "orvane/SpecialPages/SpecialPagesDataSource.h"

#include <memory>

#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/Capabilities/FeatureServices.h"
#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/FeatureRef/BooleanFeatureRef.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Settings/DriverVersionAttributes.h"
#include "orvane/Settings/UpgradeServices.h"
#include "orvane/SpecialPages/InsertList.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"

namespace orvane {
namespace {

/// The range an insert's order takes when the after page has none of its own.
constexpr std::int32_t kLowestOrder = 0;
constexpr std::int32_t kHighestOrder = 9999999;
/// A new location: one sheet after page 1, first among the inserts there.
constexpr std::int32_t kFirstSheets = 1;
constexpr std::int32_t kFirstAfterPage = 1;
constexpr std::int32_t kFirstOrder = 0;

const SettingIdentifier kExceptions(FEAT_PAGE_EXCEPTION);
const SettingIdentifier kInserts(FEAT_PAGE_INSERT);
const SettingIdentifier kInsertLocations(FEAT_PAGE_INSERT, FEAT_PAGE_INSERTS_PAGES_COL);

/// The list is specified and holds an item.
bool HasItems(FeatureServices& services, const SettingIdentifier& list) {
    const ListOfValuesRef values = services.GetListOfValues(list);
    const Settings& settings = services.GetSpecialPagesServices().GetSettings();
    const SettingIdentifier& path = values.GetFeatureIdWithContextRef();
    return settings.IsSpecified(path) && settings.GetNumberOfChildren(path) != 0;
}

}  // namespace

SpecialPagesDataSource::SpecialPagesDataSource() : DataSource(kDataSourcePriority) {}

void SpecialPagesDataSource::RegisterForIntegrateSourceDataChanges(DataModelObserverInterfaces& observers) {
    observers.RegisterObserver(*this, SETTINGS_CAPABILITIES, kExceptions, FEAT_CHANGE_SUPPORTED_CHANGED,
                               OBSERVER_PRIORITY_FEATURE_DEFAULT);
    observers.RegisterObserver(*this, SETTINGS_CAPABILITIES, kInserts, FEAT_CHANGE_SUPPORTED_CHANGED,
                               OBSERVER_PRIORITY_FEATURE_DEFAULT);
    observers.RegisterUpgradeObserver(*this, SETTINGS_DEFAULT, kExceptions, OBSERVER_PRIORITY_FEATURE_SYNC);
    observers.RegisterUpgradeObserver(*this, SETTINGS_DEFAULT, kInserts, OBSERVER_PRIORITY_FEATURE_SYNC);
}

void SpecialPagesDataSource::SaveSourceDataIntegratorInterfacesReferenceForUpgradeHandling(
    SourceDataIntegratorInterfaces& interfaces) {
    m_integrator = &interfaces;
}

void SpecialPagesDataSource::IntegrateSourceData(SourceDataIntegratorInterfaces& interfaces) {
    m_integrator = &interfaces;
}

void SpecialPagesDataSource::RegisterForCurrentSettingsChanges(DataModelObserverInterfaces& observers) {
    observers.UnregisterObserver(*this, SETTINGS_CAPABILITIES, kExceptions, FEAT_CHANGE_SUPPORTED_CHANGED,
                                 OBSERVER_PRIORITY_FEATURE_DEFAULT);
    observers.UnregisterObserver(*this, SETTINGS_CAPABILITIES, kInserts, FEAT_CHANGE_SUPPORTED_CHANGED,
                                 OBSERVER_PRIORITY_FEATURE_DEFAULT);
    observers.RegisterObserver(*this, SETTINGS_CURRENT, kExceptions, FEAT_CHANGE_VALUE_CHANGED,
                               OBSERVER_PRIORITY_FEATURE_DEFAULT);
    observers.RegisterObserver(*this, SETTINGS_CURRENT, kInserts, FEAT_CHANGE_VALUE_CHANGED,
                               OBSERVER_PRIORITY_FEATURE_DEFAULT);
    observers.RegisterUpgradeObserver(*this, SETTINGS_CURRENT, kExceptions, OBSERVER_PRIORITY_FEATURE_SYNC);
    observers.RegisterUpgradeObserver(*this, SETTINGS_CURRENT, kInserts, OBSERVER_PRIORITY_FEATURE_SYNC);
}

void SpecialPagesDataSource::SaveFeatureServicesReferenceForUpgradeHandling(FeatureServices& services) {
    m_services = &services;
}

void SpecialPagesDataSource::UpdateCurrentSettings(FeatureServices& services) {
    m_services = &services;
    if (m_exceptionsSupported) {
        UpdateExceptionPresenceFeature();
    }
    if (m_insertsSupported) {
        UpdateInsertPresenceFeatures();
    }
}

void SpecialPagesDataSource::ProcessNotification(const INotification& notification, std::uint32_t /*priority*/) {
    const auto* bundle = dynamic_cast<const NotificationBundle*>(&notification);
    if (bundle == nullptr) {
        return;
    }
    for (NotificationBundleIterator iterator = bundle->GetIterator(); iterator.MoreNotifications();) {
        const auto* change = dynamic_cast<const FeatureChangeNotification*>(&iterator.GetNext());
        if (change == nullptr) {
            continue;
        }
        const SettingIdentifier& path = change->GetSettingIdWithContext();
        const SettingsEnum instance = change->GetSettingsInstanceId().GetSettingsEnum();
        const FeatureChangeEnum kind = change->GetFeatureChangeId().GetFeatureChangeEnum();
        if (kind == FEAT_CHANGE_SUPPORTED_CHANGED && instance == SETTINGS_CAPABILITIES) {
            DeclareNewlySupportedSpecialPages(path);
        } else if (kind == FEAT_CHANGE_VALUE_CHANGED && instance == SETTINGS_CURRENT && m_services != nullptr) {
            if (path.GetLeafFeatureEnum() == FEAT_PAGE_EXCEPTION) {
                UpdateExceptionPresenceFeature();
            } else if (path.GetLeafFeatureEnum() == FEAT_PAGE_INSERT) {
                UpdateInsertPresenceFeatures();
            }
        } else if (kind == FEAT_CHANGE_FEATURE_IMPORTED) {
            UpgradeImportedSpecialPageData(instance, path);
        }
    }
}

void SpecialPagesDataSource::DeclareNewlySupportedSpecialPages(const SettingIdentifier& path) {
    if (m_integrator == nullptr) {
        return;
    }
    ICapabilitiesIntegrator& capabilities = m_integrator->GetCapabilitiesIntegratorRef();
    const bool exceptions = path == kExceptions;
    if (!exceptions && path != kInserts) {
        return;
    }
    bool& supported = exceptions ? m_exceptionsSupported : m_insertsSupported;
    if (supported || !capabilities.IsSupported(path, true, true)) {
        return;
    }
    supported = true;
    const std::vector<FeatureId> features =
        exceptions ? std::vector<FeatureId>{FEAT_ONE_OR_MORE_EXCEPTIONS}
                   : std::vector<FeatureId>{FEAT_ONE_OR_MORE_INSERTS, FEAT_INSERT_BEFORE_FIRST_PAGE};
    static_cast<void>(capabilities.AddListOfFeaturesSupportedCapability(SettingIdentifier(), features, true));
    const ListOfFeaturesRef job = m_integrator->GetDefaultSettingsFeatures();
    for (const FeatureId& feature : features) {
        job.GetBooleanFeature(feature).SetValue(false);
    }
    if (!exceptions) {
        DeclareInsertLocationMembers();
    }
}

void SpecialPagesDataSource::DeclareInsertLocationMembers() {
    ICapabilitiesIntegrator& capabilities = m_integrator->GetCapabilitiesIntegratorRef();
    capabilities.AddFeatureSupportedCapability(kInserts, FEAT_PAGE_INSERTS_PAGES_COL, true);
    static_cast<void>(capabilities.AddListOfFeaturesSupportedCapability(
        kInsertLocations, {FEAT_PAGE_INSERTS_COUNT, FEAT_PAGE_INSERTS_AFTER, FEAT_PAGE_INSERTS_AFTER_INDEX}, false));
    std::int32_t lowest = kLowestOrder;
    std::int32_t highest = kHighestOrder;
    static_cast<void>(
        capabilities.GetIntegerRange(SettingIdentifier(kInsertLocations, FEAT_PAGE_INSERTS_AFTER), lowest, highest));
    capabilities.AddIntegerRangeCapability(SettingIdentifier(kInsertLocations, FEAT_PAGE_INSERTS_AFTER_INDEX), lowest,
                                           highest);

    const ListOfFeaturesRef job = m_integrator->GetDefaultSettingsFeatures();
    const std::unique_ptr<SettingIdentifier> defaults =
        dynamic_cast<FeatureServices&>(*m_integrator).GetAppropriateFeatureForDefaults(kInsertLocations);
    const ListOfFeaturesRef location = job.GetListOfFeaturesFromContext(*defaults);
    location.GetIntegerFeature(FEAT_PAGE_INSERTS_COUNT).SetValue(kFirstSheets);
    location.GetIntegerFeature(FEAT_PAGE_INSERTS_AFTER).SetValue(kFirstAfterPage);
    location.GetIntegerFeature(FEAT_PAGE_INSERTS_AFTER_INDEX).SetValue(kFirstOrder);
}

void SpecialPagesDataSource::UpdateExceptionPresenceFeature() {
    const bool present = HasItems(*m_services, kExceptions);
    m_services->GetBooleanFeature(FEAT_ONE_OR_MORE_EXCEPTIONS).SetValue(present);
}

void SpecialPagesDataSource::UpdateInsertPresenceFeatures() {
    const bool present = HasItems(*m_services, kInserts);
    const InsertList& inserts = m_services->GetSpecialPagesServices().GetOrCreateInserts();
    m_services->GetFeatures()
        .GetBooleanFeature(FEAT_INSERT_BEFORE_FIRST_PAGE)
        .SetValue(inserts.ArePagesInsertedBeforePageOne());
    m_services->GetBooleanFeature(FEAT_ONE_OR_MORE_INSERTS).SetValue(present);
}

void SpecialPagesDataSource::UpgradeImportedSpecialPageData(SettingsEnum instance, const SettingIdentifier& path) {
    std::unique_ptr<SpecialPagesServices> services;
    UpgradeServices* upgrade = nullptr;
    if (instance == SETTINGS_DEFAULT && m_integrator != nullptr) {
        services = m_integrator->CreateSpecialPagesServices(instance);
        upgrade = &m_integrator->GetUpgradeServices();
    } else if (instance == SETTINGS_CURRENT && m_services != nullptr) {
        services = m_services->CreateSpecialPagesServices(instance);
        upgrade = &m_services->GetUpgradeServicesRef();
    }
    if (services == nullptr) {
        return;
    }
    const OrvSharedPtr<DriverVersionAttributes> record = upgrade->GetImportedDriverVersionAttributes();
    const bool older = !record ||
                       record->GetKindOfDriverData() == DriverVersionAttributes::E_DRIVER_DATA_UNKNOWN_SOURCE ||
                       record->GetKindOfDriverData() == DriverVersionAttributes::E_DRIVER_DATA_JOTIF;
    if (!older) {
        return;
    }
    if (path == kExceptions) {
        services->UpgradeExceptionsInSettingsAndDoNotNotify();
    } else if (path == kInserts) {
        services->UpgradeInsertsInSettingsAndDoNotNotify();
    }
}

}  // namespace orvane
