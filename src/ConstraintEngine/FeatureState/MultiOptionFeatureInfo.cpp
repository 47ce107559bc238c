/// The state of a feature that holds a set of options: set comparisons, what each constraint requires of the set, and
/// the choice of a new set by a fixed chain of candidates.

#include "orvane/ConstraintEngine/FeatureState/MultiOptionFeatureInfo.h"

#include <algorithm>
#include <utility>

#include "ConstraintEngine/FeatureState/OptionNumbers.h"
#include "ConstraintEngine/FeatureState/OptionRollback.h"
#include "ConstraintEngine/FeatureState/Participation.h"
#include "orvane/Attributes/ListOfValues.h"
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
using Treatment = ConditionOptions::TreatmentOfUnspecifiedEnum;

// "No value" is a set holding the marker VAL_UNSPECIFIED, which is not the same as a set with no
// members: WriteSet stores the two differently.
ValSet UnspecifiedSet() {
    ValSet set;
    set.Add(VAL_UNSPECIFIED);
    return set;
}

/// A value read as a set: a list of options, or one option; nothing for a value of another kind.
std::optional<ValSet> ReadSet(const AttributeValue* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    if (const auto* list = value->As<ListOfValues>()) {
        // Only lists of options, or lists whose item type is unspecified, can be read as a set. A
        // list of any other item type counts as unreadable and not as empty.
        const AttributeValueEnum items = list->GetItemSyntax();
        if (items == AVTE_OPTION || items == AVTE_UNSPECIFIED) {
            return ValSet(*list);
        }
        return std::nullopt;
    }
    // A single option becomes a set of one member, so callers need only one kind of comparison.
    if (const std::optional<tagValueEnum> number = ReadOptionNumber(value)) {
        ValSet set;
        set.Add(*number);
        return set;
    }
    return std::nullopt;
}

// The reverse of ReadSet, used to keep a set as the cached previous value.
OrvSharedPtr<ListOfValues> ToList(const ValSet& set) {
    auto list = MakeShared<ListOfValues>();
    for (const tagValueEnum value : set.GetMembers()) {
        list->AddAttributeValue(OptionValue(ValueId(value)));
    }
    return list;
}

/// The current set of another state, read with checked access whatever its kind; `storage` holds a set read from a
/// state of another kind.
const ValSet& CurrentSetOf(FeatureInfo& state, ValSet& storage) {
    // The kind tag makes the cast valid. The reference returned on this path belongs to the other
    // state's cache, while on the other path it refers to storage, which must therefore outlive
    // the result.
    if (state.GetKind() == FEATURE_INFO_MULTI_OPTION) {
        return static_cast<MultiOptionFeatureInfo&>(state).GetCurrentValSet();
    }
    const FeatureInfo::Value& value = state.GetCurrentValue();
    std::optional<ValSet> set = value && value->IsSpecified() ? ReadSet(value.get()) : std::nullopt;
    // A value that is missing, not specified or of another kind becomes the unspecified set, so
    // the caller always has a set to compare.
    storage = set ? std::move(*set) : UnspecifiedSet();
    return storage;
}

bool IsInclusion(tagComparisonEnum comparison) noexcept {
    // Any comparison outside the four set comparisons is neither an inclusion nor an exclusion, so
    // "not an exclusion" is a wider test than "inclusion".
    return comparison == EQUAL_TO || comparison == CONTAINS;
}

bool IsExclusion(tagComparisonEnum comparison) noexcept {
    return comparison == NOT_EQUAL_TO || comparison == DOES_NOT_CONTAIN;
}

/// The same values; the two forms of "no value" are the same set.
bool IsSameSet(const ValSet& a, const ValSet& b) {
    return a == b || (a.IsUnspecified() && b.IsUnspecified());
}

/// Whether the set meets what a constraint requires of it; a comparison of another kind is always met.
bool Satisfies(const ValSet& set, tagComparisonEnum comparison, const ValSet& required) {
    // The comparisons form two pairs of exact opposites, so a given set meets one of each pair and
    // fails the other.
    switch (comparison) {
        case EQUAL_TO: return IsSameSet(set, required);
        case NOT_EQUAL_TO: return !IsSameSet(set, required);
        case CONTAINS: return set.Contains(required);
        case DOES_NOT_CONTAIN: return !set.Contains(required);
        default: return true;
    }
}

/// 0 and 1 swap; other values stay.
Treatment Inverted(Treatment treatment) noexcept {
    // Goes with an inverted comparison: the opposite of "matches or is unspecified" is "does not
    // match and is specified". Inverting only one of the two would change the condition's meaning.
    switch (treatment) {
        case ConditionOptions::OR_VALUE_IS_UNSPECIFIED: return ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED;
        case ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED: return ConditionOptions::OR_VALUE_IS_UNSPECIFIED;
        default: return treatment;
    }
}

bool IsControlWide(const ConstraintMkIIOptions& options) {
    // With no disable behavior set in the options the answer is false.
    const auto& behavior = options.GetDisableBehaviorIfPresent();
    return behavior && (*behavior == ConstraintMkIIOptions::DBE_DISABLE_CONTROLS ||
                        *behavior == ConstraintMkIIOptions::DBE_DISABLE_CONTROLS_AND_HIDE ||
                        *behavior == ConstraintMkIIOptions::DBE_DISABLE_CONTROLS_AND_CLEAR);
}

/// A default restriction gives way where the default restrictions on its choice come from a higher trigger.
bool YieldsToDefaults(const FeaturePriority& blocking, const ConstraintMkII& constraint) {
    // The smaller priority is the stronger one, as in GetRestrictionPriority. Equal priorities do
    // not make the constraint yield.
    return blocking < constraint.GetTriggerCondition().GetLowestNaturalPriority();
}

}  // namespace

MultiOptionFeatureInfo::MultiOptionFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine)
    : FeatureInfo(FEATURE_INFO_MULTI_OPTION, setting, engine) {}

// Cached sets.

const ValSet& MultiOptionFeatureInfo::GetCurrentValSet() {
    if (!m_current) {
        const Value& value = GetCurrentValue();
        // Only a list is read as the feature's own value; anything else ends up as the unspecified
        // set.
        std::optional<ValSet> set = value && value->As<ListOfValues>() != nullptr ? ReadSet(value.get()) : std::nullopt;
        if (!set || set->IsUnspecified()) {
            // Reading the set has a side effect: a feature found to hold no value is also marked
            // as such in the cached value state.
            SetCurrentValueState(CACHED_ANSWER_NO);
        }
        // Callers can rely on getting a set, with "no value" expressed by the marker.
        m_current = set ? std::move(*set) : UnspecifiedSet();
    }
    return *m_current;
}

const ValSet& MultiOptionFeatureInfo::GetAvailableValSet() {
    if (!m_available) {
        IConstraintEngineMkIIHost& host = GetHost();
        const ListOfValuesSettingsReference offered = host.GetOptions(GetSettingIdentifier());
        // When the host offers nothing the set starts out empty, which says that no option is
        // available.
        m_available = offered.GetSize() > 0 ? ValSet(*offered.GetSharedVectorOfValues()) : ValSet();
        // A feature that is not required can also be left without a value, so the marker counts as
        // one of its available values.
        if (!host.IsRequired(GetSettingIdentifier())) {
            m_available->Add(VAL_UNSPECIFIED);
        }
    }
    return *m_available;
}

void MultiOptionFeatureInfo::ClearCachedCurrentValue() {
    // The set is derived from the base class's cached value, so both must go together or
    // GetCurrentValSet would keep answering with the old set.
    m_current.reset();
    FeatureInfo::ClearCachedCurrentValue();
}

void MultiOptionFeatureInfo::InvalidateDependents() {
    // The qualified name calls this version even if a derived class overrides the method.
    MultiOptionFeatureInfo::ClearCachedCurrentValue();
    FeatureInfo::InvalidateDependents();
}

void MultiOptionFeatureInfo::ClearCachedSupportStates() {
    m_available.reset();
    for (ValSetRecords* records : {&m_restrictions, &m_defaultRestrictions}) {
        // Sends a notice for each kind of record that had entries and none where nothing changed.
        // The records are cleared before the notice goes out.
        if (!records->empty()) {
            records->clear();
            NotifyFeatureChange(FEAT_CHANGE_OPTIONS_STATE_CHANGED);
        }
    }
    // No notice for preferences: they steer the choice of a set but do not rule any option out.
    m_preferences.clear();
    ForgetSupportAnswers();
}

std::uint32_t MultiOptionFeatureInfo::RemoveConstraint(const ConstraintMkII* constraint, bool evaluateFirst) {
    if (evaluateFirst) {
        const ConditionStateEnum trigger = constraint->GetTriggerCondition().EvaluateCondition();
        // The records stay in place while the trigger's state calls for them, and the caller
        // learns that state from the result.
        if (feature_state::KeepsRecordsOnCheckedWithdrawal(trigger)) {
            return trigger;
        }
    }
    // The constraint may have left records of either kind, so both are searched.
    for (ValSetRecords* records : {&m_restrictions, &m_defaultRestrictions}) {
        if (records->erase(constraint) > 0) {
            NotifyFeatureChange(FEAT_CHANGE_OPTIONS_STATE_CHANGED);
        }
    }
    m_preferences.erase(constraint);
    // Passes false because the trigger, where asked for, has been evaluated above and must not
    // stop the removal at this point.
    return FeatureInfo::RemoveConstraint(constraint, false);
}

// Questions about values and sets.

bool MultiOptionFeatureInfo::IsValueAllowed(const Value& value) {
    // A null value means "no value", which only a feature that is not required may have.
    if (!value) {
        return !IsRequired();
    }
    const std::optional<tagValueEnum> number = ReadOptionNumber(value.get());
    if (!number) {
        return false;
    }
    if (GetAvailableValSet().Contains(*number)) {
        return true;
    }
    if (*number == VAL_UNSPECIFIED) {
        return !IsRequired();
    }
    // A number from the dynamic range stands for a user-defined option. It is not among the
    // offered ones, so it is allowed only if the feature supports such values.
    return *number >= VAL_FIRST_DYNAMIC_ENUM_VALUE && AreUserDefinedValuesSupported();
}

bool MultiOptionFeatureInfo::AcceptsOperand(const AttributeValue& operand) const {
    return ReadOptionNumber(&operand).has_value();
}

ComparisonResultEnum MultiOptionFeatureInfo::EvaluateComparison(tagComparisonEnum comparison, const Value& operand,
                                                                const ConditionOptions& options) {
    const std::optional<tagValueEnum> number = ReadOptionNumber(operand.get());
    // An operand that is not an option cannot be compared and counts as holding.
    // DoesValueSatisfyComparison answers false for the same operand.
    if (!number) {
        return COMPARISON_HOLDS;
    }
    ValSet values;
    values.Add(*number);
    return EvaluateConditionForValSet(comparison, values, options);
}

ComparisonResultEnum MultiOptionFeatureInfo::EvaluateConditionForValSet(tagComparisonEnum comparison,
                                                                        const ValSet& values,
                                                                        const ConditionOptions& options) {
    // The job-level value stands in only if all of these are true: the feature has no value of its
    // own, the options ask for it, the feature is not required, and a job-level state exists.
    const bool byJobLevel =
        !HasCurrentValue() &&
        options.GetInterpretedTreatmentOfUnspecifiedInSpecialPages() == ConditionOptions::USE_JOB_LEVEL_VALUE &&
        !IsRequired() && GetJobLevelFeatureInfo();
    // Declared before the reference below, which may point into it.
    ValSet storage;
    const ValSet& set = byJobLevel ? CurrentSetOf(*GetJobLevelFeatureInfo(), storage) : GetCurrentValSet();
    switch (comparison) {
        case EQUAL_TO:
        case NOT_EQUAL_TO:
        case CONTAINS:
        case DOES_NOT_CONTAIN:
            if (!Satisfies(set, comparison, values)) {
                return COMPARISON_FAILS;
            }
            break;
        // Other comparisons are not evaluated for sets and get the plain result, without the
        // refinements below.
        default: return COMPARISON_HOLDS;
    }
    // Comes before the test for a fixed feature, since the set just compared was not this
    // feature's own.
    if (byJobLevel) {
        return COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE;
    }
    return IsFixed() ? COMPARISON_HOLDS_ON_FIXED_FEATURE : COMPARISON_HOLDS;
}

bool MultiOptionFeatureInfo::DoesValueSatisfyComparison(tagComparisonEnum comparison, const Value& operand,
                                                        const ConditionOptions& /*options*/) {
    const std::optional<tagValueEnum> number = ReadOptionNumber(operand.get());
    if (!number) {
        return false;
    }
    ValSet values;
    values.Add(*number);
    return IsValSetComparisonSatisfiable(comparison, values);
}

bool MultiOptionFeatureInfo::IsValSetComparisonSatisfiable(tagComparisonEnum comparison, const ValSet& values) {
    // An exclusion is taken as satisfiable whatever the feature offers.
    if (IsExclusion(comparison)) {
        return true;
    }
    // If the marker is among the values, the answer depends only on whether the feature may go
    // without a value; the other members are not looked at.
    if (values.Contains(VAL_UNSPECIFIED)) {
        return !IsRequired();
    }
    return AreAllValSetValuesSupported(values);
}

bool MultiOptionFeatureInfo::AreAllValSetValuesSupported(const ValSet& values) {
    const ValSet& available = GetAvailableValSet();
    return std::ranges::all_of(values.GetMembers(), [&](tagValueEnum value) {
        // User-defined values are not listed among the offered options, so they are accepted by
        // their number when the feature supports them.
        return available.Contains(value) ||
               (ValueId(value).IsDynamicallyGeneratedAttributeId() && AreUserDefinedValuesSupported());
    });
}

bool MultiOptionFeatureInfo::ValSetContainsAllValues(const ValSet& values) {
    // The current set is checked as well, since it can hold user-defined values that are missing
    // from the available set.
    return values.Contains(GetAvailableValSet()) && values.Contains(GetCurrentValSet());
}

// Requirements.

bool MultiOptionFeatureInfo::IsRestrictedBy(const ValSet& candidate, const ValSetRecords& records) {
    return std::ranges::any_of(records, [&candidate](const auto& entry) {
        // A record states what the set must satisfy, so the candidate is restricted as soon as one
        // record is not met. Without records nothing is restricted.
        return !Satisfies(candidate, entry.second.comparison, *entry.second.values);
    });
}

MultiOptionFeatureInfo::RestrictionKind MultiOptionFeatureInfo::ClassifyRestriction(const ValSet& candidate) const {
    // Restrictions are asked first, so a set ruled out by both kinds is not reported as held back
    // by defaults alone.
    if (IsRestrictedBy(candidate, m_restrictions)) {
        return RestrictionKind::kRestriction;
    }
    return IsRestrictedBy(candidate, m_defaultRestrictions) ? RestrictionKind::kDefaultRestriction
                                                            : RestrictionKind::kNone;
}

FeaturePriority MultiOptionFeatureInfo::GetRestrictionPriority(const ValSet& candidate, const ValSetRecords& records) {
    FeaturePriority highest;
    for (const auto& [constraint, record] : records) {
        // Only records that the candidate breaks count. If it breaks none, the result stays empty.
        if (Satisfies(candidate, record.comparison, *record.values)) {
            continue;
        }
        FeaturePriority priority = constraint->GetTriggerCondition().GetLowestPriority();
        // The lexicographically least priority is the strongest: between (2, 5) and (2, 1), the
        // second is kept. An empty priority never replaces one that is already set.
        if (highest.IsEmpty() || (!priority.IsEmpty() && FeaturePriority::LexicographicallyLess(priority, highest))) {
            highest = std::move(priority);
        }
    }
    return highest;
}

void MultiOptionFeatureInfo::UpdateRecord(ValSetRecords& records, const ConstraintMkII* constraint, bool add,
                                          tagComparisonEnum comparison, const ValSet& values) {
    // An existing record is never overwritten: a second add by the same constraint keeps the first
    // requirement and sends no notice. The record holds its own copy of the values, so the
    // caller's set may go away.
    const bool changed =
        add ? records.try_emplace(constraint, ValSetRecord{comparison, MakeShared<ValSet>(values)}).second
            : records.erase(constraint) > 0;
    if (changed) {
        NotifyFeatureChange(FEAT_CHANGE_OPTIONS_STATE_CHANGED);
    }
}

void MultiOptionFeatureInfo::RecordRestrictionForValSet(ConditionStateEnum requested, tagComparisonEnum comparison,
                                                        const ValSet& values, const ConditionOptions& options,
                                                        const ConstraintMkII* constraint, bool defaults) {
    const bool isTarget = GetRole(*constraint, GetSettingIdentifier()) == Role::kTargetOnly;
    // The target's requirement holds while the target is made true; the trigger's while the trigger is made false.
    const bool add = isTarget ? requested == CONDITION_STATE_TRUE : requested == CONDITION_STATE_FALSE;
    const auto& treatment = options.GetTreatmentOfUnspecified();
    // Options that say nothing about unspecified values are treated as ruling them out.
    const bool excludesUnspecified = !treatment || *treatment == ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED;
    const auto ruleOutUnspecified = [&] {
        if (defaults) {
            add ? AddUnspecifiedDisablingDefaultRestriction(constraint)
                : RemoveUnspecifiedDisablingDefaultRestriction(constraint);
        } else {
            add ? AddUnspecifiedDisablingRestriction(constraint) : RemoveUnspecifiedDisablingRestriction(constraint);
        }
    };
    ValSetRecords& records = defaults ? m_defaultRestrictions : m_restrictions;
    if (values.IsUnspecified()) {
        // "Must be unspecified" is an ordinary requirement on the set, whereas "must not be
        // unspecified" is kept with the constraints that rule out having no value.
        if (IsInclusion(comparison)) {
            UpdateRecord(records, constraint, add, comparison, values);
        } else {
            ruleOutUnspecified();
        }
    } else {
        UpdateRecord(records, constraint, add, comparison, values);
        // EvaluateCandidateSet judges a candidate without a value by the unspecified-disabling
        // lists and not by these records, so the ban has to be entered there as well. An exclusion
        // needs no ban, because having no value already meets it.
        if (!IsExclusion(comparison) && excludesUnspecified) {
            ruleOutUnspecified();
        }
    }
    // Only a target can disable its feature: either its options ask for whole controls to be
    // disabled, or an inclusion settles whether the feature has a value.
    if (isTarget && (IsControlWide(constraint->GetConstraintOptions()) ||
                     (IsInclusion(comparison) && (values.IsUnspecified() || excludesUnspecified)))) {
        // For a target this is the same test as add above, so the record and the disabling
        // constraint come and go together.
        requested == CONDITION_STATE_TRUE ? AddDisablingConstraint(constraint) : RemoveDisablingConstraint(constraint);
    }
}

void MultiOptionFeatureInfo::RecordPreferenceForValSet(ConditionStateEnum requested, tagComparisonEnum comparison,
                                                       const ValSet& values, const ConditionOptions& options,
                                                       const ConstraintMkII* constraint) {
    // Drops whatever this constraint recorded before, without evaluating its trigger, so that the
    // new request starts afresh and no outdated preference remains.
    RemoveConstraint(constraint, false);
    const bool holds = feature_state::WithForcedTrueAsTrue(requested) == CONDITION_STATE_TRUE;
    const auto& treatment = options.GetTreatmentOfUnspecified();
    // With no value as the operand, EQUAL_TO becomes an unspecified preference and NOT_EQUAL_TO a
    // record about sets. Any other comparison records nothing.
    if (values.IsUnspecified()) {
        if (comparison == NOT_EQUAL_TO && holds) {
            m_preferences.insert_or_assign(constraint, ValSetRecord{comparison, MakeShared<ValSet>(values)});
        } else if (comparison == NOT_EQUAL_TO) {
            m_preferences.erase(constraint);
        } else if (comparison == EQUAL_TO) {
            holds ? AddUnspecifiedPreference(constraint) : RemoveUnspecifiedPreference(constraint);
        }
        return;
    }
    // Options without a treatment do not accept "unspecified" here.
    const bool acceptsUnspecified = treatment && *treatment == ConditionOptions::OR_VALUE_IS_UNSPECIFIED;
    if (holds) {
        const bool isNew =
            m_preferences.try_emplace(constraint, ValSetRecord{comparison, MakeShared<ValSet>(values)}).second;
        // Entered in both places because WithdrawForValSet looks at the set preferences while the
        // feature has a value and at the unspecified ones while it has none.
        if (isNew && acceptsUnspecified) {
            AddUnspecifiedPreference(constraint);
        }
        return;
    }
    m_preferences.erase(constraint);
    if (acceptsUnspecified) {
        RemoveUnspecifiedPreference(constraint);
    }
}

// Candidate sets.

CandidateTestEnum MultiOptionFeatureInfo::EvaluateCandidateSet(const ValSet& candidate, const ValSet& values,
                                                               tagComparisonEnum comparison, Treatment treatment) {
    const bool mayBeUnspecified = treatment == ConditionOptions::OR_VALUE_IS_UNSPECIFIED;
    const OrvSharedPtr<FeatureInfo>& jobLevel = GetJobLevelFeatureInfo();
    ValSet storage;
    // An unspecified candidate can stand for the job-level value, but only where the treatment
    // accepts "unspecified", the feature is not required, and the job-level state has a value.
    const bool byJobLevel =
        candidate.IsUnspecified() && mayBeUnspecified && !IsRequired() && jobLevel && jobLevel->HasCurrentValue();
    const ValSet& set = byJobLevel ? CurrentSetOf(*jobLevel, storage) : candidate;
    const bool operandUnspecified = values.IsUnspecified();
    if (set.IsUnspecified()) {
        // Having no value meets an inclusion of "unspecified" and an exclusion of actual options.
        const bool suits = operandUnspecified ? IsInclusion(comparison) : IsExclusion(comparison);
        // The treatment can excuse a comparison that is not met, but nothing excuses a required
        // feature from having a value.
        if ((!suits && !mayBeUnspecified) || IsRequired()) {
            return CANDIDATE_FAILS_COMPARISON;
        }
        // Restrictions are tested before default restrictions, so the result names the stronger
        // kind when both apply.
        if (!GetUnspecifiedDisablingRestrictions().empty()) {
            return CANDIDATE_BLOCKED_BY_RESTRICTION;
        }
        return GetUnspecifiedDisablingDefaultRestrictions().empty() ? CANDIDATE_ACCEPTED
                                                                    : CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION;
    }
    // A set with values never meets an inclusion of "unspecified"; any other comparison with it is
    // met.
    const bool meets = operandUnspecified ? !IsInclusion(comparison) : Satisfies(set, comparison, values);
    if (!meets) {
        return CANDIDATE_FAILS_COMPARISON;
    }
    switch (ClassifyRestriction(set)) {
        case RestrictionKind::kRestriction: return CANDIDATE_BLOCKED_BY_RESTRICTION;
        case RestrictionKind::kDefaultRestriction: return CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION;
        default: return CANDIDATE_ACCEPTED;
    }
}

void MultiOptionFeatureInfo::TryCandidateSet(const ValSet& candidate, const ValSet& values,
                                             std::optional<ValSet>& chosen, BestBlockedSets& best,
                                             tagComparisonEnum comparison, Treatment treatment) {
    // The weakest strongest blocker is the best to override; on a tie the earlier candidate stays.
    const auto keep = [&candidate](std::optional<ValSet>& kept, FeaturePriority& keptPriority,
                                   FeaturePriority priority) {
        // A greater priority is a weaker blocker: with (1) kept and (3) offered, the new candidate
        // replaces the old one. The strict comparison is what leaves the earlier candidate in
        // place on a tie.
        if (keptPriority.IsEmpty() || FeaturePriority::LexicographicallyLess(keptPriority, priority)) {
            kept = candidate;
            keptPriority = std::move(priority);
        }
    };
    switch (EvaluateCandidateSet(candidate, values, comparison, treatment)) {
        // An accepted candidate ends the search, since the methods that offer candidates stop once
        // chosen is set.
        case CANDIDATE_ACCEPTED: chosen = candidate; break;
        case CANDIDATE_BLOCKED_BY_RESTRICTION:
            keep(best.blocked, best.blockedPriority,
                 candidate.IsUnspecified() ? GetHighestTriggerPriority(GetUnspecifiedDisablingRestrictions())
                                           : GetRestrictionPriority(candidate, m_restrictions));
            break;
        case CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION:
            keep(best.defaultBlocked, best.defaultPriority,
                 candidate.IsUnspecified() ? GetHighestTriggerPriority(GetUnspecifiedDisablingDefaultRestrictions())
                                           : GetRestrictionPriority(candidate, m_defaultRestrictions));
            break;
        default: break;
    }
}

void MultiOptionFeatureInfo::TryDefaultRestrictionSets(const ValSet& values, std::optional<ValSet>& chosen,
                                                       BestBlockedSets& best, tagComparisonEnum comparison,
                                                       Treatment treatment) {
    for (const auto& entry : m_defaultRestrictions) {
        if (chosen) {
            return;
        }
        // The record's set is offered whatever comparison the record makes; EvaluateCandidateSet
        // then decides whether it really fits.
        TryCandidateSet(*entry.second.values, values, chosen, best, comparison, treatment);
    }
}

void MultiOptionFeatureInfo::TryCandidateChain(const ValSet& values, const ConditionOptions& options,
                                               std::optional<ValSet>& chosen, BestBlockedSets& best,
                                               tagComparisonEnum comparison, Treatment treatment) {
    const auto tryValue = [&](const AttributeValue* value) {
        // Does nothing once a set is chosen, or when the value is null or cannot be read as a set.
        // The calls below can therefore stand in sequence without checks of their own.
        if (const std::optional<ValSet> set = !chosen ? ReadSet(value) : std::nullopt) {
            TryCandidateSet(*set, values, chosen, best, comparison, treatment);
        }
    };
    // The first accepted candidate wins, so the order of these steps is the order of preference.
    // Candidates that are blocked on the way still compete for a place in best.
    tryValue(options.GetPreferredAlternateValue().get());
    for (const auto& entry : m_preferences) {
        if (chosen) {
            return;
        }
        TryCandidateSet(*entry.second.values, values, chosen, best, comparison, treatment);
    }
    tryValue(GetCachedPreviousValue().get());
    if (!chosen && comparison == DOES_NOT_CONTAIN) {
        // Keeps as much of the present selection as possible: {A, B, C} without {B} offers {A, C}.
        // The remainder can be empty, which WriteSet stores as a specified choice of no item.
        ValSet rest = GetCurrentValSet();
        rest.RemoveSet(values);
        TryCandidateSet(rest, values, chosen, best, DOES_NOT_CONTAIN, treatment);
    }
    tryValue(GetDefaultValue().get());
    tryValue(GetSupplementalDefaultValue().get());
    if (!chosen) {
        // Having no value is the last resort, after the defaults.
        TryCandidateSet(UnspecifiedSet(), values, chosen, best, comparison, treatment);
    }
}

// Bringing a comparison about.

bool MultiOptionFeatureInfo::AttemptToRectifyComparison(ConditionStateEnum requested, tagComparisonEnum comparison,
                                                        const Value& operand, const ConditionOptions& options,
                                                        const ConstraintMkII* constraint, bool recordOnly, bool forced,
                                                        bool pendingWithdrawal, FeaturePriority& priority) {
    // Only the containment conditions are brought about through this entry; for any other
    // comparison it reports failure and leaves priority untouched.
    if (comparison != CONTAINS && comparison != DOES_NOT_CONTAIN) {
        return false;
    }
    const std::optional<ValSet> values = feature_state::ReadOptionAsSet(operand.get());
    if (!values) {
        return true;  // an operand of another kind leaves its condition not executable
    }
    return AttemptToRectifyForValSet(requested, comparison, *values, options, constraint, recordOnly, forced,
                                     pendingWithdrawal, priority);
}

void MultiOptionFeatureInfo::WriteSet(const ValSet& chosen, const ConstraintMkII* constraint, bool pendingWithdrawal) {
    IConstraintEngineMkIIHost& host = GetHost();
    // A set that a rule emptied is a choice of no item, kept specified, so that what the user adds to the list
    // afterwards counts; only the unspecified value leaves the list without a value.
    if (!chosen.IsEmpty() && *chosen.GetMembers().begin() == VAL_UNSPECIFIED) {
        host.SetIsSpecified(GetSettingIdentifier(), false, constraint->GetConstraintNumber(), true);
    } else {
        host.SetListOfOptionValues(GetSettingIdentifier(), *chosen.GetValuesAsVectorOfValueId(), true);
    }
    // The host now holds another value, so the cached set and whatever depends on it must be
    // dropped before the next read.
    InvalidateDependents();
    if (pendingWithdrawal) {
        AddPendingWithdrawal(constraint);
    }
}

void MultiOptionFeatureInfo::WithdrawForValSet(tagComparisonEnum comparison, const ValSet& values,
                                               const ConditionOptions& options, const ConstraintMkII* constraint,
                                               bool pendingWithdrawal) {
    // The constraint's own records go first; otherwise its preference could count as another one
    // below, and its restrictions could block the set to be restored.
    RemoveConstraint(constraint, false);
    if (!feature_state::MayRollBack(*this, *constraint)) {
        return;
    }
    // Nothing is rolled back while another preference wants the present value.
    const bool preferred = HasCurrentValue()
                               ? std::ranges::any_of(m_preferences,
                                                     [this](const auto& entry) {
                                                         return Satisfies(GetCurrentValSet(), entry.second.comparison,
                                                                          *entry.second.values);
                                                     })
                               : !GetUnspecifiedPreferences().empty();
    const std::optional<ValSet> previous = ReadSet(GetCachedPreviousValue().get());
    // Without a readable previous value there is nothing to go back to.
    if (preferred || !previous) {
        return;
    }
    // Withdrawing means the condition need no longer hold, so the previous set is tested against
    // the opposite comparison, with the treatment inverted to match.
    const tagComparisonEnum inverse = GetInverseComparison(comparison);
    const Treatment treatment = Inverted(options.GetInterpretedTreatmentOfUnspecified());
    std::optional<ValSet> restore;
    // If the constraint asked for EQUAL_TO {B} and the previous set was {A}, then {A} meets the
    // inverse and is restored unless a restriction rules it out.
    if (EvaluateCandidateSet(*previous, values, inverse, treatment) == CANDIDATE_ACCEPTED) {
        restore = previous;
    } else if ((previous->IsUnspecified() && !GetUnspecifiedDisablingDefaultRestrictions().empty()) ||
               (IsRestrictedBy(*previous, m_defaultRestrictions) && !IsRestrictedBy(*previous, m_restrictions))) {
        // A previous set that only the default restrictions rule out gives way to a set they ask for.
        BestBlockedSets best;
        // Only an accepted set is wanted here; the blocked candidates gathered in best are not
        // used.
        TryDefaultRestrictionSets(values, restore, best, inverse, treatment);
    }
    if (restore) {
        // Held in a variable so that the deferral lasts until the write is complete.
        const auto deferral = GetHost().DeferCurrentSettingsNotifications();
        WriteSet(*restore, constraint, pendingWithdrawal);
    }
}

MultiOptionFeatureInfo::Choice MultiOptionFeatureInfo::ConstructDirectly(
    ConditionStateEnum requested, tagComparisonEnum comparison, const ValSet& values, const ConditionOptions& options,
    const ConstraintMkII* constraint, bool forced, FeaturePriority& priority, ValSet& chosen) {
    const bool unspecified = values.IsUnspecified();
    const Treatment treatment = options.GetInterpretedTreatmentOfUnspecified();
    const bool makesHold =
        (requested == CONDITION_STATE_TRUE || requested == CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE) &&
        IsInclusion(comparison);
    // Making an exclusion false comes to the same as making the matching inclusion true: the
    // values have to be in the set.
    const bool makesFail = requested == CONDITION_STATE_FALSE && IsExclusion(comparison);
    // Direct means that the request itself dictates the set. Where "unspecified" is also accepted,
    // making an inclusion hold leaves a choice and goes to the chain. Making an exclusion fail
    // does not, because its opposite asks for the values and for a specified set.
    const bool direct = unspecified || treatment == ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED
                            ? makesHold || makesFail
                            : treatment == ConditionOptions::OR_VALUE_IS_UNSPECIFIED && makesFail;
    if (!direct) {
        return Choice::kByChain;
    }
    ValSet target = values;
    if (comparison == CONTAINS || comparison == DOES_NOT_CONTAIN) {
        // The containment comparisons add to what is already selected: with {A} current and {B}
        // asked for, the target is {A, B}. The equality comparisons replace the set.
        target = unspecified ? UnspecifiedSet() : GetCurrentValSet();
        if (!unspecified) {
            // The marker must not stay beside real options: WriteSet looks at the first member and
            // could take the whole set for "no value".
            target.Erase(ValueId(VAL_UNSPECIFIED));
            target.AddSet(values);
        }
    }
    const bool isDefaultRestriction = IsDefaultRestriction(*constraint);
    switch (EvaluateCandidateSet(target, values, comparison, treatment)) {
        case CANDIDATE_BLOCKED_BY_RESTRICTION:
            // A default restriction does not override a restriction. It is recorded as a default,
            // and its set is kept as the previous value if there is none yet, so that a later
            // withdrawal can still bring it in.
            if (isDefaultRestriction) {
                if (!GetCachedPreviousValue()) {
                    SetCachedPreviousValue(ToList(target));
                }
                RecordRestrictionForValSet(requested, comparison, values, options, constraint, true);
                return Choice::kBlocked;
            }
            // Unless forced, the caller is told the priority of the strongest blocker. When
            // forced, the set is written past the restriction.
            if (!forced) {
                priority = unspecified ? GetHighestTriggerPriority(GetUnspecifiedDisablingRestrictions())
                                       : GetRestrictionPriority(target, m_restrictions);
                return Choice::kBlocked;
            }
            break;
        case CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION:
            // A default restriction gives way only to defaults of a higher trigger. In the
            // remaining cases default restrictions do not stop the write.
            if (isDefaultRestriction &&
                YieldsToDefaults(GetRestrictionPriority(target, m_defaultRestrictions), *constraint)) {
                RecordRestrictionForValSet(requested, comparison, values, options, constraint, true);
                return Choice::kBlocked;
            }
            break;
        default: break;  // a set asked for directly is written even when it fails
    }
    chosen = std::move(target);
    return Choice::kWrite;
}

MultiOptionFeatureInfo::Choice MultiOptionFeatureInfo::ChooseByChain(
    ConditionStateEnum requested, tagComparisonEnum& comparison, const ValSet& values, const ConditionOptions& options,
    const ConstraintMkII* constraint, bool forced, FeaturePriority& priority, ValSet& chosen) {
    Treatment treatment = options.GetInterpretedTreatmentOfUnspecified();
    if (requested == CONDITION_STATE_FALSE) {
        // The parameter is a reference, so the inverse stays in the caller's inUse, and the
        // restriction recorded after the write uses the comparison that was really applied.
        comparison = GetInverseComparison(comparison);
        treatment = Inverted(treatment);
    }
    std::optional<ValSet> found;
    BestBlockedSets best;
    TryCandidateChain(values, options, found, best, comparison, treatment);
    // A set that only default restrictions block is still usable, unless this constraint is itself
    // a default restriction that must yield to them. In that case it only leaves its record.
    if (!found && best.defaultBlocked) {
        if (IsDefaultRestriction(*constraint) && YieldsToDefaults(best.defaultPriority, *constraint)) {
            RecordRestrictionForValSet(requested, comparison, values, options, constraint, true);
            return Choice::kBlocked;
        }
        found = std::move(best.defaultBlocked);
    }
    // Without force the search ends here. The priority handed back is empty if no candidate was
    // blocked by a restriction, for instance when all of them failed the comparison.
    if (!found && !forced) {
        priority = std::move(best.blockedPriority);
        return Choice::kBlocked;
    }
    // Forced past every blocker: the least blocked set, or no value at all.
    chosen = found ? std::move(*found) : best.blocked.value_or(UnspecifiedSet());
    return Choice::kWrite;
}

void MultiOptionFeatureInfo::WriteChoice(const ValSet& chosen, const ConstraintMkII* constraint,
                                         bool pendingWithdrawal) {
    // Both values are copied before the write, because WriteSet invalidates the caches they are
    // read from.
    const Value previousAtStart = GetCachedPreviousValue();
    Value before = GetCurrentValue();
    // A feature without a value gets an explicit unspecified list, since WithdrawForValSet gives
    // up when there is no previous value to read.
    if (!before) {
        auto none = MakeShared<ListOfValues>();
        none->SetIsSpecified(false);
        before = std::move(none);
    }
    WriteSet(chosen, constraint, pendingWithdrawal);
    // The oldest value is kept: if one constraint changes {A} to {B} and another changes that to
    // {C}, the previous value stays {A}, and a rollback returns to the state before the first
    // change.
    SetCachedPreviousValue(previousAtStart ? previousAtStart : before);
}

bool MultiOptionFeatureInfo::AttemptToRectifyForValSet(ConditionStateEnum requested, tagComparisonEnum comparison,
                                                       const ValSet& values, const ConditionOptions& options,
                                                       const ConstraintMkII* constraint, bool recordOnly, bool forced,
                                                       bool pendingWithdrawal, FeaturePriority& priority) {
    const bool isTarget = GetRole(*constraint, GetSettingIdentifier()) == Role::kTargetOnly;
    ConditionStateEnum state = requested;
    // A preference is recorded even when only recording is asked for, and before any choice, so
    // that its own set is among the candidates of the chain.
    if (isTarget && feature_state::IsPreference(*constraint)) {
        RecordPreferenceForValSet(requested, comparison, values, options, constraint);
        state = feature_state::WithForcedTrueAsTrue(requested);
    }
    // A copy, so that ChooseByChain can invert it for the recording step below while the other
    // calls still see the comparison as it was requested.
    tagComparisonEnum inUse = comparison;
    // A condition that no longer applies is rolled back instead of being brought about.
    if (!recordOnly && state == CONDITION_STATE_NOT_APPLICABLE) {
        WithdrawForValSet(comparison, values, options, constraint, pendingWithdrawal);
    } else if (!recordOnly) {
        ValSet chosen;
        Choice choice = ConstructDirectly(state, comparison, values, options, constraint, forced, priority, chosen);
        if (choice == Choice::kByChain) {
            choice = ChooseByChain(state, inUse, values, options, constraint, forced, priority, chosen);
        }
        // Nothing has been written at this point. Default restrictions that had to give way have
        // already left their record, so the step below is not needed for them.
        if (choice == Choice::kBlocked) {
            return false;
        }
        WriteChoice(chosen, constraint, pendingWithdrawal);
    }
    // Comes after the choice, so that a newly added restriction does not weigh on the set chosen
    // for it. For a state other than true the call removes the target's record instead of adding
    // one.
    if (isTarget && !(recordOnly && pendingWithdrawal) &&
        constraint->GetConstraintOptions().IsRestrictionOrDefaultRestriction()) {
        RecordRestrictionForValSet(state, inUse, values, options, constraint, IsDefaultRestriction(*constraint));
    }
    return true;
}

}  // namespace orvane
