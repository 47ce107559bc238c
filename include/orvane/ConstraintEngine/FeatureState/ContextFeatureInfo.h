#pragma once

#include <cstdint>
#include <optional>

#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintNumberOrder.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The state of a collection (a cover, an inserted sheet), or of a list of collections.
///
/// Constraints can only ask whether a collection is specified, so every comparison is against `VAL_UNSPECIFIED`. The
/// state records which constraints demand the collection absent or present, weighs them by type and priority, and
/// restores the earlier state when one is withdrawn. Its previous value is a boolean telling whether the collection
/// had a value, or a copy of the collection that a blocked default restriction found in place. A list of collections
/// also knows how many items it has, fetched once and kept until its current value is cleared.
class ORVANE_API ContextFeatureInfo final : public FeatureInfo {
public:
    ContextFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine);

    /// No value, or `VAL_UNSPECIFIED`, when the feature is not required.
    bool IsValueAllowed(const Value& value) override;
    void ClearCachedCurrentValue() override;
    /// The base step, where "undecided" holds.
    ComparisonResultEnum EvaluateComparison(tagComparisonEnum comparison, const Value& operand,
                                            const ConditionOptions& options) override;
    bool AttemptToRectifyComparison(ConditionStateEnum requested, tagComparisonEnum comparison, const Value& operand,
                                    const ConditionOptions& options, const ConstraintMkII* constraint, bool recordOnly,
                                    bool forced, bool pendingWithdrawal, FeaturePriority& priority) override;
    std::uint32_t RemoveConstraint(const ConstraintMkII* constraint, bool evaluateFirst) override;
    std::uint32_t RecordConstraint(tagComparisonEnum comparison, const Value& operand, const ConditionOptions& options,
                                   const ConstraintMkII* constraint) override;
    bool DoesValueSatisfyComparison(tagComparisonEnum, const Value&, const ConditionOptions&) override { return true; }
    void InvalidateDependents() override;
    /// `VAL_UNSPECIFIED` only.
    bool AcceptsOperand(const AttributeValue& operand) const override;

    /// The number of items of the list in the current settings; fetched once and kept.
    std::uint32_t GetNumberOfItems();
    /// The count as last fetched; 0 before the first fetch.
    std::uint32_t GetLastKnownNumberOfItems() const noexcept { return m_lastKnownItems; }
    /// Puts back a count, so that a deletion handled after a refetch still sees the old one.
    void SetLastKnownNumberOfItems(std::uint32_t count) noexcept { m_lastKnownItems = count; }

    /// Records the constraint's demand that the collection be absent (EQUAL_TO) or present (NOT_EQUAL_TO).
    void RecordUnspecifiedComparison(ConditionStateEnum requested, tagComparisonEnum comparison,
                                     const ConstraintMkII* constraint);

    const ConstraintSet& GetRestrictionRecords() const noexcept { return m_restrictions; }
    const ConstraintSet& GetDefaultRestrictionRecords() const noexcept { return m_defaultRestrictions; }
    const ConstraintSet& GetPreferenceRecords() const noexcept { return m_preferences; }

private:
    void RecordPreference(ConditionStateEnum state, tagComparisonEnum comparison, const ConstraintMkII* constraint);
    /// Each answers false when a stronger demand blocks it, with the blocker's priority where it says so.
    bool MakeUnspecified(ConditionStateEnum requested, tagComparisonEnum comparison, const ConstraintMkII* constraint,
                         bool forced, bool pendingWithdrawal, FeaturePriority& priority);
    bool MakeSpecified(ConditionStateEnum requested, tagComparisonEnum comparison, const ConstraintMkII* constraint,
                       bool forced, bool pendingWithdrawal, FeaturePriority& priority);
    /// Puts back what the collection was before the engine first changed it.
    void Withdraw(const ConstraintMkII& constraint, bool pendingWithdrawal);
    /// Absent when it has a value, present when it has none; a list of collections is emptied, never unspecified.
    void TurnOver(const ConstraintMkII& constraint, bool pendingWithdrawal);
    /// A default restriction gives way to recorded demands whose trigger outranks its own.
    bool YieldsTo(const ConstraintMkII& constraint, const ConstraintSet& stronger) const;

    std::optional<std::uint32_t> m_items;
    std::uint32_t m_lastKnownItems = 0;
    ConstraintSet m_restrictions;
    ConstraintSet m_defaultRestrictions;
    ConstraintSet m_preferences;
};

}  // namespace orvane
