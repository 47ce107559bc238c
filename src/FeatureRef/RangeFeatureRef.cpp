#include "orvane/FeatureRef/RangeFeatureRef.h"

#include <utility>

#include "FeatureRef/ScalarFeatureRefMembers.h"
#include "orvane/Attributes/CompoundValues.h"

namespace orvane {

template <>
struct ScalarRules<RangeFeatureRef> {
    using Value = std::pair<std::int32_t, std::int32_t>;
    using ValueClass = RangeOfIntegerValue;
    using Capability = RangeCapability;
    static constexpr bool kTakesListDefault = true;

    static Settings::SettingStateEnum Read(const Settings& settings, const SettingIdentifier& path, Value& value) {
        return settings.GetRangeValues(path, value.first, value.second);
    }
    static void Write(Settings& settings, const SettingIdentifier& path, const Value& value) {
        settings.SetRangeValues(path, value.first, value.second);
    }
    static Value Take(const RangeOfIntegerValue& value) { return {value.GetLowerBound(), value.GetUpperBound()}; }
    static std::unique_ptr<RangeOfIntegerValue> MakeValue(const Value& value) {
        return std::make_unique<RangeOfIntegerValue>(value.first, value.second);
    }
    /// The first supported range; there is always one.
    static Value NoDefault(const CapabilitySource& source, UnsupportedFeatureAssertEnum) {
        Value range{0, 0};
        if (source.IsSupported()) {
            source.TakeSnapshot<RangeCapability>()->GetRangeValues(range.first, range.second);
        }
        return range;
    }
};

namespace {
using Members = ScalarFeatureRefMembers<RangeFeatureRef>;
}  // namespace

RangeFeatureRef::RangeFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path)
    : FeatureRef(components, path, FEATURE_REF_RANGE_FEATURE) {}

bool RangeFeatureRef::GetValue(std::int32_t& lower, std::int32_t& upper, UnsupportedFeatureAssertEnum assert) const {
    std::pair range(lower, upper);
    const bool isSpecified = Members::GetValue(*this, range, assert);
    std::tie(lower, upper) = range;
    return isSpecified;
}

bool RangeFeatureRef::GetDefaultValue(std::int32_t& lower, std::int32_t& upper,
                                      UnsupportedFeatureAssertEnum assert) const {
    std::pair range(lower, upper);
    const bool isSpecified = Members::GetDefaultValue(*this, range, assert);
    std::tie(lower, upper) = range;
    return isSpecified;
}

std::unique_ptr<AttributeValue> RangeFeatureRef::GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultAttributeValue(*this, assert);
}

void RangeFeatureRef::SetValue(std::int32_t lower, std::int32_t upper) {
    Members::SetValue(*this, {lower, upper});
}

std::unique_ptr<CapabilitiesNode> RangeFeatureRef::GetCapabilities() const {
    return Members::GetCapabilities(*this);
}

std::unique_ptr<const RangeCapability> RangeFeatureRef::GetRangeCapabilities() const {
    return Members::GetCapabilities(*this);
}

}  // namespace orvane
