// How the host hears of changes and drives the constraint cycle through its registrations and its notifier.

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/Notifications/EventWithFeatureNotification.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Services/ConstraintEngineMkIIHost.h"
#include "orvane/Services/DataModelFeatureServices.h"
#include "orvane/Support/Formatter.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane {
namespace {

using Element = SettingIdentifier::Element;

constexpr const char* kProcessNotificationName = "ConstraintEngineMkIIHost::ProcessNotification";
constexpr auto kNotifierKeyword = L"qdrv-priv-mkii-notifier";

/// The kinds of capability change that make a registered feature state dirty.
constexpr FeatureChangeEnum kCapabilityChanges[] = {
    FEAT_CHANGE_VALUE_CHANGED,
    FEAT_CHANGE_SUPPORTED_CHANGED,
    FEAT_CHANGE_REQUIRED_CHANGED,
    FEAT_CHANGE_USER_DEFINABLE_CHANGED,
    FEAT_CHANGE_SUPPORTED_FEATURES_CHANGED,
    FEAT_CHANGE_REQUIRED_FEATURES_CHANGED,
    FEAT_CHANGE_USER_DEFINABLE_FEATURES_CHANGED,
};

// Needed because a setting within lists is registered for FEAT_CHANGE_ANY, so kinds outside this
// table can arrive too.
bool IsCapabilityChange(FeatureChangeEnum change) noexcept {
    return std::ranges::find(kCapabilityChanges, change) != std::ranges::end(kCapabilityChanges);
}

// A setting of the host's own that serves as a signal: the host sends a state change for it and
// receives that change back at whichever priorities it has registered.
SettingIdentifier NotifierSetting() {
    return SettingIdentifier(ConstraintEngineMkIIHost::kNotifierFeature);
}

// The wildcard path of the immediate registration. It is registered and unregistered in different
// methods, which must name the same subject.
SettingIdentifier AnySetting() {
    return SettingIdentifier(FEAT_ANY);
}

/// Whether the state's setting is the changed setting in some item of its lists: items count as item 0, and a list
/// that the change names without an item stands for all of them.
bool IsSameSettingOfAnyItem(const SettingIdentifier& state, const SettingIdentifier& changed) noexcept {
    // Maps 0 and every positive item to 0 and leaves negative numbers alone. A change to item 3
    // thus finds the state kept under item 0, but not one whose index is negative there. Paths of
    // different lengths never match.
    const auto zeroed = [](std::int16_t item) { return std::min<std::int16_t>(item, 0); };
    return state.GetCapabilityType() == changed.GetCapabilityType() &&
           std::ranges::equal(state.GetElements(), changed.GetElements(),
                              [&](const Element& own, const Element& named) {
                                  return own.feature == named.feature &&
                                         (!named.HasItem() || zeroed(own.itemIndex) == zeroed(named.itemIndex));
                              });
}

/// The delivery as a bundle, or null: the branches that take many notifications ignore anything else.
const NotificationBundle* AsBundle(const INotification& notification) noexcept {
    return dynamic_cast<const NotificationBundle*>(&notification);
}

}  // namespace

// Registrations.

void ConstraintEngineMkIIHost::SetConstraintEngine(const OrvSharedPtr<ConstraintEngineMkII>& engine) {
    IConstraintEngineMkIIHost::SetConstraintEngine(engine);
    // The notifier feature is defined before the first registration that names it.
    m_facade->GetCapabilitiesManager().DefineStateOnlyFeature(kNotifierKeyword, kNotifierFeature,
                                                              DM_MODE_DOC_AND_DEVICE, /*supportedByJob=*/false);

    IObserver& self = *this;
    // This registration stays in place; its delivery ends a constraint cycle in
    // ProcessNotifierPriority.
    m_facade->RegisterObserver(self, SETTINGS_CURRENT, NotifierSetting(), FEAT_CHANGE_STATE_CHANGED,
                               OBSERVER_PRIORITY_FEATURE_READ_ONLY);
    // Serves for one delivery: ProcessImmediateChange takes it away at the first changed value,
    // and the end of the cycle puts it back.
    m_facade->RegisterObserver(self, SETTINGS_CURRENT, AnySetting(), FEAT_CHANGE_VALUE_CHANGED,
                               OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    m_facade->RegisterObserver(self, EVENT_SETTINGS_LIST_ITEMS_DELETED, OBSERVER_PRIORITY_EVENT_DEFAULT);
    m_facade->RegisterObserver(self, EVENT_SETTINGS_LIST_ITEMS_REORDERED, OBSERVER_PRIORITY_EVENT_DEFAULT);
    // Loading and resetting the UI are registered at two priorities, so the cached previous values
    // are cleared at both deliveries. An import gets the same from a pair of events, the one
    // before it here and the one after it at the delayed priority.
    m_facade->RegisterObserver(self, EVENT_DRIVER_UI_LOAD, OBSERVER_PRIORITY_EVENT_PRIVILEGED);
    m_facade->RegisterObserver(self, EVENT_DRIVER_UI_DEFAULT_ALL, OBSERVER_PRIORITY_EVENT_PRIVILEGED);
    m_facade->RegisterObserver(self, EVENT_PRE_IMPORT_JOTIF, OBSERVER_PRIORITY_EVENT_PRIVILEGED);
    m_facade->RegisterObserver(self, EVENT_DRIVER_UI_LOAD, OBSERVER_PRIORITY_EVENT_DELAYED);
    m_facade->RegisterObserver(self, EVENT_DRIVER_UI_DEFAULT_ALL, OBSERVER_PRIORITY_EVENT_DELAYED);
    m_facade->RegisterObserver(self, EVENT_POST_IMPORT_JOTIF, OBSERVER_PRIORITY_EVENT_DELAYED);
}

void ConstraintEngineMkIIHost::RegisterFeatureInfoObserver(const FeatureInfo& state) {
    const SettingIdentifier& setting = state.GetSettingIdentifier();
    // Item 0 stands for every item of its list: the registrations below match them all.
    if (std::ranges::any_of(setting.GetElements(), [](const Element& element) { return element.itemIndex > 0; })) {
        return;
    }
    IObserver& self = *this;
    // Outside such lists the path can be registered as it is, with one registration for the
    // current value and one for each kind of capability change that matters.
    if (!setting.ContainsListOfValuesOfListOfAttributes()) {
        m_facade->RegisterObserver(self, SETTINGS_CURRENT, setting, FEAT_CHANGE_VALUE_CHANGED,
                                   OBSERVER_PRIORITY_MKII_FEATUREINFO_CACHE_DIRTY);
        for (const FeatureChangeEnum change : kCapabilityChanges) {
            m_facade->RegisterObserver(self, SETTINGS_CAPABILITIES, setting, change,
                                       OBSERVER_PRIORITY_MKII_FEATUREINFO_CACHE_DIRTY);
        }
        return;
    }
    // The leaf's own item is set aside first and put back last, so that only the items of the
    // lists above it are wildcarded.
    OrvUniquePtr<ListOfValuesItemId> leafItem;
    SettingIdentifier everyItem = setting.GetWithoutLeafListOfValuesItemId(leafItem);
    SettingIdentifier::EnsureParentListOfValuesHaveItemIds_Helper(everyItem.GetElements());
    everyItem = everyItem.GetCopyWithWildcardedListOfValueItemIds();
    if (leafItem != nullptr) {
        everyItem.PushListOfValuesItemId(*leafItem);
    }
    // One registration for any instance and any change takes the place of the separate ones above,
    // so ProcessDirtyFeatureInfos has to sort out what arrives.
    m_facade->RegisterObserver(self, SETTINGS_ANY, std::move(everyItem), FEAT_CHANGE_ANY,
                               OBSERVER_PRIORITY_MKII_FEATUREINFO_CACHE_DIRTY);
}

void ConstraintEngineMkIIHost::PostMkIINotifierEvent(ObserverPriorityEnum priority, bool isFirstUse) {
    // The delivery at such a priority does only what its own branch says: waking the host there would run nothing,
    // and at the immediate priority it would wake the host again and again.
    if (HasOwnDeliveryBranch(priority)) {
        return;
    }
    // The caller says whether the priority is new, so that the host registers for it just once.
    // The registration has to precede the send, or this notifier would find no observer at that
    // priority.
    if (isFirstUse) {
        m_facade->RegisterObserver(*this, SETTINGS_CURRENT, NotifierSetting(), FEAT_CHANGE_STATE_CHANGED, priority);
    }
    SendNotifierNotification();
}

// Announces a state change of the notifier without writing any setting. One send serves all the
// priorities at which the host is registered for it at that moment.
void ConstraintEngineMkIIHost::SendNotifierNotification() {
    const FeatureChangeNotification notifier(SETTINGS_CURRENT, NotifierSetting(), FEAT_CHANGE_STATE_CHANGED);
    m_featureChanges->SendNotification(notifier, notifier.GetObserverSubject(), /*immediateOnly=*/false);
}

// Deliveries.

void ConstraintEngineMkIIHost::ProcessNotification(const INotification& notification, std::uint32_t priority) {
    // The priority tells which registration the delivery comes from. A cycle begins with a changed
    // value at the immediate priority, goes on through the completion of the user's changes and
    // the priorities posted by PostMkIINotifierEvent, and ends at
    // OBSERVER_PRIORITY_FEATURE_READ_ONLY. A priority that gets a case of its own here must also
    // be known to HasOwnDeliveryBranch, or posting to it would run no constraints.
    switch (priority) {
        case OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION: ProcessImmediateChange(); break;
        case OBSERVER_PRIORITY_MKII_FEATUREINFO_CACHE_DIRTY: ProcessDirtyFeatureInfos(notification); break;
        case OBSERVER_PRIORITY_CONSTRAINTS_USER_INTENDED_CHANGES_COMPLETE:
            // Anything but a bundle is ignored before the handler runs, so the registration stays
            // in place for the bundle still to come.
            if (AsBundle(notification) != nullptr) {
                ProcessUserIntendedChangesComplete(notification);
            }
            break;
        case OBSERVER_PRIORITY_EVENT_PRIVILEGED:
        case OBSERVER_PRIORITY_EVENT_DEFAULT:
        case OBSERVER_PRIORITY_EVENT_DELAYED: ProcessEvent(notification); break;
        default: ProcessNotifierPriority(notification, static_cast<ObserverPriorityEnum>(priority)); break;
    }
}

void ConstraintEngineMkIIHost::ProcessImmediateChange() {
    const BasicExecutionContext context(kDeliveryContextId, kProcessNotificationName,
                                        [] { return "OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION"; });
    // Taken away first, so that further changed values in this cycle do not come here again. What
    // changed does not matter at this point; the change only starts the cycle.
    m_facade->UnregisterObserver(*this, SETTINGS_CURRENT, AnySetting(), FEAT_CHANGE_VALUE_CHANGED,
                                 OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    // Must stand before the send below, which is what brings about the delivery at this priority.
    m_facade->RegisterObserver(*this, SETTINGS_CURRENT, NotifierSetting(), FEAT_CHANGE_STATE_CHANGED,
                               OBSERVER_PRIORITY_CONSTRAINTS_USER_INTENDED_CHANGES_COMPLETE);
    SendNotifierNotification();
}

void ConstraintEngineMkIIHost::ProcessDirtyFeatureInfos(const INotification& notification) {
    const NotificationBundle* bundle = AsBundle(notification);
    if (bundle == nullptr) {
        return;
    }
    const BasicExecutionContext context(kDeliveryContextId, kProcessNotificationName, [bundle] {
        return formatToStdString("OBSERVER_PRIORITY_MKII_FEATUREINFO_CACHE_DIRTY: %ld notifications to process",
                                 bundle->GetNumberOfNotifications());
    });
    // A bundle that could not be taken in is gone, so the next one takes in every state as changed; and so does one
    // that follows a send that missed observers, this host perhaps among them.
    bool isComplete = false;
    // Runs however the method is left, by an exception too, and so records whether this bundle was
    // taken in. The flag from the bundle before is read further down, before this overwrites it.
    const ScopeExit noteMissed([&] { m_hasMissedChanges = !isComplete; });
    const std::uint64_t incompleteSends = m_featureChanges->GetIncompleteSends();
    // Kept out of the condition below so that the new count is stored even when m_hasMissedChanges
    // is already true. With 4 seen and 5 now it gives true and stores 5; the next bundle compares
    // 5 with 5 and gives false.
    const bool hasMissedSends = std::exchange(m_incompleteSendsSeen, incompleteSends) != incompleteSends;
    // A set, because one setting may arrive with several kinds of change and its states need
    // clearing only once. The current changes keep their order and their duplicates.
    std::set<SettingIdentifier> capabilityChanges;
    std::vector<SettingIdentifier> currentChanges;
    if (m_hasMissedChanges || hasMissedSends) {
        for (const auto& [setting, state] : GetFeatureInfos()) {
            currentChanges.push_back(setting);
        }
    }
    ForEachNotification<FeatureChangeNotification>(*bundle, [&](const FeatureChangeNotification& change) {
        const SettingsEnum instance = change.GetSettingsInstanceId().GetSettingsEnum();
        // A capability change of a kind outside the table is dropped, while under SETTINGS_CURRENT
        // any kind of change counts.
        if (instance == SETTINGS_CAPABILITIES &&
            IsCapabilityChange(change.GetFeatureChangeId().GetFeatureChangeEnum())) {
            capabilityChanges.insert(change.GetSettingIdWithContext());
        } else if (instance == SETTINGS_CURRENT) {
            currentChanges.push_back(change.GetSettingIdWithContext());
        }
    });
    for (const SettingIdentifier& setting : capabilityChanges) {
        // The states come in a vector of their own that shares ownership, so the loop does not
        // depend on the registry staying unchanged while states are queued.
        for (const OrvSharedPtr<FeatureInfo>& state : FindStatesOfEveryItem(setting)) {
            // Done before the current changes are processed, so that these do not meet support
            // states cached before the capability change.
            state->ClearCachedSupportStates();
            QueueFeatureInfo(state);
        }
    }
    if (!currentChanges.empty()) {
        const BasicExecutionContext processing(kDeliveryContextId, kProcessNotificationName, [] {
            return "OBSERVER_PRIORITY_MKII_FEATUREINFO_CACHE_DIRTY - ProcessChangesInCurrentSettings";
        });
        ProcessChangesInCurrentSettings(currentChanges);
    }
    // Set before the send, since the bundle has been taken in by now: a send that fails should not
    // make the next delivery process every state again.
    isComplete = true;
    SendNotifierNotification();
}

std::vector<OrvSharedPtr<FeatureInfo>> ConstraintEngineMkIIHost::FindStatesOfEveryItem(
    const SettingIdentifier& setting) const {
    std::vector<OrvSharedPtr<FeatureInfo>> states;
    const FeatureInfoMap& registered = GetFeatureInfos();
    // The job is found by its key alone. Returning here also keeps the search below from asking
    // for the first element of a path that may have none.
    if (setting.IsFeatJob()) {
        if (const auto found = registered.find(setting); found != registered.end()) {
            states.push_back(found->second);
        }
        return states;
    }
    // The states of every item lie among those that begin with the same feature.
    const Element first{setting.GetElements().front().feature};
    // Relies on the map's order, by capability type and then by path: the bare first feature is
    // the lower bound of the paths that begin with it, and the scan stops at the first entry of
    // another type or feature. The test for the job comes before front() for the same reason as
    // above.
    for (auto entry = registered.lower_bound(SettingIdentifier(setting.GetCapabilityType(), std::span(&first, 1)));
         entry != registered.end() && !entry->first.IsFeatJob() &&
         entry->first.GetCapabilityType() == setting.GetCapabilityType() &&
         entry->first.GetElements().front().feature == first.feature;
         ++entry) {
        // The range also holds other settings below the same first feature, so each entry is still
        // compared in full.
        if (IsSameSettingOfAnyItem(entry->first, setting)) {
            states.push_back(entry->second);
        }
    }
    return states;
}

void ConstraintEngineMkIIHost::ProcessUserIntendedChangesComplete(const INotification& notification) {
    const BasicExecutionContext context(kDeliveryContextId, kProcessNotificationName, [&notification] {
        return formatToStdString(
            "OBSERVER_PRIORITY_CONSTRAINTS_USER_INTENDED_CHANGES_COMPLETE: %ld notifications to process",
            notification.GetNumberOfNotifications());
    });
    // Undoes the registration made by ProcessImmediateChange. It goes before the work, so that a
    // notifier sent during that work does not come back to this branch.
    m_facade->UnregisterObserver(*this, SETTINGS_CURRENT, NotifierSetting(), FEAT_CHANGE_STATE_CHANGED,
                                 OBSERVER_PRIORITY_CONSTRAINTS_USER_INTENDED_CHANGES_COMPLETE);
    StopTakingInUserChanges();
}

void ConstraintEngineMkIIHost::ProcessEvent(const INotification& notification) {
    const auto* event = dynamic_cast<const EventNotification*>(&notification);
    if (event == nullptr) {
        return;
    }
    switch (event->GetEventId().GetEventEnum()) {
        case EVENT_DRIVER_UI_DEFAULT_ALL:
        case EVENT_DRIVER_UI_LOAD:
        case EVENT_PRE_IMPORT_JOTIF:
        case EVENT_POST_IMPORT_JOTIF: {
            const BasicExecutionContext context(kDeliveryContextId, kProcessNotificationName,
                                                [] { return "ClearAllCachedPreviousValues"; });
            // Reached before and after an import, and at both priorities for the UI events, so
            // values cached between the two deliveries are dropped as well.
            ClearAllCachedPreviousValues();
            break;
        }
        // The event alone decides the item type. It has to be the type that the settings send with
        // that event, because ProcessListEdit casts an untyped parameter.
        case EVENT_SETTINGS_LIST_ITEMS_DELETED: ProcessListEdit<ListOfValuesItemId>(*event); break;
        case EVENT_SETTINGS_LIST_ITEMS_REORDERED: ProcessListEdit<ListItemMove>(*event); break;
        default: break;
    }
}

// Shared by both list events. An event that carries no feature or no items is ignored; the cast to
// a vector of Item cannot be checked, so the caller must pick the right type.
template <typename Item>
void ConstraintEngineMkIIHost::ProcessListEdit(const EventNotification& event) {
    const auto* edit = dynamic_cast<const EventWithFeatureNotification*>(&event);
    // The settings hand over the items for the time of the delivery only.
    const auto* items = edit != nullptr ? static_cast<const std::vector<Item>*>(edit->GetParam()) : nullptr;
    if (items == nullptr) {
        return;
    }
    const SettingIdentifier& list = edit->GetFeatureIdWithContext();
    constexpr bool kIsDeletion = std::is_same_v<Item, ListOfValuesItemId>;
    const BasicExecutionContext context(kDeliveryContextId, kProcessNotificationName, [&list] {
        return formatToStdString(
            kIsDeletion ? "EVENT_SETTINGS_LIST_ITEMS_DELETED: %s" : "EVENT_SETTINGS_LIST_ITEMS_REORDERED: %s",
            list.GetDumpDisplayString(false, false));
    });
    // Decided at compile time, because the two methods take vectors of different types and only
    // one of the calls compiles for a given Item.
    if constexpr (kIsDeletion) {
        ProcessListItemsDeleted(list, *items);
    } else {
        ProcessListItemsReordered(list, *items);
    }
}

void ConstraintEngineMkIIHost::ProcessNotifierPriority(const INotification& notification,
                                                       ObserverPriorityEnum priority) {
    const NotificationBundle* bundle = AsBundle(notification);
    if (bundle == nullptr) {
        return;
    }
    const BasicExecutionContext context(kDeliveryContextId, kProcessNotificationName, [bundle] {
        return formatToStdString("default: %ld notifications to process", bundle->GetNumberOfNotifications());
    });
    ForEachNotification<FeatureChangeNotification>(*bundle, [&](const FeatureChangeNotification& change) {
        // A bundle may hold changes of other settings, and only the notifier's own may move the
        // cycle on.
        if (change.GetSettingIdWithContext().GetLeafFeatureEnum() != kNotifierFeature) {
            return;
        }
        if (priority == OBSERVER_PRIORITY_FEATURE_READ_ONLY) {
            // The cycle ends before the immediate registration returns, so values announced while
            // it ends do not start a new cycle through ProcessImmediateChange.
            EndConstraintCycle();
            m_facade->RegisterObserver(*this, SETTINGS_CURRENT, AnySetting(), FEAT_CHANGE_VALUE_CHANGED,
                                       OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
        } else {
            // Any other priority that gets here was posted by PostMkIINotifierEvent, and it
            // selects which queued constraints run now.
            RunQueuedConstraints(priority);
        }
    });
}

}  // namespace orvane
