#include "orvane/ConstraintEngine/Conditions/CalculatedCondition.h"

#include "ConstraintEngine/Conditions/ConditionText.h"
#include "ConstraintEngine/Conditions/TwoSidedConditions.h"

namespace orvane {

namespace {

using two_sided::Value;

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
    return !two_sided::SetOverrideForUnsupportedSide(*this, GetConditionOptions());
}

bool CalculatedCondition::DoesConditionReferenceUnsupportedFeatures() const {
    return !m_expression.GetLeftFeatureInfo()->IsSupported() || !m_expression.GetRightFeatureInfo()->IsSupported() ||
           !GetBoundState().IsSupported();
}

IConditionMkII::ConditionExecutableStateEnum CalculatedCondition::GetConditionExecutableState() {
    SetConditionEvaluationOverrideEnum(CEO_NONE);
    if (!m_expression.AreFeaturesSupported()) {
        return two_sided::SetOverrideForUnsupportedSide(*this, GetConditionOptions())
                   ? CES_EXECUTABLE_FEATURE_UNSUPPORTED
                   : CES_INVALID_FEATURE_UNSUPPORTED;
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
    return two_sided::CombinedChange(own, m_expression.IsValueChanged());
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
    if (const auto forced = two_sided::ForcedState(GetConditionEvaluationOverrideEnum())) {
        return *forced;
    }
    const Value result = two_sided::OrUnspecified(m_expression.EvaluateExpression());
    return two_sided::StateOfComparison(
        GetBoundState().EvaluateComparison(GetComparisonEnum(), result, GetConditionOptions()));
}

IConditionMkII::RectifyConditionResultEnum CalculatedCondition::AttemptToRectifyCondition(
    ConditionStateEnum requested, const ConstraintMkII* constraint, bool recordOnly, RectifyConditionEnum mode,
    FeaturePriority& priority, OrvSharedPtr<IConditionMkII>& /*actedOn*/) {
    FeatureInfo& own = GetBoundState();
    ConstraintEngineMkII* engine = GetConstraintEngineMkII();
    const ConditionOptions& options = GetConditionOptions();
    const tagComparisonEnum comparison = GetComparisonEnum();
    // The condition reads "own comparison expression"; the expression sees it from the other side.
    const tagComparisonEnum forExpression = two_sided::MirroredComparison(comparison);
    const bool forced = mode == RECTIFY_FORCE;
    const ConditionStateEnum state = two_sided::PlainRequest(requested);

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
        const Value target = two_sided::OrUnspecified(own.GetCurrentValue());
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
    return two_sided::LowestNaturalPriority(GetBoundState(), GetConditionOptions(),
                                            [this] { return m_expression.GetLowestNaturalPriority(); });
}

FeaturePriority CalculatedCondition::GetLowestPriority() const {
    FeatureInfo& own = GetBoundState();
    return two_sided::LowestPriority(
        own, GetConditionOptions(), [&] { return own.IsRefreshed() == m_expression.IsValueChanged(); },
        [this] { return m_expression.GetLowestPriority(); });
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
    CXString text = condition_text::OpenDescription(GetSubjectDebugDisplayString(), GetComparisonEnum());
    text += L" ";
    text += m_expression.GetDebugDisplayString();
    condition_text::CloseDescription(text, GetConditionOptions(), false);
    return text;
}

}  // namespace orvane
