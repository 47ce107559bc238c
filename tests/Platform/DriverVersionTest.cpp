/*
 * Checks how a version built from two 32-bit numbers is shown and ordered.
 */
#include "orvane/Platform/DriverVersion.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(DriverVersion, ShowsFourNumbers) {
    // The low half 0x0102 prints as 258, and 0xFFFF as 65535, not as a negative number.
    EXPECT_EQ(DriverVersion(0x0005'0102, 0xFFFF'0004).GetVersionDisplayString(), L"5.258.65535.4");
}

TEST(DriverVersion, TheRunningBuildIsNewerThanNoVersion) {
    EXPECT_GT(gkoCurrentBuildDriverVersion, DriverVersion());
}

}  // namespace
}  // namespace orvane
