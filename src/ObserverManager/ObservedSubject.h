#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "orvane/ObserverManager/IObserverSubject.h"
#include "orvane/ObserverManager/ObserverRef.h"

namespace orvane {

/// One subject and the registrations for it, in the order of delivery.
///
/// A walk is resumed from a registration and not from a position, so registrations may come and go at any step of it.
///
/// Nearly every subject has one registration, which it holds in place; a list is made only for a second.
class ObservedSubject {
public:
    ObservedSubject(std::unique_ptr<IObserverSubject> subject, std::uint64_t creationNumber) noexcept
        : m_subject(std::move(subject)), m_creationNumber(creationNumber) {}

    const IObserverSubject& GetSubject() const noexcept { return *m_subject; }
    std::uint64_t GetCreationNumber() const noexcept { return m_creationNumber; }
    bool IsDeserted() const noexcept { return !m_single.has_value() && m_registrations.empty(); }

    /// True when the registration was not there.
    bool Add(const ObserverRef& registration);
    /// True when the registration was there.
    bool Remove(const ObserverRef& registration);

    std::optional<ObserverRef> GetFirst() const;
    /// `previous` need not be registered any more.
    std::optional<ObserverRef> GetNext(const ObserverRef& previous) const;

private:
    /// The registrations in order, wherever they are held.
    std::span<const ObserverRef> GetRegistrations() const noexcept;
    /// Holds the registration in the single place until a second one makes a list; for use only while no list has
    /// been made. A list, once made, is kept, so a subject emptied during a send keeps the dead it holds until the next
    /// send, as a list does. True when the registration was not there.
    bool AddSingle(const ObserverRef& registration);

    std::unique_ptr<IObserverSubject> m_subject;
    std::optional<ObserverRef> m_single;
    std::vector<ObserverRef> m_registrations;
    std::uint64_t m_creationNumber;
};

}  // namespace orvane
