/// The members of `Settings` that replace, merge, delete and move the items of a list of values.
///
/// Each finishes with the list before anybody hears of the change, since an observer may do anything to it.

#include <cstdint>
#include <functional>
#include <set>

#include "Settings/ListItems.h"
#include "Settings/PathStep.h"
#include "orvane/Settings/ListOfAttributesLessThanComparator.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

template <typename Element>
bool WriteList(Settings& settings, const SettingIdentifier& path, const std::vector<Element>& elements, bool merge) {
    ListOfValues::Values values;
    values.reserve(elements.size());
    Settings::PopulateUniquePtrVectorWithAttributes(elements, values);
    return settings.SetOrMergeListOfValuesHelper(path, values, merge);
}

bool FitsListSetting(const ListOfValues::Values& values, const SettingId& setting) {
    if (setting.GetUniqueSyntax() != AVTE_LISTOFVALUES) {
        return false;
    }
    const AttributeValue* first = values.empty() ? nullptr : values.front().get();
    return first == nullptr || (first->GetAttributeValueType() == setting.GetSyntax() && !first->IsList());
}

ListOfValues* FindListOfValues(Settings& settings, const SettingIdentifier& path) {
    bool containerUnspecified = false;
    return Settings::GetListOfValuesParentPtr(settings.GetAttributes(), path, AVTE_UNSPECIFIED, containerUnspecified);
}

/// From `first` up to, but without, `last`.
std::vector<ListOfValuesItemId> ItemsBetween(std::uint32_t first, std::uint32_t last) {
    std::vector<ListOfValuesItemId> items;
    for (std::uint32_t index = first; index < last; ++index) {
        items.emplace_back(index);
    }
    return items;
}

}  // namespace

bool Settings::SetListOfOptionValues(const SettingIdentifier& path, const std::vector<ValueId>& values) {
    return WriteList(*this, path, values, /*merge=*/false);
}

bool Settings::SetListOfResolutionValues(const SettingIdentifier& path, const std::vector<Resolution>& values) {
    return WriteList(*this, path, values, /*merge=*/false);
}

bool Settings::SetListOfBytesValues(const SettingIdentifier& path, const std::vector<ByteBuffer>& values) {
    return WriteList(*this, path, values, /*merge=*/false);
}

bool Settings::SetListOfDateTimeValues(const SettingIdentifier& path, const std::vector<UtcTime>& values) {
    return WriteList(*this, path, values, /*merge=*/false);
}

bool Settings::SetListOfRangeValues(const SettingIdentifier& path, const std::vector<RangeOfInteger>& values) {
    return WriteList(*this, path, values, /*merge=*/false);
}

bool Settings::SetListOfPageSizeValues(const SettingIdentifier& path, const std::vector<PageSize>& values) {
    return WriteList(*this, path, values, /*merge=*/false);
}

bool Settings::MergeListOfOptionValues(const SettingIdentifier& path, const std::vector<ValueId>& values) {
    return WriteList(*this, path, values, /*merge=*/true);
}

bool Settings::MergeListOfResolutionValues(const SettingIdentifier& path, const std::vector<Resolution>& values) {
    return WriteList(*this, path, values, /*merge=*/true);
}

bool Settings::MergeListOfBytesValues(const SettingIdentifier& path, const std::vector<ByteBuffer>& values) {
    return WriteList(*this, path, values, /*merge=*/true);
}

bool Settings::MergeListOfDateTimeValues(const SettingIdentifier& path, const std::vector<UtcTime>& values) {
    return WriteList(*this, path, values, /*merge=*/true);
}

bool Settings::MergeListOfRangeValues(const SettingIdentifier& path, const std::vector<RangeOfInteger>& values) {
    return WriteList(*this, path, values, /*merge=*/true);
}

bool Settings::MergeListOfPageSizeValues(const SettingIdentifier& path, const std::vector<PageSize>& values) {
    return WriteList(*this, path, values, /*merge=*/true);
}

bool Settings::SetOrMergeListOfValuesHelper(const SettingIdentifier& path, ListOfValues::Values& values, bool merge,
                                            const bool* specified) {
    if (!FitsListSetting(values, path.GetSetting())) {
        return false;
    }
    const ParentList position = CreateParentLists(path);
    ListOfValues* list = position.list->As<ListOfValues>();
    if (list == nullptr) {
        return false;
    }

    const std::uint32_t oldSize = list->GetSize();
    bool changed = SetListFlag(position, specified);
    ForgetCachedFeatures(*this, path, *list);
    if (merge) {
        changed |= list->AddUniqueAttributeValues(values);
    } else if (oldSize > 0 || !values.empty()) {
        if (oldSize > 0) {
            list->DeleteAllAttributes();
        }
        list->AddUniquePtrAttributeValues(values);
        changed = true;
    }

    // The items that were merely overwritten keep their waiting notifications.
    if (list->GetSize() < oldSize && AreNotificationsEnabled()) {
        m_context.UpdateListOfValuesNotificationsDueToDeletedItems(path, ItemsBetween(list->GetSize(), oldSize),
                                                                   oldSize);
    }
    if (changed) {
        ReportSettingChange(path);
    }
    return changed;
}

bool Settings::SetListFlag(const ParentList& position, const bool* specified) {
    if (specified == nullptr || *specified == position.list->IsSpecified()) {
        return false;
    }
    position.list->SetIsSpecified(*specified);
    return !position.containerUnspecified;
}

void Settings::DeleteSpecificValues(const SettingIdentifier& path, const std::vector<ListOfValuesItemId>& items) {
    ListOfValues* list = items.empty() ? nullptr : FindListOfValues(*this, path);
    if (list == nullptr) {
        return;
    }
    const std::uint32_t oldSize = list->GetSize();
    for (const ListOfValuesItemId& item : std::set<ListOfValuesItemId, std::greater<>>(items.begin(), items.end())) {
        list->DeleteAttributeByIndex(item.GetItemIndex());
    }
    ForgetCachedFeatures(*this, path, *list);

    const SettingIdentifier listPath = WithoutLeafItem(path);
    if (AreNotificationsEnabled()) {
        m_context.UpdateListOfValuesNotificationsDueToDeletedItems(listPath, items, oldSize);
    }
    ReportSettingChange(listPath);
}

void Settings::DeleteAllValues(const SettingIdentifier& path) {
    ListOfValues* list = FindListOfValues(*this, path);
    if (list == nullptr || list->IsEmpty()) {
        return;
    }
    const std::uint32_t oldSize = list->GetSize();
    list->DeleteAllAttributes();
    ForgetCachedFeatures(*this, path, *list);

    const SettingIdentifier listPath = WithoutLeafItem(path);
    m_context.UpdateListOfValuesNotificationsDueToAllItemsDeleted(listPath, oldSize);
    ReportSettingChange(listPath);
}

void Settings::SwapListOfValuesItems(const SettingIdentifier& path, const ListOfValuesItemId& first,
                                     const ListOfValuesItemId& second) {
    ListOfValues* list = first == second ? nullptr : FindListOfValues(*this, path);
    if (list == nullptr || list->FindAttribute(first) == nullptr || list->FindAttribute(second) == nullptr) {
        return;
    }
    // Copied first: the arguments may be the items' own identifiers, which the swap replaces.
    const ListOfValues::ItemIdChanges moves = {{first, second}, {second, first}};
    list->SwapAttributes(first.GetItemIndex(), second.GetItemIndex());
    ReportReorderedItems(path, *list, moves);
}

bool Settings::StableSortListOfValuesByValue(const SettingIdentifier& path,
                                             const AttributeValueLessComparison& isLess) {
    ListOfValues* list = FindListOfValues(*this, path);
    ListOfValues::ItemIdChanges moves;
    if (list == nullptr || !list->Sort(isLess, moves)) {
        return false;
    }
    ReportReorderedItems(path, *list, moves);
    return true;
}

bool Settings::StableSortListOfValuesOfAttributesByValue(const SettingIdentifier& path,
                                                         const SettingIdentifier& member) {
    return StableSortListOfValuesByValue(path, ListOfAttributesLessThanComparator(member));
}

void Settings::ReportReorderedItems(const SettingIdentifier& path, const ListOfValues& list,
                                    const ListOfValues::ItemIdChanges& moves) {
    ForgetCachedFeatures(*this, path, list);
    if (AreNotificationsEnabled()) {
        m_context.UpdateListOfValuesNotificationsDueToReorderedItems(path, moves);
        ReportSettingChange(path);
    }
}

}  // namespace orvane
