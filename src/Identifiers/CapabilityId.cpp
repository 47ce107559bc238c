#include "orvane/Identifiers/CapabilityId.h"

#include <algorithm>
#include <iterator>

#include "Identifiers/DebugNames.h"
#include "Support/KeptObject.h"
#include "orvane/Dictionaries/CapabilityDictionary.h"
#include "orvane/Support/DataModelPerThreadStorage.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

struct TypeKeyword {
    CapabilityTypeEnum type;
    const wchar_t* keyword;
};

constexpr TypeKeyword kTypeKeywords[] = {
    {CAPTYPE_ANY, L"any"},
    {CAPTYPE_INT_RANGE, L"range"},
    {CAPTYPE_DIMENSION_RANGE, L"dimension-range"},
    {CAPTYPE_SUPPORTED_FEATURES, L"features"},
    {CAPTYPE_SUPPORTED_VALUES, L"values"},
    {CAPTYPE_SUPPORTED_CHARS, L"characters"},
    {CAPTYPE_REQUIRED_FEATURES, L"required"},
    {CAPTYPE_USER_DEFINABLE, L"user-definable"},
    {CAPTYPE_IS_SUPPORTED, L"is-supported"},
    {CAPTYPE_LIST_OF_RANGES, L"list-of-ranges"},
};

struct ConstantCapabilityIds {
    const CapabilityId jobFeatures{FEAT_JOB, CAPTYPE_SUPPORTED_FEATURES};
    const CapabilityId others[4] = {
        {FEAT_MEDIA, CAPTYPE_SUPPORTED_VALUES},
        {FEAT_JOB_HOLD_UNTIL, CAPTYPE_SUPPORTED_VALUES},
        {FEAT_SAVE_CONTEXT, CAPTYPE_SUPPORTED_VALUES},
        {FEAT_SAVE_DISPOSITION, CAPTYPE_SUPPORTED_VALUES},
    };
};

template <typename Part>
bool Fits(Part part, Part pattern, Part wildcard) {
    return pattern == wildcard || pattern == part;
}

template <typename Part>
bool FitEitherWay(Part first, Part second, Part wildcard) {
    return first == wildcard || Fits(first, second, wildcard);
}

CXString Describe(const CapabilityId& capability) {
    const FeatureId feature = capability.GetFeatureId();
    if (!CapabilityId::DoesCapabilityIdExist(feature, capability.GetCapabilityTypeEnum())) {
        return feature.GetDumpDisplayString(true);
    }
    return formatToCXString("%s for %s", capability.GetUniqueName(), feature.GetFeatureEnumString());
}

}  // namespace

CapabilityId::CapabilityId(const CXString& keyword)
    : CapabilityId(
          GetCapabilityDictionaryInstance().GetCapabilityNameIndex().GetEntryRef(keyword).GetCapabilityIdRef()) {}

CapabilityId::CapabilityId(const CXString& featureKeyword, const CXString& typeKeyword)
    : CapabilityId(FeatureId(featureKeyword).GetFeatureEnum(), GetCapabilityTypeFromString(typeKeyword)) {}

bool CapabilityId::IsEqualWithWildcards(const AttributeId& other) const noexcept {
    const CapabilityId* pair = other.As<CapabilityId>();
    return pair != nullptr && FitEitherWay(m_feature, pair->m_feature, FEAT_ANY) &&
           FitEitherWay(m_type, pair->m_type, CAPTYPE_ANY);
}

bool CapabilityId::IsEqualWithWildcardsOnlyOnRight(const AttributeId& other) const noexcept {
    const CapabilityId* pattern = other.As<CapabilityId>();
    return pattern != nullptr && Fits(m_feature, pattern->m_feature, FEAT_ANY) &&
           Fits(m_type, pattern->m_type, CAPTYPE_ANY);
}

std::unique_ptr<SettingId> CapabilityId::CloneSettingId() const {
    return std::make_unique<CapabilityId>(*this);
}

CXString CapabilityId::GetCapabilityTypeString() const {
    for (const TypeKeyword& row : kTypeKeywords) {
        if (row.type == m_type) {
            return row.keyword;
        }
    }
    return kUnknownName;
}

CapabilityTypeEnum CapabilityId::GetCapabilityTypeFromString(const CXString& keyword) {
    for (const TypeKeyword& row : kTypeKeywords) {
        if (keyword == row.keyword) {
            return row.type;
        }
    }
    return CAPTYPE_SUPPORTED_FEATURES;
}

bool CapabilityId::DoesCapabilityIdExist(const FeatureId& feature, CapabilityTypeEnum type) {
    return GetCapabilityDictionaryInstance().DoesEntryExist(feature.GetFeatureEnum(), type);
}

bool CapabilityId::DoesCapabilityIdExist(const CXString& keyword) {
    return GetCapabilityDictionaryInstance().GetCapabilityNameIndex().Contains(keyword);
}

std::vector<CapabilityTypeEnum> CapabilityId::GetCapabilityTypes(tagFeatureEnum feature) {
    std::vector<CapabilityTypeEnum> types;
    for (const CapabilityDictionaryEntry* entry :
         GetCapabilityDictionaryInstance().GetCapabilityEnumIndex().Find(feature)) {
        types.push_back(entry->GetCapabilityTypeEnum());
    }
    return types;
}

const CapabilityId& CapabilityId::GetCapabilityIdRef(tagFeatureEnum feature, CapabilityTypeEnum type) {
    return GetCapabilityDictionaryInstance().GetEntryRef(feature, type).GetCapabilityIdRef();
}

const CapabilityId& CapabilityId::GetConstantCapabilityId(tagFeatureEnum feature, CapabilityTypeEnum type) {
    const ConstantCapabilityIds& constants = DataModelPerThreadStorage::GetInstance().Get<ConstantCapabilityIds>();
    const auto found = std::find(std::begin(constants.others), std::end(constants.others), CapabilityId(feature, type));
    return found != std::end(constants.others) ? *found : constants.jobFeatures;
}

void CapabilityId::EnsureCapabilityIdsExistForFeature(const FeatureId& feature) {
    GetCapabilityDictionaryInstance().EnsureCapabilityIdsExistForFeature(feature);
}

CapabilityDictionary& CapabilityId::GetCapabilityDictionaryInstance() {
    return GetKept<CapabilityDictionary, KeptObject::kCapabilityDictionary>();
}

const CapabilityDictionaryEntry& CapabilityId::GetEntry() const {
    return GetCapabilityDictionaryInstance().GetEntryRef(m_feature, m_type);
}

const NestedAttributeId& CapabilityId::GetNestedAttributeId() const {
    return GetEntry();
}

const CXString& CapabilityId::GetUniqueName() const {
    return GetEntry().GetUniqueName();
}

AttributeValueEnum CapabilityId::GetSyntax() const {
    return GetEntry().GetSyntax();
}

SemtraSyntax CapabilityId::GetSemtraSyntax() const {
    return GetEntry().GetSemtraSyntax();
}

SemtraDefinedFlagEnum CapabilityId::GetSemtraDefinedFlagEnum() const {
    return GetEntry().GetSemtraDefinedFlagEnum();
}

AttributeValueEnum CapabilityId::GetUniqueSyntax() const {
    return GetEntry().GetUniqueSyntax();
}

bool CapabilityId::IsListOfValuesParentCapability() const {
    return GetEntry().IsList();
}

CXString CapabilityId::GetCapTypeDebugDisplayString(CapabilityTypeEnum type) {
    return DebugName(
        type, CAPTYPE_ANY,
        {L"CAPTYPE_ANY", L"CAPTYPE_INT_RANGE", L"CAPTYPE_DIMENSION_RANGE", L"CAPTYPE_SUPPORTED_FEATURES",
         L"CAPTYPE_SUPPORTED_VALUES", L"CAPTYPE_SUPPORTED_CHARS", L"CAPTYPE_REQUIRED_FEATURES",
         L"CAPTYPE_USER_DEFINABLE", L"CAPTYPE_IS_SUPPORTED", L"CAPTYPE_LIST_OF_RANGES", L"CAPTYPE_FEATURE_STATE",
         L"CAPTYPE_OPTION_STATE", L"CAPTYPE_UNSPECIFIED_STATE", L"CAPTYPE_NO_MORE_ENUMS"});
}

CXString CapabilityId::GetDumpDisplayString(bool verbose) const {
    return formatToCXString("Cap=%s & %s", verbose ? Describe(*this) : GetUniqueName(), GetCapTypeDebugDisplayString());
}

}  // namespace orvane
