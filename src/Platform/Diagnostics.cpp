/*
 * Decides where diagnostics go: to the sink that the host has set or, without one, to a built-in
 * sink that writes a line to the debugger on Windows and to stderr elsewhere.
 */
#include "orvane/Platform/Diagnostics.h"

#include <atomic>

#ifdef _WIN32
#include <windows.h>

#include "orvane/Platform/CXString.h"
#else
#include <cstdio>
#endif

namespace orvane {
namespace {

class DefaultSink final : public IDiagnosticsSink {
public:
    void Write(const Diagnostic& diagnostic) override {
        const std::string line = "OrvaneDataModel: " + diagnostic.GetText() + "\n";
#ifdef _WIN32
        OutputDebugStringW(CXString(line).c_str());
#else
        std::fwrite(line.data(), 1, line.size(), stderr);
#endif
    }
};

/// Never destroyed, so that the destructors of static objects can still report.
union LastingDefaultSink {
    constexpr LastingDefaultSink() : sink() {}
    ~LastingDefaultSink() {}

    DefaultSink sink;
};

// Both globals are initialised at compile time, so constructors of static objects can report too.
constinit LastingDefaultSink g_default;
constinit std::atomic<IDiagnosticsSink*> g_hostSink = nullptr;

}  // namespace

// Returns the sink that was set before, or null; passing null brings the default back.
IDiagnosticsSink* SetDiagnosticsSink(IDiagnosticsSink* sink) noexcept {
    return g_hostSink.exchange(sink);
}

IDiagnosticsSink& GetDiagnosticsSink() noexcept {
    IDiagnosticsSink* const sink = g_hostSink.load();
    return sink != nullptr ? *sink : g_default.sink;
}

}  // namespace orvane
