#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "orvane/Platform/Diagnostics.h"
#include "orvane/Platform/ExecutionContext.h"

namespace orvane {

/// Collects the library's diagnostics for as long as it lives. Read it once the threads that write have ended.
class CapturedDiagnostics final : public IDiagnosticsSink {
public:
    CapturedDiagnostics() : m_previous(SetDiagnosticsSink(this)) {}
    ~CapturedDiagnostics() override { SetDiagnosticsSink(m_previous); }

    /// The texts of the reports of caught failures.
    const std::vector<std::string>& Reports() const { return m_reports; }
    const std::vector<std::string>& LogLines() const { return m_logLines; }
    /// Every execution context that was opened, as its display string.
    const std::vector<std::string>& Contexts() const { return m_contexts; }
    std::uint64_t LastFlags() const { return m_lastFlags; }

private:
    void Write(const Diagnostic& diagnostic) override {
        const std::lock_guard lock(m_mutex);
        (diagnostic.kind == Diagnostic::Kind::kLog ? m_logLines : m_reports).push_back(diagnostic.GetText());
        m_lastFlags = diagnostic.flags;
    }

    void ContextOpened(const ExecutionContext& context) override {
        const std::lock_guard lock(m_mutex);
        m_contexts.push_back(context.GetDisplayString());
    }

    std::recursive_mutex m_mutex;
    std::vector<std::string> m_reports;
    std::vector<std::string> m_logLines;
    std::vector<std::string> m_contexts;
    std::uint64_t m_lastFlags = 0;
    IDiagnosticsSink* m_previous;
};

}  // namespace orvane
