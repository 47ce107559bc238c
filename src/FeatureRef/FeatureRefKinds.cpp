/*
 * Maps a value syntax to the kind of handle that serves it, and a kind to the class that is built.
 * A caller can look up the kind first and then create the handle, whose constructor derives the
 * kind again from the path and raises if the two disagree. The table and the switch therefore have
 * to stay in step with the kind each handle class passes to FeatureRef.
 */
#include "FeatureRef/FeatureRefKinds.h"

#include <algorithm>

#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"

namespace orvane {
namespace {

struct KindOfSyntax {
    AttributeValueEnum syntax;
    FeatureRefEnum kind;
};

// Each syntax stands here once, since the search stops at the first match and a second row for it
// would have no effect. A new row needs its case in CreateFeatureRef, or it would end up as a
// ListOfFeaturesRef.
constexpr KindOfSyntax kKindsOfSyntaxes[] = {
    {AVTE_OPTION, FEATURE_REF_OPTION_FEATURE},
    {AVTE_INTEGER, FEATURE_REF_INTEGER_FEATURE},
    {AVTE_DIMENSION, FEATURE_REF_DIMENSION_FEATURE},
    {AVTE_STRING, FEATURE_REF_STRING_FEATURE},
    {AVTE_BOOLEAN, FEATURE_REF_BOOLEAN_FEATURE},
    {AVTE_RANGEOFINTEGER, FEATURE_REF_RANGE_FEATURE},
    {AVTE_RANGEOFDIMENSION, FEATURE_REF_RANGE_OF_DIMENSION_FEATURE},
    {AVTE_RESOLUTION, FEATURE_REF_RESOLUTION_FEATURE},
    {AVTE_LISTOFVALUES, FEATURE_REF_LIST_OF_VALUES},
    {AVTE_LISTOFATTRIBUTES, FEATURE_REF_LIST_OF_FEATURES},
    {AVTE_BYTES, FEATURE_REF_BYTES_FEATURE},
    {AVTE_DATETIME, FEATURE_REF_DATETIME_FEATURE},
};

template <typename Handle>
std::unique_ptr<FeatureRef> Create(const FeatureRefComponents& components, const SettingIdentifier& path) {
    return std::make_unique<Handle>(components, path);
}

}  // namespace

std::optional<FeatureRefEnum> FindFeatureRefKind(AttributeValueEnum syntax) noexcept {
    const auto* found = std::ranges::find(kKindsOfSyntaxes, syntax, &KindOfSyntax::syntax);
    return found != std::end(kKindsOfSyntaxes) ? std::optional(found->kind) : std::nullopt;
}

std::unique_ptr<FeatureRef> CreateFeatureRef(FeatureRefEnum kind, const FeatureRefComponents& components,
                                             const SettingIdentifier& path) {
    switch (kind) {
        case FEATURE_REF_LIST_OF_VALUES: return Create<ListOfValuesRef>(components, path);
        case FEATURE_REF_OPTION_FEATURE: return Create<OptionFeatureRef>(components, path);
        case FEATURE_REF_INTEGER_FEATURE: return Create<IntegerFeatureRef>(components, path);
        case FEATURE_REF_DIMENSION_FEATURE: return Create<DimensionFeatureRef>(components, path);
        case FEATURE_REF_STRING_FEATURE: return Create<StringFeatureRef>(components, path);
        case FEATURE_REF_RESOLUTION_FEATURE: return Create<ResolutionFeatureRef>(components, path);
        case FEATURE_REF_RANGE_FEATURE: return Create<RangeFeatureRef>(components, path);
        case FEATURE_REF_RANGE_OF_DIMENSION_FEATURE: return Create<RangeOfDimensionFeatureRef>(components, path);
        case FEATURE_REF_BOOLEAN_FEATURE: return Create<BooleanFeatureRef>(components, path);
        case FEATURE_REF_BYTES_FEATURE: return Create<BytesFeatureRef>(components, path);
        case FEATURE_REF_DATETIME_FEATURE: return Create<DateTimeFeatureRef>(components, path);
        // The switch has no default label, so a compiler can warn when a new kind lacks a case;
        // this kind and any number outside the enum reach the return below.
        case FEATURE_REF_LIST_OF_FEATURES: break;
    }
    return Create<ListOfFeaturesRef>(components, path);
}

}  // namespace orvane
