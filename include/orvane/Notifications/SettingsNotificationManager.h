#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/SetOfSettingIds.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Notifications/FeatureChangeId.h"
#include "orvane/Notifications/SettingsInstanceId.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class EventId;
class EventObserverManager;
class FeatureChangeObserverManager;
class IStatusFeatureManager;

/// Turns the changes of one settings instance into feature-change notifications.
///
/// A report is dropped while notifications are disabled or nobody observes anything, collected while they are
/// deferred, and otherwise sent: immediate observers hear of it at once, the others at the next flush. Nothing here
/// flushes. An observer's standard exception passes to the caller; a report that fails, so or for want of memory,
/// counts among the sends that may have missed observers. Use it on one thread at a time.
class ORVANE_API SettingsNotificationManager : public IObserver {
public:
    using SettingsByChange = std::map<FeatureChangeId, SetOfSettingIds>;
    /// An item's old position and its new one.
    using ItemMove = std::pair<ListOfValuesItemId, ListOfValuesItemId>;

    /// The two managers must outlive every report.
    SettingsNotificationManager(const SettingsInstanceId& instance, FeatureChangeObserverManager& featureChanges,
                                EventObserverManager& events);

    const SettingsInstanceId& GetSettingsInstanceId() const noexcept { return m_instance; }

    // Reporting. A parent list that names no item is reported with item 0.

    void ReportSettingChange(SettingIdentifier setting, const FeatureChangeId& change);
    void ReportSettingsChanged(const SetOfSettingIds& settings, const FeatureChangeId& change);
    void ReportSettingsChanged(SetOfSettingIds&& settings, const FeatureChangeId& change);

    /// Takes back what is deferred or staged, whether or not notifications are enabled. A wildcard change takes back
    /// every kind that it covers.
    void RevokeNotificationsForSettings(const SetOfSettingIds& settings, const FeatureChangeId& change);
    static void RemoveMatchingNotificationsFromMap(const SetOfSettingIds& settings, const FeatureChangeId& change,
                                                   SettingsByChange& map);

    // Suppression. Calls nest; prefer the guard `DisableSettingsNotifications`.

    void DisableNotifications() noexcept { ++m_suppressionDepth; }
    /// Does nothing when notifications are not disabled.
    void EnableNotifications() noexcept;
    /// True when a report would go ahead: notifications are not disabled and somebody observes something.
    bool AreNotificationsEnabled() const;
    bool AreNotificationsEnabledForNewlySpecifiedParentChanges() const { return AreNotificationsEnabled(); }
    bool HelperOnly_AreNotificationsExplicitlyDisabled() const noexcept { return m_suppressionDepth > 0; }

    // Deferral. Calls nest; prefer the guard `SettingsNotificationsDeferrer`.

    /// From the first deferral on this manager is itself an observer, so reports are no longer dropped as unobserved.
    void BeginDeferredNotifications();
    /// The outermost end only stages a marker. What was collected is sent when a flush reaches
    /// `OBSERVER_PRIORITY_SEND_DEFERRED_NOTIFICATIONS`, and is delivered by that same flush. Does nothing without a
    /// matching begin.
    void EndDeferredNotifications();
    bool AreNotificationsBeingDeferred() const noexcept { return m_deferralDepth > 0; }
    /// True when the setting waits under exactly this kind of change.
    bool DeferredNotificationExists(const SettingIdentifier& setting, const FeatureChangeId& change) const;
    /// Receives the marker. While a new deferral is open it releases nothing.
    void ProcessNotification(const INotification& notification, std::uint32_t priority) override;

    // List edits. They drop the deferred and staged notifications about deleted items and renumber the others. `list`
    // names the list itself, without an item, and `itemCount` is its size before the edit. An edit of the current
    // settings is also announced as an event, whose parameter points to the vector.

    void UpdateListOfValuesNotificationsDueToDeletedItems(const SettingIdentifier& list,
                                                          const std::vector<ListOfValuesItemId>& deleted,
                                                          std::uint32_t itemCount);
    /// Unlike the other two, announces nothing when reports are being dropped.
    void UpdateListOfValuesNotificationsDueToAllItemsDeleted(const SettingIdentifier& list, std::uint32_t itemCount);
    /// Of several moves of one item the first counts.
    void UpdateListOfValuesNotificationsDueToReorderedItems(const SettingIdentifier& list,
                                                            const std::vector<ItemMove>& moves);

    /// Which edits a followed set of paths is kept in line with.
    enum class FollowedEdits : std::uint32_t {
        /// Those made during a delivery, by observers: the operation's own edits leave the set alone.
        kObservers,
        /// Every edit, the operation's own too: for an operation whose own edits observers hear of at once, and who
        /// may then reach what it follows.
        kAll,
    };
    /// Keeps a set of paths that an operation is yet to report in line with the edits that observers make, as what is
    /// deferred is kept: the paths through deleted items go, those through moved ones are renumbered. Until the
    /// matching stop, which comes before the set goes. Registrations nest.
    void FollowListEdits(SetOfSettingIds& paths, FollowedEdits edits = FollowedEdits::kObservers);
    void StopFollowingListEdits(const SetOfSettingIds& paths) noexcept;
    /// False when no observer of these changes hears of one at once: then nothing that is reported can run an observer
    /// before the caller goes on, and a walk may hold on to the lists it reads.
    bool MayObserversHearAtOnce() const noexcept;

    // Collaborators.

    FeatureChangeObserverManager& GetFeatureChangeObserverManager() const noexcept { return *m_featureChanges; }
    EventObserverManager& GetEventObserverManager() const noexcept { return *m_events; }
    /// Forgets what has been deferred; an open deferral stays open.
    void SetObserverManagerToUse(FeatureChangeObserverManager& featureChanges);

    /// From now on immediate observers also hear of a deferred change at the moment it is reported.
    void FeatureChangeDebuggerIsRegistered() noexcept { m_isDebuggerRegistered = true; }

    /// The manager is not owned, and may be null.
    void SetStatusFeatureManagerForSettings(IStatusFeatureManager* manager) noexcept { m_statusFeatures = manager; }
    bool HasStatusFeatureManager() const noexcept { return m_statusFeatures != nullptr; }
    IStatusFeatureManager* GetStatusFeatureManagerPtr() const noexcept { return m_statusFeatures; }

protected:
    /// A copy has the same instance and collaborators, and is neither disabled nor deferring.
    SettingsNotificationManager(const SettingsNotificationManager& other);
    /// Takes the instance and the collaborators; suppression, deferral and what was deferred stay as they are.
    SettingsNotificationManager& operator=(const SettingsNotificationManager& other);

    /// Sends one notification, whatever is disabled or deferred.
    void AddNotificationHelper(SettingIdentifier&& setting, const FeatureChangeId& change);
    /// Takes back staged notifications only.
    void RevokeNotificationHelper(const SettingIdentifier& setting, const FeatureChangeId& change);

private:
    friend class SettingsNotificationRevoker;
    class ListEdit;

    template <typename Report>
    void Reporting(const Report& report);
    // `Changed` is one path or a set of them. Sending takes the set's paths out of it one by one.
    template <typename Changed>
    void DeferOrSend(Changed& changed, const FeatureChangeId& change);
    template <typename Changed>
    void Defer(Changed& changed, const FeatureChangeId& change);
    template <typename Changed>
    void Send(Changed& changed, const FeatureChangeId& change);
    void SendEach(const SettingIdentifier& changed, const FeatureChangeId& change, bool immediateOnly);
    void SendEach(SetOfSettingIds& changed, const FeatureChangeId& change, bool immediateOnly);

    void ObserveMarker();
    void ReleaseDeferredNotifications();

    void AnnounceListEdit(const EventId& event, const SettingIdentifier& list, const void* items) const;
    void UpdateWaitingNotifications(const ListEdit& edit);
    void UpdateDeferredNotifications(const ListEdit& edit);
    /// `byObserver` when an observer makes the edit, during a delivery.
    void UpdateFollowers(const ListEdit& edit, bool byObserver);
    void UpdatePendingNotifications(const ListEdit& edit);

    SettingsInstanceId m_instance;
    FeatureChangeObserverManager* m_featureChanges;
    EventObserverManager* m_events;
    IStatusFeatureManager* m_statusFeatures = nullptr;
    bool m_isDebuggerRegistered = false;
    /// Whether this very object observes the marker of `m_instance` at `m_featureChanges`.
    bool m_observesMarker = false;
    std::uint32_t m_suppressionDepth = 0;
    std::uint32_t m_deferralDepth = 0;
    SettingsByChange m_deferred;
    /// What operations are yet to report, and what each report that is being sent has yet to send: an immediate
    /// observer that edits a list in the middle of a report renumbers the rest of it, too.
    struct Follower {
        SetOfSettingIds* paths;
        FollowedEdits edits;
    };
    std::vector<Follower> m_followers;
    /// For each renumbering of the staged notifications under way, the innermost last, the list edits made while it
    /// sends them again: those it has yet to send follow these as well.
    std::vector<std::vector<ListEdit>*> m_editsDuringRenumbering;
};

}  // namespace orvane
