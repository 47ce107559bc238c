#pragma once

#include <cstdint>

namespace orvane {
inline namespace DataModelIds {

/// The number of a feature. Built-in features are listed in FeatureEnum.def; features defined at
/// run time take further numbers, so any 32-bit number is a valid tagFeatureEnum.
enum tagFeatureEnum : std::int32_t {
#define ORVANE_FEATURE(name, number) name = number,
#include "orvane/Identifiers/FeatureEnum.def"
#undef ORVANE_FEATURE
};

}  // namespace DataModelIds
}  // namespace orvane
