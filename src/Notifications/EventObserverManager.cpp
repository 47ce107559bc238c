/*
 * Turns an observer and a priority into the registration that the base manager stores under an
 * event subject.
 */
#include "orvane/Notifications/EventObserverManager.h"

namespace orvane {

EventObserverManager::EventObserverManager(const CXString& name) : ObserverManager(name, /*hashedLookup=*/true) {}

void EventObserverManager::RegisterObserver(IObserver& observer, const EventObserverSubject& subject,
                                            std::uint32_t priority) {
    RegisterObserver(observer.GetObserverRef(priority), subject);
}

// The registration is obtained again from `observer` and `priority`, so callers pass the same pair
// they registered with.
void EventObserverManager::UnregisterObserver(IObserver& observer, const EventObserverSubject& subject,
                                              std::uint32_t priority) {
    UnregisterObserver(observer.GetObserverRef(priority), subject);
}

}  // namespace orvane
