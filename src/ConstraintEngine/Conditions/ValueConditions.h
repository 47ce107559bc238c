/// What the conditions that compare a feature with values of their own (one value, or a set of them) share: how a
/// comparison result becomes a condition state, the state a capability request settles on, and how an unspecified
/// feature is treated when the options leave it open.
#pragma once

#include "orvane/ConstraintEngine/Conditions/ConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"

namespace orvane::value_conditions {

inline ConditionStateEnum StateOfComparison(ComparisonResultEnum result) {
    switch (result) {
        case COMPARISON_HOLDS: return CONDITION_STATE_TRUE;
        case COMPARISON_HOLDS_ON_FIXED_FEATURE: return CONDITION_STATE_FORCED_TRUE;
        case COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE: return CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE;
        default: return CONDITION_STATE_FALSE;
    }
}

/// The state that a capability restriction asks the feature's value to take once its capabilities are narrowed.
inline ConditionStateEnum PlainState(ConditionStateEnum forced) {
    return forced == CONDITION_STATE_FORCED_TRUE ? CONDITION_STATE_TRUE : CONDITION_STATE_FALSE;
}

inline bool IsEqualityOrContains(tagComparisonEnum comparison) {
    return comparison == EQUAL_TO || comparison == CONTAINS;
}

/// Equality with a value is false while the feature is unspecified, inequality true; the other way round for the
/// unspecified value itself.
inline ConditionOptions::TreatmentOfUnspecifiedEnum DefaultTreatmentOfUnspecified(tagComparisonEnum comparison,
                                                                                  bool operandIsUnspecified) {
    return IsEqualityOrContains(comparison) == operandIsUnspecified ? ConditionOptions::OR_VALUE_IS_UNSPECIFIED
                                                                    : ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED;
}

}  // namespace orvane::value_conditions
