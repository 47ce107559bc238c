#pragma once

#include <cstdint>

#include "orvane/Notifications/EventNotification.h"
#include "orvane/Notifications/EventObserverSubject.h"
#include "orvane/ObserverManager/ObserverManager.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// Delivers each event at once: to the observers of that event by priority, then to those of `EVENT_ANY` by priority.
class ORVANE_API EventObserverManager : public ObserverManager {
public:
    using ObserverManager::RegisterObserver;
    using ObserverManager::UnregisterObserver;

    explicit EventObserverManager(const CXString& name);

    void RegisterObserver(IObserver& observer, const EventObserverSubject& subject, std::uint32_t priority);
    void UnregisterObserver(IObserver& observer, const EventObserverSubject& subject, std::uint32_t priority);

    void ProcessEventNotification(const EventNotification& notification) { SendNotification(notification); }
    /// Delivers to the observers of `subject` instead.
    void ProcessEventNotification(const EventNotification& notification, const EventObserverSubject& subject) {
        SendNotification(notification, subject, /*immediateOnly=*/false);
    }
};

}  // namespace orvane
