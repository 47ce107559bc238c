#pragma once

#include <memory>
#include <vector>

#include "OfficePrinterDataSource.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/Capabilities/FeatureChangeDebugger.h"
#include "orvane/Capabilities/StatusFeatureManager.h"
#include "orvane/Capabilities/SupportedFeatureNotificationManager.h"
#include "orvane/ConstraintEngine/Conditions/MediaSizeConditionHandler.h"
#include "orvane/Dictionaries/PageSizeDictionary.h"
#include "orvane/Services/DataModelFeatureServices.h"
#include "orvane/Services/RequiredFeatureHandler.h"
#include "orvane/Settings/Settings.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"

namespace orvane::example {

/// A complete data model for one office printer: the facade, the managers it is answered with, and the data source
/// that describes the printer and its rules. Constructing it starts the data model up and the rule engine with it; it
/// is ready for a dialog at once, and records what can be undone from then on.
///
///     OfficePrinterHost host;
///     host.GetIntegerFeature(FEAT_COPIES).SetValue(3);
///     host.NotifyObservers();
class OfficePrinterHost final : public DataModelFeatureServices {
public:
    OfficePrinterHost() : OfficePrinterHost(std::vector<DataSource*>()) {}
    /// With further sources, which describe after the printer's and may add to what it offers. They must outlive the
    /// host.
    explicit OfficePrinterHost(std::vector<DataSource*> furtherSources);
    ~OfficePrinterHost() override;

    // [snippet host-accessors]
    // What the facade asks of its host.

    CapabilitiesManager& GetCapabilitiesManager() override { return m_capabilities; }
    ICapabilitiesIntegrator& GetCapabilitiesIntegrator() override { return m_capabilities; }
    ICapabilitiesIntegrator& GetCapabilitiesIntegratorRef() override { return m_capabilities; }
    const FeaturePolicies& GetFeaturePolicies() const override { return m_capabilities; }
    Settings& GetCurrentSettings() override { return m_current; }
    DefaultSettings& GetDefaultSettings() override { return m_defaults; }
    IDefaultSettings& GetDefaultSettingsInterface() override { return m_defaults; }
    ListOfFeaturesRef GetDefaultSettingsFeatures() override;
    StatusFeatureManager& GetStatusFeatureManager() override { return m_statusFeatures; }
    SupportedFeatureNotificationManager& GetSupportedFeatureNotificationManager() override {
        return m_supportedFeatures;
    }
    MediaSizeRangeConditionHandler& GetMediaSizeRangeConditionHandler() override { return m_mediaSizeRanges; }
    MediaSizeTypeConditionHandler& GetMediaSizeTypeConditionHandler() override { return m_mediaSizeTypes; }
    DataModelModeEnum GetDataModelMode() override { return kMode; }
    /// Everything is validated.
    bool IsCapabilitiesValidationSkipped(Settings& /*settings*/) override { return false; }
    /// Made on first use.
    Settings& GetTemporaryPresetSettings() override;
    CXString GetDataFilesPath() override { return CXString(kDataFilesPath); }

    void ApplyPrintTicketChanges(IPrintTicketAccess& ticket, PrintTicketDataSource& source, FeatureServices& services,
                                 EnforceRequiredFeaturesEnum enforce) override;
    void RegisterFeatureChangeDebugger(const SettingsInstanceId& instance, const SettingIdentifier& setting) override;
    /// There from the start, over the current settings, so that a translator made while the sources describe the
    /// printer has them; they make their lists and covers, and so follow the changes, only once the host has started.
    SpecialPagesServices& GetSpecialPagesServices() override { return m_specialPages; }
    /// For the current and the active default settings; null for any other instance.
    std::unique_ptr<SpecialPagesServices> CreateSpecialPagesServices(const SettingsInstanceId& instance) override;
    // [end snippet host-accessors]

    // For the dialog, the tests and the demo.

    /// The capabilities document of this printer's data model, to write or to read a printer's answer into.
    using DataModelFeatureServices::CreateTolvicTranslator;

    /// Every page size of the driver. A source that adds sizes of its own reaches them here, through the host that it
    /// is handed as its integrator.
    PageSizeDictionary& GetPageSizes() { return m_pageSizes; }
    const PageSizeDictionary& GetPageSizes() const { return m_pageSizes; }
    /// Logs from now on the changes of the settings that "Debug/FeatureChangeDebuggerConfiguration.txt" below the
    /// folder names.
    void StartFeatureChangeDebugging(const CXString& folder);

private:
    static constexpr DataModelModeEnum kMode = DM_MODE_DOC_AND_DEVICE;
    /// Where an installed driver keeps its data files; nothing below it is ever opened.
    static constexpr wchar_t kDataFilesPath[] = L"OfficePrinter";

    // [snippet host-members]
    Settings MakeCurrentSettings();
    void IntegrateSources(const std::vector<DataSource*>& furtherSources);
    void ConnectSourcesToCurrentSettings();

    PageSizeDictionary m_pageSizes;
    MediaSizeRangeConditionHandler m_mediaSizeRanges{m_pageSizes};
    MediaSizeTypeConditionHandler m_mediaSizeTypes{m_pageSizes};
    CapabilitiesManager m_capabilities;
    Settings m_current;
    std::unique_ptr<Settings> m_temporaryPresets;
    DefaultSettings m_defaults;
    StatusFeatureManager m_statusFeatures;
    SupportedFeatureNotificationManager m_supportedFeatures;
    RequiredFeatureHandler m_requiredFeatures;
    OfficePrinterDataSource m_printer;
    /// Only while debugging.
    std::unique_ptr<FeatureChangeDebugger> m_debugger;
    /// The facade's own sources first, then the media-size handlers, the printer and the further sources.
    std::vector<DataSource*> m_sources;
    /// Last: they are made over the other members, and their lists and covers, which observe the current settings,
    /// go first.
    SpecialPagesServices m_specialPages{GetFeatureRefComponents(), m_current};
    // [end snippet host-members]
};

}  // namespace orvane::example
