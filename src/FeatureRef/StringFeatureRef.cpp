#include "orvane/FeatureRef/StringFeatureRef.h"

#include "FeatureRef/ScalarFeatureRefMembers.h"
#include "orvane/Attributes/ScalarValues.h"

namespace orvane {

template <>
struct ScalarRules<StringFeatureRef> {
    using Value = CXString;
    using ValueClass = StringValue;
    using Capability = StringCapability;
    static constexpr bool kTakesListDefault = false;

    static Settings::SettingStateEnum Read(const Settings& settings, const SettingIdentifier& path, CXString& value) {
        return settings.GetStringValue(path, value);
    }
    static void Write(Settings& settings, const SettingIdentifier& path, const CXString& value) {
        settings.SetStringValue(path, value);
    }
    static CXString Take(const StringValue& value) { return value.GetValue(); }
    static std::unique_ptr<StringValue> MakeValue(const CXString& value) {
        return std::make_unique<StringValue>(value);
    }
    static CXString OtherSyntax() { return {}; }
    /// The answer is only remembered.
    static CXString NoDefault(const CapabilitySource& source, UnsupportedFeatureAssertEnum) {
        source.IsSupported();
        return {};
    }
};

StringFeatureRef::StringFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path)
    : FeatureRef(components, path, FEATURE_REF_STRING_FEATURE) {}

namespace {
using Members = ScalarFeatureRefMembers<StringFeatureRef>;
}  // namespace

bool StringFeatureRef::GetValue(CXString& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetValue(*this, value, assert);
}

bool StringFeatureRef::GetDefaultValue(CXString& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultValue(*this, value, assert);
}

bool StringFeatureRef::GetFactoryDefaultValue(CXString& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetFactoryDefaultValue(*this, value, assert);
}

std::unique_ptr<AttributeValue> StringFeatureRef::GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultAttributeValue(*this, assert);
}

void StringFeatureRef::SetValue(const CXString& value) {
    Members::SetValue(*this, value);
}

std::unique_ptr<CapabilitiesNode> StringFeatureRef::GetCapabilities() const {
    return Members::GetCapabilities(*this);
}

std::unique_ptr<const StringCapability> StringFeatureRef::GetStringCapabilities() const {
    return Members::GetCapabilities(*this);
}

}  // namespace orvane
