/*
 * Resolves feature identifiers, by number or by keyword, against a dictionary that each thread has
 * for itself. An identifier carries its number, a remembered entry and the serial of the
 * dictionary that entry came from. The property accessors go through GetFeatureDictionaryEntry,
 * which uses the remembered entry only while the serial matches the calling thread's dictionary
 * and otherwise looks the number up again. A context feature and its parent are found from each
 * other by lengthening or shortening the name, and the outcome is kept in the dictionary, found or
 * not.
 */
#include "orvane/Identifiers/FeatureId.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "Identifiers/JoinTexts.h"
#include "Support/KeptObject.h"
#include "orvane/Dictionaries/FeatureDictionary.h"
#include "orvane/Support/DataModelPerThreadStorage.h"
#include "orvane/Support/Failure.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

// Both directions of the name conversion use this one text, so they undo each other: "x" becomes
// "x-context", and eight characters less give "x" again.
constexpr std::wstring_view kContextSuffix = L"-context";

/// An identifier that finds no entry of its own is at fault, not the dictionary.
constexpr FailureCategory kOwnEntry = FailureCategory::kGeneral;

/// Kept for each thread, because an identifier remembers an entry of one thread's dictionary.
struct ConstantFeatureIds {
    // The answer of GetConstantFeatureId for FEAT_JOB and for each number that `others` does not
    // list.
    const FeatureId job = FEAT_JOB;
    const FeatureId others[14] = {FEAT_ANY,
                                  FEAT_MEDIA_COL,
                                  FEAT_STOCK_LIBRARY,
                                  FEAT_FRONT_COVER,
                                  FEAT_BACK_COVER,
                                  FEAT_PAGE_EXCEPTION,
                                  FEAT_EXCEPTION_PAGE_RANGE,
                                  FEAT_PAGE_INSERT,
                                  FEAT_PAGE_INSERTS_AFTER,
                                  FEAT_PROOF_PRINT,
                                  FEAT_FAX_OUT_COL,
                                  FEAT_JOB_PASSWORD,
                                  FEAT_SEMTRA_PRINT_WITH,
                                  FEAT_JOB_HOLD_UNTIL_TIME};
};

FeatureDictionary& ThisThreadsDictionary() {
    return GetKept<FeatureDictionary, KeptObject::kFeatureDictionary>();
}

/// The serial of the calling thread's dictionary, or 0 before the thread has one: a kept entry of any other dictionary
/// may be gone, or be rewritten by its own thread at this moment.
std::uint32_t ThisThreadsSerial() noexcept {
    // Reads the thread's slot directly, so that a thread without a dictionary shows as null here
    // and gets the serial 0.
    const void* const dictionary = GetThreadWord(WordOf(KeptObject::kFeatureDictionary));
    return dictionary != nullptr ? static_cast<const FeatureDictionary*>(dictionary)->GetSerial() : 0;
}

/// Only a run-time definition is missing from one thread's dictionary and present in another's.
[[noreturn]] void RaiseDefinedOnAnotherThread(tagFeatureEnum feature) {
    const std::int32_t number = feature;
    Raise<CPExceptionUnknownKeyRequest>(
        {kOwnEntry,
         "Feature %ld is not defined on this thread: it was defined at run time on another thread, and a "
         "definition made at run time is known only on the thread that made it.\r\n"},
        number);
}

const FeatureEnumIndex& ByNumber() {
    return ThisThreadsDictionary().GetFeatureEnumIndex();
}

const FeatureNameIndex& ByName() {
    return ThisThreadsDictionary().GetFeatureNameIndex();
}

// A keyword that the dictionary lacks gives null, so the twin searches can treat a missing feature
// as an ordinary answer.
std::unique_ptr<FeatureId> FindByName(const CXString& keyword) {
    const FeatureDictionaryEntry* entry = ByName().Find(keyword);
    return entry != nullptr ? std::make_unique<FeatureId>(entry->GetFeatureEnum()) : nullptr;
}

/// The twin that `find` gives, asked of it only while the dictionary has not kept the answer: walks through the forms
/// of a path ask for the same twins over and over, and each finding builds a name and looks it up.
template <typename Find>
std::unique_ptr<FeatureId> KeptTwin(FeatureDictionary::KeptTwins& kept, tagFeatureEnum feature, Find find) {
    // A kept nullopt means that the search was made and found nothing, so a feature without a twin
    // is not searched for again. The map holds numbers only; the caller gets a new identifier and
    // owns it.
    if (const auto found = kept.find(feature); found != kept.end()) {
        return found->second ? std::make_unique<FeatureId>(*found->second) : nullptr;
    }
    // The answer is kept only after `find` has returned. If it throws, nothing is stored and the
    // next call searches again.
    std::unique_ptr<FeatureId> twin = find();
    kept.emplace(feature, twin != nullptr ? std::optional(twin->GetFeatureEnum()) : std::nullopt);
    return twin;
}

// FEAT_ANY and FEAT_JOB get fixed words, without a lookup of their unique names.
CXString KeywordForDump(const FeatureId& feature) {
    switch (feature.GetFeatureEnum()) {
        case FEAT_ANY: return L"any";
        case FEAT_JOB: return L"job-level";
        default: return feature.GetUniqueName();
    }
}

}  // namespace

// Entry, serial and number are filled from a single lookup, so reading a property later on the
// same thread needs no second search.
FeatureId::FeatureId(const CXString& keyword) : FeatureId() {
    const FeatureDictionary& dictionary = ThisThreadsDictionary();
    m_entry = &dictionary.GetFeatureNameIndex().GetEntryRef(keyword, kOwnEntry);
    m_entryDictionary = dictionary.GetSerial();
    m_feature = m_entry->GetFeatureEnum();
}

std::unique_ptr<SettingId> FeatureId::CloneSettingId() const {
    return std::make_unique<FeatureId>(*this);
}

bool FeatureId::DoesFeatureIdExist(tagFeatureEnum feature) {
    return ByNumber().Contains(feature);
}

bool FeatureId::DoesFeatureIdExist(const CXString& keyword) {
    return ByName().Contains(keyword);
}

bool FeatureId::IsDeprecatedFeature(tagFeatureEnum feature) {
    return FeatureDictionary::IsDeprecatedFeature(feature);
}

const FeatureId& FeatureId::GetFeatureIdRef(tagFeatureEnum feature) {
    return ByNumber().GetEntryRef(feature, kOwnEntry).GetFeatureIdRef();
}

// A number outside the list is no failure: FEAT_PROOF_PRINT gives its own object, while
// FEAT_MEDIA_SIZE gives `job`.
const FeatureId& FeatureId::GetConstantFeatureId(tagFeatureEnum feature) {
    const ConstantFeatureIds& constants = DataModelPerThreadStorage::GetInstance().Get<ConstantFeatureIds>();
    const auto found = std::find(std::begin(constants.others), std::end(constants.others), FeatureId(feature));
    return found != std::end(constants.others) ? *found : constants.job;
}

FeatureDictionary& FeatureId::GetFeatureDictionaryInstance() {
    return ThisThreadsDictionary();
}

const FeatureDictionaryEntry& FeatureId::GetFeatureDictionaryEntry() const {
    // The serial decides before the pointer is followed: an entry kept under serial 3 is not
    // touched on a thread whose dictionary has serial 5, but looked up again.
    if (m_entry != nullptr && m_entryDictionary == ThisThreadsSerial()) [[likely]] {
        return *m_entry;
    }
    return FindAndKeepEntry();
}

// Although const, this rewrites the remembered entry and its serial, so threads should each use
// their own copy of an identifier and not share one object.
const FeatureDictionaryEntry& FeatureId::FindAndKeepEntry() const {
    const FeatureDictionary& dictionary = ThisThreadsDictionary();
    // An entry kept, but not of this dictionary: the identifier comes from another thread.
    if (m_entry != nullptr && !dictionary.GetFeatureEnumIndex().Contains(m_feature)) {
        RaiseDefinedOnAnotherThread(m_feature);
    }
    // Entry and serial belong together and are set one after the other. If the lookup fails, both
    // keep their former values.
    m_entry = &dictionary.GetFeatureEnumIndex().GetEntryRef(m_feature, kOwnEntry);
    m_entryDictionary = dictionary.GetSerial();
    return *m_entry;
}

const NestedAttributeId& FeatureId::GetNestedAttributeId() const {
    return GetFeatureDictionaryEntry();
}

const CXString& FeatureId::GetUniqueName() const {
    return GetFeatureDictionaryEntry().GetUniqueName();
}

const CXString& FeatureId::GetUniqueNameForDefaults() const {
    return GetFeatureDictionaryEntry().GetUniqueNameForDefaults();
}

const CXString& FeatureId::GetFeatureLeafName() const {
    return GetFeatureDictionaryEntry().GetLeafName();
}

const CXString& FeatureId::GetDisplayString() const {
    return GetFeatureDictionaryEntry().GetDisplayString();
}

// Changes a copy of the entry and has the dictionary exchange it for the old one. Other threads
// have their own dictionaries and go on showing the former text.
void FeatureId::ChangeAssociatedDisplayString(const CXString& displayString) const {
    FeatureDictionaryEntry changed = GetFeatureDictionaryEntry();
    changed.SetDisplayString(displayString);
    GetFeatureDictionaryInstance().ReplaceEntry(changed, changed);
}

const FeatureProperties& FeatureId::GetProperties() const {
    return GetFeatureDictionaryEntry().GetProperties();
}

AttributeValueEnum FeatureId::GetUniqueSyntax() const {
    return GetFeatureDictionaryEntry().GetUniqueSyntax();
}

bool FeatureId::IsListOfValuesParentFeature() const {
    return GetFeatureDictionaryEntry().IsList();
}

const FeatureIdList& FeatureId::GetFeaturesWithSameValues() const {
    return GetFeatureDictionaryEntry().GetFeaturesWithSameValues();
}

// A parent type that is added to the enumeration counts as no context parent until it is listed
// here.
bool FeatureId::IsContextParentFeature() const {
    const ParentTypeEnum type = GetParentTypeEnum();
    return type == E_UNMANAGED_CONTEXT_PARENT || type == E_MANAGED_CONTEXT_PARENT ||
           type == E_SEMTRA_XXX_CONTEXT_PARENT;
}

const CXString& FeatureId::GetSemtraContextFeatureSuffix() {
    // Built on the first call; the language makes other threads wait for that, and all of them
    // then get the same object.
    static const CXString suffix(kContextSuffix);
    return suffix;
}

// Null both when the feature cannot have a context feature and when no entry bears the longer
// name. The test must come first: the name builder returns an unchanged name for such a feature,
// and the lookup would find the feature itself.
std::unique_ptr<FeatureId> FeatureId::TryToGetCorrespondingContextFeature() const {
    return KeptTwin(ThisThreadsDictionary().GetKeptContextTwins(), m_feature, [this]() -> std::unique_ptr<FeatureId> {
        if (!CanHaveContextFeature()) {
            return nullptr;
        }
        return FindByName(GetUniqueNameForSemtraContextFeatureCorrespondingToThisFeature());
    });
}

std::unique_ptr<FeatureId> FeatureId::TryToGetParentFeatureCorrespondingToThisContextFeature() const {
    return KeptTwin(ThisThreadsDictionary().GetKeptParentTwins(), m_feature, [this]() -> std::unique_ptr<FeatureId> {
        // Needed for the same reason as in the other direction: a name that is not shortened would
        // lead back to this feature.
        if (!IsNamedAfterParent()) {
            return nullptr;
        }
        return FindByName(GetUniqueNameForFeatureCorrespondingToThisSemtraContextFeature());
    });
}

CXString FeatureId::GetUniqueNameForSemtraContextFeatureCorrespondingToThisFeature() const {
    return CanHaveContextFeature() ? GetUniqueName() + CXString(kContextSuffix) : GetUniqueName();
}

CXString FeatureId::GetUniqueNameForFeatureCorrespondingToThisSemtraContextFeature() const {
    std::wstring_view name = GetUniqueName().View();
    if (IsNamedAfterParent()) {
        // IsNamedAfterParent has found the suffix, so the view is long enough for remove_suffix,
        // which is undefined on a shorter one. Only the view shrinks; the entry's name stays
        // whole.
        name.remove_suffix(kContextSuffix.size());
    }
    return CXString(name);
}

// A context feature whose name lacks the suffix fails this test, so no parent is looked for.
bool FeatureId::IsNamedAfterParent() const {
    return IsSemtraContextFeature() && GetUniqueName().EndsWith(kContextSuffix);
}

// A feature without an enumerator name shows its unique name when verbose and its number
// otherwise, such as "Feat=255 (0xff)" for 255. The brief forms do not ask for the unique name,
// which needs a dictionary entry.
CXString FeatureId::GetDumpDisplayString(bool verbose) const {
    const CXString& name = GetFeatureEnumString();
    if (!name.IsEmpty()) {
        return verbose ? formatToCXString("Feat=%s (%s)", KeywordForDump(*this), name)
                       : formatToCXString("Feat=%s", name);
    }
    const std::int32_t number = m_feature;
    return verbose ? formatToCXString("Feat=%s", GetUniqueName())
                   : formatToCXString("Feat=%ld (0x%lx)", number, number);
}

CXString FeatureId::GetSemtraDisplayStringForFeatureList(const std::vector<FeatureId>& features) {
    return JoinTexts(features, [](const FeatureId& feature) { return feature.GetAsSemtraString(); });
}

// The brief form keeps the list short and does not ask for unique names. An empty list gives an
// empty text.
CXString FeatureId::GetVectorOfFeaturesDumpDisplayString(const std::vector<FeatureId>& features) {
    return JoinTexts(features, [](const FeatureId& feature) { return feature.GetDumpDisplayString(false); });
}

}  // namespace orvane
