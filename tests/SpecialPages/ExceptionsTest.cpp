#include <gtest/gtest.h>

#include "SpecialPagesFixture.h"

namespace orvane {
namespace {

using Exceptions = SpecialPagesFixture;

TEST_F(Exceptions, ANewRangeTakesItsPagesFromTheOthers) {
    AddException("1-10", kBlue);
    AddException("4-5", kYellow);
    EXPECT_EQ(Summary(), "1-3 blue, 4-5 yellow, 6-10 blue");
}

}  // namespace
}  // namespace orvane
