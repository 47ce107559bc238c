#include "orvane/Settings/Import/SettingsIntersecter.h"

#include <cstdint>
#include <utility>

#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/FeaturePolicies.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

constexpr std::uint32_t kIntersectContextId = 31625;

bool HoldsEqualValue(const ListValue& list, const Attribute& attribute) {
    const Attribute* counterpart = list.FindAttribute(attribute.GetAttributeId());
    const AttributeValue* value = counterpart != nullptr ? counterpart->GetValue() : nullptr;
    return value != nullptr && value->IsEqual(*attribute.GetValue());
}

}  // namespace

SettingsIntersecter::SettingsIntersecter(std::unique_ptr<AttributeFilter> filter, const FeaturePolicies& policies,
                                         Settings& destination, const SettingIdentifier& startPath,
                                         bool startAncestorsUnspecified, ListValue& startList)
    : InMemoryTranslator(std::move(filter), destination, startPath, startAncestorsUnspecified, startList),
      m_policies(policies) {}

void SettingsIntersecter::IntersectSettings(const ListValue* other) {
    const BasicExecutionContext intersecting(kIntersectContextId, "SettingsIntersecter::IntersectSettings", [&] {
        return formatToCXString(
            "IntersectSettings(): Intersecting attributes from another list into %s starting at list %s with filter %s "
            "& ListOfValues Handling=%s",
            DescribeDestination(), GetStartPath().GetDumpDisplayString(), GetAttributeFilter().GetDebugDisplayString(),
            GetDebugDisplayString(E_ACTION_MERGE));
    });
    const ListOfAttributes nothing;
    RunOperation([&](SingleSettingsImportState& state) {
        IntersectAttributeList(state, state.GetStartPath(), state.GetStartList(), other != nullptr ? *other : nothing);
    });
}

bool SettingsIntersecter::IntersectAttributeList(SingleSettingsImportState& state, const SettingIdentifier& path,
                                                 ListValue& list, const ListValue& other) const {
    bool handsUp = false;
    for (Attribute& attribute : list) {
        handsUp |= IntersectAttributeInstance(state, path, list, attribute, other);
    }
    return handsUp;
}

bool SettingsIntersecter::IntersectAttributeInstance(SingleSettingsImportState& state,
                                                     const SettingIdentifier& listPath, const ListValue& list,
                                                     Attribute& attribute, const ListValue& other) const {
    AttributeValue* value = attribute.GetValue();
    if (value == nullptr || (!value->IsList() && !value->IsSpecified())) {
        return false;
    }
    const AttributeId& id = attribute.GetAttributeId();
    const SettingIdentifier path = GetUpdatedContextForAttribute(listPath, id, false);
    if (!state.Admits(path)) {
        return false;
    }

    if (value->IsList()) {
        const ListValue* otherChild =
            GetChildAttributeList(other, other.GetSize(), id, E_ACTION_MERGE, list.GetSize() == 1);
        if (!IntersectChildList(state, path, value->GetListValue(), otherChild)) {
            return false;
        }
    } else if (HoldsEqualValue(other, attribute)) {
        return false;
    }

    if (!MayBeUnspecified(listPath, path, attribute)) {
        return true;
    }
    value->SetIsSpecified(false);
    if (state.GetSettings().AreNotificationsEnabled()) {
        state.changes.valueChanged.InsertSetting(path);
    }
    return false;
}

/// True when the child differs as a whole.
bool SettingsIntersecter::IntersectChildList(SingleSettingsImportState& state, const SettingIdentifier& path,
                                             ListValue& child, const ListValue* otherChild) const {
    const bool isListOfFeatures = PrepareToImportListOfFeatures(state, path, child);
    const bool differs = otherChild == nullptr || IntersectAttributeList(state, path, child, *otherChild) ||
                         (child.IsSpecified() && !otherChild->IsSpecified());
    if (isListOfFeatures) {
        DoPostProcessingForImportOfListOfFeatures(state, path);
    }
    return differs;
}

bool SettingsIntersecter::MayBeUnspecified(const SettingIdentifier& listPath, const SettingIdentifier& path,
                                           const Attribute& attribute) const {
    if (attribute.GetAttributeId().As<ListOfValuesItemId>() != nullptr) {
        return false;
    }
    const bool isList = attribute.GetValue()->IsList();
    if (path.IsCapabilityIdentifier()) {
        return !isList;
    }
    if (isList && !m_policies.IsManagedParent(path)) {
        return false;
    }
    return !m_policies.IsRequired(path, true) || listPath.IsFeatJob();
}

}  // namespace orvane
