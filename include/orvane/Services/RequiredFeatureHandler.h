#pragma once

#include <cstdint>

#include "orvane/ObserverManager/IObserver.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class CapabilitiesManager;
class FeatureServices;
class ListValue;
class SettingIdentifier;
class Settings;

/// Keeps the current settings complete: when a collection is created or becomes specified, so does every feature that
/// the capabilities require in it, and in the required collections below it.
///
/// A missing feature takes its default and an unspecified one keeps its value. Status features are left alone.
class ORVANE_API RequiredFeatureHandler : public IObserver {
public:
    /// Observes nothing yet. Everything given must outlive it.
    RequiredFeatureHandler(FeatureServices& services, const CapabilitiesManager& capabilities,
                           Settings& current) noexcept
        : m_services(services), m_capabilities(capabilities), m_current(current) {}

    void StartEnforcingRequiredFeatures();
    void StopEnforcingRequiredFeatures();

    /// Works whether or not enforcement is on. The caller notifies the observers.
    void EnsureJobLevelRequiredFeaturesAreSpecifiedInCurrentSettings();

    /// Completes the collection at `context` of any instance with what the capabilities require below `parent`, with
    /// the instance's notifications deferred. What is specified in `present`, if that is given, is passed over. Without
    /// `createMissing` nothing changes. While observers who hear at once edit the lists, each feature goes into the
    /// collection where it stands now, and none once it has gone.
    static void RequiredFeaturesSettingsValidation(Settings& settings, const CapabilitiesManager& capabilities,
                                                   const SettingIdentifier& context, const SettingIdentifier& parent,
                                                   bool createMissing, const ListValue* present = nullptr);

    void ProcessNotification(const INotification& notification, std::uint32_t priority) override;

private:
    void EnsureRequiredFeaturesAreSpecified(const SettingIdentifier& collection);

    FeatureServices& m_services;
    const CapabilitiesManager& m_capabilities;
    Settings& m_current;
};

}  // namespace orvane
