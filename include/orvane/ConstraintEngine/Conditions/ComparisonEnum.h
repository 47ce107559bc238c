#pragma once

#include <cstdint>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {
inline namespace DataModelIds {

/// The test of a condition: how a feature's value stands to an operand.
enum tagComparisonEnum : std::uint32_t {
    EQUAL_TO = 27001,
    NOT_EQUAL_TO = 27002,
    LESS_THAN = 27003,
    GREATER_THAN = 27004,
    LESS_THAN_OR_EQUAL_TO = 27005,
    GREATER_THAN_OR_EQUAL_TO = 27006,
    EQUAL_TO_INVERSE_OF = 27007,
    NOT_EQUAL_TO_INVERSE_OF = 27008,
    /// For features that hold several options: one of them is the operand.
    CONTAINS = 27009,
    DOES_NOT_CONTAIN = 27010,
};

/// What a feature state answers when a condition asks it to compare its value with an operand.
///
/// A condition turns it into a `ConditionStateEnum` by its own table; `COMPARISON_UNDECIDED` never leaves the feature
/// states: it is the base step's way of saying "compare the values themselves".
enum ComparisonResultEnum : std::uint32_t {
    COMPARISON_FAILS = 0,
    COMPARISON_HOLDS = 1,
    /// Holds on a feature that is immutable and carries a value, so no constraint can change it.
    COMPARISON_HOLDS_ON_FIXED_FEATURE = 2,
    COMPARISON_FAILS_ON_FIXED_FEATURE = 3,
    /// Holds through the job-level value of a special-page feature that has no value of its own.
    COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE = 4,
    COMPARISON_UNDECIDED = 5,
};

}  // namespace DataModelIds

/// Both tables of inverses that the engine uses. They differ only for a value outside the enumeration.
struct ComparisonInverse {
    /// For conditions: an unknown comparison inverts to `NOT_EQUAL_TO`.
    static constexpr tagComparisonEnum OfCondition(tagComparisonEnum comparison) noexcept {
        return IsKnown(comparison) ? Swap(comparison) : NOT_EQUAL_TO;
    }
    /// For feature states: an unknown comparison is its own inverse.
    static constexpr tagComparisonEnum OfFeatureState(tagComparisonEnum comparison) noexcept {
        return IsKnown(comparison) ? Swap(comparison) : comparison;
    }
    static constexpr bool IsKnown(tagComparisonEnum comparison) noexcept {
        return comparison >= EQUAL_TO && comparison <= DOES_NOT_CONTAIN;
    }

private:
    static constexpr tagComparisonEnum Swap(tagComparisonEnum comparison) noexcept {
        switch (comparison) {
            case EQUAL_TO: return NOT_EQUAL_TO;
            case NOT_EQUAL_TO: return EQUAL_TO;
            case LESS_THAN: return GREATER_THAN_OR_EQUAL_TO;
            case GREATER_THAN: return LESS_THAN_OR_EQUAL_TO;
            case LESS_THAN_OR_EQUAL_TO: return GREATER_THAN;
            case GREATER_THAN_OR_EQUAL_TO: return LESS_THAN;
            case EQUAL_TO_INVERSE_OF: return NOT_EQUAL_TO_INVERSE_OF;
            case NOT_EQUAL_TO_INVERSE_OF: return EQUAL_TO_INVERSE_OF;
            case CONTAINS: return DOES_NOT_CONTAIN;
            case DOES_NOT_CONTAIN: return CONTAINS;
        }
        return comparison;
    }
};

/// "EQUAL_TO" and so on; "[not cached]!" for a value outside the enumeration.
ORVANE_API CXString GetComparisonDebugDisplayString(tagComparisonEnum comparison);

}  // namespace orvane
