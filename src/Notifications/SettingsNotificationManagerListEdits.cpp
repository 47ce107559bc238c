#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/Notifications/EventObserverManager.h"
#include "orvane/Notifications/EventWithFeatureNotification.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"
#include "orvane/Notifications/SettingsNotificationManager.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane {

/// What an edit of a list means for the paths through its items. As a visitor it removes the paths through deleted
/// items, or replaces those through moved ones.
class SettingsNotificationManager::ListEdit final : public SettingIdWithContextOperator {
public:
    ListEdit(const SettingIdentifier& list, const std::vector<ItemMove>& moves) : ListEdit(list) {
        for (const auto& [from, to] : moves) {
            m_moves.emplace(from.GetItemIndex(), to.GetItemIndex());
        }
    }

    ListEdit(const SettingIdentifier& list, const std::vector<ListOfValuesItemId>& deleted, std::uint32_t itemCount)
        : ListEdit(list) {
        for (const ListOfValuesItemId& item : deleted) {
            m_deleted.push_back(item.GetItemIndex());
        }
        std::ranges::sort(m_deleted);
        m_deleted.erase(std::unique(m_deleted.begin(), m_deleted.end()), m_deleted.end());
        m_itemCount = itemCount;
    }

    bool Deletes(const SettingIdentifier& setting) const {
        std::uint32_t index = 0;
        return setting.GetIndexIfOneExistsAfterThis(m_list, index) && std::ranges::binary_search(m_deleted, index);
    }

    /// The setting's new path, if its item has moved; none for an item that is deleted.
    std::optional<SettingIdentifier> Move(const SettingIdentifier& setting) const {
        std::uint32_t index = 0;
        if (!setting.GetIndexIfOneExistsAfterThis(m_list, index) || std::ranges::binary_search(m_deleted, index) ||
            !Renumber(index)) {
            return std::nullopt;
        }
        bool changed = false;
        return setting.CreateCopyWithNewIndexIfOneExistsAfterThis(m_list, index, changed);
    }

    /// True when no item keeps a place behind a deleted one: all that goes is the end of the list.
    bool MovesNothing() const {
        return m_moves.empty() && !m_deleted.empty() && m_deleted.back() + 1 == m_itemCount &&
               m_deleted.back() - m_deleted.front() + 1 == m_deleted.size();
    }

    using SettingIdWithContextOperator::operator();
    void operator()(const SettingIdentifier& setting, bool& remove) const override { remove = Deletes(setting); }
    bool operator()(const SettingIdentifier& setting, OrvUniquePtr<SettingIdentifier>& replacement) const override {
        std::optional<SettingIdentifier> moved = Move(setting);
        if (moved) {
            replacement = std::make_unique<SettingIdentifier>(std::move(*moved));
        }
        return moved.has_value();
    }

private:
    explicit ListEdit(const SettingIdentifier& list) : m_list(list) { m_list.EnsureParentListOfValuesHaveItemIds(); }

    /// False when the item is neither moved nor behind a deleted one.
    bool Renumber(std::uint32_t& index) const {
        if (const auto move = m_moves.find(index); move != m_moves.end()) {
            index = move->second;
            return true;
        }
        const auto nextDeleted = std::ranges::lower_bound(m_deleted, index);
        if (nextDeleted == m_deleted.begin() || (nextDeleted == m_deleted.end() && index >= m_itemCount)) {
            return false;
        }
        index -= static_cast<std::uint32_t>(nextDeleted - m_deleted.begin());
        return true;
    }

    SettingIdentifier m_list;
    std::map<std::uint32_t, std::uint32_t> m_moves;
    /// In ascending order.
    std::vector<std::uint32_t> m_deleted;
    std::uint32_t m_itemCount = 0;
};

void SettingsNotificationManager::UpdateListOfValuesNotificationsDueToDeletedItems(
    const SettingIdentifier& list, const std::vector<ListOfValuesItemId>& deleted, std::uint32_t itemCount) {
    if (deleted.empty()) {
        return;
    }
    AnnounceListEdit(EVENT_SETTINGS_LIST_ITEMS_DELETED, list, &deleted);
    if (AreNotificationsEnabled()) {
        UpdateWaitingNotifications(ListEdit(list, deleted, itemCount));
    }
}

void SettingsNotificationManager::UpdateListOfValuesNotificationsDueToAllItemsDeleted(const SettingIdentifier& list,
                                                                                      std::uint32_t itemCount) {
    if (!AreNotificationsEnabled()) {
        return;
    }
    std::vector<ListOfValuesItemId> all;
    all.reserve(itemCount);
    for (std::uint32_t index = 0; index < itemCount; ++index) {
        all.emplace_back(index);
    }
    UpdateListOfValuesNotificationsDueToDeletedItems(list, all, itemCount);
}

void SettingsNotificationManager::UpdateListOfValuesNotificationsDueToReorderedItems(
    const SettingIdentifier& list, const std::vector<ItemMove>& moves) {
    AnnounceListEdit(EVENT_SETTINGS_LIST_ITEMS_REORDERED, list, &moves);
    if (!moves.empty() && AreNotificationsEnabled()) {
        UpdateWaitingNotifications(ListEdit(list, moves));
    }
}

void SettingsNotificationManager::AnnounceListEdit(const EventId& event, const SettingIdentifier& list,
                                                   const void* items) const {
    // An event names no instance, so its observers take it to be about the current settings.
    if (m_instance == SETTINGS_CURRENT && list.IsFeatureIdentifier()) {
        m_events->ProcessEventNotification(EventWithFeatureNotification(event, list, const_cast<void*>(items)));
    }
}

void SettingsNotificationManager::UpdateWaitingNotifications(const ListEdit& edit) {
    for (std::vector<ListEdit>* later : m_editsDuringRenumbering) {
        later->push_back(edit);
    }
    // Renumbering the staged ones runs immediate observers, and what those defer or report already has the new numbers.
    UpdateDeferredNotifications(edit);
    UpdateFollowers(edit, m_featureChanges->IsDelivering() || (m_events != nullptr && m_events->IsDelivering()));
    UpdatePendingNotifications(edit);
}

void SettingsNotificationManager::FollowListEdits(SetOfSettingIds& paths, FollowedEdits edits) {
    m_followers.push_back({&paths, edits});
}

void SettingsNotificationManager::StopFollowingListEdits(const SetOfSettingIds& paths) noexcept {
    const auto found = std::find_if(m_followers.rbegin(), m_followers.rend(),
                                    [&](const Follower& follower) { return follower.paths == &paths; });
    if (found != m_followers.rend()) {
        m_followers.erase(std::next(found).base());
    }
}

bool SettingsNotificationManager::MayObserversHearAtOnce() const noexcept {
    return m_featureChanges->MayHaveObserversThatHearAtOnce();
}

void SettingsNotificationManager::UpdateFollowers(const ListEdit& edit, bool byObserver) {
    for (const auto& [rest, edits] : m_followers) {
        if (!byObserver && edits != FollowedEdits::kAll) {
            continue;
        }
        SetOfSettingIds moved;
        rest->ForEachConditionallyRemove(edit);
        rest->ForEach(edit, moved);
        rest->InsertSettings(moved);
    }
}

void SettingsNotificationManager::UpdateDeferredNotifications(const ListEdit& edit) {
    for (auto& [change, waiting] : m_deferred) {
        SetOfSettingIds moved;
        waiting.ForEachConditionallyRemove(edit);
        waiting.ForEach(edit, moved);
        waiting.InsertSettings(moved);
    }
}

void SettingsNotificationManager::UpdatePendingNotifications(const ListEdit& edit) {
    using Instance = const SettingsInstanceId&;
    using Setting = const SettingIdentifier&;
    using Change = const FeatureChangeId&;
    const auto isOurs = [this](Instance instance) { return instance.IsEqualWithWildcardsOnlyOnRight(m_instance); };

    // A change that is being sent, when the edit came from one of its observers, reaches the rest under its new path.
    m_featureChanges->ReviseSendsInProgress([&](const Notification& sent, std::unique_ptr<Notification>& replacement) {
        const auto* change = dynamic_cast<const FeatureChangeNotification*>(&sent);
        if (change == nullptr || !isOurs(change->GetSettingsInstanceId())) {
            return false;
        }
        const SettingIdentifier& setting = change->GetSettingIdWithContext();
        if (std::optional<SettingIdentifier> moved = edit.Move(setting)) {
            replacement = std::make_unique<FeatureChangeNotification>(change->GetSettingsInstanceId(),
                                                                      std::move(*moved), change->GetFeatureChangeId());
            return true;
        }
        return edit.Deletes(setting);
    });
    m_featureChanges->RevokeMatchingNotifications(
        [&](Instance instance, Setting setting, Change) { return isOurs(instance) && edit.Deletes(setting); });
    if (edit.MovesNothing()) {
        return;
    }
    // Sending one again runs immediate observers, who may edit a list once more before the rest is sent.
    std::vector<ListEdit> later;
    m_editsDuringRenumbering.push_back(&later);
    const ScopeExit done([this] { m_editsDuringRenumbering.pop_back(); });
    m_featureChanges->ReplaceMatchingNotifications(
        [&](const Notification& staged) {
            const auto* change = dynamic_cast<const FeatureChangeNotification*>(&staged);
            return change != nullptr && isOurs(change->GetSettingsInstanceId()) &&
                   edit.Move(change->GetSettingIdWithContext()).has_value();
        },
        [&](const Notification& staged) -> OrvUniquePtr<Notification> {
            const auto& change = static_cast<const FeatureChangeNotification&>(staged);
            SettingIdentifier setting = *edit.Move(change.GetSettingIdWithContext());
            for (const ListEdit& next : later) {
                if (next.Deletes(setting)) {
                    return nullptr;
                }
                if (std::optional<SettingIdentifier> moved = next.Move(setting)) {
                    setting = std::move(*moved);
                }
            }
            return std::make_unique<FeatureChangeNotification>(change.GetSettingsInstanceId(), std::move(setting),
                                                               change.GetFeatureChangeId());
        });
}

}  // namespace orvane
