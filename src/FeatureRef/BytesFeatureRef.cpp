#include "orvane/FeatureRef/BytesFeatureRef.h"

#include "FeatureRef/ScalarFeatureRefMembers.h"
#include "orvane/Attributes/ScalarValues.h"

namespace orvane {

template <>
struct ScalarRules<BytesFeatureRef> {
    using Value = ByteBuffer;
    using ValueClass = BytesValue;
    using Capability = StringCapability;
    static constexpr bool kTakesListDefault = false;

    static Settings::SettingStateEnum Read(const Settings& settings, const SettingIdentifier& path, ByteBuffer& value) {
        return settings.GetBytesValue(path, value);
    }
    static void Write(Settings& settings, const SettingIdentifier& path, const ByteBuffer& value) {
        settings.SetBytesValue(path, value);
    }
    static ByteBuffer Take(const BytesValue& value) { return value.GetValue(); }
    static std::unique_ptr<BytesValue> MakeValue(const ByteBuffer& value) {
        return std::make_unique<BytesValue>(value);
    }
    static ByteBuffer OtherSyntax() { return {}; }
    /// The answer is only remembered.
    static ByteBuffer NoDefault(const CapabilitySource& source, UnsupportedFeatureAssertEnum) {
        source.IsSupported();
        return {};
    }
};

BytesFeatureRef::BytesFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path)
    : FeatureRef(components, path, FEATURE_REF_BYTES_FEATURE) {}

namespace {
using Members = ScalarFeatureRefMembers<BytesFeatureRef>;
}  // namespace

bool BytesFeatureRef::GetValue(ByteBuffer& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetValue(*this, value, assert);
}

bool BytesFeatureRef::GetDefaultValue(ByteBuffer& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultValue(*this, value, assert);
}

bool BytesFeatureRef::GetFactoryDefaultValue(ByteBuffer& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetFactoryDefaultValue(*this, value, assert);
}

std::unique_ptr<AttributeValue> BytesFeatureRef::GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultAttributeValue(*this, assert);
}

void BytesFeatureRef::SetValue(const ByteBuffer& value) {
    Members::SetValue(*this, value);
}

std::unique_ptr<CapabilitiesNode> BytesFeatureRef::GetCapabilities() const {
    return Members::GetCapabilities(*this);
}

std::unique_ptr<const StringCapability> BytesFeatureRef::GetStringCapabilities() const {
    return Members::GetCapabilities(*this);
}

}  // namespace orvane
