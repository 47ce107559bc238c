#pragma once

#include <cstdint>

namespace orvane {
inline namespace DataModelIds {

/// The number of a value that an option feature may take. Built-in values are listed in
/// ValueEnum.def; values defined at run time take further numbers, so any 32-bit number is a valid
/// tagValueEnum.
enum tagValueEnum : std::int32_t {
#define ORVANE_VALUE(name, number) name = number,
#include "orvane/Identifiers/ValueEnum.def"
#undef ORVANE_VALUE
};

}  // namespace DataModelIds
}  // namespace orvane
