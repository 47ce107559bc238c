#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "orvane/Capabilities/DataSource.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class DataModelObserverInterfaces;
class FeatureChangeNotification;
class FeatureServices;
class ICapabilitiesIntegrator;

/// Knows, for each feature, the collections that can hold it, and where those lie in the current settings: a
/// collection inside a list of collections lies in every item of that list.
///
/// It learns the collections from the changes of the supported features, and the items from the changes of the lists
/// in the current settings; so it must be connected as a data source before the first capability is written. What it
/// has learnt it never forgets. A feature's collections are first gathered when somebody asks about it.
class ORVANE_API FeatureContextTracker final : public IObserver, public DataSource {
public:
    FeatureContextTracker() noexcept : DataSource(kBuiltInDataSourcePriority) {}

    /// Subscribes to the changes of the supported features.
    void RegisterForIntegrateSourceDataChanges(DataModelObserverInterfaces& observers) override;
    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override;
    void UpdateCurrentSettings(FeatureServices& services) override;

    /// Appends the collections that can hold the feature. With `concrete`, each as it lies in the current settings,
    /// item by item; otherwise each with item 0 of every list.
    void GetContextsForFeature(const FeatureId& feature, std::vector<SettingIdentifier>& contexts, bool concrete);
    /// Replaces the vector's contents. `FEAT_ANY` asks for every collection that the tracker knows.
    void GetAllContextsForFeature(const FeatureId& feature, std::vector<SettingIdentifier>& contexts);
    void GetAllSupportedContextsForFeature(const FeatureId& feature, std::vector<SettingIdentifier>& contexts);

    void ProcessNotification(const INotification& notification, std::uint32_t priority) override;
    CXString GetDumpDisplayString(bool verbose) const override;
    void Dump(bool /*verbose*/) const override {}

private:
    /// Each path below the job, without a capability type.
    using Contexts = std::set<SettingIdentifier>;

    const Contexts& FindOrEnterFeature(const FeatureId& feature);
    void LearnSupportedFeatures(const SettingIdentifier& capability);
    /// Recomputes the items of the lists of collections below the path's list.
    void Expand(const SettingIdentifier& path);
    void ExpandContext(const SettingIdentifier& context, Contexts& concrete);

    std::map<tagFeatureEnum, Contexts> m_featureContexts;
    /// Each known collection, with where it lies in the current settings.
    std::map<SettingIdentifier, Contexts> m_contextInstances;
    DataModelObserverInterfaces* m_observers = nullptr;
    ICapabilitiesIntegrator* m_capabilities = nullptr;
    FeatureServices* m_services = nullptr;
};

}  // namespace orvane
