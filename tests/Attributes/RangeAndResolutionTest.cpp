#include <gtest/gtest.h>

#include "orvane/Attributes/RangeOfInteger.h"
#include "orvane/Attributes/Resolution.h"

namespace orvane {
namespace {

TEST(RangeOfInteger, OrdersItsBoundsAndIncludesBoth) {
    const RangeOfInteger range(10, 5);
    EXPECT_EQ(range.GetDumpDisplayString(false), L"(5, 10)");
    EXPECT_TRUE(range.IsInRange(5) && range.IsInRange(10));
    EXPECT_FALSE(range.IsInRange(4) || range.IsInRange(11));
    EXPECT_TRUE(RangeOfInteger(-1, 20) < range && range < RangeOfInteger(5, 11));
}

TEST(RangeOfInteger, TellsHowItLiesToAnother) {
    const RangeOfInteger other(1, 10);
    EXPECT_EQ(RangeOfInteger(1, 10).Compare(other), RANGE_COMPARE_EQUAL);
    EXPECT_EQ(RangeOfInteger(0, 10).Compare(other), RANGE_COMPARE_CONTAINS);
    EXPECT_EQ(RangeOfInteger(2, 10).Compare(other), RANGE_COMPARE_WITHIN);
    EXPECT_EQ(RangeOfInteger(1, 5).Compare(other), RANGE_COMPARE_LOWER);
    EXPECT_EQ(RangeOfInteger(3, 12).Compare(other), RANGE_COMPARE_HIGHER);
}

TEST(Resolution, CountsAndNamesItsUnits) {
    EXPECT_TRUE(Resolution(600, 600, 3) < Resolution(600, 600, 4));
    EXPECT_EQ(Resolution().GetDumpDisplayString(false),
              L"Resolution Values: Cross Feed=0, Feed Direction=0, units=UNITS_DPI");
    EXPECT_EQ(Resolution(1, 2, 7).GetDumpDisplayString(false),
              L"Resolution Values: Cross Feed=1, Feed Direction=2, units=");
}

}  // namespace
}  // namespace orvane
