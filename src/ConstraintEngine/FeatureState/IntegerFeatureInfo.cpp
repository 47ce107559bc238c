/// The state of an integer feature: comparisons over its supported ranges, the choice of a value from what the
/// records leave of them, and the narrowing of its range capability.

#include "orvane/ConstraintEngine/FeatureState/IntegerFeatureInfo.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "ConstraintEngine/FeatureState/NumericStates.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"

namespace orvane {
namespace {

using feature_state::IsUnspecifiedNumericOperand;

/// Bounds are worked in 64 bits, so that a step past either end of the 32-bit span, or the negation of its minimum,
/// stays exact.
using Wide = std::int64_t;

/// An inclusive interval of the range list from which a value is chosen.
struct Span {
    // Both ends belong to the interval. The cuts further down keep lower <= upper for a span that
    // starts that way, and ChooseFrom relies on it.
    Wide lower;
    Wide upper;
};
using SpanList = std::vector<Span>;

/// An operand as this state reads it: the integer, or the range's bounds.
using Operand = feature_state::NumericOperand<Wide>;

Operand ReadOperand(const AttributeValue* value) {
    return feature_state::ReadNumericOperand<IntegerValue, RangeOfIntegerValue>(value, Wide{0});
}

bool Holds(const Operand& range, Wide value) noexcept {
    return range.lower <= value && value <= range.upper;
}

/// A comparison with the "inverse of" forms turned into equality and inequality with the negated operand.
struct Requirement {
    // For a number or range operand this never holds an "inverse of" form. For other operand kinds
    // the comparison is passed on as it came.
    tagComparisonEnum comparison;
    Operand operand;
};

// Rewrites "equal to the inverse of 4" as "equal to -4", so that later code has to know only the
// plain forms. Code that must still tell an inverse form apart has to look at the original
// comparison, as EvaluateComparison does.
Requirement ReadRequirement(tagComparisonEnum comparison, const AttributeValue* value) {
    Operand operand = ReadOperand(value);
    const bool negates = comparison == EQUAL_TO_INVERSE_OF || comparison == NOT_EQUAL_TO_INVERSE_OF;
    // An operand without a number cannot be negated, so an "inverse of" form stays in place. The
    // tests for EQUAL_TO and NOT_EQUAL_TO further down then do not match it.
    if (!negates || (operand.kind != Operand::Kind::kNumber && operand.kind != Operand::Kind::kRange)) {
        return {comparison, operand};
    }
    // Negation swaps the ends: [3, 8] becomes [-8, -3]. For a number, later code reads only lower,
    // which is now the negated upper, so both fields must carry the number.
    operand = {operand.kind, -operand.upper, -operand.lower};
    return {comparison == EQUAL_TO_INVERSE_OF ? EQUAL_TO : NOT_EQUAL_TO, operand};
}

bool IsOrdering(tagComparisonEnum comparison) noexcept {
    // Rests on the order of the enumerators: the four orderings must lie together between these
    // two. An enumerator inserted among them would count as an ordering as well.
    return comparison >= LESS_THAN && comparison <= GREATER_THAN_OR_EQUAL_TO;
}

bool IsEquality(tagComparisonEnum comparison) noexcept {
    return comparison == EQUAL_TO || comparison == NOT_EQUAL_TO;
}

/// The comparisons of two integers; any other comparison is met.
bool Meets(Wide value, tagComparisonEnum comparison, Wide operand) noexcept {
    // An "inverse of" form that got this far would count as met, so the comparison has to go
    // through ReadRequirement first. Callers that must not take an unknown comparison as met test
    // IsEquality or IsOrdering before the call.
    switch (comparison) {
        case EQUAL_TO: return value == operand;
        case NOT_EQUAL_TO: return value != operand;
        case LESS_THAN: return value < operand;
        case GREATER_THAN: return value > operand;
        case LESS_THAN_OR_EQUAL_TO: return value <= operand;
        case GREATER_THAN_OR_EQUAL_TO: return value >= operand;
        default: return true;
    }
}

/// Inside the range for EQUAL_TO, outside for NOT_EQUAL_TO.
bool MeetsRange(Wide value, tagComparisonEnum comparison, const Operand& range) noexcept {
    // Anything but EQUAL_TO is treated as NOT_EQUAL_TO, so callers check IsEquality first. For the
    // range [2, 5] and the value 3, EQUAL_TO gives true and NOT_EQUAL_TO gives false.
    return Holds(range, value) == (comparison == EQUAL_TO);
}

/// Whether the value violates a record. A range operand is violated by the orderings too when `rangeOrderings` is set.
bool Violates(Wide value, const ValueRecord& record, bool rangeOrderings) {
    const auto [comparison, operand] = ReadRequirement(record.comparison, record.operand.get());
    switch (operand.kind) {
        // An integer is always a specified value, so it breaks a demand for "unspecified" and
        // meets every other comparison with it.
        case Operand::Kind::kUnspecified: return comparison == EQUAL_TO;
        case Operand::Kind::kRange:
            // IsBlockedByRecords sets the flag and GetBlockingPriority does not: an ordering
            // against a range blocks the value but adds no priority.
            return IsEquality(comparison) ? !MeetsRange(value, comparison, operand) : rangeOrderings;
        case Operand::Kind::kNumber:
            return (IsEquality(comparison) || IsOrdering(comparison)) && !Meets(value, comparison, operand.lower);
        default: return false;
    }
}

std::optional<std::int32_t> ReadInteger(const AttributeValue* value) {
    // Empty when the value gives no integer. Each caller in this file then falls back to 0, so
    // cases where 0 would mislead must be sorted out before the call.
    return feature_state::ReadNumber<IntegerValue, RangeOfIntegerValue>(value);
}

/// The current integer of another state, read with checked access whatever its kind.
std::int32_t CurrentIntegerOf(FeatureInfo& state) {
    // The kind tag is what makes the cast valid; the constructor of IntegerFeatureInfo sets it.
    // This path also fills or reuses the other state's cached integer.
    if (state.GetKind() == FEATURE_INFO_INTEGER) {
        return static_cast<IntegerFeatureInfo&>(state).GetCachedIntegerValue();
    }
    return ReadInteger(state.GetCurrentValue().get()).value_or(0);
}

// The range list.

SpanList ToSpans(const IntegerFeatureInfo::Ranges& ranges) {
    // No ranges means no limits, so the search starts from the whole 32-bit span.
    // IsInSupportedRanges, DoesValueSatisfyComparison and RestrictCapabilityRange read an empty
    // list in the same way.
    if (ranges.empty()) {
        return {{IntegerFeatureInfo::kMinimum, IntegerFeatureInfo::kMaximum}};
    }
    SpanList spans;
    spans.reserve(ranges.size());
    // The order of the ranges is kept, because ChooseFrom looks only at the first span that
    // remains.
    for (const RangeOfInteger& range : ranges) {
        spans.push_back({range.GetLowerBound(), range.GetUpperBound()});
    }
    return spans;
}

void NarrowByRange(SpanList& spans, tagComparisonEnum comparison, Wide a, Wide b) {
    // An ordering against a range gives no single bound to cut at, so the list stays as it is.
    if (!IsEquality(comparison)) {
        return;
    }
    SpanList kept;
    for (const Span& span : spans) {
        // Two inclusive intervals overlap when each starts no later than the other ends; sharing
        // one end value is enough.
        const bool overlaps = span.lower <= b && a <= span.upper;
        if (comparison == EQUAL_TO) {
            if (overlaps) {
                // Keeps the common part: [0, 10] cut by EQUAL_TO [5, 20] becomes [5, 10].
                kept.push_back({std::max(span.lower, a), std::min(span.upper, b)});
            }
            continue;
        }
        if (!overlaps) {
            kept.push_back(span);
            continue;
        }
        // What lies above the range comes before what lies below it.
        if (b < span.upper) {
            // The order decides the later choice: [0, 10] without [3, 5] becomes [6, 10] and then
            // [0, 2], so ChooseFrom picks 6 and not 0.
            kept.push_back({b + 1, span.upper});
        }
        if (span.lower < a) {
            kept.push_back({span.lower, a - 1});
        }
    }
    spans = std::move(kept);
}

/// One span cut by a comparison with an integer: nothing left, the span as it becomes, and for a span that
/// NOT_EQUAL_TO splits, its upper part, which goes to the front of the list.
struct Cut {
    // With both parts empty the span disappears from the list. The front part is only ever set
    // together with this one.
    std::optional<Span> kept = std::nullopt;
    std::optional<Span> front = std::nullopt;
};

Cut CutSpan(Span span, tagComparisonEnum comparison, Wide v) {
    const auto [lo, hi] = span;
    switch (comparison) {
        case EQUAL_TO: return lo <= v && v <= hi ? Cut{Span{v, v}} : Cut{};
        case NOT_EQUAL_TO:
            if (v < lo || hi < v) {
                return {span};
            }
            // The value is known to lie inside the span by now, so a span of one value is that
            // value and nothing remains.
            if (lo == hi) {
                return {};
            }
            // The two ends are handled before the split, which would otherwise produce a reversed
            // span such as [lo, lo - 1].
            if (v == lo) {
                return {Span{v + 1, hi}};
            }
            if (v == hi) {
                return {Span{lo, v - 1}};
            }
            // [0, 10] without 4 keeps [0, 3] and sends [5, 10] to the front.
            return {Span{lo, v - 1}, Span{v + 1, hi}};
        // The test for nothing left comes first, so that the new end cannot fall below lo: [0, 10]
        // under LESS_THAN 4 becomes [0, 3], while LESS_THAN 0 leaves nothing.
        case LESS_THAN: return v <= lo ? Cut{} : Cut{Span{lo, std::min(hi, v - 1)}};
        case GREATER_THAN: return hi <= v ? Cut{} : Cut{Span{std::max(lo, v + 1), hi}};
        case LESS_THAN_OR_EQUAL_TO: return v < lo ? Cut{} : Cut{Span{lo, std::min(hi, v)}};
        case GREATER_THAN_OR_EQUAL_TO: return hi < v ? Cut{} : Cut{Span{std::max(lo, v), hi}};
        default: return {span};
    }
}

void NarrowByInteger(SpanList& spans, tagComparisonEnum comparison, Wide v) {
    // Upper parts are gathered apart from the kept ones, because they lead the list. [0, 10] and
    // [20, 30] under NOT_EQUAL_TO 25 become [26, 30], [0, 10], [20, 24].
    SpanList front;
    SpanList kept;
    for (const Span& span : spans) {
        const Cut cut = CutSpan(span, comparison, v);
        if (cut.kept) {
            kept.push_back(*cut.kept);
        }
        if (cut.front) {
            front.push_back(*cut.front);
        }
    }
    // Each split part went to the front in turn, so the last one leads.
    spans.assign(front.rbegin(), front.rend());
    spans.insert(spans.end(), kept.begin(), kept.end());
}

/// Cuts the list down to the values for which the comparison with the operand holds.
void NarrowRanges(SpanList& spans, tagComparisonEnum comparison, const AttributeValue* value) {
    if (spans.empty()) {
        return;
    }
    const auto [narrowing, operand] = ReadRequirement(comparison, value);
    switch (operand.kind) {
        case Operand::Kind::kUnspecified:
            // No integer equals "unspecified", so EQUAL_TO empties the list. NOT_EQUAL_TO is true
            // of every integer and cuts nothing.
            if (narrowing == EQUAL_TO) {
                spans.clear();
            }
            break;
        case Operand::Kind::kRange: NarrowByRange(spans, narrowing, operand.lower, operand.upper); break;
        case Operand::Kind::kNumber: NarrowByInteger(spans, narrowing, operand.lower); break;
        default: break;
    }
}

/// Zero where the first span allows it, else its lower bound, or its upper one when the lower is the minimum.
FeatureInfo::Value ChooseFrom(const SpanList& spans) {
    // Needs a non-empty list. ToSpans never returns an empty one, and the narrowing step in
    // TryEveryValue reports false as soon as a cut empties it.
    const auto [lo, hi] = spans.front();
    // [-5, 5] gives 0, [6, 10] gives 6 and [-8, -3] gives -8. A span from the minimum to -3 gives
    // -3, so that the extreme value is not chosen merely for being the lower bound.
    const Wide choice = lo <= 0 && 0 <= hi ? 0 : lo == IntegerFeatureInfo::kMinimum ? hi : lo;
    // The conversion back to 32 bits loses nothing, since the cuts only shrink spans that began
    // inside the 32-bit bounds.
    return MakeShared<IntegerValue>(static_cast<std::int32_t>(choice));
}

}  // namespace

IntegerFeatureInfo::IntegerFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine)
    : ValueBaseFeatureInfo(FEATURE_INFO_INTEGER, setting, engine) {}

// Cached values.

const IntegerFeatureInfo::Ranges& IntegerFeatureInfo::GetSupportedRanges() {
    // A null pointer means the host has not been asked yet, while an allocated empty list is a
    // valid answer that is not asked for again. The returned reference points into this cache, so
    // do not hold it across ClearCachedSupportStates.
    if (!m_supportedRanges) {
        m_supportedRanges = MakeShared<Ranges>();
        GetHost().GetIntegerRanges(GetSettingIdentifier(), *m_supportedRanges);
    }
    return *m_supportedRanges;
}

std::int32_t IntegerFeatureInfo::GetCachedIntegerValue() {
    // A feature without a readable integer is cached as 0 too, so the result alone cannot tell "no
    // value" from a real zero.
    if (!m_cachedInteger) {
        m_cachedInteger = ReadInteger(GetCurrentValue().get()).value_or(0);
    }
    return *m_cachedInteger;
}

void IntegerFeatureInfo::ClearCachedCurrentValue() {
    // The integer is derived from the current value that the base class caches, so the two must be
    // dropped together; otherwise the old number would outlive the value it was read from.
    m_cachedInteger.reset();
    FeatureInfo::ClearCachedCurrentValue();
}

void IntegerFeatureInfo::ClearCachedSupportStates() {
    // Back to "not asked", so the next GetSupportedRanges call queries the host again.
    m_supportedRanges = nullptr;
    ValueBaseFeatureInfo::ClearCachedSupportStates();
}

void IntegerFeatureInfo::InvalidateDependents() {
    // The qualified name calls exactly this version, even if a derived class overrides the method.
    IntegerFeatureInfo::ClearCachedCurrentValue();
    FeatureInfo::InvalidateDependents();
}

bool IntegerFeatureInfo::IsValueFixed(std::int32_t value) {
    if (IsFixed()) {
        return true;
    }
    const Ranges& ranges = GetSupportedRanges();
    // One range made of this single value leaves no alternative, as with [5, 5] and 5. An empty
    // list means no limits and so does not fix anything.
    return ranges.size() == 1 && ranges.front().GetLowerBound() == value && ranges.front().GetUpperBound() == value;
}

bool IntegerFeatureInfo::IsInSupportedRanges(std::int32_t value) {
    const Ranges& ranges = GetSupportedRanges();
    return ranges.empty() ||
           std::ranges::any_of(ranges, [value](const RangeOfInteger& r) { return r.IsInRange(value); });
}

// Comparisons.

bool IntegerFeatureInfo::CompareIntegers(std::int32_t value, tagComparisonEnum comparison,
                                         const AttributeValue& operand) {
    // Lenient towards what it cannot compare: an ordering against a range, or an operand that is
    // neither number nor range, counts as met. TestCandidateValue is stricter and rejects an
    // ordering against a range.
    const auto [compared, read] = ReadRequirement(comparison, &operand);
    switch (read.kind) {
        case Operand::Kind::kNumber: return Meets(value, compared, read.lower);
        case Operand::Kind::kRange: return !IsEquality(compared) || MeetsRange(value, compared, read);
        default: return true;
    }
}

bool IntegerFeatureInfo::AcceptsOperand(const AttributeValue& operand) const {
    return operand.As<IntegerValue>() != nullptr || operand.As<RangeOfIntegerValue>() != nullptr ||
           feature_state::IsUnspecifiedOption(operand);
}

ComparisonResultEnum IntegerFeatureInfo::EvaluateComparison(tagComparisonEnum comparison, const Value& operand,
                                                            const ConditionOptions& options) {
    // Any answer other than COMPARISON_UNDECIDED is final. This has to run before the integers are
    // read, because a missing value would be read as 0.
    if (const ComparisonResultEnum base = EvaluateUnspecifiedComparison(comparison, operand.get(), options);
        base != COMPARISON_UNDECIDED) {
        return base;
    }
    FeatureInfo* jobLevel = feature_state::JobLevelStateToCompare(*this, options);
    const bool byJobLevel = jobLevel != nullptr;
    // Everything below judges this one number, whether it comes from the feature itself or from
    // the job-level state that stands in for it.
    const std::int32_t value = byJobLevel ? CurrentIntegerOf(*jobLevel) : GetCachedIntegerValue();
    // Taken from the original comparison, since ReadRequirement turns the inverse forms into plain
    // ones that can no longer be told apart.
    const bool isInverse = comparison == EQUAL_TO_INVERSE_OF || comparison == NOT_EQUAL_TO_INVERSE_OF;
    const auto [compared, read] = ReadRequirement(comparison, operand.get());

    bool holds = true;
    switch (read.kind) {
        case Operand::Kind::kRange:
            // Nothing is compared here, so the result is the plain one, without the refinements
            // for a fixed feature or a job-level value.
            if (!IsEquality(compared)) {
                return COMPARISON_HOLDS;
            }
            holds = MeetsRange(value, compared, read);
            break;
        case Operand::Kind::kNumber:
            if (!IsEquality(compared) && !IsOrdering(compared)) {
                return COMPARISON_HOLDS;
            }
            holds = Meets(value, compared, read.lower);
            break;
        default: holds = compared != EQUAL_TO; break;  // no integer equals an operand of another kind
    }
    if (!holds) {
        return COMPARISON_FAILS;
    }
    // An inverse form that holds gets the plain result and skips both refinements below.
    if (isInverse) {
        return COMPARISON_HOLDS;
    }
    // Only equality and inequality report the job-level origin. An ordering met by a job-level
    // value goes on to the test for a fixed feature.
    if (byJobLevel && IsEquality(compared)) {
        return COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE;
    }
    return IsValueFixed(value) ? COMPARISON_HOLDS_ON_FIXED_FEATURE : COMPARISON_HOLDS;
}

bool IntegerFeatureInfo::IsValueAllowed(const Value& value) {
    // A range is allowed where it overlaps a supported range.
    return feature_state::IsNumericValueAllowed<IntegerValue, RangeOfIntegerValue>(
        *this, value, [this]() -> const Ranges& { return GetSupportedRanges(); },
        [](const Ranges& ranges, const IntegerValue& integer) {
            return std::ranges::any_of(ranges,
                                       [&](const RangeOfInteger& r) { return r.IsInRange(integer.GetValue()); });
        },
        [](const Ranges& ranges, const RangeOfIntegerValue& range) {
            return std::ranges::any_of(ranges, [&](const RangeOfInteger& r) {
                // The value range [8, 20] overlaps the supported range [1, 10], because 1 <= 20
                // and 8 <= 10.
                return r.GetLowerBound() <= range.GetUpperBound() && range.GetLowerBound() <= r.GetUpperBound();
            });
        });
}

bool IntegerFeatureInfo::DoesValueSatisfyComparison(tagComparisonEnum comparison, const Value& operand,
                                                    const ConditionOptions& /*options*/) {
    // Asks whether some supported value could make the comparison hold; the current value plays no
    // part.
    const Ranges& ranges = GetSupportedRanges();
    // Without limits every comparison counts as satisfiable. The early return also protects the
    // minimum and maximum below, which are undefined for an empty list.
    if (ranges.empty()) {
        return true;
    }
    const auto [compared, read] = ReadRequirement(comparison, operand.get());
    if (read.kind == Operand::Kind::kUnspecified) {
        // Any integer differs from "unspecified", so NOT_EQUAL_TO can be met. EQUAL_TO needs a
        // feature that may go without a value.
        return compared == NOT_EQUAL_TO || (compared == EQUAL_TO && !IsRequired());
    }
    if (read.kind == Operand::Kind::kRange) {
        if (compared == EQUAL_TO) {
            return true;
        }
        // Some supported value lies outside the operand.
        return compared == NOT_EQUAL_TO && std::ranges::any_of(ranges, [&](const RangeOfInteger& r) {
                   // With [1, 10] supported, the operand [3, 20] leaves 1 and 2 outside and gives
                   // true, while [0, 20] covers everything and gives false.
                   return r.GetLowerBound() < read.lower || r.GetUpperBound() > read.upper;
               });
    }
    if (read.kind != Operand::Kind::kNumber) {
        return false;
    }
    const Wide v = read.lower;
    // Compared in 64 bits, because the negated 32-bit minimum, 2147483648, does not fit a 32-bit
    // integer.
    const auto contains = [v](const RangeOfInteger& r) { return r.GetLowerBound() <= v && v <= r.GetUpperBound(); };
    // For the orderings only the outermost bounds count, not the gaps. With [1, 3] and [8, 10],
    // LESS_THAN 2 can be met by 1, and GREATER_THAN 10 by nothing.
    const Wide minimum = std::ranges::min(ranges, {}, &RangeOfInteger::GetLowerBound).GetLowerBound();
    const Wide maximum = std::ranges::max(ranges, {}, &RangeOfInteger::GetUpperBound).GetUpperBound();
    switch (compared) {
        case EQUAL_TO: return std::ranges::any_of(ranges, contains);
        case NOT_EQUAL_TO:
            // Fails only for a required feature whose ranges all consist of the single value v. A
            // feature that is not required can satisfy it by having no value.
            return !IsRequired() || std::ranges::any_of(ranges, [v](const RangeOfInteger& r) {
                return r.GetLowerBound() != v || r.GetUpperBound() != v;
            });
        case LESS_THAN: return v > minimum;
        case GREATER_THAN: return v < maximum;
        case LESS_THAN_OR_EQUAL_TO: return v >= minimum;
        case GREATER_THAN_OR_EQUAL_TO: return v <= maximum;
        default: return true;
    }
}

// Records.

bool IntegerFeatureInfo::IsBlockedByRecords(std::int32_t value, const ValueRecords& records) {
    // One violated record is enough to block; with no records nothing is blocked.
    return std::ranges::any_of(records, [value](const auto& entry) { return Violates(value, entry.second, true); });
}

IntegerFeatureInfo::BlockingRecordKind IntegerFeatureInfo::GetBlockingRecordKind(std::int32_t value) const {
    // Restrictions are asked first, so a value blocked by both kinds is reported as the stronger
    // case and is not taken for one that only a default rules out.
    if (IsBlockedByRecords(value, GetRestrictionRecords())) {
        return BlockingRecordKind::kRestriction;
    }
    return IsBlockedByRecords(value, GetDefaultRestrictionRecords()) ? BlockingRecordKind::kDefaultRestriction
                                                                     : BlockingRecordKind::kNone;
}

FeaturePriority IntegerFeatureInfo::GetBlockingPriority(const Value& value, const ValueRecords& records) {
    const Wide v = ReadInteger(value.get()).value_or(0);
    // Only violated records count towards the priority. An ordering against a range is not a
    // violation here, unlike in IsBlockedByRecords.
    return feature_state::GetHighestViolatedPriority(
        records, [v](const ValueRecord& record) { return Violates(v, record, false); });
}

bool IntegerFeatureInfo::IsPreferredByOtherRecord(std::int32_t value, const ConstraintMkII* constraint) const {
    return feature_state::IsPreferredByAnotherRecord(
        GetPreferenceRecords(), constraint, [value](const ValueRecord& record) {
            const auto [comparison, operand] = ReadRequirement(record.comparison, record.operand.get());
            // The checks on the comparison are needed because Meets answers true for comparisons
            // it does not know, which would turn such a record into a preference for every value.
            // A record with an unspecified operand never prefers an integer.
            return (operand.kind == Operand::Kind::kNumber && (IsEquality(comparison) || IsOrdering(comparison)) &&
                    Meets(value, comparison, operand.lower)) ||
                   (operand.kind == Operand::Kind::kRange && IsEquality(comparison) &&
                    MeetsRange(value, comparison, operand));
        });
}

bool IntegerFeatureInfo::IsCurrentValuePreferredByOtherConstraint(const ConstraintMkII* constraint) {
    return IsPreferredByOtherRecord(GetCachedIntegerValue(), constraint);
}

bool IntegerFeatureInfo::IsBlockedOnlyByDefaultRestriction(const Value& value) {
    const std::int32_t v = ReadInteger(value.get()).value_or(0);
    return feature_state::IsBlockedOnlyByDefaultRestrictionRecords(
        *this, [v](const ValueRecords& records) { return IsBlockedByRecords(v, records); });
}

std::uint32_t IntegerFeatureInfo::RemoveConstraint(const ConstraintMkII* constraint, bool evaluateFirst) {
    return feature_state::RemoveValueConstraint(*this, constraint, evaluateFirst,
                                                [this, constraint] { EraseRecords(constraint); });
}

// Choosing a value.

CandidateTestEnum IntegerFeatureInfo::TestCandidateValue(const Value& candidate, const Value& operand,
                                                         tagComparisonEnum comparison,
                                                         ConditionOptions::TreatmentOfUnspecifiedEnum treatment) {
    // The value tested from here on may be the job-level one instead of the candidate that was
    // passed in.
    const Value value = feature_state::WithJobLevelFallback(*this, candidate, treatment);
    // Has to come before the integer is read, or a candidate without a value would be tested as 0.
    if (IsUnspecifiedNumericOperand(value.get())) {
        return feature_state::TestUnspecifiedCandidate(*this, operand.get(), comparison, treatment);
    }
    const std::int32_t v = ReadInteger(value.get()).value_or(0);
    const auto [compared, read] = ReadRequirement(comparison, operand.get());
    bool meets = true;
    switch (read.kind) {
        case Operand::Kind::kUnspecified: meets = compared != EQUAL_TO; break;
        case Operand::Kind::kRange: meets = IsEquality(compared) && MeetsRange(v, compared, read); break;
        case Operand::Kind::kNumber: meets = Meets(v, compared, read.lower); break;
        default: break;
    }
    // An unsupported value is reported as failing, never as blocked, so that it does not look like
    // a choice held back only by records.
    if (!meets || !IsInSupportedRanges(v)) {
        return CANDIDATE_FAILS_COMPARISON;
    }
    switch (GetBlockingRecordKind(v)) {
        case BlockingRecordKind::kRestriction: return CANDIDATE_BLOCKED_BY_RESTRICTION;
        case BlockingRecordKind::kDefaultRestriction: return CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION;
        default: return CANDIDATE_ACCEPTED;
    }
}

CandidateTestEnum IntegerFeatureInfo::TryEveryValue(const Value& operand, tagComparisonEnum comparison,
                                                    const ConditionOptions& /*options*/, Value& chosen,
                                                    bool includeDefaultRestrictions) {
    // Values are not tried one by one: the supported ranges are cut by comparisons and a value is
    // taken from what is left. [1, 100] cut by GREATER_THAN_OR_EQUAL_TO 10 and NOT_EQUAL_TO 10
    // becomes [11, 100], which gives 11.
    return feature_state::ChooseWithinRecords(
        *this, comparison, operand.get(), includeDefaultRestrictions, [this] { return ToSpans(GetSupportedRanges()); },
        [](SpanList& spans, tagComparisonEnum narrowing, const AttributeValue* value) {
            NarrowRanges(spans, narrowing, value);
            // False tells the helper that this comparison left no value to choose from.
            return !spans.empty();
        },
        [&chosen](const SpanList& spans) {
            // The only place in this method that writes the result; if the choosing step does not
            // run, chosen keeps what the caller had in it.
            chosen = ChooseFrom(spans);
            return true;
        });
}

void IntegerFeatureInfo::KeepLeastBlockedCandidate(CandidateTestEnum code, const Value& operand,
                                                   tagComparisonEnum comparison, const ConditionOptions& options,
                                                   Value& candidate, BestBlocked& best) {
    feature_state::KeepLeastBlockedChoice(*this, code, operand, comparison, options, candidate, best);
}

void IntegerFeatureInfo::NormalizeValue(MutableValue& value) {
    feature_state::CollapseRangeToLowerBound<IntegerValue, RangeOfIntegerValue>(value);
}

void IntegerFeatureInfo::RecordUnspecifiedPreviousValue() {
    SetCachedPreviousValue(MakeShared<IntegerValue>());
}

// Capabilities.

std::uint32_t IntegerFeatureInfo::RecordConstraint(tagComparisonEnum comparison, const Value& operand,
                                                   const ConditionOptions& /*options*/,
                                                   const ConstraintMkII* constraint) {
    return feature_state::RecordCapabilityRestriction(*this, comparison, operand, constraint,
                                                      [this](tagComparisonEnum narrowing, const AttributeValue& value) {
                                                          RestrictCapabilityRange(narrowing, value);
                                                      });
}

void IntegerFeatureInfo::RestrictCapabilityRange(tagComparisonEnum comparison, const AttributeValue& operand) {
    // Several ranges have no single pair of bounds to move.
    const Ranges& ranges = GetSupportedRanges();
    if (ranges.size() > 1) {
        return;
    }
    // Without ranges the capability is taken as the full 32-bit span, so a first restriction can
    // still move a bound.
    const Wide lo = ranges.empty() ? kMinimum : ranges.front().GetLowerBound();
    const Wide hi = ranges.empty() ? kMaximum : ranges.front().GetUpperBound();
    // Only equality and inequality move a bound; the "inverse of" forms leave the capability to the value choice.
    const tagComparisonEnum compared = comparison;
    const Operand read = ReadOperand(&operand);
    std::optional<Span> narrowed;
    if (read.kind == Operand::Kind::kNumber) {
        const Wide v = read.lower;
        // A number outside the present bounds sets nothing, so the capability stays unchanged.
        if (compared == EQUAL_TO && lo <= v && v <= hi) {
            narrowed = Span{v, v};
        } else if (compared == NOT_EQUAL_TO && v == lo) {
            // From [1, 10], NOT_EQUAL_TO 1 gives [2, 10] and NOT_EQUAL_TO 10 gives [1, 9].
            // NOT_EQUAL_TO 5 would need two ranges and changes nothing. From [5, 5], NOT_EQUAL_TO
            // 5 gives the reversed [6, 5], which the final check drops.
            narrowed = Span{lo + 1, hi};
        } else if (compared == NOT_EQUAL_TO && v == hi) {
            narrowed = Span{lo, hi - 1};
        }
    } else if (read.kind == Operand::Kind::kRange) {
        const auto [a, b] = std::pair(read.lower, read.upper);
        // An operand that already covers the whole capability would not narrow it, so the host is
        // not called for it.
        if (compared == EQUAL_TO && !(a <= lo && hi <= b)) {
            // [1, 10] with [4, 20] gives [4, 10]. With the separate range [20, 30] it gives the
            // reversed [20, 10], which the final check drops.
            narrowed = Span{std::max(lo, a), std::min(hi, b)};
        } else if (compared == NOT_EQUAL_TO && a <= lo && lo <= b && b < hi) {
            // The excluded range must cover one end of the capability and stop short of the other:
            // [1, 10] without [0, 3] is [4, 10], and without [8, 12] it is [1, 7]. A range
            // strictly inside, or one covering everything, changes nothing.
            narrowed = Span{b + 1, hi};
        } else if (compared == NOT_EQUAL_TO && lo < a && a <= hi && hi <= b) {
            narrowed = Span{lo, a - 1};
        }
    }
    // A restriction that would reverse the bounds, or leave nothing, leaves the capability as it is.
    if (narrowed && narrowed->lower <= narrowed->upper) {
        // The new bounds go to the host only. The cached ranges are not touched here, so this
        // state reads the host's new answer once ClearCachedSupportStates has dropped them.
        GetHost().AddIntegerRangeCapability(GetSettingIdentifier(), static_cast<std::int32_t>(narrowed->lower),
                                            static_cast<std::int32_t>(narrowed->upper));
    }
}

}  // namespace orvane
