/*
 * Checks the value types for ranges of integers, ranges of lengths and resolutions: construction,
 * ordering, comparison and display text. Both range types put their bounds in order on
 * construction and include them both. Compare describes how the range it is called on lies to its
 * argument, so swapping the two can change the answer.
 */
#include <gtest/gtest.h>

#include "orvane/Attributes/RangeOfDimension.h"
#include "orvane/Attributes/RangeOfInteger.h"
#include "orvane/Attributes/Resolution.h"

namespace orvane {
namespace {

TEST(RangeOfInteger, OrdersItsBoundsAndIncludesBoth) {
    const RangeOfInteger range(10, 5);
    EXPECT_EQ(range.GetDumpDisplayString(false), L"(5, 10)");
    EXPECT_TRUE(range.IsInRange(5) && range.IsInRange(10));
    EXPECT_FALSE(range.IsInRange(4) || range.IsInRange(11));
    // The lower bound is compared first and the upper one breaks a tie: -1 comes before 5, and
    // with 5 on both sides 10 comes before 11.
    EXPECT_TRUE(RangeOfInteger(-1, 20) < range && range < RangeOfInteger(5, 11));
}

TEST(RangeOfInteger, TellsHowItLiesToAnother) {
    const RangeOfInteger other(1, 10);
    EXPECT_EQ(RangeOfInteger(1, 10).Compare(other), RANGE_COMPARE_EQUAL);
    EXPECT_EQ(RangeOfInteger(0, 10).Compare(other), RANGE_COMPARE_CONTAINS);
    EXPECT_EQ(RangeOfInteger(2, 10).Compare(other), RANGE_COMPARE_WITHIN);
    // Lies inside the other, yet is lower and not within, because the two start at the same bound.
    // Within needs a higher start, as 2 has above.
    EXPECT_EQ(RangeOfInteger(1, 5).Compare(other), RANGE_COMPARE_LOWER);
    EXPECT_EQ(RangeOfInteger(3, 12).Compare(other), RANGE_COMPARE_HIGHER);
}

RangeOfDimension Millimetres(double lower, double upper) {
    return {Dimension(lower, Dimension::kMillimetres), Dimension(upper, Dimension::kMillimetres)};
}

// Bounds that name the same length in other units count as equal: 1 inch is 25.4 millimetres.
TEST(RangeOfDimension, ComparesItsBoundsAsLengthsWhateverTheirUnits) {
    const RangeOfDimension inchToTwo(Dimension(1.0, Dimension::kInches), Dimension(2.0, Dimension::kInches));
    // The arguments are given in falling order, so this also covers the reordering of bounds.
    EXPECT_EQ(inchToTwo, Millimetres(50.8, 25.4));
    EXPECT_EQ(inchToTwo.Compare(Millimetres(25.4, 50.8)), RANGE_COMPARE_EQUAL);
    EXPECT_TRUE(inchToTwo.IsInRange(Dimension(25.4, Dimension::kMillimetres)));
    // 50800 micrometres are 50.8 millimetres or 2 inches, exactly the upper bound, which belongs
    // to the range.
    EXPECT_TRUE(inchToTwo.IsInRange(Dimension(50800.0, Dimension::kMicrometres)));
    EXPECT_FALSE(inchToTwo.IsInRange(Dimension(50.9, Dimension::kMillimetres)));
    // Equal lengths must order neither way, or a sorted container would keep both as different
    // keys.
    EXPECT_FALSE(inchToTwo < Millimetres(25.4, 50.8) || Millimetres(25.4, 50.8) < inchToTwo);
    EXPECT_TRUE(Millimetres(25.4, 40.0) < inchToTwo);
    EXPECT_EQ(RangeOfDimension().GetDumpDisplayString(false), L"(0 mm, 0 mm)");
}

TEST(RangeOfDimension, TellsHowItLiesToAnotherAndWhatTheyShare) {
    // The shared range agrees with the higher of the lower bounds and the lower of the upper ones.
    // For 1 to 2 and 5 to 6 that is 5 and 2, put in order as 2 to 5, so a result does not prove
    // that the ranges overlap.
    const struct {
        RangeOfDimension range;
        RangeOfDimension other;
        RangeCompareEnum comparison;
        RangeOfDimension shared;
    } cases[] = {
        {Millimetres(1, 10), Millimetres(2, 9), RANGE_COMPARE_CONTAINS, Millimetres(2, 9)},
        {Millimetres(2, 9), Millimetres(1, 10), RANGE_COMPARE_WITHIN, Millimetres(2, 9)},
        {Millimetres(1, 5), Millimetres(1, 10), RANGE_COMPARE_LOWER, Millimetres(1, 5)},
        {Millimetres(1, 10), Millimetres(1, 5), RANGE_COMPARE_CONTAINS, Millimetres(1, 5)},
        {Millimetres(3, 12), Millimetres(1, 10), RANGE_COMPARE_HIGHER, Millimetres(3, 10)},
        {Millimetres(1, 4), Millimetres(2, 6), RANGE_COMPARE_LOWER, Millimetres(2, 4)},
        {Millimetres(1, 2), Millimetres(5, 6), RANGE_COMPARE_LOWER, Millimetres(2, 5)},  // The gap between them.
    };
    for (const auto& [range, other, comparison, shared] : cases) {
        SCOPED_TRACE(range.GetDumpDisplayString(false).ToUtf8() + " " + other.GetDumpDisplayString(false).ToUtf8());
        EXPECT_EQ(range.Compare(other), comparison);
        EXPECT_EQ(range.Intersect(other), shared);
    }
}

TEST(Resolution, CountsAndNamesItsUnits) {
    // With equal dots the units number decides the order.
    EXPECT_TRUE(Resolution(600, 600, 3) < Resolution(600, 600, 4));
    EXPECT_EQ(Resolution().GetDumpDisplayString(false),
              L"Resolution Values: Cross Feed=0, Feed Direction=0, units=UNITS_DPI");
    // A units number without a name leaves the text empty after the equals sign and raises
    // nothing.
    EXPECT_EQ(Resolution(1, 2, 7).GetDumpDisplayString(false),
              L"Resolution Values: Cross Feed=1, Feed Direction=2, units=");
}

}  // namespace
}  // namespace orvane
