/*
 * Checks moments counted in whole seconds: reading and writing ISO 8601, limits, the remembered
 * zone offset, and the trip through local time. The helper At parses a text that is expected to be
 * good. Two tests change state of the whole process, the clock and the TZ variable, and put it
 * back before they end.
 */
#include "orvane/Platform/UtcTime.h"

#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "orvane/Support/ScopeExit.h"

namespace orvane {
namespace {

UtcTime At(const char* text) {
    UtcTime time;
    EXPECT_TRUE(time.SetWithIso8601String(text)) << text;
    return time;
}

TEST(UtcTime, ANewTimeIsThePresentOfTheClock) {
    // SetClock returns the clock it replaces, which has to be set again before the real time is
    // compared below.
    const UtcTime::Clock before = UtcTime::SetClock([]() -> std::int64_t { return 1'000'000'000; });
    EXPECT_EQ(UtcTime().GetAsIso8601String(), L"2001-09-09T01:46:40Z");
    UtcTime::SetClock(before);
    // A minute of slack allows for a slow run between the two readings.
    EXPECT_LT(std::abs(UtcTime().GetSecondsSinceEpoch() - std::time(nullptr)), 60);
}

TEST(UtcTime, ReadsTheFormsOfIso8601AndWritesUtc) {
    // A text without a zone is taken as UTC, and a fraction of a second is cut off, not rounded.
    // An offset is subtracted: 20:00-05:30 is 01:30 UTC on the next day. The leap second 23:59:60
    // becomes the following midnight.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29T13:05:09Z", "2024-02-29T13:05:09Z"}, {" 2024-02-29T13:05:09.987\n", "2024-02-29T13:05:09Z"},
        {"20240229T130509+0100", "2024-02-29T12:05:09Z"}, {"2023-12-31T20:00-05:30", "2024-01-01T01:30:00Z"},
        {"2024-02-29", "2024-02-29T00:00:00Z"},           {"2016-12-31T23:59:60Z", "2017-01-01T00:00:00Z"},
        {"1969-12-31T23:59:59Z", "1969-12-31T23:59:59Z"}, {"0000-01-01T00:00:00Z", "0000-01-01T00:00:00Z"},
        {"9999-12-31T23:59:59Z", "9999-12-31T23:59:59Z"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(At(text).GetAsIso8601String().ToUtf8(), written);
    }
}

TEST(UtcTime, ATextThatNamesNoMomentChangesNothing) {
    // Among the refused texts, 2023 has no 29 February, a fraction is allowed on seconds only, and
    // 23:00-02:00 on the last day of 9999 would fall in the year 10000.
    for (const char* text :
         {"", "yesterday", "2024-02", "2023-02-29", "2024-00-10", "2024-13-01", "2024-01-01T", "2024-01-01T24:00",
          "2024-01-01T10:60", "2024-01-01T10:00:", "2024-01-01T10:00:00.", "2024-01-01T10:00+24:00",
          "2024-01-01T10:00Z!", "9999-12-31T23:00-02:00", "2024-01-01T10.5", "2024-01-01T10:30,5"}) {
        // An hour past midnight at +01 is midnight UTC. A failed reading must keep both that
        // moment and its offset.
        UtcTime time = At("2000-01-01T01:00+01");
        EXPECT_FALSE(time.SetWithIso8601String(text)) << text;
        EXPECT_EQ(time.GetDumpDisplayString(true), L"2000-01-01T00:00:00Z (originally +01:00)") << text;
    }
}

// Counts beyond the years 0000 to 9999 stop at the nearest end, so each result still fits a
// four-digit year.
TEST(UtcTime, ACountOfSecondsStaysWithinTheSupportedYears) {
    using Limits = std::numeric_limits<std::int64_t>;
    EXPECT_EQ(UtcTime::FromSecondsSinceEpoch(Limits::min()).GetAsIso8601String(), L"0000-01-01T00:00:00Z");
    EXPECT_EQ(UtcTime::FromSecondsSinceEpoch(Limits::max()).GetAsIso8601String(), L"9999-12-31T23:59:59Z");
}

TEST(UtcTime, TheOriginalOffsetIsRememberedButNotCompared) {
    UtcTime time = At("2024-06-01T12:00Z");
    EXPECT_EQ(time.GetOriginalTimeZoneOffset(), std::nullopt);
    EXPECT_TRUE(time.SetOriginalTimeZoneOffset(-210));
    // A whole day is no valid offset; the refused call leaves the earlier -210, shown as -03:30.
    EXPECT_FALSE(time.SetOriginalTimeZoneOffset(24 * 60));
    EXPECT_EQ(time.GetDumpDisplayString(true), L"2024-06-01T12:00:00Z (originally -03:30)");
    // 14:00+02:00 is also 12:00 UTC, so the two are equal despite their different offsets. The
    // next text is 12:00:01 UTC, one second later.
    EXPECT_EQ(time, At("2024-06-01T14:00+02:00"));
    EXPECT_LT(time, At("2024-06-01T11:00:01-01:00"));
}

TEST(UtcTime, LocalTimeLeadsBackToTheSameMoment) {
    // A winter and a summer date, so that in a zone with summer time both offsets are tried.
    for (const char* text : {"2024-01-15T10:20:30Z", "2024-07-15T10:20:30Z"}) {
        UtcTime time;
        EXPECT_TRUE(time.SetWithTmStructInCurrentTimeZone(At(text).GetTimeInCurrentTimeZone()));
        EXPECT_EQ(time.GetAsIso8601String().ToUtf8(), text);
    }
    std::tm farFuture{};
    // Years in std::tm count from 1900, which makes this 21900, beyond the supported range.
    farFuture.tm_year = 20'000;
    EXPECT_FALSE(UtcTime().SetWithTmStructInCurrentTimeZone(farFuture));
}

#ifndef _WIN32
TEST(UtcTime, TheLocalHourStartsOnTheLocalClock) {
    const char* const zone = std::getenv("TZ");
    // The text is copied because changing the variable may invalidate what getenv returned; the
    // pointer afterwards only tells whether TZ was set.
    const std::string savedZone = zone != nullptr ? zone : "";
    const ScopeExit restore([&] { zone != nullptr ? setenv("TZ", savedZone.c_str(), 1) : unsetenv("TZ"); });
    // In this notation a minus sign means east of Greenwich, so local time is UTC plus 5:30.
    setenv("TZ", "EAST-5:30", 1);

    UtcTime time = At("2024-01-15T10:20:30Z");
    std::tm local = time.GetTimeInCurrentTimeZone();
    EXPECT_EQ(local.tm_hour, 15);
    // 10:20:30 UTC is 15:50:30 here. Clearing minutes and seconds gives 15:00 local, which is
    // 09:30 UTC; cutting the hour in UTC would have given 10:00.
    local.tm_min = local.tm_sec = 0;
    EXPECT_TRUE(time.SetWithTmStructInCurrentTimeZone(local));
    EXPECT_EQ(time.GetAsIso8601String(), L"2024-01-15T09:30:00Z");
}
#endif

}  // namespace
}  // namespace orvane
