/*
 * Converts between ISO 8601 text and seconds since the epoch. A Scanner passes through the helpers
 * for date, time of day and offset, in that order, each taking its part from the left. Mistakes
 * are noted on the way, and ReadIso8601Time judges the whole at the end. Writing goes through
 * ToUtcFields, and both directions share the field widths.
 */
#include "Platform/Iso8601.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "Platform/AsciiText.h"

namespace orvane {
namespace {

namespace chrono = std::chrono;

constexpr int kTmBaseYear = 1900;
constexpr unsigned kDecimalBase = 10;
constexpr int kMinutesPerHour = 60;

/// A number of a fixed width.
struct Field {
    std::size_t digits;
    unsigned maximum;
};

constexpr Field kYear{4, 9999};
constexpr Field kMonth{2, 12};
constexpr Field kDay{2, 31};
constexpr Field kHour{2, 23};
constexpr Field kMinute{2, 59};
/// A leap second reads as the second after it.
constexpr Field kSecond{2, 60};

/// Takes a text apart from the left. After a mistake it yields zeros, so only the end needs checking.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_rest(text) {}

    bool ReadEverything() const { return !m_failed && m_rest.empty(); }
    bool AtDigit() const { return !m_rest.empty() && IsAsciiDigit(m_rest.front()); }

    // Takes one character at most. Finding none is no mistake, which is what makes the separators
    // optional.
    bool SkipOneOf(std::string_view characters) {
        const bool found = !m_rest.empty() && characters.find(m_rest.front()) != std::string_view::npos;
        m_rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Checks the upper limit alone; a month or day of zero passes here and is refused later by the
    // check of the whole date.
    unsigned Read(Field field) {
        unsigned value = 0;
        for (std::size_t i = 0; i < field.digits; ++i) {
            value = value * kDecimalBase + ReadDigit();
        }
        m_failed = m_failed || value > field.maximum;
        return value;
    }

    /// Passes the optional colon before a field; false when the field is left out.
    bool SkipToField() { return SkipOneOf(":") || AtDigit(); }

    // Wants at least one digit, so a text that ends in "09." fails.
    void SkipDigits() {
        do {
            ReadDigit();
        } while (AtDigit());
    }

private:
    unsigned ReadDigit() {
        if (!AtDigit()) {
            m_failed = true;
            return 0;
        }
        const auto digit = static_cast<unsigned>(m_rest.front() - '0');
        m_rest.remove_prefix(1);
        return digit;
    }

    std::string_view m_rest;
    bool m_failed = false;
};

// Reads "2024-02-29" and "20240229" alike.
chrono::year_month_day ReadDate(Scanner& scanner) {
    const chrono::year year(static_cast<int>(scanner.Read(kYear)));
    scanner.SkipOneOf("-");
    const chrono::month month(scanner.Read(kMonth));
    scanner.SkipOneOf("-");
    return year / month / chrono::day(scanner.Read(kDay));
}

// Serves both the time and the offset. Minutes may be left out: "13" is 13:00, and an offset of
// "+05" is 300 minutes.
chrono::minutes ReadHoursAndMinutes(Scanner& scanner) {
    const chrono::hours hours(scanner.Read(kHour));
    return hours + chrono::minutes(scanner.SkipToField() ? scanner.Read(kMinute) : 0);
}

chrono::seconds ReadTimeOfDay(Scanner& scanner) {
    // A date alone means midnight.
    if (!scanner.SkipOneOf("Tt ")) {
        return chrono::seconds::zero();
    }
    const chrono::minutes minutes = ReadHoursAndMinutes(scanner);
    // A sign or "Z" is neither a colon nor a digit, so "13:05+01:00" stops here and leaves the
    // offset unread.
    if (!scanner.SkipToField()) {
        return minutes;
    }
    const chrono::seconds seconds(scanner.Read(kSecond));
    // A fraction is dropped, not rounded: "09.9" counts as 9 seconds.
    if (scanner.SkipOneOf(".,")) {
        scanner.SkipDigits();
    }
    return minutes + seconds;
}

// "+00:00" gives zero while "Z" gives nothing, so a caller can tell the two apart.
std::optional<std::int32_t> ReadOffset(Scanner& scanner) {
    const bool west = scanner.SkipOneOf("-");
    if (!west && !scanner.SkipOneOf("+")) {
        scanner.SkipOneOf("Zz");
        return std::nullopt;
    }
    const auto minutes = static_cast<std::int32_t>(ReadHoursAndMinutes(scanner).count());
    return west ? -minutes : minutes;
}

// Pads with zeros on the left, so 5 in a field of two digits becomes "05". The min keeps the
// unsigned subtraction from wrapping when the number is wider than its field; such a number is
// written whole.
std::string Write(Field field, int value) {
    const std::string digits = std::to_string(value);
    return std::string(field.digits - std::min(field.digits, digits.size()), '0') + digits;
}

}  // namespace

std::optional<Iso8601Time> ReadIso8601Time(std::string_view text) {
    Scanner scanner(TrimAsciiWhiteSpace(text));
    const chrono::year_month_day date = ReadDate(scanner);
    const chrono::seconds timeOfDay = ReadTimeOfDay(scanner);
    const std::optional<std::int32_t> offset = ReadOffset(scanner);
    // Each field may be in range while the date does not exist, such as 30 February. This has to
    // come before the conversion to days, which needs a valid date.
    if (!scanner.ReadEverything() || !date.ok()) {
        return std::nullopt;
    }
    // Local time east of UTC is ahead of it, so the offset is subtracted: 18:35:09 at "+05:30" is
    // 330 minutes earlier in UTC, 13:05:09.
    const chrono::sys_seconds moment = chrono::sys_days(date) + timeOfDay - chrono::minutes(offset.value_or(0));
    return Iso8601Time{moment.time_since_epoch().count(), offset};
}

std::string WriteIso8601Time(std::int64_t secondsSinceEpoch) {
    const std::tm utc = ToUtcFields(secondsSinceEpoch);
    return Write(kYear, utc.tm_year + kTmBaseYear) + '-' + Write(kMonth, utc.tm_mon + 1) + '-' +
           Write(kDay, utc.tm_mday) + 'T' + Write(kHour, utc.tm_hour) + ':' + Write(kMinute, utc.tm_min) + ':' +
           Write(kSecond, utc.tm_sec) + 'Z';
}

std::string WriteIso8601Offset(std::int32_t offsetInMinutes) {
    // The sign is split off first, since dividing a negative number would make both parts
    // negative. For -330, 330 gives 5 and 30, hence "-05:30".
    const std::div_t span = std::div(std::abs(offsetInMinutes), kMinutesPerHour);
    return std::string(offsetInMinutes < 0 ? "-" : "+") + Write(kHour, span.quot) + ':' + Write(kMinute, span.rem);
}

std::tm ToUtcFields(std::int64_t secondsSinceEpoch) {
    const chrono::sys_seconds moment{chrono::seconds(secondsSinceEpoch)};
    // Rounds down, not towards zero, so that moments before 1970 work: second -1 belongs to 31
    // December 1969 and leaves 23:59:59 as its time.
    const chrono::sys_days day = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss time(moment - day);

    std::tm fields{};
    fields.tm_year = static_cast<int>(date.year()) - kTmBaseYear;
    fields.tm_mon = static_cast<int>((date.month() - chrono::January).count());
    fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    fields.tm_wday = static_cast<int>(chrono::weekday(day).c_encoding());
    // Counts from zero: 29 February is day 59.
    fields.tm_yday = static_cast<int>((day - chrono::sys_days(date.year() / chrono::January / 1)).count());
    fields.tm_hour = static_cast<int>(time.hours().count());
    fields.tm_min = static_cast<int>(time.minutes().count());
    fields.tm_sec = static_cast<int>(time.seconds().count());
    return fields;
}

}  // namespace orvane
