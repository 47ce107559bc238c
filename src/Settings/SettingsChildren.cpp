// The children of a list, and their paths.

#include "Identifiers/MediaFeatures.h"
#include "Settings/PathStep.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

tagFeatureEnum GetParentOfContextFeature(const FeatureId& feature) {
    const std::unique_ptr<FeatureId> parent = feature.TryToGetParentFeatureCorrespondingToThisContextFeature();
    return (parent != nullptr ? *parent : feature).GetFeatureEnum();
}

SettingIdentifier GetMemberPath(SettingIdentifier path, tagFeatureEnum member) {
    const bool needsMediaCollection = member == FEAT_MEDIA_COL || IsMediaFeature(member);
    if (needsMediaCollection && path.GetLeafFeatureEnum() != FEAT_MEDIA_COL) {
        path.PushFeature(FEAT_MEDIA_COL);
    }
    if (member != FEAT_MEDIA_COL) {
        path.PushFeature(member);
    }
    return path;
}

}  // namespace

const ListValue* Settings::FindList(const SettingIdentifier& path) const {
    SettingStateEnum state = SSET_NONEXISTENT;
    return AsList(GetActualValue(path, state));
}

std::uint32_t Settings::GetNumberOfChildren(const SettingIdentifier& path) const {
    const ListValue* list = FindList(path);
    return list != nullptr ? list->GetSize() : 0;
}

const AttributeId* Settings::GetChildAttributeIdByIndex(const SettingIdentifier& path, std::uint32_t index) const {
    const ListValue* list = FindList(path);
    const Attribute* child = list != nullptr ? list->FindAttributeByIndex(index) : nullptr;
    return child != nullptr ? &child->GetAttributeId() : nullptr;
}

SettingIdentifier Settings::GetChildSettingWithContextIdByIndex(const SettingIdentifier& path,
                                                                std::uint32_t index) const {
    const AttributeId* child = GetChildAttributeIdByIndex(path, index);
    return child != nullptr ? GetUpdatedContextForAttribute(path, *child) : path;
}

std::vector<SettingIdentifier> Settings::GetSettingIdWithContextChildren(const SettingIdentifier& path) const {
    std::vector<SettingIdentifier> children;
    if (const ListValue* list = FindList(path)) {
        children.reserve(list->GetSize());
        for (const Attribute& child : *list) {
            children.push_back(GetUpdatedContextForAttribute(path, child.GetAttributeId()));
        }
    }
    return children;
}

void Settings::IdentifyAllChildren(const SettingIdentifier& path, const ListValue& list,
                                   SetOfSettingIds& children) const {
    for (const Attribute& child : list) {
        const SettingIdentifier childPath = GetUpdatedContextForAttribute(path, child.GetAttributeId());
        children.InsertSetting(childPath);
        if (const ListValue* nested = AsList(&child)) {
            IdentifyAllChildren(childPath, *nested, children);
        }
    }
}

void Settings::GetSpecifiedStatusFeaturesInContext(const SettingIdentifier& path, SharedFeatureIdSet& features) const {
    features.Clear();
    SettingStateEnum state = SSET_NONEXISTENT;
    const ListValue* collection = AsList(GetActualValue(FirstItemIfWholeList(path), state));
    if (collection == nullptr || state != SSET_SPECIFIED || m_context.GetFeaturePoliciesPtr() == nullptr) {
        return;
    }
    for (const Attribute& member : *collection) {
        const FeatureId* feature = member.GetAttributeId().As<FeatureId>();
        if (feature != nullptr && member.HasSpecifiedValue() && feature->GetStatusFlagEnum() == E_IS_STATUS) {
            features.InsertFeatureId(*feature);
        }
    }
}

SettingIdentifier Settings::GetUpdatedContextForAttribute(const SettingIdentifier& path, const AttributeId& child,
                                                          bool useParentOfContextFeature) const {
    if (const FeatureId* feature = child.As<FeatureId>()) {
        return GetMemberPath(
            path, useParentOfContextFeature ? GetParentOfContextFeature(*feature) : feature->GetFeatureEnum());
    }
    if (const CapabilityId* capability = child.As<CapabilityId>()) {
        // Restrictions differ from item to item, whereas all items of a list have the same capabilities.
        const bool keepsItems = path.IsFeatureIdentifier() && m_context.GetSettingsInstanceId() == SETTINGS_CBRS;
        return keepsItems ? SettingIdentifier::CreateCapabilityIdWithContextWithNonZeroItemIds(path, *capability)
                          : SettingIdentifier(path, *capability);
    }
    if (const ListOfValuesItemId* item = child.As<ListOfValuesItemId>()) {
        return SettingIdentifier(path).PushListOfValuesItemId(*item);
    }
    return {};
}

bool Settings::IsSettingAListOfFeatures(const SettingIdentifier& path) {
    const CapabilityTypeEnum type = path.GetCapabilityType();
    if (type != CAPTYPE_SUPPORTED_FEATURES && type != CAPTYPE_REQUIRED_FEATURES && type != CAPTYPE_USER_DEFINABLE) {
        return false;
    }
    const SettingId& setting = path.GetSetting();
    return setting.GetUniqueSyntax() == AVTE_LISTOFVALUES && setting.GetSyntax() == AVTE_OPTION &&
           setting.GetSemtraSyntax() == SemtraSyntax::ESEMTRA_1SETOF_KEYWORD;
}

}  // namespace orvane
