/*
 * Lets the shared scalar template handle whole numbers, and adds access to the same setting as a
 * length in micrometres. The plain methods forward to the template with the rules defined here,
 * and the length methods go through the plain ones, so both views share one stored integer, the
 * same defaults and the same notion of being specified.
 */
#include "orvane/FeatureRef/IntegerFeatureRef.h"

#include "FeatureRef/ScalarFeatureRefMembers.h"
#include "orvane/Attributes/ScalarValues.h"

namespace orvane {

template <>
struct ScalarRules<IntegerFeatureRef> {
    using Value = std::int32_t;
    using ValueClass = IntegerValue;
    using Capability = RangeCapability;
    static constexpr bool kTakesListDefault = true;

    static Settings::SettingStateEnum Read(const Settings& settings, const SettingIdentifier& path,
                                           std::int32_t& value) {
        return settings.GetIntegerValue(path, value);
    }
    static void Write(Settings& settings, const SettingIdentifier& path, std::int32_t value) {
        settings.SetIntegerValue(path, value);
    }
    static std::int32_t Take(const IntegerValue& value) { return value.GetValue(); }
    static std::unique_ptr<IntegerValue> MakeValue(std::int32_t value) { return std::make_unique<IntegerValue>(value); }
    /// 0 where the supported ranges take it in, else their least value.
    static std::int32_t NoDefault(const CapabilitySource& source, UnsupportedFeatureAssertEnum) {
        // Without support there is no range to consult, so the snapshot is not taken.
        if (!source.IsSupported()) {
            return 0;
        }
        // The ranges are reduced to one span from least to greatest. A span of -5 to 5 gives 0, 10
        // to 40 gives 10, and -9 to -3 gives -9.
        const RangeOfInteger span = source.TakeSnapshot<RangeCapability>()->GetLargestAndSmallestRangeValues();
        return span.IsInRange(0) ? 0 : span.GetLowerBound();
    }
};

namespace {

using Members = ScalarFeatureRefMembers<IntegerFeatureRef>;

// The unit is fixed here for reading and in SetDimensionValue for writing, and the two must agree.
// A stored 210000 becomes 210 mm.
Dimension AsMicrometres(std::int32_t value) {
    return Dimension(Number(value), Dimension::kMicrometres);
}

}  // namespace

IntegerFeatureRef::IntegerFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path)
    : FeatureRef(components, path, FEATURE_REF_INTEGER_FEATURE) {}

bool IntegerFeatureRef::GetValue(std::int32_t& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetValue(*this, value, assert);
}

bool IntegerFeatureRef::GetDefaultValue(std::int32_t& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultValue(*this, value, assert);
}

bool IntegerFeatureRef::GetFactoryDefaultValue(std::int32_t& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetFactoryDefaultValue(*this, value, assert);
}

std::unique_ptr<AttributeValue> IntegerFeatureRef::GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultAttributeValue(*this, assert);
}

bool IntegerFeatureRef::GetDimensionValue(Dimension& value, UnsupportedFeatureAssertEnum assert) const {
    std::int32_t micrometres = 0;
    const bool isSpecified = GetValue(micrometres, assert);
    // The length is set even when the setting is unspecified; the return value tells the two cases
    // apart.
    value = AsMicrometres(micrometres);
    return isSpecified;
}

bool IntegerFeatureRef::GetDefaultDimensionValue(Dimension& value, UnsupportedFeatureAssertEnum assert) const {
    std::int32_t micrometres = 0;
    const bool isSpecified = GetDefaultValue(micrometres, assert);
    value = AsMicrometres(micrometres);
    return isSpecified;
}

void IntegerFeatureRef::SetValue(std::int32_t value) {
    Members::SetValue(*this, value);
}

void IntegerFeatureRef::SetDimensionValue(const Dimension& value) {
    // The conversion to micrometres comes before the number is made whole, so 8.5 inches becomes
    // 215900 and is not first cut to 8.
    SetValue(value.GetValue(Dimension::kMicrometres).GetIntValue(kRoundingTerm));
}

std::unique_ptr<CapabilitiesNode> IntegerFeatureRef::GetCapabilities() const {
    return Members::GetCapabilities(*this);
}

std::unique_ptr<const RangeCapability> IntegerFeatureRef::GetRangeCapabilities() const {
    return Members::GetCapabilities(*this);
}

}  // namespace orvane
