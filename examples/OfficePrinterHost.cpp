#include "OfficePrinterHost.h"

#include <ranges>

#include "orvane/Capabilities/FeatureServices.h"
#include "orvane/ConstraintEngine/Conditions/ConditionOperandSharing.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/Platform/CPString.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"
#include "orvane/Support/Failure.h"
#include "orvane/Translators/TranslatorExportSettingsServices.h"

namespace orvane::example {

// [snippet host-start]
OfficePrinterHost::OfficePrinterHost(std::vector<DataSource*> furtherSources)
    : m_capabilities(*this, kMode, /*isReadOnly=*/false, GetFeatureChangeObserverManagerRef(),
                     GetEventObserverManagerRef()),
      m_current(MakeCurrentSettings()),
      m_defaults(*this, m_capabilities, GetFeatureChangeObserverManagerRef(), GetEventObserverManagerRef()),
      m_statusFeatures(m_capabilities, m_capabilities, m_current.GetSettingsContext(), m_defaults, m_current),
      m_supportedFeatures(*this, m_capabilities),
      m_requiredFeatures(*this, m_capabilities, m_current) {
    // 1. The managers are there; the supported-feature notifications follow the current settings and the defaults.
    m_current.GetSettingsContext().SetSupportedFeatureNotificationManagerForSettings(m_supportedFeatures);
    m_defaults.GetSettings(DEFAULT_SETTINGS_ACTIVE)
        .GetSettingsContext()
        .SetSupportedFeatureNotificationManagerForSettings(m_supportedFeatures);
    for (const SettingsEnum instance : {SETTINGS_CURRENT, SETTINGS_DEFAULT}) {
        m_supportedFeatures.MonitorAndReactToSupportedFeatureChanges(instance);
        m_supportedFeatures.EnableNotificationsForSupportedFeaturesInExistingContexts(instance);
    }

    // 2 and 3. The sources describe the printer.
    IntegrateSources(furtherSources);
    // 4. A capability read where it is only inherited is copied there from now on, and the defaults not in use are
    // marked read-only.
    m_capabilities.SetCapabilitiesInitializationComplete();
    m_defaults.SetStandardDefaultsInitializationComplete();

    // 5. The special pages make their lists and covers and follow every change of the current settings from now on;
    // the sources take them in, and they now answer for the status features.
    static_cast<void>(m_specialPages.GetOrCreateExceptions());
    static_cast<void>(m_specialPages.GetOrCreateInserts());
    static_cast<void>(m_specialPages.GetOrCreateCovers());
    ConnectSourcesToCurrentSettings();
    // 6. The job is made complete, the rules are enforced from now on, and what the dialog changes from here on can be
    // undone.
    m_requiredFeatures.StartEnforcingRequiredFeatures();
    m_requiredFeatures.EnsureJobLevelRequiredFeaturesAreSpecifiedInCurrentSettings();
    InitializeConstraintEngine();
    NotifyObservers();
    RecordTransactions();
}
// [end snippet host-start]

// [snippet host-stop]
OfficePrinterHost::~OfficePrinterHost() {
    m_requiredFeatures.StopEnforcingRequiredFeatures();
    for (DataSource* source : m_sources | std::views::reverse) {
        source->UnregisterForCurrentSettingsChanges(*this);
        source->UnregisterForIntegrateSourceDataChanges(*this);
    }
}
// [end snippet host-stop]

// [snippet current-settings]
/// A context feature holds the defaults of every item of its list, and a job never holds one: a new item of a list
/// takes its defaults without it.
Settings OfficePrinterHost::MakeCurrentSettings() {
    return Settings(SettingsContext(SETTINGS_CURRENT, GetFeatureChangeObserverManagerRef(),
                                    GetEventObserverManagerRef(), *this, /*listOfFeaturesNotifier=*/nullptr, this,
                                    &m_capabilities, &GetTranslatorUpgradeServicesRef(), /*exportServices=*/nullptr,
                                    /*allowParentsToBeUnspecifiedOnImport=*/true, IOECONTEXT_EXCLUSIVE,
                                    /*allowNewAttributes=*/true, /*isReadOnly=*/false, DEFAULT_SETTINGS_ACTIVE));
}
// [end snippet current-settings]

Settings& OfficePrinterHost::GetTemporaryPresetSettings() {
    if (m_temporaryPresets == nullptr) {
        m_temporaryPresets = std::make_unique<Settings>(SettingsContext(
            SETTINGS_PRESETS, GetFeatureChangeObserverManagerRef(), GetEventObserverManagerRef(), *this,
            /*listOfFeaturesNotifier=*/nullptr, this, &m_capabilities, &GetTranslatorUpgradeServicesRef(),
            /*exportServices=*/nullptr, /*allowParentsToBeUnspecifiedOnImport=*/true, IOECONTEXT_INCLUSIVE,
            /*allowNewAttributes=*/true, /*isReadOnly=*/false, DEFAULT_SETTINGS_ACTIVE));
    }
    return *m_temporaryPresets;
}

// [snippet host-sources]
/// The library's sources and the media-size handlers learn of capabilities only from notifications, so they listen
/// before the printer's source writes the first one.
void OfficePrinterHost::IntegrateSources(const std::vector<DataSource*>& furtherSources) {
    AddEssentialBaseClassDataSources(m_sources);
    m_sources.push_back(&m_mediaSizeRanges);
    m_sources.push_back(&m_mediaSizeTypes);
    const std::size_t builtIn = m_sources.size();
    m_sources.push_back(&m_printer);
    m_sources.insert(m_sources.end(), furtherSources.begin(), furtherSources.end());
    for (DataSource* source : m_sources) {
        source->RegisterForIntegrateSourceDataChanges(*this);
    }
    const ConditionOperandSharing sharing;  // The rules built here are this host's alone.
    for (DataSource* source : std::views::take(m_sources, builtIn)) {
        source->IntegrateSourceData(*this);
    }
    for (DataSource* source : std::views::drop(m_sources, builtIn)) {
        source->IntegrateSourceData(*this);
    }
    NotifyObservers();
}

void OfficePrinterHost::ConnectSourcesToCurrentSettings() {
    for (DataSource* source : m_sources) {
        source->UpdateCurrentSettings(*this);
        source->RegisterForCurrentSettingsChanges(*this);
    }
    m_statusFeatures.SetOkToCheckCurrentSettingsForFeatures();
}
// [end snippet host-sources]

void OfficePrinterHost::StartFeatureChangeDebugging(const CXString& folder) {
    m_debugger = std::make_unique<FeatureChangeDebugger>(*this, folder);
    m_debugger->RegisterFeaturesToObserve();
}

void OfficePrinterHost::RegisterFeatureChangeDebugger(const SettingsInstanceId& instance,
                                                      const SettingIdentifier& setting) {
    if (m_debugger == nullptr) {
        return;
    }
    m_debugger->ObserveChanges(GetFeatureChangeObserverManagerRef(), instance, setting);
    if (instance == SETTINGS_CURRENT || instance == SETTINGS_ANY) {
        m_current.GetSettingsContext().FeatureChangeDebuggerIsRegistered();
    }
    GetTranslatorExportSettingsServicesRef().FeatureChangeDebuggerIsRegistered();
}

std::unique_ptr<SpecialPagesServices> OfficePrinterHost::CreateSpecialPagesServices(
    const SettingsInstanceId& instance) {
    if (instance == SETTINGS_CURRENT) {
        return std::make_unique<SpecialPagesServices>(GetFeatureRefComponents(), m_current);
    }
    if (instance == SETTINGS_DEFAULT) {
        return std::make_unique<SpecialPagesServices>(GetFeatureRefComponents(),
                                                      m_defaults.GetSettings(DEFAULT_SETTINGS_ACTIVE));
    }
    return nullptr;
}

ListOfFeaturesRef OfficePrinterHost::GetDefaultSettingsFeatures() {
    return GetFeaturesFromSettings(m_defaults.GetSettings(DEFAULT_SETTINGS_ACTIVE));
}

void OfficePrinterHost::ApplyPrintTicketChanges(IPrintTicketAccess& /*ticket*/, PrintTicketDataSource& /*source*/,
                                                FeatureServices& /*services*/,
                                                EnforceRequiredFeaturesEnum /*enforce*/) {
    Raise<CPExceptionInvalidArgument>("This printer takes no print tickets.");
}

}  // namespace orvane::example
