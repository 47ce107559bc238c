#pragma once

#include <compare>
#include <cstdint>
#include <utility>

#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class INotification;
class IObserver;

/// A registration: one observer at one priority, as handed out by `IObserver::GetObserverRef`.
///
/// It is a small value; copying and comparing it allocate nothing. Registrations sort in the order of delivery: by
/// priority, then by the creation of their observers. When the observer dies its registrations go inert but compare as
/// before, so they may stay in a sorted container. Use it on the thread that uses the observer.
class ORVANE_API ObserverRef {
public:
    std::uint32_t GetObserverPriority() const noexcept { return m_priority; }
    bool DoesObserverExist() const noexcept { return m_observer && *m_observer != nullptr; }

    /// Hands the notification and this registration's priority to the observer, if it still exists. Meanwhile the
    /// observer may destroy itself and this registration. Its exceptions pass to the caller.
    void Deliver(const INotification& notification) const;

    friend bool operator==(const ObserverRef& a, const ObserverRef& b) noexcept {
        return a.m_priority == b.m_priority && a.m_observerId == b.m_observerId;
    }
    friend std::strong_ordering operator<=>(const ObserverRef& a, const ObserverRef& b) noexcept {
        return a.m_priority != b.m_priority ? a.m_priority <=> b.m_priority : a.m_observerId <=> b.m_observerId;
    }

private:
    friend class IObserver;

    ObserverRef(OrvSharedPtr<IObserver*> observer, std::uint64_t observerId, std::uint32_t priority) noexcept
        : m_observer(std::move(observer)), m_observerId(observerId), m_priority(priority) {}

    OrvSharedPtr<IObserver*> m_observer;
    std::uint64_t m_observerId;
    std::uint32_t m_priority;
};

}  // namespace orvane
