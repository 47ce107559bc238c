#include "orvane/Notifications/SettingsNotificationManager.h"

#include <algorithm>

#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"
#include "orvane/Notifications/IStatusFeatureManager.h"
#include "orvane/Notifications/SettingsNotificationRevoker.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane {
namespace {

constexpr std::uint32_t kDeferContextId = 31521;
constexpr std::uint32_t kReleaseContextId = 31618;

/// A value change of this feature tells the manager that sent it to release what it has deferred.
constexpr tagFeatureEnum kMarker = FEAT_SETTINGS_SEND_DEFERRED_NOTIFICATIONS;

void Insert(SetOfSettingIds& set, const SettingIdentifier& setting) {
    set.InsertSetting(setting);
}

void Insert(SetOfSettingIds& set, const SetOfSettingIds& settings) {
    set.InsertSettings(settings);
}

void Remove(SetOfSettingIds& set, const SettingIdentifier& setting) {
    set.RemoveSetting(setting);
}

void Remove(SetOfSettingIds& set, const SetOfSettingIds& settings) {
    set.RemoveSettingsIfInThisSet(settings);
}

/// Null when nothing waits under this kind of change.
template <typename Map>
auto* FindWaiting(Map& deferred, const FeatureChangeId& change) {
    const auto entry = deferred.find(change);
    return entry != deferred.end() && !entry->second.IsEmpty() ? &entry->second : nullptr;
}

bool HoldsValueChange(const NotificationBundle& bundle) {
    bool found = false;
    ForEachNotification<FeatureChangeNotification>(bundle, [&](const FeatureChangeNotification& notification) {
        found = found || notification.GetFeatureChangeId() == FEAT_CHANGE_VALUE_CHANGED;
    });
    return found;
}

}  // namespace

SettingsNotificationManager::SettingsNotificationManager(const SettingsInstanceId& instance,
                                                         FeatureChangeObserverManager& featureChanges,
                                                         EventObserverManager& events)
    : m_instance(instance), m_featureChanges(&featureChanges), m_events(&events) {}

SettingsNotificationManager::SettingsNotificationManager(const SettingsNotificationManager& other)
    : IObserver(other),
      m_instance(other.m_instance),
      m_featureChanges(other.m_featureChanges),
      m_events(other.m_events),
      m_statusFeatures(other.m_statusFeatures),
      m_isDebuggerRegistered(other.m_isDebuggerRegistered) {}

SettingsNotificationManager& SettingsNotificationManager::operator=(const SettingsNotificationManager& other) {
    m_observesMarker = m_observesMarker && m_featureChanges == other.m_featureChanges && m_instance == other.m_instance;
    m_instance = other.m_instance;
    m_featureChanges = other.m_featureChanges;
    m_events = other.m_events;
    m_statusFeatures = other.m_statusFeatures;
    m_isDebuggerRegistered = other.m_isDebuggerRegistered;
    return *this;
}

void SettingsNotificationManager::SetObserverManagerToUse(FeatureChangeObserverManager& featureChanges) {
    m_featureChanges = &featureChanges;
    m_observesMarker = false;
    m_deferred.clear();
}

void SettingsNotificationManager::EnableNotifications() noexcept {
    if (m_suppressionDepth > 0) {
        --m_suppressionDepth;
    }
}

bool SettingsNotificationManager::AreNotificationsEnabled() const {
    return m_suppressionDepth == 0 && m_featureChanges->HasObservers();
}

void SettingsNotificationManager::ReportSettingChange(SettingIdentifier setting, const FeatureChangeId& change) {
    if (AreNotificationsEnabled()) {
        Reporting([&] {
            setting.EnsureParentListOfValuesHaveItemIds();
            DeferOrSend(setting, change);
        });
    }
}

void SettingsNotificationManager::ReportSettingsChanged(const SetOfSettingIds& settings,
                                                        const FeatureChangeId& change) {
    if (AreNotificationsEnabled() && !settings.IsEmpty()) {
        SetOfSettingIds copy;
        Reporting([&] { copy = settings; });
        ReportSettingsChanged(std::move(copy), change);
    }
}

void SettingsNotificationManager::ReportSettingsChanged(SetOfSettingIds&& settings, const FeatureChangeId& change) {
    if (settings.IsEmpty() || !AreNotificationsEnabled()) {
        return;
    }
    Reporting([&] {
        // An immediate observer may well reach the caller's set.
        SetOfSettingIds changed = std::move(settings);
        changed.EnsureParentListOfValuesHaveItemIds();
        DeferOrSend(changed, change);
    });
}

/// A report that fails may have reached some observers and not others, so it counts as one send that may have missed
/// observers, before the failure goes on to the caller: here when it fails before its send, or when its send ended
/// without being counted.
template <typename Report>
void SettingsNotificationManager::Reporting(const Report& report) {
    const std::uint64_t countedBefore = m_featureChanges->GetIncompleteSends();
    try {
        report();
    } catch (...) {
        if (m_featureChanges->GetIncompleteSends() == countedBefore) {
            m_featureChanges->NoteIncompleteSend();
        }
        throw;
    }
}

template <typename Changed>
void SettingsNotificationManager::DeferOrSend(Changed& changed, const FeatureChangeId& change) {
    if (AreNotificationsBeingDeferred()) {
        Defer(changed, change);
    } else {
        Send(changed, change);
    }
}

/// What is deferred is kept first, so that the edits of the immediate observers that hear of it at once reach it too.
template <typename Changed>
void SettingsNotificationManager::Defer(Changed& changed, const FeatureChangeId& change) {
    Insert(m_deferred[change], changed);
    if (m_isDebuggerRegistered) {
        const BasicExecutionContext context(
            kDeferContextId, "SettingsNotificationManager::ReportSettingsChangedHelper", [] {
                return "(Other components won't see this until deferred notifications are released or a non-deferred "
                       "notification is added/sent.)";
            });
        SendEach(changed, change, /*immediateOnly=*/true);
    }
}

template <typename Changed>
void SettingsNotificationManager::Send(Changed& changed, const FeatureChangeId& change) {
    if (SetOfSettingIds* waiting = FindWaiting(m_deferred, change)) {
        Remove(*waiting, changed);
    }
    if (m_statusFeatures != nullptr && change == FEAT_CHANGE_VALUE_CHANGED) {
        m_statusFeatures->ReportCapabilitiesChangesForAnyStatusFeatureValueChanges(m_instance, changed);
    }
    SendEach(changed, change, /*immediateOnly=*/false);
}

void SettingsNotificationManager::SendEach(const SettingIdentifier& changed, const FeatureChangeId& change,
                                           bool immediateOnly) {
    m_featureChanges->AddNotification(m_instance, changed, change, immediateOnly);
}

/// One by one, from a set that the list edits of immediate observers keep in line with the lists, so that the rest of
/// the report names the items where they stand; once no observer hears at once, the rest goes as one, in the same
/// order.
void SettingsNotificationManager::SendEach(SetOfSettingIds& rest, const FeatureChangeId& change, bool immediateOnly) {
    FollowListEdits(rest);
    const ScopeExit done([&] { StopFollowingListEdits(rest); });
    while (!rest.IsEmpty()) {
        if (!MayObserversHearAtOnce()) {
            m_featureChanges->AddNotification(m_instance, rest, change, immediateOnly);
            return;
        }
        SettingIdentifier next = *rest.begin();
        rest.RemoveSetting(next);
        m_featureChanges->AddNotification(m_instance, std::move(next), change, immediateOnly);
    }
}

void SettingsNotificationManager::AddNotificationHelper(SettingIdentifier&& setting, const FeatureChangeId& change) {
    m_featureChanges->AddNotification(m_instance, std::move(setting), change, /*immediateOnly=*/false);
}

void SettingsNotificationManager::RevokeNotificationHelper(const SettingIdentifier& setting,
                                                           const FeatureChangeId& change) {
    m_featureChanges->RevokeNotification(m_instance, setting, change);
}

void SettingsNotificationManager::RevokeNotificationsForSettings(const SetOfSettingIds& settings,
                                                                 const FeatureChangeId& change) {
    RemoveMatchingNotificationsFromMap(settings, change, m_deferred);
    settings.ForEach(SettingsNotificationRevoker(*this, change));
}

void SettingsNotificationManager::RemoveMatchingNotificationsFromMap(const SetOfSettingIds& settings,
                                                                     const FeatureChangeId& change,
                                                                     SettingsByChange& map) {
    for (auto& [kind, waiting] : map) {
        if (kind.IsEqualWithWildcards(change)) {
            waiting.RemoveSettingsIfInThisSet(settings);
        }
    }
}

void SettingsNotificationManager::BeginDeferredNotifications() {
    ObserveMarker();
    ++m_deferralDepth;
}

void SettingsNotificationManager::EndDeferredNotifications() {
    if (m_deferralDepth == 0 || --m_deferralDepth > 0) {
        return;
    }
    if (std::ranges::any_of(m_deferred, [](const auto& entry) { return !entry.second.IsEmpty(); })) {
        ObserveMarker();  // The instance or its observer manager may have been replaced since the deferral began.
        AddNotificationHelper(kMarker, FEAT_CHANGE_VALUE_CHANGED);
    }
}

void SettingsNotificationManager::ObserveMarker() {
    if (!m_observesMarker) {
        m_featureChanges->RegisterObserver(*this, m_instance, kMarker, FEAT_CHANGE_VALUE_CHANGED,
                                           OBSERVER_PRIORITY_SEND_DEFERRED_NOTIFICATIONS);
        m_observesMarker = true;
    }
}

bool SettingsNotificationManager::DeferredNotificationExists(const SettingIdentifier& setting,
                                                             const FeatureChangeId& change) const {
    const SetOfSettingIds* waiting = FindWaiting(m_deferred, change);
    if (waiting == nullptr) {
        return false;
    }
    SettingIdentifier complete = setting;
    complete.EnsureParentListOfValuesHaveItemIds();
    return waiting->Contains(complete);
}

void SettingsNotificationManager::ProcessNotification(const INotification& notification, std::uint32_t /*priority*/) {
    const auto* bundle = dynamic_cast<const NotificationBundle*>(&notification);
    if (bundle != nullptr && !AreNotificationsBeingDeferred() && HoldsValueChange(*bundle)) {
        ReleaseDeferredNotifications();
    }
}

void SettingsNotificationManager::ReleaseDeferredNotifications() {
    const BasicExecutionContext context(kReleaseContextId, "SettingsNotificationManager::ProcessNotification");
    // Immediate observers may change the map, so no iterator is kept across a send.
    for (auto entry = m_deferred.begin(); entry != m_deferred.end();) {
        const FeatureChangeId change = entry->first;
        SetOfSettingIds released = std::move(entry->second);
        if (!released.IsEmpty() && AreNotificationsEnabled()) {
            DeferOrSend(released, change);
        }
        entry = m_deferred.upper_bound(change);
    }
}

}  // namespace orvane
