#pragma once

#include <span>

#include "orvane/Identifiers/FeatureEnum.h"

namespace orvane {

/// The built-in features that take the same option values as this one, itself included; empty when it shares with none.
std::span<const tagFeatureEnum> SharingGroupOf(tagFeatureEnum feature);

}  // namespace orvane
