/// Features and values that are defined while the library runs.
///
/// A definition goes into the calling thread's dictionaries only. The counters that number them are the process's, so
/// that a number never means two things.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "orvane/Dictionaries/FeatureDictionary.h"
#include "orvane/Dictionaries/ValueDictionary.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/FeatureIdList.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CurrentThread.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

/// Marks the driver's own keywords, which the attribute-semantics vocabulary does not define.
constexpr std::wstring_view kDriverKeywordMark = L"qdrv-";

// The feature counters go on counting when their numbers are spent; 64 bits keep them from wrapping round.
std::atomic<std::int64_t> g_nextPublicFeature = FEAT_FIRST_DYNAMIC_ENUM_VALUE;
std::atomic<std::int64_t> g_nextPrivateFeature = FEAT_FIRST_PRIV_DYNAMIC_ENUM_VALUE;
std::atomic<std::int32_t> g_nextValue = VAL_FIRST_DYNAMIC_ENUM_VALUE;

// The counter moves on before the limit is tested, so a failed draw uses up a number too and later
// draws go on failing. With a limit of 100, 99 is still given out, while 100 and what follows
// raise. The increment is atomic, so two threads cannot draw the same number.
tagFeatureEnum DrawPrivateFeatureNumber() {
    const std::int64_t number = g_nextPrivateFeature++;
    // A larger number would share its capability keys with another feature.
    if (number >= CapabilityId::kKeysPerType) {
        Raise<CPExceptionIndexOutOfBounds>({FailureCategory::kDefinition, "All feature numbers below %u are in use."},
                                           CapabilityId::kKeysPerType);
    }
    return static_cast<tagFeatureEnum>(number);
}

// When the public numbers are spent, public features continue with private ones. If the private
// range began at 100, a draw of 99 would be returned, and a draw of 100 would be dropped in favour
// of the private counter. The public counter is not set back, so later calls take the same way.
tagFeatureEnum DrawPublicFeatureNumber() {
    const std::int64_t number = g_nextPublicFeature++;
    return number < FeatureId::kFirstPrivateFeature ? static_cast<tagFeatureEnum>(number) : DrawPrivateFeatureNumber();
}

/// Says which dictionary was asked, and by whom: a clash often comes from using the library on an unexpected thread.
[[noreturn]] void RaiseDuplicate(const DictionaryOrigin& dictionary, const std::string& clash,
                                 SourceLocation here = SourceLocation::Current()) {
    // `here` is a default argument and therefore evaluated at the call, so the failure names the
    // check that found the clash and not this helper.
    Raise<CPExceptionDuplicateDictionaryIndexEntry>(
        {FailureCategory::kDefinition,
         "%s\r\n\r\nDictionary created at '%s' by thread 0x%lx.\r\nCurrent time is '%s' and current thread is 0x%lx.",
         here},
        clash, dictionary.GetCreationTime().GetDumpDisplayString(true), dictionary.GetCreatingThreadId(),
        UtcTime().GetDumpDisplayString(true), CurrentThread::GetId());
}

// Runs before a number is drawn or an entry is made, so a rejected definition leaves the
// dictionary as it was. FEAT_ANY means that no particular number is requested, so it is not looked
// up.
void CheckFeatureIsNew(const CXString& keyword, tagFeatureEnum requested) {
    const DictionaryOrigin& dictionary = FeatureId::GetFeatureDictionaryInstance().GetOrigin();
    if (FeatureId::DoesFeatureIdExist(keyword)) {
        RaiseDuplicate(dictionary, formatToStdString("Duplicate FeatureDictionary entry for feature '%s'.", keyword));
    }
    if (requested != FEAT_ANY && FeatureId::DoesFeatureIdExist(requested)) {
        const std::int32_t number = requested;
        RaiseDuplicate(dictionary, formatToStdString("A FeatureDictionary entry already exists with the provided enum "
                                                     "value of %ld (0x%lx). It's used by feature '%s'.",
                                                     number, number, FeatureId(requested).GetDumpDisplayString(true)));
    }
}

// A keyword has to be new only for the given feature, so two unrelated features may each have a
// value of the same name. A requested number has to be new among all values in this thread's
// dictionary.
void CheckValueIsNew(const FeatureId& feature, const CXString& keyword, tagValueEnum requested) {
    const DictionaryOrigin& dictionary = ValueId::GetValueDictionaryInstance().GetOrigin();
    if (ValueId::DoesValueIdExist(feature, keyword)) {
        RaiseDuplicate(dictionary, formatToStdString("Duplicate ValueDictionary entry for feature '%s' and value '%s'.",
                                                     feature.GetUniqueName(), keyword));
    }
    if (requested != VAL_UNSPECIFIED && ValueId::DoesValueIdExist(requested)) {
        const std::int32_t number = requested;
        RaiseDuplicate(dictionary, formatToStdString("A ValueDictionary entry already exists with the provided enum "
                                                     "value of %ld (0x%lx). It's used by value '%s'.",
                                                     number, number, ValueId(requested).GetDumpDisplayString(true)));
    }
}

// A syntax without a case of its own is treated as a keyword, and so is one that is added later
// and forgotten here.
SemtraSyntax UsualSemtraSyntax(AttributeValueEnum syntax) {
    switch (syntax) {
        case AVTE_INTEGER: return SemtraSyntax::ESEMTRA_INTEGER;
        case AVTE_DIMENSION: return SemtraSyntax::ESEMTRA_DIMENSION;
        case AVTE_STRING: return SemtraSyntax::ESEMTRA_TEXT;
        case AVTE_BOOLEAN: return SemtraSyntax::ESEMTRA_BOOLEAN;
        case AVTE_RANGEOFINTEGER: return SemtraSyntax::ESEMTRA_RANGE;
        case AVTE_RANGEOFDIMENSION: return SemtraSyntax::ESEMTRA_RANGEOFDIMENSION;
        case AVTE_RESOLUTION: return SemtraSyntax::ESEMTRA_RESOLUTION;
        case AVTE_LISTOFVALUES: return SemtraSyntax::ESEMTRA_1SETOF;
        case AVTE_LISTOFATTRIBUTES: return SemtraSyntax::ESEMTRA_COLLECTION;
        case AVTE_BYTES: return SemtraSyntax::ESEMTRA_OCTETSTRING;
        case AVTE_DATETIME: return SemtraSyntax::ESEMTRA_DATETIME;
        default: return SemtraSyntax::ESEMTRA_KEYWORD;
    }
}

// Fills the semtra syntax in only where the caller left it unknown: AVTE_STRING then gets
// ESEMTRA_TEXT, while a syntax that was chosen stays. The parameter is a copy, so the caller's
// properties do not change.
FeatureProperties WithSemtraSyntax(FeatureProperties properties) {
    if (properties.semtraSyntax == SemtraSyntax::ESEMTRA_UNKNOWN) {
        properties.semtraSyntax = UsualSemtraSyntax(properties.syntax);
    }
    return properties;
}

/// The features that share their values with `member`, and `member` itself.
FeatureIdList SharingGroupOf(const FeatureId& member) {
    // The list is copied before `member` is added, since the original belongs to the dictionary
    // entry.
    FeatureIdList group = member.GetFeaturesWithSameValues();
    group.AddFeature(member);
    return group;
}

// Updates one direction only, the existing feature's entry. The newcomer's entry was given the
// whole group when it was made.
void ShareValuesWithANewFeature(const FeatureId& existing, const FeatureId& newcomer) {
    FeatureDictionaryEntry changed = existing.GetFeatureDictionaryEntry();
    changed.AddFeatureWithSameValues(newcomer);
    FeatureId::GetFeatureDictionaryInstance().ReplaceEntry(changed, changed);
}

// If A and B share values and C joins, the entries of A and B each gain C, and C already lists
// both. The values themselves are shared once, through the first member, as the group has them in
// common.
void JoinSharingGroup(const FeatureId& newcomer, const FeatureIdList& group) {
    // Without this, GetFeature(0) would raise for a feature that shares with no other.
    if (group.IsEmpty()) {
        return;
    }
    for (const FeatureId& member : group) {
        ShareValuesWithANewFeature(member, newcomer);
    }
    ValueId::ShareValuesBetweenTheseFeatures(group.GetFeature(0), newcomer);
}

// For a parent named "x" this defines "x-context". A feature that already has the name is left as
// it is, since defining it again would raise a duplicate.
void EnsureContextFeatureExists(const FeatureId& parent) {
    const CXString name = parent.GetUniqueNameForSemtraContextFeatureCorrespondingToThisFeature();
    if (FeatureId::DoesFeatureIdExist(name)) {
        return;
    }
    // The mark counts wherever it stands in the name, not just at the start.
    const bool isDriverKeyword = name.Find(kDriverKeywordMark) != CXString::kNotFound;
    const bool isPrivate = parent.IsPrivateFeature();
    // Mode and capability source come from the parent, and a private parent keeps its context
    // feature out of the default settings. Properties that are not named take the defaults of
    // FeatureProperties.
    const FeatureProperties properties = {
        .syntax = AVTE_LISTOFATTRIBUTES,
        .mode = parent.GetMode(),
        .capabilitySource = parent.GetCapabilitySourceEnum(),
        .semtraDefined = isDriverKeyword ? E_NOT_SEMTRA_DEFINED : E_IS_SEMTRA_DEFINED,
        .required = E_REQUIRED_NEVER,
        .immutable = E_IMMUTABLE_MAYBE,
        .defaultSettings = isPrivate ? E_DEFAULT_SETTINGS_NO_PARTICIPATION : E_DEFAULT_SETTINGS_SAVE_AND_LOAD,
        .driverDefaults = E_DRIVER_DEFAULTS_NO_PARTICIPATION,
        .validation = E_CAPABILITIES_ONLY_CHILDREN_VALIDATED,
        .parentType = E_SEMTRA_XXX_CONTEXT_PARENT,
        .semtraSyntax = SemtraSyntax::ESEMTRA_COLLECTION,
    };
    FeatureId::CreateNewFeature(name, properties, {}, FeatureId::GenerateUniqueFeatureEnum(isPrivate));
}

}  // namespace

tagFeatureEnum FeatureId::GenerateUniqueFeatureEnum(bool isPrivate) {
    tagFeatureEnum number;
    // A drawn number may be taken already, because callers of CreateNewFeature can request one of
    // their own. Such a number is passed over for good, as the counter has moved on.
    do {
        number = isPrivate ? DrawPrivateFeatureNumber() : DrawPublicFeatureNumber();
    } while (DoesFeatureIdExist(number));
    return number;
}

// The order of the steps matters. The checks come first, then the entry goes into the dictionary,
// and only then are the sharing group and the context feature dealt with, because both look the
// new feature up there. A failure in those last steps leaves the new entry in place.
FeatureId FeatureId::CreateNewFeature(const CXString& keyword, const FeatureProperties& properties,
                                      const FeatureIdList& sharesValuesWith, tagFeatureEnum requested,
                                      const CXString* displayString) {
    CheckFeatureIsNew(keyword, requested);
    const FeatureId feature = requested != FEAT_ANY ? requested : GenerateUniqueFeatureEnum(false);
    // Only the first feature of the list is asked, and its group brings in the others. The result
    // is a list of its own, not a reference into the dictionary, because JoinSharingGroup replaces
    // the entries of the members while it goes through them.
    const FeatureIdList group =
        sharesValuesWith.IsEmpty() ? FeatureIdList() : SharingGroupOf(sharesValuesWith.GetFeature(0));

    auto entry =
        std::make_unique<FeatureDictionaryEntry>(feature.m_feature, keyword, WithSemtraSyntax(properties), group);
    if (displayString != nullptr) {
        entry->SetDisplayString(*displayString);
    }
    GetFeatureDictionaryInstance().AddEntry(std::move(entry));

    JoinSharingGroup(feature, group);
    if (feature.CanHaveContextFeature()) {
        EnsureContextFeatureExists(feature);
    }
    return feature.m_feature;
}

FeatureId FeatureId::CreateNewFeature(const CXString& keyword, const FeatureProperties& properties) {
    return CreateNewFeature(keyword, properties, FeatureIdList());
}

FeatureId FeatureId::CreateNewFeature(
    const CXString& keyword, AttributeValueEnum syntax, DataModelModeEnum mode, CapabilitySourceEnum capabilitySource,
    SemtraDefinedFlagEnum semtraDefined, RequiredPolicyEnum required, ImmutablePolicyEnum immutable,
    StatusFlagEnum status, JotifParticipationEnum jotif, CodeDrivenFlagEnum codeDriven,
    DevmodeParticipationEnum devmode, SavedSettingsParticipationEnum savedSettings,
    DefaultSettingsParticipationEnum defaultSettings, DriverDefaultsParticipationEnum driverDefaults,
    StockListParticipateEnum stockList, CapabilitiesValidationPolicyEnum validation, StateOnlyFlagEnum stateOnly,
    ParentTypeEnum parentType, XxxDefaultFlagEnum defaultFlag, const FeatureIdList& sharesValuesWith,
    const SemtraSyntax& semtraSyntax, tagFeatureEnum requested, const CXString* displayString) {
    // The braces fill FeatureProperties by position, so the arguments must stand in the order of
    // its fields. Most have an enumeration type of their own, so exchanging two of those does not
    // compile.
    return CreateNewFeature(keyword,
                            {syntax, mode, capabilitySource, semtraDefined, required, immutable, status, jotif,
                             codeDriven, devmode, savedSettings, defaultSettings, driverDefaults, stockList, validation,
                             stateOnly, parentType, defaultFlag, semtraSyntax},
                            sharesValuesWith, requested, displayString);
}

// Values have a single counter and no private range. As with features, the loop passes over
// numbers that were requested explicitly.
tagValueEnum ValueId::GenerateUniqueValueEnum() {
    tagValueEnum number;
    do {
        number = static_cast<tagValueEnum>(g_nextValue++);
    } while (DoesValueIdExist(number));
    return number;
}

// The entry is made for the feature and for those that share its values, so the one definition
// serves the whole group. VAL_UNSPECIFIED asks for a number to be drawn.
ValueId ValueId::CreateNewValueHelper(const FeatureId& feature, const CXString& keyword, const CXString* displayString,
                                      tagValueEnum requested) {
    CheckValueIsNew(feature, keyword, requested);
    const tagValueEnum value = requested != VAL_UNSPECIFIED ? requested : GenerateUniqueValueEnum();

    auto entry = std::make_unique<ValueDictionaryEntry>(value, SharingGroupOf(feature), feature.GetSyntax(), keyword);
    if (displayString != nullptr) {
        entry->SetDisplayString(*displayString);
    }
    // The dictionary takes the entry over, so the result is built from the number alone.
    GetValueDictionaryInstance().AddEntry(std::move(entry));
    return value;
}

}  // namespace orvane
