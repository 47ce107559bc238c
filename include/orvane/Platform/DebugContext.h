#pragma once

#include <cstdint>
#include <string>
#include <version>
#ifdef __cpp_lib_source_location
#include <source_location>
#endif

#include "orvane/Platform/Export.h"

namespace orvane {

/// A place in the source. As a default argument, `SourceLocation::Current()` is the caller's place.
struct SourceLocation {
    const char* file = "";
    std::uint32_t line = 0;
    /// The enclosing function, in the compiler's own spelling.
    const char* function = "";

#ifdef __cpp_lib_source_location
    static constexpr SourceLocation Current(std::source_location here = std::source_location::current()) noexcept {
        return {here.file_name(), here.line(), here.function_name()};
    }
#else
    static constexpr SourceLocation Current(const char* file = __builtin_FILE(), std::uint32_t line = __builtin_LINE(),
                                            const char* function = __builtin_FUNCTION()) noexcept {
        return {file, line, function};
    }
#endif
};

/// Where a failure was raised or caught, with the flags that sort it into logging categories.
class ORVANE_API DebugContextReference {
public:
    DebugContextReference(SourceLocation location, std::uint64_t flags) noexcept
        : m_location(location), m_flags(flags) {}

    const char* GetSourcePath() const noexcept { return m_location.file; }
    std::uint32_t GetLine() const noexcept { return m_location.line; }
    /// The class and method, as in "AttributeValue::GetListValue".
    std::string GetFunctionName() const;
    std::uint64_t GetFlags() const noexcept { return m_flags; }

    /// As in "AttributeValue::GetListValue (AttributeValue.cpp:42)".
    std::string GetDisplayString() const;

private:
    SourceLocation m_location;
    std::uint64_t m_flags;
};

}  // namespace orvane
