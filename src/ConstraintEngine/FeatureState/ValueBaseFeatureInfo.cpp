/// The states of one-value features: per-constraint records of what restrictions, default restrictions and
/// preferences ask of the value, the chain of candidates that brings a comparison about, and the rollback of a
/// withdrawn constraint.

#include "orvane/ConstraintEngine/FeatureState/ValueBaseFeatureInfo.h"

#include <utility>

#include "ConstraintEngine/FeatureState/OptionNumbers.h"
#include "ConstraintEngine/FeatureState/Participation.h"
#include "ConstraintEngine/FeatureState/UnspecifiedValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"

namespace orvane {
namespace {

using feature_state::GetRole;
using feature_state::IsUnspecifiedCandidate;
using feature_state::IsUnspecifiedOperand;
using feature_state::Role;
using Options = ConstraintMkIIOptions;
using Treatment = ConditionOptions::TreatmentOfUnspecifiedEnum;

/// Swaps "or unspecified" and "and not unspecified"; a value outside the enumeration stays.
Treatment InverseTreatment(Treatment treatment) noexcept {
    switch (treatment) {
        case ConditionOptions::OR_VALUE_IS_UNSPECIFIED: return ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED;
        case ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED: return ConditionOptions::OR_VALUE_IS_UNSPECIFIED;
        default: return treatment;
    }
}

/// The treatment the chain uses when it makes a comparison fail: "or unspecified" becomes "and not", anything else
/// "or unspecified".
Treatment FailingTreatment(Treatment treatment) noexcept {
    return treatment == ConditionOptions::OR_VALUE_IS_UNSPECIFIED ? ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED
                                                                  : ConditionOptions::OR_VALUE_IS_UNSPECIFIED;
}

// Reads the treatment as the options state it, so an absent one matches nothing.
// Request::treatment is different: it takes the interpreted treatment, which fills in a default.
bool HasTreatment(const ConditionOptions& options, Treatment treatment) {
    const auto& own = options.GetTreatmentOfUnspecified();
    return own && *own == treatment;
}

/// A present treatment other than "and not unspecified".
bool HasTreatmentOtherThanNotUnspecified(const ConditionOptions& options) {
    // An absent treatment gives false here, just as "and not unspecified" does.
    // RecordRestrictionAgainstValues relies on this to rule out the unspecified value when the
    // options are silent.
    const auto& own = options.GetTreatmentOfUnspecified();
    return own && *own != ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED;
}

// An absent disable behavior counts as not disabling. RecordRestrictionAgainstValues uses this as
// its starting answer and may still disable the feature because of the comparison.
bool IsDisablingControls(const Options& options) {
    const auto& behavior = options.GetDisableBehaviorIfPresent();
    return behavior &&
           (*behavior == Options::DBE_DISABLE_CONTROLS || *behavior == Options::DBE_DISABLE_CONTROLS_AND_HIDE ||
            *behavior == Options::DBE_DISABLE_CONTROLS_AND_CLEAR);
}

/// Records only what restrictions and default restrictions (and rules without a type) ask.
bool IsRecordedType(const Options& options) {
    return options.IsRestrictionOrDefaultRestriction();
}

FeaturePriority GetTriggerNaturalPriority(const ConstraintMkII& constraint) {
    return constraint.GetTriggerCondition().GetLowestNaturalPriority();
}

}  // namespace

// One rectification request as handed between the steps below. Operand, options and constraint are
// references to the caller's objects, so a request must not outlive the AttemptToRectifyComparison
// call that builds it. Comparison and treatment are copies, because RunCandidateChain rewrites
// them.
struct ValueBaseFeatureInfo::Request {
    ConditionStateEnum requested;
    tagComparisonEnum comparison;
    const Value& operand;
    const ConditionOptions& options;
    const ConstraintMkII& constraint;
    // Lets the value be written over a restriction where an unforced request is refused with the
    // blocker's priority. A default restriction stopped by a restriction in TryDirectValue gives
    // way even when forced.
    bool forced;
    // Lists the constraint as pending withdrawal once RollBack or WriteChosenValue has written a
    // value. If nothing is written, nothing is listed.
    bool pendingWithdrawal;
    /// The treatment of unspecified, "and not unspecified" when absent.
    Treatment treatment;
};

// Reset and withdrawal.

void ValueBaseFeatureInfo::ClearCachedSupportStates() {
    // Each map is emptied before its notification goes out, so a listener that asks back finds the
    // records gone. An empty map sends none, and preferences are dropped silently because they
    // forbid no value.
    if (!m_restrictions.empty()) {
        m_restrictions.clear();
        NotifyFeatureChange(FEAT_CHANGE_OPTIONS_STATE_CHANGED);
    }
    if (!m_defaultRestrictions.empty()) {
        m_defaultRestrictions.clear();
        NotifyFeatureChange(FEAT_CHANGE_OPTIONS_STATE_CHANGED);
    }
    m_preferences.clear();
    FeatureInfo::ClearCachedSupportStates();
}

// Drops what the constraint recorded in the three maps. The lists of unspecified preferences and
// disabling restrictions are not touched here, so a full withdrawal goes through RemoveConstraint,
// which also calls the base class.
void ValueBaseFeatureInfo::EraseRecords(const ConstraintMkII* constraint) {
    if (m_restrictions.erase(constraint) > 0) {
        NotifyFeatureChange(FEAT_CHANGE_OPTIONS_STATE_CHANGED);
    }
    if (m_defaultRestrictions.erase(constraint) > 0) {
        NotifyFeatureChange(FEAT_CHANGE_OPTIONS_STATE_CHANGED);
    }
    m_preferences.erase(constraint);
}

// Returns the member map itself, so what the caller adds or erases takes effect at once. Anything
// that is not a default restriction goes to the restrictions.
ValueRecords& ValueBaseFeatureInfo::GetRecordsFor(const ConstraintMkII& constraint) noexcept {
    return feature_state::IsDefaultRestriction(constraint) ? m_defaultRestrictions : m_restrictions;
}

// Blocking priorities.

FeaturePriority ValueBaseFeatureInfo::GetDefaultRestrictionBlockingPriority(const Value& value) {
    // The unspecified value is blocked through a list of constraints and not through value
    // records, so its priority comes from that list.
    if (IsUnspecifiedCandidate(value.get())) {
        return GetHighestTriggerPriority(GetUnspecifiedDisablingDefaultRestrictions());
    }
    return GetBlockingPriority(value, m_defaultRestrictions);
}

void ValueBaseFeatureInfo::KeepLeastBlockedCandidate(CandidateTestEnum code, const Value& /*operand*/,
                                                     tagComparisonEnum /*comparison*/,
                                                     const ConditionOptions& /*options*/, Value& candidate,
                                                     BestBlocked& best) {
    // Only the two blocked codes leave something that could be overridden. A candidate that fails
    // the comparison would not help even if every blocker gave way.
    if (code != CANDIDATE_BLOCKED_BY_RESTRICTION && code != CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION) {
        return;
    }
    // No candidate is weighed as the unspecified value, and is kept as no candidate: the values behind the code were
    // not handed back, and the unspecified value itself has had its own test in the chain.
    const bool byRestriction = code == CANDIDATE_BLOCKED_BY_RESTRICTION;
    FeaturePriority blocking;
    if (IsUnspecifiedCandidate(candidate.get())) {
        blocking = GetHighestTriggerPriority(byRestriction ? GetUnspecifiedDisablingRestrictions()
                                                           : GetUnspecifiedDisablingDefaultRestrictions());
    } else {
        blocking = byRestriction ? GetRestrictionBlockingPriority(candidate)
                                 : GetDefaultRestrictionBlockingPriority(candidate);
    }
    // The two kinds of blocker are ranked apart, because RunCandidateChain prefers any candidate
    // held back by default restrictions alone to one held back by a restriction.
    FeaturePriority& keptPriority = byRestriction ? best.restrictionPriority : best.defaultRestrictionPriority;
    Value& keptCandidate = byRestriction ? best.restrictedCandidate : best.defaultRestrictedCandidate;
    // The candidate whose strongest blocker is weakest is the best to override; on a tie the earlier one stays.
    if (keptPriority.IsEmpty() || FeaturePriority::LexicographicallyLess(keptPriority, blocking)) {
        keptPriority = std::move(blocking);
        keptCandidate = candidate;
    }
}

void ValueBaseFeatureInfo::TryCandidate(const Value& candidate, const Value& operand, CandidateTestEnum& result,
                                        Value& chosen, BestBlocked& best, tagComparisonEnum comparison,
                                        Treatment treatment) {
    // An accepted candidate ends the search through result. A blocked one is only remembered in
    // best, and chosen stays as it was, so the caller must look at result before it uses chosen.
    const CandidateTestEnum code = TestCandidateValue(candidate, operand, comparison, treatment);
    if (code == CANDIDATE_ACCEPTED) {
        result = CANDIDATE_ACCEPTED;
        chosen = candidate;
        return;
    }
    // The callee takes its candidate by non-const reference, hence the copy. The qualified name
    // runs this class's version without virtual dispatch.
    Value kept = candidate;
    ValueBaseFeatureInfo::KeepLeastBlockedCandidate(code, operand, comparison, ConditionOptions(), kept, best);
}

// Records.

void ValueBaseFeatureInfo::RecordRestrictionAgainstValues(ConditionStateEnum requested, tagComparisonEnum comparison,
                                                          const Value& operand, const ConditionOptions& options,
                                                          const ConstraintMkII* constraint, ValueRecords& records) {
    // CONDITION_STATE_TRUE adds, and every other state removes, so the same path serves to record
    // and to take back. For EQUAL_TO 5 with "and not unspecified", adding stores the record, rules
    // out the unspecified value and disables the feature. With "or unspecified", only the record
    // is stored, unless the constraint's own options disable the controls.
    const bool add = requested == CONDITION_STATE_TRUE;
    const bool byRestriction = constraint->GetConstraintOptions().IsRestriction();
    // The list is chosen by the constraint's type, while the value records go to the map passed
    // in. Callers must pass the map that fits the constraint, or the two would disagree.
    const auto changeUnspecified = [&](bool addition) {
        if (byRestriction) {
            addition ? AddUnspecifiedDisablingRestriction(constraint)
                     : RemoveUnspecifiedDisablingRestriction(constraint);
        } else {
            addition ? AddUnspecifiedDisablingDefaultRestriction(constraint)
                     : RemoveUnspecifiedDisablingDefaultRestriction(constraint);
        }
    };
    const auto changeRecord = [&] {
        // try_emplace leaves an existing record of this constraint alone, so recording the same
        // request twice changes nothing and sends no second notification. The same holds for
        // erasing a record that is not there.
        const bool changed = add ? records.try_emplace(constraint, ValueRecord{comparison, operand}).second
                                 : records.erase(constraint) > 0;
        if (changed) {
            NotifyFeatureChange(FEAT_CHANGE_OPTIONS_STATE_CHANGED);
        }
    };
    bool disablesControls = IsDisablingControls(constraint->GetConstraintOptions());
    if (IsUnspecifiedOperand(operand.get())) {
        // EQUAL_TO without a value admits only the unspecified value, so it is kept as a record
        // and the feature is disabled. With another comparison, such as NOT_EQUAL_TO, it is the
        // unspecified value that is ruled out, and no value record is needed.
        if (comparison == EQUAL_TO) {
            changeRecord();
            disablesControls = true;
        } else {
            changeUnspecified(add);
        }
    } else {
        // A feature held to one value is disabled.
        if (comparison == EQUAL_TO &&
            options.GetInterpretedTreatmentOfUnspecified() == ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED) {
            disablesControls = true;
        }
        changeRecord();
        // NOT_EQUAL_TO 5 is also met by a feature without a value, so it leaves the unspecified
        // value open. Other comparisons close it unless the options state a treatment that lets it
        // in.
        if (comparison != NOT_EQUAL_TO && !HasTreatmentOtherThanNotUnspecified(options)) {
            changeUnspecified(add);
        }
    }
    if (disablesControls) {
        add ? AddDisablingConstraint(constraint) : RemoveDisablingConstraint(constraint);
    }
}

void ValueBaseFeatureInfo::RecordPreference(ConditionStateEnum requested, tagComparisonEnum comparison,
                                            const Value& operand, const ConditionOptions& options,
                                            const ConstraintMkII* constraint) {
    // Clears what the constraint asked before, so that a preference whose operand or treatment has
    // changed does not stay in both the value map and the unspecified list.
    RemoveConstraint(constraint, false);
    const bool favours = requested == CONDITION_STATE_TRUE;
    const bool acceptsUnspecified = HasTreatment(options, ConditionOptions::OR_VALUE_IS_UNSPECIFIED);
    // A wish for no value goes to the list of unspecified preferences alone. NOT_EQUAL_TO without
    // a value falls through and is kept as a record, which RunCandidateChain skips because its
    // operand is not of the feature's own kind.
    if (IsUnspecifiedOperand(operand.get()) && comparison != NOT_EQUAL_TO) {
        favours ? AddUnspecifiedPreference(constraint) : RemoveUnspecifiedPreference(constraint);
        return;
    }
    if (favours) {
        m_preferences.insert_or_assign(constraint, ValueRecord{comparison, operand});
    } else {
        m_preferences.erase(constraint);
    }
    // "5 or unspecified" is entered twice, as a record for 5 and as a preference for the
    // unspecified value, because RollBack looks only at the unspecified list when the feature has
    // no current value.
    if (acceptsUnspecified && !IsUnspecifiedOperand(operand.get())) {
        favours ? AddUnspecifiedPreference(constraint) : RemoveUnspecifiedPreference(constraint);
    }
}

// Rectification.

bool ValueBaseFeatureInfo::AttemptToRectifyComparison(ConditionStateEnum requested, tagComparisonEnum comparison,
                                                      const Value& operand, const ConditionOptions& options,
                                                      const ConstraintMkII* constraint, bool recordOnly, bool forced,
                                                      bool pendingWithdrawal, FeaturePriority& priority) {
    // A null operand passes this test, since it stands for the unspecified value.
    if (operand && !AcceptsOperand(*operand)) {
        return true;  // an operand of another kind leaves its condition not executable
    }
    const Role role = GetRole(*constraint, GetSettingIdentifier());
    // Preferences are recorded before any value is sought and even when recordOnly is set. The
    // adjusted state stays in requested for the rest of the method, because RecordPreference takes
    // only CONDITION_STATE_TRUE as a wish in favour.
    if (role == Role::kTargetOnly && feature_state::IsPreference(*constraint)) {
        requested = feature_state::WithForcedTrueAsTrue(requested);
        RecordPreference(requested, comparison, operand, options, constraint);
    }
    Request request{requested,   comparison, operand,           options,
                    *constraint, forced,     pendingWithdrawal, options.GetInterpretedTreatmentOfUnspecified()};
    // A condition that no longer applies is withdrawn: the constraint's records go first, so that
    // RollBack weighs the previous value against what the other constraints still ask.
    if (!recordOnly && requested == CONDITION_STATE_NOT_APPLICABLE) {
        RemoveConstraint(constraint, false);
        RollBack(request);
    } else if (!recordOnly) {
        Value chosen;
        const bool found = IsDirectRequest(request) ? TryDirectValue(request, priority, chosen)
                                                    : RunCandidateChain(request, priority, chosen);
        // A refusal leaves the value unwritten and also skips the recording at the end. That is
        // why TryDirectValue and RunCandidateChain record a default restriction themselves before
        // they refuse it.
        if (!found) {
            return false;
        }
        WriteChosenValue(request, chosen);
    }
    // What a target's restriction asks stays recorded for the other constraints' choices.
    if (role != Role::kTargetOnly || (pendingWithdrawal && recordOnly) ||
        !IsRecordedType(constraint->GetConstraintOptions())) {
        return true;
    }
    // Reached after a successful write, after a rollback and for recordOnly requests. After a
    // rollback the state is CONDITION_STATE_NOT_APPLICABLE, so this removes records and adds none.
    RecordRestrictionAgainstValues(requested, request.comparison, operand, options, constraint,
                                   GetRecordsFor(*constraint));
    return true;
}

// Puts the previous value back once a constraint no longer applies. It does nothing when the
// parent list has no current value, the constraint does not allow rollback, no previous value is
// cached or the state is refreshed.
void ValueBaseFeatureInfo::RollBack(const Request& request) {
    const OrvSharedPtr<FeatureInfo>& parent = GetListParentFeatureInfo();
    const Value previous = GetCachedPreviousValue();
    if ((parent && !parent->HasCurrentValue()) ||
        request.constraint.GetConstraintOptions().GetAllowOrPreventRollbackEnum() != Options::RB_ALLOW_ROLLBACK ||
        !previous || IsRefreshed()) {
        return;
    }
    // Another constraint may still want what the feature holds now. Without a current value, that
    // wish can only show in the list of unspecified preferences.
    const bool heldByOthers = HasCurrentValue() ? IsCurrentValuePreferredByOtherConstraint(&request.constraint)
                                                : !GetUnspecifiedPreferences().empty();
    if (heldByOthers) {
        return;
    }
    // The restored value must no longer meet the withdrawn request. After EQUAL_TO 5, a previous
    // value of 3 meets the inverse NOT_EQUAL_TO 5 and comes back, while a previous value of 5 does
    // not and is left alone.
    const tagComparisonEnum inverse = GetInverseComparison(request.comparison);
    Value chosen;
    switch (TestCandidateValue(previous, request.operand, inverse, InverseTreatment(request.treatment))) {
        case CANDIDATE_ACCEPTED: chosen = previous; break;
        case CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION: break;
        default: {
            // Searching all values for a substitute is allowed only when default restrictions are
            // what stands against the previous value. Otherwise the feature keeps what it has.
            const bool defaultsStandAgainst = IsUnspecifiedCandidate(previous.get())
                                                  ? !GetUnspecifiedDisablingDefaultRestrictions().empty()
                                                  : IsBlockedOnlyByDefaultRestriction(previous);
            Value other;
            if (defaultsStandAgainst &&
                TryEveryValue(request.operand, inverse, request.options, other, true) == CANDIDATE_ACCEPTED) {
                chosen = std::move(other);
            }
            break;
        }
    }
    if (!chosen) {
        return;
    }
    // The deferral must stay a named local: it then covers both the write and the invalidation of
    // dependents, and ends when the method returns.
    const auto deferral = GetHost().DeferCurrentSettingsNotifications();
    GetHost().SetValue(GetSettingIdentifier(), *chosen, request.constraint.GetConstraintNumber());
    InvalidateDependents();
    if (request.pendingWithdrawal) {
        AddPendingWithdrawal(&request.constraint);
    }
}

// Tells whether just one value can satisfy the request, so that no search is needed. EQUAL_TO 5
// that must hold and NOT_EQUAL_TO 5 that must fail both leave only 5. EQUAL_TO 5 "or unspecified"
// leaves two answers and goes to RunCandidateChain.
bool ValueBaseFeatureInfo::IsDirectRequest(const Request& request) {
    const ConditionStateEnum requested = request.requested;
    const bool holds = requested == CONDITION_STATE_TRUE || requested == CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE;
    const bool wantsOperand = holds && request.comparison == EQUAL_TO &&
                              (IsUnspecifiedOperand(request.operand.get()) ||
                               request.treatment == ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED);
    return wantsOperand || (requested == CONDITION_STATE_FALSE && request.comparison == NOT_EQUAL_TO);
}

bool ValueBaseFeatureInfo::TryDirectValue(const Request& request, FeaturePriority& priority, Value& chosen) {
    const ConditionStateEnum requested = request.requested;
    const Value& candidate = request.operand;
    const bool isDefaultRestriction = feature_state::IsDefaultRestriction(request.constraint);
    // The operand is tested against itself, so the codes that matter here are the blocked ones.
    switch (TestCandidateValue(candidate, request.operand, request.comparison, request.treatment)) {
        case CANDIDATE_BLOCKED_BY_RESTRICTION:
            // A default restriction never overrides a restriction. Its request is recorded, and
            // the refusal leaves priority untouched.
            if (isDefaultRestriction) {
                if (!GetCachedPreviousValue() && candidate) {
                    SetCachedPreviousValue(Value(candidate->Clone()));
                }
                RecordRestrictionAgainstValues(requested, request.comparison, request.operand, request.options,
                                               &request.constraint, m_defaultRestrictions);
                return false;
            }
            // The caller learns the priority of the strongest blocker. A forced request leaves the
            // switch instead and is written over the restriction.
            if (!request.forced) {
                priority = IsUnspecifiedCandidate(candidate.get())
                               ? GetHighestTriggerPriority(GetUnspecifiedDisablingRestrictions())
                               : GetRestrictionBlockingPriority(candidate);
                return false;
            }
            break;
        case CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION:
            if (isDefaultRestriction) {
                const FeaturePriority own = GetTriggerNaturalPriority(request.constraint);
                // Between default restrictions the trigger's natural priority decides. If the
                // blocker's priority compares less than this constraint's own, the value stays and
                // the request is only recorded. Otherwise, and for constraints of other types, the
                // write goes ahead.
                if (GetDefaultRestrictionBlockingPriority(candidate) < own) {
                    RecordRestrictionAgainstValues(requested, request.comparison, request.operand, request.options,
                                                   &request.constraint, m_defaultRestrictions);
                    return false;
                }
            }
            break;
        default: break;  // a value asked for directly is written even when it does not meet the comparison
    }
    // Without an operand the value asked for is the unspecified one.
    chosen = candidate ? candidate : Value(MakeShared<OptionValue>());
    return true;
}

// Tries candidates from the most to the least wanted and takes the first accepted one. With
// NOT_EQUAL_TO 5, no alternate or preference, a previous value of 5 and an unblocked default of 3,
// the previous value fails the comparison and 3 is chosen.
bool ValueBaseFeatureInfo::RunCandidateChain(Request& request, FeaturePriority& priority, Value& chosen) {
    // Making a comparison fail is turned into making its inverse hold: EQUAL_TO 5 that must fail
    // becomes NOT_EQUAL_TO 5, "or unspecified". The request is changed in place, so
    // AttemptToRectifyComparison sees the inverted comparison afterwards.
    if (request.requested == CONDITION_STATE_FALSE) {
        request.comparison = GetInverseComparison(request.comparison);
        request.treatment = FailingTreatment(request.treatment);
    }
    CandidateTestEnum result = CANDIDATE_FAILS_COMPARISON;
    BestBlocked best;
    const auto tryValue = [&](const Value& candidate) {
        // Missing candidates are skipped, since null would otherwise be tested as the unspecified
        // value ahead of its turn. Once one is accepted, the later calls do nothing.
        if (candidate && result != CANDIDATE_ACCEPTED) {
            TryCandidate(candidate, request.operand, result, chosen, best, request.comparison, request.treatment);
        }
    };
    tryValue(request.options.GetPreferredAlternateValue());
    const AttributeValueEnum syntax = GetValueSyntax();
    for (auto record = m_preferences.begin(); record != m_preferences.end() && result != CANDIDATE_ACCEPTED; ++record) {
        const Value& wanted = record->second.operand;
        // Records may hold no operand or an option, and neither is a value of this feature's kind.
        if (wanted && wanted->GetAttributeValueType() == syntax) {
            tryValue(wanted);
        }
    }
    tryValue(GetCachedPreviousValue());
    tryValue(GetDefaultValue());
    tryValue(GetSupplementalDefaultValue());
    tryValue(MakeShared<OptionValue>());
    // Going through all values comes last, after the unspecified value, so a value nobody named is
    // picked only when nothing else will do.
    if (result != CANDIDATE_ACCEPTED) {
        Value every;
        const CandidateTestEnum code = TryEveryValue(request.operand, request.comparison, request.options, every, true);
        if (code == CANDIDATE_ACCEPTED) {
            result = CANDIDATE_ACCEPTED;
            chosen = std::move(every);
        } else {
            KeepLeastBlockedCandidate(code, request.operand, request.comparison, request.options, every, best);
        }
    }
    if (result == CANDIDATE_ACCEPTED) {
        return true;
    }
    // No candidate is held back by default restrictions alone, so only overriding a restriction
    // could help, and that takes a forced request.
    if (!best.defaultRestrictedCandidate) {
        if (!request.forced) {
            priority = best.restrictionPriority;
            return false;
        }
        // Forced: override the weakest blocker, or leave the feature unspecified.
        chosen = best.restrictedCandidate ? best.restrictedCandidate : Value(MakeShared<OptionValue>());
        return true;
    }
    if (feature_state::IsDefaultRestriction(request.constraint)) {
        const FeaturePriority own = GetTriggerNaturalPriority(request.constraint);
        // The same contest as in TryDirectValue, here for the least blocked candidate: a default
        // restriction that loses is recorded and refused, while other constraint types override
        // the blocker.
        if (GetDefaultRestrictionBlockingPriority(best.defaultRestrictedCandidate) < own) {
            RecordRestrictionAgainstValues(request.requested, request.comparison, request.operand, request.options,
                                           &request.constraint, m_defaultRestrictions);
            return false;
        }
    }
    chosen = best.defaultRestrictedCandidate;
    return true;
}

// Writes a clone of the chosen value, which must not be null, and then settles the cached previous
// value that RollBack will read.
void ValueBaseFeatureInfo::WriteChosenValue(const Request& request, const Value& chosen) {
    // Copied before the write so that the oldest previous value survives a row of writes. If the
    // feature held 3 and constraints write 5 and then 7, the previous value stays 3 and not 5.
    const Value previousAtStart = GetCachedPreviousValue();
    const Value& current = GetCurrentValue();
    // GetCurrentValue hands out a reference to state that the write below replaces, so the old
    // value is cloned first.
    const Value old = current ? Value(current->Clone()) : Value();
    // The chosen value may be a constraint's operand or a recorded preference. Normalizing a clone
    // leaves those as they are.
    MutableValue value(chosen->Clone());
    NormalizeValue(value);
    GetHost().SetValue(GetSettingIdentifier(), *value, request.constraint.GetConstraintNumber());
    InvalidateDependents();
    if (request.pendingWithdrawal) {
        AddPendingWithdrawal(&request.constraint);
    }
    if (previousAtStart) {
        SetCachedPreviousValue(previousAtStart);
    } else if (old) {
        SetCachedPreviousValue(old);
    } else {
        RecordUnspecifiedPreviousValue();
    }
}

// The shared forms of the simple kinds.

bool SimpleValueBaseFeatureInfo::IsValueAllowed(const Value& value) {
    // No value, the unspecified option and a value with a clear specified flag all count as empty,
    // which is allowed just when the feature is not required. Any other option fails the test of
    // the value kind.
    if (!value || feature_state::IsUnspecifiedOption(*value)) {
        return !IsRequired();
    }
    if (value->GetAttributeValueType() != GetValueSyntax()) {
        return false;
    }
    return value->IsSpecified() || !IsRequired();
}

std::uint32_t SimpleValueBaseFeatureInfo::RecordConstraint(tagComparisonEnum comparison, const Value& operand,
                                                           const ConditionOptions& /*options*/,
                                                           const ConstraintMkII* constraint) {
    // Turns a comparison with the unspecified option into a capability. An absent removal setting
    // counts as allowed, and a null operand changes nothing.
    const auto& removal = constraint->GetConstraintOptions().GetCapabilityRemovalIfPresent();
    if ((removal && *removal != Options::CRE_ALLOW_CAPABILITY_REMOVAL) || !operand ||
        !feature_state::IsUnspecifiedOption(*operand)) {
        return 0;
    }
    IConstraintEngineMkIIHost& host = GetHost();
    // A feature that may only be unspecified loses its capability, and the cached states are
    // cleared because they were computed while it was supported. The IsSupported and IsRequired
    // tests keep a second such constraint from repeating the change.
    if (comparison == EQUAL_TO && IsSupported()) {
        host.RemoveFeatureCapability(GetSettingIdentifier());
        ClearCachedStates();
    } else if (comparison == NOT_EQUAL_TO && !IsRequired()) {
        host.MakeFeatureRequiredCapability(GetSettingIdentifier());
    }
    return 0;
}

std::uint32_t SimpleValueBaseFeatureInfo::RemoveConstraint(const ConstraintMkII* constraint, bool evaluateFirst) {
    if (evaluateFirst) {
        const ConditionStateEnum trigger = constraint->GetTriggerCondition().EvaluateCondition();
        // The records may have to stay for this trigger state. The caller then gets that state
        // back and nothing is removed.
        if (feature_state::KeepsRecordsOnCheckedWithdrawal(trigger)) {
            return trigger;
        }
    }
    EraseRecords(constraint);
    // The check is already done, so the base class is told not to evaluate again.
    return FeatureInfo::RemoveConstraint(constraint, false);
}

// Takes the feature's own kind of value or the unspecified option. AttemptToRectifyComparison
// checks for null first, and an operand refused here ends the rectification with nothing recorded.
bool SimpleValueBaseFeatureInfo::AcceptsOperand(const AttributeValue& operand) const {
    return operand.GetAttributeValueType() == GetValueSyntax() || feature_state::IsUnspecifiedOption(operand);
}

}  // namespace orvane
