/// The capabilities manager: its settings instance, the test of support and its cache, and the policies that depend on
/// the capabilities.

#include "orvane/Capabilities/CapabilitiesManager.h"

#include <algorithm>
#include <utility>

#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/Capabilities/StatusFeatureManager.h"
#include "orvane/Dictionaries/FeatureDictionary.h"

namespace orvane {
namespace {

/// What a printed job ticket holds of a collection, if the printer says so.
SettingIdentifier GetPrintedJotifList(const SettingIdentifier& collection) {
    return SettingIdentifier(collection, FEAT_PRINT_JOTIF);
}

/// The entry of the path's leaf when every feature of the path has an entry and none is a status feature or a Semtra
/// context feature; otherwise null, and the questions are asked one by one, with the failures they raise.
const FeatureDictionaryEntry* FindPlainLeaf(const SettingIdentifier& setting) {
    const FeatureEnumIndex& features = FeatureId::GetFeatureDictionaryInstance().GetFeatureEnumIndex();
    const FeatureDictionaryEntry* leaf = nullptr;
    for (const SettingPathElement& element : setting.GetElements()) {
        leaf = element.feature != FEAT_ANY ? features.Find(element.feature) : nullptr;
        if (leaf == nullptr) {
            return nullptr;
        }
        const FeatureProperties& properties = leaf->GetProperties();
        if (properties.status == E_IS_STATUS || properties.parentType == E_SEMTRA_XXX_CONTEXT_PARENT) {
            return nullptr;
        }
    }
    return leaf;
}

/// Also true for no ranges at all.
bool AllowsAtMostOneValue(const std::vector<RangeOfInteger>& ranges) {
    return std::ranges::all_of(ranges, [&ranges](const RangeOfInteger& range) {
        return range.GetLowerBound() == range.GetUpperBound() &&
               range.GetLowerBound() == ranges.front().GetLowerBound();
    });
}

}  // namespace

CapabilitiesManager::CapabilitiesManager(DataModelServicesBase& services, DataModelModeEnum mode, bool isReadOnly,
                                         FeatureChangeObserverManager& featureChanges, EventObserverManager& events)
    : FeaturePolicies(mode),
      m_services(services),
      m_featureChanges(featureChanges),
      m_events(events),
      m_isReadOnly(isReadOnly) {}

CapabilitiesManager::~CapabilitiesManager() {
    // The capabilities go first, while the cache and the clones that they may report to still stand.
    m_settings.reset();
}

Settings& CapabilitiesManager::GetCapabilitiesSettingsRef() const {
    if (m_settings == nullptr) {
        // The store tells the manager of every change to a list of features, even of one that a query copies down.
        auto* self = const_cast<CapabilitiesManager*>(this);
        const SettingsContext context(SETTINGS_CAPABILITIES, m_featureChanges, m_events, m_services, self,
                                      /*defaultValues=*/nullptr, /*policies=*/nullptr,
                                      &m_services.GetTranslatorUpgradeServicesRef(), /*exportServices=*/nullptr,
                                      /*allowParentsToBeUnspecifiedOnImport=*/false, IOECONTEXT_INCLUSIVE,
                                      /*allowNewAttributes=*/true, /*isReadOnly=*/false, DEFAULT_SETTINGS_ACTIVE);
        m_settings = std::make_unique<Settings>(context);
    }
    return *m_settings;
}

bool CapabilitiesManager::StatusFeaturesAreSupportedIfSpecifiedInTheseSettings(SettingsEnum instance,
                                                                               DefaultSettingsEnum defaults) const {
    return m_services.GetStatusFeatureManager().StatusFeaturesAreSupportedIfSpecifiedInTheseSettings(instance,
                                                                                                     defaults);
}

void CapabilitiesManager::InvalidateAllCaches() const noexcept {
    m_keptAnswers.clear();
    m_isPrintedInJotif.clear();
    ForgetListMemberships();
    m_listedSupportedFeatures.clear();
}

// The test of support.

bool CapabilitiesManager::IsSupported(const SettingIdentifier& setting, bool useCache, bool useCacheForParents) const {
    if (IsLeafOrAnyParentAStatusFeature(setting)) {
        return m_services.GetStatusFeatureManager().IsSupported(setting);
    }
    if (setting.ContainsSemtraContextSettings()) {
        const ICapabilitiesIntegrator& self = *this;
        return self.IsSupported(setting.GetWithoutSemtraContextSettings(), useCache, useCacheForParents);
    }
    return IsPlainSettingSupported(setting, useCache, useCacheForParents);
}

bool CapabilitiesManager::IsPlainSettingSupported(const SettingIdentifier& setting, bool useCache,
                                                  bool useCacheForParents) const {
    if (useCache) {
        if (const auto kept = m_keptAnswers.find(setting); kept != m_keptAnswers.end() && kept->second.isSupported) {
            return *kept->second.isSupported;
        }
    }
    const bool isSupported = setting.IsFeatJob() || IsSupported(setting.GetContextCopy(), setting.GetFeatureIdByRef(),
                                                                useCacheForParents, useCacheForParents);
    if (useCache) {
        m_keptAnswers[setting].isSupported = isSupported;
    }
    return isSupported;
}

bool CapabilitiesManager::PassesSupportTest(const SettingIdentifier& setting, SupportTest support) const {
    if (support.kept) {
        return *support.kept;
    }
    return support.isPlain ? IsPlainSettingSupported(setting, true, true) : IsSupported(setting, true, true);
}

bool CapabilitiesManager::IsSupported(const SettingIdentifier& parent, const FeatureId& feature, bool useCache,
                                      bool useCacheForParents) const {
    if (IsStatus(feature) || IsLeafOrAnyParentAStatusFeature(parent)) {
        return m_services.GetStatusFeatureManager().IsSupported(parent, feature);
    }
    if (parent.ContainsSemtraContextSettings()) {
        const ICapabilitiesIntegrator& self = *this;
        return self.IsSupported(parent.GetWithoutSemtraContextSettings(), feature, useCache, useCacheForParents);
    }
    SettingIdentifier child(parent, feature);
    if (child.IsBeyondContextNesting()) {
        return false;
    }
    if (useCache) {
        if (const auto kept = m_keptAnswers.find(child); kept != m_keptAnswers.end() && kept->second.isSupported) {
            return *kept->second.isSupported;
        }
    }
    std::unique_ptr<FeatureId> parentFeature;
    if (feature.IsSemtraContextFeature()) {
        parentFeature = feature.TryToGetParentFeatureCorrespondingToThisContextFeature();
    }
    const bool isSupported =
        (parent.IsFeatJob() || IsSupported(parent, useCacheForParents, useCacheForParents)) &&
        IsFeatureIdInList(parent, CAPTYPE_SUPPORTED_FEATURES, parentFeature != nullptr ? *parentFeature : feature);
    if (useCache) {
        m_keptAnswers[std::move(child)].isSupported = isSupported;
    }
    return isSupported;
}

bool CapabilitiesManager::IsDatamodelForClassDriver() const {
    return !IsSupported(SettingIdentifier(FEAT_PRINTER_PRODUCT_NAME), true, true);
}

void CapabilitiesManager::GetAllSupportedContextsForFeature(const FeatureId& feature,
                                                            std::vector<SettingIdentifier>& contexts) const {
    if (!IsStatusFeatureIdWithContext(SettingIdentifier(feature))) {
        m_services.GetAllSupportedContextsForFeature(feature, contexts);
    }
}

void CapabilitiesManager::GetUnknownFeatures(std::vector<FeatureId>& features) const {
    // No feature of the job's list counts as unknown, not even one that a data source defined as such.
    features.clear();
}

// The policies that depend on the capabilities.

bool CapabilitiesManager::IsReadOnly(const SettingIdentifier& setting, bool) const {
    if (IsReadOnlyWhateverIsOffered(setting)) {
        return true;
    }
    // Most features leave a choice, and that is cheaper to learn than whether the feature is required.
    return LeavesNoChoice(setting) && IsRequired(setting, true);
}

bool CapabilitiesManager::IsReadOnlyWhateverIsOffered(const SettingIdentifier& setting) const {
    if (m_isReadOnly || IsStatusFeatureIdWithContext(setting)) {
        return true;
    }
    if (IsNonDocumentFeatureInDocumentMode(setting) || IsNonDeviceFeatureInDeviceMode(setting)) {
        return true;
    }
    const FeatureId leaf = setting.GetLeafFeatureEnum();
    return IsCodeDriven(leaf) || IsImmutable(setting);
}

bool CapabilitiesManager::IsPlainSettingReadOnlyWhateverIsOffered(const SettingIdentifier& setting,
                                                                  const FeatureProperties& leaf) const {
    if (m_isReadOnly || IsNonDocumentFeatureInDocumentMode(setting) || IsNonDeviceFeatureInDeviceMode(setting)) {
        return true;
    }
    return leaf.codeDriven == E_IS_CODE_DRIVEN || IsImmutableByPolicy(setting, leaf);
}

bool CapabilitiesManager::IsOptionReadOnly(const SettingIdentifier& setting, std::uint64_t options,
                                           bool userDefinedValues, bool isRequired) const {
    return IsOptionReadOnly(setting, FeatureId(setting.GetLeafFeatureEnum()).GetSyntax(), options, userDefinedValues,
                            isRequired);
}

bool CapabilitiesManager::IsOptionReadOnly(const SettingIdentifier& setting, AttributeValueEnum syntax,
                                           std::uint64_t options, bool userDefinedValues, bool isRequired) const {
    // Only a single choice is judged by its options; any other syntax by its own capabilities.
    const bool leavesNoChoice = syntax == AVTE_OPTION ? options == 1 && !userDefinedValues : LeavesNoChoice(setting);
    return leavesNoChoice && isRequired;
}

CapabilitiesManager::OptionAnswers CapabilitiesManager::AnswerForOptionSnapshot(
    const SettingIdentifier& setting) const {
    // A path of plain features has no context features to leave out.
    const FeatureDictionaryEntry* entry = FindPlainLeaf(setting);
    SettingIdentifier own = entry != nullptr ? setting : setting.GetWithoutSemtraContextSettings();
    if (entry == nullptr) {
        entry = FindPlainLeaf(own);
    }
    OptionAnswers answers =
        entry != nullptr ? AnswerForPlainOptionSnapshot(own, *entry) : AnswerEachOptionQuestion(own);
    answers.setting = std::move(own);
    return answers;
}

CapabilitiesManager::OptionAnswers CapabilitiesManager::AnswerForPlainOptionSnapshot(
    const SettingIdentifier& setting, const FeatureDictionaryEntry& entry) const {
    const FeatureProperties* const leaf = &entry.GetProperties();
    // The support and both memberships come from one look-up. One that is not kept, or no longer stands when its turn
    // comes, is asked in that turn, with the effects of asking it. Only forgetting all the answers drops an entry, so
    // the one found lasts as long as the count of forgettings stays.
    const std::uint64_t forgotten = m_listMembershipsForgotten;
    const auto found = m_keptAnswers.find(setting);
    const KeptAnswers* const kept = found != m_keptAnswers.end() ? &found->second : nullptr;
    const auto stands = [&] { return kept != nullptr && m_listMembershipsForgotten == forgotten; };
    const auto isMember = [&](std::optional<bool> KeptAnswers::*answer, CapabilityTypeEnum type) {
        const bool isKept = stands() && kept->membershipsAsOf == forgotten && kept->*answer;
        return isKept ? *(kept->*answer) : IsInCollectionList(setting, type);
    };
    OptionAnswers answers;
    answers.isRequired =
        leaf->required == E_REQUIRED_ALWAYS ||
        (leaf->required == E_REQUIRED_MAYBE && isMember(&KeptAnswers::required, CAPTYPE_REQUIRED_FEATURES));
    const bool readOnlyWhateverIsOffered = IsPlainSettingReadOnlyWhateverIsOffered(setting, *leaf);
    const SupportTest support{.isPlain = true, .kept = stands() ? kept->isSupported : std::nullopt};
    answers.options = ReadOptions(setting, Inheritance::kRead, nullptr, support);
    answers.userDefinedValues = isMember(&KeptAnswers::userDefinable, CAPTYPE_USER_DEFINABLE);
    answers.isReadOnly = readOnlyWhateverIsOffered || IsOptionReadOnly(setting, leaf->syntax, answers.options.GetSize(),
                                                                       answers.userDefinedValues, answers.isRequired);
    answers.leaf = &entry.GetFeatureIdRef();
    return answers;
}

CapabilitiesManager::OptionAnswers CapabilitiesManager::AnswerEachOptionQuestion(
    const SettingIdentifier& setting) const {
    OptionAnswers answers;
    answers.isRequired = IsRequired(setting, true);
    const bool readOnlyWhateverIsOffered = IsReadOnlyWhateverIsOffered(setting);
    answers.options = GetOptions(setting, nullptr);
    answers.userDefinedValues = AreUserDefinedValuesSupported(setting, true);
    answers.isReadOnly = readOnlyWhateverIsOffered || IsOptionReadOnly(setting, answers.options.GetSize(),
                                                                       answers.userDefinedValues, answers.isRequired);
    return answers;
}

bool CapabilitiesManager::LeavesNoChoice(const SettingIdentifier& setting) const {
    switch (FeatureId(setting.GetLeafFeatureEnum()).GetSyntax()) {
        case AVTE_OPTION:
            return GetOptions(setting, nullptr).GetSize() == 1 && !AreUserDefinedValuesSupported(setting, true);
        case AVTE_INTEGER:
        case AVTE_RANGEOFINTEGER: return LeavesOneInteger(setting);
        case AVTE_DIMENSION:
        case AVTE_RANGEOFDIMENSION: {
            Dimension minimum;
            Dimension maximum;
            GetDimensionRange(setting, minimum, maximum);
            return minimum == maximum;
        }
        default: return false;
    }
}

bool CapabilitiesManager::LeavesOneInteger(const SettingIdentifier& setting) const {
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    if (GetIntegerRange(setting, minimum, maximum)) {
        return minimum == maximum;
    }
    // Some integers, such as the weight of a medium, are offered as a list of ranges instead.
    std::vector<RangeOfInteger> ranges;
    if (GetListOfRanges(setting, ranges)) {
        return AllowsAtMostOneValue(ranges);
    }
    // Without any capability there is nothing to choose from.
    return true;
}

bool CapabilitiesManager::IsSavedInJotif(const SettingIdentifier& setting) const {
    return IsExportJotifCapable(setting);
}

bool CapabilitiesManager::IsLoadedFromJotif(const SettingIdentifier& setting) const {
    return IsImportJotifCapable(setting);
}

bool CapabilitiesManager::IsPrintedInJotif(const SettingIdentifier& setting) const {
    // A job ticket's filter asks this of every setting and each of its parents, so the answers are kept until a list
    // of features changes; those about status features follow the status and are never kept, and whether a path
    // names a status feature cannot change, so a kept answer needs no test for it.
    SettingIdentifier key = KeptAnswerKey(setting);
    if (const auto cached = m_isPrintedInJotif.find(key); cached != m_isPrintedInJotif.end()) {
        return cached->second;
    }
    if (IsLeafOrAnyParentAStatusFeature(setting)) {
        return DecideIsPrintedInJotif(setting);
    }
    const bool printed = DecideIsPrintedInJotif(setting);
    m_isPrintedInJotif.emplace(std::move(key), printed);
    return printed;
}

bool CapabilitiesManager::DecideIsPrintedInJotif(const SettingIdentifier& setting) const {
    if (!IsPrintedJotifCapable_ThisDoesNotConsiderCapabilities(setting)) {
        return false;
    }
    const FeatureId& leaf = setting.GetFeatureIdByRef();
    const SettingIdentifier parent = setting.GetContextCopy();
    if (!parent.IsFeatJob() && !IsPrintedInJotif(parent)) {
        return false;
    }
    const SettingIdentifier printed = GetPrintedJotifList(parent);
    if (IsStatus(leaf)) {
        return m_services.GetStatusFeatureManager().IsSupported(printed, leaf);
    }
    // Without a list of its own, a collection prints all that it may.
    Lookup lookup;
    const ListOfFeaturesSettingsReference list =
        GetFeatureIdListForCapability(printed, CAPTYPE_SUPPORTED_FEATURES, Inheritance::kNone, &lookup);
    return !lookup.found || list.IsFeatureIdInList(leaf);
}

}  // namespace orvane
