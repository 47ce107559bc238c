/*
 * Clones the notification as its concrete type, for callers that hold an INotification.
 */
#include "orvane/Notifications/FeatureChangeNotification.h"

namespace orvane {

std::unique_ptr<INotification> FeatureChangeNotification::Clone() const {
    return std::make_unique<FeatureChangeNotification>(*this);
}

}  // namespace orvane
