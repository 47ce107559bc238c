/// What the conditions that compare a feature with another side (a second feature, or an expression over two
/// features) share: how an unsupported other side overrides the evaluation, how a comparison result becomes a
/// condition state, and how the two sides' changes and priorities combine.
///
/// The own side's priority is always asked first, in a statement of its own: asking numbers setting paths.
#pragma once

#include <optional>

#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/Conditions/ConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"

namespace orvane::two_sided {

using Value = FeatureInfo::Value;

/// The comparison read from the other side: the orderings turn round, the rest stand.
constexpr tagComparisonEnum MirroredComparison(tagComparisonEnum comparison) noexcept {
    switch (comparison) {
        case LESS_THAN: return GREATER_THAN;
        case GREATER_THAN: return LESS_THAN;
        case LESS_THAN_OR_EQUAL_TO: return GREATER_THAN_OR_EQUAL_TO;
        case GREATER_THAN_OR_EQUAL_TO: return LESS_THAN_OR_EQUAL_TO;
        default: return comparison;
    }
}

/// Where the other side is unsupported: sets the override the options ask for, and says whether they asked for one;
/// without one the condition is invalid.
inline bool SetOverrideForUnsupportedSide(IConditionMkII& condition, const ConditionOptions& options) {
    switch (options.GetInterpretedTreatmentOfUnsupportedFeature()) {
        case ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED:
            condition.SetConditionEvaluationOverrideEnum(IConditionMkII::CEO_FORCE_TRUE);
            return true;
        case ConditionOptions::CONDITION_FALSE_IF_FEATURE_UNSUPPORTED:
            condition.SetConditionEvaluationOverrideEnum(IConditionMkII::CEO_FORCE_FALSE);
            return true;
        default: return false;
    }
}

/// The forced state an override evaluates to without looking at a value; none without an override.
inline std::optional<ConditionStateEnum> ForcedState(IConditionMkII::ConditionEvaluationOverrideEnum override) {
    switch (override) {
        case IConditionMkII::CEO_FORCE_TRUE: return CONDITION_STATE_FORCED_TRUE;
        case IConditionMkII::CEO_FORCE_FALSE: return CONDITION_STATE_FORCED_FALSE;
        default: return std::nullopt;
    }
}

inline ConditionStateEnum StateOfComparison(ComparisonResultEnum result) {
    switch (result) {
        case COMPARISON_HOLDS:
        case COMPARISON_HOLDS_ON_FIXED_FEATURE: return CONDITION_STATE_TRUE;
        case COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE: return CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE;
        default: return CONDITION_STATE_FALSE;
    }
}

/// The state a rectification aims at: the forced states ask for the plain ones.
inline ConditionStateEnum PlainRequest(ConditionStateEnum requested) {
    switch (requested) {
        case CONDITION_STATE_FORCED_TRUE: return CONDITION_STATE_TRUE;
        case CONDITION_STATE_FORCED_FALSE: return CONDITION_STATE_FALSE;
        default: return requested;
    }
}

/// The value itself, or the unspecified option while there is none.
inline Value OrUnspecified(const Value& value) {
    return value ? value : Value(MakeShared<OptionValue>(ValueId(VAL_UNSPECIFIED)));
}

/// Changed where both sides changed, partly where one did.
inline IConditionMkII::ValueChangeEnum CombinedChange(bool own, bool other) noexcept {
    if (own && other) {
        return IConditionMkII::VC_CHANGED;
    }
    return own || other ? IConditionMkII::VC_PARTLY_CHANGED : IConditionMkII::VC_UNCHANGED;
}

/// The lower-ranking of two priorities; the second on a tie or when either is unknown.
inline const FeaturePriority& Lower(const FeaturePriority& own, const FeaturePriority& other) {
    return other.IsHigherThan(own) ? own : other;
}

/// The own side's natural priority where only it may be set, else the lower of both sides'.
template <typename OtherPriority>
FeaturePriority LowestNaturalPriority(FeatureInfo& own, const ConditionOptions& options, OtherPriority otherPriority) {
    const FeaturePriority ownPriority = own.GetNaturalPriority();
    if (options.GetInterpretedFeatureRelationBehavior() == ConditionOptions::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE) {
        return ownPriority;
    }
    const FeaturePriority other = otherPriority();
    return Lower(ownPriority, other);
}

/// The own side's priority where only it may be set, or where it is preferred and `ownSideStands` holds; else the
/// lower of both sides'.
template <typename OwnSideStands, typename OtherPriority>
FeaturePriority LowestPriority(FeatureInfo& own, const ConditionOptions& options, OwnSideStands ownSideStands,
                               OtherPriority otherPriority) {
    const FeaturePriority ownPriority = own.GetPriority();
    const auto behavior = options.GetInterpretedFeatureRelationBehavior();
    if (behavior == ConditionOptions::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE) {
        return ownPriority;
    }
    if (behavior == ConditionOptions::FEATURE_RELATION_PREFER_SET_LEFT_FEATURE && ownSideStands()) {
        return ownPriority;
    }
    const FeaturePriority other = otherPriority();
    return Lower(ownPriority, other);
}

}  // namespace orvane::two_sided
