// The paths that are derived from another.

#include "Identifiers/MediaFeatures.h"
#include "orvane/Identifiers/SettingIdentifier.h"

namespace orvane {
namespace {

template <typename Change>
SettingIdentifier WithEachElement(const SettingIdentifier& original, Change change) {
    SettingIdentifier path = original;
    std::ranges::for_each(path.GetElements(), change);
    return path;
}

}  // namespace

std::unique_ptr<SettingIdentifier> SettingIdentifier::GetSettingParent() const {
    return IsFeatJob() ? nullptr : std::make_unique<SettingIdentifier>(GetContextCopy());
}

OrvUniquePtr<SettingIdentifier> SettingIdentifier::GetCopyWithoutFirstParentSettingId() const {
    if (GetParents().empty()) {
        return nullptr;
    }
    return std::make_unique<SettingIdentifier>(m_capabilityType, GetElements().subspan(1));
}

SettingIdentifier SettingIdentifier::GetWithoutLeafListOfValuesItemId(OrvUniquePtr<ListOfValuesItemId>& item) const {
    item = TryToGetLeafListOfValuesItemId();
    SettingIdentifier copy = *this;
    copy.PushListOfValuesItemId(Element::kNoItem);
    return copy;
}

SettingIdentifier SettingIdentifier::GetWithoutSemtraContextSettings() const {
    return WithEachElement(*this, [](Element& element) {
        if (const auto parent = FeatureId(element.feature).TryToGetParentFeatureCorrespondingToThisContextFeature()) {
            element.feature = parent->GetFeatureEnum();
        }
    });
}

SettingIdentifier SettingIdentifier::GetCopyWhereParentListOfValuesHaveItemIdsOfZero() const {
    SettingIdentifier copy = *this;
    EnsureParentListOfValuesHaveItemIdsOfZero_Helper(copy.GetElements());
    return copy;
}

SettingIdentifier SettingIdentifier::GetCopyWithZeroedListOfValueItemIds() const {
    return WithEachElement(*this,
                           [](Element& element) { element.itemIndex = std::min<std::int16_t>(element.itemIndex, 0); });
}

SettingIdentifier SettingIdentifier::GetCopyWithWildcardedListOfValueItemIds() const {
    SettingIdentifier copy(m_capabilityType);
    for (const Element& element : GetElements()) {
        copy.PushElement({element.feature});
        if (element.HasItem()) {
            copy.PushFeature(FEAT_ANY);
        }
    }
    return copy;
}

SettingIdentifier SettingIdentifier::GetCopyWithoutListOfValueItemIds() const {
    return WithEachElement(*this, [](Element& element) { element.itemIndex = Element::kNoItem; });
}

SettingIdentifier SettingIdentifier::GetFeatureIdWithContextFromCapability() const {
    if (IsFeatJob()) {
        return *this;
    }
    SettingIdentifier path = GetContextCopy();
    if (IsMediaFeature(GetLeafFeatureEnum()) && GetContextFeatureEnum() != FEAT_MEDIA_COL) {
        path.PushFeature(FEAT_MEDIA_COL);
    }
    path.PushFeature(GetLeafFeatureEnum());
    return path;
}

SettingIdentifier SettingIdentifier::CreateCopyWithNewIndexIfOneExistsAfterThis(const SettingIdentifier& list,
                                                                                std::uint32_t index,
                                                                                bool& changed) const {
    std::uint32_t oldIndex = 0;
    changed = GetIndexIfOneExistsAfterThis(list, oldIndex);
    if (!changed) {
        return {};
    }
    SettingIdentifier copy = *this;
    copy.GetElements()[list.GetSize() - 1].itemIndex = PathItemIndex(index).Get();
    return copy;
}

void SettingIdentifier::SplitAtListOfValuesOfListOfAttributes(std::uint32_t ordinal, SettingIdentifier& list,
                                                              SettingIdentifier& rest,
                                                              OrvUniquePtr<ListOfValuesItemId>& item) const {
    // Either result may be this very path, so both are made before one is assigned.
    SettingIdentifier head;
    SettingIdentifier tail;
    if (const std::size_t position = FindListOfCollections(ordinal); position != GetSize()) {
        head.m_elements.Append(GetElements().first(position + 1));
        tail.m_elements.Append(GetElements().subspan(position + 1));
    }
    list = head.GetWithoutLeafListOfValuesItemId(item);
    rest = std::move(tail);
}

}  // namespace orvane
