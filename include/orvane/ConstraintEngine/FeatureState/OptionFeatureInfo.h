#pragma once

#include <optional>

#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/ConstraintEngine/FeatureState/OptionBaseFeatureInfo.h"
#include "orvane/Identifiers/ValueEnum.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The state of a feature that holds one option at a time.
///
/// It evaluates EQUAL_TO and NOT_EQUAL_TO for conditions, turns a capability restriction into removals of offered
/// options, and, when a constraint needs the feature to be, or not to be, one of a set of options, chooses the option
/// by a fixed chain of candidates, weighing the constraints that block each by priority, and writes it through the
/// host. The option forms take value numbers, so that a condition walking a set builds no operand.
class ORVANE_API OptionFeatureInfo final : public OptionBaseFeatureInfo {
public:
    OptionFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine);

    void ClearCachedCurrentValue() override;
    void InvalidateDependents() override;
    ComparisonResultEnum EvaluateComparison(tagComparisonEnum comparison, const Value& operand,
                                            const ConditionOptions& options) override;
    /// Wraps the operand into a one-value set.
    bool AttemptToRectifyComparison(ConditionStateEnum requested, tagComparisonEnum comparison, const Value& operand,
                                    const ConditionOptions& options, const ConstraintMkII* constraint, bool recordOnly,
                                    bool forced, bool pendingWithdrawal, FeaturePriority& priority) override;
    /// Removes from the capabilities the options, or the unspecified value, that the comparison rules out.
    std::uint32_t RecordConstraint(tagComparisonEnum comparison, const Value& operand, const ConditionOptions& options,
                                   const ConstraintMkII* constraint) override;
    bool IsDefaultRestrictionActive(const ConstraintMkII* constraint) override;

    /// The current option; `VAL_UNSPECIFIED` without a value.
    ValueId GetCurrentOptionId();
    /// `EvaluateComparison` for an option given by its number.
    ComparisonResultEnum EvaluateOptionComparison(tagComparisonEnum comparison, tagValueEnum operand,
                                                  const ConditionOptions& options);
    /// True when it set a value or had nothing to do; false when the caller must deal with a blocked feature, and then
    /// `priority` says how strongly it is blocked.
    bool AttemptToRectifyForValSet(ConditionStateEnum requested, tagComparisonEnum comparison, const ValSet& values,
                                   const ConditionOptions& options, const ConstraintMkII* constraint, bool recordOnly,
                                   bool forced, bool pendingWithdrawal, FeaturePriority& priority);
    void RemoveOptionsCapabilityForValSet(tagComparisonEnum comparison, const ValSet& values);
    virtual bool IsValSetComparisonSatisfiable(tagComparisonEnum comparison, const ValSet& values);

private:
    std::optional<ValueId> m_currentOption;
};

}  // namespace orvane
