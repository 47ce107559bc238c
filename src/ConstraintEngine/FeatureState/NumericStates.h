/// What the integer and dimension states share: how they read an operand and a value, which value a comparison
/// reads, how they weigh the records a value violates, how they fold a blocked choice into the best blocked
/// candidates, and when a restriction narrows their range capability.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#include "ConstraintEngine/FeatureState/OptionNumbers.h"
#include "ConstraintEngine/FeatureState/Participation.h"
#include "ConstraintEngine/FeatureState/UnspecifiedValues.h"
#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/FeatureState/ValueBaseFeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"

namespace orvane::feature_state {

/// No operand, an option (a value feature has no options, so any option stands for the unspecified value), or a value
/// whose specified flag is clear: a number or a length without a value compares as no value at all.
inline bool IsUnspecifiedNumericOperand(const AttributeValue* operand) noexcept {
    return IsUnspecifiedCandidate(operand);
}

/// An operand read as one number or as a range of them: `lower` alone serves a comparison with one number.
template <typename Number>
struct NumericOperand {
    enum class Kind { kUnspecified, kNumber, kRange, kOther };
    Kind kind = Kind::kOther;
    Number lower{};
    Number upper{};
};

/// Reads an operand that holds one `SingleValue` or a `RangeValue`; `none` stands for the bounds it lacks.
template <typename SingleValue, typename RangeValue, typename Number>
NumericOperand<Number> ReadNumericOperand(const AttributeValue* value, const Number& none) {
    using Kind = typename NumericOperand<Number>::Kind;
    if (IsUnspecifiedNumericOperand(value)) {
        return {Kind::kUnspecified, none, none};
    }
    if (const auto* single = value->As<SingleValue>()) {
        return {Kind::kNumber, single->GetValue(), single->GetValue()};
    }
    if (const auto* range = value->As<RangeValue>()) {
        return {Kind::kRange, range->GetLowerBound(), range->GetUpperBound()};
    }
    return {Kind::kOther, none, none};
}

/// The number a value holds: a single value's own, or a range's lower bound; empty for no value or another kind.
template <typename SingleValue, typename RangeValue>
auto ReadNumber(const AttributeValue* value)
    -> std::optional<std::remove_cvref_t<decltype(std::declval<const SingleValue&>().GetValue())>> {
    if (value == nullptr) {
        return std::nullopt;
    }
    if (const auto* single = value->As<SingleValue>()) {
        return single->GetValue();
    }
    if (const auto* range = value->As<RangeValue>()) {
        return range->GetLowerBound();
    }
    return std::nullopt;
}

/// The job-level state whose value a comparison reads in place of this state's: where this state has no value, the
/// options let special pages fall back on the job level, and the feature is not required; else null.
inline FeatureInfo* JobLevelStateToCompare(FeatureInfo& state, const ConditionOptions& options) {
    const auto& inSpecialPages = options.GetTreatmentOfUnspecifiedInSpecialPages();
    FeatureInfo* jobLevel = state.GetJobLevelFeatureInfo().get();
    const bool byJobLevel = !state.HasCurrentValue() &&
                            (!inSpecialPages || *inSpecialPages == ConditionOptions::USE_JOB_LEVEL_VALUE) &&
                            !state.IsRequired() && jobLevel != nullptr;
    return byJobLevel ? jobLevel : nullptr;
}

/// Whether a value may be set: no value, the unspecified option, or a value without its specified flag, where the
/// feature is not required; else a single value or a range that the capability, read after the first test, holds.
template <typename SingleValue, typename RangeValue, typename Capability, typename HoldsSingle, typename HoldsRange>
bool IsNumericValueAllowed(FeatureInfo& state, const FeatureInfo::Value& value, Capability capability,
                           HoldsSingle holdsSingle, HoldsRange holdsRange) {
    if (!value || IsUnspecifiedOption(*value)) {
        return !state.IsRequired();
    }
    const auto& supported = capability();
    if (const auto* single = value->As<SingleValue>()) {
        return single->IsSpecified() ? holdsSingle(supported, *single) : !state.IsRequired();
    }
    if (const auto* range = value->As<RangeValue>()) {
        return range->IsSpecified() ? holdsRange(supported, *range) : !state.IsRequired();
    }
    return false;
}

/// Whether a preference other than `constraint`'s asks for a value that `meets` its record.
template <typename Meets>
bool IsPreferredByAnotherRecord(const ValueRecords& preferences, const ConstraintMkII* constraint, Meets meets) {
    for (const auto& [other, record] : preferences) {
        if (other != constraint && meets(record)) {
            return true;
        }
    }
    return false;
}

/// A value that no restriction but some default restriction blocks, by `isBlocked` over a set of records.
template <typename IsBlocked>
bool IsBlockedOnlyByDefaultRestrictionRecords(const ValueBaseFeatureInfo& state, IsBlocked isBlocked) {
    return !isBlocked(state.GetRestrictionRecords()) && isBlocked(state.GetDefaultRestrictionRecords());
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

/// Chooses a value from a domain of candidates: one that the restriction records, the default restriction records
/// where they count, and the comparison leave is accepted; else one that the comparison alone leaves is blocked by a
/// restriction; else none meets the comparison. `supported` makes the domain the capability allows, `narrow` cuts it
/// by a comparison with an operand (false where nothing can remain) and `choose` picks from it (false where it
/// cannot).
template <typename Supported, typename Narrow, typename Choose>
CandidateTestEnum ChooseWithinRecords(const ValueBaseFeatureInfo& state, tagComparisonEnum comparison,
                                      const AttributeValue* operand, bool includeDefaultRestrictions,
                                      Supported supported, Narrow narrow, Choose choose) {
    auto domain = supported();
    const auto narrowAll = [&](const ValueRecords& records) {
        return std::ranges::all_of(records, [&](const auto& entry) {
            return narrow(domain, entry.second.comparison, entry.second.operand.get());
        });
    };
    const bool recordsLeaveSome = narrowAll(state.GetRestrictionRecords()) &&
                                  (!includeDefaultRestrictions || narrowAll(state.GetDefaultRestrictionRecords()));
    if (recordsLeaveSome && narrow(domain, comparison, operand) && choose(domain)) {
        return CANDIDATE_ACCEPTED;
    }
    // What the comparison alone allows.
    domain = supported();
    if (narrow(domain, comparison, operand) && choose(domain)) {
        return CANDIDATE_BLOCKED_BY_RESTRICTION;
    }
    return CANDIDATE_FAILS_COMPARISON;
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

/// A restriction narrows the capability only where it names a value and its constraint allows capability removal.
inline bool NarrowsCapability(const FeatureInfo::Value& operand, const ConstraintMkII* constraint) {
    return operand && constraint->GetConstraintOptions().GetAllowOrPreventCapabilityRemovalEnum() ==
                          ConstraintMkIIOptions::CRE_ALLOW_CAPABILITY_REMOVAL;
}

/// The capability change an unspecified operand asks for: equal to it removes a supported feature, not equal to it
/// makes an optional feature required. False where the operand is a value, which narrows the range instead.
inline bool RestrictCapabilityByUnspecified(FeatureInfo& state, tagComparisonEnum comparison,
                                            const AttributeValue& operand) {
    if (!IsUnspecifiedOption(operand)) {
        return false;
    }
    IConstraintEngineMkIIHost& host = state.GetHost();
    if (comparison == EQUAL_TO && state.IsSupported()) {
        host.RemoveFeatureCapability(state.GetSettingIdentifier());
        state.ClearCachedStates();
    } else if (comparison == NOT_EQUAL_TO && !state.IsRequired()) {
        host.MakeFeatureRequiredCapability(state.GetSettingIdentifier());
    }
    return true;
}

/// What a restriction asks of a numeric capability, where it narrows the capability at all: an unspecified operand
/// removes or requires the feature, and a value narrows the range by `narrowRange`.
template <typename NarrowRange>
std::uint32_t RecordCapabilityRestriction(FeatureInfo& state, tagComparisonEnum comparison,
                                          const FeatureInfo::Value& operand, const ConstraintMkII* constraint,
                                          NarrowRange narrowRange) {
    if (NarrowsCapability(operand, constraint) && !RestrictCapabilityByUnspecified(state, comparison, *operand)) {
        narrowRange(comparison, *operand);
    }
    return 0;
}

/// A range value stands for its lower bound.
template <typename SingleValue, typename RangeValue>
void CollapseRangeToLowerBound(FeatureInfo::MutableValue& value) {
    if (const auto* range = value ? value->As<RangeValue>() : nullptr) {
        value = MakeShared<SingleValue>(range->GetLowerBound());
    }
}

}  // namespace orvane::feature_state
