#pragma once

#include <cstdint>
#include <optional>

#include "orvane/Attributes/RangeOfDimension.h"
#include "orvane/ConstraintEngine/FeatureState/ValueBaseFeatureInfo.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The state of a dimension feature (or a range of dimensions).
///
/// Two lengths are equal when they lie within `kTolerance` of each other in the units the operation names. The
/// supported values are one interval; a value is chosen by stepping whole units through it past the sub-intervals
/// the records exclude. A range operand is an interval: a value within it meets EQUAL_TO, one outside it NOT_EQUAL_TO.
/// The bounds themselves satisfy "at most" and "at least"; an empty choice counts as unsatisfiable. A restriction that
/// may remove capabilities narrows the range capability, unless that would leave nothing or turn its bounds round.
class ORVANE_API DimensionFeatureInfo final : public ValueBaseFeatureInfo {
public:
    static constexpr double kTolerance = 0.499999;
    /// The units of the preference and satisfiability tests and of the whole-unit steps of capability narrowing.
    static constexpr Dimension::UnitsEnum kDefaultUnits = Dimension::kMillimetres;
    /// The units of the in-interval tests and of the exclusion test of the value choice.
    static constexpr Dimension::UnitsEnum kIntervalUnits = Dimension::kMicrometres;

    DimensionFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine);

    bool IsValueAllowed(const Value& value) override;
    void ClearCachedCurrentValue() override;
    void ClearCachedSupportStates() override;
    ComparisonResultEnum EvaluateComparison(tagComparisonEnum comparison, const Value& operand,
                                            const ConditionOptions& options) override;
    std::uint32_t RemoveConstraint(const ConstraintMkII* constraint, bool evaluateFirst) override;
    std::uint32_t RecordConstraint(tagComparisonEnum comparison, const Value& operand, const ConditionOptions& options,
                                   const ConstraintMkII* constraint) override;
    bool DoesValueSatisfyComparison(tagComparisonEnum comparison, const Value& operand,
                                    const ConditionOptions& options) override;
    void InvalidateDependents() override;
    /// Dimensions and ranges of dimensions.
    bool AcceptsOperand(const AttributeValue& operand) const override;

    CandidateTestEnum TestCandidateValue(const Value& candidate, const Value& operand, tagComparisonEnum comparison,
                                         ConditionOptions::TreatmentOfUnspecifiedEnum treatment) override;
    FeaturePriority GetBlockingPriority(const Value& value, const ValueRecords& records) override;
    /// A range becomes a dimension holding its lower bound.
    void NormalizeValue(MutableValue& value) override;
    CandidateTestEnum TryEveryValue(const Value& operand, tagComparisonEnum comparison, const ConditionOptions& options,
                                    Value& chosen, bool includeDefaultRestrictions) override;
    bool IsCurrentValuePreferredByOtherConstraint(const ConstraintMkII* constraint) override;
    bool IsBlockedOnlyByDefaultRestriction(const Value& value) override;
    AttributeValueEnum GetValueSyntax() const override { return AVTE_DIMENSION; }
    void KeepLeastBlockedCandidate(CandidateTestEnum code, const Value& operand, tagComparisonEnum comparison,
                                   const ConditionOptions& options, Value& candidate, BestBlocked& best) override;
    void RecordUnspecifiedPreviousValue() override;

    /// The current value (a range's lower bound), or a zero length without one.
    const Dimension& GetCachedDimensionValue();
    /// The supported interval, fetched once through the host until support is cleared, its bounds in order.
    const RangeOfDimension& GetSupportedRange();

    /// a compares with b within the tolerance, in the given units.
    static bool CompareDimensions(const Dimension& a, tagComparisonEnum comparison, const Dimension& b,
                                  Dimension::UnitsEnum units);

private:
    /// Fixed, or held by its capability to exactly this value.
    bool IsValueFixed(const Dimension& value);
    bool IsPreferredByOtherRecord(const Dimension& value, const ConstraintMkII* constraint) const;
    static bool IsBlockedByRecords(const Dimension& value, const ValueRecords& records);
    void RestrictCapabilityRange(tagComparisonEnum comparison, const AttributeValue& operand);

    std::optional<RangeOfDimension> m_supportedRange;
    std::optional<Dimension> m_cachedDimension;
};

}  // namespace orvane
