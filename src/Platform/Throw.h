/// How the platform layer raises a failure, having no formatter beneath it.
///
///     Throw<CPExceptionInvalidArgument>("The list ends too early.");

#pragma once

#include <cstdint>
#include <string>

#include "orvane/Platform/CPException.h"
#include "orvane/Platform/DebugContext.h"

namespace orvane {

/// Offers the debugger a break, and returns the thread's last-error value, which it leaves as it was.
std::uint32_t PrepareToThrow(const char* type, const std::string& message, const DebugContextReference& context);

template <typename Exception>
[[noreturn]] void Throw(const std::string& message, SourceLocation here = SourceLocation::Current()) {
    constexpr std::uint64_t kGeneralFailureFlags = 0x100021;
    const DebugContextReference context(here, kGeneralFailureFlags);
    throw Exception(message, PrepareToThrow(Exception::kType, message, context), context);
}

}  // namespace orvane
