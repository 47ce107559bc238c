#pragma once

#include <optional>

#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/ValueBaseFeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintNumberOrder.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// What one constraint currently asks of a multi-option feature.
struct ValSetRecord {
    tagComparisonEnum comparison;
    OrvSharedPtr<ValSet> values;
};
using ValSetRecords = ConstraintMap<ValSetRecord>;

/// The state of a feature whose value is a list of options, handled as a set.
///
/// It compares the whole set with a set (EQUAL_TO, NOT_EQUAL_TO, CONTAINS, DOES_NOT_CONTAIN), and, when a constraint
/// needs the set to satisfy a comparison, builds or picks the new set by a fixed chain of candidate sets, judged
/// against what the other constraints require, and writes it through the host. An empty set and the set of
/// `VAL_UNSPECIFIED` alone both mean "no value". A single-value EQUAL_TO is never brought about here.
class ORVANE_API MultiOptionFeatureInfo final : public FeatureInfo {
public:
    MultiOptionFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine);

    bool IsValueAllowed(const Value& value) override;
    void ClearCachedCurrentValue() override;
    void ClearCachedSupportStates() override;
    /// A one-value set; an empty operand holds.
    ComparisonResultEnum EvaluateComparison(tagComparisonEnum comparison, const Value& operand,
                                            const ConditionOptions& options) override;
    /// CONTAINS and DOES_NOT_CONTAIN of a one-value set; any other comparison fails at once.
    bool AttemptToRectifyComparison(ConditionStateEnum requested, tagComparisonEnum comparison, const Value& operand,
                                    const ConditionOptions& options, const ConstraintMkII* constraint, bool recordOnly,
                                    bool forced, bool pendingWithdrawal, FeaturePriority& priority) override;
    std::uint32_t RemoveConstraint(const ConstraintMkII* constraint, bool evaluateFirst) override;
    std::uint32_t RecordConstraint(tagComparisonEnum, const Value&, const ConditionOptions&,
                                   const ConstraintMkII*) override {
        return 0;
    }
    bool DoesValueSatisfyComparison(tagComparisonEnum comparison, const Value& operand,
                                    const ConditionOptions& options) override;
    void InvalidateDependents() override;
    /// Options only.
    bool AcceptsOperand(const AttributeValue& operand) const override;

    const ValSet& GetCurrentValSet();
    /// The offered options.
    const ValSet& GetAvailableValSet();
    ComparisonResultEnum EvaluateConditionForValSet(tagComparisonEnum comparison, const ValSet& values,
                                                    const ConditionOptions& options);
    bool AttemptToRectifyForValSet(ConditionStateEnum requested, tagComparisonEnum comparison, const ValSet& values,
                                   const ConditionOptions& options, const ConstraintMkII* constraint, bool recordOnly,
                                   bool forced, bool pendingWithdrawal, FeaturePriority& priority);
    bool IsValSetComparisonSatisfiable(tagComparisonEnum comparison, const ValSet& values);
    bool AreAllValSetValuesSupported(const ValSet& values);
    bool ValSetContainsAllValues(const ValSet& values);

    const ValSetRecords& GetRestrictionRecords() const noexcept { return m_restrictions; }
    const ValSetRecords& GetDefaultRestrictionRecords() const noexcept { return m_defaultRestrictions; }
    const ValSetRecords& GetPreferenceRecords() const noexcept { return m_preferences; }

private:
    /// Which kind of record a set fails.
    enum class RestrictionKind { kNone, kRestriction, kDefaultRestriction };
    /// The least-blocked candidate sets met so far, and the priorities that block them.
    struct BestBlockedSets {
        std::optional<ValSet> blocked;
        FeaturePriority blockedPriority;
        std::optional<ValSet> defaultBlocked;
        FeaturePriority defaultPriority;
    };

    using Treatment = ConditionOptions::TreatmentOfUnspecifiedEnum;
    /// What a request comes to: a set to write, a blocked feature, or a choice the candidate chain must make.
    enum class Choice { kWrite, kBlocked, kByChain };

    /// The set fails some requirement of the records.
    static bool IsRestrictedBy(const ValSet& candidate, const ValSetRecords& records);
    RestrictionKind ClassifyRestriction(const ValSet& candidate) const;
    CandidateTestEnum EvaluateCandidateSet(const ValSet& candidate, const ValSet& values, tagComparisonEnum comparison,
                                           Treatment treatment);
    /// The strongest trigger among the requirements of the records that the set fails; empty when none.
    static FeaturePriority GetRestrictionPriority(const ValSet& candidate, const ValSetRecords& records);
    /// Classifies one candidate into the chosen set or the best blocked ones.
    void TryCandidateSet(const ValSet& candidate, const ValSet& values, std::optional<ValSet>& chosen,
                         BestBlockedSets& best, tagComparisonEnum comparison, Treatment treatment);
    /// The operands of the default restrictions, as candidates.
    void TryDefaultRestrictionSets(const ValSet& values, std::optional<ValSet>& chosen, BestBlockedSets& best,
                                   tagComparisonEnum comparison, Treatment treatment);
    /// The preferred alternate value, the preferred sets, the previous value, the current set without the operand
    /// (for DOES_NOT_CONTAIN), the default and supplemental default values and the unspecified value, in turn.
    void TryCandidateChain(const ValSet& values, const ConditionOptions& options, std::optional<ValSet>& chosen,
                           BestBlockedSets& best, tagComparisonEnum comparison, Treatment treatment);
    /// A request that names the set to have: that set, unless what blocks it wins.
    Choice ConstructDirectly(ConditionStateEnum requested, tagComparisonEnum comparison, const ValSet& values,
                             const ConditionOptions& options, const ConstraintMkII* constraint, bool forced,
                             FeaturePriority& priority, ValSet& chosen);
    /// Any other request: the first acceptable candidate, else the least blocked one. A request to make the comparison
    /// fail works with its inverse, which `comparison` then holds.
    Choice ChooseByChain(ConditionStateEnum requested, tagComparisonEnum& comparison, const ValSet& values,
                         const ConditionOptions& options, const ConstraintMkII* constraint, bool forced,
                         FeaturePriority& priority, ValSet& chosen);
    /// What a constraint that applies asks of the feature, or takes back when it no longer applies; `defaults` picks
    /// the records of default restrictions.
    void RecordRestrictionForValSet(ConditionStateEnum requested, tagComparisonEnum comparison, const ValSet& values,
                                    const ConditionOptions& options, const ConstraintMkII* constraint, bool defaults);
    void RecordPreferenceForValSet(ConditionStateEnum requested, tagComparisonEnum comparison, const ValSet& values,
                                   const ConditionOptions& options, const ConstraintMkII* constraint);
    /// A withdrawn constraint puts back the set the feature had before constraints changed it, if that is allowed.
    void WithdrawForValSet(tagComparisonEnum comparison, const ValSet& values, const ConditionOptions& options,
                           const ConstraintMkII* constraint, bool pendingWithdrawal);
    /// Writes the chosen set and keeps the value from before the first change as the previous value.
    void WriteChoice(const ValSet& chosen, const ConstraintMkII* constraint, bool pendingWithdrawal);
    /// Writes the set. An empty set is written as an empty list that stays specified; the set of `VAL_UNSPECIFIED`
    /// makes the feature unspecified.
    void WriteSet(const ValSet& chosen, const ConstraintMkII* constraint, bool pendingWithdrawal);
    /// Puts the requirement into the records, or takes it out; a change is reported.
    void UpdateRecord(ValSetRecords& records, const ConstraintMkII* constraint, bool add, tagComparisonEnum comparison,
                      const ValSet& values);

    std::optional<ValSet> m_current;
    std::optional<ValSet> m_available;
    ValSetRecords m_restrictions;
    ValSetRecords m_defaultRestrictions;
    ValSetRecords m_preferences;
};

}  // namespace orvane
