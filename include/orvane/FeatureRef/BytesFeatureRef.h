#pragma once

#include <memory>

#include "orvane/FeatureRef/FeatureRef.h"
#include "orvane/FeatureRef/StringCapability.h"
#include "orvane/Platform/ByteBuffer.h"

namespace orvane {

/// The handle on a setting of bytes, whose capabilities are those of a string. Without a default it reads no bytes.
class ORVANE_API BytesFeatureRef final : public FeatureRef {
public:
    BytesFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path);
    BytesFeatureRef(const BytesFeatureRef& other) = default;

    FeatureRefEnum GetFeatureRefType() const override { return FEATURE_REF_BYTES_FEATURE; }
    std::unique_ptr<FeatureRef> Clone() const override { return std::make_unique<BytesFeatureRef>(*this); }

    /// True only for a stored value that is specified.
    bool GetValue(ByteBuffer& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    /// True when the default is specified.
    bool GetDefaultValue(ByteBuffer& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    bool GetFactoryDefaultValue(ByteBuffer& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    std::unique_ptr<AttributeValue> GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const override;

    void SetValue(const ByteBuffer& value);

    std::unique_ptr<CapabilitiesNode> GetCapabilities() const override;
    std::unique_ptr<const StringCapability> GetStringCapabilities() const;

private:
    BytesFeatureRef& operator=(const BytesFeatureRef&) = default;
};

}  // namespace orvane
