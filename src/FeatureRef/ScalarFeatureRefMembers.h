// The members that the scalar handles share. Each handle's source says, in its `ScalarRules`, what differs: the value,
// the store's getter and setter, the snapshot, and what it reads when there is no usable default.

#pragma once

#include <memory>

#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/FeatureRef/FeatureRef.h"

namespace orvane {

/// What a handle without a usable default may ask: whether its setting is supported, and its capabilities.
class CapabilitySource {
public:
    CapabilitySource(const SettingIdentifier& path, const FeaturePolicies& policies,
                     const CapabilitiesManager& capabilities, const IStateInfoManager* stateInfo) noexcept
        : m_path(path), m_policies(policies), m_capabilities(capabilities), m_stateInfo(stateInfo) {}

    /// The answer stays in the capabilities' cache.
    bool IsSupported() const { return m_capabilities.IsSupported(m_path, true, true); }

    template <typename Capability>
    std::unique_ptr<Capability> TakeSnapshot() const {
        return std::make_unique<Capability>(m_path, m_policies, m_capabilities, m_stateInfo);
    }

private:
    const SettingIdentifier& m_path;
    const FeaturePolicies& m_policies;
    const CapabilitiesManager& m_capabilities;
    const IStateInfoManager* m_stateInfo;
};

/// Specialised in the source of each scalar handle with:
///   `Value`, `ValueClass`, `Capability`;
///   `kTakesListDefault`: a list default of its own items gives its first item;
///   `Read`, `Write`: the store's getter and setter;
///   `Take`, `MakeValue`: from and to the value class;
///   `OtherSyntax()`: what a default of another syntax gives, unless that counts as no default (no such member);
///   `NoDefault(source, assert)`: what it reads without a usable default.
template <typename Handle>
struct ScalarRules;

template <typename Handle>
struct ScalarFeatureRefMembers {
    using Rules = ScalarRules<Handle>;
    using Value = typename Rules::Value;
    using ValueClass = typename Rules::ValueClass;
    using Capability = typename Rules::Capability;

    static bool GetValue(const Handle& handle, Value& value, UnsupportedFeatureAssertEnum assert) {
        const Settings::SettingStateEnum state =
            Rules::Read(AsBase(handle).GetCurrentSettingsRef(), handle.GetFeatureIdWithContextRef(), value);
        if (state != Settings::SSET_NONEXISTENT) {
            return state == Settings::SSET_SPECIFIED;
        }
        GetDefaultValue(handle, value, assert);
        return false;
    }

    static bool GetDefaultValue(const Handle& handle, Value& value, UnsupportedFeatureAssertEnum assert) {
        const std::unique_ptr<AttributeValue> found = AsBase(handle).FindDefaultAttributeValue();
        if (found != nullptr) {
            bool isSpecified = false;
            if (const ValueClass* usable = FindUsableDefault(*found, isSpecified)) {
                value = Rules::Take(*usable);
                return isSpecified;
            }
            if constexpr (requires { Rules::OtherSyntax(); }) {
                value = Rules::OtherSyntax();
                return false;
            }
        }
        value = Rules::NoDefault(GetCapabilitySource(handle), assert);
        return false;
    }

    static bool GetFactoryDefaultValue(const Handle& handle, Value& value, UnsupportedFeatureAssertEnum assert) {
        return AsBase(handle).ReadWithStandardDefaultsActive([&] { return GetDefaultValue(handle, value, assert); });
    }

    /// A value that refuses to be specified stays as it was made.
    static std::unique_ptr<AttributeValue> GetDefaultAttributeValue(const Handle& handle,
                                                                    UnsupportedFeatureAssertEnum assert) {
        Value value{};
        const bool isSpecified = GetDefaultValue(handle, value, assert);
        std::unique_ptr<ValueClass> result = Rules::MakeValue(value);
        result->SetIsSpecified(isSpecified);
        return result;
    }

    static void SetValue(Handle& handle, const Value& value) {
        AsBase(handle).WriteInForce(
            [&](Settings& settings) { Rules::Write(settings, handle.GetFeatureIdWithContextRef(), value); });
    }

    static std::unique_ptr<Capability> GetCapabilities(const Handle& handle) {
        return GetCapabilitySource(handle).template TakeSnapshot<Capability>();
    }

private:
    static const FeatureRef& AsBase(const Handle& handle) noexcept { return handle; }
    static FeatureRef& AsBase(Handle& handle) noexcept { return handle; }

    static CapabilitySource GetCapabilitySource(const Handle& handle) {
        const FeatureRef& base = handle;
        return {base.GetFeatureIdWithContextRef(), base.GetFeaturePoliciesRef(), base.GetCapabilitiesRef(),
                base.GetStateInfoManagerPtr()};
    }

    /// The value of the handle's own class that a default holds, or the first item of a list of them.
    static const ValueClass* FindUsableDefault(const AttributeValue& found, bool& isSpecified) {
        if (const ValueClass* own = found.As<ValueClass>()) {
            isSpecified = own->IsSpecified();
            return own;
        }
        if constexpr (Rules::kTakesListDefault) {
            const ListOfValues* list = found.As<ListOfValues>();
            const bool holdsOwnItems =
                list != nullptr && !list->IsEmpty() &&
                (list->GetItemSyntax() == ValueClass::kSyntax || list->GetItemSyntax() == AVTE_UNSPECIFIED);
            const AttributeValue* first = holdsOwnItems ? list->GetAttributeValueByIndex(0) : nullptr;
            const ValueClass* item = first != nullptr ? first->As<ValueClass>() : nullptr;
            if (item != nullptr) {
                isSpecified = list->IsSpecified() && item->IsSpecified();
                return item;
            }
        }
        return nullptr;
    }
};

}  // namespace orvane
