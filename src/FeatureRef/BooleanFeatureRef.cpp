#include "orvane/FeatureRef/BooleanFeatureRef.h"

#include "FeatureRef/ScalarFeatureRefMembers.h"
#include "orvane/Attributes/ScalarValues.h"

namespace orvane {

template <>
struct ScalarRules<BooleanFeatureRef> {
    using Value = bool;
    using ValueClass = BooleanValue;
    using Capability = BooleanCapability;
    static constexpr bool kTakesListDefault = false;

    static Settings::SettingStateEnum Read(const Settings& settings, const SettingIdentifier& path, bool& value) {
        return settings.GetBooleanValue(path, value);
    }
    static void Write(Settings& settings, const SettingIdentifier& path, bool value) {
        settings.SetBooleanValue(path, value);
    }
    static bool Take(const BooleanValue& value) { return value.GetValue(); }
    static std::unique_ptr<BooleanValue> MakeValue(bool value) { return std::make_unique<BooleanValue>(value); }
    static bool OtherSyntax() { return false; }
    /// The answer is only remembered, and two ways of reading do not even ask.
    static bool NoDefault(const CapabilitySource& source, UnsupportedFeatureAssertEnum assert) {
        if (assert != UFA_NEVER_CHECK && assert != UFA_SKIP_CHECK) {
            source.IsSupported();
        }
        return false;
    }
};

namespace {
using Members = ScalarFeatureRefMembers<BooleanFeatureRef>;
}  // namespace

BooleanFeatureRef::BooleanFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path)
    : FeatureRef(components, path, FEATURE_REF_BOOLEAN_FEATURE) {}

bool BooleanFeatureRef::GetValue(bool& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetValue(*this, value, assert);
}

bool BooleanFeatureRef::GetDefaultValue(bool& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultValue(*this, value, assert);
}

bool BooleanFeatureRef::GetFactoryDefaultValue(bool& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetFactoryDefaultValue(*this, value, assert);
}

std::unique_ptr<AttributeValue> BooleanFeatureRef::GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultAttributeValue(*this, assert);
}

void BooleanFeatureRef::SetValue(bool value) {
    Members::SetValue(*this, value);
}

std::unique_ptr<CapabilitiesNode> BooleanFeatureRef::GetCapabilities() const {
    return Members::GetCapabilities(*this);
}

std::unique_ptr<const BooleanCapability> BooleanFeatureRef::GetBooleanCapabilities() const {
    return Members::GetCapabilities(*this);
}

}  // namespace orvane
