/// The states of boolean, bytes, date-time and string features: one template over the kind's value class.

#include "orvane/ConstraintEngine/FeatureState/SimpleValueFeatureInfo.h"

#include <utility>

#include "ConstraintEngine/FeatureState/SimpleValueContents.h"
#include "ConstraintEngine/FeatureState/UnspecifiedValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"

namespace orvane {

using feature_state::ContentOf;
using feature_state::IsSameContent;
using feature_state::IsUnspecifiedCandidate;
using feature_state::IsUnspecifiedOperand;

// Out of line, so that the library exports them with the instantiations below.
template <typename Traits>
SimpleValueFeatureInfo<Traits>::SimpleValueFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine)
    : SimpleValueBaseFeatureInfo(Traits::kKind, setting, engine) {}

template <typename Traits>
AttributeValueEnum SimpleValueFeatureInfo<Traits>::GetValueSyntax() const {
    return ValueClass::kSyntax;
}

// Drops the copy kept in `m_content` together with the base's cached value. If only the base were
// cleared, `GetCachedContent` would go on returning the old contents and comparisons would judge a
// value that is gone.
template <typename Traits>
void SimpleValueFeatureInfo<Traits>::ClearCachedCurrentValue() {
    m_content.reset();
    FeatureInfo::ClearCachedCurrentValue();
}

// The qualified call runs this class's own clearing without virtual dispatch, and it comes before
// the base passes the invalidation on, so nothing that reads this state from there on meets the
// old contents.
template <typename Traits>
void SimpleValueFeatureInfo<Traits>::InvalidateDependents() {
    SimpleValueFeatureInfo::ClearCachedCurrentValue();
    FeatureInfo::InvalidateDependents();
}

// Filled on first use and kept until `ClearCachedCurrentValue`. A feature without a value caches
// the empty contents; for a date-time that is the moment of the first call, so repeated
// comparisons see one moment rather than a new one each time.
template <typename Traits>
auto SimpleValueFeatureInfo<Traits>::GetCachedContent() -> const Content& {
    if (!m_content) {
        m_content = ContentOf<ValueClass>(GetCurrentValue().get());
    }
    return *m_content;
}

// Judges contents against one record. An operand that is missing or of another kind asks nothing
// of this feature and counts as met, so it can never block.
template <typename Traits>
bool SimpleValueFeatureInfo<Traits>::MeetsRecord(const Content& content, const ValueRecord& record) const {
    const AttributeValue* operand = record.operand.get();
    // An option operand stands for "no value", and `content` is a value: "equal to" it can't be
    // met, while "not equal to" it is met by whatever the contents are.
    if (operand != nullptr && operand->GetAttributeValueType() == AVTE_OPTION) {
        return record.comparison != EQUAL_TO;  // the record asks for no value
    }
    const ValueClass* wanted = operand != nullptr ? operand->template As<ValueClass>() : nullptr;
    if (wanted == nullptr) {
        return true;
    }
    switch (record.comparison) {
        case EQUAL_TO: return IsSameContent(content, wanted->GetValue());
        case NOT_EQUAL_TO: return !IsSameContent(content, wanted->GetValue());
        default: return true;  // the kinds have no order that a record could ask for
    }
}

// One unmet record is enough to block, and an empty set of records blocks nothing.
template <typename Traits>
bool SimpleValueFeatureInfo<Traits>::IsBlockedBy(const Content& content, const ValueRecords& records) const {
    for (const auto& entry : records) {
        if (!MeetsRecord(content, entry.second)) {
            return true;
        }
    }
    return false;
}

// Comparisons.

template <typename Traits>
ComparisonResultEnum SimpleValueFeatureInfo<Traits>::EvaluateComparison(tagComparisonEnum comparison,
                                                                        const Value& operand,
                                                                        const ConditionOptions& options) {
    // The base settles the cases that turn on a missing value; only `COMPARISON_UNDECIDED` lets
    // the contents be compared below.
    const ComparisonResultEnum unspecified = EvaluateUnspecifiedComparison(comparison, operand.get(), options);
    if (unspecified != COMPARISON_UNDECIDED) {
        return unspecified;
    }
    const auto& inSpecialPages = options.GetTreatmentOfUnspecifiedInSpecialPages();
    const OrvSharedPtr<FeatureInfo>& jobLevel = GetJobLevelFeatureInfo();
    // The job-level value stands in only when the feature has no value, isn't required, has a
    // job-level state, and the special-pages option is either unset or `USE_JOB_LEVEL_VALUE`. Any
    // other setting of that option leaves the feature with its own empty contents.
    const bool byJobLevel = !HasCurrentValue() &&
                            !(inSpecialPages && *inSpecialPages != ConditionOptions::USE_JOB_LEVEL_VALUE) &&
                            !IsRequired() && jobLevel;
    // For a date-time `ContentOf` returns by value; binding the result to a const reference keeps
    // that temporary alive until the method returns.
    const Content& value = byJobLevel ? ContentOf<ValueClass>(jobLevel->GetCurrentValue().get()) : GetCachedContent();
    const bool same = IsSameContent(value, ContentOf<ValueClass>(operand.get()));
    switch (comparison) {
        case EQUAL_TO:
            if (!same) {
                return COMPARISON_FAILS;
            }
            break;
        case NOT_EQUAL_TO:
            if (same) {
                return COMPARISON_FAILS;
            }
            break;
        default: return COMPARISON_HOLDS;
    }
    // Tested before `IsFixed`, so a comparison met through the job-level value is reported as such
    // even on a fixed feature.
    if (byJobLevel) {
        return COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE;
    }
    return IsFixed() ? COMPARISON_HOLDS_ON_FIXED_FEATURE : COMPARISON_HOLDS;
}

// Candidates.

template <typename Traits>
CandidateTestEnum SimpleValueFeatureInfo<Traits>::TestCandidateValue(
    const Value& candidate, const Value& operand, tagComparisonEnum comparison,
    ConditionOptions::TreatmentOfUnspecifiedEnum treatment) {
    const AttributeValue* tested = candidate.get();
    const bool acceptsUnspecified = treatment == ConditionOptions::OR_VALUE_IS_UNSPECIFIED;
    if (IsUnspecifiedCandidate(tested) && acceptsUnspecified && !IsRequired()) {
        // No value of its own: the job-level value speaks for the feature.
        const OrvSharedPtr<FeatureInfo>& jobLevel = GetJobLevelFeatureInfo();
        // From here the job-level value is tested in place of the candidate. With a job-level "A"
        // and the condition "equal to A", an unspecified candidate passes the comparison and then
        // faces the records as "A"; with a job-level "B" it fails, although the treatment accepts
        // unspecified values.
        if (jobLevel && jobLevel->HasCurrentValue()) {
            tested = jobLevel->GetCurrentValue().get();
        }
    }
    const bool unspecifiedOperand = IsUnspecifiedOperand(operand.get());
    if (IsUnspecifiedCandidate(tested)) {
        // An unspecified candidate equals an unspecified operand and differs from every other one.
        // A treatment that accepts unspecified values overrides a failed comparison, but a
        // required feature refuses the candidate either way.
        const bool meets = unspecifiedOperand ? comparison == EQUAL_TO : comparison == NOT_EQUAL_TO;
        if ((!meets && !acceptsUnspecified) || IsRequired()) {
            return CANDIDATE_FAILS_COMPARISON;
        }
        // Without contents there is nothing to hold against the value records, so separate sets
        // track who forbids the unspecified state. Restrictions are asked before default
        // restrictions, so the stronger block is the one reported.
        if (!GetUnspecifiedDisablingRestrictions().empty()) {
            return CANDIDATE_BLOCKED_BY_RESTRICTION;
        }
        return GetUnspecifiedDisablingDefaultRestrictions().empty() ? CANDIDATE_ACCEPTED
                                                                    : CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION;
    }
    const ValueClass* typed = tested->template As<ValueClass>();
    if (typed == nullptr) {
        return CANDIDATE_FAILS_COMPARISON;  // a value of another kind is never written here
    }
    const Content& content = typed->GetValue();
    // A candidate with contents always differs from an unspecified operand, so only "equal to"
    // fails here.
    if (unspecifiedOperand) {
        if (comparison == EQUAL_TO) {
            return CANDIDATE_FAILS_COMPARISON;
        }
    } else {
        const bool same = IsSameContent(content, ContentOf<ValueClass>(operand.get()));
        if ((comparison == EQUAL_TO && !same) || (comparison == NOT_EQUAL_TO && same)) {
            return CANDIDATE_FAILS_COMPARISON;
        }
    }
    if (IsBlockedBy(content, GetRestrictionRecords())) {
        return CANDIDATE_BLOCKED_BY_RESTRICTION;
    }
    return IsBlockedBy(content, GetDefaultRestrictionRecords()) ? CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION
                                                                : CANDIDATE_ACCEPTED;
}

// Returns the lexicographically smallest of the blocking constraints' lowest trigger priorities,
// or an empty one if no record blocks. An empty priority never displaces a filled one: meeting
// empty, P, empty in turn leaves P.
template <typename Traits>
FeaturePriority SimpleValueFeatureInfo<Traits>::GetBlockingPriority(const Value& value, const ValueRecords& records) {
    const Content& content = ContentOf<ValueClass>(value.get());
    FeaturePriority highest;
    for (const auto& [constraint, record] : records) {
        if (MeetsRecord(content, record)) {
            continue;
        }
        FeaturePriority priority = constraint->GetTriggerCondition().GetLowestPriority();
        if (highest.IsEmpty() || (!priority.IsEmpty() && FeaturePriority::LexicographicallyLess(priority, highest))) {
            highest = std::move(priority);
        }
    }
    return highest;
}

// False for a value that both kinds of record block, as well as for one that nothing blocks.
template <typename Traits>
bool SimpleValueFeatureInfo<Traits>::IsBlockedOnlyByDefaultRestriction(const Value& value) {
    const Content& content = ContentOf<ValueClass>(value.get());
    return !IsBlockedBy(content, GetRestrictionRecords()) && IsBlockedBy(content, GetDefaultRestrictionRecords());
}

template <typename Traits>
bool SimpleValueFeatureInfo<Traits>::IsCurrentValuePreferredByOtherConstraint(const ConstraintMkII* constraint) {
    const Content& own = GetCachedContent();
    for (const auto& [other, record] : GetPreferenceRecords()) {
        const ValueClass* wanted = record.operand ? record.operand->template As<ValueClass>() : nullptr;
        // The asking constraint's own preference doesn't count, nor does a record whose operand
        // isn't a value of this kind, such as an option.
        if (other == constraint || wanted == nullptr) {
            continue;
        }
        const bool same = IsSameContent(own, wanted->GetValue());
        if ((record.comparison == EQUAL_TO && same) || (record.comparison == NOT_EQUAL_TO && !same)) {
            return true;
        }
    }
    return false;
}

template <typename Traits>
CandidateTestEnum SimpleValueFeatureInfo<Traits>::TryEveryValue(const Value& operand, tagComparisonEnum comparison,
                                                                const ConditionOptions& options, Value& chosen,
                                                                bool /*includeDefaultRestrictions*/) {
    const auto treatment = options.GetInterpretedTreatmentOfUnspecified();
    CandidateTestEnum result = CANDIDATE_FAILS_COMPARISON;
    BestBlocked best;
    const auto tryValue = [&](const Value& candidate) {
        // Once a candidate is accepted the later ones are skipped, so the order of the calls below
        // is the order of preference: unspecified, then empty, then the values from default
        // restrictions.
        if (result != CANDIDATE_ACCEPTED) {
            TryCandidate(candidate, operand, result, chosen, best, comparison, treatment);
        }
    };
    tryValue(MakeShared<OptionValue>());
    if constexpr (Traits::kTriesEmptyValue) {
        tryValue(MakeShared<ValueClass>(Content{}));
    }
    // The values that default restrictions ask for are known to be acceptable to somebody.
    for (const auto& entry : GetDefaultRestrictionRecords()) {
        const Value& wanted = entry.second.operand;
        // Lets through only operands of this kind; options are left out, the unspecified value
        // having been tried first.
        if (wanted && wanted->GetAttributeValueType() == ValueClass::kSyntax) {
            tryValue(wanted);
        }
    }
    // When nothing was accepted, the answer comes from the blocked candidates kept in `best`, not
    // from the last result. A candidate kept there as blocked by a default restriction is reported
    // even if every later one failed the comparison.
    return feature_state::SummarizeCandidates(result, best);
}

// Stores a value object built without contents instead of leaving the previous value absent,
// because `MayRollBack` refuses a rollback when there is no previous value.
template <typename Traits>
void SimpleValueFeatureInfo<Traits>::RecordUnspecifiedPreviousValue() {
    SetCachedPreviousValue(Value(MakeShared<ValueClass>()));
}

// The member definitions live in this source file, so a further kind needs its own instantiation
// here before other translation units can link against it.
template class SimpleValueFeatureInfo<BooleanStateTraits>;
template class SimpleValueFeatureInfo<BytesStateTraits>;
template class SimpleValueFeatureInfo<DateTimeStateTraits>;
template class SimpleValueFeatureInfo<StringStateTraits>;

}  // namespace orvane
