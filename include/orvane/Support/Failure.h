/// The one way to raise a failure, and the one way to report a failure that was caught.
///
///     Raise<CPExceptionIndexOutOfBounds>("There is no item %u.", index);
///     Raise<CPExceptionUnknownKeyRequest>({FailureCategory::kDictionary, "No entry for %s."}, key);
///     Raise<CPJotifParseException>(JotifExceptionCode::kExport, "Cannot write %s.", name);

#pragma once

#include <cstdint>
#include <string>

#include "orvane/Platform/CPException.h"
#include "orvane/Platform/DebugContext.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/Formatter.h"

namespace orvane {

/// The logging category of the code that fails; it becomes part of the debug context's flags.
enum class FailureCategory : std::uint64_t {
    kGeneral = 0x100000,
    kDictionary = 0x900000,
    /// A feature, a value or a list member that clashes with what is there.
    kDefinition = 0x10000100000,
    kXmlConstraints = 0x40000100000,
    kRuleIterator = 0x10000000100000,
};

/// The format of a failure's message, together with the place at which it is written.
struct FailureText {
    FailureText(const char* text, SourceLocation here = SourceLocation::Current()) noexcept
        : FailureText(FailureCategory::kGeneral, text, here) {}
    FailureText(FailureCategory kind, const char* text, SourceLocation here = SourceLocation::Current()) noexcept
        : category(kind), format(text), location(here) {}

    FailureCategory category;
    const char* format;
    SourceLocation location;
};

/// A failure between its detection and its throw. Making one offers the debugger a break; destroying it puts the
/// thread's last-error value back, so the code that catches the failure reads the value from before it.
struct ORVANE_API PendingFailure {
    PendingFailure(const char* type, const FailureText& text, InternalOrvaneCP::FormatArguments arguments);
    PendingFailure(const PendingFailure&) = delete;
    PendingFailure& operator=(const PendingFailure&) = delete;
    ~PendingFailure();

    std::uint32_t lastError;
    std::string message;
    DebugContextReference context;
};

template <typename Exception, typename... Arguments>
[[noreturn]] void Raise(const FailureText& text, const Arguments&... arguments) {
    const PendingFailure failure(Exception::kType, text, {InternalOrvaneCP::FormatArgument(arguments)...});
    throw Exception(failure.message, failure.lastError, failure.context);
}

/// Raises a failure of a class that carries an exception code.
template <typename Exception, typename... Arguments>
[[noreturn]] void Raise(typename Exception::Code code, const FailureText& text, const Arguments&... arguments) {
    const PendingFailure failure(Exception::kType, text, {InternalOrvaneCP::FormatArgument(arguments)...});
    throw Exception(failure.message, failure.lastError, failure.context, code);
}

ORVANE_API void ReportCurrentException(const FailureText& text, InternalOrvaneCP::FormatArguments arguments) noexcept;

/// Reports the exception that is being handled, whatever its type. Call it from a `catch` block.
template <typename... Arguments>
void ReportCaughtFailure(const FailureText& text, const Arguments&... arguments) noexcept {
    ReportCurrentException(text, {InternalOrvaneCP::FormatArgument(arguments)...});
}

}  // namespace orvane
