/*
 * Gathers notifications per registration in m_pending and hands them to each observer as one
 * bundle when flushed. Observers may stage, revoke or flush again during a delivery, so the flush
 * looks at the map afresh at each step. While m_replacementTargets is set, only the registrations
 * in it can have notifications staged, which confines a replacement to the holders of the old
 * notification.
 */
#include "orvane/ObserverManager/NotificationStagingArea.h"

#include <cstdint>

#include "ObserverManager/AbsorbForeignExceptions.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane {
namespace {

/// True when the bundle held a notification that `revoked` covers.
bool DiscardCovered(NotificationBundle& bundle, const Notification& revoked) {
    return bundle.DiscardAnyMatching([&](const OrvSharedPtr<Notification>& staged) {
        return staged->IsEqualWithLimitedWildcardsOnlyOnTheRight(revoked);
    });
}

}  // namespace

/// Counts, within one flush, how often an observer comes straight after itself.
class NotificationStagingArea::RepeatGuard {
public:
    /// False when the bundle is to be dropped.
    bool Admit(const Bundles::node_type& next) {
        // A different observer restarts the count of repeats.
        if (m_last.empty() || m_last.key() != next.key()) {
            m_repeats = 0;
            return true;
        }
        // With differing bundles, an observer gets its first delivery and 20 repeats in a row; the
        // 21st repeat is dropped.
        if (++m_repeats > kMostRepeats) {
            return false;
        }
        m_equalRepeats = m_last.mapped().IsEqual(next.mapped()) ? m_equalRepeats + 1 : 0;
        // Counting from zero, 11 repeats with an equal bundle pass and the 12th is dropped.
        return m_equalRepeats <= kMostEqualRepeats;
    }

    void Remember(Bundles::node_type delivered) { m_last = std::move(delivered); }

private:
    static constexpr std::uint32_t kMostRepeats = 20;
    static constexpr std::uint32_t kMostEqualRepeats = 11;

    Bundles::node_type m_last;
    std::uint32_t m_repeats = 0;
    /// Only a repeat with a different bundle resets this one, so it carries over from one observer to the next.
    std::uint32_t m_equalRepeats = 0;
};

void NotificationStagingArea::AddNotification(const ObserverRef& registration, const Notification& notification) {
    AddNotification(registration, notification.CloneShared());
}

bool NotificationStagingArea::AddNotification(const ObserverRef& registration,
                                              const OrvSharedPtr<Notification>& notification) {
    // A registration outside the targets is skipped on purpose, so this counts as success. An
    // empty target set therefore stages nothing at all.
    if (m_replacementTargets && !m_replacementTargets->contains(registration)) {
        return true;
    }
    NotificationBundle& bundle = m_pending[registration];
    try {
        bundle.AddNotification(notification);
        return true;
    } catch (...) {
        // The sender's other observers must still be served.
        return false;
    }
}

void NotificationStagingArea::DeliverNow(const ObserverRef& registration, const INotification& notification) {
    // What the observer sends from inside this call is not part of the replacement, so the filter
    // is lifted meanwhile and put back even after an exception.
    std::optional<Registrations> suspended = std::exchange(m_replacementTargets, std::nullopt);
    const ScopeExit resume([&] { m_replacementTargets = std::move(suspended); });
    registration.Deliver(notification);
}

void NotificationStagingArea::NotifyObservers() {
    RepeatGuard repeatGuard;
    while (HasBundleToDeliver()) {
        // The bundle leaves the map before delivery, so anything staged for the same observer
        // meanwhile starts a new bundle and leaves the one being read alone.
        Bundles::node_type next = m_pending.extract(m_pending.begin());
        if (repeatGuard.Admit(next)) {
            DeliverBundle(next.key(), next.mapped());
            repeatGuard.Remember(std::move(next));
        }
    }
}

bool NotificationStagingArea::HasBundleToDeliver() const noexcept {
    // A flush nested in a delivery serves only registrations ordered before the one being served:
    // during the delivery to the fifth, the third may go, while the fifth and seventh wait for the
    // outer flush.
    return !m_pending.empty() && (m_inDelivery == nullptr || m_pending.begin()->first < *m_inDelivery);
}

void NotificationStagingArea::DeliverBundle(const ObserverRef& registration, const NotificationBundle& bundle) {
    const ScopeExit endDelivery([this, outer = std::exchange(m_inDelivery, &registration)] { m_inDelivery = outer; });
    // A foreign exception loses this bundle only and the flush goes on; a standard one ends the
    // flush and leaves the other bundles pending.
    AbsorbForeignExceptions([&] { DeliverNow(registration, bundle); });
}

void NotificationStagingArea::RevokeNotification(const Notification& notification) {
    for (auto& [registration, bundle] : m_pending) {
        DiscardCovered(bundle, notification);
    }
}

void NotificationStagingArea::RevokeMatchingNotifications(const NotificationPredicate& matches) {
    for (auto& [registration, bundle] : m_pending) {
        bundle.DiscardAnyMatching([&](const OrvSharedPtr<Notification>& staged) { return matches(*staged); });
    }
}

void NotificationStagingArea::BeginNotificationReplacement(const Notification& old) {
    // If a target set exists already, the new holders are added to it.
    Registrations& targets = m_replacementTargets ? *m_replacementTargets : m_replacementTargets.emplace();
    for (auto& [registration, bundle] : m_pending) {
        if (DiscardCovered(bundle, old)) {
            targets.insert(registration);
        }
    }
}

void NotificationStagingArea::ReplaceMatchingNotifications(const NotificationPredicate& matches,
                                                           const std::function<void(const Notification&)>& replace) {
    std::map<OrvSharedPtr<Notification>, Registrations> holders;
    for (auto& pending : m_pending) {
        pending.second.DiscardAnyMatching([&](const OrvSharedPtr<Notification>& staged) {
            // Holders of the same notification gather under one key, so one call of replace serves
            // them all.
            return matches(*staged) && holders[staged].insert(pending.first).second;
        });
    }

    const ScopeExit endReplacement([this] { EndNotificationReplacement(); });
    for (auto& [old, registrations] : holders) {
        m_replacementTargets = std::move(registrations);
        replace(*old);
    }
}

}  // namespace orvane
