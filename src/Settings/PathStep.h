/// What the walks along a setting path have in common.

#pragma once

#include "orvane/Attributes/ListValue.h"
#include "orvane/Dictionaries/CapabilityDictionary.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/NestedAttributeId.h"
#include "orvane/Identifiers/SettingIdentifier.h"

namespace orvane {

/// One element of a path as the tree knows it. Making one allocates nothing.
class PathStep {
public:
    PathStep(const NestedAttributeId& key, std::uint32_t itemIndex) noexcept : m_key(key), m_item(itemIndex) {}
    /// A parent, which is always a feature.
    explicit PathStep(SettingPathElement parent)
        : PathStep(FeatureId(parent.feature).GetNestedAttributeId(), parent.HasItem() ? parent.GetItemIndex() : 0) {}
    /// The leaf.
    explicit PathStep(const SettingIdentifier& path)
        : PathStep(GetLeafKey(path), path.GetLeafListOfValuesItemIdIndex()) {}

    const NestedAttributeId& GetKey() const noexcept { return m_key; }
    /// The identifier of the attribute in the list that holds it: the item for a list setting, else the setting.
    const AttributeId& GetId() const noexcept { return m_key.IsNested() ? m_item : m_key.GetAttributeId(); }

    /// For the leaf of this path: true when it means the very list in which it is looked for. That holds for a list
    /// setting without an item, and for the job, which is the collection at which a walk starts.
    bool NamesItsContainer(const SettingIdentifier& path) const noexcept {
        return m_key.IsNested() ? !path.IsLeafAListOfValuesItemId()
                                : path.IsFeatureIdentifier() && path.GetLeafFeatureEnum() == FEAT_JOB;
    }

private:
    /// A capability's key is its dictionary entry, which one look-up finds; its identifier would look it up again.
    static const NestedAttributeId& GetLeafKey(const SettingIdentifier& path) {
        if (path.IsCapabilityIdentifier()) {
            return CapabilityId::GetCapabilityDictionaryInstance().GetEntryRef(path.GetLeafFeatureEnum(),
                                                                               path.GetCapabilityType());
        }
        return path.GetSetting().GetNestedAttributeId();
    }

    const NestedAttributeId& m_key;
    ListOfValuesItemId m_item;
};

/// Looks into a list, and notes when that list is not specified.
template <typename List>
auto* FindChild(List& container, const AttributeId& id, bool& containerUnspecified) {
    containerUnspecified |= !container.IsSpecified();
    return container.FindAttribute(id);
}

/// Null for no value and for a scalar.
inline const ListValue* AsList(const AttributeValue* value) {
    return value != nullptr && value->IsList() ? &value->GetListValue() : nullptr;
}

inline const ListValue* AsList(const Attribute* attribute) {
    return attribute != nullptr ? AsList(attribute->GetValue()) : nullptr;
}

/// True for a list setting without an item.
inline bool NamesWholeList(const SettingIdentifier& path) {
    return !path.IsLeafAListOfValuesItemId() && path.IsLeafListOfValuesParentSetting();
}

/// The syntax of the value that belongs at the path.
inline AttributeValueEnum GetSyntaxAt(const SettingIdentifier& path) {
    return NamesWholeList(path) ? AVTE_LISTOFVALUES : path.GetSetting().GetSyntax();
}

inline SettingIdentifier WithoutLeafItem(SettingIdentifier path) {
    return std::move(path.PushListOfValuesItemId(SettingPathElement::kNoItem));
}

/// The path of item 0 in place of that of a whole list.
inline SettingIdentifier FirstItemIfWholeList(SettingIdentifier path) {
    if (NamesWholeList(path)) {
        path.PushListOfValuesItemId(0);
    }
    return path;
}

}  // namespace orvane
