#pragma once

#include "orvane/ConstraintEngine/Conditions/Expression.h"
#include "orvane/ConstraintEngine/Conditions/SimpleCondition.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// An integer feature compared with an expression over two other integer features: A EQUAL_TO B times C.
///
/// It is brought about by changing either its own feature or one operand of the expression, chosen by which features
/// changed in this cycle, the feature relation behaviour and the priorities. It specialises over three feature
/// states: its own, then the expression's left and right.
class ORVANE_API CalculatedCondition final : public SimpleCondition {
public:
    CalculatedCondition();
    CalculatedCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const Expression& expression,
                        const ConditionOptions& options, DerivedClassEnum derivedClass = DC_CALCULATED_CONDITION);
    CalculatedCondition(const CalculatedCondition& other);
    ~CalculatedCondition() override;

    bool DoesFeatureParticipate(const SettingIdentifier& setting) const override;
    bool DoesContextParticipate(const SettingIdentifier& context) const override;
    bool IsConditionInvalidDueToUnsupportedFeatures() override;
    bool DoesConditionReferenceUnsupportedFeatures() const override;
    ConditionExecutableStateEnum GetConditionExecutableState() override;
    bool IsConditionInvalidDueToInvolvingOnlyUnsupportedValues() override { return false; }
    bool AreFeaturesApplicable() const override;
    ValueChangeEnum IsValueChanged() const override;
    void GetParticipatingFeatureIds(std::vector<FeatureId>& features) const override;
    void Initialize(ConstraintEngineMkII* engine, ObserverPriorityEnum priority) override;
    ConditionStateEnum EvaluateCondition() override;
    RectifyConditionResultEnum AttemptToRectifyCondition(ConditionStateEnum requested, const ConstraintMkII* constraint,
                                                         bool recordOnly, RectifyConditionEnum mode,
                                                         FeaturePriority& priority,
                                                         OrvSharedPtr<IConditionMkII>& actedOn) override;
    FeaturePriority GetLowestNaturalPriority() const override;
    FeaturePriority GetLowestPriority() const override;
    void GetRepresentedFeatures(RepresentedFeatures& features) const override;
    void Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states, std::size_t& position,
                    bool isTrigger) override;
    OrvSharedPtr<IConditionMkII> Clone() const override;
    OrvSharedPtr<IConditionMkII> CloneToPreSpecializeState() const override;
    bool IsEqual(const IConditionMkII& other) const override;
    void ClearCachedFeatureAndValueStates(const ConstraintMkII* constraint, bool evaluateFirst) override;
    CXString GetDebugDisplayString() const override;

    const Expression& GetExpression() const noexcept { return m_expression; }

private:
    CalculatedCondition& operator=(const CalculatedCondition& other);
    /// Whether a rectification changes an operand rather than the own feature: the side that did not just change
    /// gives way, else the lower-ranking one.
    bool ChangesExpressionSide() const;

    Expression m_expression;
};

}  // namespace orvane
