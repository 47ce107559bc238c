/*
 * Gives the date-and-time handle its behaviour by filling in a rules struct for the shared scalar
 * template and forwarding the public methods to that template. The rules say how a UtcTime is read
 * from and written to the settings, how it is wrapped as a DateTimeValue, and which fallback
 * values the template can ask for. Both fallbacks are the start of the present local hour, so two
 * calls made in different hours give different times.
 */
#include "orvane/FeatureRef/DateTimeFeatureRef.h"

#include <ctime>

#include "FeatureRef/ScalarFeatureRefMembers.h"
#include "orvane/Attributes/ScalarValues.h"

namespace orvane {
namespace {

/// The start of the present hour in the local time zone.
UtcTime GetStartOfThisHour() {
    UtcTime now;
    // The cut is made in local time because zone offsets need not be whole hours: at UTC+5:30,
    // 10:10 UTC is 15:40 local and becomes 15:00, which is 09:30 UTC, where cutting the UTC time
    // would give 10:00.
    std::tm local = now.GetTimeInCurrentTimeZone();
    local.tm_min = 0;
    local.tm_sec = 0;
    now.SetWithTmStructInCurrentTimeZone(local);
    return now;
}

}  // namespace

// This specialization has to come before the first use that instantiates ScalarRules for this
// handle, so it stands above the Members alias and the methods.
template <>
struct ScalarRules<DateTimeFeatureRef> {
    using Value = UtcTime;
    using ValueClass = DateTimeValue;
    using Capability = BooleanCapability;
    static constexpr bool kTakesListDefault = false;

    static Settings::SettingStateEnum Read(const Settings& settings, const SettingIdentifier& path, UtcTime& value) {
        return settings.GetDateTimeValue(path, value);
    }
    static void Write(Settings& settings, const SettingIdentifier& path, const UtcTime& value) {
        settings.SetDateTimeValue(path, value);
    }
    static UtcTime Take(const DateTimeValue& value) { return value.GetValue(); }
    static std::unique_ptr<DateTimeValue> MakeValue(const UtcTime& value) {
        return std::make_unique<DateTimeValue>(value);
    }
    static UtcTime OtherSyntax() { return GetStartOfThisHour(); }
    /// The answer is only remembered.
    static UtcTime NoDefault(const CapabilitySource& source, UnsupportedFeatureAssertEnum) {
        source.IsSupported();
        return GetStartOfThisHour();
    }
};

DateTimeFeatureRef::DateTimeFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path)
    : FeatureRef(components, path, FEATURE_REF_DATETIME_FEATURE) {}

namespace {
using Members = ScalarFeatureRefMembers<DateTimeFeatureRef>;
}  // namespace

bool DateTimeFeatureRef::GetValue(UtcTime& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetValue(*this, value, assert);
}

bool DateTimeFeatureRef::GetDefaultValue(UtcTime& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultValue(*this, value, assert);
}

bool DateTimeFeatureRef::GetFactoryDefaultValue(UtcTime& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetFactoryDefaultValue(*this, value, assert);
}

std::unique_ptr<AttributeValue> DateTimeFeatureRef::GetDefaultAttributeValue(
    UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultAttributeValue(*this, assert);
}

void DateTimeFeatureRef::SetValue(const UtcTime& value) {
    Members::SetValue(*this, value);
}

std::unique_ptr<CapabilitiesNode> DateTimeFeatureRef::GetCapabilities() const {
    return Members::GetCapabilities(*this);
}

std::unique_ptr<const BooleanCapability> DateTimeFeatureRef::GetBooleanCapabilities() const {
    return Members::GetCapabilities(*this);
}

}  // namespace orvane
