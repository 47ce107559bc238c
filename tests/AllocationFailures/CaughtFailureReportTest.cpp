#include <cstdint>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Testing/CapturedDiagnostics.h"
#include "Testing/FailingAllocation.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

/// Reports a caught failure with a message long enough to need memory of its own.
void ReportACaughtFailure() {
    try {
        throw std::runtime_error("the spool folder is full");
    } catch (...) {
        ReportCaughtFailure("While the job ticket of %s was written for copy %d", "the office printer", 2);
    }
}

// The report may lose its text for want of memory, but never ends the program nor throws; once memory is back, the
// next report is whole.
TEST(CaughtFailureReport, AFailedAllocationCostsAtMostTheReportAndTheNextReportIsWhole) {
    const std::string whole =
        "While the job ticket of the office printer was written for copy 2\n"
        "    caught the spool folder is full";
    FailEachAllocation([&](std::uint64_t allocation) {
        const CapturedDiagnostics diagnostics;
        bool hasFailed = false;
        {
            const FailingAllocation failing(allocation);
            ReportACaughtFailure();
            hasFailed = failing.HasFailed();
        }
        ReportACaughtFailure();
        EXPECT_EQ(diagnostics.Reports().back().substr(0, whole.size()), whole);
        return hasFailed;
    });
}

}  // namespace
}  // namespace orvane
