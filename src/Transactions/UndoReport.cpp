#include "Transactions/UndoReport.h"

#include "Transactions/RunBoth.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Identifiers/SetOfSettingIds.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

template <typename Value>
const Value* ValueAs(const Attribute* attribute) {
    return attribute != nullptr && attribute->GetValue() != nullptr ? attribute->GetValue()->As<Value>() : nullptr;
}

}  // namespace

void UndoReport::NoteWhatWillBeLost(const Attribute& attribute) {
    const ListOfAttributes* present = ValueAs<ListOfAttributes>(&attribute);
    const ListOfAttributes* backup = ValueAs<ListOfAttributes>(attribute.GetNewestBackup());
    const SettingIdentifier* path = attribute.GetSettingIdWithContext();
    if (present == nullptr || backup == nullptr || path == nullptr) {
        return;
    }
    if (present->IsSpecified() != backup->IsSpecified()) {
        m_collectionsWithChangedFlag.insert(*path);
    }
    if (backup->GetSize() >= present->GetSize()) {
        return;
    }
    for (const Attribute& member : *present) {
        if (backup->FindAttribute(member.GetAttributeId()) == nullptr) {
            NoteRemovedMember(member);
        }
    }
}

void UndoReport::NoteRemovedMember(const Attribute& member) {
    const SettingIdentifier* path = member.GetSettingIdWithContext();
    if (path == nullptr) {
        return;
    }
    m_changed.insert(*path);
    if (const ListOfAttributes* collection = ValueAs<ListOfAttributes>(&member)) {
        m_removedCollections.insert_or_assign(*path, *collection);
    } else if (path->IsLeafListOfValuesParentSetting()) {
        m_listSizes[*path] = 0;
    }
}

void UndoReport::NoteRestored(const Attribute& attribute) {
    const SettingIdentifier* path = attribute.GetSettingIdWithContext();
    if (path == nullptr) {
        return;
    }
    m_changed.insert(*path);
    if (const ListOfValues* list = ValueAs<ListOfValues>(&attribute)) {
        m_listSizes[*path] = list->GetSize();
    }
}

void UndoReport::Send(Settings& settings, FeatureChangeObserverManager& featureChanges) {
    for (const SettingIdentifier& path : m_collectionsWithChangedFlag) {
        settings.SendRollbackNotificationsForParentListLogicalSpecifiedStateChange(path);
    }
    AddMembersOfRemovedCollections(settings);
    std::erase_if(m_changed, [&](const SettingIdentifier& path) { return LeadsThroughRemovedItem(path); });

    featureChanges.DisableObserverNotification();
    RunBoth(
        [&] {
            for (const SettingIdentifier& path : m_changed) {
                featureChanges.AddNotification(SETTINGS_CURRENT, path, FEAT_CHANGE_VALUE_CHANGED,
                                               /*immediateOnly=*/false);
            }
        },
        [&] { featureChanges.EnableObserverNotification(); });
}

void UndoReport::AddMembersOfRemovedCollections(const Settings& settings) {
    SetOfSettingIds members;
    for (const auto& [path, collection] : m_removedCollections) {
        settings.CalculateNotificationsForChildAttributesNoLongerSpecifiedAfterRollback(path, collection, members);
    }
    m_changed.insert(members.begin(), members.end());
}

bool UndoReport::LeadsThroughRemovedItem(const SettingIdentifier& path) const {
    SettingIdentifier list;
    for (const SettingIdentifier::Element& element : path.GetElements()) {
        list.PushElement({element.feature});
        if (!element.HasItem()) {
            continue;
        }
        const auto size = m_listSizes.find(list);
        if (size != m_listSizes.end() && element.GetItemIndex() >= size->second) {
            return true;
        }
        list.PushListOfValuesItemId(element.itemIndex);
    }
    return false;
}

}  // namespace orvane
