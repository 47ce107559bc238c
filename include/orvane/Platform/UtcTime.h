#pragma once

#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// A moment in the years 0000 to 9999, to the second.
///
/// It may remember the time zone it came from; that takes no part in comparisons. A setter that answers false has
/// changed nothing.
class ORVANE_API UtcTime {
public:
    /// Tells the present in seconds since 1970-01-01T00:00:00Z. It may be called on any thread.
    using Clock = std::int64_t (*)();

    /// Replaces the clock of the whole process and returns the one before. Null stands for the system's.
    static Clock SetClock(Clock clock) noexcept;

    /// The present moment.
    UtcTime();
    /// A count beyond the supported years gives the nearest moment within them.
    static UtcTime FromSecondsSinceEpoch(std::int64_t seconds) noexcept;
    std::int64_t GetSecondsSinceEpoch() const noexcept { return m_seconds; }

    /// Always in UTC, as in "2024-02-29T13:05:09Z".
    CXString GetAsIso8601String() const;
    /// Reads a calendar date with an optional time of day and zone, with or without separators. A time without a zone
    /// is in UTC, a numeric zone becomes the original offset, and a fraction of a second is dropped.
    bool SetWithIso8601String(const CXString& text);

    /// The moment on the local clock; in UTC for a year about which the system knows nothing.
    std::tm GetTimeInCurrentTimeZone() const;
    bool SetWithTmStructInCurrentTimeZone(const std::tm& localTime);

    /// Minutes east of UTC. An offset of a whole day or more is refused.
    bool SetOriginalTimeZoneOffset(std::int32_t minutes) noexcept;
    std::optional<std::int32_t> GetOriginalTimeZoneOffset() const noexcept { return m_originalOffset; }

    /// The ISO 8601 text; verbose adds the original offset when there is one.
    CXString GetDumpDisplayString(bool verbose) const;

    friend bool operator==(const UtcTime& a, const UtcTime& b) noexcept { return a.m_seconds == b.m_seconds; }
    friend std::weak_ordering operator<=>(const UtcTime& a, const UtcTime& b) noexcept {
        return a.m_seconds <=> b.m_seconds;
    }

private:
    explicit UtcTime(std::int64_t seconds) noexcept;

    std::int64_t m_seconds;
    std::optional<std::int32_t> m_originalOffset;
};

}  // namespace orvane
