#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "orvane/Identifiers/SettingId.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

class FeatureDictionary;
class FeatureDictionaryEntry;
class FeatureIdList;

/// Names one printing feature by its number. `FEAT_ANY` is the wildcard.
///
/// Any number can be held, compared and hashed. Everything else is read from the feature's entry in the calling
/// thread's dictionary, and raises `CPExceptionUnknownKeyRequest` when there is none (`FEAT_ANY` has none). The
/// identifier and its copies remember the entry, and use it only on the thread whose dictionary holds it: on any other
/// thread they find the entry of that thread's dictionary, so an identifier may go with its data model to the next
/// thread. One object is used by one thread at a time; static data holds numbers.
class ORVANE_API FeatureId final : public SettingId, public Pooled<FeatureId> {
public:
    static constexpr AttributeIdEnum kKind = AttributeIdEnum::kFeature;
    static constexpr tagFeatureEnum kFirstPrivateFeature = FEAT_PRIV_MRU_CUSTOM_COLOR;

    FeatureId() noexcept : FeatureId(FEAT_ANY) {}
    FeatureId(tagFeatureEnum feature) noexcept : SettingId(kKind), m_feature(feature) {}
    /// The feature with this unique name or name for defaults.
    explicit FeatureId(const CXString& keyword);

    void swap(FeatureId& other) noexcept { std::swap(*this, other); }
    void swap(FeatureId&& other) noexcept { swap(other); }

    // The number.

    tagFeatureEnum GetFeatureEnum() const noexcept override { return m_feature; }

    friend bool operator==(const FeatureId& a, const FeatureId& b) noexcept { return a.m_feature == b.m_feature; }
    friend std::strong_ordering operator<=>(const FeatureId& a, const FeatureId& b) noexcept {
        return a.m_feature <=> b.m_feature;
    }

    /// The private built-in features count as generated, too.
    bool IsDynamicallyGeneratedAttributeId() const noexcept override {
        return m_feature >= FEAT_FIRST_DYNAMIC_ENUM_VALUE;
    }
    /// True for the numbers, built-in or generated, that are the driver's own business.
    bool IsPrivateFeature() const noexcept { return m_feature >= kFirstPrivateFeature; }
    bool IsWildcard() const noexcept override { return m_feature == FEAT_ANY; }

    bool IsEqual(const AttributeId& other) const noexcept override { return Equals(*this, other); }
    bool IsEqualWithWildcards(const AttributeId& other) const noexcept override {
        return MatchesEitherWay(*this, other);
    }
    bool IsEqualWithWildcardsOnlyOnRight(const AttributeId& other) const noexcept override {
        return MatchesPattern(*this, other);
    }
    bool LessThan(const AttributeId& other) const noexcept override { return OrdersBefore(*this, other); }

    static constexpr std::uint32_t GetValueForChecksumStatic(tagFeatureEnum feature) noexcept {
        return static_cast<std::uint32_t>(feature);
    }
    std::uint32_t GetValueForChecksum() const noexcept override { return GetValueForChecksumStatic(m_feature); }

    std::unique_ptr<SettingId> CloneSettingId() const override;

    // Looking features up.

    static bool DoesFeatureIdExist(tagFeatureEnum feature);
    static bool DoesFeatureIdExist(const CXString& keyword);
    static bool IsDeprecatedFeature(tagFeatureEnum feature);

    /// The identifier that the feature's entry holds. It lives as long as the calling thread.
    static const FeatureId& GetFeatureIdRef(tagFeatureEnum feature);
    /// One of a few much-used identifiers that live as long as the calling thread; `FEAT_JOB` for any other feature.
    static const FeatureId& GetConstantFeatureId(tagFeatureEnum feature);

    /// The calling thread's dictionary, built on first use.
    static FeatureDictionary& GetFeatureDictionaryInstance();
    /// The feature's entry in the calling thread's dictionary.
    const FeatureDictionaryEntry& GetFeatureDictionaryEntry() const;
    const NestedAttributeId& GetNestedAttributeId() const override;

    // Names.

    const CXString& GetUniqueName() const override;
    /// The unique name, followed by "-default" if the feature has such a default.
    const CXString& GetUniqueNameForDefaults() const;
    /// The element name of one value: the unique name, or "value" for a list feature.
    const CXString& GetFeatureLeafName() const;
    const CXString& GetDisplayString() const;
    /// Every identifier of the feature on this thread sees the new text.
    void ChangeAssociatedDisplayString(const CXString& displayString) const;

    // Properties.

    const FeatureProperties& GetProperties() const;
    AttributeValueEnum GetSyntax() const override { return GetProperties().syntax; }
    DataModelModeEnum GetMode() const { return GetProperties().mode; }
    CapabilitySourceEnum GetCapabilitySourceEnum() const { return GetProperties().capabilitySource; }
    SemtraDefinedFlagEnum GetSemtraDefinedFlagEnum() const override { return GetProperties().semtraDefined; }
    RequiredPolicyEnum GetRequiredPolicyEnum() const { return GetProperties().required; }
    ImmutablePolicyEnum GetImmutablePolicyEnum() const { return GetProperties().immutable; }
    StatusFlagEnum GetStatusFlagEnum() const { return GetProperties().status; }
    JotifParticipationEnum GetJotifParticipationEnum() const { return GetProperties().jotif; }
    CodeDrivenFlagEnum GetCodeDrivenFlagEnum() const { return GetProperties().codeDriven; }
    DevmodeParticipationEnum GetDevmodeParticipationEnum() const { return GetProperties().devmode; }
    SavedSettingsParticipationEnum GetSavedSettingsParticipationEnum() const { return GetProperties().savedSettings; }
    DefaultSettingsParticipationEnum GetDefaultSettingsParticipationEnum() const {
        return GetProperties().defaultSettings;
    }
    DriverDefaultsParticipationEnum GetDriverDefaultsParticipationEnum() const {
        return GetProperties().driverDefaults;
    }
    StockListParticipateEnum GetStockListParticipateEnum() const { return GetProperties().stockList; }
    CapabilitiesValidationPolicyEnum GetCapabilitiesValidationPolicyEnum() const { return GetProperties().validation; }
    StateOnlyFlagEnum GetStateOnlyFlagEnum() const { return GetProperties().stateOnly; }
    ParentTypeEnum GetParentTypeEnum() const { return GetProperties().parentType; }
    XxxDefaultFlagEnum GetXxxDefaultFlagEnum() const { return GetProperties().defaultFlag; }
    SemtraSyntax GetSemtraSyntax() const override { return GetProperties().semtraSyntax; }

    AttributeValueEnum GetUniqueSyntax() const override;
    static AttributeValueEnum GetUniqueSyntax(tagFeatureEnum feature) { return FeatureId(feature).GetUniqueSyntax(); }

    /// True for a list feature, whose items a path reaches by their index.
    bool IsListOfValuesParentFeature() const;
    static bool IsListOfValuesParentFeature(tagFeatureEnum feature) {
        return FeatureId(feature).IsListOfValuesParentFeature();
    }

    const FeatureIdList& GetFeaturesWithSameValues() const;
    bool AreDynamicallyGeneratedValuesAllowed() const { return GetSyntax() == AVTE_OPTION; }
    AttributeValueEnum GetDynamicallyGeneratedValueSyntax() const { return GetSyntax(); }

    // Parents and their context features. The context feature of the parent "cover" is "cover-context".

    bool IsParentFeature() const { return GetParentTypeEnum() != E_NOT_A_PARENT; }
    bool IsContextParentFeature() const;
    bool IsSemtraContextFeature() const { return GetParentTypeEnum() == E_SEMTRA_XXX_CONTEXT_PARENT; }

    static const CXString& GetSemtraContextFeatureSuffix();
    /// Empty unless this is a parent whose context feature is defined.
    std::unique_ptr<FeatureId> TryToGetCorrespondingContextFeature() const;
    /// Empty unless this is a context feature whose parent is defined.
    std::unique_ptr<FeatureId> TryToGetParentFeatureCorrespondingToThisContextFeature() const;
    /// The feature's own name when it cannot have a context feature.
    CXString GetUniqueNameForSemtraContextFeatureCorrespondingToThisFeature() const;
    /// The feature's own name when it is no context feature.
    CXString GetUniqueNameForFeatureCorrespondingToThisSemtraContextFeature() const;

    // Defining features at run time.

    /// Defines a feature for the calling thread, and its context feature if it is a parent.
    ///
    /// The feature joins the value-sharing group of the first of `sharesValuesWith`. `FEAT_ANY` asks for a generated
    /// number, which no other thread is given; `ESEMTRA_UNKNOWN` for the document syntax that suits the values; a null
    /// display string for the keyword. A name or a requested number that is taken raises
    /// `CPExceptionDuplicateDictionaryIndexEntry` and defines nothing.
    ///
    /// Follow it with `CapabilityId::EnsureCapabilityIdsExistForFeature`.
    static FeatureId CreateNewFeature(const CXString& keyword, const FeatureProperties& properties,
                                      const FeatureIdList& sharesValuesWith, tagFeatureEnum requested = FEAT_ANY,
                                      const CXString* displayString = nullptr);
    static FeatureId CreateNewFeature(const CXString& keyword, const FeatureProperties& properties);
    static FeatureId CreateNewFeature(
        const CXString& keyword, AttributeValueEnum syntax, DataModelModeEnum mode,
        CapabilitySourceEnum capabilitySource, SemtraDefinedFlagEnum semtraDefined, RequiredPolicyEnum required,
        ImmutablePolicyEnum immutable, StatusFlagEnum status, JotifParticipationEnum jotif,
        CodeDrivenFlagEnum codeDriven, DevmodeParticipationEnum devmode, SavedSettingsParticipationEnum savedSettings,
        DefaultSettingsParticipationEnum defaultSettings, DriverDefaultsParticipationEnum driverDefaults,
        StockListParticipateEnum stockList, CapabilitiesValidationPolicyEnum validation, StateOnlyFlagEnum stateOnly,
        ParentTypeEnum parentType, XxxDefaultFlagEnum defaultFlag, const FeatureIdList& sharesValuesWith,
        const SemtraSyntax& semtraSyntax, tagFeatureEnum requested, const CXString* displayString);

    /// A number that has not been generated before and that the calling thread does not use. Public requests get
    /// private numbers once theirs are spent; when those are spent too, raises `CPExceptionIndexOutOfBounds`.
    static tagFeatureEnum GenerateUniqueFeatureEnum(bool isPrivate);

    // Texts for logs and dumps.

    /// The enumerator's name, such as "FEAT_JOB"; empty for a number without one. The flags have no effect.
    static const CXString& GetFeatureEnumString(tagFeatureEnum feature, bool = true);
    const CXString& GetFeatureEnumString(bool = true) const { return GetFeatureEnumString(m_feature); }
    /// The number of the enumerator with exactly this name, or 0.
    static tagFeatureEnum GetFeatureEnumFromSymbolString(const CXString& name, bool = true);

    /// "Feat=FEAT_SIDES"; verbose, "Feat=sides (FEAT_SIDES)".
    CXString GetDumpDisplayString(bool verbose) const override;
    static CXString GetSemtraDisplayStringForFeatureList(const std::vector<FeatureId>& features);
    static CXString GetVectorOfFeaturesDumpDisplayString(const std::vector<FeatureId>& features);

    static CXString GetDebugDisplayStringForMode(DataModelModeEnum value);
    static CXString GetDebugDisplayStringForCapabilitySource(CapabilitySourceEnum value);
    static CXString GetDebugDisplayStringForSemtraDefinedFlag(SemtraDefinedFlagEnum value);
    static CXString GetDebugDisplayStringForRequired(RequiredPolicyEnum value);
    static CXString GetDebugDisplayStringForMutability(ImmutablePolicyEnum value);
    static CXString GetDebugDisplayStringForStatus(StatusFlagEnum value);
    static CXString GetDebugDisplayStringForJotifCapable(JotifParticipationEnum value);
    static CXString GetDebugDisplayStringForCodeDriven(CodeDrivenFlagEnum value);
    static CXString GetDebugDisplayStringForDevModeParticipation(DevmodeParticipationEnum value);
    static CXString GetDebugDisplayStringForSavedSettingsParticipation(SavedSettingsParticipationEnum value);
    static CXString GetDebugDisplayStringForDefaultSettingsParticipation(DefaultSettingsParticipationEnum value);
    static CXString GetDebugDisplayStringForDriverDefaults(DriverDefaultsParticipationEnum value);
    static CXString GetDebugDisplayStringForStockListParticipate(StockListParticipateEnum value);
    static CXString GetDebugDisplayStringForValidateCapabilities(CapabilitiesValidationPolicyEnum value);
    static CXString GetDebugDisplayStringForKindOfFeature(StateOnlyFlagEnum value);
    static CXString GetDebugDisplayStringForParentType(ParentTypeEnum value);
    static CXString GetDebugDisplayStringForDefaultName(XxxDefaultFlagEnum value);

private:
    const FeatureDictionaryEntry& FindAndKeepEntry() const;
    bool CanHaveContextFeature() const { return IsParentFeature() && !IsSemtraContextFeature(); }
    bool IsNamedAfterParent() const;

    tagFeatureEnum m_feature;
    mutable const FeatureDictionaryEntry* m_entry = nullptr;
    /// The serial of the dictionary that holds `m_entry`, which may be another thread's, ended or not.
    mutable std::uint32_t m_entryDictionary = 0;
};

}  // namespace orvane
