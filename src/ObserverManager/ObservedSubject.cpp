/*
 * Keeps the registrations for one subject sorted and free of duplicates, in a single place at
 * first and in a vector from the second on. GetRegistrations shows either form as one span, which
 * GetFirst and GetNext read.
 */
#include "ObserverManager/ObservedSubject.h"

#include <algorithm>

namespace orvane {

bool ObservedSubject::AddSingle(const ObserverRef& registration) {
    // The place is full, so the dead go first, as they do from a full list.
    if (m_single.has_value() && !m_single->DoesObserverExist()) {
        m_single.reset();
    }
    if (!m_single.has_value()) {
        m_single = registration;
        return true;
    }
    if (*m_single == registration) {
        return false;
    }
    // The pair is built in order because the binary searches need it. The single place is cleared
    // only afterwards, so a failed allocation loses nothing.
    m_registrations =
        registration < *m_single ? std::vector{registration, *m_single} : std::vector{*m_single, registration};
    m_single.reset();
    return true;
}

bool ObservedSubject::Add(const ObserverRef& registration) {
    // Capacity and not size tells whether a list was made, since erasing leaves the capacity as it
    // is.
    if (m_registrations.capacity() == 0) {
        return AddSingle(registration);
    }
    // Observers need not unregister, so a subject that is never sent would otherwise collect the dead without end.
    if (m_registrations.size() == m_registrations.capacity()) {
        // Sweeping only when the list is full keeps the cost low: with four places and one dead
        // among four, the newcomer fits without growth.
        std::erase_if(m_registrations, [](const ObserverRef& old) { return !old.DoesObserverExist(); });
    }
    const auto place = std::ranges::lower_bound(m_registrations, registration);
    if (place != m_registrations.end() && *place == registration) {
        return false;
    }
    m_registrations.insert(place, registration);
    return true;
}

bool ObservedSubject::Remove(const ObserverRef& registration) {
    if (m_single.has_value()) {
        const bool found = *m_single == registration;
        if (found) {
            m_single.reset();
        }
        return found;
    }
    const auto place = std::ranges::lower_bound(m_registrations, registration);
    if (place == m_registrations.end() || *place != registration) {
        return false;
    }
    m_registrations.erase(place);
    return true;
}

std::optional<ObserverRef> ObservedSubject::GetFirst() const {
    const std::span<const ObserverRef> registrations = GetRegistrations();
    return registrations.empty() ? std::nullopt : std::optional(registrations.front());
}

std::optional<ObserverRef> ObservedSubject::GetNext(const ObserverRef& previous) const {
    const std::span<const ObserverRef> registrations = GetRegistrations();
    // The search goes by order, not by identity: from 1, 3, 5 with 3 removed meanwhile, the one
    // after 3 is still 5.
    const auto next = std::ranges::upper_bound(registrations, previous);
    return next == registrations.end() ? std::nullopt : std::optional(*next);
}

std::span<const ObserverRef> ObservedSubject::GetRegistrations() const noexcept {
    if (m_single.has_value()) {
        return {&*m_single, 1};
    }
    return m_registrations;
}

}  // namespace orvane
