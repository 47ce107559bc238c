#pragma once

#include "orvane/Capabilities/DataModelServicesBase.h"

namespace orvane {

class CapabilitiesManager;
class DefaultSettings;
class FeaturePolicies;
class Settings;

/// The objects through which a handle reads, writes and finds defaults and capabilities.
///
/// None is owned: the host owns them all, and they must outlive every handle built on them. The settings are the
/// instance that the handle addresses, which need not be the current settings.
class FeatureRefComponents {
public:
    FeatureRefComponents(DataModelServicesBase& services, Settings& settings, const FeaturePolicies& policies,
                         CapabilitiesManager& capabilities, DefaultSettings& defaults) noexcept
        : m_services(&services),
          m_settings(&settings),
          m_policies(&policies),
          m_capabilities(&capabilities),
          m_defaults(&defaults) {}
    /// The facade's own, for its current settings.
    explicit FeatureRefComponents(DataModelServicesBase& services)
        : FeatureRefComponents(services, services.GetCurrentSettings(), services.GetFeaturePolicies(),
                               services.GetCapabilitiesManager(), services.GetDefaultSettings()) {}
    /// The same objects, for another settings instance.
    FeatureRefComponents(const FeatureRefComponents& other, Settings& settings) noexcept : FeatureRefComponents(other) {
        m_settings = &settings;
    }

    DataModelServicesBase& GetDataModelFeatureServicesRef() const noexcept { return *m_services; }
    Settings& GetSettingsRef() const noexcept { return *m_settings; }
    const FeaturePolicies& GetFeaturePoliciesRef() const noexcept { return *m_policies; }
    CapabilitiesManager& GetCapabilitiesRef() const noexcept { return *m_capabilities; }
    DefaultSettings& GetDefaultSettingsRef() const noexcept { return *m_defaults; }

private:
    DataModelServicesBase* m_services;
    Settings* m_settings;
    const FeaturePolicies* m_policies;
    CapabilitiesManager* m_capabilities;
    DefaultSettings* m_defaults;
};

}  // namespace orvane
