#pragma once

#include <cstdint>

namespace orvane {
inline namespace DataModelIds {

/// Whether a set names what is meant or what is left out.
enum tagSetIncludeOrExcludeEnum : std::int32_t {
    SET_INCLUDE = 28001,
    SET_EXCLUDE = 28002,
};

}  // namespace DataModelIds
}  // namespace orvane
