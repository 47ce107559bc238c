#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "orvane/ObserverManager/INotification.h"
#include "orvane/ObserverManager/Notification.h"
#include "orvane/ObserverManager/NotificationBundleIterator.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// The notifications that one observer receives in one call.
///
/// A bundle holds each distinct notification once, in the notifications' own order and not in that of their arrival.
/// Copies of a bundle share its notifications.
class ORVANE_API NotificationBundle : public INotification {
public:
    /// Keeps a copy.
    void AddNotification(const Notification& notification) { AddNotification(notification.CloneShared()); }
    /// Shares the notification, which must not change afterwards.
    void AddNotification(const OrvSharedPtr<Notification>& notification) { m_notifications.insert(notification); }
    /// True when it has discarded any.
    bool DiscardAnyMatching(const std::function<bool(const OrvSharedPtr<Notification>&)>& matches);

    NotificationBundleIterator GetIterator() const noexcept { return NotificationBundleIterator(m_notifications); }

    std::uint32_t GetNumberOfNotifications() const override;
    bool HasWildcards() const override;
    bool IsEqual(const INotification& other) const override;
    /// Bundles order lexicographically. Against anything else a bundle counts as its first notification, and an empty
    /// one comes first.
    bool LessThan(const INotification& other) const override;
    std::unique_ptr<INotification> Clone() const override;
    CXString GetDebugDisplayStringForPriority(std::uint32_t priority) const override;

private:
    SetOfNotifications m_notifications;
};

/// Visits the notifications of class `Wanted` in a delivery, whether that is a bundle or a single one.
///
///     ForEachNotification<FeatureChangeNotification>(delivery, [&](const auto& change) { ... });
template <typename Wanted = Notification, typename Visitor>
void ForEachNotification(const INotification& delivery, Visitor visit) {
    const auto visitIfWanted = [&](const Notification& notification) {
        if (const auto* wanted = dynamic_cast<const Wanted*>(&notification)) {
            visit(*wanted);
        }
    };
    if (const Notification* single = delivery.AsSingleNotification()) {
        visitIfWanted(*single);
    } else if (const auto* bundle = dynamic_cast<const NotificationBundle*>(&delivery)) {
        for (NotificationBundleIterator iterator = bundle->GetIterator(); iterator.MoreNotifications();) {
            visitIfWanted(iterator.GetNext());
        }
    }
}

}  // namespace orvane
