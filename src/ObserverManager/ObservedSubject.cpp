#include "ObserverManager/ObservedSubject.h"

#include <algorithm>

namespace orvane {

void ObservedSubject::Add(const ObserverRef& registration) {
    // Observers need not unregister, so a subject that is never sent would otherwise collect the dead without end.
    if (m_registrations.size() == m_registrations.capacity()) {
        std::erase_if(m_registrations, [](const ObserverRef& old) { return !old.DoesObserverExist(); });
    }
    const auto place = std::ranges::lower_bound(m_registrations, registration);
    if (place == m_registrations.end() || *place != registration) {
        m_registrations.insert(place, registration);
    }
}

bool ObservedSubject::Remove(const ObserverRef& registration) {
    const auto place = std::ranges::lower_bound(m_registrations, registration);
    if (place == m_registrations.end() || *place != registration) {
        return false;
    }
    m_registrations.erase(place);
    return true;
}

std::optional<ObserverRef> ObservedSubject::GetFirst() const {
    return IsDeserted() ? std::nullopt : std::optional(m_registrations.front());
}

std::optional<ObserverRef> ObservedSubject::GetNext(const ObserverRef& previous) const {
    const auto next = std::ranges::upper_bound(m_registrations, previous);
    return next == m_registrations.end() ? std::nullopt : std::optional(*next);
}

}  // namespace orvane
