/*
 * Keeps each thread's open contexts as a linked stack: a thread word points to the innermost, and
 * each context points to the one outside it. Reports walk that chain from the inside out.
 */
#include "orvane/Platform/ExecutionContext.h"

#include "Platform/TellSink.h"
#include "Platform/ThreadWords.h"

namespace orvane {
namespace {

// A description that throws a standard exception is left out, so the report still shows the name
// and number.
CXString DescriptionOrNothing(const ExecutionContext& context) {
    try {
        return context.GetDescription();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

std::string ExecutionContext::GetDisplayString() const {
    const std::string heading = std::string(m_name) + " [" + std::to_string(m_id) + "]";
    const CXString description = DescriptionOrNothing(*this);
    return description.IsEmpty() ? heading : heading + ": " + description.ToUtf8();
}

void ExecutionContext::Open() noexcept {
    // Read before the thread word changes; otherwise the context would be its own outer one and a
    // walk would not end.
    m_outer = ExecutionContextStack::GetInnermost();
    SetThreadWord(ThreadWord::kExecutionContext, this);
    TellSink([this](IDiagnosticsSink& sink) { sink.ContextOpened(*this); });
}

// Restores what Open found, so contexts have to close in the reverse order of opening, on the same
// thread.
void ExecutionContext::Close() noexcept {
    SetThreadWord(ThreadWord::kExecutionContext, const_cast<ExecutionContext*>(m_outer));
}

const ExecutionContext* ExecutionContextStack::GetInnermost() noexcept {
    return static_cast<const ExecutionContext*>(GetThreadWord(ThreadWord::kExecutionContext));
}

std::string ExecutionContextStack::GetDisplayString() {
    std::string lines;
    for (const ExecutionContext* context = GetInnermost(); context != nullptr; context = context->GetOuter()) {
        lines += "\n    in " + context->GetDisplayString();
    }
    return lines;
}

void ExecutionContextStack::Dump(const CXString& message, const CXString& prefix, bool withContexts,
                                 std::uint64_t flags) {
    // Captures by reference, so it must not be called after Dump returns.
    const auto buildText = [&] { return (prefix + message).ToUtf8() + (withContexts ? GetDisplayString() : ""); };
    TellSink([&](IDiagnosticsSink& sink) { sink.Write({Diagnostic::Kind::kLog, flags, buildText}); });
}

}  // namespace orvane
