#pragma once

#include <optional>

#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/ConstraintEngine/FeatureState/OptionBaseFeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/ValueBaseFeatureInfo.h"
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
    /// Which side of a set a chosen option must lie on.
    enum class WantedSide { kInside, kOutside };
    /// The result of the search for an option.
    struct CandidateSearch {
        std::optional<ValueId> chosen;
        std::optional<ValueId> bestBlocked;
        std::optional<ValueId> firstDefaultBlocked;
        FeaturePriority blockingPriority;
    };

    /// How one candidate fares: unsuitable, acceptable, blocked, or blocked only by default restrictions.
    CandidateTestEnum EvaluateCandidate(ValueId candidate, const ValSet& values, WantedSide side,
                                        ConditionOptions::TreatmentOfUnspecifiedInSpecialPagesEnum treatment);
    /// The preferred alternate value, the preferred options, the previous, default and supplemental default values,
    /// then every offered option; the first acceptable one is chosen.
    bool FindCandidateForValSet(const ValSet& values, const ConditionOptions& options, WantedSide side,
                                CandidateSearch& search);
    /// The option to write, or none when the request is blocked; then `priority` tells how strongly, where the
    /// constraint does not record itself instead. A single wanted option is written even when it is not offered.
    std::optional<ValueId> ChooseSingleWanted(ConditionStateEnum requested, tagComparisonEnum comparison,
                                              const ValSet& values, const ConditionOptions& options,
                                              const ConstraintMkII& constraint, bool forced, FeaturePriority& priority);
    std::optional<ValueId> ChooseByCandidates(ConditionStateEnum requested, tagComparisonEnum comparison,
                                              const ValSet& values, const ConditionOptions& options,
                                              const ConstraintMkII& constraint, bool forced, FeaturePriority& priority,
                                              WantedSide side);
    /// A default restriction gives way to the default restrictions on the option when their trigger is higher.
    bool YieldsToDefaultRestrictions(const ConstraintMkII& constraint, tagValueEnum option);
    /// The strongest trigger among the restrictions, or the default restrictions, that rule the option out.
    FeaturePriority GetBlockingPriority(tagValueEnum option);
    FeaturePriority GetDefaultRestrictionPriority(tagValueEnum option);
    void RemoveOptionsCapabilityForValue(tagComparisonEnum comparison, tagValueEnum value);
    /// A withdrawn constraint puts back the option the feature had before constraints changed it, if that is allowed.
    void WithdrawForValSet(tagComparisonEnum comparison, const ValSet& values, const ConditionOptions& options,
                           const ConstraintMkII* constraint, bool pendingWithdrawal);
    /// Writes the option and keeps the value from before the first change as the previous value.
    void WriteChoice(ValueId choice, const ConstraintMkII* constraint, bool pendingWithdrawal);
    void WriteOption(ValueId option, const ConstraintMkII* constraint, bool pendingWithdrawal);

    std::optional<ValueId> m_currentOption;
};

}  // namespace orvane
