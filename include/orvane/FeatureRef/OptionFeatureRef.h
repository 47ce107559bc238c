#pragma once

#include <memory>

#include "orvane/FeatureRef/FeatureRef.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CXString.h"

namespace orvane {

/// The handle on an option, and on a page size.
///
/// A default may also be a list of options, whose first item counts. Without a default the handle reads the first
/// supported option, or `VAL_UNSPECIFIED` when there is none.
class ORVANE_API OptionFeatureRef final : public FeatureRef {
public:
    OptionFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path);
    OptionFeatureRef(const OptionFeatureRef& other) = default;

    FeatureRefEnum GetFeatureRefType() const override { return FEATURE_REF_OPTION_FEATURE; }
    std::unique_ptr<FeatureRef> Clone() const override { return std::make_unique<OptionFeatureRef>(*this); }

    /// True only for a stored value that is specified.
    bool GetValue(ValueId& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    /// The stored option while it is specified, else `VAL_UNSPECIFIED`. Defaults play no part.
    ValueId GetValue(UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    /// True when the default is specified.
    bool GetDefaultValue(ValueId& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    /// The option of the default, or `VAL_UNSPECIFIED`. The capabilities play no part.
    ValueId GetDefaultValue() const;
    bool GetFactoryDefaultValue(ValueId& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    std::unique_ptr<AttributeValue> GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const override;

    /// Stores the option, unspecified unless `specified`. The last argument has no effect.
    void SetValue(const ValueId& value, bool specified = true, bool = true);
    /// Stores the option with this keyword, which the capabilities define when the feature lacks it, and returns it.
    /// When the keyword is refused, nothing is written.
    ValueId SetValue(const CXString& keyword, bool specified = true);

    std::unique_ptr<CapabilitiesNode> GetCapabilities() const override;
    std::unique_ptr<const OptionCapability> GetOptionCapabilities() const;

private:
    OptionFeatureRef& operator=(const OptionFeatureRef&) = default;
};

}  // namespace orvane
