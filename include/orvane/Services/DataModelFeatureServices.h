#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/Notifications/EventObserverManager.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"
#include "orvane/Platform/DebugContext.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/DefaultSettingsEnum.h"
#include "orvane/Settings/TranslatorUpgradeServices.h"
#include "orvane/SpecialPages/SpecialPagesDataSource.h"
#include "orvane/Support/OrvUniquePtr.h"
#include "orvane/Translators/Xml/TolvicTranslator.h"

namespace orvane {

class AttributeBytesListTranslator;
class ConstraintEngineMkII;
class DataSource;
class FeatureContextTracker;
class PrintJotifDataSource;
class FeatureRefComponents;
class GenericXmlTranslator;
class JotifTranslator;
class ICapabilitiesIntegrator;
class TransactionManager;
class XmlConstraintServices;
enum FeatureRefEnum : std::int32_t;

/// The one object through which the driver's components reach the data model.
///
/// A host derives the concrete facade, owns the managers and the current settings, and answers the accessors with them.
/// The facade owns the observer managers, the tracker of feature contexts and the upgrade services, and makes the rest
/// of its parts on first use. Its constructor asks the host for nothing, and its destructor reaches no settings: a
/// host's members die before the facade.
///
/// One thread at a time uses a facade and everything built on it.
class ORVANE_API DataModelFeatureServices : public DataModelServicesBase {
public:
    ~DataModelFeatureServices() override;

    // Providers of services. Each replaces the one before it; none is owned.

    void RegisterAsAnnotationServicesProvider(IAnnotationServices& provider) override;
    void RegisterAsSavedSettingsServicesProvider(ISavedSettingsServices& provider) override;
    IAnnotationServices& GetAnnotationServices() override;
    ISavedSettingsServices& GetSavedSettingsServices() override;

    // The host answers these too.

    /// The capabilities manager, as the validation and the data sources see it.
    virtual ICapabilitiesIntegrator& GetCapabilitiesIntegrator() = 0;
    /// True when validation must leave the instance alone.
    virtual bool IsCapabilitiesValidationSkipped(Settings& settings) = 0;
    /// The instance that holds the settings of a preset while it is being made or applied.
    virtual Settings& GetTemporaryPresetSettings() = 0;
    /// The folder of the driver's data files; the job ticket's type definition lies below it.
    virtual CXString GetDataFilesPath() = 0;

    // Observers and events.

    void RegisterObserver(IObserver& observer, const SettingsInstanceId& instance, SettingIdentifier setting,
                          const FeatureChangeId& change, std::uint32_t priority) override;
    void UnregisterObserver(IObserver& observer, const SettingsInstanceId& instance, SettingIdentifier setting,
                            const FeatureChangeId& change, std::uint32_t priority) override;
    void RegisterObserver(IObserver& observer, const SettingsInstanceId& instance, SettingIdentifier setting,
                          std::uint32_t priority) override;
    void UnregisterObserver(IObserver& observer, const SettingsInstanceId& instance, SettingIdentifier setting,
                            std::uint32_t priority) override;
    void RegisterObserver(IObserver& observer, const EventId& event, std::uint32_t priority) override;
    void UnregisterObserver(IObserver& observer, const EventId& event, std::uint32_t priority) override;
    /// Delivers at once, whatever mass set is under way.
    void ProcessEvent(const EventNotification& event) override;

    void RegisterUpgradeObserver(IObserver& observer, const SettingsInstanceId& instance, SettingIdentifier setting,
                                 std::uint32_t priority) override;
    void UnregisterUpgradeObserver(IObserver& observer, const SettingsInstanceId& instance, SettingIdentifier setting,
                                   std::uint32_t priority) override;
    void RegisterForUpgradeEvent(IObserver& observer, std::uint32_t priority) override;
    void UnregisterForUpgradeEvent(IObserver& observer, std::uint32_t priority) override;
    void RegisterExportSettingsHandler(IExportSettingsHandler& handler) override;
    void UnregisterExportSettingsHandler(IExportSettingsHandler& handler) override;

    // Delivery.

    void BeginMassSet() override;
    /// The end of the outermost mass set delivers; every end flushes.
    void EndMassSet() override;
    void NotifyObservers() override;
    [[nodiscard]] OrvUniquePtr<NotificationPostponerForMassSet> PostponeNotificationsForMassSet() override;
    [[nodiscard]] OrvUniquePtr<SettingsNotificationsDeferrer> DeferSettingsNotifications(
        SettingsEnum instance) override;
    [[nodiscard]] std::unique_ptr<DisableSettingsNotifications> GetDisableSettingsNotificationsAutoPtr(
        SettingsEnum instance) override;

    // Handles.

    std::unique_ptr<FeatureRef> GetFeature(const SettingIdentifier& setting) override;
    /// The class of handle that `GetFeature` makes for the setting.
    FeatureRefEnum GetFeatureRefTypeForFeature(const SettingIdentifier& setting) const;
    ListOfFeaturesRef GetFeatures() override;
    ListOfFeaturesRef GetFeatures(const FeatureId& collection) override;
    ListOfFeaturesRef GetFeaturesFromSettings(Settings& settings) override;
    ListOfFeaturesRef GetFeaturesFromSettings(const FeatureId& collection, Settings& settings) override;

    ListOfFeaturesRef GetListOfFeatures(const SettingIdentifier& setting) override;
    /// Refuses a path that names one item of the list.
    ListOfValuesRef GetListOfValues(const SettingIdentifier& setting) override;
    BooleanFeatureRef GetBooleanFeature(const SettingIdentifier& setting) override;
    IntegerFeatureRef GetIntegerFeature(const SettingIdentifier& setting) override;
    DimensionFeatureRef GetDimensionFeature(const SettingIdentifier& setting) override;
    OptionFeatureRef GetOptionFeature(const SettingIdentifier& setting) override;
    RangeFeatureRef GetRangeFeature(const SettingIdentifier& setting) override;
    RangeOfDimensionFeatureRef GetRangeOfDimensionFeature(const SettingIdentifier& setting) override;
    ResolutionFeatureRef GetResolutionFeature(const SettingIdentifier& setting) override;
    BytesFeatureRef GetBytesFeature(const SettingIdentifier& setting) override;
    DateTimeFeatureRef GetDateTimeFeature(const SettingIdentifier& setting) override;
    StringFeatureRef GetStringFeature(const SettingIdentifier& setting) override;

    ListOfFeaturesRef GetFeaturesThatAreReadyToExport(
        IExportSettingsServices::ExportOperationEnum operation) const override;
    ListOfFeaturesRef GetListOfFeaturesForExport() const;

    // Questions about features.

    /// The flag counts for the setting and for its parents alike.
    bool IsFeatureSupported(const SettingIdentifier& setting, bool useCache = true) override;
    bool IsFeatureStateOnly(const SettingIdentifier& setting) const override;
    void GetAllContextsForFeature(const FeatureId& feature, std::vector<SettingIdentifier>& contexts) override;
    void GetAllSupportedContextsForFeature(const FeatureId& feature, std::vector<SettingIdentifier>& contexts) override;
    bool IsDatamodelForClassDriver() const override;

    // The rule engine. It exists from the first request for the constraints integrator, which a constraint document
    // and an option alias make too, and runs once the host has started it.

    /// The first call creates the engine and its host, which observes nothing until the engine is started. It is the
    /// engine itself, a `ConstraintEngineMkII`, whose constraints a host may read once the engine runs.
    IConstraintsIntegratorMkII& GetConstraintsIntegrator() override;
    /// Creates the engine; what the document gets wrong is reported to the diagnostics sink and passed over. A text
    /// that does not parse as XML is passed over whole: none of its rules counts. A document of another version
    /// raises `CPExceptionXMLConstraintVersionMismatch`.
    void ImportXmlConstraints(const CPString& text) override;
    /// Null while there is no engine; afterwards always the same manager, created on the first request.
    const IStateInfoManager* GetStateInfoManagerPtr() const override;
    void AddOptionConstrAlias(const SettingIdentifier& setting, const ValueId& option,
                              const SettingIdentifier& aliasSetting, const ValueId& aliasOption) override;
    /// False only for a document-only feature while the data model runs in device mode.
    bool AreConstraintsInvolvingFeatureAllowed(const SettingIdentifier& setting) const;
    /// Does nothing while there is no engine.
    void ClearPrevious() override;

    /// The manager through which every change of a settings instance is delivered; the engine's host sends its own
    /// notifications through it too.
    FeatureChangeObserverManager& GetFeatureChangeObserverManagerRef() { return m_featureChanges; }

    /// A new filter for the group, on the host's feature policies.
    std::unique_ptr<AttributeFilter> CreateAttributeFilter(FeaturesParticipatingInFormatEnum group,
                                                           IncludeOrExcludeContextsEnum contexts,
                                                           IncludeOrExcludeFeaturesEnum features) override;

    // Translators. Each is new and the caller's, and must not outlive the facade.

    /// On the current settings.
    std::unique_ptr<AttributeBytesListTranslator> GetAttributeBytesListTranslator(
        std::unique_ptr<AttributeFilter> filter);
    std::unique_ptr<AttributeBytesListTranslator> GetAttributeBytesListTranslator(
        FeaturesParticipatingInFormatEnum group, IncludeOrExcludeContextsEnum contexts,
        IncludeOrExcludeFeaturesEnum features);
    /// On one of the default settings, with contexts included.
    std::unique_ptr<AttributeBytesListTranslator> GetAttributeBytesListTranslatorForDefaultSettings(
        FeaturesParticipatingInFormatEnum group, DefaultSettingsEnum which);
    /// On the active defaults.
    std::unique_ptr<AttributeBytesListTranslator> GetAttributeBytesListTranslatorForDefaults(
        FeaturesParticipatingInFormatEnum group);
    /// The given settings of a preset, on the current settings.
    std::unique_ptr<AttributeBytesListTranslator> GetPresetsDataTranslator(
        const std::vector<SettingIdentifier>& settings);
    std::unique_ptr<AttributeBytesListTranslator> GetPresetsDataTranslatorForTemporaryPresetSettings(
        const std::vector<SettingIdentifier>& settings);
    std::unique_ptr<AttributeBytesListTranslator> GetSavedSettingsStoreTranslator();

    /// The job ticket of the current settings.
    std::unique_ptr<JotifTranslator> GetJotifTranslator(std::unique_ptr<AttributeFilter> filter);
    /// With contexts excluded.
    std::unique_ptr<JotifTranslator> GetJotifTranslator(FeaturesParticipatingInFormatEnum group);

    /// Documents with a named root, on the current settings.
    OrvUniquePtr<GenericXmlTranslator> GetOrvaneDeviceSettingsTranslator();
    OrvUniquePtr<GenericXmlTranslator> GetAnnotationDefinitionTranslator();
    OrvUniquePtr<GenericXmlTranslator> GetDefaultSavedSettingsStoreTranslator();

    /// The public document settings: those of the filter, then the annotation features of the fax or the ordinary
    /// annotation collection, by the user interface's mode.
    std::vector<SettingIdentifier> GetJobOrvanePublicDocSettingsParticipatingFeaturesForExport() const;

    // Defaults, validation and copies.

    void SetToDefaultValues(const SetOfSettingIds& settings, FeaturesParticipatingInFormatEnum group,
                            IncludeOrExcludeContextsEnum contexts, IncludeOrExcludeFeaturesEnum features) override;
    std::unique_ptr<SettingIdentifier> GetAppropriateFeatureForDefaults(
        const SettingIdentifier& setting) const override;
    /// The default that the setting's handle reads, or null.
    std::unique_ptr<AttributeValue> GetFeatureDefaultAttributeValue(
        const SettingIdentifier& path, UnsupportedFeatureAssertEnum unsupported) const override;
    void AssignCurrentSettingsToThisSettings(Settings& target, FeaturesParticipatingInFormatEnum group,
                                             IncludeOrExcludeContextsEnum contexts,
                                             IncludeOrExcludeFeaturesEnum features) override;
    bool ExecuteCapabilitiesValidationOnCurrentSettings(EnforceRequiredFeaturesEnum enforce) override;
    /// Validates the active defaults.
    bool ExecuteCapabilitiesValidationOnDefaults(EnforceRequiredFeaturesEnum enforce) override;

    // Undo.

    void RecordTransactions() override;
    bool CanUndo() const override;
    void UndoLastTransaction() override;
    [[nodiscard]] std::unique_ptr<TransactionRef> GetOpenTransactionRef() override;
    [[nodiscard]] std::unique_ptr<TransactionRef> GetOpenGroupTransactionRef() override;

    // Further services.

    const TranslatorUpgradeServices& GetTranslatorUpgradeServicesRef() const override { return m_upgradeServices; }
    TranslatorUpgradeServices& GetTranslatorUpgradeServicesRef() override { return m_upgradeServices; }
    const TranslatorExportSettingsServices& GetTranslatorExportSettingsServicesRef() const override;
    TranslatorExportSettingsServices& GetTranslatorExportSettingsServicesRef() override;
    const UpgradeServices& GetUpgradeServicesRef() const override { return m_upgradeServices; }
    UpgradeServices& GetUpgradeServicesRef() override { return m_upgradeServices; }
    const IExportSettingsServices& GetExportSettingsServicesRef() const override;
    IExportSettingsServices& GetExportSettingsServicesRef() override;
    UpgradeServices& GetUpgradeServices() override { return GetUpgradeServicesRef(); }
    IExportSettingsServices& GetExportSettingsServices() override { return GetExportSettingsServicesRef(); }

    void DumpDataModelFeatureServices() const {}

protected:
    /// Asks the host for nothing.
    DataModelFeatureServices();

    EventObserverManager& GetEventObserverManagerRef() { return m_events; }
    /// The bundle for handles on the current settings. The first call takes what the host's accessors answer, for good.
    const FeatureRefComponents& GetFeatureRefComponents();
    TransactionManager& GetTransactionManagerRef();

    /// Appends the sources that every data model needs; the host calls their hooks with its own.
    void AddEssentialBaseClassDataSources(std::vector<DataSource*>& sources);
    /// Appends the sources that a host may go without: there are none.
    void AddSkippableBaseClassDataSources(std::vector<DataSource*>& /*sources*/) {}

    /// Created on first use, with the engine, over the host's media-size handlers; kept for the facade's life.
    XmlConstraintServices& GetXmlConstraintServices();
    /// Registers the tracked paths and starts the engine, which then observes the current settings and binds and
    /// expands its definitions. Call it once, after every source has integrated its data and the constraint document
    /// has been read; it does nothing while there is no engine, and nothing once the engine runs.
    void InitializeConstraintEngine();

    /// Where a host's capabilities processing may be observed; the facade itself ignores it.
    enum TolvicTestingOrProcessingLocationEnum : std::int32_t {};

    /// The capabilities document over the capabilities, the chosen, supplemental and printer defaults and the
    /// current settings. A host offers it to its callers. The capabilities and their policies are those of the host's
    /// integrator, which must be a capabilities manager: else `CPExceptionInvalidArgument`.
    std::unique_ptr<TolvicTranslator> CreateTolvicTranslator(
        TolvicTranslator::TolvicContentsOfInterestEnum contents, const std::vector<CXString>& requestedAttributes,
        const ValueId& operation, DefaultSettingsEnum defaults,
        TolvicTranslator::TolvicFullyPopulateOnImportEnum fullyPopulate,
        FeaturesParticipatingInFormatEnum capabilitiesFeatures, FeaturesParticipatingInFormatEnum defaultsFeatures);
    /// Does nothing.
    void DoTolvicTestingOrProcessing(TolvicTestingOrProcessingLocationEnum /*location*/, bool /*flag*/,
                                     const CXString& /*first*/, const CXString& /*second*/, const CXString& /*third*/,
                                     const CXString& /*fourth*/, bool /*other*/) {}

    /// True when the instance held no feature that the capabilities do not support, or when it is not validated.
    virtual bool ExecuteCapabilitiesValidationOnSettingsInstance(Settings& settings, SettingsValidatorModeEnum mode,
                                                                 EnforceRequiredFeaturesEnum enforce);

private:
    /// The engine's host sends its wake-up calls through the feature-change observer manager.
    friend class ConstraintEngineMkIIHost;

    FeatureContextTracker& GetFeatureContextTrackerRef() { return *m_contextTracker; }
    /// The handle of the class that the leaf's syntax calls for, or a failure that names the getter.
    template <typename Handle>
    Handle GetTypedFeature(const SettingIdentifier& setting, AttributeValueEnum syntax, const char* handle,
                           SourceLocation here = SourceLocation::Current());
    FeatureRefComponents MakeComponents(Settings& settings);
    /// A document with a named root on the current settings, its filter made for the group with contexts excluded.
    OrvUniquePtr<GenericXmlTranslator> MakeNamedRootTranslator(
        FeaturesParticipatingInFormatEnum group, const wchar_t* rootElementName,
        DriverVersionAttributes::KindOfDriverDataEnum kind,
        AttributeTranslatorForXml::SpecifiedStateEncodingPolicyEnum specifiedPolicy,
        AttributeTranslatorForXml::SyntaxEncodingPolicyEnum syntaxPolicy);
    /// The engine's manager of interpreted states, made on the first request; the engine must exist.
    IStateInfoManager& GetOrCreateStateInfoManager() const;

    FeatureChangeObserverManager m_featureChanges{L"DataModelFeatureChangeObserverManager"};
    EventObserverManager m_events{L"DataModelEventObserverManager"};
    std::unique_ptr<FeatureContextTracker> m_contextTracker;
    std::unique_ptr<PrintJotifDataSource> m_printJotif;
    std::unique_ptr<XmlConstraintServices> m_xmlConstraints;
    /// Shares the engine's host; goes before the XML services that refer to it.
    std::unique_ptr<ConstraintEngineMkII> m_engine;
    SpecialPagesDataSource m_specialPagesDataSource;
    std::unique_ptr<FeatureRefComponents> m_components;
    std::unique_ptr<TransactionManager> m_transactions;
    TranslatorUpgradeServices m_upgradeServices{m_events};
    std::unique_ptr<TranslatorExportSettingsServices> m_exportServices;
    IAnnotationServices* m_annotationServices = nullptr;
    ISavedSettingsServices* m_savedSettingsServices = nullptr;
};

}  // namespace orvane
