/*
 * Serves registrations with immediate priority during the send and stages the notification for the
 * others until NotifyObservers flushes the bundles. Nothing is flushed while m_disableCount is
 * above zero. Revoking and replacing act on what is staged, and replacements travel through the
 * ordinary send.
 */
#include "orvane/ObserverManager/ObserverManagerWithNotificationBundling.h"

#include "orvane/Support/ScopeExit.h"

namespace orvane {

void ObserverManagerWithNotificationBundling::AddNotification(const Notification& notification,
                                                              const IObserverSubject& subject, bool immediateOnly) {
    SendNotification(notification, subject, immediateOnly);
}

void ObserverManagerWithNotificationBundling::NotifyObservers() {
    if (m_disableCount == 0) {
        BeginBundleDelivery();
        // The end is signalled even when an observer's exception cuts the flush short.
        const ScopeExit delivered([this] { EndBundleDelivery(); });
        m_staging.NotifyObservers();
    }
}

void ObserverManagerWithNotificationBundling::EnableObserverNotification() {
    // Each call must match an earlier disable; with two outstanding, the first call only lowers
    // the count and the second flushes.
    if (--m_disableCount == 0) {
        NotifyObservers();
    }
}

void ObserverManagerWithNotificationBundling::RevokeNotification(const Notification& notification) {
    m_staging.RevokeNotification(notification);
}

void ObserverManagerWithNotificationBundling::RevokeMatchingNotifications(const NotificationPredicate& matches) {
    m_staging.RevokeMatchingNotifications(matches);
}

void ObserverManagerWithNotificationBundling::ReplaceNotification(const Notification& old,
                                                                  const Notification& replacement) {
    // The guard comes before the call that fills the target set, so a set left half filled by an
    // exception is cleared too.
    const ScopeExit endReplacement([this] { m_staging.EndNotificationReplacement(); });
    m_staging.BeginNotificationReplacement(old);
    // Immediate registrations hear the replacement whether or not they are targets, because
    // DeliverNow does not consult the set.
    SendNotification(replacement);
}

void ObserverManagerWithNotificationBundling::ReplaceMatchingNotifications(
    const NotificationPredicate& matches,
    const std::function<OrvUniquePtr<Notification>(const Notification&)>& makeReplacement) {
    try {
        m_staging.ReplaceMatchingNotifications(matches, [&](const Notification& old) {
            // A null result means no replacement: the old notification is already out of the
            // bundles and stays out.
            if (const OrvUniquePtr<Notification> replacement = makeReplacement(old)) {
                SendNotification(*replacement);
            }
        });
    } catch (...) {
        // What was taken out of the bundles and not yet sent again is lost to its observers.
        NoteIncompleteSend();
        throw;
    }
}

bool ObserverManagerWithNotificationBundling::HearsAtOnce(const ObserverRef& registration) const noexcept {
    // With this answer the base class counts immediate registrations only.
    return registration.GetObserverPriority() == OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION;
}

void ObserverManagerWithNotificationBundling::DeliverNotification(const ObserverRef& registration,
                                                                  const OrvSharedPtr<Notification>& notification,
                                                                  bool immediateOnly) {
    if (registration.GetObserverPriority() == OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION) {
        m_staging.DeliverNow(registration, *notification);
    } else if (!immediateOnly && !m_staging.AddNotification(registration, notification)) {
        // A staging failure is noted and not thrown, so the send goes on to the next observer.
        NoteIncompleteSend();
    }
}

}  // namespace orvane
