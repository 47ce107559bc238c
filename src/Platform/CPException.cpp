/*
 * Turns exceptions into text and passes them to the diagnostics sink through TellSink. Known and
 * unknown caught exceptions share one report, with a null pointer standing for the unknown. Before
 * a failure is raised or after it is caught, the sink is consulted from functions that are
 * noexcept, so nothing may escape them.
 */
#include "orvane/Platform/CPException.h"

#include "Platform/TellSink.h"
#include "orvane/Platform/ExecutionContext.h"

namespace orvane {
namespace {

std::string Describe(const std::exception* caught) {
    // The cast of a null pointer gives null, so an unknown exception falls through to the last
    // line.
    if (const auto* failure = dynamic_cast<const CPException*>(caught)) {
        return failure->getLogString();
    }
    return caught != nullptr ? caught->what() : "an unknown exception";
}

void Report(const std::exception* caught, const DebugContextReference& context, std::string_view text) noexcept {
    // The text is put together only when this is called. It refers to the locals of this call, so
    // it must not be kept beyond it.
    const auto buildText = [&] {
        return std::string(text) + "\n    caught " + Describe(caught) + "\n    by " + context.GetDisplayString() +
               ExecutionContextStack::GetDisplayString();
    };
    TellSink([&](IDiagnosticsSink& sink) {
        sink.Write({Diagnostic::Kind::kCaughtFailure, context.GetFlags(), buildText});
    });
}

}  // namespace

CPException::~CPException() = default;

std::string CPException::getLogString() const {
    return std::string(getExceptionType()) + " from " + m_context.GetDisplayString() + ": " + what();
}

bool CPException::allowForExceptionDebug(const char* type, std::string_view message, std::uint32_t lastError,
                                         const DebugContextReference& context) noexcept {
    // The answer stays false when TellSink does not run the lambda.
    bool shouldBreak = false;
    TellSink(
        [&](IDiagnosticsSink& sink) { shouldBreak = sink.ShouldBreakOnFailure(type, message, lastError, context); });
    return shouldBreak;
}

void CPException::reportAndProcessCaughtException(const std::exception& caught, const DebugContextReference& context,
                                                  std::string_view text) noexcept {
    Report(&caught, context, text);
}

void CPException::reportAndProcessUnknownCaughtException(const DebugContextReference& context,
                                                         std::string_view text) noexcept {
    Report(nullptr, context, text);
}

}  // namespace orvane
