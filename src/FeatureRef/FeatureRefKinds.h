// Which handle takes which syntax, and the making of a handle by its kind.

#pragma once

#include <memory>
#include <optional>

#include "orvane/FeatureRef/FeatureRef.h"

namespace orvane {

/// The kind of handle for values of the syntax; none for a syntax that no handle names (unspecified, page size).
std::optional<FeatureRefEnum> FindFeatureRefKind(AttributeValueEnum syntax) noexcept;

/// A new handle of the kind; any other number gives a `ListOfFeaturesRef`. Each constructor makes its own test.
std::unique_ptr<FeatureRef> CreateFeatureRef(FeatureRefEnum kind, const FeatureRefComponents& components,
                                             const SettingIdentifier& path);

}  // namespace orvane
