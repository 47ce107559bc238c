#pragma once

#include <algorithm>
#include <array>
#include <iterator>

#include "orvane/Identifiers/FeatureEnum.h"

namespace orvane {

/// The features whose capabilities belong to the job although their values are kept in a media collection.
inline constexpr tagFeatureEnum kMediaFeatures[] = {
    FEAT_MEDIA_KEY,           FEAT_MEDIA_SIZE,          FEAT_MEDIA_SIZE_OPTION,  FEAT_MEDIA_COLOR,
    FEAT_MEDIA_TYPE,          FEAT_MEDIA_ORDER_COUNT,   FEAT_MEDIA_NAME,         FEAT_MEDIA_DRILLED,
    FEAT_MEDIA_WEIGHT,        FEAT_MEDIA_COATING_FRONT, FEAT_MEDIA_COATING_BACK, FEAT_MEDIA_UNCOATED_FINISH,
    FEAT_MEDIA_GRAIN,         FEAT_MEDIA_PRE_PRINTED,   FEAT_MEDIA_RECYCLED,     FEAT_INPUT_TRAY,
    FEAT_MEDIA_SIZE_UNITS,    FEAT_MEDIA_SIDES_COATED,  FEAT_MEDIA_COATING,      FEAT_MEDIA_WEIGHT_OPTION,
    FEAT_NAMED_PAPER_COMMENT, FEAT_TRAY_FEED,
};

/// The same in ascending order. Every step of a path that is read or built asks whether it is one of them.
inline constexpr auto kMediaFeaturesAscending = [] {
    std::array<tagFeatureEnum, std::size(kMediaFeatures)> ascending{};
    std::ranges::copy(kMediaFeatures, ascending.begin());
    std::ranges::sort(ascending);
    return ascending;
}();

inline bool IsMediaFeature(tagFeatureEnum feature) {
    return std::ranges::binary_search(kMediaFeaturesAscending, feature);
}

}  // namespace orvane
