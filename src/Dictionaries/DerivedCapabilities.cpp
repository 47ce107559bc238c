#include "Dictionaries/DerivedCapabilities.h"

namespace orvane {
namespace {

using enum SemtraSyntax::SemtraSyntaxEnum;
using Naming = CapabilityDictionary::Naming;
using Leaf = SemtraSyntax::SemtraSyntaxEnum;
using Capabilities = std::vector<DerivedCapability>;

constexpr wchar_t kSupportedSuffix[] = L"-supported";

constexpr DerivedCapability kIsSupported{CAPTYPE_IS_SUPPORTED};
constexpr DerivedCapability kRange{CAPTYPE_INT_RANGE};
constexpr DerivedCapability kRanges{CAPTYPE_LIST_OF_RANGES};
constexpr DerivedCapability kDimensionRange{CAPTYPE_DIMENSION_RANGE};
constexpr DerivedCapability kMembers{CAPTYPE_SUPPORTED_FEATURES};
constexpr DerivedCapability kCharacters{CAPTYPE_SUPPORTED_CHARS, Naming::kBySuffix};
constexpr DerivedCapability kLength{CAPTYPE_INT_RANGE, Naming::kBySuffix};

DerivedCapability Values(SemtraSyntax list, AttributeValueEnum item = AVTE_OPTION) {
    return {CAPTYPE_SUPPORTED_VALUES, Naming::kByFeature, {item, list.GetSyntaxEnum()}};
}

Capabilities When(bool applies, Capabilities capabilities) {
    return applies ? capabilities : Capabilities();
}

Capabilities OfOption(tagFeatureEnum feature, Leaf leaf) {
    const DerivedCapability values = Values(SemtraSyntax(leaf).Get1setOfSyntax());
    const bool listsIntegers = feature == FEAT_DEV_INSTALLABLE_MEMORY || feature == FEAT_LINE_WEIGHT_ADJUSTMENT;
    switch (leaf) {
        case ESEMTRA_INTEGER: return {listsIntegers ? values : Values(ESEMTRA_1SETOF_RANGE)};
        case ESEMTRA_KEYWORD:
        case ESEMTRA_ENUM:
        case ESEMTRA_MIMEMEDIA: return {values};
        case ESEMTRA_NAME: return {values, kCharacters, kLength};
        case ESEMTRA_URI: return {values, kLength};
        default: return {};
    }
}

DerivedCapability OfInteger(tagFeatureEnum feature) {
    const bool hasGaps =
        feature == FEAT_MEDIA_ORDER_COUNT || feature == FEAT_MEDIA_WEIGHT || feature == FEAT_MEDIA_WEIGHT_GROUPS;
    return hasGaps ? kRanges : kRange;
}

// Only one capability can be called "<keyword>-supported". In the Semtra vocabulary it is a flag, elsewhere the length.
Capabilities OfString(SemtraDefinedFlagEnum semtraDefined, Leaf leaf) {
    switch (leaf) {
        case ESEMTRA_KEYWORD:
        case ESEMTRA_ENUM:
        case ESEMTRA_TEXT:
        case ESEMTRA_NAME:
        case ESEMTRA_URI:
        case ESEMTRA_MIMEMEDIA:
            return semtraDefined == E_IS_SEMTRA_DEFINED ? Capabilities{kIsSupported, kCharacters, kLength}
                                                        : Capabilities{kCharacters, kRange};
        default: return {};
    }
}

bool IsNumeric(AttributeValueEnum syntax) {
    return syntax == AVTE_INTEGER || syntax == AVTE_DIMENSION || syntax == AVTE_RANGEOFINTEGER ||
           syntax == AVTE_RANGEOFDIMENSION;
}

}  // namespace

std::vector<DerivedCapability> DeriveCapabilities(const FeatureId& feature) {
    if (feature.GetUniqueName().EndsWith(kSupportedSuffix)) {
        return {};  // The feature is itself a capability.
    }
    const Leaf leaf = feature.GetSemtraSyntax().GetLeafSyntax().GetSyntaxEnum();
    if (leaf == ESEMTRA_KEYWORD_OR_NAME) {
        return {Values(ESEMTRA_1SETOF_KEYWORD_OR_NAME), kCharacters, kLength};
    }
    switch (feature.GetSyntax()) {
        case AVTE_OPTION: return OfOption(feature.GetFeatureEnum(), leaf);
        case AVTE_STRING: return OfString(feature.GetSemtraDefinedFlagEnum(), leaf);
        case AVTE_INTEGER: return When(leaf == ESEMTRA_INTEGER, {OfInteger(feature.GetFeatureEnum())});
        case AVTE_DIMENSION: return When(leaf == ESEMTRA_INTEGER || leaf == ESEMTRA_DIMENSION, {kDimensionRange});
        case AVTE_RANGEOFINTEGER: return When(leaf == ESEMTRA_RANGE, {kRange});
        case AVTE_RANGEOFDIMENSION:
            return When(leaf == ESEMTRA_RANGE || leaf == ESEMTRA_RANGEOFDIMENSION, {kDimensionRange});
        case AVTE_RESOLUTION:
            return When(leaf == ESEMTRA_RESOLUTION, {Values(ESEMTRA_1SETOF_RESOLUTION, AVTE_RESOLUTION)});
        case AVTE_BYTES: return When(leaf == ESEMTRA_OCTETSTRING, {kCharacters, kLength});
        case AVTE_DATETIME: return When(leaf == ESEMTRA_DATETIME, {kRange});
        case AVTE_LISTOFATTRIBUTES:
            return When(leaf == ESEMTRA_COLLECTION && feature.IsParentFeature() && !feature.IsSemtraContextFeature(),
                        {kMembers});
        default: return {};
    }
}

CXString DeriveCapabilityKeyword(const FeatureId& feature, CapabilityTypeEnum type, Naming naming) {
    const CXString& stem = feature.GetUniqueName();
    if (naming == Naming::kByFeature) {
        return stem + kSupportedSuffix;
    }
    if (type == CAPTYPE_SUPPORTED_CHARS) {
        return stem + L"-characters-supported";
    }
    return stem + (IsNumeric(feature.GetSyntax()) ? L"-range" : L"-length");
}

}  // namespace orvane
