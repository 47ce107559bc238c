/// The members of `Settings` that replace, merge, delete and move the items of a list of values.
///
/// Each finishes with the list before anybody hears of the change, since an observer may do anything to it.

#include <cstddef>
#include <cstdint>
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

/// Refuses, before anything changes, a list that would hold more items than a path names.
void RequireRoomForItems(const SettingIdentifier& path, const ListOfValues* list, const ListOfValues::Values& values,
                         bool merge) {
    const std::size_t held = merge && list != nullptr ? list->GetSize() : 0;
    if (held + values.size() <= ListOfValues::kMaxItems) {
        return;
    }
    const ListOfValues& into = list != nullptr ? *list : GetEmptyList();
    RequireNameableItems(path, merge ? into.GetSizeAfterAddingUnique(values) : values.size());
}

ListOfValues* FindListOfValues(Settings& settings, const SettingIdentifier& path) {
    bool containerUnspecified = false;
    return Settings::GetListOfValuesParentPtr(settings.GetAttributes(), path, AVTE_UNSPECIFIED, containerUnspecified);
}

/// Brings what waits to be delivered in line with an edit of a list, then reports the list. The edit is made by then,
/// so the list is reported also when the first step fails, before that failure goes on to the caller.
template <typename Renumber>
void ReportListEdit(Settings& settings, const SettingIdentifier& list, Renumber renumber) {
    try {
        renumber();
    } catch (...) {
        settings.ReportSettingChange(list);
        throw;
    }
    settings.ReportSettingChange(list);
}

/// Edits a list and then reports the edit. An edit can fail after the list has taken its new form, while the items
/// learn their new places; it is reported then as well, before the failure goes on to the caller.
template <typename Edit, typename HasChanged, typename Report>
void EditThenReport(Edit edit, HasChanged hasChanged, Report report) {
    try {
        edit();
    } catch (...) {
        if (hasChanged()) {
            report();
        }
        throw;
    }
    report();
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

bool Settings::SetOrMergeListOfValuesHelper(const SettingIdentifier& written, ListOfValues::Values& values, bool merge,
                                            const bool* specified) {
    if (!FitsListSetting(values, written.GetSetting())) {
        return false;
    }
    // A list that is not there yet is not made for values that it could not hold.
    if (values.size() > ListOfValues::kMaxItems) {
        RequireRoomForItems(written, merge ? FindListOfValues(*this, written) : nullptr, values, merge);
    }
    const ParentList position = CreateParentLists(written);
    ListOfValues* list = position.list->As<ListOfValues>();
    // Observers told of the lists created on the way may have moved the list, or taken it away.
    const SettingIdentifier* const where = position.Where(written);
    if (list == nullptr || where == nullptr) {
        return false;
    }
    const SettingIdentifier& path = *where;
    RequireRoomForItems(path, list, values, merge);

    const std::uint32_t oldSize = list->GetSize();
    ForgetCachedFeatures(*this, path, *list);
    // The items that were merely overwritten keep their waiting notifications.
    const auto updateWaitingNotices = [&] {
        if (list->GetSize() < oldSize && AreNotificationsEnabled()) {
            m_context.UpdateListOfValuesNotificationsDueToDeletedItems(path, ItemsBetween(list->GetSize(), oldSize),
                                                                       oldSize);
        }
    };
    if (!merge && (oldSize > 0 || !values.empty())) {
        // The new items are made before the old go, so that a replace that fails on the way leaves the list as it was.
        const Attribute* oldFirst = list->FindAttributeByIndex(0);
        EditThenReport([&] { list->ReplaceAttributeValues(values); },
                       [&] { return list->FindAttributeByIndex(0) != oldFirst; },
                       [&] {
                           ReportListEdit(*this, path, [&] {
                               SetListFlag(position, specified);
                               updateWaitingNotices();
                           });
                       });
        return true;
    }

    bool changed = SetListFlag(position, specified);
    if (merge) {
        changed |= list->AddUniqueAttributeValues(values);
    }
    if (!changed) {
        return false;
    }
    ReportListEdit(*this, path, updateWaitingNotices);
    return true;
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
    std::set<std::uint32_t> positions;
    for (const ListOfValuesItemId& item : items) {
        positions.insert(item.GetItemIndex());
    }
    const SettingIdentifier listPath = WithoutLeafItem(path);
    const std::uint32_t oldSize = list->GetSize();
    ForgetCachedFeatures(*this, path, *list);
    EditThenReport([&] { list->DeleteAttributesByIndex(positions); }, [&] { return list->GetSize() != oldSize; },
                   [&] {
                       ReportListEdit(*this, listPath, [&] {
                           if (AreNotificationsEnabled()) {
                               m_context.UpdateListOfValuesNotificationsDueToDeletedItems(listPath, items, oldSize);
                           }
                       });
                   });
}

void Settings::DeleteAllValues(const SettingIdentifier& path) {
    ListOfValues* list = FindListOfValues(*this, path);
    if (list == nullptr || list->IsEmpty()) {
        return;
    }
    const SettingIdentifier listPath = WithoutLeafItem(path);
    const std::uint32_t oldSize = list->GetSize();
    ForgetCachedFeatures(*this, path, *list);
    list->DeleteAllAttributes();
    ReportListEdit(*this, listPath,
                   [&] { m_context.UpdateListOfValuesNotificationsDueToAllItemsDeleted(listPath, oldSize); });
}

void Settings::SwapListOfValuesItems(const SettingIdentifier& path, const ListOfValuesItemId& first,
                                     const ListOfValuesItemId& second) {
    ListOfValues* list = first == second ? nullptr : FindListOfValues(*this, path);
    const Attribute* firstItem = list != nullptr ? list->FindAttribute(first) : nullptr;
    if (firstItem == nullptr || list->FindAttribute(second) == nullptr) {
        return;
    }
    // Copied first: the arguments may be the items' own identifiers, which the swap replaces.
    const ListOfValues::ItemIdChanges moves = {{first, second}, {second, first}};
    ForgetCachedFeatures(*this, path, *list);
    EditThenReport([&] { list->SwapAttributes(moves[0].first.GetItemIndex(), moves[0].second.GetItemIndex()); },
                   [&] { return list->FindAttribute(moves[0].first) != firstItem; },
                   [&] { ReportReorderedItems(path, moves); });
}

bool Settings::StableSortListOfValuesByValue(const SettingIdentifier& path,
                                             const AttributeValueLessComparison& isLess) {
    ListOfValues* list = FindListOfValues(*this, path);
    if (list == nullptr) {
        return false;
    }
    ForgetCachedFeatures(*this, path, *list);
    // The moves are noted once the items stand in their new order.
    ListOfValues::ItemIdChanges moves;
    EditThenReport([&] { list->Sort(isLess, moves); }, [&] { return !moves.empty(); },
                   [&] {
                       if (!moves.empty()) {
                           ReportReorderedItems(path, moves);
                       }
                   });
    return !moves.empty();
}

bool Settings::StableSortListOfValuesOfAttributesByValue(const SettingIdentifier& path,
                                                         const SettingIdentifier& member) {
    return StableSortListOfValuesByValue(path, ListOfAttributesLessThanComparator(member));
}

void Settings::ReportReorderedItems(const SettingIdentifier& path, const ListOfValues::ItemIdChanges& moves) {
    if (AreNotificationsEnabled()) {
        ReportListEdit(*this, path, [&] { m_context.UpdateListOfValuesNotificationsDueToReorderedItems(path, moves); });
    }
}

}  // namespace orvane
