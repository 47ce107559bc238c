/// What the operating system knows of the calling thread.

#pragma once

#include <cstdint>

#include "orvane/Platform/Export.h"

namespace orvane::CurrentThread {

/// The number under which debuggers and process viewers show the thread.
ORVANE_API std::uint32_t GetId() noexcept;

/// The last-error value on Windows, `errno` elsewhere.
ORVANE_API std::uint32_t GetLastErrorValue() noexcept;
ORVANE_API void SetLastErrorValue(std::uint32_t value) noexcept;

/// Stops in the debugger. Without one, the process ends.
ORVANE_API void BreakIntoDebugger() noexcept;

}  // namespace orvane::CurrentThread
