/// The state of a dimension feature: tolerant comparisons of lengths, the choice of a length by whole steps through
/// what the records leave of the supported interval, and the narrowing of its range capability.

#include "orvane/ConstraintEngine/FeatureState/DimensionFeatureInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "ConstraintEngine/FeatureState/NumericStates.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"

namespace orvane {
namespace {

using feature_state::IsUnspecifiedNumericOperand;
using Units = Dimension::UnitsEnum;

/// What a feature without a value, or an operand without a length, is compared as.
const Dimension kNoLength(0.0, Dimension::kInches);

// Callers combine this with plain < and >, so that a length a rounding error away from a bound
// counts as lying on it.
bool Near(const Dimension& a, const Dimension& b, Units units) {
    return Dimension::IsEquivalent(a, b, units, 0, DimensionFeatureInfo::kTolerance);
}

/// The whole number of units nearest the length, moved by `offset` units.
Dimension WholeUnitsFrom(const Dimension& length, Units units, std::int32_t offset) {
    // Used to step past a strict or excluded bound: a length of 12 units with offset -1 becomes 11
    // units, and with offset 1 becomes 13.
    const std::int64_t whole = length.GetValue(units).GetIntValue(DimensionFeatureInfo::kTolerance);
    return Dimension(static_cast<double>(whole + offset), units);
}

/// An operand as this state reads it; `lower` is the length a comparison of one length uses.
using Operand = feature_state::NumericOperand<Dimension>;

Operand ReadOperand(const AttributeValue* value) {
    return feature_state::ReadNumericOperand<DimensionValue, RangeOfDimensionValue>(value, kNoLength);
}

/// Within the range, a micrometre's tolerance at either end.
bool Holds(const Operand& range, const Dimension& value) {
    return RangeOfDimension(range.lower, range.upper).IsInRange(value);
}

// Empty when no length can be read; callers that need a length regardless fall back to kNoLength.
std::optional<Dimension> ReadDimension(const AttributeValue* value) {
    return feature_state::ReadNumber<DimensionValue, RangeOfDimensionValue>(value);
}

/// The current length of another state, read with checked access whatever its kind.
Dimension CurrentDimensionOf(FeatureInfo& state) {
    // The kind check makes the downcast valid and gives access to the length that the other state
    // has already cached.
    if (state.GetKind() == FEATURE_INFO_DIMENSION) {
        return static_cast<DimensionFeatureInfo&>(state).GetCachedDimensionValue();
    }
    return ReadDimension(state.GetCurrentValue().get()).value_or(kNoLength);
}

bool IsEquality(tagComparisonEnum comparison) noexcept {
    return comparison == EQUAL_TO || comparison == NOT_EQUAL_TO;
}

bool IsComparedByLength(tagComparisonEnum comparison) noexcept {
    // Relies on the order of the enumerators: whatever lies between these two counts as a
    // comparison by length, so a new enumerator placed there would too.
    return comparison >= EQUAL_TO && comparison <= GREATER_THAN_OR_EQUAL_TO;
}

/// A range operand is an interval for equality and inequality, and its lower bound for the orderings.
bool MeetsOperand(const Dimension& value, tagComparisonEnum comparison, const Operand& operand) {
    // For the range 2 to 5 and the value 3, EQUAL_TO holds and NOT_EQUAL_TO fails, while LESS_THAN
    // is tested against 2 and fails.
    if (operand.kind == Operand::Kind::kRange && IsEquality(comparison)) {
        return Holds(operand, value) == (comparison == EQUAL_TO);
    }
    return DimensionFeatureInfo::CompareDimensions(value, comparison, operand.lower, operand.lower.GetUnits());
}

// The interval from which a length is chosen.

/// Bounds that may come out reversed while they are narrowed; a reversed window holds nothing.
struct Window {
    Dimension lower;
    Dimension upper;
};
using Exclusions = std::vector<Window>;

/// The lengths a choice may still take: the window, less what the exclusions hold.
struct Domain {
    Window window;
    // Inequalities can cut holes inside the window, which two bounds cannot express, so the holes
    // are gathered here and skipped when a length is chosen.
    Exclusions excluded;
};

Window WindowOf(const RangeOfDimension& range) {
    return {range.GetLowerBound(), range.GetUpperBound()};
}

// Edits the window in place and returns false as soon as the comparison leaves nothing. After
// false the window may be partly narrowed and should not be used for a choice.
bool NarrowByLength(Window& window, Exclusions& excluded, tagComparisonEnum comparison, const Dimension& v) {
    const Units units = v.GetUnits();
    Dimension& low = window.lower;
    Dimension& high = window.upper;
    // Both flags are computed from the bounds as they came in, whereas remains reads them through
    // references and so sees the narrowed ones.
    const bool atOrAboveLow = Near(v, low, units) || v > low;
    const bool atOrBelowHigh = Near(v, high, units) || v < high;
    // Nothing is left when the window has shrunk to v itself and v is excluded.
    const auto remains = [&] { return !(Near(v, low, units) && Near(v, high, units)); };
    switch (comparison) {
        case EQUAL_TO:
            if (!atOrAboveLow || !atOrBelowHigh) {
                return false;
            }
            // The window shrinks to v itself, even when v matched a bound just within the
            // tolerance.
            low = high = v;
            return true;
        case NOT_EQUAL_TO:
            // A v outside the window excludes nothing. One inside becomes a hole of a single
            // length; for a window of 5 to 5 and v of 5, remains returns false.
            if (atOrAboveLow && atOrBelowHigh) {
                excluded.push_back({v, v});
            }
            return remains();
        case LESS_THAN:
            if (Near(low, v, units) || low > v) {
                return false;
            }
            if (Near(high, v, units) || high > v) {
                // A strict limit becomes the next whole unit below v: the window 0 to 10 with
                // LESS_THAN 6 becomes 0 to 5. The window 5.5 to 10 would get the upper bound 5,
                // which is reversed, so the check below returns false.
                high = WholeUnitsFrom(v, units, -1);
            }
            return remains() && !(high < low);
        case GREATER_THAN:
            if (Near(high, v, units) || high < v) {
                return false;
            }
            if (Near(low, v, units) || low < v) {
                // The mirror case: the window 0 to 10 with GREATER_THAN 6 becomes 7 to 10.
                low = WholeUnitsFrom(v, units, 1);
            }
            return remains() && !(high < low);
        case LESS_THAN_OR_EQUAL_TO:
            // A bound within the tolerance of v satisfies the comparison itself.
            if (!Near(low, v, units) && low > v) {
                return false;
            }
            if (!Near(high, v, units) && high > v) {
                // The lower bound may lie above v by less than the tolerance; taking the larger of
                // the two keeps the window from coming out reversed.
                high = std::max(v, low);
            }
            return true;
        case GREATER_THAN_OR_EQUAL_TO:
            if (!Near(high, v, units) && high < v) {
                return false;
            }
            if (!Near(low, v, units) && low < v) {
                // Likewise, an upper bound slightly below v must not be passed by the new lower
                // bound.
                low = std::min(v, high);
            }
            return true;
        default: return false;
    }
}

bool NarrowByRange(Window& window, Exclusions& excluded, tagComparisonEnum comparison, const Operand& range) {
    const bool overlaps = !(range.upper < window.lower || window.upper < range.lower);
    // Computed in any case but meaningful just when the two overlap; otherwise its bounds are
    // reversed. The window 0 to 10 and the range 8 to 15 have 8 to 10 in common.
    const Window common{std::max(window.lower, range.lower), std::min(window.upper, range.upper)};
    if (comparison == EQUAL_TO) {
        if (overlaps) {
            window = common;
        }
        return overlaps;
    }
    if (comparison == NOT_EQUAL_TO) {
        if (overlaps) {
            excluded.push_back(common);
        }
        // True even when the exclusion covers the whole window; ChooseDimension then steps past
        // the upper bound and finds nothing.
        return true;
    }
    return false;
}

/// Narrows the window to what the comparison with the operand allows; false when nothing can remain.
bool NarrowRange(Window& window, Exclusions& excluded, tagComparisonEnum comparison, const AttributeValue* value) {
    const Operand operand = ReadOperand(value);
    switch (operand.kind) {
        // Any length differs from the unspecified value and none equals it, so inequality leaves
        // the window unchanged and other comparisons leave nothing.
        case Operand::Kind::kUnspecified: return comparison == NOT_EQUAL_TO;
        case Operand::Kind::kNumber: return NarrowByLength(window, excluded, comparison, operand.lower);
        case Operand::Kind::kRange: return NarrowByRange(window, excluded, comparison, operand);
        default: return false;
    }
}

// Both ends of an exclusion belong to it, with the tolerance. The result points into the vector
// and is valid while that is not changed; with overlapping exclusions it is the first one stored.
const Window* FindExclusion(const Exclusions& excluded, const Dimension& candidate) {
    constexpr Units kUnits = DimensionFeatureInfo::kIntervalUnits;
    for (const Window& exclusion : excluded) {
        if ((Near(candidate, exclusion.lower, kUnits) || candidate > exclusion.lower) &&
            (Near(candidate, exclusion.upper, kUnits) || candidate < exclusion.upper)) {
            return &exclusion;
        }
    }
    return nullptr;
}

/// The window's lower bound, or else the first whole number of step units after it that no exclusion holds; empty
/// when the steps pass the upper bound.
std::optional<Dimension> ChooseDimension(const Window& window, const Exclusions& excluded, Units units) {
    // The lower bound is tried as it is, even if it is no whole number of units. With the window 0
    // to 10 and an exclusion of 0 to 4, the candidates are 0, then 4, then 5, which is returned.
    Dimension candidate = window.lower;
    while (!(candidate > window.upper)) {
        const Window* exclusion = FindExclusion(excluded, candidate);
        if (exclusion == nullptr) {
            return candidate;
        }
        // Every whole step up to the exclusion's end lies inside it too: go there at once.
        const std::int64_t next = candidate.GetValue(units).GetIntValue(DimensionFeatureInfo::kTolerance) + 1;
        // Rounding down keeps the jump from passing a usable step. For an exclusion ending at 4.5
        // the jump goes to 4, still excluded, and the next round tries 5.
        const double end = std::floor(exclusion->upper.GetValue(units).GetDoubleValue());
        const Dimension stepped(std::max(static_cast<double>(next), end), units);
        // Each round must move upwards, or the loop would not end.
        if (!(candidate < stepped)) {
            return std::nullopt;  // beyond what the units can count
        }
        candidate = stepped;
    }
    return std::nullopt;
}

}  // namespace

DimensionFeatureInfo::DimensionFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine)
    : ValueBaseFeatureInfo(FEATURE_INFO_DIMENSION, setting, engine) {}

// Cached values.

const RangeOfDimension& DimensionFeatureInfo::GetSupportedRange() {
    // The host is asked once; the range then stays until ClearCachedSupportStates drops it.
    if (!m_supportedRange) {
        Dimension lower;
        Dimension upper;
        GetHost().GetDimensionRange(GetSettingIdentifier(), lower, upper);
        m_supportedRange = RangeOfDimension(lower, upper);
    }
    return *m_supportedRange;
}

const Dimension& DimensionFeatureInfo::GetCachedDimensionValue() {
    // A missing value is cached as kNoLength and looks the same as a real length of zero, so
    // callers for whom the difference matters must settle the unspecified case first, as
    // EvaluateComparison does.
    if (!m_cachedDimension) {
        m_cachedDimension = ReadDimension(GetCurrentValue().get()).value_or(kNoLength);
    }
    return *m_cachedDimension;
}

// The cached length is derived from the current value and must go whenever that does, or
// comparisons would go on using the old length.
void DimensionFeatureInfo::ClearCachedCurrentValue() {
    m_cachedDimension.reset();
    FeatureInfo::ClearCachedCurrentValue();
}

void DimensionFeatureInfo::ClearCachedSupportStates() {
    m_supportedRange.reset();
    ValueBaseFeatureInfo::ClearCachedSupportStates();
}

void DimensionFeatureInfo::InvalidateDependents() {
    // Qualified so that this class's version runs without virtual dispatch, before the base class
    // passes the change on.
    DimensionFeatureInfo::ClearCachedCurrentValue();
    FeatureInfo::InvalidateDependents();
}

// A feature is also fixed to a value when its supported range consists of that one length. The
// bounds are compared here with ==, not through Near.
bool DimensionFeatureInfo::IsValueFixed(const Dimension& value) {
    if (IsFixed()) {
        return true;
    }
    const RangeOfDimension& range = GetSupportedRange();
    return range.GetLowerBound() == value && range.GetUpperBound() == value;
}

// Comparisons.

bool DimensionFeatureInfo::CompareDimensions(const Dimension& a, tagComparisonEnum comparison, const Dimension& b,
                                             Dimension::UnitsEnum units) {
    // Nearness is settled first, so that near, less and greater exclude one another. For two
    // lengths within the tolerance, EQUAL_TO and both "or equal" comparisons hold, while
    // NOT_EQUAL_TO, LESS_THAN and GREATER_THAN fail, whichever is the larger.
    const bool near = Near(a, b, units);
    switch (comparison) {
        case EQUAL_TO: return near;
        case NOT_EQUAL_TO: return !near;
        case LESS_THAN: return !near && a < b;
        case GREATER_THAN: return !near && a > b;
        case LESS_THAN_OR_EQUAL_TO: return near || a < b;
        case GREATER_THAN_OR_EQUAL_TO: return near || a > b;
        default: return false;
    }
}

bool DimensionFeatureInfo::AcceptsOperand(const AttributeValue& operand) const {
    return operand.As<DimensionValue>() != nullptr || operand.As<RangeOfDimensionValue>() != nullptr ||
           feature_state::IsUnspecifiedOption(operand);
}

ComparisonResultEnum DimensionFeatureInfo::EvaluateComparison(tagComparisonEnum comparison, const Value& operand,
                                                              const ConditionOptions& options) {
    // The base class settles the cases that involve an unspecified feature or operand; lengths are
    // compared just when it leaves the result undecided.
    if (const ComparisonResultEnum base = EvaluateUnspecifiedComparison(comparison, operand.get(), options);
        base != COMPARISON_UNDECIDED) {
        return base;
    }
    // A null result means that the feature's own length is compared; otherwise the length comes
    // from the job-level state.
    FeatureInfo* jobLevel = feature_state::JobLevelStateToCompare(*this, options);
    const bool byJobLevel = jobLevel != nullptr;
    const Dimension value = byJobLevel ? CurrentDimensionOf(*jobLevel) : GetCachedDimensionValue();
    if (!IsComparedByLength(comparison)) {
        return COMPARISON_HOLDS;
    }
    if (!MeetsOperand(value, comparison, ReadOperand(operand.get()))) {
        return COMPARISON_FAILS;
    }
    // Tested before the fixed case, so a match found through the job-level value is not reported
    // as holding on a fixed feature.
    if (byJobLevel) {
        return COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE;
    }
    return IsValueFixed(value) ? COMPARISON_HOLDS_ON_FIXED_FEATURE : COMPARISON_HOLDS;
}

bool DimensionFeatureInfo::IsValueAllowed(const Value& value) {
    // A range is allowed where the supported range holds both its bounds.
    return feature_state::IsNumericValueAllowed<DimensionValue, RangeOfDimensionValue>(
        *this, value, [this]() -> const RangeOfDimension& { return GetSupportedRange(); },
        [](const RangeOfDimension& supported, const DimensionValue& length) {
            return supported.IsInRange(length.GetValue());
        },
        [](const RangeOfDimension& supported, const RangeOfDimensionValue& range) {
            return supported.IsInRange(range.GetLowerBound()) && supported.IsInRange(range.GetUpperBound());
        });
}

// Tells whether the capability leaves room for the comparison; the current length plays no part.
bool DimensionFeatureInfo::DoesValueSatisfyComparison(tagComparisonEnum comparison, const Value& operand,
                                                      const ConditionOptions& /*options*/) {
    const Operand read = ReadOperand(operand.get());
    const bool unspecified = read.kind == Operand::Kind::kUnspecified;
    const RangeOfDimension& supported = GetSupportedRange();
    if (comparison == EQUAL_TO) {
        return unspecified ? !IsRequired() : supported.IsInRange(read.lower);
    }
    // Inequality fails just when the feature must have a value, the operand is supported and there
    // is no other length, as with a supported range of 5 to 5 and an operand of 5.
    if (comparison == NOT_EQUAL_TO && !unspecified && IsRequired() && supported.IsInRange(read.lower)) {
        // Only a capability of that one length leaves nothing else.
        return !Near(supported.GetLowerBound(), supported.GetUpperBound(), kDefaultUnits);
    }
    return true;
}

// Records.

bool DimensionFeatureInfo::IsBlockedByRecords(const Dimension& value, const ValueRecords& records) {
    return std::ranges::any_of(records, [&value](const auto& entry) {
        const ValueRecord& record = entry.second;
        const Operand operand = ReadOperand(record.operand.get());
        switch (operand.kind) {
            case Operand::Kind::kUnspecified: return record.comparison == EQUAL_TO;
            case Operand::Kind::kRange: {
                const bool inside = operand.lower <= value && operand.upper >= value;
                // With a record for the range 2 to 5, EQUAL_TO blocks the length 6 and
                // NOT_EQUAL_TO blocks the length 3.
                return record.comparison == EQUAL_TO ? !inside : record.comparison != NOT_EQUAL_TO || inside;
            }
            case Operand::Kind::kNumber:
                return !CompareDimensions(value, record.comparison, operand.lower, operand.lower.GetUnits());
            default: return false;
        }
    });
}

// Finds the violated records and leaves it to the helper to pick the highest priority among them.
// A value without a readable length is judged as kNoLength.
FeaturePriority DimensionFeatureInfo::GetBlockingPriority(const Value& value, const ValueRecords& records) {
    const Dimension length = ReadDimension(value.get()).value_or(kNoLength);
    return feature_state::GetHighestViolatedPriority(records, [&length](const ValueRecord& record) {
        const Operand operand = ReadOperand(record.operand.get());
        switch (operand.kind) {
            case Operand::Kind::kUnspecified: return record.comparison == EQUAL_TO;
            case Operand::Kind::kRange:
                return IsEquality(record.comparison) && Holds(operand, length) != (record.comparison == EQUAL_TO);
            case Operand::Kind::kNumber:
                return !CompareDimensions(length, record.comparison, operand.lower, operand.lower.GetUnits());
            default: return false;
        }
    });
}

// The constraint passed in is set aside, so the answer concerns the wishes of the others. A
// preference for the range 2 to 5 with EQUAL_TO speaks for 3, and the same range with NOT_EQUAL_TO
// speaks for 6. A preference for the unspecified value speaks for no length.
bool DimensionFeatureInfo::IsPreferredByOtherRecord(const Dimension& value, const ConstraintMkII* constraint) const {
    return feature_state::IsPreferredByAnotherRecord(
        GetPreferenceRecords(), constraint, [&value](const ValueRecord& record) {
            const Operand operand = ReadOperand(record.operand.get());
            if (operand.kind == Operand::Kind::kNumber) {
                return CompareDimensions(value, record.comparison, operand.lower, kDefaultUnits);
            }
            if (operand.kind == Operand::Kind::kRange && IsEquality(record.comparison)) {
                const bool within = (value < operand.upper || Near(value, operand.upper, kDefaultUnits)) &&
                                    (value > operand.lower || Near(value, operand.lower, kDefaultUnits));
                return within == (record.comparison == EQUAL_TO);
            }
            return false;
        });
}

bool DimensionFeatureInfo::IsCurrentValuePreferredByOtherConstraint(const ConstraintMkII* constraint) {
    return IsPreferredByOtherRecord(GetCachedDimensionValue(), constraint);
}

bool DimensionFeatureInfo::IsBlockedOnlyByDefaultRestriction(const Value& value) {
    const Dimension length = ReadDimension(value.get()).value_or(kNoLength);
    // The helper receives the test rather than a result, so it can put the same length to
    // different sets of records.
    return feature_state::IsBlockedOnlyByDefaultRestrictionRecords(
        *this, [&length](const ValueRecords& records) { return IsBlockedByRecords(length, records); });
}

std::uint32_t DimensionFeatureInfo::RemoveConstraint(const ConstraintMkII* constraint, bool evaluateFirst) {
    // Erasing is handed over as a callback, which leaves the decision whether the records go at
    // all to the shared helper, including the evaluation that evaluateFirst asks for.
    return feature_state::RemoveValueConstraint(*this, constraint, evaluateFirst,
                                                [this, constraint] { EraseRecords(constraint); });
}

// Choosing a value.

CandidateTestEnum DimensionFeatureInfo::TestCandidateValue(const Value& candidate, const Value& operand,
                                                           tagComparisonEnum comparison,
                                                           ConditionOptions::TreatmentOfUnspecifiedEnum treatment) {
    // The fallback must come before the test for an unspecified candidate, since it may put the
    // job-level value in the candidate's place, which is then tested as a length.
    const Value value = feature_state::WithJobLevelFallback(*this, candidate, treatment);
    if (IsUnspecifiedNumericOperand(value.get())) {
        return feature_state::TestUnspecifiedCandidate(*this, operand.get(), comparison, treatment);
    }
    const Dimension length = ReadDimension(value.get()).value_or(kNoLength);
    const Operand read = ReadOperand(operand.get());
    // A length satisfies a comparison with the unspecified value unless that comparison is
    // EQUAL_TO.
    const bool meets =
        read.kind == Operand::Kind::kUnspecified ? comparison != EQUAL_TO : MeetsOperand(length, comparison, read);
    // The checks run from the hardest obstacle to the softest, and the first one met is the
    // answer. A length blocked by both a restriction and a default restriction is reported as
    // blocked by the restriction.
    if (!meets || !GetSupportedRange().IsInRange(length)) {
        return CANDIDATE_FAILS_COMPARISON;
    }
    if (IsBlockedByRecords(length, GetRestrictionRecords())) {
        return CANDIDATE_BLOCKED_BY_RESTRICTION;
    }
    return IsBlockedByRecords(length, GetDefaultRestrictionRecords()) ? CANDIDATE_BLOCKED_BY_DEFAULT_RESTRICTION
                                                                      : CANDIDATE_ACCEPTED;
}

CandidateTestEnum DimensionFeatureInfo::TryEveryValue(const Value& operand, tagComparisonEnum comparison,
                                                      const ConditionOptions& /*options*/, Value& chosen,
                                                      bool includeDefaultRestrictions) {
    const Operand read = ReadOperand(operand.get());
    const bool hasLength = read.kind == Operand::Kind::kNumber || read.kind == Operand::Kind::kRange;
    // The search steps in the operand's own units, so an operand given in millimetres leads to
    // whole millimetres. Without a length in the operand, the units of the supported lower bound
    // are used.
    const Units stepUnits = hasLength ? read.lower.GetUnits() : GetSupportedRange().GetLowerBound().GetUnits();
    return feature_state::ChooseWithinRecords(
        *this, comparison, operand.get(), includeDefaultRestrictions,
        [this] {
            // Each call starts from the full supported range with no exclusions, so nothing
            // narrowed in one attempt carries over to another.
            return Domain{WindowOf(GetSupportedRange()), {}};
        },
        [](Domain& domain, tagComparisonEnum narrowing, const AttributeValue* value) {
            return NarrowRange(domain.window, domain.excluded, narrowing, value);
        },
        [&](const Domain& domain) {
            const std::optional<Dimension> length = ChooseDimension(domain.window, domain.excluded, stepUnits);
            // The caller's value is replaced just when a length was found; a failed attempt leaves
            // it as it was.
            if (length) {
                chosen = MakeShared<DimensionValue>(*length);
            }
            return length.has_value();
        });
}

void DimensionFeatureInfo::KeepLeastBlockedCandidate(CandidateTestEnum code, const Value& operand,
                                                     tagComparisonEnum comparison, const ConditionOptions& options,
                                                     Value& candidate, BestBlocked& best) {
    feature_state::KeepLeastBlockedChoice(*this, code, operand, comparison, options, candidate, best);
}

void DimensionFeatureInfo::NormalizeValue(MutableValue& value) {
    feature_state::CollapseRangeToLowerBound<DimensionValue, RangeOfDimensionValue>(value);
}

void DimensionFeatureInfo::RecordUnspecifiedPreviousValue() {
    // A value object without a length is stored, rather than no object, so that "was unspecified"
    // can be told from "nothing saved yet".
    SetCachedPreviousValue(MakeShared<DimensionValue>());
}

// Capabilities.

std::uint32_t DimensionFeatureInfo::RecordConstraint(tagComparisonEnum comparison, const Value& operand,
                                                     const ConditionOptions& /*options*/,
                                                     const ConstraintMkII* constraint) {
    // The shared helper handles the general part of a capability restriction and calls back for
    // the step that is particular to lengths.
    return feature_state::RecordCapabilityRestriction(*this, comparison, operand, constraint,
                                                      [this](tagComparisonEnum narrowing, const AttributeValue& value) {
                                                          RestrictCapabilityRange(narrowing, value);
                                                      });
}

// The capability is a single interval, so a restriction takes effect just when what remains is
// again one interval. Cutting a piece out of the middle changes nothing here; the capability then
// stays wider than the restriction.
void DimensionFeatureInfo::RestrictCapabilityRange(tagComparisonEnum comparison, const AttributeValue& operand) {
    // The bounds are copied, so they stay valid even if the cached range is dropped later on.
    const auto [low, high] = WindowOf(GetSupportedRange());
    const auto near = [](const Dimension& a, const Dimension& b) { return Near(a, b, kDefaultUnits); };
    const auto step = [](const Dimension& bound, std::int32_t offset) {
        return WholeUnitsFrom(bound, kDefaultUnits, offset);
    };
    const Operand read = ReadOperand(&operand);
    const auto [a, b] = std::pair(read.lower, read.upper);
    std::optional<Window> narrowed;
    if (read.kind == Operand::Kind::kNumber) {
        // A length outside the supported range narrows nothing, whichever comparison is asked.
        const bool within = (near(a, low) || a > low) && (near(a, high) || a < high);
        if (within && comparison == EQUAL_TO) {
            narrowed = Window{a, a};
        } else if (within && comparison == NOT_EQUAL_TO && near(a, low)) {
            narrowed = Window{step(low, 1), high};
        } else if (within && comparison == NOT_EQUAL_TO && near(a, high)) {
            narrowed = Window{low, step(high, -1)};
        }
    } else if (read.kind == Operand::Kind::kRange && comparison == EQUAL_TO) {
        // Skipped when the operand already covers the supported range, as there is nothing to
        // narrow. Otherwise the intersection is taken: 0 to 20 with 5 to 30 gives 5 to 20. With 30
        // to 40 it gives the reversed pair 30 and 20, which the check at the end rejects.
        if (!(near(low, a) && near(high, b)) && (low < a || high > b)) {
            narrowed = Window{low < a ? a : low, high > b ? b : high};
        }
    } else if (read.kind == Operand::Kind::kRange && comparison == NOT_EQUAL_TO) {
        const bool overlaps = !(b < low || high < a);
        const bool reachesLow = near(a, low) || a < low;
        const bool reachesHigh = near(b, high) || b > high;
        // The excluded range must reach exactly one end. From 0 to 20, excluding 0 to 5 leaves 6
        // to 20 and excluding 15 to 25 leaves 0 to 14, each a whole default unit away from the
        // excluded bound.
        if (overlaps && reachesLow && !reachesHigh) {
            narrowed = Window{step(b, 1), high};
        } else if (overlaps && reachesHigh && !reachesLow) {
            narrowed = Window{low, step(a, -1)};
        }
    }
    // A restriction that would reverse the bounds, or leave nothing, leaves the capability as it is.
    if (narrowed && !(narrowed->upper < narrowed->lower)) {
        GetHost().AddDimensionRangeCapability(GetSettingIdentifier(), narrowed->lower, narrowed->upper);
    }
}

}  // namespace orvane
