#pragma once

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/ConstraintEngine/Conditions/ConditionOperand.h"
#include "orvane/ConstraintEngine/Conditions/SimpleCondition.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// A feature compared with one value: an option, a number, a range, a length, a text or a boolean.
///
/// Built by the `Condition` constructors. When its options name no treatment of unspecified, `Specialize` chooses one:
/// a test for equality with a value is false while the feature is unspecified, one for inequality true (and the other
/// way round when the value is `VAL_UNSPECIFIED`). Asked by a capability restriction for a forced state, it narrows the
/// feature's capabilities and then sets the value.
class ORVANE_API SingleValueCondition final : public SimpleCondition {
    /// Names the condition that a copy before specialisation shares everything with.
    struct SharingSource {
        const SingleValueCondition& source;
    };

public:
    /// Shares the operand of an open `ConditionOperandSharing`.
    SingleValueCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const ValueId& value,
                         const ConditionOptions& options);
    /// Around a value made by the caller, which the condition then owns.
    SingleValueCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                         OrvSharedPtr<const AttributeValue> value, const ConditionOptions& options);
    SingleValueCondition(const SingleValueCondition& other);
    /// A copy before specialisation: shares the feature, the value, its option set and the options, which no
    /// condition changes in place. Only the condition itself can name its source.
    explicit SingleValueCondition(SharingSource from);

    bool IsConditionInvalidDueToInvolvingOnlyUnsupportedValues() override;
    ConditionStateEnum EvaluateCondition() override;
    RectifyConditionResultEnum AttemptToRectifyCondition(ConditionStateEnum requested, const ConstraintMkII* constraint,
                                                         bool recordOnly, RectifyConditionEnum mode,
                                                         FeaturePriority& priority,
                                                         OrvSharedPtr<IConditionMkII>& actedOn) override;
    /// Also shares the value and its set of one with every condition on the same option.
    void Initialize(ConstraintEngineMkII* engine, ObserverPriorityEnum priority) override;
    FeaturePriority GetLowestNaturalPriority() const override;
    FeaturePriority GetLowestPriority() const override;
    void Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states, std::size_t& position,
                    bool isTrigger) override;
    OrvSharedPtr<IConditionMkII> Clone() const override;
    OrvSharedPtr<IConditionMkII> CloneToPreSpecializeState() const override;
    /// The copy of `CloneToPreSpecializeState`, made in `room`: `sizeof(SingleValueCondition)` bytes aligned for a
    /// pointer. The caller destroys the copy and then frees the room.
    SingleValueCondition* CloneToPreSpecializeStateAt(void* room) const;
    bool IsEqual(const IConditionMkII& other) const override;
    CXString GetDebugDisplayString() const override;

    const OrvSharedPtr<const AttributeValue>& GetValue() const noexcept { return m_operand->value; }
    CXString GetValueToCompareDumpDisplayString(bool verbose) const;

private:
    const AttributeValue* GetOperandForKindCheck() const override { return m_operand->value.get(); }

    /// The value, and the option it names as a set of one for the questions the option states answer about sets;
    /// made once, so that the executable state is found without building one. Never null.
    OrvSharedPtr<const ConditionOperand> m_operand;
};

}  // namespace orvane
