/*
 * Compares event subjects with subjects of any kind. Each comparison first extracts the other
 * side's event, which is absent for another kind, and then leaves the decision to EventId.
 */
#include "orvane/Notifications/EventObserverSubject.h"

#include <optional>

namespace orvane {
namespace {

/// None for a subject of another kind.
std::optional<EventId> GetEventOf(const IObserverSubject& subject) {
    if (subject.GetIObserverSubjectType() != IObserverSubject::IOSET_EVENT) {
        return std::nullopt;
    }
    // The kind has been checked, so the primary number is known to be an event.
    return static_cast<EventEnum>(subject.GetPrimaryEnum());
}

}  // namespace

// An empty optional equals no event, so a subject of another kind compares unequal without a
// separate test.
bool EventObserverSubject::IsEqual(const IObserverSubject& other) const {
    return GetEventOf(other) == m_event;
}

bool EventObserverSubject::IsEqualWithWildcards(const IObserverSubject& other) const {
    const std::optional<EventId> event = GetEventOf(other);
    return event && m_event.IsEqualWithWildcards(*event);
}

bool EventObserverSubject::IsEqualWithWildcardsOnlyOnRight(const IObserverSubject& other) const {
    const std::optional<EventId> event = GetEventOf(other);
    return event && m_event.IsEqualWithWildcardsOnlyOnRight(*event);
}

// Subjects of different kinds are ordered by kind, which lets them share one sorted container.
bool EventObserverSubject::LessThan(const IObserverSubject& other) const {
    const std::optional<EventId> event = GetEventOf(other);
    return event ? m_event < *event : GetIObserverSubjectType() < other.GetIObserverSubjectType();
}

std::unique_ptr<IObserverSubject> EventObserverSubject::Clone() const {
    return std::make_unique<EventObserverSubject>(*this);
}

}  // namespace orvane
