/*
 * Computes an integer from two features joined by an arithmetic operator, and can work backwards
 * to find the operand value that gives a wanted result. Specialize binds a runtime state to each
 * operand; evaluation reads both current values and runs them through Apply. Satisfying a
 * comparison picks the operand that gives way, inverts the operator with Solve, and uses
 * ForOperand to turn the comparison round where needed. The support, applicability, change and
 * priority queries dereference the bound states directly, so Specialize must run before them.
 */
#include "orvane/ConstraintEngine/Conditions/Expression.h"

#include <cmath>
#include <limits>
#include <optional>

#include "ConstraintEngine/Conditions/TwoSidedConditions.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/Identifiers/AttributeValueEnum.h"
#include "orvane/Platform/Number.h"

namespace orvane {

namespace {

using IntLimits = std::numeric_limits<std::int32_t>;

/// A percentage is a ratio times this.
constexpr double kPercent = 100.0;

// The zero only fills the value object; the cleared flag is what counts, and ReadInteger turns
// such a value back into none.
OrvSharedPtr<AttributeValue> UnspecifiedResult() {
    auto result = MakeShared<IntegerValue>(0);
    result->SetIsSpecified(false);
    return result;
}

/// The number of a specified integer value; none for anything else.
std::optional<std::int32_t> ReadInteger(const AttributeValue* value) {
    if (value == nullptr || !value->IsSpecified()) {
        return std::nullopt;
    }
    const IntegerValue* integer = value->As<IntegerValue>();
    return integer != nullptr ? std::optional<std::int32_t>(integer->GetValue()) : std::nullopt;
}

/// A double rounded as the platform rounds numbers; none when it is not finite or outside the 32-bit range.
std::optional<std::int32_t> ToInteger(double value) {
    // Dividing doubles by zero gives an infinity or NaN, which stops here, so Apply and Solve need
    // no zero test of their own.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double whole = Number(value).Rounded(0, kRoundingTerm).GetDoubleValue();
    // The range is tested after rounding and before the cast, because casting an out-of-range
    // double to an integer is undefined. Both 32-bit limits are exact as doubles, so the
    // comparison loses nothing.
    if (whole < static_cast<double>(IntLimits::min()) || whole > static_cast<double>(IntLimits::max())) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(whole);
}

/// Sums, differences and products wrap in 32 bits, as the integers of the platform do.
std::int32_t Wrap(std::uint32_t value) {
    // Callers do the arithmetic unsigned, where overflow is defined; the same overflow in signed
    // integers would be undefined. 2147483647 + 1 becomes 2147483648 unsigned and comes back as
    // -2147483648.
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> Apply(Expression::OperatorEnum op, std::int32_t left, std::int32_t right) {
    const auto l = static_cast<std::uint32_t>(left);
    const auto r = static_cast<std::uint32_t>(right);
    // Division and percentage are worked out in double and rounded once at the end, so 1 as a
    // percentage of 4 is 0.25 * 100 = 25, where integer division would have given 0.
    switch (op) {
        case Expression::OPERATOR_ADD: return Wrap(l + r);
        case Expression::OPERATOR_SUBTRACT: return Wrap(l - r);
        case Expression::OPERATOR_MULTIPLY: return Wrap(l * r);
        case Expression::OPERATOR_DIVIDE: return ToInteger(static_cast<double>(left) / right);
        case Expression::OPERATOR_PERCENT: return ToInteger(static_cast<double>(left) / right * kPercent);
    }
    // Reached only when the operator holds a value outside the enumerators above.
    return 0;
}

/// The value of the changed operand for which the result is `target`, the other operand being `kept`.
std::optional<std::int32_t> Solve(Expression::OperatorEnum op, bool forLeft, std::int32_t target, std::int32_t kept) {
    const auto t = static_cast<std::uint32_t>(target);
    const auto k = static_cast<std::uint32_t>(kept);
    const double td = target;
    const double kd = kept;
    // Subtraction, division and percentage need to know which operand is sought. For 10 - 4 = 6,
    // the left operand comes back as 6 + 4 = 10 and the right one as 10 - 6 = 4.
    switch (op) {
        case Expression::OPERATOR_ADD: return Wrap(t - k);
        case Expression::OPERATOR_SUBTRACT: return forLeft ? Wrap(t + k) : Wrap(k - t);
        // Multiplication is symmetric, so the side does not matter. A kept operand of 0 gives no
        // solution, and rounding can leave the product off the target: no integer times 3 makes
        // 10.
        case Expression::OPERATOR_MULTIPLY: return ToInteger(td / kd);
        case Expression::OPERATOR_DIVIDE: return ToInteger(forLeft ? td * kd : kd / td);
        // With a target of 25 percent, a right operand of 80 gives a left one of 25 * 80 / 100 =
        // 20, and a left operand of 20 gives a right one of 20 / 25 * 100 = 80.
        case Expression::OPERATOR_PERCENT: return ToInteger(forLeft ? td * kd / kPercent : kd / td * kPercent);
    }
    return 0;
}

/// Whether the result falls as the operand rises, the other operand holding `other`.
bool FallsAsOperandRises(Expression::OperatorEnum op, bool isLeft, std::int32_t other) {
    // The sign of the other operand matters for products and quotients. With a left operand of 12,
    // raising the right one from 3 to 4 lowers the quotient from 4 to 3; with -12 it rises from -4
    // to -3.
    switch (op) {
        case Expression::OPERATOR_SUBTRACT: return !isLeft;
        case Expression::OPERATOR_MULTIPLY: return other < 0;
        case Expression::OPERATOR_DIVIDE:
        case Expression::OPERATOR_PERCENT: return isLeft ? other < 0 : other > 0;
        default: return false;
    }
}

/// The comparison an operand must meet for the result to meet `comparison`.
tagComparisonEnum ForOperand(tagComparisonEnum comparison, Expression::OperatorEnum op, bool isLeft,
                             std::int32_t other) {
    // If 10 minus the right operand must be at least 4, the right operand must be at most 6, so
    // the comparison is mirrored.
    return FallsAsOperandRises(op, isLeft, other) ? two_sided::MirroredComparison(comparison) : comparison;
}

CXString SideText(const OrvSharedPtr<FeatureInfo>& state, const ConstrainableFeature& feature) {
    return state ? state->GetSettingIdentifier().GetDumpDisplayString() : feature.GetDebugDisplayString();
}

}  // namespace

// Both operands get an empty feature object instead of null, so code that dereferences them works
// on a default expression too.
Expression::Expression() : m_left(MakeShared<ConstrainableFeature>()), m_right(MakeShared<ConstrainableFeature>()) {}

Expression::Expression(const ConstrainableFeature& left, OperatorEnum op, const ConstrainableFeature& right)
    : m_left(MakeShared<ConstrainableFeature>(left)),
      m_right(MakeShared<ConstrainableFeature>(right)),
      m_operator(op) {}

bool Expression::IsEqual(const Expression& other) const {
    if (m_operator != other.m_operator) {
        return false;
    }
    // Settings are compared only when all four states are bound; otherwise the feature
    // descriptions decide. Operands are matched by position, so swapping two different ones makes
    // the expressions unequal, even for addition.
    if (m_leftState && m_rightState && other.m_leftState && other.m_rightState) {
        return m_leftState->GetSettingIdentifier() == other.m_leftState->GetSettingIdentifier() &&
               m_rightState->GetSettingIdentifier() == other.m_rightState->GetSettingIdentifier();
    }
    return m_left && m_right && other.m_left && other.m_right && *m_left == *other.m_left && *m_right == *other.m_right;
}

OrvSharedPtr<Expression> Expression::Clone() const {
    return MakeShared<Expression>(*this);
}

// Only the features and the operator carry over; the new expression has no bound states and must
// be specialized again.
OrvSharedPtr<Expression> Expression::CloneToPreSpecializeState() const {
    return MakeShared<Expression>(*m_left, m_operator, *m_right);
}

bool Expression::DoesFeatureParticipate(const SettingIdentifier& setting) const {
    // Once both sides are bound, only their two concrete settings count; before that, any setting
    // the descriptions represent does.
    if (m_leftState && m_rightState) {
        return setting == m_rightState->GetSettingIdentifier() || setting == m_leftState->GetSettingIdentifier();
    }
    return m_left->IsRepresented(setting) || m_right->IsRepresented(setting);
}

bool Expression::DoesContextParticipate(const SettingIdentifier& context) const {
    return m_left->IsContextInvolved(context) || m_right->IsContextInvolved(context);
}

bool Expression::AreFeaturesSupported() const {
    return m_leftState->IsSupported() && m_rightState->IsSupported();
}

bool Expression::AreFeaturesApplicable() const {
    return m_leftState->IsApplicable() && m_leftState->IsEnclosingContextSpecified() && m_rightState->IsApplicable() &&
           m_rightState->IsEnclosingContextSpecified();
}

bool Expression::IsValueChanged() const {
    return m_leftState->IsRefreshed() || m_rightState->IsRefreshed();
}

Expression::ValueChangeEnum Expression::HasValueChanged() const {
    const int refreshed = (m_leftState->IsRefreshed() ? 1 : 0) + (m_rightState->IsRefreshed() ? 1 : 0);
    switch (refreshed) {
        case 0: return EVC_UNCHANGED;
        case 1: return EVC_ONE_CHANGED;
        default: return EVC_BOTH_CHANGED;
    }
}

void Expression::GetParticipatingFeatureIds(std::vector<FeatureId>& features) const {
    features.push_back(m_left->GetFeatureId());
    features.push_back(m_right->GetFeatureId());
}

void Expression::GetRepresentedFeatures(RepresentedFeatures& features,
                                        ConditionOptions::TreatmentOfUnsupportedFeatureEnum treatment) const {
    // Entries are added left first, then right, the same order in which Specialize reads the
    // states.
    for (const OrvSharedPtr<ConstrainableFeature>& feature : {m_left, m_right}) {
        RepresentedFeature& entry = features.emplace_back();
        feature->GetAllRepresentedFeatures(entry.states, treatment);
    }
}

void Expression::Initialize(ConstraintEngineMkII* engine, ObserverPriorityEnum /*priority*/) {
    IConstraintEngineMkIIHost& host = engine->GetHost();
    host.InternConstrainableFeature(m_left);
    host.InternConstrainableFeature(m_right);
}

// Uses two consecutive entries, left then right, and moves the position past both: starting at 4,
// it binds 4 and 5 and leaves 6. The list must therefore hold at least two entries from that
// position on.
void Expression::Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states, std::size_t& position) {
    m_leftState = states[position];
    m_rightState = states[position + 1];
    m_leftState->AddConstraintPriority(constraint);
    m_rightState->AddConstraintPriority(constraint);
    position += 2;
}

void Expression::ClearCachedFeatureAndValueStates(const ConstraintMkII* constraint, bool evaluateFirst) {
    m_leftState->RemoveConstraint(constraint, evaluateFirst);
    m_rightState->RemoveConstraint(constraint, evaluateFirst);
}

FeaturePriority Expression::GetLowestNaturalPriority() const {
    const FeaturePriority left = m_leftState->GetNaturalPriority();
    const FeaturePriority right = m_rightState->GetNaturalPriority();
    // Picks the lower of the two; when neither is higher, the right one is returned.
    return right.IsHigherThan(left) ? left : right;
}

FeaturePriority Expression::GetLowestPriority() const {
    const FeaturePriority left = m_leftState->GetPriority();
    const FeaturePriority right = m_rightState->GetPriority();
    return right.IsHigherThan(left) ? left : right;
}

OrvSharedPtr<AttributeValue> Expression::EvaluateExpression() const {
    // Missing support or a missing current value on either side ends in an unspecified result,
    // before any value is read.
    if (!m_leftState->IsSupported() || !m_rightState->IsSupported() || !m_leftState->HasCurrentValue() ||
        !m_rightState->HasCurrentValue()) {
        return UnspecifiedResult();
    }
    const std::optional<std::int32_t> left = ReadInteger(m_leftState->GetCurrentValue().get());
    const std::optional<std::int32_t> right = ReadInteger(m_rightState->GetCurrentValue().get());
    if (!left || !right) {
        return UnspecifiedResult();
    }
    // Apply gives none for a zero divisor or a quotient outside 32 bits, and that too is reported
    // as an unspecified value.
    const std::optional<std::int32_t> result = Apply(m_operator, *left, *right);
    return result ? OrvSharedPtr<AttributeValue>(MakeShared<IntegerValue>(*result)) : UnspecifiedResult();
}

bool Expression::AttemptToSatisfyExpression(ConstraintEngineMkII* /*engine*/, ConditionStateEnum requested,
                                            tagComparisonEnum comparison,
                                            const OrvSharedPtr<const AttributeValue>& target,
                                            const ConditionOptions& options, const ConstraintMkII* constraint,
                                            bool recordOnly, bool forced, FeaturePriority& priority) {
    // This request is handled before the support and kind checks and needs no solving. It goes to
    // both states with the target as given, always forced and never record-only, whatever the
    // caller passed, and their results are ignored.
    if (requested == CONDITION_STATE_NOT_APPLICABLE) {
        m_leftState->AttemptToRectifyComparison(requested, comparison, target, options, constraint, false, true, true,
                                                priority);
        m_rightState->AttemptToRectifyComparison(requested, comparison, target, options, constraint, false, true, true,
                                                 priority);
        return true;
    }
    if (!AreFeaturesSupported()) {
        return false;
    }
    // Only integer states can take the integer that solving gives.
    if (m_leftState->GetKind() != FEATURE_INFO_INTEGER || m_rightState->GetKind() != FEATURE_INFO_INTEGER) {
        return false;
    }
    // Values and priorities are taken before either state is touched, so the kept side is later
    // recorded with the same value the solution was worked out from.
    const FeatureInfo::Value leftValue = m_leftState->GetCurrentValue();
    const FeatureInfo::Value rightValue = m_rightState->GetCurrentValue();
    const FeaturePriority leftPriority = m_leftState->GetPriority();
    const FeaturePriority rightPriority = m_rightState->GetPriority();
    // The left operand gives way only when the right one ranks higher; on a tie the right operand
    // changes.
    const bool changeLeft = rightPriority.IsHigherThan(leftPriority);

    FeatureInfo& changed = changeLeft ? *m_leftState : *m_rightState;
    FeatureInfo& kept = changeLeft ? *m_rightState : *m_leftState;
    const FeatureInfo::Value& changedValue = changeLeft ? leftValue : rightValue;
    const FeatureInfo::Value& keptValue = changeLeft ? rightValue : leftValue;
    const std::optional<std::int32_t> t = ReadInteger(target.get());
    const std::optional<std::int32_t> k = ReadInteger(keptValue.get());
    // Without a specified integer on both the target and the kept side there is nothing to solve,
    // so the states stay untouched and the call still reports success.
    if (!t || !k) {
        return true;
    }
    const std::optional<std::int32_t> n = Solve(m_operator, changeLeft, *t, *k);
    if (!n) {
        return true;  // No integer solves it (a zero divisor, or out of range): nothing changes.
    }
    const FeatureInfo::Value solution = MakeShared<IntegerValue>(*n);
    // An operand that already equals the solution is only recorded, not written again. The null
    // test covers an operand that has no value yet.
    const bool alreadyHolds = changedValue && changedValue->IsEqual(*solution);
    if (!changed.AttemptToRectifyComparison(requested, ForOperand(comparison, m_operator, changeLeft, *k), solution,
                                            options, constraint, recordOnly || alreadyHolds, forced, true, priority)) {
        return false;
    }
    // The kept side is only ever recorded, with its own value as the bound and the comparison
    // worked out against the new value of the changed side. For a sum of at most 10 with the right
    // kept at 4, the left is asked for at most 6 and the right is recorded as at most 4.
    kept.AttemptToRectifyComparison(requested, ForOperand(comparison, m_operator, !changeLeft, *n), keptValue, options,
                                    constraint, true, forced, true, priority);
    return true;
}

CXString Expression::GetDebugDisplayStringForOperatorEnum(OperatorEnum op) {
    switch (op) {
        case OPERATOR_ADD: return L"OPERATOR_ADD";
        case OPERATOR_SUBTRACT: return L"OPERATOR_SUBTRACT";
        case OPERATOR_MULTIPLY: return L"OPERATOR_MULTIPLY";
        case OPERATOR_DIVIDE: return L"OPERATOR_DIVIDE";
        case OPERATOR_PERCENT: return L"OPERATOR_PERCENT";
    }
    return L"[not cached]!";
}

CXString Expression::GetDebugDisplayString() const {
    CXString text = SideText(m_leftState, *m_left);
    text += L" ";
    text += GetDebugDisplayStringForOperatorEnum(m_operator);
    text += L" ";
    text += SideText(m_rightState, *m_right);
    return text;
}

void Expression::Dump(bool verbose, std::size_t indent) const {
    // Before Specialize the states are null and are skipped, so an unbound expression dumps
    // nothing.
    for (const OrvSharedPtr<FeatureInfo>& state : {m_leftState, m_rightState}) {
        if (state) {
            state->DumpToLog(verbose, indent);
        }
    }
}

}  // namespace orvane
