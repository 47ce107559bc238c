#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "orvane/ObserverManager/NotificationStagingArea.h"
#include "orvane/ObserverManager/ObserverManager.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvUniquePtr.h"

namespace orvane {

/// A manager that tells only the observers of the immediate priority at once. The others get one bundle each from the
/// next `NotifyObservers`, or nothing of a send that is "immediate only".
///
/// Unregistering does not take back what has been staged. See `NotificationStagingArea` for the course of a flush.
class ORVANE_API ObserverManagerWithNotificationBundling : public ObserverManager {
public:
    using ObserverManager::ObserverManager;

    virtual void AddNotification(const Notification& notification, const IObserverSubject& subject, bool immediateOnly);

    /// Delivers the staged bundles, unless that is disabled.
    virtual void NotifyObservers();
    /// Disabling nests, and each call needs its `EnableObserverNotification`. The last of those flushes.
    void DisableObserverNotification() noexcept { ++m_disableCount; }
    void EnableObserverNotification();

    /// Takes away the staged notifications that this one covers. Each call visits all that is staged, so revoke many
    /// with one predicate.
    virtual void RevokeNotification(const Notification& notification);
    void RevokeMatchingNotifications(const NotificationPredicate& matches);

    /// Revokes `old` and sends the replacement. Immediate observers hear of it as of any notification; it is staged
    /// only for those of its observers that had `old` waiting.
    virtual void ReplaceNotification(const Notification& old, const Notification& replacement);
    /// As above, for all that match. They are revoked before the first replacement is sent, so they may trade places.
    /// One that fails is counted among the incomplete sends: the notices it had revoked and not yet replaced are lost.
    /// Each replacement is made just before it is sent; none, one that is no longer true, is sent for nobody.
    void ReplaceMatchingNotifications(
        const NotificationPredicate& matches,
        const std::function<OrvUniquePtr<Notification>(const Notification&)>& makeReplacement);

    NotificationStagingArea& GetStagingArea() noexcept { return m_staging; }

protected:
    /// Only the registrations of immediate priority.
    bool HearsAtOnce(const ObserverRef& registration) const noexcept override;
    void DeliverNotification(const ObserverRef& registration, const OrvSharedPtr<Notification>& notification,
                             bool immediateOnly) override;

private:
    NotificationStagingArea m_staging;
    std::uint32_t m_disableCount = 0;
};

}  // namespace orvane
