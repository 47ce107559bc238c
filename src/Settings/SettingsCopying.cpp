// Copying, applying, intersecting and comparing the values at two paths.

#include "Settings/PathStep.h"
#include "orvane/Settings/Import/SettingsIntersecter.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

const AttributeValue* FindValue(const Settings& settings, const SettingIdentifier& path) {
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    return settings.GetActualValue(path, state);
}

/// A write works on a copy, because the source may lie inside the target or the target inside the source.
std::unique_ptr<AttributeValue> CloneValue(const Settings& settings, const SettingIdentifier& path) {
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    return settings.GetValue(path, state);
}

bool HasOwnFlagSet(const AttributeValue* value) {
    return value != nullptr && value->IsSpecified();
}

}  // namespace

void Settings::CopyValue(const Settings& source, const SettingIdentifier& from, const SettingIdentifier& to,
                         bool copyUnspecified) {
    CopyValue(CloneValue(source, from), from, to, copyUnspecified);
}

void Settings::CopyValue(std::unique_ptr<AttributeValue> value, const SettingIdentifier& /*from*/,
                         const SettingIdentifier& to, bool copyUnspecified) {
    if (value != nullptr && (value->IsSpecified() || value->IsList() || copyUnspecified)) {
        SetValue(to, std::move(value));
    } else if (value == nullptr && GetSyntaxAt(to) == AVTE_LISTOFVALUES) {
        EmptyList(to);
    } else if (value == nullptr && GetSyntaxAt(to) == AVTE_LISTOFATTRIBUTES) {
        SetValue(to, std::make_unique<ListOfAttributes>());
    } else if (to.IsFeatureIdentifier()) {
        SetIsSpecified(to, false);
    }
}

/// Creates the list if it is missing, and leaves its flag alone.
void Settings::EmptyList(const SettingIdentifier& path) {
    if (IsSettingAListOfFeatures(path)) {
        SetOrMergeListOfFeatureValuesHelper(path, {}, /*merge=*/false);
    } else {
        ListOfValues::Values none;
        SetOrMergeListOfValuesHelper(path, none, /*merge=*/false);
    }
}

void Settings::CopyFilteredListOfAttributes(const SettingIdentifier& from, const SettingIdentifier& to,
                                            const ExcludedSettings& excluded) {
    if (GetSyntaxAt(from) != AVTE_LISTOFATTRIBUTES || GetSyntaxAt(to) != AVTE_LISTOFATTRIBUTES) {
        return;
    }
    std::unique_ptr<AttributeValue> collection = CloneValue(*this, from);
    if (collection == nullptr) {
        collection = std::make_unique<ListOfAttributes>();
    }
    SetValueHelper(to, std::move(collection), {.onlyIfSpecified = true, .excluded = &excluded});
}

void Settings::ApplyFilteredListOfSpecifiedSettings(const SettingIdentifier& from, const SettingIdentifier& to,
                                                    const ExcludedSettings& excluded) {
    std::unique_ptr<AttributeValue> value = CloneValue(*this, from);
    if (value != nullptr && value->GetAttributeValueType() == AVTE_LISTOFATTRIBUTES) {
        SetValueHelper(to, std::move(value),
                       {.onlyIfSpecified = true, .excluded = excluded.empty() ? nullptr : &excluded});
    } else if (HasOwnFlagSet(value.get())) {
        SetValue(to, std::move(value));
    }
}

void Settings::IntersectSettings(const SettingIdentifier& from, const SettingIdentifier& to) {
    bool containerUnspecified = false;
    AttributeValue* target = FindSpecifiedAttributeValuePtr(GetAttributes(), to, containerUnspecified);
    if (target == nullptr) {
        return;
    }
    const std::unique_ptr<AttributeValue> other = CloneValue(*this, from);
    if (!target->IsList()) {
        if (target->IsSpecified() && (other == nullptr || !target->IsEqual(*other))) {
            SetIsSpecified(to, false);
        }
        return;
    }
    const FeaturePolicies* policies = m_context.GetFeaturePoliciesPtr();
    if (policies != nullptr && (other == nullptr || other->IsList())) {
        SettingsIntersecter(m_context.CreateAllFeaturesFilter(), *policies, *this, to, false, target->GetListValue())
            .IntersectSettings(AsList(other.get()));
    }
}

bool Settings::AreEqualValuesExcept(const SettingIdentifier& a, const SettingIdentifier& b,
                                    const ExcludedSettings& excluded) const {
    const AttributeValue* left = FindValue(*this, a);
    const AttributeValue* right = FindValue(*this, b);
    if (!HasOwnFlagSet(left) || !HasOwnFlagSet(right)) {
        return HasOwnFlagSet(left) == HasOwnFlagSet(right);
    }
    if (!left->IsList() || left->GetAttributeValueType() != right->GetAttributeValueType()) {
        return left->IsEqual(*right);
    }
    return left->GetListValue().IsEquivalent(right->GetListValue(), {excluded.begin(), excluded.end()}, true);
}

}  // namespace orvane
