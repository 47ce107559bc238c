#include "orvane/SpecialPages/SpecialPageItemList.h"

#include <map>

#include "orvane/Capabilities/FeatureServices.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

constexpr std::int32_t kFirstOfItsGroup = -1;

}  // namespace

SpecialPageItemList::SpecialPageItemList(FeatureServices& services, Settings& settings) noexcept
    : m_services(&services), m_settings(&settings), m_instance(settings.GetSettingsContext().GetSettingsInstanceId()) {}

void SpecialPageItemList::RegisterForChangeNotifications() {
    if (m_instance == SETTINGS_FOR_EXPORT) {
        return;
    }
    m_services->RegisterObserver(*this, m_instance, GetRootFeatureIdWithContext(), FEAT_CHANGE_VALUE_CHANGED,
                                 OBSERVER_PRIORITY_PRIVILEGED);
    m_registered = true;
}

void SpecialPageItemList::UnregisterForChangeNotifications() {
    if (m_instance == SETTINGS_FOR_EXPORT) {
        return;
    }
    m_services->UnregisterObserver(*this, m_instance, GetRootFeatureIdWithContext(), FEAT_CHANGE_VALUE_CHANGED,
                                   OBSERVER_PRIORITY_PRIVILEGED);
    m_registered = false;
}

void SpecialPageItemList::ProcessNotification(const INotification& notification, std::uint32_t /*priority*/) {
    const auto* bundle = dynamic_cast<const NotificationBundle*>(&notification);
    if (bundle == nullptr) {
        return;
    }
    for (NotificationBundleIterator iterator = bundle->GetIterator(); iterator.MoreNotifications();) {
        const auto* change = dynamic_cast<const FeatureChangeNotification*>(&iterator.GetNext());
        if (change != nullptr && change->GetSettingsInstanceId() == m_instance &&
            change->GetSettingIdWithContext() == GetRootFeatureIdWithContext()) {
            ReinitializeFromSettings();
        }
    }
}

SettingIdentifier SpecialPageItemList::GetItemPath(std::uint32_t index) const {
    return SettingIdentifier(GetRootFeatureIdWithContext().GetLeafFeatureEnum(), index);
}

std::uint32_t SpecialPageItemList::GetNumberOfItemsInSettings() const {
    const SettingIdentifier& root = GetRootFeatureIdWithContext();
    return m_settings->IsSpecified(root) ? m_settings->GetNumberOfChildren(root) : 0;
}

void SpecialPageItemList::ReinitializeFromSettings() {
    RemoveAllListItems();
    // Counted again for each item: reading one may let observers edit the list.
    for (std::uint32_t index = 0; index < GetNumberOfItemsInSettings(); ++index) {
        if (!m_hostDesignated || index != m_hostIndex) {
            CreateAndAddSpecialPageItemFromSettings(index);
        }
    }
}

void SpecialPageItemList::IdentifyDuplicateItems(std::vector<std::int32_t>& duplicates) const {
    duplicates.clear();
    const std::uint32_t count = GetNumberOfItemsInSettings();
    duplicates.assign(count, kFirstOfItsGroup);
    const ExcludedFeatures ignored = GetFeaturesToIgnoreWhenComparing();
    std::vector<bool> grouped(count, false);
    for (std::uint32_t first = 0; first < count; ++first) {
        if (grouped[first]) {
            continue;
        }
        for (std::uint32_t other = first + 1; other < count; ++other) {
            if (!grouped[other] && m_settings->AreEqualValuesExcept(GetItemPath(first), GetItemPath(other), ignored)) {
                duplicates[other] = static_cast<std::int32_t>(first);
                grouped[other] = true;
            }
        }
    }
}

void SpecialPageItemList::UpgradeListDataInSettings() {
    RemoveAllListItems();
    const std::uint32_t count = GetNumberOfItemsInSettings();
    if (count == 0) {
        return;
    }
    std::vector<std::int32_t> duplicates;
    IdentifyDuplicateItems(duplicates);
    // The first item of a group that loads keeps the group; an item whose pages were not merged stays.
    std::map<std::int32_t, std::uint32_t> keeperOfGroup;
    std::vector<ListOfValuesItemId> merged;
    for (std::uint32_t index = 0; index < count; ++index) {
        const std::int32_t group =
            duplicates[index] == kFirstOfItsGroup ? static_cast<std::int32_t>(index) : duplicates[index];
        const auto keeper = keeperOfGroup.find(group);
        if (keeper == keeperOfGroup.end()) {
            const std::uint64_t before = GetSize();
            CreateAndAddSpecialPageItemFromSettings(index);
            if (GetSize() > before) {
                keeperOfGroup.emplace(group, static_cast<std::uint32_t>(GetSize() - 1));
            }
            continue;
        }
        try {
            AddLocationFeaturesForItemInSettingsToThisSpecialPageItem(index, keeper->second);
            merged.emplace_back(index);
        } catch (const CPExceptionIndexOutOfBounds&) {
        } catch (const CPExceptionFromGreaterThanToRange&) {
            // A duplicate whose stored pages end before they begin keeps them, and has no row, as when it loads.
        }
    }
    StoreMergedPages();
    if (!merged.empty()) {
        GetSettings().DeleteSpecificValues(GetRootFeatureIdWithContext(), merged);
    }
    RemoveAllListItems();
}

}  // namespace orvane
