#pragma once

#include <memory>

#include "orvane/Platform/Export.h"

namespace orvane {

class CPString;
class ICapabilitiesIntegrator;
class IConstraintsIntegratorMkII;
class IDefaultSettings;
class IExportSettingsServices;
class ListOfFeaturesRef;
class MediaSizeRangeConditionHandler;
class MediaSizeTypeConditionHandler;
class SettingsInstanceId;
class SpecialPagesServices;
class UpgradeServices;

/// The part of the facade through which a data source describes the printer: its features, capabilities and defaults.
class ORVANE_API SourceDataIntegratorInterfaces {
public:
    virtual ~SourceDataIntegratorInterfaces() = default;

    virtual ICapabilitiesIntegrator& GetCapabilitiesIntegratorRef() = 0;

    /// The rule engine, to which a source adds its constraint definitions; the first call creates it.
    virtual IConstraintsIntegratorMkII& GetConstraintsIntegrator() = 0;
    /// Reads a constraint document into the rule engine, creating the engine. An empty text adds nothing; a bad
    /// relationship is reported to the diagnostics sink (`orvane/Platform/Diagnostics.h`) and passed over, and a text
    /// that does not parse as XML is reported there and adds no rule at all. A document of another version raises
    /// `CPExceptionXMLConstraintVersionMismatch`.
    virtual void ImportXmlConstraints(const CPString& text) = 0;
    /// The host's handlers of the media-size conditions, which the constraint documents use for good.
    virtual MediaSizeRangeConditionHandler& GetMediaSizeRangeConditionHandler() = 0;
    virtual MediaSizeTypeConditionHandler& GetMediaSizeTypeConditionHandler() = 0;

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
