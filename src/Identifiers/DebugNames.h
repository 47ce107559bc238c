/// Debug names for enumerations whose values are consecutive.

#pragma once

#include <cstdint>
#include <initializer_list>

#include "orvane/Platform/CXString.h"

namespace orvane {

inline constexpr const wchar_t* kUnknownName = L"UNKNOWN!";

/// The name of `value`, given the names of `first` and of the values that follow it.
template <typename Enum>
CXString DebugName(Enum value, Enum first, std::initializer_list<const wchar_t*> names) {
    const std::uint32_t index = static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(first);
    return index < names.size() ? names.begin()[index] : kUnknownName;
}

}  // namespace orvane
