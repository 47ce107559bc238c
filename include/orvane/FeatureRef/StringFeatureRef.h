#pragma once

#include <memory>

#include "orvane/FeatureRef/FeatureRef.h"
#include "orvane/FeatureRef/StringCapability.h"
#include "orvane/Platform/CXString.h"

namespace orvane {

/// The handle on a text. Without a default it reads the empty text.
class ORVANE_API StringFeatureRef final : public FeatureRef {
public:
    StringFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path);
    StringFeatureRef(const StringFeatureRef& other) = default;

    FeatureRefEnum GetFeatureRefType() const override { return FEATURE_REF_STRING_FEATURE; }
    std::unique_ptr<FeatureRef> Clone() const override { return std::make_unique<StringFeatureRef>(*this); }

    /// True only for a stored value that is specified.
    bool GetValue(CXString& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    /// True when the default is specified.
    bool GetDefaultValue(CXString& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    bool GetFactoryDefaultValue(CXString& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    std::unique_ptr<AttributeValue> GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const override;

    void SetValue(const CXString& value);

    std::unique_ptr<CapabilitiesNode> GetCapabilities() const override;
    std::unique_ptr<const StringCapability> GetStringCapabilities() const;

private:
    StringFeatureRef& operator=(const StringFeatureRef&) = default;
};

}  // namespace orvane
