#pragma once

#include <cstdint>

#include "orvane/Capabilities/DataSource.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Notifications/SettingsInstanceId.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class FeatureServices;
class SourceDataIntegratorInterfaces;

/// Looks after exceptions and inserts without the dialog.
///
/// It keeps three job-level booleans of the current settings in step: whether there are exceptions (336), inserts
/// (337), and an insert before the first page (756). When the capabilities first support (182) or (183) it declares
/// those booleans and the members of the insert locations supported and gives them their first values. When older
/// exception or insert data is imported into the current or the default settings, it has the special-pages services
/// merge items that differ only in their pages.
class ORVANE_API SpecialPagesDataSource final : public DataSource, public IObserver {
public:
    static constexpr std::uint32_t kDataSourcePriority = 250;

    SpecialPagesDataSource();

    void RegisterForIntegrateSourceDataChanges(DataModelObserverInterfaces& observers) override;
    void SaveSourceDataIntegratorInterfacesReferenceForUpgradeHandling(
        SourceDataIntegratorInterfaces& interfaces) override;
    void IntegrateSourceData(SourceDataIntegratorInterfaces& interfaces) override;
    void UnregisterForIntegrateSourceDataChanges(DataModelObserverInterfaces& /*observers*/) override {}
    void RegisterForCurrentSettingsChanges(DataModelObserverInterfaces& observers) override;
    void SaveFeatureServicesReferenceForUpgradeHandling(FeatureServices& services) override;
    void UpdateCurrentSettings(FeatureServices& services) override;
    void Dump(bool /*verbose*/) const override {}

    void ProcessNotification(const INotification& notification, std::uint32_t priority) override;

private:
    class FeatureChange;

    void DeclareNewlySupportedSpecialPages(const SettingIdentifier& path);
    void DeclareInsertLocationMembers();
    void UpdateExceptionPresenceFeature();
    void UpdateInsertPresenceFeatures();
    void UpgradeImportedSpecialPageData(SettingsEnum instance, const SettingIdentifier& path);

    SourceDataIntegratorInterfaces* m_integrator = nullptr;
    FeatureServices* m_services = nullptr;
    bool m_exceptionsSupported = false;
    bool m_insertsSupported = false;
};

}  // namespace orvane
