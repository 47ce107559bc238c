#pragma once

#include <memory>

#include "orvane/FeatureRef/FeatureRef.h"
#include "orvane/FeatureRef/RangeOfDimensionCapability.h"
#include "orvane/Platform/Dimension.h"

namespace orvane {

/// The handle on a length. Without a default it reads the least supported length.
class ORVANE_API DimensionFeatureRef final : public FeatureRef {
public:
    DimensionFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path);
    DimensionFeatureRef(const DimensionFeatureRef& other) = default;

    FeatureRefEnum GetFeatureRefType() const override { return FEATURE_REF_DIMENSION_FEATURE; }
    std::unique_ptr<FeatureRef> Clone() const override { return std::make_unique<DimensionFeatureRef>(*this); }

    /// True only for a stored value that is specified.
    bool GetValue(Dimension& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    /// True when the default is specified.
    bool GetDefaultValue(Dimension& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    bool GetFactoryDefaultValue(Dimension& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    std::unique_ptr<AttributeValue> GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const override;

    void SetValue(const Dimension& value);

    std::unique_ptr<CapabilitiesNode> GetCapabilities() const override;
    std::unique_ptr<const RangeOfDimensionCapability> GetRangeOfDimensionCapabilities() const;

private:
    DimensionFeatureRef& operator=(const DimensionFeatureRef&) = default;
};

}  // namespace orvane
