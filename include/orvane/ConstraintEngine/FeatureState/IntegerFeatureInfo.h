#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "orvane/Attributes/RangeOfInteger.h"
#include "orvane/ConstraintEngine/FeatureState/ValueBaseFeatureInfo.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// The state of an integer feature (or a range of integers, read as its lower bound).
///
/// Its working structure is a list of inclusive ranges: the capabilities give it (the full 32-bit span when the
/// feature has no range capability), and every recorded constraint cuts it down; a value is chosen from what is left.
/// Bounds are computed in 64 bits, so nothing overflows at the limits of the type. A restriction that may remove
/// capabilities narrows the feature's range capability; one that would leave nothing, or reverse the bounds, leaves
/// the capability unchanged.
class ORVANE_API IntegerFeatureInfo final : public ValueBaseFeatureInfo {
public:
    using Ranges = std::vector<RangeOfInteger>;
    static constexpr std::int32_t kMinimum = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kMaximum = std::numeric_limits<std::int32_t>::max();

    IntegerFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine);

    bool IsValueAllowed(const Value& value) override;
    void ClearCachedCurrentValue() override;
    void ClearCachedSupportStates() override;
    ComparisonResultEnum EvaluateComparison(tagComparisonEnum comparison, const Value& operand,
                                            const ConditionOptions& options) override;
    std::uint32_t RemoveConstraint(const ConstraintMkII* constraint, bool evaluateFirst) override;
    std::uint32_t RecordConstraint(tagComparisonEnum comparison, const Value& operand, const ConditionOptions& options,
                                   const ConstraintMkII* constraint) override;
    /// With the true minimum and maximum of the supported ranges; NOT_EQUAL_TO holds when some supported value lies
    /// outside the operand.
    bool DoesValueSatisfyComparison(tagComparisonEnum comparison, const Value& operand,
                                    const ConditionOptions& options) override;
    void InvalidateDependents() override;
    /// Integers and ranges of integers.
    bool AcceptsOperand(const AttributeValue& operand) const override;

    CandidateTestEnum TestCandidateValue(const Value& candidate, const Value& operand, tagComparisonEnum comparison,
                                         ConditionOptions::TreatmentOfUnspecifiedEnum treatment) override;
    FeaturePriority GetBlockingPriority(const Value& value, const ValueRecords& records) override;
    /// A range becomes an integer holding its lower bound.
    void NormalizeValue(MutableValue& value) override;
    CandidateTestEnum TryEveryValue(const Value& operand, tagComparisonEnum comparison, const ConditionOptions& options,
                                    Value& chosen, bool includeDefaultRestrictions) override;
    bool IsCurrentValuePreferredByOtherConstraint(const ConstraintMkII* constraint) override;
    bool IsBlockedOnlyByDefaultRestriction(const Value& value) override;
    AttributeValueEnum GetValueSyntax() const override { return AVTE_INTEGER; }
    void KeepLeastBlockedCandidate(CandidateTestEnum code, const Value& operand, tagComparisonEnum comparison,
                                   const ConditionOptions& options, Value& candidate, BestBlocked& best) override;
    void RecordUnspecifiedPreviousValue() override;

    /// The current value as an integer (a range's lower bound); 0 without one.
    std::int32_t GetCachedIntegerValue();
    /// The supported ranges as the host gives them, fetched once until support is cleared. A host gives at least one;
    /// none at all is read as every integer where a choice is made and as nothing where a value is allowed.
    const Ranges& GetSupportedRanges();

    /// `value` compares with `operand` (an integer, or an inclusive range for EQUAL_TO and NOT_EQUAL_TO, against
    /// which the other comparisons hold). The "inverse of" comparisons compare with the negated operand. An operand
    /// of another kind meets every comparison.
    static bool CompareIntegers(std::int32_t value, tagComparisonEnum comparison, const AttributeValue& operand);

private:
    /// Which kind of record forbids a value.
    enum class BlockingRecordKind { kNone, kRestriction, kDefaultRestriction };

    /// The feature is fixed and holds that value.
    bool IsValueFixed(std::int32_t value);
    BlockingRecordKind GetBlockingRecordKind(std::int32_t value) const;
    bool IsInSupportedRanges(std::int32_t value);
    static bool IsBlockedByRecords(std::int32_t value, const ValueRecords& records);
    bool IsPreferredByOtherRecord(std::int32_t value, const ConstraintMkII* constraint) const;
    void RestrictCapabilityRange(tagComparisonEnum comparison, const AttributeValue& operand);

    OrvSharedPtr<Ranges> m_supportedRanges;
    std::optional<std::int32_t> m_cachedInteger;
};

}  // namespace orvane
