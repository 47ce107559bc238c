/// The state of a one-option feature: its current option, comparisons, capability removal and the choice of an option
/// that satisfies a constraint.

#include "orvane/ConstraintEngine/FeatureState/OptionFeatureInfo.h"

#include "ConstraintEngine/FeatureState/OptionNumbers.h"
#include "ConstraintEngine/FeatureState/OptionRollback.h"
#include "ConstraintEngine/FeatureState/Participation.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"

namespace orvane {
namespace {

using feature_state::GetRole;
using feature_state::IsDefaultRestriction;
using feature_state::ReadOptionNumber;
using feature_state::Role;
using Treatment = ConditionOptions::TreatmentOfUnspecifiedInSpecialPagesEnum;

/// A number that no option carries: what an operand of another kind is compared as.
constexpr auto kNoOptionNumber = static_cast<tagValueEnum>(0);

/// The current option of a job-level state, read with checked access whatever its kind.
tagValueEnum GetJobLevelOption(FeatureInfo& jobLevel) {
    // The kind is checked before the cast because the job-level state may belong to another class.
    // Only the first way goes through the cached option of GetCurrentOptionId.
    if (jobLevel.GetKind() == FEATURE_INFO_OPTION) {
        return static_cast<OptionFeatureInfo&>(jobLevel).GetCurrentOptionId().GetValueEnum();
    }
    return feature_state::ReadStoredOptionNumber(jobLevel.GetCurrentValue().get());
}

}  // namespace

// The kind passed here is what GetJobLevelOption relies on before it casts a FeatureInfo to this
// class.
OptionFeatureInfo::OptionFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine)
    : OptionBaseFeatureInfo(FEATURE_INFO_OPTION, setting, engine) {}

ValueId OptionFeatureInfo::GetCurrentOptionId() {
    if (!m_currentOption) {
        const Value& value = GetCurrentValue();
        const tagValueEnum option = feature_state::ReadStoredOptionNumber(value.get());
        // A value can be present and still read as VAL_UNSPECIFIED. It is then marked as no
        // current value, so that it is not taken for a chosen option.
        if (value && option == VAL_UNSPECIFIED) {
            SetCurrentValueState(CACHED_ANSWER_NO);
        }
        m_currentOption = ValueId(option);
    }
    return *m_currentOption;
}

// The option number is derived from the cached value, so the two have to be dropped together.
// Otherwise GetCurrentOptionId would go on returning the former option.
void OptionFeatureInfo::ClearCachedCurrentValue() {
    m_currentOption.reset();
    FeatureInfo::ClearCachedCurrentValue();
}

void OptionFeatureInfo::InvalidateDependents() {
    OptionFeatureInfo::ClearCachedCurrentValue();
    FeatureInfo::InvalidateDependents();
    // A fixed feature offers just its current option. The caches are cleared first, so
    // GetCurrentOptionId reads the value as it stands after the change. Replacing the table also
    // discards the constraints recorded in it, so records made before this call do not survive on
    // a fixed feature.
    if (IsFixed()) {
        OptionTable only;
        only.try_emplace(GetCurrentOptionId().GetValueEnum());
        ReplaceAvailableOptions(std::move(only));
    }
}

// Comparisons.

ComparisonResultEnum OptionFeatureInfo::EvaluateComparison(tagComparisonEnum comparison, const Value& operand,
                                                           const ConditionOptions& options) {
    // An operand of another kind becomes a number that no option carries, so EQUAL_TO fails and
    // NOT_EQUAL_TO holds.
    return EvaluateOptionComparison(comparison, ReadOptionNumber(operand.get()).value_or(kNoOptionNumber), options);
}

ComparisonResultEnum OptionFeatureInfo::EvaluateOptionComparison(tagComparisonEnum comparison, tagValueEnum operand,
                                                                 const ConditionOptions& options) {
    bool byJobLevel = false;
    tagValueEnum value = VAL_UNSPECIFIED;
    // The feature's own value comes first. The job-level option stands in only when there is none,
    // the condition asks for it, the feature is not required and a job-level state exists. Failing
    // that, the comparison runs against VAL_UNSPECIFIED, so EQUAL_TO VAL_UNSPECIFIED holds on a
    // feature without a value.
    if (HasCurrentValue()) {
        value = GetCurrentOptionId().GetValueEnum();
    } else if (options.GetInterpretedTreatmentOfUnspecifiedInSpecialPages() == ConditionOptions::USE_JOB_LEVEL_VALUE &&
               !IsRequired() && GetJobLevelFeatureInfo()) {
        byJobLevel = true;
        value = GetJobLevelOption(*GetJobLevelFeatureInfo());
    }
    switch (comparison) {
        case EQUAL_TO:
            if (value != operand) {
                return COMPARISON_FAILS;
            }
            break;
        case NOT_EQUAL_TO:
            if (value == operand) {
                return COMPARISON_FAILS;
            }
            break;
        // Other comparisons count as holding whatever the operand is, and return before the job
        // level or a fixed value is considered.
        default: return COMPARISON_HOLDS;
    }
    // Tested before the fixed value, so a result that rests on the job level is reported as such.
    // With no value of its own, a job-level option of 4 and EQUAL_TO 4, the feature answers
    // COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE.
    if (byJobLevel) {
        return COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE;
    }
    return IsValueFixed() ? COMPARISON_HOLDS_ON_FIXED_FEATURE : COMPARISON_HOLDS;
}

bool OptionFeatureInfo::IsValSetComparisonSatisfiable(tagComparisonEnum comparison, const ValSet& values) {
    const OptionTable& table = GetAvailableOptions();
    if (comparison == EQUAL_TO) {
        for (const tagValueEnum value : values.GetMembers()) {
            // VAL_UNSPECIFIED counts as reachable on a feature that is not required, even when a
            // narrowed table has no entry for it.
            if ((value == VAL_UNSPECIFIED && !IsRequired()) || table.contains(value)) {
                return true;
            }
        }
        return false;
    }
    if (comparison != NOT_EQUAL_TO) {
        return false;
    }
    // A finite set cannot name every user-defined value, so one outside it can be found. Staying
    // unspecified serves as well when it is permitted and the set does not name it.
    if (AreUserDefinedValuesSupported() || (!IsRequired() && !values.Contains(VAL_UNSPECIFIED))) {
        return true;
    }
    // One option outside the set is enough. On a required feature with options 1 and 2, a set of
    // only 1 leaves 2, while a set of both leaves nothing and gives false.
    for (const auto& entry : table) {
        if (!values.Contains(entry.first)) {
            return true;
        }
    }
    return false;
}

bool OptionFeatureInfo::IsDefaultRestrictionActive(const ConstraintMkII* constraint) {
    const ConditionStateEnum target = constraint->GetTargetCondition().EvaluateCondition();
    // Evaluated anew on each call. A target that is true only by its job-level value does not make
    // the default restriction active.
    return target == CONDITION_STATE_TRUE || target == CONDITION_STATE_FORCED_TRUE;
}

// Capability removal.

std::uint32_t OptionFeatureInfo::RecordConstraint(tagComparisonEnum comparison, const Value& operand,
                                                  const ConditionOptions& /*options*/,
                                                  const ConstraintMkII* constraint) {
    const std::optional<tagValueEnum> value = ReadOptionNumber(operand.get());
    // Works only for constraints that permit capability removal and operands that hold an option
    // number. The result is 0 in every case, whether something was removed or not.
    if (value && constraint->GetConstraintOptions().GetAllowOrPreventCapabilityRemovalEnum() ==
                     ConstraintMkIIOptions::CRE_ALLOW_CAPABILITY_REMOVAL) {
        RemoveOptionsCapabilityForValue(comparison, *value);
    }
    return 0;
}

namespace {

/// The offered options that `keep` does not hold. The table's mark for "may stay unspecified" is no offered option;
/// the requirement speaks for it.
template <typename Keep>
std::vector<ValueId> Offered(const OptionBaseFeatureInfo::OptionTable& table, Keep keep) {
    // Returns copies of the numbers rather than references into the table, so the list stays valid
    // however the table changes while capabilities are being removed.
    std::vector<ValueId> options;
    for (const auto& entry : table) {
        if (entry.first != VAL_UNSPECIFIED && !keep(entry.first)) {
            options.emplace_back(entry.first);
        }
    }
    return options;
}

}  // namespace

// Turns a condition that must hold for good into changes of the capabilities. Excluding an option
// removes it, excluding VAL_UNSPECIFIED makes the feature required, and demanding one option does
// both: EQUAL_TO 2 on options 1, 2 and 3 removes 1 and 3 and then requires a value.
void OptionFeatureInfo::RemoveOptionsCapabilityForValue(tagComparisonEnum comparison, tagValueEnum value) {
    IConstraintEngineMkIIHost& host = GetHost();
    const SettingIdentifier& setting = GetSettingIdentifier();
    if (comparison == NOT_EQUAL_TO) {
        if (value != VAL_UNSPECIFIED) {
            host.RemoveOptionsCapability(setting, {ValueId(value)});
        } else {
            host.MakeFeatureRequiredCapability(setting);
        }
    } else if (comparison == EQUAL_TO) {
        if (value != VAL_UNSPECIFIED) {
            host.RemoveOptionsCapability(
                setting, Offered(GetAvailableOptions(), [value](tagValueEnum o) { return o == value; }));
            host.MakeFeatureRequiredCapability(setting);
        } else if (IsSupported()) {
            host.RemoveFeatureCapability(setting);
            ClearCachedStates();
        }
    }
}

void OptionFeatureInfo::RemoveOptionsCapabilityForValSet(tagComparisonEnum comparison, const ValSet& values) {
    IConstraintEngineMkIIHost& host = GetHost();
    const SettingIdentifier& setting = GetSettingIdentifier();
    if (comparison == EQUAL_TO) {
        // The options to remove are listed before the host is changed. An empty list means that
        // everything offered is inside the set, and no call is made.
        const std::vector<ValueId> outside =
            Offered(GetAvailableOptions(), [&values](tagValueEnum o) { return values.Contains(o); });
        if (!outside.empty()) {
            host.RemoveOptionsCapability(setting, outside);
        }
        // When the set names VAL_UNSPECIFIED, leaving the feature without a value still satisfies
        // it, so the feature is not made required.
        if (!values.Contains(VAL_UNSPECIFIED) && !IsRequired()) {
            host.MakeFeatureRequiredCapability(setting);
        }
    } else if (comparison == NOT_EQUAL_TO) {
        // VAL_UNSPECIFIED is no option that could be removed, so it is left out of the list;
        // ruling it out makes the feature required instead.
        std::vector<ValueId> named;
        for (const tagValueEnum value : values.GetMembers()) {
            if (value != VAL_UNSPECIFIED) {
                named.emplace_back(value);
            }
        }
        if (!named.empty()) {
            host.RemoveOptionsCapability(setting, named);
        }
        if (values.Contains(VAL_UNSPECIFIED)) {
            host.MakeFeatureRequiredCapability(setting);
        }
    }
}

// Choosing an option.

CandidateTestEnum OptionFeatureInfo::EvaluateCandidate(ValueId candidate, const ValSet& values, WantedSide side,
                                                       Treatment treatment) {
    // The tests run from the condition to the restrictions, and the first that fails names the
    // result. A value on the wrong side is therefore reported as failing the comparison even when
    // it is restricted too, and a plain restriction hides a default one.
    tagValueEnum value = candidate.GetValueEnum();
    // An unspecified candidate is judged by the job-level option that would take effect. That
    // option then also replaces it in the table and default restriction lookups below.
    if (value == VAL_UNSPECIFIED && treatment == ConditionOptions::USE_JOB_LEVEL_VALUE && !IsRequired() &&
        GetJobLevelFeatureInfo()) {
        value = GetJobLevelOption(*GetJobLevelFeatureInfo());
    }
    // The two sides must agree: a member of the set fails when the wanted side is outside, and a
    // non-member fails when it is inside.
    if (values.Contains(value) != (side == WantedSide::kInside)) {
        return CANDIDATE_FAILS_COMPARISON;
    }
    const OptionTable& table = GetAvailableOptions();
    const auto entry = table.find(value);
    if (entry == table.end()) {
        // An option that the table lacks can have no recorded restriction there, so it is accepted
        // if user-defined values are supported and refused otherwise.
        return AreUserDefinedValuesSupported() ? CANDIDATE_ACCEPTED : CANDIDATE_FAILS_COMPARISON;
    }
    if (!entry->second.empty()) {
        return CANDIDATE_BLOCKED_BY_RESTRICTION;
    }
    const auto defaults = GetDefaultRestrictionRecords().find(value);
    const bool byDefault = defaults != GetDefaultRestrictionRecords().end() && !defaults->second.empty();
    return byDefault ? CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION : CANDIDATE_ACCEPTED;
}

FeaturePriority OptionFeatureInfo::GetBlockingPriority(tagValueEnum option) {
    const OptionTable& table = GetAvailableOptions();
    const auto entry = table.find(option);
    // An option without an entry yields an empty priority, as does one without records in the
    // default restriction lookup below.
    return entry == table.end() ? FeaturePriority() : GetHighestTriggerPriority(entry->second);
}

FeaturePriority OptionFeatureInfo::GetDefaultRestrictionPriority(tagValueEnum option) {
    const auto entry = GetDefaultRestrictionRecords().find(option);
    return entry == GetDefaultRestrictionRecords().end() ? FeaturePriority() : GetHighestTriggerPriority(entry->second);
}

// Tries candidates from the most to the least specific source and stops at the first accepted one:
// the condition's preferred alternate, favoured options, the previous value, the default, the
// supplemental default and then all offered options. When it returns false, search still tells
// which blocked candidates came closest.
bool OptionFeatureInfo::FindCandidateForValSet(const ValSet& values, const ConditionOptions& options, WantedSide side,
                                               CandidateSearch& search) {
    const Treatment treatment = options.GetInterpretedTreatmentOfUnspecifiedInSpecialPages();
    const auto consider = [&](tagValueEnum value) {
        const ValueId candidate(value);
        switch (EvaluateCandidate(candidate, values, side, treatment)) {
            case CANDIDATE_ACCEPTED: search.chosen = candidate; return true;
            case CANDIDATE_BLOCKED_BY_RESTRICTION: {
                // The weakest strongest blocker is the best to override; on a tie the earlier candidate stays.
                FeaturePriority blocking = GetBlockingPriority(value);
                // An empty priority marks that nothing has been kept yet, so the first blocked
                // candidate is taken without a comparison.
                if (search.blockingPriority.IsEmpty() ||
                    FeaturePriority::LexicographicallyLess(search.blockingPriority, blocking)) {
                    search.bestBlocked = candidate;
                    search.blockingPriority = std::move(blocking);
                }
                return false;
            }
            case CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION:
                // Default-blocked candidates are not ranked. The first one met stays, so the order
                // of the sources decides between them.
                if (!search.firstDefaultBlocked) {
                    search.firstDefaultBlocked = candidate;
                }
                return false;
            default: return false;
        }
    };
    const auto considerValue = [&](const AttributeValue* value) {
        const std::optional<tagValueEnum> number = ReadOptionNumber(value);
        // A source without a readable option number is passed over, and the search goes on with
        // the next.
        return number && consider(*number);
    };
    if (considerValue(options.GetPreferredAlternateValue().get())) {
        return true;
    }
    for (const auto& entry : GetPreferenceRecords()) {
        if (consider(entry.first)) {
            return true;
        }
    }
    // The || keeps the order: the previous value comes before the defaults, and a later source is
    // not looked at once an earlier one is accepted.
    if (considerValue(GetCachedPreviousValue().get()) || considerValue(GetDefaultValue().get()) ||
        considerValue(GetSupplementalDefaultValue().get())) {
        return true;
    }
    for (const auto& entry : GetAvailableOptions()) {
        if (consider(entry.first)) {
            return true;
        }
    }
    return false;
}

bool OptionFeatureInfo::AttemptToRectifyComparison(ConditionStateEnum requested, tagComparisonEnum comparison,
                                                   const Value& operand, const ConditionOptions& options,
                                                   const ConstraintMkII* constraint, bool recordOnly, bool forced,
                                                   bool pendingWithdrawal, FeaturePriority& priority) {
    const std::optional<ValSet> values = feature_state::ReadOptionAsSet(operand.get());
    if (!values) {
        return true;  // an operand of another kind leaves its condition not executable
    }
    return AttemptToRectifyForValSet(requested, comparison, *values, options, constraint, recordOnly, forced,
                                     pendingWithdrawal, priority);
}

void OptionFeatureInfo::WriteOption(ValueId option, const ConstraintMkII* constraint, bool pendingWithdrawal) {
    GetHost().SetValue(GetSettingIdentifier(), OptionValue(option), constraint->GetConstraintNumber());
    // Must follow the write. It drops the cached option, which would otherwise still be the one
    // from before, and narrows the table of a fixed feature to the new option.
    InvalidateDependents();
    if (pendingWithdrawal) {
        AddPendingWithdrawal(constraint);
    }
}

void OptionFeatureInfo::WithdrawForValSet(tagComparisonEnum comparison, const ValSet& values,
                                          const ConditionOptions& options, const ConstraintMkII* constraint,
                                          bool pendingWithdrawal) {
    if (!feature_state::MayRollBack(*this, *constraint)) {
        return;
    }
    const tagValueEnum current = GetCurrentOptionId().GetValueEnum();
    const std::optional<tagValueEnum> previous = ReadOptionNumber(GetCachedPreviousValue().get());
    // An option that some constraint favours is kept although this constraint lets go of it.
    // Without a readable previous option there is nothing to roll back to.
    if (GetPreferenceRecords().contains(current) || !previous) {
        return;
    }
    // The side is the reverse of what the constraint demanded. After EQUAL_TO a set of only 2,
    // with current option 2 and previous option 1, the value wanted back lies outside the set, so
    // 1 is restored if nothing blocks it.
    const WantedSide side = comparison == NOT_EQUAL_TO ? WantedSide::kInside : WantedSide::kOutside;
    std::optional<ValueId> restore;
    if (*previous != current) {
        const auto treatment = options.GetInterpretedTreatmentOfUnspecifiedInSpecialPages();
        if (EvaluateCandidate(ValueId(*previous), values, side, treatment) == CANDIDATE_ACCEPTED) {
            restore = ValueId(*previous);
        }
    } else {
        const OptionTable& table = GetAvailableOptions();
        const auto entry = table.find(current);
        // The previous option equals the current one, so going back changes nothing. A replacement
        // is sought only when the current option has a default restriction record and no plain
        // restriction.
        if (entry != table.end() && entry->second.empty() && GetDefaultRestrictionRecords().contains(current)) {
            CandidateSearch search;
            if (FindCandidateForValSet(values, options, side, search)) {
                restore = search.chosen;
            }
        }
    }
    if (restore) {
        // The deferral lasts as long as this object, so it has to be a named local made before the
        // write; a temporary would end before WriteOption runs.
        const auto deferral = GetHost().DeferCurrentSettingsNotifications();
        WriteOption(*restore, constraint, pendingWithdrawal);
    }
}

// Records preferences first, then changes the value, and records restrictions last. With
// recordOnly the value is left alone. False means that no option could be written; priority then
// holds the blocker's priority if a plain restriction stood in the way.
bool OptionFeatureInfo::AttemptToRectifyForValSet(ConditionStateEnum requested, tagComparisonEnum comparison,
                                                  const ValSet& values, const ConditionOptions& options,
                                                  const ConstraintMkII* constraint, bool recordOnly, bool forced,
                                                  bool pendingWithdrawal, FeaturePriority& priority) {
    const Role role = GetRole(*constraint, GetSettingIdentifier());
    if (role == Role::kTargetOnly && feature_state::IsPreference(*constraint)) {
        RecordPreferenceForValSet(requested, comparison, values, constraint);
    }
    if (!recordOnly && requested == CONDITION_STATE_NOT_APPLICABLE) {
        WithdrawForValSet(comparison, values, options, constraint, pendingWithdrawal);
    } else if (!recordOnly) {
        // Tells whether the new option must be a member of the set. Making EQUAL_TO true or
        // NOT_EQUAL_TO false both call for a member: a false "not equal to 2" is reached only with
        // 2.
        const bool inside =
            ((requested == CONDITION_STATE_TRUE || requested == CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE) &&
             comparison == EQUAL_TO) ||
            (requested == CONDITION_STATE_FALSE && comparison == NOT_EQUAL_TO);
        const std::optional<ValueId> choice =
            inside && values.GetSize() == 1
                ? ChooseSingleWanted(requested, comparison, values, options, *constraint, forced, priority)
                : ChooseByCandidates(requested, comparison, values, options, *constraint, forced, priority,
                                     inside ? WantedSide::kInside : WantedSide::kOutside);
        if (!choice) {
            return false;
        }
        WriteChoice(*choice, constraint, pendingWithdrawal);
    }
    // Comes after the write because WriteOption can replace the table of a fixed feature, and
    // records made earlier would go with it. A refusal above returns before this point, so the
    // choosing methods record the restriction themselves where it is still needed.
    if (role == Role::kTargetOnly && constraint->GetConstraintOptions().IsRestrictionOrDefaultRestriction() &&
        !(recordOnly && pendingWithdrawal)) {
        RecordRestrictionForValSet(requested, comparison, values, constraint);
    }
    return true;
}

std::optional<ValueId> OptionFeatureInfo::ChooseSingleWanted(ConditionStateEnum requested, tagComparisonEnum comparison,
                                                             const ValSet& values, const ConditionOptions& options,
                                                             const ConstraintMkII& constraint, bool forced,
                                                             FeaturePriority& priority) {
    // Reads the first member without a check, so the set must not be empty. The caller comes here
    // only with exactly one member.
    const ValueId single(*values.GetMembers().begin());
    const auto treatment = options.GetInterpretedTreatmentOfUnspecifiedInSpecialPages();
    switch (EvaluateCandidate(single, values, WantedSide::kInside, treatment)) {
        case CANDIDATE_BLOCKED_BY_RESTRICTION:
            // A default restriction does not override a plain one, even when forced. Where no
            // previous value exists, the option it wanted is stored as one, so that a later search
            // for a candidate tries it.
            if (IsDefaultRestriction(constraint)) {
                if (!GetCachedPreviousValue()) {
                    SetCachedPreviousValue(MakeShared<OptionValue>(single));
                }
                RecordRestrictionForValSet(requested, comparison, values, &constraint);
                return std::nullopt;
            }
            if (!forced) {
                // The caller learns what stands in the way through priority. Only a forced attempt
                // goes on to write the blocked option.
                priority = GetBlockingPriority(single.GetValueEnum());
                return std::nullopt;
            }
            return single;
        case CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION:
            // Only a default restriction can give way here. Any other constraint writes its option
            // over the default restriction, forced or not.
            if (IsDefaultRestriction(constraint) && YieldsToDefaultRestrictions(constraint, single.GetValueEnum())) {
                RecordRestrictionForValSet(requested, comparison, values, &constraint);
                return std::nullopt;
            }
            return single;
        default: return single;  // a value asked for directly is written even when it is not offered
    }
}

std::optional<ValueId> OptionFeatureInfo::ChooseByCandidates(ConditionStateEnum requested, tagComparisonEnum comparison,
                                                             const ValSet& values, const ConditionOptions& options,
                                                             const ConstraintMkII& constraint, bool forced,
                                                             FeaturePriority& priority, WantedSide side) {
    CandidateSearch search;
    if (FindCandidateForValSet(values, options, side, search)) {
        return search.chosen;
    }
    // A candidate held back only by default restrictions is used before one blocked by a plain
    // restriction, and this needs no forcing.
    if (search.firstDefaultBlocked) {
        if (IsDefaultRestriction(constraint) &&
            YieldsToDefaultRestrictions(constraint, search.firstDefaultBlocked->GetValueEnum())) {
            RecordRestrictionForValSet(requested, comparison, values, &constraint);
            return std::nullopt;
        }
        return search.firstDefaultBlocked;
    }
    if (!forced) {
        // The priority stays empty when no candidate was blocked, that is, when none lay on the
        // wanted side.
        priority = search.blockingPriority;
        return std::nullopt;
    }
    return search.bestBlocked.value_or(ValueId(VAL_UNSPECIFIED));  // unspecified is the last resort
}

bool OptionFeatureInfo::YieldsToDefaultRestrictions(const ConstraintMkII& constraint, tagValueEnum option) {
    const FeaturePriority own = constraint.GetTriggerCondition().GetLowestNaturalPriority();
    const FeaturePriority blocking = GetDefaultRestrictionPriority(option);
    // The comparison is strict, so a constraint of equal priority does not give way and its option
    // is written.
    return blocking < own;
}

void OptionFeatureInfo::WriteChoice(ValueId choice, const ConstraintMkII* constraint, bool pendingWithdrawal) {
    // Copied before the write, since the write clears cached state and the original could not be
    // compared with afterwards.
    const Value previousAtStart = GetCachedPreviousValue();
    // The value before the write is kept only when there is no previous value yet.
    Value before;
    if (!previousAtStart) {
        const Value& current = GetCurrentValue();
        // The clone keeps the old value apart from the stored object that the write is about to
        // change. Without a current value, a default OptionValue records that there was none.
        before = current ? Value(current->Clone()) : Value(MakeShared<OptionValue>());
    }
    WriteOption(choice, constraint, pendingWithdrawal);
    const IConstraintEngineMkIIHost& host = GetHost();
    // While user changes are being taken in, or during an early run, the option is written but no
    // previous value is stored.
    if (host.IsTakingInUserChanges() || host.IsRunningEarly()) {
        return;
    }
    if (!previousAtStart) {
        // The first change by a constraint keeps what was there before it. Later changes put the
        // older previous value back if the write altered it: with previous 1, current 2 and choice
        // 3, the previous value remains 1, so a withdrawal can return to it.
        StorePreviousValue(before);
    } else if (!GetCachedPreviousValue() || !GetCachedPreviousValue()->IsEqual(*previousAtStart)) {
        StorePreviousValue(previousAtStart);
    }
}

}  // namespace orvane
