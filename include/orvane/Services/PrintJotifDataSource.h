#pragma once

#include <cstdint>
#include <set>

#include "orvane/Capabilities/DataSource.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class DataModelObserverInterfaces;
class FeatureServices;
class SourceDataIntegratorInterfaces;

/// Decides whether a job ticket goes with the print job (`FEAT_PRINT_JOTIF`).
///
/// Its default follows the printer: unspecified when the printer does not take a ticket, true while the printer takes
/// one but has not yet said which features call for it, and false once it has. Those features become rules: a ticket
/// is sent when the job has inserts or exceptions, is held for authentication by user id, or (as a preference) when
/// any listed feature is specified; one more preference turns it off when none of these holds. Rules are only ever
/// added: a longer list adds the rules of its new features and one more turn-off preference. A list that contributes
/// nothing to the turn-off condition adds no turn-off preference, since a rule without a trigger could never run.
///
/// The facade owns one and hands it to the host with its other essential sources. It never reacts to its own writes
/// of the default. Failures of the handles and integrators pass to whoever delivered the notification.
class ORVANE_API PrintJotifDataSource final : public DataSource, public IObserver {
public:
    /// What `ApplyDefaultState` writes into the default of `FEAT_PRINT_JOTIF`.
    enum class DefaultState : std::uint32_t {
        /// False, then marked unspecified.
        kUnspecified = 1,
        kTrue = 2,
        kFalse = 3,
    };

    PrintJotifDataSource() noexcept : DataSource(kBuiltInDataSourcePriority) {}
    ~PrintJotifDataSource() override;

    CXString GetDataSourceDebugDisplay() const override { return L"PrintJotifDataSource"; }

    /// Listens, at `OBSERVER_PRIORITY_FEATURE_DEFAULT`, to the supported features of the job and of
    /// `FEAT_PRINT_JOTIF` in the capabilities, and to the value of `FEAT_PRINT_JOTIF` in the defaults.
    void RegisterForIntegrateSourceDataChanges(DataModelObserverInterfaces& observers) override;
    /// Keeps the interfaces; the source defines nothing of its own.
    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override;
    void UnregisterForIntegrateSourceDataChanges(DataModelObserverInterfaces& observers) override;
    void UpdateCurrentSettings(FeatureServices& services) override { m_services = &services; }
    void Dump(bool /*verbose*/) const override {}

    void ProcessNotification(const INotification& notification, std::uint32_t priority) override;

private:
    using FeatureSet = std::set<FeatureId>;

    /// Adds the rules of the features, in ascending feature number, and the turn-off preference.
    void ProcessPrintJotifFeatureList(const FeatureSet& features);
    void RefreshTriggerFeatureList();
    /// Puts back the default that the printer calls for, when somebody else changed it.
    void ReconcileDefaultState();
    /// Writes the state unless the default holds it already, so that nobody hears of writes that change nothing.
    void EnsureDefaultState(DefaultState state);
    void ApplyDefaultState(DefaultState state);
    void SupportedFeaturesChanged();

    void ObserveDefault(bool observe);

    SourceDataIntegratorInterfaces* m_integrator = nullptr;
    DataModelObserverInterfaces* m_observers = nullptr;
    FeatureServices* m_services = nullptr;
    bool m_isSupportKnown = false;
    bool m_isSupported = false;
    bool m_isTriggerListKnown = false;
    bool m_areConstraintsAdded = false;
    bool m_isRegistered = false;
    FeatureSet m_triggerFeatures;
};

}  // namespace orvane
