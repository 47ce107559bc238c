/// A data model without a printer, for tests that describe the capabilities themselves: the facade and its managers,
/// wired as a host wires them, with the library's own sources listening. The capabilities stay in their initialisation
/// until a test completes it.
///
///     TEST_F(BareHostFixture, ...) {
///         Capabilities().AddFeatureSupportedCapability({}, FEAT_COPIES, true);
///         EXPECT_TRUE(Capabilities().IsSupported(FEAT_COPIES));
///     }

#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Testing/Printers.h"
#include "Testing/RecordingObserver.h"
#include "Testing/SettingsFixture.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/Capabilities/StatusFeatureManager.h"
#include "orvane/Capabilities/SupportedFeatureNotificationManager.h"
#include "orvane/ConstraintEngine/Conditions/MediaSizeConditionHandler.h"
#include "orvane/Dictionaries/PageSizeDictionary.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Services/DataModelFeatureServices.h"
#include "orvane/Settings/Settings.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"
#include "orvane/Support/Failure.h"

namespace orvane {

// Acts as both owner and service: its managers get a reference to this object and call back
// through the overrides below to reach one another.
class BareHost final : public DataModelFeatureServices {
public:
    BareHost()
        : m_capabilities(*this, DM_MODE_DOC_AND_DEVICE, /*isReadOnly=*/false, GetFeatureChangeObserverManagerRef(),
                         GetEventObserverManagerRef()),
          m_current(SettingsContext(SETTINGS_CURRENT, GetFeatureChangeObserverManagerRef(),
                                    GetEventObserverManagerRef(), *this, /*listOfFeaturesNotifier=*/nullptr, this,
                                    &m_capabilities, &GetTranslatorUpgradeServicesRef(), /*exportServices=*/nullptr,
                                    /*allowParentsToBeUnspecifiedOnImport=*/true, IOECONTEXT_INCLUSIVE,
                                    /*allowNewAttributes=*/true, /*isReadOnly=*/false, DEFAULT_SETTINGS_ACTIVE)),
          m_defaults(*this, m_capabilities, GetFeatureChangeObserverManagerRef(), GetEventObserverManagerRef()),
          m_statusFeatures(m_capabilities, m_capabilities, m_current.GetSettingsContext(), m_defaults, m_current),
          m_supportedFeatures(*this, m_capabilities) {
        // Monitoring is set up before the data sources run, so that the features which they make
        // supported are noticed in both instances.
        for (const SettingsEnum instance : {SETTINGS_CURRENT, SETTINGS_DEFAULT}) {
            m_supportedFeatures.MonitorAndReactToSupportedFeatureChanges(instance);
            m_supportedFeatures.EnableNotificationsForSupportedFeaturesInExistingContexts(instance);
        }
        AddEssentialBaseClassDataSources(m_sources);
        // Registration is a pass of its own. When the first source integrates its data in the next
        // loop, the later ones are already listening for the changes it causes.
        for (DataSource* source : m_sources) {
            source->RegisterForIntegrateSourceDataChanges(*this);
        }
        for (DataSource* source : m_sources) {
            source->IntegrateSourceData(*this);
        }
        // Delivers what the setup has queued, then clears the count, so tests see just the flushes
        // that happen after construction.
        NotifyObservers();
        m_flushes = 0;
    }

    ~BareHost() override {
        // Goes in the reverse order of registration. It has to happen in the destructor body,
        // while the managers that the sources listen to still exist.
        for (DataSource* source : m_sources | std::views::reverse) {
            source->UnregisterForIntegrateSourceDataChanges(*this);
        }
    }

    CapabilitiesManager& GetCapabilitiesManager() override { return m_capabilities; }
    ICapabilitiesIntegrator& GetCapabilitiesIntegrator() override {
        // Follows SeparateIntegrator once that has been called, unlike the Ref variant below,
        // which stays with the shared manager.
        return m_separateIntegrator != nullptr ? *m_separateIntegrator : m_capabilities;
    }
    ICapabilitiesIntegrator& GetCapabilitiesIntegratorRef() override { return m_capabilities; }
    const FeaturePolicies& GetFeaturePolicies() const override { return m_capabilities; }
    Settings& GetCurrentSettings() override { return m_current; }
    DefaultSettings& GetDefaultSettings() override { return m_defaults; }
    IDefaultSettings& GetDefaultSettingsInterface() override { return m_defaults; }
    ListOfFeaturesRef GetDefaultSettingsFeatures() override {
        // Read from the active defaults at each call, so the result follows later changes of those
        // settings.
        return GetFeaturesFromSettings(m_defaults.GetSettings(DEFAULT_SETTINGS_ACTIVE));
    }
    StatusFeatureManager& GetStatusFeatureManager() override { return m_statusFeatures; }
    SupportedFeatureNotificationManager& GetSupportedFeatureNotificationManager() override {
        return m_supportedFeatures;
    }
    MediaSizeRangeConditionHandler& GetMediaSizeRangeConditionHandler() override { return m_mediaSizeRanges; }
    MediaSizeTypeConditionHandler& GetMediaSizeTypeConditionHandler() override { return m_mediaSizeTypes; }
    // The same mode that the capabilities managers are constructed with. The two have to agree.
    DataModelModeEnum GetDataModelMode() override { return DM_MODE_DOC_AND_DEVICE; }
    bool IsCapabilitiesValidationSkipped(Settings& /*settings*/) override { return false; }
    Settings& GetTemporaryPresetSettings() override { return m_temporaryPresets; }
    CXString GetDataFilesPath() override { return CXString(L"BareHost"); }
    void ApplyPrintTicketChanges(IPrintTicketAccess& /*ticket*/, PrintTicketDataSource& /*source*/,
                                 FeatureServices& /*services*/, EnforceRequiredFeaturesEnum /*enforce*/) override {
        // Raises instead of ignoring the ticket, so a test that gets here by accident fails
        // visibly.
        Raise<CPExceptionInvalidArgument>("This data model takes no print tickets.");
    }
    void RegisterFeatureChangeDebugger(const SettingsInstanceId& /*instance*/,
                                       const SettingIdentifier& /*setting*/) override {}

    SpecialPagesServices& GetSpecialPagesServices() override {
        // Built at the first request and kept, so later callers share one object, which lives as
        // long as the host.
        if (m_specialPages == nullptr) {
            m_specialPages = std::make_unique<SpecialPagesServices>(GetFeatureRefComponents());
        }
        return *m_specialPages;
    }
    std::unique_ptr<SpecialPagesServices> CreateSpecialPagesServices(const SettingsInstanceId& /*instance*/) override {
        // There are no separate services per instance here, so code under test that asks for them
        // receives null.
        return nullptr;
    }

    void NotifyObservers() override {
        // Counts calls, whether or not a change was waiting, before the base class does the actual
        // delivery.
        ++m_flushes;
        DataModelFeatureServices::NotifyObservers();
    }
    /// The flushes since the host was built, or since the last call.
    int TakeFlushes() { return std::exchange(m_flushes, 0); }

    /// From now on the integrator is a manager of its own, apart from the one that the settings and the data sources
    /// use.
    CapabilitiesManager& SeparateIntegrator() {
        // A second call replaces the manager, which ends the life of the one returned before, so a
        // reference from an earlier call must not be used any more.
        m_separateIntegrator =
            std::make_unique<CapabilitiesManager>(*this, DM_MODE_DOC_AND_DEVICE, /*isReadOnly=*/false,
                                                  GetFeatureChangeObserverManagerRef(), GetEventObserverManagerRef());
        return *m_separateIntegrator;
    }

    using DataModelFeatureServices::CreateTolvicTranslator;
    using DataModelFeatureServices::GetFeatureChangeObserverManagerRef;
    using DataModelFeatureServices::InitializeConstraintEngine;

private:
    // Comes first among the members, because the settings, the defaults and the two feature
    // managers below receive references to it. It is also destroyed after them.
    CapabilitiesManager m_capabilities;
    Settings m_current;
    DefaultSettings m_defaults;
    StatusFeatureManager m_statusFeatures;
    SupportedFeatureNotificationManager m_supportedFeatures;
    // Plain pointers in order of registration. The host unregisters these sources but does not
    // delete them.
    std::vector<DataSource*> m_sources;
    // Has to precede the two handlers, which are both constructed from this one dictionary.
    PageSizeDictionary m_pageSizes;
    MediaSizeRangeConditionHandler m_mediaSizeRanges{m_pageSizes};
    MediaSizeTypeConditionHandler m_mediaSizeTypes{m_pageSizes};
    std::unique_ptr<SpecialPagesServices> m_specialPages;
    // Set up with the same arguments as the current settings apart from the instance, so presets
    // share the observers and the capabilities with them.
    Settings m_temporaryPresets{
        SettingsContext(SETTINGS_PRESETS, GetFeatureChangeObserverManagerRef(), GetEventObserverManagerRef(), *this,
                        /*listOfFeaturesNotifier=*/nullptr, this, &m_capabilities, &GetTranslatorUpgradeServicesRef(),
                        /*exportServices=*/nullptr, /*allowParentsToBeUnspecifiedOnImport=*/true, IOECONTEXT_INCLUSIVE,
                        /*allowNewAttributes=*/true, /*isReadOnly=*/false, DEFAULT_SETTINGS_ACTIVE)};
    int m_flushes = 0;
    std::unique_ptr<CapabilitiesManager> m_separateIntegrator;
};

class BareHostFixture : public testing::Test {
protected:
    // The host belongs to the fixture, and GoogleTest makes a new fixture for each test, so
    // nothing that a test adds to the capabilities carries over to the next.
    BareHost& Host() { return *m_host; }
    CapabilitiesManager& Capabilities() { return m_host->GetCapabilitiesManager(); }
    // The settings in which the capabilities themselves are stored, for tests that look at a
    // stored entry without the lookup rules of the manager.
    Settings& CapabilitySettings() { return Capabilities().GetCapabilitiesSettingsRef(); }
    Settings& Current() { return m_host->GetCurrentSettings(); }

    /// Has the observer hear of every change of every setting of the instance.
    void ObserveAll(IObserver& observer, SettingsEnum instance,
                    std::uint32_t priority = OBSERVER_PRIORITY_FEATURE_DEFAULT) {
        // Capabilities are stored under IDs with a capability type, so that instance needs the
        // wildcard type as well as the wildcard feature. The other instances are watched with
        // CAPTYPE_NO_MORE_ENUMS in its place.
        const CapabilityTypeEnum type = instance == SETTINGS_CAPABILITIES ? CAPTYPE_ANY : CAPTYPE_NO_MORE_ENUMS;
        m_host->RegisterObserver(observer, instance, SettingIdentifier(FEAT_ANY, type), FEAT_CHANGE_ANY, priority);
    }

    /// Adds the features to those that the collection supports.
    void Support(const SettingIdentifier& collection, const std::vector<FeatureId>& features) {
        // Merging makes repeated calls add up: supporting copies and then job-name for one
        // collection leaves both supported.
        Capabilities().AddListOfFeaturesSupportedCapability(collection, features, /*merge=*/true);
    }

    std::vector<ValueId> Options(const SettingIdentifier& setting) {
        std::vector<ValueId> options;
        // Asks the manager in the ordinary way, so options inherited from another context can be
        // among the results. The vector stays empty if nothing is added.
        Capabilities().GetOptions(setting, options);
        return options;
    }

    std::vector<ValueId> OwnOptions(const SettingIdentifier& setting) {
        std::vector<ValueId> options;
        // Leaves inheritance out. Comparing this with Options shows whether an option is described
        // at the setting itself or comes from elsewhere.
        Capabilities().GetOptionsFromSpecificContextWithoutInheritance(setting, options);
        return options;
    }

    /// "1-99", or "none".
    std::string Range(const SettingIdentifier& setting) {
        std::int32_t minimum = 0;
        std::int32_t maximum = 0;
        // The manager's result decides, not the numbers: a range from 0 to 0 is shown as "0-0" and
        // is distinct from "none". A negative minimum keeps its sign, so -5 to 5 reads "-5-5".
        if (!Capabilities().GetIntegerRange(setting, minimum, maximum)) {
            return "none";
        }
        return std::to_string(minimum) + "-" + std::to_string(maximum);
    }

    /// The range stored at the setting's own capability path, found or not.
    std::string OwnRange(const SettingIdentifier& setting) {
        std::int32_t minimum = 0;
        std::int32_t maximum = 0;
        // Reads the stored entry directly, and a missing entry is the one status that gives
        // "none". For any other status the numbers are printed, and they are 0 and 0 if the call
        // did not set them.
        if (CapabilitySettings().GetRangeValues(SettingIdentifier(setting, CAPTYPE_INT_RANGE), minimum, maximum) ==
            Settings::SSET_NONEXISTENT) {
            return "none";
        }
        return std::to_string(minimum) + "-" + std::to_string(maximum);
    }

private:
    // Created together with the fixture and destroyed with it, so it outlasts the local variables
    // of a test body.
    std::unique_ptr<BareHost> m_host = std::make_unique<BareHost>();
};

}  // namespace orvane
