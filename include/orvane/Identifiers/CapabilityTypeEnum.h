#pragma once

#include <cstdint>

namespace orvane {
inline namespace DataModelIds {

/// What a capability says about its feature.
enum CapabilityTypeEnum : std::int32_t {
    CAPTYPE_ANY = 24001,  ///< The wildcard.
    CAPTYPE_INT_RANGE,    ///< A range of integers, or the length range of a text.
    CAPTYPE_DIMENSION_RANGE,
    CAPTYPE_SUPPORTED_FEATURES,  ///< The members that a collection supports.
    CAPTYPE_SUPPORTED_VALUES,
    CAPTYPE_SUPPORTED_CHARS,
    CAPTYPE_REQUIRED_FEATURES,
    CAPTYPE_USER_DEFINABLE,
    CAPTYPE_IS_SUPPORTED,
    CAPTYPE_LIST_OF_RANGES,
    CAPTYPE_FEATURE_STATE,
    CAPTYPE_OPTION_STATE,
    CAPTYPE_UNSPECIFIED_STATE,
    CAPTYPE_NO_MORE_ENUMS,  ///< The end marker. In a setting path it means "no capability".
};

}  // namespace DataModelIds
}  // namespace orvane
