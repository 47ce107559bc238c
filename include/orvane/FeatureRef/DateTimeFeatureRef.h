#pragma once

#include <memory>

#include "orvane/FeatureRef/BooleanCapability.h"
#include "orvane/FeatureRef/FeatureRef.h"
#include "orvane/Platform/UtcTime.h"

namespace orvane {

/// The handle on a date and time. Without a default it reads the start of the present local hour.
class ORVANE_API DateTimeFeatureRef final : public FeatureRef {
public:
    DateTimeFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path);
    DateTimeFeatureRef(const DateTimeFeatureRef& other) = default;

    FeatureRefEnum GetFeatureRefType() const override { return FEATURE_REF_DATETIME_FEATURE; }
    std::unique_ptr<FeatureRef> Clone() const override { return std::make_unique<DateTimeFeatureRef>(*this); }

    /// True only for a stored value that is specified.
    bool GetValue(UtcTime& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    /// True when the default is specified.
    bool GetDefaultValue(UtcTime& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    bool GetFactoryDefaultValue(UtcTime& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    std::unique_ptr<AttributeValue> GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const override;

    void SetValue(const UtcTime& value);

    std::unique_ptr<CapabilitiesNode> GetCapabilities() const override;
    std::unique_ptr<const BooleanCapability> GetBooleanCapabilities() const;

private:
    DateTimeFeatureRef& operator=(const DateTimeFeatureRef&) = default;
};

}  // namespace orvane
