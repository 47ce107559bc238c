/*
 * Supplies the rules by which the shared scalar template serves lengths, and forwards the public
 * methods of the dimension handle to it. A read, write or default query passes the handle itself
 * to the template, which finds the settings accessors, the wrapping as a DimensionValue and the
 * fallback lengths here. Of the two fallbacks, the one for a missing default depends on the
 * capabilities, while the other is a default-constructed Dimension.
 */
#include "orvane/FeatureRef/DimensionFeatureRef.h"

#include "FeatureRef/ScalarFeatureRefMembers.h"
#include "orvane/Attributes/ScalarValues.h"

namespace orvane {

template <>
struct ScalarRules<DimensionFeatureRef> {
    using Value = Dimension;
    using ValueClass = DimensionValue;
    using Capability = RangeOfDimensionCapability;
    static constexpr bool kTakesListDefault = false;

    static Settings::SettingStateEnum Read(const Settings& settings, const SettingIdentifier& path, Dimension& value) {
        return settings.GetDimensionValue(path, value);
    }
    static void Write(Settings& settings, const SettingIdentifier& path, const Dimension& value) {
        settings.SetDimensionValue(path, value);
    }
    static Dimension Take(const DimensionValue& value) { return value.GetValue(); }
    static std::unique_ptr<DimensionValue> MakeValue(const Dimension& value) {
        return std::make_unique<DimensionValue>(value);
    }
    static Dimension OtherSyntax() { return {}; }
    /// The least supported length.
    static Dimension NoDefault(const CapabilitySource& source, UnsupportedFeatureAssertEnum) {
        // Both bounds start default-constructed, and lower is returned in that state when the
        // setting is unsupported; upper exists because GetRangeValues fills the two together. With
        // a supported range of 100 mm to 300 mm the result is 100 mm.
        Dimension lower;
        Dimension upper;
        if (source.IsSupported()) {
            source.TakeSnapshot<RangeOfDimensionCapability>()->GetRangeValues(lower, upper);
        }
        return lower;
    }
};

DimensionFeatureRef::DimensionFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path)
    : FeatureRef(components, path, FEATURE_REF_DIMENSION_FEATURE) {}

namespace {
using Members = ScalarFeatureRefMembers<DimensionFeatureRef>;
}  // namespace

bool DimensionFeatureRef::GetValue(Dimension& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetValue(*this, value, assert);
}

bool DimensionFeatureRef::GetDefaultValue(Dimension& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultValue(*this, value, assert);
}

bool DimensionFeatureRef::GetFactoryDefaultValue(Dimension& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetFactoryDefaultValue(*this, value, assert);
}

std::unique_ptr<AttributeValue> DimensionFeatureRef::GetDefaultAttributeValue(
    UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultAttributeValue(*this, assert);
}

void DimensionFeatureRef::SetValue(const Dimension& value) {
    Members::SetValue(*this, value);
}

std::unique_ptr<CapabilitiesNode> DimensionFeatureRef::GetCapabilities() const {
    return Members::GetCapabilities(*this);
}

// The snapshot is the one GetCapabilities gets, under its own type, so the range can be read
// without a cast.
std::unique_ptr<const RangeOfDimensionCapability> DimensionFeatureRef::GetRangeOfDimensionCapabilities() const {
    return Members::GetCapabilities(*this);
}

}  // namespace orvane
