#pragma once

#include <cstdint>
#include <vector>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/ConstraintEngine/Conditions/ComparisonEnum.h"
#include "orvane/ConstraintEngine/Conditions/ConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/ConditionStateEnum.h"
#include "orvane/ConstraintEngine/Conditions/ConstrainableFeature.h"
#include "orvane/ConstraintEngine/Conditions/FeaturePriority.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// Two integer features joined by an operator: the right side of a calculated condition.
///
/// The result is unspecified (an unspecified integer 0) while an operand is unsupported or has no integer value, and
/// also when it is not a finite number within the 32-bit range (a zero divisor, an overflowing product). Sums,
/// differences and products wrap in 32 bits. To make the result meet a comparison with a target, one operand is
/// solved for, the other kept; an operand that already holds the solution only records the constraint.
///
/// Copies share the features and the bound states.
class ORVANE_API Expression {
public:
    enum OperatorEnum : std::uint32_t {
        OPERATOR_ADD = 100,
        OPERATOR_SUBTRACT = 101,
        OPERATOR_MULTIPLY = 102,
        /// In doubles, rounded to an integer.
        OPERATOR_DIVIDE = 103,
        /// left / right * 100, in doubles, rounded.
        OPERATOR_PERCENT = 104,
    };
    /// How many operands were refreshed in this cycle.
    enum ValueChangeEnum : std::uint32_t {
        EVC_UNCHANGED = 200,
        EVC_ONE_CHANGED = 201,
        EVC_BOTH_CHANGED = 202,
    };

    Expression();
    Expression(const ConstrainableFeature& left, OperatorEnum op, const ConstrainableFeature& right);

    /// The bound settings when both are bound, else the features; and the operators.
    bool IsEqual(const Expression& other) const;
    bool operator==(const Expression& other) const { return IsEqual(other); }
    OrvSharedPtr<Expression> Clone() const;
    OrvSharedPtr<Expression> CloneToPreSpecializeState() const;

    bool DoesFeatureParticipate(const SettingIdentifier& setting) const;
    bool DoesContextParticipate(const SettingIdentifier& context) const;
    bool AreFeaturesSupported() const;
    bool AreFeaturesApplicable() const;
    bool IsValueChanged() const;
    ValueChangeEnum HasValueChanged() const;
    void GetParticipatingFeatureIds(std::vector<FeatureId>& features) const;
    void GetRepresentedFeatures(RepresentedFeatures& features,
                                ConditionOptions::TreatmentOfUnsupportedFeatureEnum treatment) const;
    void Initialize(ConstraintEngineMkII* engine, ObserverPriorityEnum priority);
    void Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states, std::size_t& position);
    void ClearCachedFeatureAndValueStates(const ConstraintMkII* constraint, bool evaluateFirst);
    /// The lower-ranking of the two operands.
    FeaturePriority GetLowestNaturalPriority() const;
    FeaturePriority GetLowestPriority() const;

    OrvSharedPtr<AttributeValue> EvaluateExpression() const;
    /// Changes one operand so that the result meets the comparison with `target`; a withdrawal (not applicable) is
    /// passed to both. The operand that rises with the result is asked for the comparison as it stands, one that falls
    /// for its mirror. With `recordOnly`, or when the operand already holds the solution, it only records the
    /// constraint.
    bool AttemptToSatisfyExpression(ConstraintEngineMkII* engine, ConditionStateEnum requested,
                                    tagComparisonEnum comparison, const OrvSharedPtr<const AttributeValue>& target,
                                    const ConditionOptions& options, const ConstraintMkII* constraint, bool recordOnly,
                                    bool forced, FeaturePriority& priority);

    OperatorEnum GetOperator() const noexcept { return m_operator; }
    const OrvSharedPtr<FeatureInfo>& GetLeftFeatureInfo() const noexcept { return m_leftState; }
    const OrvSharedPtr<FeatureInfo>& GetRightFeatureInfo() const noexcept { return m_rightState; }

    static CXString GetDebugDisplayStringForOperatorEnum(OperatorEnum op);
    CXString GetDebugDisplayString() const;
    void Dump(bool verbose, std::size_t indent) const;

private:
    OrvSharedPtr<ConstrainableFeature> m_left;
    OrvSharedPtr<ConstrainableFeature> m_right;
    OrvSharedPtr<FeatureInfo> m_leftState;
    OrvSharedPtr<FeatureInfo> m_rightState;
    OperatorEnum m_operator = OPERATOR_ADD;
};

}  // namespace orvane
