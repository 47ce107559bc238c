/*
 * Clones the notification as its concrete type, for callers that hold an INotification.
 */
#include "orvane/Notifications/EventWithFeatureNotification.h"

namespace orvane {

std::unique_ptr<INotification> EventWithFeatureNotification::Clone() const {
    return std::make_unique<EventWithFeatureNotification>(*this);
}

}  // namespace orvane
