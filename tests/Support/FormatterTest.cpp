#include "orvane/Support/Formatter.h"

#include <cstdio>
#include <limits>

#include <gmock/gmock.h>

#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

enum Capability : std::int32_t { kLastCapability = 24014 };

const std::string kProblem =
    "There is a problem with the format string or arguments being used to build this error message! Caught exception ";

template <typename Number>
void ExpectAsPrintf(std::initializer_list<const char*> formats, std::initializer_list<Number> numbers) {
    for (const char* format : formats) {
        for (const Number number : numbers) {
            char expected[400];
            std::snprintf(expected, sizeof expected, format, number);
            EXPECT_EQ(formatToStdString(format, number), expected) << format;
        }
    }
}

TEST(Formatter, PrintsNumbersAsPrintfDoes) {
    ExpectAsPrintf({"%d", "%i", "%u", "%x", "%#X", "%#o", "%.5d", "%.0d", "%08d", "%-8d|", "%+d", "% d", "%#010x"},
                   {0, 7, -42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()});
    ExpectAsPrintf({"%f", "%.2f", "%+09.1f", "%g", "%.3E"}, {0.0, 8.5, -0.126, 215900.25, 1e-7});
}

TEST(Formatter, WidthAndKindComeFromTheArgumentsType) {
    EXPECT_EQ(formatToStdString("%s %S %s %ls %s", "a", L"\u00E9", std::string("c"), CXString("d"), 2.5),
              "a \xC3\xA9 c d 2.5");
    EXPECT_EQ(formatToStdString("%s %ld", kLastCapability, kLastCapability), "24014 24014");
    EXPECT_EQ(formatToStdString("%s %s %lx", -1, 0xFFFFFFFFu, -1), "-1 4294967295 ffffffff");
    EXPECT_EQ(formatToStdString("%d %I64u", std::numeric_limits<std::int64_t>::min(), ~std::uint64_t{0}),
              "-9223372036854775808 18446744073709551615");
    EXPECT_EQ(formatToStdString("%ld %5s %c", "text", 12, 'x'), "text    12 x");
}

TEST(Formatter, PadsAndCutsTextButNeverWithinACharacter) {
    EXPECT_EQ(formatToCXString("%5s|%-5s|%.2s|%.2s", "ab", L"cd", "efg", L"h\u00E9"), L"   ab|cd   |ef|h");
}

TEST(Formatter, CopiesPercentSignsAndIgnoresSurplusArguments) {
    EXPECT_EQ(formatToStdString("100%% done"), "100% done");
    EXPECT_EQ(formatToStdString("%s%%", "%d", "surplus"), "%d%");
}

TEST(Formatter, LongResultsAreComplete) {
    const std::string text(5000, 'x');
    EXPECT_EQ(formatToStdString("%s", CXString(text)), text);
    EXPECT_EQ(formatToStdString("<%-20ls>", CXString(text)), "<" + text + ">");
    EXPECT_EQ(formatToStdString("%2000d", 1), std::string(1999, ' ') + "1");
    EXPECT_EQ(formatToStdString("%.1f", std::numeric_limits<double>::max()).size(), 311u);
}

TEST(Formatter, ABadFormatRaisesOrIsExplained) {
    const std::pair<const char*, const char*> cases[] = {
        {"%d", "Non-integral value supplied as integral argument to format string character: d"},
        {"%*d",
         "The InternalOrvaneCP::formatWorker() family of methods does not support the '*' character for the precision "
         "or width in a printf-style format specification."},
        {"a %s b%% c %u d",
         "Invalid format string: missing arguments. There's no argument corresponding to the current format specifier, "
         " c %u d"},
        {"cut %", "Invalid format string: malformed format specifier, %"},
        {"%n", "Invalid format string: malformed format specifier, %n"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { formatToCXString(each.first, kLastCapability); },
                    ThrowsMessage<CPExceptionInvalidArgument>(StrEq(each.second)));
        EXPECT_EQ(InternalOrvaneCP::format(each.first, L"text"),
                  kProblem + "CPExceptionInvalidArgument... Here's the format string as-is: " + each.first);
    }
    EXPECT_EQ(InternalOrvaneCP::format(nullptr),
              kProblem + "<unknown>... A null format string is being used to build this error message!");
}

}  // namespace
}  // namespace orvane
