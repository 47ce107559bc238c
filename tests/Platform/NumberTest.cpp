/*
 * Checks the conversions of a number between double, 32-bit integer and decimal text. Out-of-range
 * values saturate and unreadable text counts as 0, so no case here expects an exception.
 */
#include "orvane/Platform/Number.h"

#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace orvane {
namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// By default an exact half goes toward zero, 3.5 to 3 and -3.5 to -3, while 3.51 goes up to 4.
// Values outside 32 bits stop at the nearest limit, and NaN becomes 0.
TEST(Number, RoundsTheMagnitudeAndSaturates) {
    const std::pair<double, std::int32_t> cases[] = {
        {0, 0},
        {-1, -1},
        {3.5, 3},
        {3.51, 4},
        {-3.5, -3},
        {-3.51, -4},
        {kMaxInt, kMaxInt},
        {kMinInt, kMinInt},
        {1e12, kMaxInt},
        {-1e12, kMinInt},
        {kInfinity, kMaxInt},
        {-kInfinity, kMinInt},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(Number(value).GetIntValue(), rounded) << value;
    }
    // A rounding term of 0.5 sends the exact half away from zero instead.
    EXPECT_EQ(Number(3.5).GetIntValue(0.5), 4);
}

// Reading stops at the first character that cannot continue the decimal, so 0x10 gives 0 and 1,5
// gives 1. The words inf and nan are not numbers here.
TEST(Number, ReadsTheDecimalThatATextStartsWith) {
    const std::pair<const char*, double> cases[] = {
        {"07", 7},     {" \t-12.25\n", -12.25},
        {"+3", 3},     {".5", 0.5},
        {"12abc", 12}, {"1,5", 1},
        {"0x10", 0},   {"", 0},
        {"-", 0},      {".", 0},
        {"--1", 0},    {"junk", 0},
        {"inf", 0},    {"nan", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(Number(text).GetDoubleValue(), value) << text;
    }
}

TEST(Number, ReadsDigitsBeyondTheRangeOfADouble) {
    // A 1 with 400 zeros exceeds the largest double, about 1.8e308. It must saturate by its sign
    // and not be confused with unreadable text, which gives 0; the tiny fraction does become 0.
    const std::string zeros(400, '0');
    EXPECT_EQ(Number("1" + zeros).GetIntValue(), kMaxInt);
    EXPECT_EQ(Number("-1" + zeros).GetIntValue(), kMinInt);
    EXPECT_EQ(Number("0." + zeros + "1").GetIntValue(), 0);
}

TEST(Number, PrintsPlainDecimals) {
    const struct {
        double value;
        std::uint32_t places;
        const char* withZeros;
        const char* withoutZeros;
    } cases[] = {
        {1200, 0, "1200", "1200"}, {100, 2, "100.00", "100"},
        {8.5, 2, "8.50", "8.5"},   {8.125, 2, "8.12", "8.12"},
        {9.999, 2, "10.00", "10"}, {-0.004, 2, "0.00", "0"},
        {-2.75, 0, "-3", "-3"},    {1e16, 1, "10000000000000000.0", "10000000000000000"},
    };
    for (const auto& [value, places, withZeros, withoutZeros] : cases) {
        EXPECT_EQ(Number(value).GetStringValue(places).ToUtf8(), withZeros);
        EXPECT_EQ(Number(value).GetStringValue(places, kRoundingTerm, TrailingZeros::kDrop).ToUtf8(), withoutZeros);
    }
}

TEST(Number, WhatItPrintsReadsBack) {
    for (const std::int32_t value : {kMinInt, -1, 0, kMaxInt}) {
        EXPECT_EQ(Number(Number(value).GetStringValue()).GetIntValue(), value);
    }
    // Infinity has no digits, so through text it comes back as the lowest finite double, even when
    // 1000 places are asked for.
    EXPECT_EQ(Number(Number(-kInfinity).GetStringValue(1000)), Number(std::numeric_limits<double>::lowest()));
}

}  // namespace
}  // namespace orvane
