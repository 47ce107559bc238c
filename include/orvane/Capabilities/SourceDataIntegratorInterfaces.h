#pragma once

#include <memory>

#include "orvane/Platform/Export.h"

namespace orvane {

class ICapabilitiesIntegrator;
class IDefaultSettings;
class IExportSettingsServices;
class ListOfFeaturesRef;
class SettingsInstanceId;
class SpecialPagesServices;
class UpgradeServices;

/// The part of the facade through which a data source describes the printer: its features, capabilities and defaults.
class ORVANE_API SourceDataIntegratorInterfaces {
public:
    virtual ~SourceDataIntegratorInterfaces() = default;

    virtual ICapabilitiesIntegrator& GetCapabilitiesIntegratorRef() = 0;

    virtual IDefaultSettings& GetDefaultSettingsInterface() = 0;
    /// A handle on the job in the default settings. What is written through it is a change of `SETTINGS_DEFAULT`.
    virtual ListOfFeaturesRef GetDefaultSettingsFeatures() = 0;

    virtual UpgradeServices& GetUpgradeServices() = 0;
    /// New special-pages services over the instance, for the caller to own; null when the host has none for it.
    [[nodiscard]] virtual std::unique_ptr<SpecialPagesServices> CreateSpecialPagesServices(
        const SettingsInstanceId& instance) = 0;
    virtual IExportSettingsServices& GetExportSettingsServices() = 0;

    virtual void Dump() const {}

protected:
    SourceDataIntegratorInterfaces() = default;
};

}  // namespace orvane
