/*
 * Orders and compares event notifications by event and then by the setting they may carry.
 */
#include "orvane/Notifications/EventNotification.h"

#include "orvane/Identifiers/SettingIdentifier.h"

namespace orvane {

// Equal means that neither sorts before the other, so a change to the order changes equality too.
bool EventNotification::IsEqual(const INotification& other) const {
    const auto* event = dynamic_cast<const EventNotification*>(&other);
    return event != nullptr && !LessThan(*event) && !event->LessThan(*this);
}

bool EventNotification::LessThan(const INotification& other) const {
    const auto* event = dynamic_cast<const EventNotification*>(&other);
    if (event == nullptr || GetEventId() != event->GetEventId()) {
        return Notification::LessThan(other);
    }
    const SettingIdentifier* mine = TryToGetSetting();
    const SettingIdentifier* theirs = event->TryToGetSetting();
    // A notification without a setting sorts before one with a setting; two without are equal.
    return theirs != nullptr && (mine == nullptr || *mine < *theirs);
}

std::unique_ptr<INotification> EventNotification::Clone() const {
    return std::make_unique<EventNotification>(*this);
}

}  // namespace orvane
