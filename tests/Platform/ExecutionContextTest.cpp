/*
 * Checks the per-thread stack of execution contexts and the log lines that Dump makes from it. A
 * context is open for the lifetime of its object, so scopes and exceptions decide what a line
 * lists. CapturedDiagnostics collects the output while it exists.
 */
#include "orvane/Platform/ExecutionContext.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "Testing/CapturedDiagnostics.h"
#include "Testing/FreshThread.h"

namespace orvane {
namespace {

using testing::ElementsAre;

TEST(ExecutionContexts, ALogLineListsTheOpenOnesInnermostFirst) {
    const CapturedDiagnostics captured;
    const BasicExecutionContext outer(1, "Import");
    try {
        const BasicExecutionContext inner(2, "Run", [] { return L"rule 7"; });
        ExecutionContextStack::Dump("one", "Log: ", true, 0);
        ExecutionContextStack::Dump("two", "Log: ", false, 0);
        // Unwinding destroys the inner context before the handler runs, so the third line lists
        // Import alone.
        throw std::runtime_error("leaves the inner context");
    } catch (const std::runtime_error&) {
        ExecutionContextStack::Dump("three", "", true, 0x40);
    }

    EXPECT_THAT(captured.LogLines(), ElementsAre("Log: one\n    in Run [2]: rule 7\n    in Import [1]", "Log: two",
                                                 "three\n    in Import [1]"));
    // The contexts themselves arrive outermost first, the reverse of the order in the log text.
    EXPECT_THAT(captured.Contexts(), ElementsAre("Import [1]", "Run [2]: rule 7"));
    EXPECT_EQ(captured.LastFlags(), 0x40u);
}

TEST(ExecutionContexts, ADescriptionIsBuiltOnlyWhenReadAndMayFail) {
    int builds = 0;
    // Building the description throws, and the display string then falls back to the name and
    // number instead of passing the exception on.
    const BasicExecutionContext context(1, "Run", [&]() -> std::string {
        ++builds;
        throw std::runtime_error("no text");
    });
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(context.GetDisplayString(), "Run [1]");
    EXPECT_EQ(builds, 1);
}

TEST(ExecutionContexts, EachThreadHasItsOwn) {
    const BasicExecutionContext context(1, "Run");
    // A new thread starts with no context, even while this one has Run open.
    OnFreshThread([] { EXPECT_EQ(ExecutionContextStack::GetInnermost(), nullptr); });
    EXPECT_EQ(ExecutionContextStack::GetInnermost(), &context);
}

#ifndef _WIN32
// The sink goes with the captured object at the end of its block, and must be gone before standard
// error is captured.
TEST(Diagnostics, GoToStandardErrorOnceTheHostsSinkIsRemoved) {
    { const CapturedDiagnostics captured; }
    testing::internal::CaptureStderr();
    ExecutionContextStack::Dump("heard", "", false, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "OrvaneDataModel: heard\n");
}
#endif

}  // namespace
}  // namespace orvane
