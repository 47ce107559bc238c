#include "orvane/Settings/ParentLists.h"

#include "Settings/PathStep.h"
#include "orvane/Attributes/AttributeValueFactory.h"
#include "orvane/Support/Failure.h"

namespace orvane {

const ParentLists::ParentInformation& ParentLists::GetParentInformationByIndex(std::uint32_t index) const {
    if (index >= GetSize()) {
        Raise<CPExceptionIndexOutOfBounds>(
            "uiWhichParent (%u, 0-based) is out of range! There are %lu members in this container.", index, GetSize());
    }
    return m_parents[index];
}

const ListValue* ParentLists::FindLeafList(const NestedAttributeId& key, const ListValue& container,
                                           bool& containerUnspecified) {
    if (!key.IsNested()) {
        return &container;
    }
    return AsList(FindChild(container, *key.GetNestedSettingId(), containerUnspecified));
}

ParentLists::LeafList ParentLists::FindOrCreateLeafList(const NestedAttributeId& key, ListValue& container,
                                                        bool& containerUnspecified) {
    if (!key.IsNested()) {
        return {container, false};
    }
    if (Attribute* found = FindChild(container, *key.GetNestedSettingId(), containerUnspecified)) {
        return {found->GetValue()->GetListValue(), false};
    }
    return {container.AddListAttribute(*key.GetNestedSettingId(), AVTE_LISTOFVALUES), true};
}

ParentLists::LeafAttribute ParentLists::FindOrCreateLeafAttribute(const NestedAttributeId& key, ListValue& container,
                                                                  std::uint32_t itemIndex, AttributeValueEnum syntax,
                                                                  bool& containerUnspecified) {
    LeafAttribute leaf;
    const auto record = [&](const AttributeId& id, bool created) {
        const bool isNewlySpecified = created && !containerUnspecified;
        leaf.records.push_back({id.Clone(), isNewlySpecified});
        leaf.createdWhileSpecified |= isNewlySpecified;
    };

    const auto [list, createdList] = FindOrCreateLeafList(key, container, containerUnspecified);
    if (key.IsNested()) {
        record(*key.GetNestedSettingId(), createdList);
    }

    const PathStep step(key, itemIndex);
    leaf.attribute = FindChild(list, step.GetId(), containerUnspecified);
    if (leaf.attribute == nullptr) {
        leaf.attribute = &list.AddAttribute(
            MakeShared<Attribute>(step.GetId(), AttributeValueFactory::CreateAttributeValue(syntax)));
        leaf.itemAppended = list.GetAttributeValueType() == AVTE_LISTOFVALUES;
        record(leaf.attribute->GetAttributeId(), true);
    }
    return leaf;
}

}  // namespace orvane
