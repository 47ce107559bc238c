#pragma once

#include <cstdint>
#include <memory>

#include "orvane/FeatureRef/FeatureRef.h"
#include "orvane/FeatureRef/RangeCapability.h"
#include "orvane/Platform/Dimension.h"

namespace orvane {

/// The handle on an integer, which may stand for a length in micrometres.
///
/// A default may also be a list of integers, whose first item counts. Without a default the handle reads 0 when the
/// supported ranges take it in, else the least supported value.
class ORVANE_API IntegerFeatureRef final : public FeatureRef {
public:
    IntegerFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path);
    IntegerFeatureRef(const IntegerFeatureRef& other) = default;

    FeatureRefEnum GetFeatureRefType() const override { return FEATURE_REF_INTEGER_FEATURE; }
    std::unique_ptr<FeatureRef> Clone() const override { return std::make_unique<IntegerFeatureRef>(*this); }

    /// True only for a stored value that is specified.
    bool GetValue(std::int32_t& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    /// True when the default is specified.
    bool GetDefaultValue(std::int32_t& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    bool GetFactoryDefaultValue(std::int32_t& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    std::unique_ptr<AttributeValue> GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const override;

    /// The integer as that many micrometres.
    bool GetDimensionValue(Dimension& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    bool GetDefaultDimensionValue(Dimension& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;

    void SetValue(std::int32_t value);
    /// Stores the length in whole micrometres, rounded to the nearest.
    void SetDimensionValue(const Dimension& value);

    std::unique_ptr<CapabilitiesNode> GetCapabilities() const override;
    std::unique_ptr<const RangeCapability> GetRangeCapabilities() const;

private:
    IntegerFeatureRef& operator=(const IntegerFeatureRef&) = default;
};

}  // namespace orvane
