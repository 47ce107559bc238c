/*
 * Steps through a bundle's notifications, raising an exception when asked for one beyond the end.
 */
#include "orvane/ObserverManager/NotificationBundleIterator.h"

#include "orvane/Support/Failure.h"

namespace orvane {

const Notification& NotificationBundleIterator::GetNext() {
    if (!MoreNotifications()) {
        Raise<CPExceptionIteratorOutOfBounds>(
            "Caller attempted to retrieve a Notification from a NotificationBundle when the NotificationBundleIterator "
            "was beyond the end. See NotificationBundleIterator in the Velaxa online documentation for correct usage.");
    }
    // The increment yields the old position, so the current entry is returned and the iterator
    // already stands on the next.
    return **m_position++;
}

}  // namespace orvane
