/// Where the library's diagnostics go.
///
/// Until a host sets a sink of its own, reports and log lines are written to standard error (to the debugger output on
/// Windows): a report may be the only trace of a skipped rule.

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "orvane/Platform/DebugContext.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class ExecutionContext;

/// One report or log line. It is valid only while the sink is being called.
struct Diagnostic {
    enum class Kind { kCaughtFailure, kLog };

    Kind kind;
    /// The logging categories, a bit for each.
    std::uint64_t flags;
    /// Builds the text; a sink that does not ask for it saves that work.
    std::function<std::string()> GetText;
};

/// Hears the diagnostics of every thread, on that thread. Whatever it throws is ignored.
class ORVANE_API IDiagnosticsSink {
public:
    virtual ~IDiagnosticsSink() = default;

    virtual void Write(const Diagnostic& diagnostic) = 0;

    /// A long operation begins. This is called very often; the context's description costs nothing until it is read.
    virtual void ContextOpened(const ExecutionContext& /*context*/) {}

    /// A failure is about to be thrown. True breaks into the debugger first.
    virtual bool ShouldBreakOnFailure(const char* /*type*/, std::string_view /*message*/, std::uint32_t /*lastError*/,
                                      const DebugContextReference& /*context*/) {
        return false;
    }
};

/// Replaces the sink and returns the one before it; null stands for the default. The caller keeps a sink alive until it
/// has been replaced and no thread is inside it.
ORVANE_API IDiagnosticsSink* SetDiagnosticsSink(IDiagnosticsSink* sink) noexcept;
ORVANE_API IDiagnosticsSink& GetDiagnosticsSink() noexcept;

}  // namespace orvane
