/*
 * Holds a moment as whole seconds since the epoch, limited to the years 0 to 9999, and converts it
 * to and from ISO 8601 text and local time. The current time comes from a replaceable process-wide
 * clock. Setters that can fail check their input first and leave the object unchanged when they
 * return false.
 */
#include "orvane/Platform/UtcTime.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>

#include "Platform/Iso8601.h"

namespace orvane {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t StartOfYear(int year) {
    return chrono::sys_seconds(chrono::sys_days(chrono::year(year) / chrono::January / 1)).time_since_epoch().count();
}

constexpr std::int64_t kEarliest = StartOfYear(0);
// The last second of the year 9999, so both bounds are inclusive.
constexpr std::int64_t kLatest = StartOfYear(10'000) - 1;
constexpr std::int32_t kMinutesPerDay = 24 * 60;

std::atomic<UtcTime::Clock> g_clock = nullptr;
/// Converting to or from local time rereads the time zone, which the whole process shares.
std::mutex g_timeZoneMutex;

std::int64_t Now() {
    // Loaded once, so that a concurrent `SetClock` cannot swap the pointer between the test and
    // the call. Null selects the system clock.
    if (const UtcTime::Clock clock = g_clock.load()) {
        return clock();
    }
    // Rounds down even before 1970: half a second before the epoch gives -1, where a cast would
    // give 0.
    return chrono::floor<chrono::seconds>(chrono::system_clock::now()).time_since_epoch().count();
}

bool IsSupported(std::int64_t seconds) {
    return seconds >= kEarliest && seconds <= kLatest;
}

bool ToLocalTime(std::time_t seconds, std::tm& fields) {
    const std::lock_guard lock(g_timeZoneMutex);
#ifdef _WIN32
    return localtime_s(&fields, &seconds) == 0;
#else
    // `localtime_r` need not reread the time zone by itself, unlike `mktime`.
    tzset();
    return localtime_r(&seconds, &fields) != nullptr;
#endif
}

std::time_t FromLocalTime(std::tm& fields) {
    const std::lock_guard lock(g_timeZoneMutex);
    return std::mktime(&fields);
}

}  // namespace

UtcTime::Clock UtcTime::SetClock(Clock clock) noexcept {
    // Returns the previous clock, so that a caller can put it back later.
    return g_clock.exchange(clock);
}

UtcTime::UtcTime() : UtcTime(Now()) {}

// Out-of-range seconds are moved to the nearest bound here, whereas the setters refuse them.
UtcTime::UtcTime(std::int64_t seconds) noexcept : m_seconds(std::clamp(seconds, kEarliest, kLatest)) {}

UtcTime UtcTime::FromSecondsSinceEpoch(std::int64_t seconds) noexcept {
    return UtcTime(seconds);
}

CXString UtcTime::GetAsIso8601String() const {
    return WriteIso8601Time(m_seconds);
}

bool UtcTime::SetWithIso8601String(const CXString& text) {
    const std::optional<Iso8601Time> time = ReadIso8601Time(text.ToUtf8());
    if (!time || !IsSupported(time->secondsSinceEpoch)) {
        return false;
    }
    m_seconds = time->secondsSinceEpoch;
    m_originalOffset = time->offsetInMinutes;
    return true;
}

std::tm UtcTime::GetTimeInCurrentTimeZone() const {
    std::tm fields{};
    // Falls back to the UTC fields when the system cannot convert the moment.
    return ToLocalTime(m_seconds, fields) ? fields : ToUtcFields(m_seconds);
}

bool UtcTime::SetWithTmStructInCurrentTimeZone(const std::tm& localTime) {
    // The result of a failure is also a real moment; only a success fills in the day of the week.
    constexpr int kNoWeekday = -1;
    // `mktime` normalises the fields that it is given, so it works on a copy.
    std::tm fields = localTime;
    fields.tm_wday = kNoWeekday;
    const std::time_t seconds = FromLocalTime(fields);
    // -1 is also the correct result for 23:59:59 UTC on 31 December 1969, so the return value
    // alone cannot show a failure.
    if (fields.tm_wday == kNoWeekday || !IsSupported(seconds)) {
        return false;
    }
    *this = UtcTime(seconds);
    return true;
}

bool UtcTime::SetOriginalTimeZoneOffset(std::int32_t minutes) noexcept {
    // Both bounds are exclusive: 1439 minutes is accepted, 1440 is not.
    if (minutes <= -kMinutesPerDay || minutes >= kMinutesPerDay) {
        return false;
    }
    m_originalOffset = minutes;
    return true;
}

CXString UtcTime::GetDumpDisplayString(bool verbose) const {
    if (!verbose || !m_originalOffset) {
        return GetAsIso8601String();
    }
    return WriteIso8601Time(m_seconds) + " (originally " + WriteIso8601Offset(*m_originalOffset) + ")";
}

}  // namespace orvane
