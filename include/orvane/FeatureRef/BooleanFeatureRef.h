#pragma once

#include <memory>

#include "orvane/FeatureRef/BooleanCapability.h"
#include "orvane/FeatureRef/FeatureRef.h"

namespace orvane {

/// The handle on a Boolean setting. Without a default it reads false.
class ORVANE_API BooleanFeatureRef final : public FeatureRef {
public:
    BooleanFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path);
    BooleanFeatureRef(const BooleanFeatureRef& other) = default;

    FeatureRefEnum GetFeatureRefType() const override { return FEATURE_REF_BOOLEAN_FEATURE; }
    std::unique_ptr<FeatureRef> Clone() const override { return std::make_unique<BooleanFeatureRef>(*this); }

    /// True only for a stored value that is specified.
    bool GetValue(bool& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    /// True when the default is specified.
    bool GetDefaultValue(bool& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    bool GetFactoryDefaultValue(bool& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    std::unique_ptr<AttributeValue> GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const override;

    void SetValue(bool value);

    std::unique_ptr<CapabilitiesNode> GetCapabilities() const override;
    std::unique_ptr<const BooleanCapability> GetBooleanCapabilities() const;

private:
    BooleanFeatureRef& operator=(const BooleanFeatureRef&) = default;
};

}  // namespace orvane
