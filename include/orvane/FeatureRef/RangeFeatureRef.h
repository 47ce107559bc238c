#pragma once

#include <cstdint>
#include <memory>

#include "orvane/FeatureRef/FeatureRef.h"
#include "orvane/FeatureRef/RangeCapability.h"

namespace orvane {

/// The handle on a range of integers.
///
/// A default may also be a list of ranges, whose first item counts. Without a default the handle reads the first
/// supported range.
class ORVANE_API RangeFeatureRef final : public FeatureRef {
public:
    RangeFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path);
    RangeFeatureRef(const RangeFeatureRef& other) = default;

    FeatureRefEnum GetFeatureRefType() const override { return FEATURE_REF_RANGE_FEATURE; }
    std::unique_ptr<FeatureRef> Clone() const override { return std::make_unique<RangeFeatureRef>(*this); }

    /// True only for a stored value that is specified.
    bool GetValue(std::int32_t& lower, std::int32_t& upper,
                  UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    /// True when the default is specified.
    bool GetDefaultValue(std::int32_t& lower, std::int32_t& upper,
                         UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    /// Its bounds are in order.
    std::unique_ptr<AttributeValue> GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const override;

    /// The bounds may come in either order.
    void SetValue(std::int32_t lower, std::int32_t upper);

    std::unique_ptr<CapabilitiesNode> GetCapabilities() const override;
    std::unique_ptr<const RangeCapability> GetRangeCapabilities() const;

private:
    RangeFeatureRef& operator=(const RangeFeatureRef&) = default;
};

}  // namespace orvane
