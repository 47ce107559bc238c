#include "orvane/ConstraintEngine/Conditions/CalculatedCondition.h"

#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"

namespace orvane {

namespace {

using Value = FeatureInfo::Value;

ConditionStateEnum StateOfComparison(ComparisonResultEnum result) {
    switch (result) {
        case COMPARISON_HOLDS:
        case COMPARISON_HOLDS_ON_FIXED_FEATURE: return CONDITION_STATE_TRUE;
        case COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE: return CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE;
        default: return CONDITION_STATE_FALSE;
    }
}

ConditionStateEnum PlainRequest(ConditionStateEnum requested) {
    switch (requested) {
        case CONDITION_STATE_FORCED_TRUE: return CONDITION_STATE_TRUE;
        case CONDITION_STATE_FORCED_FALSE: return CONDITION_STATE_FALSE;
        default: return requested;
    }
}

/// The condition reads "own comparison expression"; the expression sees the comparison the other way round.
tagComparisonEnum AsSeenByExpression(tagComparisonEnum comparison) {
    switch (comparison) {
        case LESS_THAN: return GREATER_THAN;
        case GREATER_THAN: return LESS_THAN;
        case LESS_THAN_OR_EQUAL_TO: return GREATER_THAN_OR_EQUAL_TO;
        case GREATER_THAN_OR_EQUAL_TO: return LESS_THAN_OR_EQUAL_TO;
        default: return comparison;
    }
}

Value OrUnspecified(const Value& value) {
    return value ? value : Value(MakeShared<OptionValue>(ValueId(VAL_UNSPECIFIED)));
}

}  // namespace

CalculatedCondition::CalculatedCondition()
    : SimpleCondition(ConstrainableFeature(), EQUAL_TO, ConditionOptions(), DC_CALCULATED_CONDITION) {}

CalculatedCondition::CalculatedCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                                         const Expression& expression, const ConditionOptions& options,
                                         DerivedClassEnum derivedClass)
    : SimpleCondition(feature, comparison, options, derivedClass), m_expression(expression) {}

CalculatedCondition::CalculatedCondition(const CalculatedCondition& other) = default;

CalculatedCondition& CalculatedCondition::operator=(const CalculatedCondition& other) {
    SimpleCondition::operator=(other);
    m_expression = other.m_expression;
    return *this;
}

CalculatedCondition::~CalculatedCondition() = default;

bool CalculatedCondition::DoesFeatureParticipate(const SettingIdentifier& setting) const {
    if (m_expression.DoesFeatureParticipate(setting)) {
        return true;
    }
    const OrvSharedPtr<FeatureInfo>& state = GetFeatureInfo();
    return state ? setting == state->GetSettingIdentifier() : GetConstrainableFeature()->IsRepresented(setting);
}

bool CalculatedCondition::DoesContextParticipate(const SettingIdentifier& context) const {
    return GetConstrainableFeature()->IsContextInvolved(context) || m_expression.DoesContextParticipate(context);
}

bool CalculatedCondition::IsConditionInvalidDueToUnsupportedFeatures() {
    SetConditionEvaluationOverrideEnum(CEO_NONE);
    if (m_expression.AreFeaturesSupported()) {
        return SimpleCondition::IsConditionInvalidDueToUnsupportedFeatures();
    }
    switch (GetConditionOptions().GetInterpretedTreatmentOfUnsupportedFeature()) {
        case ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED:
            SetConditionEvaluationOverrideEnum(CEO_FORCE_TRUE);
            return false;
        case ConditionOptions::CONDITION_FALSE_IF_FEATURE_UNSUPPORTED:
            SetConditionEvaluationOverrideEnum(CEO_FORCE_FALSE);
            return false;
        default: return true;
    }
}

bool CalculatedCondition::DoesConditionReferenceUnsupportedFeatures() const {
    return !m_expression.GetLeftFeatureInfo()->IsSupported() || !m_expression.GetRightFeatureInfo()->IsSupported() ||
           !GetBoundState().IsSupported();
}

IConditionMkII::ConditionExecutableStateEnum CalculatedCondition::GetConditionExecutableState() {
    SetConditionEvaluationOverrideEnum(CEO_NONE);
    if (!m_expression.AreFeaturesSupported()) {
        switch (GetConditionOptions().GetInterpretedTreatmentOfUnsupportedFeature()) {
            case ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED:
                SetConditionEvaluationOverrideEnum(CEO_FORCE_TRUE);
                return CES_EXECUTABLE_FEATURE_UNSUPPORTED;
            case ConditionOptions::CONDITION_FALSE_IF_FEATURE_UNSUPPORTED:
                SetConditionEvaluationOverrideEnum(CEO_FORCE_FALSE);
                return CES_EXECUTABLE_FEATURE_UNSUPPORTED;
            default: return CES_INVALID_FEATURE_UNSUPPORTED;
        }
    }
    const ConditionExecutableStateEnum own = SimpleCondition::GetConditionExecutableState();
    if (own != CES_EXECUTABLE) {
        return own;
    }
    // The result is an integer and is solved for in integers: all three features must hold integers.
    const bool integers = GetBoundState().GetKind() == FEATURE_INFO_INTEGER &&
                          m_expression.GetLeftFeatureInfo()->GetKind() == FEATURE_INFO_INTEGER &&
                          m_expression.GetRightFeatureInfo()->GetKind() == FEATURE_INFO_INTEGER;
    return integers ? CES_EXECUTABLE : CES_INVALID_FEATURE_UNSUPPORTED;
}

bool CalculatedCondition::AreFeaturesApplicable() const {
    FeatureInfo& own = GetBoundState();
    return own.IsApplicable() && own.IsEnclosingContextSpecified() && m_expression.AreFeaturesApplicable();
}

IConditionMkII::ValueChangeEnum CalculatedCondition::IsValueChanged() const {
    const bool own = GetBoundState().IsRefreshed();
    const bool operands = m_expression.IsValueChanged();
    if (own && operands) {
        return VC_CHANGED;
    }
    return own || operands ? VC_PARTLY_CHANGED : VC_UNCHANGED;
}

void CalculatedCondition::GetParticipatingFeatureIds(std::vector<FeatureId>& features) const {
    SimpleCondition::GetParticipatingFeatureIds(features);
    m_expression.GetParticipatingFeatureIds(features);
}

void CalculatedCondition::Initialize(ConstraintEngineMkII* engine, ObserverPriorityEnum priority) {
    SimpleCondition::Initialize(engine, priority);
    m_expression.Initialize(engine, priority);
}

ConditionStateEnum CalculatedCondition::EvaluateCondition() {
    switch (GetConditionEvaluationOverrideEnum()) {
        case CEO_FORCE_TRUE: return CONDITION_STATE_FORCED_TRUE;
        case CEO_FORCE_FALSE: return CONDITION_STATE_FORCED_FALSE;
        default: break;
    }
    const Value result = OrUnspecified(m_expression.EvaluateExpression());
    return StateOfComparison(GetBoundState().EvaluateComparison(GetComparisonEnum(), result, GetConditionOptions()));
}

IConditionMkII::RectifyConditionResultEnum CalculatedCondition::AttemptToRectifyCondition(
    ConditionStateEnum requested, const ConstraintMkII* constraint, bool recordOnly, RectifyConditionEnum mode,
    FeaturePriority& priority, OrvSharedPtr<IConditionMkII>& /*actedOn*/) {
    FeatureInfo& own = GetBoundState();
    ConstraintEngineMkII* engine = GetConstraintEngineMkII();
    const ConditionOptions& options = GetConditionOptions();
    const tagComparisonEnum comparison = GetComparisonEnum();
    const tagComparisonEnum forExpression = AsSeenByExpression(comparison);
    const bool forced = mode == RECTIFY_FORCE;
    const ConditionStateEnum state = PlainRequest(requested);

    if (state == CONDITION_STATE_NOT_APPLICABLE) {
        const Value ownValue = own.GetCurrentValue();
        own.AttemptToRectifyComparison(state, comparison, ownValue, options, constraint, false, forced, true, priority);
        m_expression.AttemptToSatisfyExpression(engine, state, forExpression, ownValue, options, constraint, false,
                                                forced, priority);
        return RCR_RECTIFIED;
    }
    if (own.GetKind() != FEATURE_INFO_INTEGER) {
        return RCR_NOT_RECTIFIED;  // It could not take the integer result.
    }

    if (ChangesExpressionSide()) {
        const Value target = OrUnspecified(own.GetCurrentValue());
        if (!m_expression.AttemptToSatisfyExpression(engine, state, forExpression, target, options, constraint,
                                                     recordOnly, forced, priority)) {
            return RCR_NOT_RECTIFIED;
        }
        const Value result = m_expression.EvaluateExpression();
        own.AttemptToRectifyComparison(state, comparison, result, options, constraint, recordOnly, forced, true,
                                       priority);
        return RCR_RECTIFIED;
    }
    const Value result = m_expression.EvaluateExpression();
    if (!own.AttemptToRectifyComparison(state, comparison, result, options, constraint, recordOnly, forced, true,
                                        priority)) {
        return RCR_NOT_RECTIFIED;
    }
    // The operands already give the result: they only record the constraint.
    m_expression.AttemptToSatisfyExpression(engine, state, forExpression, result, options, constraint, true, forced,
                                            priority);
    return RCR_RECTIFIED;
}

bool CalculatedCondition::ChangesExpressionSide() const {
    FeatureInfo& own = GetBoundState();
    const bool ownChanged = own.IsRefreshed();
    if (GetConditionOptions().GetInterpretedFeatureRelationBehavior() !=
        ConditionOptions::FEATURE_RELATION_SET_LOWEST_PRIORITY_FEATURE) {
        return ownChanged;
    }
    const Expression::ValueChangeEnum operands = m_expression.HasValueChanged();
    if (ownChanged && operands != Expression::EVC_BOTH_CHANGED) {
        return true;
    }
    if (!ownChanged && operands != Expression::EVC_UNCHANGED) {
        return false;
    }
    // Nobody, or everybody, changed: the lower-ranking side gives way.
    const FeaturePriority ownPriority = own.GetPriority();
    return ownPriority.IsHigherThan(m_expression.GetLowestPriority());
}

FeaturePriority CalculatedCondition::GetLowestNaturalPriority() const {
    const FeaturePriority own = GetBoundState().GetNaturalPriority();
    if (GetConditionOptions().GetInterpretedFeatureRelationBehavior() ==
        ConditionOptions::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE) {
        return own;
    }
    const FeaturePriority expression = m_expression.GetLowestNaturalPriority();
    return expression.IsHigherThan(own) ? own : expression;
}

FeaturePriority CalculatedCondition::GetLowestPriority() const {
    FeatureInfo& ownState = GetBoundState();
    const FeaturePriority own = ownState.GetPriority();
    const auto behavior = GetConditionOptions().GetInterpretedFeatureRelationBehavior();
    if (behavior == ConditionOptions::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE) {
        return own;
    }
    if (behavior == ConditionOptions::FEATURE_RELATION_PREFER_SET_LEFT_FEATURE &&
        ownState.IsRefreshed() == m_expression.IsValueChanged()) {
        return own;
    }
    const FeaturePriority expression = m_expression.GetLowestPriority();
    return expression.IsHigherThan(own) ? own : expression;
}

void CalculatedCondition::GetRepresentedFeatures(RepresentedFeatures& features) const {
    SimpleCondition::GetRepresentedFeatures(features);
    m_expression.GetRepresentedFeatures(features, GetConditionOptions().GetInterpretedTreatmentOfUnsupportedFeature());
}

void CalculatedCondition::Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states,
                                     std::size_t& position, bool isTrigger) {
    SimpleCondition::Specialize(constraint, states, position, isTrigger);
    m_expression.Specialize(constraint, states, position);
}

OrvSharedPtr<IConditionMkII> CalculatedCondition::Clone() const {
    return MakeShared<CalculatedCondition>(*this);
}

OrvSharedPtr<IConditionMkII> CalculatedCondition::CloneToPreSpecializeState() const {
    return MakeShared<CalculatedCondition>(*GetConstrainableFeature(), GetComparisonEnum(),
                                           *m_expression.CloneToPreSpecializeState(), GetConditionOptions(),
                                           DC_CALCULATED_CONDITION);
}

bool CalculatedCondition::IsEqual(const IConditionMkII& other) const {
    if (this == &other) {
        return true;
    }
    return GetDerivedClassEnum() == other.GetDerivedClassEnum() && SimpleCondition::IsEqual(other) &&
           m_expression.IsEqual(static_cast<const CalculatedCondition&>(other).m_expression);
}

void CalculatedCondition::ClearCachedFeatureAndValueStates(const ConstraintMkII* constraint, bool evaluateFirst) {
    SimpleCondition::ClearCachedFeatureAndValueStates(constraint, evaluateFirst);
    m_expression.ClearCachedFeatureAndValueStates(constraint, evaluateFirst);
}

CXString CalculatedCondition::GetDebugDisplayString() const {
    CXString text = GetSubjectDebugDisplayString();
    text += L" ";
    text += GetDebugDisplayStringForComparisonEnum(GetComparisonEnum());
    text += L" ";
    text += m_expression.GetDebugDisplayString();
    const CXString options = GetConditionOptions().GetDumpDisplayString(false);
    if (!options.IsEmpty()) {
        text += L" ";
        text += options;
    }
    return text;
}

}  // namespace orvane
