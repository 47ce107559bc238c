/// What the integer and dimension states share: how they read an unspecified operand, how they weigh the records a
/// value violates, and how they fold a blocked choice into the best blocked candidates.
#pragma once

#include <cstdint>
#include <utility>

#include "ConstraintEngine/FeatureState/OptionNumbers.h"
#include "ConstraintEngine/FeatureState/Participation.h"
#include "ConstraintEngine/FeatureState/UnspecifiedValues.h"
#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/FeatureState/ValueBaseFeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"

namespace orvane::feature_state {

/// No operand, an option (a value feature has no options, so any option stands for the unspecified value), or a value
/// whose specified flag is clear: a number or a length without a value compares as no value at all.
inline bool IsUnspecifiedNumericOperand(const AttributeValue* operand) noexcept {
    return IsUnspecifiedCandidate(operand);
}

/// The strongest trigger among the records that `violates` picks: the first one's priority, replaced only by a
/// lexicographically smaller one; empty when none is violated.
template <typename Violates>
FeaturePriority GetHighestViolatedPriority(const ValueRecords& records, Violates violates) {
    FeaturePriority highest;
    for (const auto& [constraint, record] : records) {
        if (!violates(record)) {
            continue;
        }
        FeaturePriority priority = constraint->GetTriggerCondition().GetLowestPriority();
        if (highest.IsEmpty() || (!priority.IsEmpty() && FeaturePriority::LexicographicallyLess(priority, highest))) {
            highest = std::move(priority);
        }
    }
    return highest;
}

/// A candidate without a value of its own stands, where the unspecified value may pass, for the value of the
/// job-level feature that a special page falls back on.
inline FeatureInfo::Value WithJobLevelFallback(FeatureInfo& state, const FeatureInfo::Value& candidate,
                                               ConditionOptions::TreatmentOfUnspecifiedEnum treatment) {
    const bool hasOwnValue = candidate && candidate->IsSpecified();
    const OrvSharedPtr<FeatureInfo>& jobLevel = state.GetJobLevelFeatureInfo();
    if (hasOwnValue || treatment != ConditionOptions::OR_VALUE_IS_UNSPECIFIED || state.IsRequired() || !jobLevel ||
        !jobLevel->HasCurrentValue()) {
        return candidate;
    }
    return jobLevel->GetCurrentValue();
}

/// How an unspecified candidate fares: it must suit the comparison (equal to the unspecified operand, or not equal to
/// a value) unless the unspecified value may pass anyway; then the feature must not be required, and what rules the
/// unspecified value out blocks it.
inline CandidateTestEnum TestUnspecifiedCandidate(FeatureInfo& state, const AttributeValue* operand,
                                                  tagComparisonEnum comparison,
                                                  ConditionOptions::TreatmentOfUnspecifiedEnum treatment) {
    const bool suits = IsUnspecifiedNumericOperand(operand) ? comparison == EQUAL_TO : comparison == NOT_EQUAL_TO;
    if ((!suits && treatment != ConditionOptions::OR_VALUE_IS_UNSPECIFIED) || state.IsRequired()) {
        return CANDIDATE_FAILS_COMPARISON;
    }
    if (!state.GetUnspecifiedDisablingRestrictions().empty()) {
        return CANDIDATE_BLOCKED_BY_RESTRICTION;
    }
    return state.GetUnspecifiedDisablingDefaultRestrictions().empty() ? CANDIDATE_ACCEPTED
                                                                      : CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION;
}

/// Withdraws the records a constraint left on a value state; with `evaluateFirst`, nothing while its trigger holds.
template <typename EraseRecords>
std::uint32_t RemoveValueConstraint(FeatureInfo& state, const ConstraintMkII* constraint, bool evaluateFirst,
                                    EraseRecords eraseRecords) {
    if (evaluateFirst) {
        const ConditionStateEnum trigger = constraint->GetTriggerCondition().EvaluateCondition();
        if (KeepsRecordsOnCheckedWithdrawal(trigger)) {
            return trigger;
        }
    }
    eraseRecords();
    return state.FeatureInfo::RemoveConstraint(constraint, false);
}

/// Where the full choice failed (code 2), the choice without the default restrictions: a value that only default
/// restrictions forbid becomes the best default-restricted candidate, unless one is kept; a value that meets the
/// comparison alone competes for the best restricted one by the priority that blocks it.
inline void KeepLeastBlockedChoice(ValueBaseFeatureInfo& state, CandidateTestEnum code,
                                   const FeatureInfo::Value& operand, tagComparisonEnum comparison,
                                   const ConditionOptions& options, FeatureInfo::Value& candidate,
                                   ValueBaseFeatureInfo::BestBlocked& best) {
    if (code != CANDIDATE_BLOCKED_BY_RESTRICTION) {
        return;
    }
    switch (state.TryEveryValue(operand, comparison, options, candidate, false)) {
        case CANDIDATE_ACCEPTED:
            if (!best.defaultRestrictedCandidate) {
                best.defaultRestrictedCandidate = candidate;
            }
            break;
        case CANDIDATE_BLOCKED_BY_RESTRICTION: {
            FeaturePriority priority =
                candidate && candidate->IsSpecified()
                    ? state.GetRestrictionBlockingPriority(candidate)
                    : FeatureInfo::GetHighestTriggerPriority(state.GetUnspecifiedDisablingRestrictions());
            if (best.restrictionPriority.IsEmpty() ||
                FeaturePriority::LexicographicallyLess(best.restrictionPriority, priority)) {
                best.restrictionPriority = std::move(priority);
                best.restrictedCandidate = candidate;
            }
            break;
        }
        default: break;
    }
}

}  // namespace orvane::feature_state
