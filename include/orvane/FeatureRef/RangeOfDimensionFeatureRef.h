#pragma once

#include <memory>

#include "orvane/FeatureRef/FeatureRef.h"
#include "orvane/FeatureRef/RangeOfDimensionCapability.h"
#include "orvane/Platform/Dimension.h"

namespace orvane {

/// The handle on a range of lengths. Without a default it reads the supported range.
class ORVANE_API RangeOfDimensionFeatureRef final : public FeatureRef {
public:
    RangeOfDimensionFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path);
    RangeOfDimensionFeatureRef(const RangeOfDimensionFeatureRef& other) = default;

    FeatureRefEnum GetFeatureRefType() const override { return FEATURE_REF_RANGE_OF_DIMENSION_FEATURE; }
    std::unique_ptr<FeatureRef> Clone() const override { return std::make_unique<RangeOfDimensionFeatureRef>(*this); }

    /// True only for a stored value that is specified.
    bool GetValue(Dimension& lower, Dimension& upper, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    /// True when the default is specified.
    bool GetDefaultValue(Dimension& lower, Dimension& upper,
                         UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    /// Its bounds are in order.
    std::unique_ptr<AttributeValue> GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const override;

    /// The bounds may come in either order.
    void SetValue(const Dimension& lower, const Dimension& upper);

    std::unique_ptr<CapabilitiesNode> GetCapabilities() const override;
    std::unique_ptr<const RangeOfDimensionCapability> GetRangeOfDimensionCapabilities() const;

private:
    RangeOfDimensionFeatureRef& operator=(const RangeOfDimensionFeatureRef&) = default;
};

}  // namespace orvane
