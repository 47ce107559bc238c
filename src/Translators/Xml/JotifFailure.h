/// How the XML documents report what went wrong below them.

#pragma once

#include "orvane/Platform/CPException.h"
#include "orvane/Platform/DebugContext.h"

namespace orvane {

/// Raises the exception being handled as a `CPJotifParseException` with `code`. One that is already a
/// `CPJotifParseException` goes on unchanged; any other `CPException` is named and quoted; anything else is only
/// said to have happened. Call it from a `catch (...)` block.
[[noreturn]] void RethrowAsJotifFailure(JotifExceptionCode code, SourceLocation here = SourceLocation::Current());

}  // namespace orvane
