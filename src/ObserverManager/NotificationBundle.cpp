/*
 * Lets an ordered collection of notifications act as one notification, with equality, order and
 * wildcards worked out from its entries.
 */
#include "orvane/ObserverManager/NotificationBundle.h"

#include <algorithm>

#include "orvane/ObserverManager/ObserverPriorityEnum.h"

namespace orvane {

bool NotificationBundle::DiscardAnyMatching(const std::function<bool(const OrvSharedPtr<Notification>&)>& matches) {
    // std::cref spares a copy of the std::function, which the algorithm takes by value.
    return std::erase_if(m_notifications, std::cref(matches)) != 0;
}

std::uint32_t NotificationBundle::GetNumberOfNotifications() const {
    return static_cast<std::uint32_t>(m_notifications.size());
}

bool NotificationBundle::HasWildcards() const {
    return std::ranges::any_of(m_notifications, [](const auto& notification) { return notification->HasWildcards(); });
}

bool NotificationBundle::IsEqual(const INotification& other) const {
    const auto* bundle = dynamic_cast<const NotificationBundle*>(&other);
    // Entries are compared position by position, so bundles of different length are unequal.
    return bundle != nullptr &&
           std::ranges::equal(m_notifications, bundle->m_notifications,
                              [](const auto& mine, const auto& theirs) { return mine->IsEqual(*theirs); });
}

bool NotificationBundle::LessThan(const INotification& other) const {
    if (const auto* bundle = dynamic_cast<const NotificationBundle*>(&other)) {
        // A bundle that is a prefix of the other comes first: {a} is less than {a, b}.
        return std::ranges::lexicographical_compare(m_notifications, bundle->m_notifications, std::less<>());
    }
    // Against anything but a bundle, an empty bundle comes first and otherwise the first entry
    // alone decides.
    return m_notifications.empty() || (*m_notifications.begin())->LessThan(other);
}

std::unique_ptr<INotification> NotificationBundle::Clone() const {
    return std::make_unique<NotificationBundle>(*this);
}

CXString NotificationBundle::GetDebugDisplayStringForPriority(std::uint32_t priority) const {
    return GetPriorityDebugDisplayString(priority);
}

}  // namespace orvane
