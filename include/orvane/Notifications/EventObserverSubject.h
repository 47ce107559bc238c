#pragma once

#include <cstdint>
#include <memory>

#include "orvane/Notifications/EventId.h"
#include "orvane/ObserverManager/IObserverSubject.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// An event as something to observe. Event subjects order by their numbers.
class ORVANE_API EventObserverSubject : public IObserverSubject {
public:
    EventObserverSubject(const EventId& event) noexcept
        : IObserverSubject(IOSET_EVENT, event.IsWildcard()), m_event(event) {}
    EventObserverSubject(EventEnum event) noexcept : EventObserverSubject(EventId(event)) {}

    const EventId& GetEventId() const noexcept { return m_event; }

    std::int32_t GetPrimaryEnum() const override { return m_event.GetEventEnum(); }
    std::uint32_t GetHashValue() const override { return static_cast<std::uint32_t>(m_event.GetEventEnum()); }
    bool IsEqual(const IObserverSubject& other) const override;
    bool IsEqualWithWildcards(const IObserverSubject& other) const override;
    bool IsEqualWithWildcardsOnlyOnRight(const IObserverSubject& other) const override;
    bool LessThan(const IObserverSubject& other) const override;
    std::unique_ptr<IObserverSubject> Clone() const override;

    CXString GetDumpDisplayString(bool /*brief*/) const override { return m_event.GetDumpDisplayString(); }

private:
    EventId m_event;
};

}  // namespace orvane
