#include "orvane/Support/Failure.h"

#include <gmock/gmock.h>

#include "Testing/CapturedDiagnostics.h"
#include "orvane/Platform/CurrentThread.h"

namespace orvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::uint32_t kLineOfRaise = __LINE__ + 2;
void LookUp(const char* key) {
    Raise<CPExceptionUnknownKeyRequest>({FailureCategory::kDictionary, "No entry for %s."}, key);
}

/// Does the worst that a host's sink could do.
class UnrulySink final : public IDiagnosticsSink {
public:
    UnrulySink() { SetDiagnosticsSink(this); }
    ~UnrulySink() override { SetDiagnosticsSink(nullptr); }

    void Write(const Diagnostic&) override { throw std::runtime_error("disk full"); }

    bool ShouldBreakOnFailure(const char* type, std::string_view message, std::uint32_t,
                              const DebugContextReference&) override {
        offered.push_back(type + (": " + std::string(message)));
        CurrentThread::SetLastErrorValue(99);
        throw std::runtime_error("disk full");
    }

    std::vector<std::string> offered;
};

TEST(Failures, CarryTheirMessagePlaceAndCategory) {
    try {
        LookUp("sides");
        FAIL();
    } catch (const CPExceptionUnknownKeyRequest& failure) {
        EXPECT_EQ(failure.getLogString(), "CPExceptionUnknownKeyRequest from LookUp (FailureTest.cpp:" +
                                              std::to_string(kLineOfRaise) + "): No entry for sides.");
        EXPECT_EQ(failure.GetDebugContext().GetFlags(), 0x900021u);
    }
}

TEST(Failures, OfATranslatorCarryACode) {
    try {
        Raise<CPJotifParseException>(JotifExceptionCode::kNoRootElement, "No %s.", "root");
    } catch (const CPJotifParseException& failure) {
        EXPECT_EQ(static_cast<int>(failure.GetExceptionCode()), 25);
        EXPECT_EQ(failure.getExceptionDescription(), "No root.");
        EXPECT_EQ(failure.GetDebugContext().GetFlags(), 0x100021u);
    }
}

TEST(Failures, KeepTheLastErrorValueWhateverTheSinkDoes) {
    const UnrulySink sink;
    CurrentThread::SetLastErrorValue(5);
    try {
        LookUp("sides");
        FAIL();
    } catch (const CPException& failure) {
        EXPECT_EQ(CurrentThread::GetLastErrorValue(), 5u);
        EXPECT_EQ(failure.GetSavedLastError(), 5u);
        ReportCaughtFailure("Skipped.");
    }
    EXPECT_THAT(sink.offered, ElementsAre("CPExceptionUnknownKeyRequest: No entry for sides."));

    CurrentThread::SetLastErrorValue(6);
    InternalOrvaneCP::format("%s");
    EXPECT_EQ(CurrentThread::GetLastErrorValue(), 6u);
}

TEST(Failures, AReportSaysWhatWasCaughtAndWithinWhichOperation) {
    const CapturedDiagnostics captured;
    const BasicExecutionContext importing(7, "Import");
    const std::function<void()> failures[] = {[] { LookUp("sides"); }, [] { throw std::logic_error("odd"); },
                                              [] { throw 1; }};
    for (const auto& fail : failures) {
        try {
            fail();
        } catch (...) {
            ReportCaughtFailure({FailureCategory::kXmlConstraints, "Skipped rule %u."}, 3u);
        }
    }

    EXPECT_THAT(captured.Reports(), ElementsAre(HasSubstr("No entry for sides."), HasSubstr("caught odd"),
                                                HasSubstr("caught an unknown exception")));
    EXPECT_THAT(captured.Reports(), testing::Each(AllOf(StartsWith("Skipped rule 3."), EndsWith("in Import [7]"))));
    EXPECT_EQ(captured.LastFlags(), 0x40000100020u);
}

}  // namespace
}  // namespace orvane
