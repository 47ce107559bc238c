#pragma once

#include <cstdint>

namespace orvane {
inline namespace DataModelIds {

/// How a range lies to another. Of two ranges that start together, the shorter is lower and not within.
enum RangeCompareEnum : std::int32_t {
    RANGE_COMPARE_EQUAL,
    /// It starts no later and ends no earlier.
    RANGE_COMPARE_CONTAINS,
    /// It starts later and ends no later.
    RANGE_COMPARE_WITHIN,
    /// It starts no later and ends earlier.
    RANGE_COMPARE_LOWER,
    /// It starts later and ends later.
    RANGE_COMPARE_HIGHER,
    /// For lengths only: the lower bounds are neither equivalent nor ordered.
    RANGE_COMPARE_NOT_COMPARABLE,
};

}  // namespace DataModelIds
}  // namespace orvane
