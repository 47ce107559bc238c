#pragma once

#include <cstdint>
#include <vector>

#include "orvane/Identifiers/FeatureProperties.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class DataModelObserverInterfaces;
class FeatureServices;
class IDataModelServiceProvider;
class SourceDataIntegratorInterfaces;

/// The priority of the data sources that the library brings along.
inline constexpr std::uint32_t kBuiltInDataSourcePriority = 250;

/// A component that contributes features, capabilities, defaults or settings to a data model.
///
/// The host calls the hooks on each of its sources, those of the integration before those of the current settings. A
/// source overrides the ones that it needs; the others do nothing.
class ORVANE_API DataSource {
public:
    enum class ApplyChangesResultEnum { kSucceeded, kFailed };

    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;
    virtual ~DataSource();

    /// For the host to order its sources by.
    std::uint32_t GetDataSourcePriority() const noexcept { return m_priority; }
    /// The name of the source's concrete class.
    virtual CXString GetDataSourceDebugDisplay() const;

    // Assembly.

    virtual void ProvideAdditionalDataSourceObjects(std::vector<DataSource*>& /*sources*/) {}
    virtual void RegisterAsDataModelServiceProvider(IDataModelServiceProvider& /*registry*/) {}

    // Integration: the source describes the printer.

    virtual void RegisterForIntegrateSourceDataChanges(DataModelObserverInterfaces& /*observers*/) {}
    virtual void SaveSourceDataIntegratorInterfacesReferenceForUpgradeHandling(
        SourceDataIntegratorInterfaces& /*integrator*/) {}
    virtual void IntegrateSourceData(SourceDataIntegratorInterfaces& /*integrator*/) {}
    virtual void UnregisterForIntegrateSourceDataChanges(DataModelObserverInterfaces& /*observers*/) {}

    // The current settings.

    virtual void RegisterForCurrentSettingsChanges(DataModelObserverInterfaces& /*observers*/) {}
    virtual void SaveFeatureServicesReferenceForUpgradeHandling(FeatureServices& /*services*/) {}
    virtual void UpdateCurrentSettings(FeatureServices& /*services*/) {}
    virtual void DataModelReadyForUse(FeatureServices& /*services*/) {}
    virtual void UnregisterForCurrentSettingsChanges(DataModelObserverInterfaces& /*observers*/) {}

    // The user accepts the dialog. False stops the changes from being applied.

    virtual bool PrepareToApplyChanges(FeatureServices& /*services*/, DataModelModeEnum /*mode*/,
                                       ApplyChangesResultEnum& /*result*/) {
        return true;
    }
    virtual bool DoApplyChanges(FeatureServices& /*services*/, DataModelModeEnum /*mode*/,
                                ApplyChangesResultEnum& /*result*/) {
        return true;
    }

    virtual void Dump(bool /*verbose*/) const {}

protected:
    explicit DataSource(std::uint32_t priority) noexcept : m_priority(priority) {}

private:
    std::uint32_t m_priority;
};

}  // namespace orvane
