/*
 * Runs the debug hook before an exception is thrown and breaks into the debugger if the hook
 * agrees.
 */
#include "Platform/Throw.h"

#include "orvane/Platform/CurrentThread.h"

namespace orvane {

std::uint32_t PrepareToThrow(const char* type, const std::string& message, const DebugContextReference& context) {
    // Read first, because the hook or the break could change it.
    const std::uint32_t lastError = CurrentThread::GetLastErrorValue();
    if (CPException::allowForExceptionDebug(type, message, lastError, context)) {
        CurrentThread::BreakIntoDebugger();
    }
    CurrentThread::SetLastErrorValue(lastError);
    return lastError;
}

}  // namespace orvane
