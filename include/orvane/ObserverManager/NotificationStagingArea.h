#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "orvane/ObserverManager/Notification.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverRef.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"
#include "orvane/Support/PoolAllocator.h"

namespace orvane {

using NotificationPredicate = std::function<bool(const Notification&)>;

/// Where notifications wait for a flush, in one bundle for each registration.
///
/// Revoking and replacing touch only the bundles that wait, never one in delivery. A bundle that they empty is still
/// delivered. Observers may stage, flush, revoke and replace during a delivery; a predicate may not.
class ORVANE_API NotificationStagingArea {
public:
    NotificationStagingArea() = default;
    NotificationStagingArea(const NotificationStagingArea&) = delete;
    NotificationStagingArea& operator=(const NotificationStagingArea&) = delete;

    /// Stages a copy.
    void AddNotification(const ObserverRef& registration, const Notification& notification);
    /// Stages the notification itself. One that cannot be added to the bundle is left out, and the answer is then
    /// false.
    bool AddNotification(const ObserverRef& registration, const OrvSharedPtr<Notification>& notification);
    /// Delivers without staging. What the observer stages in answer is no part of a replacement in progress.
    void DeliverNow(const ObserverRef& registration, const INotification& notification);
    /// Drops the bundle that waits for this registration.
    void RemoveObserver(const ObserverRef& registration) { m_pending.erase(registration); }

    /// The flush: delivers the first waiting bundle, again and again, so what a reaction stages takes its turn by
    /// priority. Called during a delivery, it serves only the registrations that come before the one in delivery.
    ///
    /// An observer that keeps staging for itself is cut off: its 21st repeat in a row is dropped, and so is the 12th
    /// repeat of an equal bundle. Observers that take turns are never cut off.
    ///
    /// A standard exception from an observer ends the flush and leaves the other bundles waiting; any other is
    /// absorbed.
    void NotifyObservers();

    /// Takes away the waiting notifications that this one covers.
    void RevokeNotification(const Notification& notification);
    void RevokeMatchingNotifications(const NotificationPredicate& matches);

    /// Revokes `old`. Until the replacement is ended, only the registrations that had it waiting are staged for.
    void BeginNotificationReplacement(const Notification& old);
    void EndNotificationReplacement() noexcept { m_replacementTargets.reset(); }
    /// Revokes all that match. Then calls `replace` once for each distinct one, in their order; what it stages reaches
    /// only the registrations that had that one waiting.
    void ReplaceMatchingNotifications(const NotificationPredicate& matches,
                                      const std::function<void(const Notification&)>& replace);

    void Dump(bool /*verbose*/) const {}

private:
    using Registrations = std::set<ObserverRef>;
    using Bundles = std::map<ObserverRef, NotificationBundle, std::less<>,
                             PoolAllocator<std::pair<const ObserverRef, NotificationBundle>>>;

    class RepeatGuard;

    bool HasBundleToDeliver() const noexcept;
    void DeliverBundle(const ObserverRef& registration, const NotificationBundle& bundle);

    Bundles m_pending;
    /// The registration of the innermost flush's delivery, or null.
    const ObserverRef* m_inDelivery = nullptr;
    /// Has a value during a replacement.
    std::optional<Registrations> m_replacementTargets;
};

}  // namespace orvane
