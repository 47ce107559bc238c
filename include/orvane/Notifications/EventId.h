#pragma once

#include <compare>
#include <cstdint>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {
inline namespace DataModelIds {

/// A happening in the user interface or in the life of the data model. `EVENT_ANY` is the wildcard.
enum EventEnum : std::int32_t {
#define ORVANE_EVENT(name, number) name = number,
#include "orvane/Notifications/EventEnum.def"
#undef ORVANE_EVENT
};

}  // namespace DataModelIds

/// Names one event, or any.
class ORVANE_API EventId {
public:
    constexpr EventId(EventEnum event = EVENT_ANY) noexcept : m_event(event) {}

    constexpr EventEnum GetEventEnum() const noexcept { return m_event; }

    constexpr bool IsWildcard() const noexcept { return m_event == EVENT_ANY; }
    constexpr bool HasParent() const noexcept { return !IsWildcard(); }
    constexpr EventId GetParent() const noexcept { return EVENT_ANY; }

    friend constexpr auto operator<=>(const EventId&, const EventId&) = default;
    constexpr bool IsEqualWithWildcards(const EventId& other) const noexcept {
        return IsWildcard() || IsEqualWithWildcardsOnlyOnRight(other);
    }
    constexpr bool IsEqualWithWildcardsOnlyOnRight(const EventId& other) const noexcept {
        return m_event == other.m_event || other.IsWildcard();
    }

    /// The enumerator's name, or "UNKNOWN!".
    static CXString GetDebugDisplayString(EventEnum event);
    CXString GetDumpDisplayString() const;
    void Dump() const {}

private:
    EventEnum m_event;
};

}  // namespace orvane
