/*
 * Checks lengths that carry their own unit: comparison, conversion, rounding and printing.
 * Equality is tested as exact to the micrometre whatever the units, while IsEquivalent is tested
 * as a tolerance that the caller chooses through a unit and a number of decimal places.
 */
#include "orvane/Platform/Dimension.h"

#include <gtest/gtest.h>

#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using enum Dimension::UnitsEnum;

TEST(Dimension, ComparesExactlyAcrossUnits) {
    // All of these are 215.9 mm: 8.5 inches times 25.4, for example, or 21590 hundredths read from
    // text.
    const Dimension letterWidths[] = {{8.5, kInches},
                                      {85, kTenthsOfAnInch},
                                      {8500, kThousandthsOfAnInch},
                                      {215.9, kMillimetres},
                                      {L"21590", kHundredthsOfAMillimetre},
                                      {215900, kMicrometres}};
    for (const Dimension& width : letterWidths) {
        EXPECT_EQ(width, letterWidths[0]) << width.GetDumpDisplayString(true);
        // One micrometre more or less must already count as different, so equality cannot be had
        // by a loose tolerance.
        EXPECT_LT(width, Dimension(215901, kMicrometres));
        EXPECT_GT(width, Dimension(215899, kMicrometres));
        EXPECT_EQ(width.GetValue(kMillimetres).GetDoubleValue(), 215.9);
    }
}

TEST(Dimension, SurvivesTheTripThroughAnyOtherUnit) {
    for (int micrometres = -3000; micrometres <= 3000; ++micrometres) {
        const Dimension length(micrometres, kMicrometres);
        for (const auto units : {kInches, kTenthsOfAnInch, kThousandthsOfAnInch, kMillimetres}) {
            // One micrometre is about 0.0000394 inches, which a double cannot hold exactly; coming
            // back must still give an equal length. The assertion stops at the first failure
            // instead of reporting thousands.
            ASSERT_EQ(Dimension(length.GetValue(units), units), length) << micrometres << " in unit " << units;
        }
    }
}

TEST(Dimension, RoundsInTheUnitsAskedFor) {
    const Dimension a4Length(297, kMillimetres);
    EXPECT_EQ(a4Length.GetValue().GetIntValue(), 297);
    // 297 mm is about 11.693 inches, which gives 12 without decimals and 11.69 with two.
    EXPECT_EQ(a4Length.GetDoubleValue(kInches, 0), 12);
    EXPECT_EQ(a4Length.GetStringValue(kInches, 2), L"11.69");
    EXPECT_EQ(a4Length.GetStringValue(kHundredthsOfAMillimetre), L"29700");
    EXPECT_EQ(a4Length.GetDumpDisplayString(true), L"297 mm");
    // A length in another unit is followed by its millimetres, which the line above shows would be
    // redundant for one already in millimetres.
    EXPECT_EQ(Dimension(8.5, kInches).GetDumpDisplayString(true), L"8.5 in (215.9 mm)");
}

TEST(Dimension, EquivalenceIsAToleranceOnTheDifference) {
    // The difference must be less than half a unit of the last place. 10.4 and 10.6 differ by 0.2
    // and match, although they round to 10 and 11; 10.6 and 11.4 both round to 11 but differ by
    // 0.8. A difference of exactly 0.5 is too much.
    const struct {
        double a, b;
        std::uint32_t places;
        bool equivalent;
    } cases[] = {
        {10.4, 10.6, 0, true}, {10.6, 11.4, 0, false}, {10, 10.499999, 0, true},  {10, 10.5, 0, false},
        {10, 10.04, 1, true},  {10, 10.06, 1, false},  {-1e300, 1e300, 0, false},
    };
    for (const auto& [a, b, places, equivalent] : cases) {
        const Dimension first(a, kMillimetres);
        const Dimension second(b, kMillimetres);
        EXPECT_EQ(Dimension::IsEquivalent(first, second, kMillimetres, places), equivalent) << a << " and " << b;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Dimension::IsEquivalent(second, first, kMillimetres, places), equivalent) << b << " and " << a;
    }
    EXPECT_FALSE(Dimension::IsEquivalent({10, kMillimetres}, {10.001, kMillimetres}, kMicrometres));
}

TEST(Dimension, RefusesAnUnknownUnit) {
    EXPECT_TRUE(Dimension::IsValidUnits(8));
    // The unit numbers have gaps: 8 is in use, 2 is not.
    EXPECT_FALSE(Dimension::IsValidUnits(2));
    EXPECT_THROW(Dimension(1, static_cast<Dimension::UnitsEnum>(2)), CPExceptionInvalidArgument);
}

}  // namespace
}  // namespace orvane
