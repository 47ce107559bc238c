/*
 * Resolves values through the value dictionary, by number or by feature and keyword. A ValueId
 * carries just its number; keyword, display string, syntax and owning features are read from the
 * dictionary entry at each call. Hence a change to an entry shows in other ValueIds with the same
 * number. Keywords are looked up per feature, and an unknown one can create a new value where the
 * feature allows it.
 */
#include "orvane/Identifiers/ValueId.h"

#include "Identifiers/JoinTexts.h"
#include "Support/KeptObject.h"
#include "orvane/Dictionaries/ValueDictionary.h"
#include "orvane/Support/Failure.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

/// A value that finds no entry of its own is at fault, not the dictionary.
constexpr FailureCategory kOwnEntry = FailureCategory::kGeneral;

const ValueEnumIndex& ByNumber() {
    return ValueId::GetValueDictionaryInstance().GetValueEnumIndex();
}

const ValueNameIndex& ByName() {
    return ValueId::GetValueDictionaryInstance().GetValueNameIndex();
}

/// Saved settings use the first generated number as a marker, so it may be shown while no value has it.
CXString KeywordForDump(const ValueId& value) {
    // Looking up the name needs an entry, so the marker gets a fixed text while it has none. Once
    // a value takes this number, its real keyword is shown.
    if (value == VAL_FIRST_DYNAMIC_ENUM_VALUE && !ValueId::DoesValueIdExist(VAL_FIRST_DYNAMIC_ENUM_VALUE)) {
        return L"<first dynamic enum>";
    }
    return value.GetValueName();
}

}  // namespace

// Raises when the feature has no value with this keyword; `DoesValueIdExist` asks the same
// question without raising.
ValueId::ValueId(const FeatureId& feature, const CXString& keyword)
    : ValueId(ByName().GetEntryRef(feature.GetFeatureEnum(), keyword, kOwnEntry).GetValueEnum()) {}

std::unique_ptr<AttributeId> ValueId::Clone() const {
    return std::make_unique<ValueId>(*this);
}

OrvSharedPtr<const AttributeId> ValueId::CloneShared() const {
    return MakeShared<ValueId>(*this);
}

bool ValueId::DoesValueIdExist(tagValueEnum value) {
    return ByNumber().Contains(value);
}

bool ValueId::DoesValueIdExist(const FeatureId& feature, const CXString& keyword) {
    return ByName().Contains(feature.GetFeatureEnum(), keyword);
}

// Finds the value of a keyword, or creates it if the feature allows generated values.
// `displayString` may be null, which leaves the display string of an existing value as it is.
ValueId ValueId::GetValueIdForStringValueHelper(const FeatureId& feature, const CXString& keyword,
                                                const CXString* displayString) {
    const ValueDictionaryEntry* entry = ByName().Find(feature.GetFeatureEnum(), keyword);
    // A new value receives the display string on creation, so this path returns before the change
    // below.
    if (entry == nullptr && feature.AreDynamicallyGeneratedValuesAllowed()) {
        return CreateNewValueHelper(feature, keyword, displayString, VAL_UNSPECIFIED);
    }
    // The constructor raises for the unknown keyword.
    const ValueId value = entry != nullptr ? ValueId(entry->GetValueEnum()) : ValueId(feature, keyword);
    if (displayString != nullptr) {
        value.ChangeAssociatedDisplayString(*displayString);
    }
    return value;
}

ValueDictionary& ValueId::GetValueDictionaryInstance() {
    return GetKept<ValueDictionary, KeptObject::kValueDictionary>();
}

const ValueDictionaryEntry& ValueId::GetValueDictionaryEntry() const {
    return ByNumber().GetEntryRef(m_value, kOwnEntry);
}

AttributeValueEnum ValueId::GetSyntax() const {
    return GetValueDictionaryEntry().GetSyntax();
}

const CXString& ValueId::GetValueName() const {
    return GetValueDictionaryEntry().GetKeyword();
}

// A wildcard gives an empty text instead of its keyword.
CXString ValueId::GetAsSemtraString() const {
    return IsWildcard() ? CXString() : GetValueName();
}

const CXString& ValueId::GetDisplayString() const {
    return GetValueDictionaryEntry().GetDisplayString();
}

// Const because the text lives in the dictionary entry and not in this object. The entry is
// reached through a const reference, so a copy is changed and handed back to the dictionary.
void ValueId::ChangeAssociatedDisplayString(const CXString& displayString) const {
    ValueDictionaryEntry changed = GetValueDictionaryEntry();
    changed.SetDisplayString(displayString);
    GetValueDictionaryInstance().ReplaceEntry(changed, changed);
}

const FeatureIdList& ValueId::GetAssociatedFeatures() const {
    return GetValueDictionaryEntry().GetOwningFeatures();
}

bool ValueId::IsAssociatedWithThisFeature(const FeatureId& feature) const {
    return GetAssociatedFeatures().IsFeatureInList(feature);
}

void ValueId::ShareValuesBetweenTheseFeatures(const FeatureId& first, const FeatureId& second) {
    GetValueDictionaryInstance().ShareValuesBetweenTheseFeatures(first, second);
}

// Picks the most telling text available. A generated value shows its keyword, with the number
// added when verbose. Another value shows its enum name, with the keyword in front when verbose.
CXString ValueId::GetDumpDisplayString(bool verbose) const {
    const std::int32_t number = m_value;
    if (IsDynamicallyGeneratedAttributeId()) {
        return verbose ? formatToCXString("%s (%ld)", KeywordForDump(*this), number) : KeywordForDump(*this);
    }
    const CXString& name = GetValueEnumString();
    if (!name.IsEmpty()) {
        return verbose ? formatToCXString("%s (%s)", GetValueName(), name) : name;
    }
    // Without an enum name, the verbose form is the keyword alone and the short form is the number
    // in both bases, so 26 gives `26 (0x1a)`.
    return verbose ? GetValueName() : formatToCXString("%ld (0x%lx)", number, number);
}

// Wildcards in the list contribute empty texts, as `GetAsSemtraString` returns nothing for them.
CXString ValueId::GetSemtraDisplayStringForValueList(const std::vector<ValueId>& values) {
    return JoinTexts(values, [](const ValueId& value) { return value.GetAsSemtraString(); });
}

CXString ValueId::GetVectorOfValuesDumpDisplayString(const std::vector<ValueId>& values) {
    return JoinTexts(values, [](const ValueId& value) { return value.GetDumpDisplayString(false); });
}

}  // namespace orvane
