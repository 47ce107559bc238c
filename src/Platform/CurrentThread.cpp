/*
 * Gives the calling thread's number and its last error code, and breaks into the debugger, through
 * Win32 calls on Windows and through gettid, errno and SIGTRAP elsewhere.
 */
#include "orvane/Platform/CurrentThread.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>

#include <unistd.h>
#endif

namespace orvane::CurrentThread {

#ifdef _WIN32

std::uint32_t GetId() noexcept {
    return GetCurrentThreadId();
}

std::uint32_t GetLastErrorValue() noexcept {
    return GetLastError();
}

void SetLastErrorValue(std::uint32_t value) noexcept {
    SetLastError(value);
}

void BreakIntoDebugger() noexcept {
    DebugBreak();
}

#else

std::uint32_t GetId() noexcept {
    return static_cast<std::uint32_t>(gettid());
}

std::uint32_t GetLastErrorValue() noexcept {
    return static_cast<std::uint32_t>(errno);
}

void SetLastErrorValue(std::uint32_t value) noexcept {
    errno = static_cast<int>(value);
}

void BreakIntoDebugger() noexcept {
    // With no debugger attached and no handler installed, SIGTRAP ends the process.
    std::raise(SIGTRAP);
}

#endif

}  // namespace orvane::CurrentThread
