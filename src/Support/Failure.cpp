#include "orvane/Support/Failure.h"

#include "orvane/Platform/CurrentThread.h"

namespace orvane {
namespace {

constexpr std::uint64_t kLibraryFlag = 0x20;
constexpr std::uint64_t kRaisedFlag = 0x1;

std::uint64_t FlagsOf(const FailureText& text) {
    return kLibraryFlag | static_cast<std::uint64_t>(text.category);
}

}  // namespace

PendingFailure::PendingFailure(const char* type, const FailureText& text, InternalOrvaneCP::FormatArguments arguments)
    : lastError(CurrentThread::GetLastErrorValue()),
      message(InternalOrvaneCP::FormatOrExplain(text.format, arguments)),
      context(text.location, FlagsOf(text) | kRaisedFlag) {
    if (CPException::allowForExceptionDebug(type, message, lastError, context)) {
        CurrentThread::BreakIntoDebugger();
    }
}

PendingFailure::~PendingFailure() {
    CurrentThread::SetLastErrorValue(lastError);
}

void ReportCurrentException(const FailureText& text, InternalOrvaneCP::FormatArguments arguments) noexcept {
    const std::string message = InternalOrvaneCP::FormatOrExplain(text.format, arguments);
    const DebugContextReference context(text.location, FlagsOf(text));
    try {
        throw;
    } catch (const std::exception& caught) {
        CPException::reportAndProcessCaughtException(caught, context, message);
    } catch (...) {
        CPException::reportAndProcessUnknownCaughtException(context, message);
    }
}

}  // namespace orvane
