#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/Settings/FeaturePolicies.h"
#include "orvane/Settings/IListOfFeaturesNotifier.h"
#include "orvane/Settings/Settings.h"

namespace orvane {

class AttributeBytesListTranslator;
class AttributeFilter;
class DataModelServicesBase;
class FeatureDictionaryEntry;
class SupportedFeatureNotificationManager;

/// Keeps the capabilities in a settings instance of their own, and answers the policy questions that depend on them.
///
/// Once initialisation is complete, a query that finds a capability only in a more general context copies it to the
/// setting, which from then on no longer inherits. So even queries belong to one thread at a time.
class ORVANE_API CapabilitiesManager : public ICapabilitiesIntegrator,
                                       public FeaturePolicies,
                                       public IListOfFeaturesNotifier,
                                       public IObserver {
public:
    /// Calls nothing of the facade yet. With `isReadOnly`, so is every setting.
    CapabilitiesManager(DataModelServicesBase& services, DataModelModeEnum mode, bool isReadOnly,
                        FeatureChangeObserverManager& featureChanges, EventObserverManager& events);
    CapabilitiesManager(const CapabilitiesManager&) = delete;
    CapabilitiesManager& operator=(const CapabilitiesManager&) = delete;
    ~CapabilitiesManager() override;

    void SetCapabilitiesInitializationComplete() noexcept {
        m_isInitializationComplete = true;
        // After this a read brings an inherited list down, keeping only what the collection supports: the answers
        // kept so far are worked out again.
        ForgetListMemberships();
        m_listedSupportedFeatures.clear();
    }
    /// The instance `SETTINGS_CAPABILITIES`.
    Settings& GetCapabilitiesSettingsRef() const;
    /// A new translator of the capabilities to and from binary attribute lists, for saving and loading them. Defined
    /// with the translator.
    std::unique_ptr<AttributeBytesListTranslator> GetAttributeBytesListTranslator(
        std::unique_ptr<AttributeFilter> filter);

    /// The supported features as they are stored, which are found in another context only with `fallback`. The two
    /// outputs tell whether they were, and whether they were then copied to the collection, as `copy` demands.
    ListOfFeaturesSettingsReference GetSupportedFeaturesHelper(const SettingIdentifier& collection,
                                                               bool& foundElsewhere, bool& copied,
                                                               bool addStatusFeatures, bool fallback, bool copy) const;
    /// The supported members of the collection that must have a value, in ascending order.
    OrvSharedPtr<std::vector<OrvSharedPtr<const FeatureId>>> GetRequiredFeaturesForThisParentOnly(
        const SettingIdentifier& collection) const;
    /// Adds the setting to the required features of its collection.
    void MakeFeatureRequiredCapability(const SettingIdentifier& setting);
    bool StatusFeaturesAreSupportedIfSpecifiedInTheseSettings(SettingsEnum instance,
                                                              DefaultSettingsEnum defaults) const;
    /// The first listener stays, and must outlive every change of the capabilities.
    void SupportedFeatureNotificationManagerWantsToKnowAboutFeatureSupportChanges(
        SupportedFeatureNotificationManager& listener) noexcept;

    // `FeaturePolicies`.

    bool IsRequired(const SettingIdentifier& setting, bool = true) const override;
    /// True for what the mode or the feature's properties keep from the user, and for a required setting whose
    /// capabilities leave no choice.
    bool IsReadOnly(const SettingIdentifier& setting, bool = true) const override;
    /// The part of `IsReadOnly` that holds whatever the capabilities offer for the setting.
    bool IsReadOnlyWhateverIsOffered(const SettingIdentifier& setting) const;
    /// `IsReadOnly` of an option setting for which `IsReadOnlyWhateverIsOffered` is false, from what the caller has
    /// read already: the number of items in its list of options, whether it takes values of the user's own and whether
    /// it is required.
    bool IsOptionReadOnly(const SettingIdentifier& setting, std::uint64_t options, bool userDefinedValues,
                          bool isRequired) const;

    /// What a snapshot of a setting's options asks of the capabilities.
    struct OptionAnswers {
        /// The setting without its context features, which the answers are about.
        SettingIdentifier setting;
        bool isRequired = false;
        bool isReadOnly = false;
        bool userDefinedValues = false;
        ListOfValuesSettingsReference options;
        /// The setting's leaf feature where the answers found it, else null.
        const FeatureId* leaf = nullptr;
    };
    /// The answers of `IsRequired`, `IsReadOnly`, `AreUserDefinedValuesSupported` and `GetOptions` for the setting
    /// without its Semtra context features, with the effects and failures of those questions asked one by one, in that
    /// order. The path's features are tested once for status and for Semtra context, where each question would test
    /// them again.
    OptionAnswers AnswerForOptionSnapshot(const SettingIdentifier& setting) const;
    bool IsSavedInJotif(const SettingIdentifier& setting) const override;
    bool IsLoadedFromJotif(const SettingIdentifier& setting) const override;
    bool IsPrintedInJotif(const SettingIdentifier& setting) const override;

    // `ICapabilitiesIntegrator`.

    bool IsSupported(const SettingIdentifier& setting, bool useCache = true,
                     bool useCacheForParents = true) const override;
    bool IsSupported(const SettingIdentifier& parent, const FeatureId& feature, bool useCache,
                     bool useCacheForParents) const override;
    bool IsRequiredFeature(const SettingIdentifier& setting, bool = true) const override;
    bool AreUserDefinedValuesSupported(const SettingIdentifier& setting, bool = true) const override;
    bool AreUserDefinedValuesSupported(const SettingIdentifier& parent, const FeatureId& feature, bool) const override;
    SharedFeatureIdIndexedSets GetSupportedFeatures(const SettingIdentifier& collection,
                                                    bool addStatusFeatures) const override;
    ListOfFeaturesSettingsReference GetFeaturesSpecificallyRequired(const SettingIdentifier& collection) const override;
    ListOfFeaturesSettingsReference GetFeaturesSupportingUserDefinedValues(
        const SettingIdentifier& collection) const override;
    void GetAllSupportedContextsForFeature(const FeatureId& feature,
                                           std::vector<SettingIdentifier>& contexts) const override;
    void GetUnknownFeatures(std::vector<FeatureId>& features) const override;
    bool IsDatamodelForClassDriver() const override;

    bool GetIntegerRange(const SettingIdentifier& setting, std::int32_t& minimum, std::int32_t& maximum) const override;
    bool GetDimensionRange(const SettingIdentifier& setting, Dimension& minimum, Dimension& maximum,
                           bool = false) const override;
    bool GetResolutions(const SettingIdentifier& setting, std::vector<Resolution>& resolutions,
                        bool = false) const override;
    bool GetListOfRanges(const SettingIdentifier& setting, std::vector<RangeOfInteger>& ranges,
                         bool = false) const override;
    bool GetOptions(const SettingIdentifier& setting, std::vector<ValueId>& options) const override;
    ListOfValuesSettingsReference GetOptions(const SettingIdentifier& setting, bool* found = nullptr) const override;
    bool GetOptionsFromSpecificContextWithoutInheritance(const SettingIdentifier& setting,
                                                         std::vector<ValueId>& options) const override;
    ListOfValuesSettingsReference GetOptionsFromSpecificContextWithoutInheritance(const SettingIdentifier& setting,
                                                                                  bool* found = nullptr) const override;
    CXString GetSupportedCharacters(const SettingIdentifier& setting, bool* found = nullptr) const override;
    bool GetIsSupportedCapabilityValue_ThisIsNotATestForIsSupported(const SettingIdentifier& setting,
                                                                    bool* found = nullptr) const override;

    void AddFeatureSupportedCapability(const SettingIdentifier& collection, const FeatureId& feature,
                                       bool merge) override;
    bool AddListOfFeaturesSupportedCapability(const SettingIdentifier& collection,
                                              const std::vector<FeatureId>& features, bool merge) override;
    void AddFeatureRequiredCapability(const SettingIdentifier& collection, const FeatureId& feature,
                                      bool merge) override;
    void AddListOfFeaturesRequiredCapability(const SettingIdentifier& collection,
                                             const std::vector<FeatureId>& features, bool merge) override;
    void AddFeatureSupportingUserDefinedValuesCapability(const SettingIdentifier& collection, const FeatureId& feature,
                                                         bool merge) override;
    void AddListOfFeaturesSupportingUserDefinedValuesCapability(const SettingIdentifier& collection,
                                                                const std::vector<FeatureId>& features,
                                                                bool merge) override;
    void SetListOfFeaturesRestrictingPrintJotifCapability(const SettingIdentifier& collection,
                                                          const std::vector<FeatureId>& features) override;

    void AddIntegerRangeCapability(const SettingIdentifier& setting, std::int32_t minimum,
                                   std::int32_t maximum) override;
    void AddDimensionRangeCapability(const SettingIdentifier& setting, const Dimension& minimum,
                                     const Dimension& maximum) override;
    void AddResolutionsCapability(const SettingIdentifier& setting, const std::vector<Resolution>& resolutions,
                                  bool merge) override;
    void AddListOfRangesCapability(const SettingIdentifier& setting, const std::vector<RangeOfInteger>& ranges,
                                   bool merge) override;
    void AddOptionsCapability(const SettingIdentifier& setting, const std::vector<ValueId>& options,
                              bool merge) override;
    void AddSupportedCharactersCapability(const SettingIdentifier& setting, const CXString& characters) override;
    void AddIsSupportedCapability(const SettingIdentifier& setting, bool isSupported) override;
    void AddUserDefinedOptionInAllContexts(const SettingIdentifier& setting, const ValueId& option) override;
    void RemoveOptionsCapability(const SettingIdentifier& setting, const std::vector<ValueId>& options) override;
    void RemoveResolutionsCapability(const SettingIdentifier& setting,
                                     const std::vector<Resolution>& resolutions) override;
    void RemoveListOfRangesCapability(const SettingIdentifier& setting,
                                      const std::vector<RangeOfInteger>& ranges) override;
    void RemoveFeatureCapability(const SettingIdentifier& setting) override;

    void BeginFeatureClone(const SettingIdentifier& clone, const SettingIdentifier& master, bool = true) override;
    void EndFeatureClone(const SettingIdentifier& clone) override;
    bool IsFeatureAClone(const SettingIdentifier& setting, SettingIdentifier& master) const override;

    void CopyListOfAttributesCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) override;
    void CopyOptionCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) override;
    void CopyRangeOfIntegerCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) override;
    void CopyRangeOfDimensionCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) override;
    void CopySupportedCharactersCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) override;
    void CopyIsSupportedCapabilities(const SettingIdentifier& from, const SettingIdentifier& to) override;

    FeatureId DefineUnknownFeature(const CXString& name, AttributeValueEnum syntax, const SemtraSyntax& semtraSyntax,
                                   DataModelModeEnum mode, bool supportedByJob) override;
    void DefineStateOnlyFeatures(const std::vector<std::pair<CXString, tagFeatureEnum>>& features,
                                 DataModelModeEnum mode, bool supportedByJob) override;
    FeatureId DefineStateOnlyFeature(const CXString& name, tagFeatureEnum number, DataModelModeEnum mode,
                                     bool supportedByJob) override;
    FeatureId DefinePrivateFeature(const CXString& name, tagFeatureEnum number, AttributeValueEnum syntax,
                                   DriverDefaultsParticipationEnum driverDefaults, const SemtraSyntax& semtraSyntax,
                                   RequiredPolicyEnum required, ImmutablePolicyEnum immutable,
                                   CodeDrivenFlagEnum codeDriven, DevmodeParticipationEnum devmode,
                                   SavedSettingsParticipationEnum savedSettings,
                                   DefaultSettingsParticipationEnum defaultSettings, StockListParticipateEnum stockList,
                                   CapabilitiesValidationPolicyEnum validation, ParentTypeEnum parentType,
                                   XxxDefaultFlagEnum defaultFlag, const FeatureIdList& sharesValuesWith,
                                   DataModelModeEnum mode, const CXString* displayString) override;
    ValueId DefinePrivateValue(const FeatureId& feature, const CXString& keyword, tagValueEnum number,
                               const CXString* displayString) override;
    ValueId GetValueId(const FeatureId& feature, const CXString& keyword) const override;
    ValueId GetValueId(const FeatureId& feature, const CXString& keyword, const CXString& displayString) override;
    void ChangeValueDisplayString(const ValueId& value, const CXString& displayString) override;

    using IObserver::Dump;
    void Dump() const override {}

    // `IListOfFeaturesNotifier`.

    void PrepareForListOfFeaturesChanges() override { InvalidateAllCaches(); }
    void NotifyListOfFeaturesChanges(const SettingIdentifier& path, const SharedFeatureIdSet& added,
                                     const SharedFeatureIdSet& removed, Changes& changes,
                                     bool skipSupportedFeatureListener) override;
    void NotifyListOfFeaturesChanges(const SettingIdentifier& path, const SharedFeatureIdSet& added,
                                     const SharedFeatureIdSet& removed, bool skipSupportedFeatureListener) override;

    /// Brings the clones of the masters that changed up to date.
    void ProcessNotification(const INotification& notification, std::uint32_t priority) override;

private:
    enum class Inheritance { kNone, kRead, kCopy };

    /// How the search for a capability ended.
    struct Lookup {
        bool found = false;
        bool foundElsewhere = false;
        bool copied = false;
    };

    /// How the search for a capability learns whether its setting is supported; `{}` for the full test. The defaults
    /// below spell the members out, as a default argument inside the class cannot yet use their initializers.
    struct SupportTest {
        /// The setting is known to hold neither a status feature nor a Semtra context feature, so its test of support
        /// skips those tests.
        bool isPlain = false;
        /// The answer that the caller found kept and that still stands, which is then taken as it is.
        std::optional<bool> kept;
    };

    /// `read` takes a capability path, leaves what it finds there with the caller and returns its state.
    template <typename Read>
    Lookup GetCapabilitiesAndCopyFromParentIfNecessary(
        const SettingIdentifier& setting, const SettingIdentifier& capability, Inheritance inheritance, Read read,
        SupportTest support = {.isPlain = false, .kept = std::nullopt}) const;
    template <typename Read>
    std::optional<SettingIdentifier> FindInherited(const SettingIdentifier& capability, Read read) const;
    template <typename Read>
    bool ReadValueCapability(const SettingIdentifier& setting, CapabilityTypeEnum type, Read read) const;
    bool CopyInherited(const SettingIdentifier& setting, const SettingIdentifier& from,
                       const SettingIdentifier& to) const;
    bool CopyInheritedHelper(const SettingIdentifier& setting, const SettingIdentifier& from,
                             const SettingIdentifier& to) const;

    ListOfValuesSettingsReference ReadOptions(const SettingIdentifier& setting, Inheritance inheritance, bool* found,
                                              SupportTest support = {.isPlain = false, .kept = std::nullopt}) const;
    /// The test of support of a setting that holds neither a status feature nor a Semtra context feature.
    bool IsPlainSettingSupported(const SettingIdentifier& setting, bool useCache, bool useCacheForParents) const;
    /// The kept answer that the test carries, or else the test that it names.
    bool PassesSupportTest(const SettingIdentifier& setting, SupportTest support) const;
    /// `IsReadOnlyWhateverIsOffered` of such a setting, from its leaf's properties.
    bool IsPlainSettingReadOnlyWhateverIsOffered(const SettingIdentifier& setting, const FeatureProperties& leaf) const;
    OptionAnswers AnswerEachOptionQuestion(const SettingIdentifier& setting) const;
    /// For a setting whose features all have entries, none of them a status or Semtra context feature.
    OptionAnswers AnswerForPlainOptionSnapshot(const SettingIdentifier& setting,
                                               const FeatureDictionaryEntry& leaf) const;
    /// `IsOptionReadOnly` with the syntax of the setting's leaf, which the caller knows already.
    bool IsOptionReadOnly(const SettingIdentifier& setting, AttributeValueEnum syntax, std::uint64_t options,
                          bool userDefinedValues, bool isRequired) const;
    ListOfFeaturesSettingsReference GetFeatureIdListForCapability(const SettingIdentifier& collection,
                                                                  CapabilityTypeEnum type, Inheritance inheritance,
                                                                  Lookup* lookup = nullptr) const;
    /// The supported features that the capabilities list for a collection of no Semtra context, without its status
    /// features: set 0 of `GetSupportedFeatures`.
    SharedFeatureIdSet GetListedSupportedFeatures(const SettingIdentifier& collection) const;
    bool IsFeatureIdInList(const SettingIdentifier& collection, CapabilityTypeEnum type,
                           const FeatureId& feature) const;
    /// Whether the setting's collection names it in its list of required features or in that of the features that
    /// take values of the user's own.
    bool IsInCollectionList(const SettingIdentifier& setting, CapabilityTypeEnum type) const;
    bool LeavesNoChoice(const SettingIdentifier& setting) const;
    bool LeavesOneInteger(const SettingIdentifier& setting) const;
    void InvalidateAllCaches() const noexcept;
    void ForgetListMemberships() const noexcept { ++m_listMembershipsForgotten; }
    bool DecideIsPrintedInJotif(const SettingIdentifier& setting) const;

    /// `write` gets the setting, or the master that it follows, and tells whether there is anything to deliver.
    template <typename Write>
    void ChangeCapability(const SettingIdentifier& setting, Write write);
    bool WriteFeatureList(const SettingIdentifier& collection, CapabilityTypeEnum type,
                          const std::vector<FeatureId>& features, bool merge);

    /// The setting itself unless it is a clone.
    const SettingIdentifier& GetOutermostMaster(const SettingIdentifier& setting) const;
    bool IsOrFollows(const SettingIdentifier& setting, const SettingIdentifier& master) const;
    void SynchronizeCloneWithMaster(const SettingIdentifier& clone, const SettingIdentifier& master);
    void CopyCapability(const SettingIdentifier& from, const SettingIdentifier& to, CapabilityTypeEnum type);

    DataModelServicesBase& m_services;
    FeatureChangeObserverManager& m_featureChanges;
    EventObserverManager& m_events;
    SupportedFeatureNotificationManager* m_supportedFeatureListener = nullptr;
    bool m_isReadOnly;
    bool m_isInitializationComplete = false;
    /// Made on first use.
    mutable std::unique_ptr<Settings> m_settings;
    /// All items of a list share their capabilities, so an answer that follows from them alone is kept under the path
    /// through the first item of each list, and serves the same setting in every item.
    static SettingIdentifier KeptAnswerKey(const SettingIdentifier& setting) {
        return setting.GetCopyWithZeroedListOfValueItemIds();
    }

    /// What is kept about a setting under its own path, except about a status feature: the answer of `IsSupported`,
    /// and those of `IsInCollectionList`, of each list as far as it was asked. One entry holds them all, as a snapshot
    /// of the setting asks all three. Every write, deletion or import of a list of features forgets them all; a change
    /// of a list of required or user-definable features forgets the memberships, which stand only while
    /// `m_listMembershipsForgotten` is still what it was when they were kept.
    struct KeptAnswers {
        std::optional<bool> isSupported;
        std::optional<bool> required;
        std::optional<bool> userDefinable;
        std::uint64_t membershipsAsOf = 0;
    };
    mutable std::unordered_map<SettingIdentifier, KeptAnswers> m_keptAnswers;
    /// The answers of `IsPrintedInJotif`, under their `KeptAnswerKey`, except those about status features; forgotten
    /// with all the answers above.
    mutable std::unordered_map<SettingIdentifier, bool> m_isPrintedInJotif;
    /// The lists that `GetListedSupportedFeatures` found at the collection's own capability path, under its
    /// `KeptAnswerKey`; forgotten with all the answers above. A list found in a more general context is looked up each
    /// time, since finding it there forgets the answers, and so is a missing one, whose empty set is new each time.
    mutable std::unordered_map<SettingIdentifier, SharedFeatureIdSet> m_listedSupportedFeatures;
    /// How often the memberships were forgotten, with or without the other answers: an answer read from them stands for
    /// as long as this stays.
    mutable std::uint64_t m_listMembershipsForgotten = 0;
    /// The same pairs both ways. They form no cycle.
    std::map<SettingIdentifier, SettingIdentifier> m_masterOfClone;
    std::map<SettingIdentifier, std::vector<SettingIdentifier>> m_clonesOfMaster;
};

}  // namespace orvane
