#include "orvane/FeatureRef/OptionFeatureRef.h"

#include <utility>

#include "FeatureRef/ScalarFeatureRefMembers.h"
#include "orvane/Attributes/OptionValue.h"

namespace orvane {
namespace {

/// The option a value holds; `VAL_UNSPECIFIED` when it holds a feature.
ValueId GetOption(const OptionValue& value) {
    const ValueId* option = value.GetValue().As<ValueId>();
    return option != nullptr ? *option : ValueId(VAL_UNSPECIFIED);
}

}  // namespace

template <>
struct ScalarRules<OptionFeatureRef> {
    using Value = ValueId;
    using ValueClass = OptionValue;
    using Capability = OptionCapability;
    static constexpr bool kTakesListDefault = true;

    static Settings::SettingStateEnum Read(const Settings& settings, const SettingIdentifier& path, ValueId& value) {
        return settings.GetOptionValue(path, value);
    }
    static void Write(Settings& settings, const SettingIdentifier& path, const ValueId& value) {
        settings.SetOptionValue(path, value);
    }
    static ValueId Take(const OptionValue& value) { return GetOption(value); }
    static std::unique_ptr<OptionValue> MakeValue(const ValueId& value) { return std::make_unique<OptionValue>(value); }
    /// The first supported option.
    static ValueId NoDefault(const CapabilitySource& source, UnsupportedFeatureAssertEnum) {
        if (!source.IsSupported()) {
            return VAL_UNSPECIFIED;
        }
        const std::unique_ptr<OptionCapability> options = source.TakeSnapshot<OptionCapability>();
        return options->GetNumberOfValues() > 0 ? options->GetOptionWithState(0).GetValueId() : VAL_UNSPECIFIED;
    }
};

namespace {
using Members = ScalarFeatureRefMembers<OptionFeatureRef>;
}  // namespace

OptionFeatureRef::OptionFeatureRef(const FeatureRefComponents& components, const SettingIdentifier& path)
    : FeatureRef(components, path, FEATURE_REF_OPTION_FEATURE) {}

bool OptionFeatureRef::GetValue(ValueId& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetValue(*this, value, assert);
}

ValueId OptionFeatureRef::GetValue(UnsupportedFeatureAssertEnum) const {
    ValueId value;
    const bool isSpecified =
        GetCurrentSettingsRef().GetOptionValue(GetFeatureIdWithContextRef(), value) == Settings::SSET_SPECIFIED;
    return isSpecified ? value : ValueId(VAL_UNSPECIFIED);
}

bool OptionFeatureRef::GetDefaultValue(ValueId& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultValue(*this, value, assert);
}

ValueId OptionFeatureRef::GetDefaultValue() const {
    const std::unique_ptr<AttributeValue> found = FindDefaultAttributeValue();
    if (found == nullptr) {
        return VAL_UNSPECIFIED;
    }
    if (const OptionValue* option = found->As<OptionValue>()) {
        return GetOption(*option);
    }
    const ListOfValues* list = found->As<ListOfValues>();
    const bool holdsOptions = list != nullptr && !list->IsEmpty() &&
                              (list->GetItemSyntax() == AVTE_OPTION || list->GetItemSyntax() == AVTE_UNSPECIFIED);
    const OptionValue* first = holdsOptions ? list->GetAttributeValueByIndex(0)->As<OptionValue>() : nullptr;
    return first != nullptr ? GetOption(*first) : ValueId(VAL_UNSPECIFIED);
}

bool OptionFeatureRef::GetFactoryDefaultValue(ValueId& value, UnsupportedFeatureAssertEnum assert) const {
    return Members::GetFactoryDefaultValue(*this, value, assert);
}

std::unique_ptr<AttributeValue> OptionFeatureRef::GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const {
    return Members::GetDefaultAttributeValue(*this, assert);
}

void OptionFeatureRef::SetValue(const ValueId& value, bool specified, bool) {
    const auto change = [&](Settings& settings) {
        settings.SetOptionValue(GetFeatureIdWithContextRef(), value, specified);
    };
    if (specified) {
        WriteInForce(change);
    } else {
        Write(change);
    }
}

ValueId OptionFeatureRef::SetValue(const CXString& keyword, bool specified) {
    const FeatureId feature(GetFeatureIdWithContextRef().GetLeafFeatureEnum());
    const ValueId value = std::as_const(GetCapabilitiesRef()).GetValueId(feature, keyword);
    SetValue(value, specified, false);
    return value;
}

std::unique_ptr<CapabilitiesNode> OptionFeatureRef::GetCapabilities() const {
    return Members::GetCapabilities(*this);
}

std::unique_ptr<const OptionCapability> OptionFeatureRef::GetOptionCapabilities() const {
    return Members::GetCapabilities(*this);
}

}  // namespace orvane
