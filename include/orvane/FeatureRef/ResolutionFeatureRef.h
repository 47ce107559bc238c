#pragma once

#include <cstdint>
#include <memory>

#include "orvane/Attributes/Resolution.h"
#include "orvane/FeatureRef/FeatureRef.h"
#include "orvane/FeatureRef/ResolutionCapability.h"

namespace orvane {

/// The handle on a resolution. Without a default it reads the first supported resolution, or (0, 0, 0).
class ORVANE_API ResolutionFeatureRef final : public FeatureRef {
public:
    ResolutionFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path);
    ResolutionFeatureRef(const ResolutionFeatureRef& other) = default;

    FeatureRefEnum GetFeatureRefType() const override { return FEATURE_REF_RESOLUTION_FEATURE; }
    std::unique_ptr<FeatureRef> Clone() const override { return std::make_unique<ResolutionFeatureRef>(*this); }

    /// True only for a stored value that is specified.
    bool GetValue(Resolution& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    bool GetValue(std::int32_t& crossFeed, std::int32_t& feed, std::int32_t& units,
                  UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    /// True when the default is specified.
    bool GetDefaultValue(Resolution& value, UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    bool GetDefaultValue(std::int32_t& crossFeed, std::int32_t& feed, std::int32_t& units,
                         UnsupportedFeatureAssertEnum assert = UFA_USUAL_CHECK) const;
    std::unique_ptr<AttributeValue> GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const override;

    void SetValue(const Resolution& value);
    void SetValue(std::int32_t crossFeed, std::int32_t feed, std::int32_t units);

    std::unique_ptr<CapabilitiesNode> GetCapabilities() const override;
    std::unique_ptr<const ResolutionCapability> GetResolutionCapabilities() const;

private:
    ResolutionFeatureRef& operator=(const ResolutionFeatureRef&) = default;
};

}  // namespace orvane
