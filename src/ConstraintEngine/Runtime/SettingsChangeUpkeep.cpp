/// How the host base keeps its feature states in step with the current settings: forgetting what changed, queueing
/// it, and renumbering the states of list items when items are deleted or moved.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "orvane/ConstraintEngine/FeatureState/ContextFeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/Identifiers/FeatureId.h"

namespace orvane {

namespace {

using States = std::vector<OrvSharedPtr<FeatureInfo>>;

/// The list setting naming one of its items. A feature state rebuilds its setting from an item of the list, whose
/// item it replaces.
SettingIdentifier ItemOf(const SettingIdentifier& list, std::int32_t item) {
    // `list` must have at least one element, since its last one receives the item index.
    SettingIdentifier setting = list;
    setting.GetElements().back().itemIndex = PathItemIndex(item).Get();
    return setting;
}

/// The item of `list` through which the setting goes, or none.
std::optional<std::int32_t> ItemUnder(const SettingIdentifier& setting, const SettingIdentifier& list) {
    std::uint32_t index = 0;
    if (!setting.GetIndexIfOneExistsAfterThis(list, index)) {
        return std::nullopt;
    }
    // Narrowed to 16 bits with a sign, as the callers do with the items they look up: 65535
    // becomes -1 on both sides, so the two compare equal.
    return static_cast<std::int16_t>(index);
}

ContextFeatureInfo* AsListOfCollections(const OrvSharedPtr<FeatureInfo>& state) {
    return state && state->GetKind() == FEATURE_INFO_CONTEXT ? static_cast<ContextFeatureInfo*>(state.get()) : nullptr;
}

/// Renumbering moves a state away from the item-0 twin it linked to, and away from the items that linked to it.
void ForgetItemLinks(FeatureInfo& state) {
    // The loop walks a copy, so a reset that changes the twin's own list cannot disturb it.
    const std::vector<FeatureInfo*> linked = state.GetListItemStates();
    for (FeatureInfo* item : linked) {
        item->ResetZeroedListItemLink();
    }
    state.ResetZeroedListItemLink();
}

/// One state's renumbering after a deletion: to a new item for a deleted item's state, by an offset for the others.
struct ItemMove {
    OrvSharedPtr<FeatureInfo> state;
    bool isDeleted;
    // The new item number itself when `isDeleted`, otherwise the offset to add, which is negative.
    std::int32_t item;
};

/// The states of a deleted item go to the vacated positions at the end, those after it close up, and those past the
/// old end (from `pastLast` on) stay. `deleted` holds the deleted items' settings in setting order.
std::vector<ItemMove> PlanDeletion(const IConstraintEngineMkIIHost::FeatureInfoMap& states,
                                   const SettingIdentifier& list, const std::vector<SettingIdentifier>& deleted,
                                   const FeatureInfo* pastLast, std::int32_t count) {
    // With five items of which 1 and 3 are deleted, item 1 goes to 5 - 0 - 1 = 4 and item 3 to 5 -
    // 1 - 1 = 3, while item 2 shifts by -1 and item 4 by -2. Items 0, 2 and 4 thus become 0, 1 and
    // 2, and no two items share a number. `deleted` must not be empty and must hold no duplicates,
    // as each entry passed adds one to the shift.
    std::vector<ItemMove> moves;
    std::size_t cursor = 0;
    std::int32_t passed = 0;
    for (auto it = states.lower_bound(list); it != states.end() && it->first.StartsWith(list);) {
        const SettingIdentifier& setting = it->first;
        if (cursor < deleted.size() && setting.StartsWith(deleted[cursor])) {
            moves.push_back({it->second, true, std::max(count - passed - 1, 0)});
            ++it;
            continue;
        }
        // States before the first deleted item keep their numbers.
        if (setting < deleted.front()) {
            ++it;
            continue;
        }
        // The map is sorted, so the first state at or past `pastLast` ends the walk. A null
        // `pastLast` sets no such bound.
        if (cursor == deleted.size() && pastLast != nullptr && !(setting < pastLast->GetSettingIdentifier())) {
            break;
        }
        if (cursor < deleted.size() && !(setting < deleted[cursor])) {
            // Counted even when the deleted item had no state of its own, so the items after it
            // still close up by the right amount.
            ++cursor;
            ++passed;
            continue;  // the same state, against the next deleted item
        }
        if (passed != 0) {
            moves.push_back({it->second, false, -passed});
        }
        ++it;
    }
    return moves;
}

/// A list of collections whose count fell with no item losing or gaining its value: the tail was deleted.
std::vector<ListOfValuesItemId> TailItems(std::uint32_t from, std::uint32_t to) {
    // From 3 to 5 gives items 3 and 4; the result is empty when `from` is not below `to`.
    std::vector<ListOfValuesItemId> items;
    for (std::uint32_t item = from; item < to; ++item) {
        items.emplace_back(item);
    }
    return items;
}

}  // namespace

// Taking states out of the queues and putting them back.

std::vector<std::pair<ObserverPriorityEnum, OrvSharedPtr<FeatureInfo>>> IConstraintEngineMkIIHost::TakeQueuedIf(
    const std::function<bool(const FeatureInfo&)>& select) {
    // A state in several queues is returned once for each, so that it can go back into the same
    // ones. Leaving its last queue also clears the key kept for it, which would otherwise go stale
    // when the state is renumbered.
    std::vector<std::pair<ObserverPriorityEnum, OrvSharedPtr<FeatureInfo>>> taken;
    for (auto& [priority, queue] : m_queues) {
        if (queue.IsEmpty()) {
            continue;
        }
        for (OrvSharedPtr<FeatureInfo>& state : queue.TakeMembersIf(select)) {
            LeaveQueue(*state, priority);
            taken.emplace_back(priority, std::move(state));
        }
    }
    return taken;
}

void IConstraintEngineMkIIHost::PutBackQueued(
    const std::vector<std::pair<ObserverPriorityEnum, OrvSharedPtr<FeatureInfo>>>& taken) {
    for (const auto& [priority, state] : taken) {
        // A state that was queued again in the meantime is already a member; `Insert` then refuses
        // it and its priority is not listed twice. Unlike `QueueFeatureInfo`, this posts no
        // notifier event.
        if (m_queues[priority].Insert(state)) {
            auto& membership = state->m_queued;
            if (membership.priorities.empty()) {
                membership.key = state->m_workingPriority;
            }
            membership.priorities.push_back(priority);
        }
    }
}

// Deleted items.

void IConstraintEngineMkIIHost::ProcessListItemsDeleted(const SettingIdentifier& list,
                                                        const std::vector<ListOfValuesItemId>& deleted) {
    if (!list.IsListOfValuesOfListOfAttributes()) {
        return;
    }
    // Nothing is created here: a list without a state has no known count to renumber by.
    const OrvSharedPtr<FeatureInfo> listState = GetOrCreateFeatureInfo(list, false);
    ContextFeatureInfo* const collections = AsListOfCollections(listState);
    if (collections == nullptr || collections->GetLastKnownNumberOfItems() == 0) {
        return;
    }
    // The count from before the deletion, read before the cached value is dropped.
    // `TakeInListOfCollectionsChange` puts the old number back for this purpose.
    const auto count = static_cast<std::int32_t>(collections->GetLastKnownNumberOfItems());
    listState->ClearCachedCurrentValue();
    if (m_engine) {
        m_engine->AddListOfCollectionsConstraints(listState);
    }
    if (deleted.empty()) {
        return;
    }

    // The deleted items in setting order, each once.
    std::set<std::int32_t> deletedItems;
    // The set sorts the items and drops repeats, both of which `PlanDeletion` relies on; an item
    // named twice would shift its followers one place too far.
    for (const ListOfValuesItemId& item : deleted) {
        deletedItems.insert(static_cast<std::int16_t>(item.GetItemIndex()));
    }
    std::vector<SettingIdentifier> deletedSettings;
    for (const std::int32_t item : deletedItems) {
        deletedSettings.push_back(ItemOf(list, item));
    }
    // The state of the first item past the old end, if there is one: with five items, item 5.
    const OrvSharedPtr<FeatureInfo> pastLast = GetOrCreateFeatureInfo(ItemOf(list, count), false);

    // Planned while the states are still registered under their old settings. The moves hold
    // shared pointers, which keep the states alive once the map lets go of them.
    const std::vector<ItemMove> moves = PlanDeletion(m_states, list, deletedSettings, pastLast.get(), count);

    // Nothing keyed by a setting may hold a state while its setting changes.
    std::unordered_set<const FeatureInfo*> moving;
    for (const ItemMove& move : moves) {
        moving.insert(move.state.get());
    }
    const auto isUnderDeletedItem = [&](const FeatureInfo& state) {
        const auto item = ItemUnder(state.GetSettingIdentifier(), list);
        return item && deletedItems.contains(*item);
    };
    // The item test also takes a queued state that is not among the moves.
    const auto queued =
        TakeQueuedIf([&](const FeatureInfo& state) { return moving.contains(&state) || isUnderDeletedItem(state); });
    // Noted now, index by index with `queued`, because the test reads the setting and the
    // renumbering below changes it.
    std::vector<bool> wasUnderDeletedItem;
    for (const auto& [priority, state] : queued) {
        wasUnderDeletedItem.push_back(isUnderDeletedItem(*state));
    }
    // Every moving state leaves the map before one is renumbered, since the new number of one can
    // be the old number of another, and `Register` ignores a setting that is already taken.
    for (const ItemMove& move : moves) {
        Unregister(move.state->GetSettingIdentifier());
    }

    States keptAside;
    const SettingIdentifier anItem = ItemOf(list, 0);
    // Surviving states are registered as soon as they are shifted, the deleted items' states only
    // afterwards, so that a survivor keeps its place if both claim one setting.
    for (const ItemMove& move : moves) {
        ForgetItemLinks(*move.state);
        if (move.isDeleted) {
            move.state->ReplaceListItemId(anItem, ListOfValuesItemId(static_cast<std::uint32_t>(move.item)));
            keptAside.push_back(move.state);
        } else {
            move.state->ShiftListItemId(anItem, move.item);
            Register(move.state);
        }
    }
    // All of them are registered and lose their cached values before the first refresh below, so
    // no refresh finds another one missing or reads its old value.
    for (const auto& state : keptAside) {
        Register(state);
        state->ClearCachedCurrentValue();
    }
    for (const auto& state : keptAside) {
        state->Refresh();
        QueueFeatureInfo(state);
    }

    // Only now are the settings final, which the queues sort by.
    PutBackQueued(queued);
    for (std::size_t i = 0; i < queued.size(); ++i) {
        // These may include states that were not kept aside, so they are refreshed and queued on
        // their own account.
        if (wasUnderDeletedItem[i]) {
            queued[i].second->Refresh();
            QueueFeatureInfo(queued[i].second);
        }
    }
}

// Moved items.

void IConstraintEngineMkIIHost::ProcessListItemsReordered(const SettingIdentifier& list,
                                                          const std::vector<ListItemMove>& moves) {
    if (list.IsFeatJob() || !list.IsLeafListOfValuesParentSetting()) {
        return;
    }
    const OrvSharedPtr<FeatureInfo> listState = GetOrCreateFeatureInfo(list, false);
    if (!listState) {
        return;
    }
    // Done even when no moves are given.
    if (m_engine) {
        m_engine->AddListOfCollectionsConstraints(listState);
    }
    if (moves.empty()) {
        return;
    }
    // One permutation: an item's first move counts.
    std::map<std::int32_t, std::int32_t> newItemOf;
    for (const auto& [from, to] : moves) {
        // `emplace` leaves an existing entry alone, which is what makes the first move count.
        newItemOf.emplace(static_cast<std::int16_t>(from.GetItemIndex()), static_cast<std::int16_t>(to.GetItemIndex()));
    }
    // None both for a state that is not under the list and for one whose item does not move.
    const auto newItem = [&](const FeatureInfo& state) -> std::optional<std::int32_t> {
        const auto item = ItemUnder(state.GetSettingIdentifier(), list);
        if (!item) {
            return std::nullopt;
        }
        const auto found = newItemOf.find(*item);
        return found != newItemOf.end() ? std::optional(found->second) : std::nullopt;
    };

    // Taken out while the settings are unchanged, because the queues are ordered by them.
    const auto queued = TakeQueuedIf([&](const FeatureInfo& state) { return newItem(state).has_value(); });
    States moved;
    // All moving states are unregistered before the first is registered again. With 0 to 1 and 1
    // to 0, registering item 0's state at once would find item 1 still in place and leave it out
    // of the map.
    for (auto it = m_states.lower_bound(list); it != m_states.end() && it->first.StartsWith(list);) {
        if (newItem(*it->second)) {
            moved.push_back(it->second);
            it = Unregister(it);
        } else {
            ++it;
        }
    }
    const SettingIdentifier anItem = ItemOf(list, 0);
    for (const auto& state : moved) {
        ForgetItemLinks(*state);
        // The new item is looked up from the state's old setting, so it must be read before the
        // replacement and only once for a state.
        state->ReplaceListItemId(anItem, ListOfValuesItemId(static_cast<std::uint32_t>(*newItem(*state))));
    }
    for (const auto& state : moved) {
        Register(state);
    }
    PutBackQueued(queued);
}

// Changes of the current settings.

void IConstraintEngineMkIIHost::RaiseAsUserChange(const OrvSharedPtr<FeatureInfo>& state) {
    // The raise lasts until `EndConstraintCycle` lowers it again for the states listed here; the
    // flag keeps a state from being listed twice in a cycle.
    SetWorkingPriorityEntry(*state, FeaturePriority::kUserChangeEntry, FeaturePriority::kChangedByUser);
    if (!state->m_isUserRaised) {
        state->m_isUserRaised = true;
        m_userRaised.push_back(state);
    }
}

void IConstraintEngineMkIIHost::ForgetItemsFrom(const SettingIdentifier& list, std::int32_t first) {
    for (auto it = m_states.lower_bound(list); it != m_states.end() && it->first.StartsWith(list); ++it) {
        const auto item = ItemUnder(it->first, list);
        // The list's own state goes through no item and is left alone.
        if (item && *item >= first) {
            it->second->ClearCachedCurrentValue();
        }
    }
}

void IConstraintEngineMkIIHost::TakeInListOfCollectionsChange(const SettingIdentifier& list) {
    const OrvSharedPtr<FeatureInfo> listState = GetOrCreateFeatureInfo(list, true);
    ContextFeatureInfo* const collections = AsListOfCollections(listState);
    if (collections == nullptr) {
        return;
    }
    // Read before the count is asked for anew, to tell afterwards whether the list grew or shrank.
    const std::uint32_t known = collections->GetLastKnownNumberOfItems();
    collections->ClearCachedCurrentValue();
    const std::uint32_t count = collections->GetNumberOfItems();
    collections->SetLastKnownNumberOfItems(known);  // a deletion handled below still sees the old count

    std::optional<std::uint32_t> firstChanged;
    for (std::uint32_t item = 0; item < count; ++item) {
        const OrvSharedPtr<FeatureInfo> state =
            GetOrCreateFeatureInfo(ItemOf(list, static_cast<std::int32_t>(item)), true);
        if (!state) {
            continue;
        }
        // Only the presence of a value is compared, before and after the cache is dropped; an item
        // whose value merely differs does not count as changed. Its cache is cleared all the same.
        const bool hadValue = state->HasCurrentValue();
        state->ClearCachedCurrentValue();
        if (!firstChanged && state->HasCurrentValue() != hadValue) {
            firstChanged = item;
        }
    }
    // Same count and same items present: the states deeper in the list can keep their values.
    if (!firstChanged && count == known) {
        return;
    }
    // For example, 5 known items and 3 now, with items 0 to 2 unchanged: items 3 and 4 are handled
    // as deleted.
    if (!firstChanged && count < known) {
        ProcessListItemsDeleted(list, TailItems(count, known));
        return;
    }
    const std::uint32_t first = firstChanged ? std::min(*firstChanged, known + 1) : known + 1;
    // The loop above cleared only the items' own states; this also reaches the states deeper under
    // them and items past the present count.
    ForgetItemsFrom(list, static_cast<std::int32_t>(first));
}

void IConstraintEngineMkIIHost::ProcessChangesInCurrentSettings(const std::vector<SettingIdentifier>& changed) {
    // First every cache that the changes make stale, so that no refresh below reads an old answer.
    for (const SettingIdentifier& setting : changed) {
        if (setting.IsListOfValuesOfListOfAttributes()) {
            TakeInListOfCollectionsChange(setting);
        }
        const OrvSharedPtr<FeatureInfo> state = GetOrCreateFeatureInfo(setting, true);
        // A change of such a parent makes everything below it stale. The walk starts at the
        // setting itself, so its own state is cleared too.
        if (!setting.IsFeatJob() && FeatureId(setting.GetLeafFeatureEnum()).IsContextParentFeature()) {
            for (auto it = m_states.lower_bound(setting); it != m_states.end() && it->first.StartsWith(setting); ++it) {
                it->second->ClearCachedCurrentValue();
            }
        } else if (state) {
            state->ClearCachedCurrentValue();
        }
    }
    // Then refresh and queue.
    for (const SettingIdentifier& setting : changed) {
        // Looked up again by setting, because a deletion handled in the first pass may have
        // renumbered the states.
        const OrvSharedPtr<FeatureInfo> state = GetOrCreateFeatureInfo(setting, true);
        if (!state) {
            continue;
        }
        state->Refresh();
        // Raised before it is queued, so that the queue key is taken from the raised priority.
        if (m_isTakingInUserChanges) {
            RaiseAsUserChange(state);
        }
        QueueFeatureInfo(state);
        if (!setting.IsFeatJob() && FeatureId(setting.GetLeafFeatureEnum()).IsParentFeature()) {
            TakeInParentChange(setting, state);
        }
    }
}

void IConstraintEngineMkIIHost::TakeInParentChange(const SettingIdentifier& setting,
                                                   const OrvSharedPtr<FeatureInfo>& state) {
    SettingIdentifier below = setting;
    if (FeatureId::IsListOfValuesParentFeature(setting.GetLeafFeatureEnum())) {
        OrvUniquePtr<ListOfValuesItemId> item;
        const OrvSharedPtr<FeatureInfo> list =
            GetOrCreateFeatureInfo(setting.GetWithoutLeafListOfValuesItemId(item), true);
        if (m_engine) {
            m_engine->AddListOfCollectionsConstraints(list);
        }
        ContextFeatureInfo* const collections = AsListOfCollections(list);
        if (collections == nullptr) {
            return;
        }
        // Read before `GetNumberOfItems` is called, so that the old number is what the new one is
        // compared with.
        const std::uint32_t known = collections->GetLastKnownNumberOfItems();
        // Goes on only when the list has just become empty: from 3 items to 0 it does, from 3 to 2
        // or from 0 to 0 it does not.
        if (collections->GetNumberOfItems() != 0 || known == 0) {
            return;
        }
        below.ChangeLastListOfValuesItemId(0);
    } else if (!state->IsManagedContextOrListItem()) {
        return;
    }
    // Collected before any is refreshed or queued, as both can add states to the map being walked.
    // The walk starts after the setting itself, which the caller has already refreshed and queued.
    States affected;
    for (auto it = m_states.upper_bound(setting); it != m_states.end() && it->first.StartsWith(below); ++it) {
        affected.push_back(it->second);
    }
    for (const auto& dependent : affected) {
        dependent->Refresh();
        QueueFeatureInfo(dependent);
    }
}

}  // namespace orvane
