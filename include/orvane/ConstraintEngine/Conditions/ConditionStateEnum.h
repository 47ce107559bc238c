#pragma once

#include <cstdint>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {
inline namespace DataModelIds {

/// What a condition says when it is evaluated, and what a constraint asks a condition to become.
enum ConditionStateEnum : std::uint32_t {
    CONDITION_STATE_FALSE = 0,
    /// False without a deciding value: the options say so, or a value set is empty.
    CONDITION_STATE_FORCED_FALSE = 1,
    CONDITION_STATE_TRUE = 2,
    /// True without a deciding value, or true on a feature that nobody can change.
    CONDITION_STATE_FORCED_TRUE = 3,
    /// True through the job-level value of a special-page feature that has no value of its own.
    CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE = 4,
    /// The condition does not apply. Asked of a condition, it withdraws what the constraint did before.
    CONDITION_STATE_NOT_APPLICABLE = 5,
};

}  // namespace DataModelIds

/// Whether a requested state asks the condition to hold: true, forced true or true by the job-level value.
constexpr bool IsHoldingConditionState(ConditionStateEnum state) noexcept {
    return state == CONDITION_STATE_TRUE || state == CONDITION_STATE_FORCED_TRUE ||
           state == CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE;
}

/// The enumerator's name, or "UNKNOWN".
ORVANE_API CXString GetConditionStateDebugDisplayString(ConditionStateEnum state);

}  // namespace orvane
