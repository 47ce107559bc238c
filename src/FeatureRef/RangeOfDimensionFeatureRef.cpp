#include "orvane/FeatureRef/RangeOfDimensionFeatureRef.h"

#include <utility>

#include "FeatureRef/ScalarFeatureRefMembers.h"
#include "orvane/Attributes/CompoundValues.h"

namespace orvane {

template <>
struct ScalarRules<RangeOfDimensionFeatureRef> {
    using Value = std::pair<Dimension, Dimension>;
    using ValueClass = RangeOfDimensionValue;
    using Capability = RangeOfDimensionCapability;
    static constexpr bool kTakesListDefault = false;

    static Settings::SettingStateEnum Read(const Settings& settings, const SettingIdentifier& path, Value& value) {
        return settings.GetDimensionRangeValues(path, value.first, value.second);
    }
    static void Write(Settings& settings, const SettingIdentifier& path, const Value& value) {
        settings.SetDimensionRangeValues(path, value.first, value.second);
    }
    static Value Take(const RangeOfDimensionValue& value) { return {value.GetLowerBound(), value.GetUpperBound()}; }
    static std::unique_ptr<RangeOfDimensionValue> MakeValue(const Value& value) {
        return std::make_unique<RangeOfDimensionValue>(value.first, value.second);
    }
    static Value OtherSyntax() { return {}; }
    /// The supported range.
    static Value NoDefault(const CapabilitySource& source, UnsupportedFeatureAssertEnum) {
        Value range;
        if (source.IsSupported()) {
            source.TakeSnapshot<RangeOfDimensionCapability>()->GetRangeValues(range.first, range.second);
        }
        return range;
    }
};

namespace {
using Members = ScalarFeatureRefMembers<RangeOfDimensionFeatureRef>;
}  // namespace

RangeOfDimensionFeatureRef::RangeOfDimensionFeatureRef(const FeatureRefComponents& components,
                                                       const SettingIdentifier& path)
    : FeatureRef(components, path, FEATURE_REF_RANGE_OF_DIMENSION_FEATURE) {}

bool RangeOfDimensionFeatureRef::GetValue(Dimension& lower, Dimension& upper,
                                          UnsupportedFeatureAssertEnum assert) const {
    std::pair range(lower, upper);
    const bool isSpecified = Members::GetValue(*this, range, assert);
    std::tie(lower, upper) = range;
    return isSpecified;
}

bool RangeOfDimensionFeatureRef::GetDefaultValue(Dimension& lower, Dimension& upper,
                                                 UnsupportedFeatureAssertEnum assert) const {
    std::pair range(lower, upper);
    const bool isSpecified = Members::GetDefaultValue(*this, range, assert);
    std::tie(lower, upper) = range;
    return isSpecified;
}

std::unique_ptr<AttributeValue> RangeOfDimensionFeatureRef::GetDefaultAttributeValue(
    UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultAttributeValue(*this, assert);
}

void RangeOfDimensionFeatureRef::SetValue(const Dimension& lower, const Dimension& upper) {
    Members::SetValue(*this, {lower, upper});
}

std::unique_ptr<CapabilitiesNode> RangeOfDimensionFeatureRef::GetCapabilities() const {
    return Members::GetCapabilities(*this);
}

std::unique_ptr<const RangeOfDimensionCapability> RangeOfDimensionFeatureRef::GetRangeOfDimensionCapabilities() const {
    return Members::GetCapabilities(*this);
}

}  // namespace orvane
