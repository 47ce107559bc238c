#include "orvane/FeatureRef/ResolutionFeatureRef.h"

#include "FeatureRef/ScalarFeatureRefMembers.h"
#include "orvane/Attributes/CompoundValues.h"

namespace orvane {

template <>
struct ScalarRules<ResolutionFeatureRef> {
    using Value = Resolution;
    using ValueClass = ResolutionValue;
    using Capability = ResolutionCapability;
    static constexpr bool kTakesListDefault = false;

    static Settings::SettingStateEnum Read(const Settings& settings, const SettingIdentifier& path, Resolution& value) {
        std::int32_t crossFeed = value.GetCrossFeedValue();
        std::int32_t feed = value.GetFeedValue();
        std::int32_t units = value.GetUnits();
        const Settings::SettingStateEnum state = settings.GetResolutionValues(path, crossFeed, feed, units);
        value = Resolution(crossFeed, feed, units);
        return state;
    }
    static void Write(Settings& settings, const SettingIdentifier& path, const Resolution& value) {
        settings.SetResolutionValues(path, value.GetCrossFeedValue(), value.GetFeedValue(), value.GetUnits());
    }
    static Resolution Take(const ResolutionValue& value) {
        return {value.GetCrossFeed(), value.GetFeed(), value.GetUnits()};
    }
    static std::unique_ptr<ResolutionValue> MakeValue(const Resolution& value) {
        return std::make_unique<ResolutionValue>(value.GetCrossFeedValue(), value.GetFeedValue(), value.GetUnits());
    }
    static Resolution OtherSyntax() { return {0, 0, 0}; }
    /// The first supported resolution.
    static Resolution NoDefault(const CapabilitySource& source, UnsupportedFeatureAssertEnum) {
        if (!source.IsSupported()) {
            return {0, 0, 0};
        }
        const std::unique_ptr<ResolutionCapability> resolutions = source.TakeSnapshot<ResolutionCapability>();
        return resolutions->GetNumberOfValues() > 0 ? resolutions->GetResolutionByIndex(0) : Resolution(0, 0, 0);
    }
};

namespace {
using Members = ScalarFeatureRefMembers<ResolutionFeatureRef>;
}  // namespace

ResolutionFeatureRef::ResolutionFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path)
    : FeatureRef(components, path, FEATURE_REF_RESOLUTION_FEATURE) {}

bool ResolutionFeatureRef::GetValue(Resolution& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetValue(*this, value, assert);
}

bool ResolutionFeatureRef::GetValue(std::int32_t& crossFeed, std::int32_t& feed, std::int32_t& units,
                                    UnsupportedFeatureAssertEnum assert) const {
    Resolution value(crossFeed, feed, units);
    const bool isSpecified = GetValue(value, assert);
    crossFeed = value.GetCrossFeedValue();
    feed = value.GetFeedValue();
    units = value.GetUnits();
    return isSpecified;
}

bool ResolutionFeatureRef::GetDefaultValue(Resolution& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultValue(*this, value, assert);
}

bool ResolutionFeatureRef::GetDefaultValue(std::int32_t& crossFeed, std::int32_t& feed, std::int32_t& units,
                                           UnsupportedFeatureAssertEnum assert) const {
    Resolution value(crossFeed, feed, units);
    const bool isSpecified = GetDefaultValue(value, assert);
    crossFeed = value.GetCrossFeedValue();
    feed = value.GetFeedValue();
    units = value.GetUnits();
    return isSpecified;
}

std::unique_ptr<AttributeValue> ResolutionFeatureRef::GetDefaultAttributeValue(
    UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultAttributeValue(*this, assert);
}

void ResolutionFeatureRef::SetValue(const Resolution& value) {
    Members::SetValue(*this, value);
}

void ResolutionFeatureRef::SetValue(std::int32_t crossFeed, std::int32_t feed, std::int32_t units) {
    SetValue(Resolution(crossFeed, feed, units));
}

std::unique_ptr<CapabilitiesNode> ResolutionFeatureRef::GetCapabilities() const {
    return Members::GetCapabilities(*this);
}

std::unique_ptr<const ResolutionCapability> ResolutionFeatureRef::GetResolutionCapabilities() const {
    return Members::GetCapabilities(*this);
}

}  // namespace orvane
