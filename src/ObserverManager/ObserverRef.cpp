#include "orvane/ObserverManager/ObserverRef.h"

#include "orvane/ObserverManager/INotification.h"
#include "orvane/ObserverManager/IObserver.h"

namespace orvane {

void ObserverRef::Deliver(const INotification& notification) const {
    if (DoesObserverExist()) {
        notification.AboutToBeDeliveredTo(*this, m_priority);
    }
    // The notification's hook may have destroyed the observer.
    if (DoesObserverExist()) {
        (*m_observer)->ProcessNotification(notification, m_priority);
    }
}

}  // namespace orvane
