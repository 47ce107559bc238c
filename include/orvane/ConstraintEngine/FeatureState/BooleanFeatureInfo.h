#pragma once

#include "orvane/ConstraintEngine/FeatureState/SimpleValueFeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintNumberOrder.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The state of a boolean feature. Besides the simple kinds' behaviour it keeps, per value, the capability
/// restrictions that removed it, and offers true, false and then "unspecified" as its last candidates.
class ORVANE_API BooleanFeatureInfo final : public SimpleValueFeatureInfo<BooleanStateTraits> {
public:
    BooleanFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine);

    /// A specified value is allowed while no restriction removed it.
    bool IsValueAllowed(const Value& value) override;
    /// Empties both removal sets without a report, then the value-base reset.
    void ClearCachedSupportStates() override;
    /// A boolean operand removes the value the comparison rules out; "equal" without "or unspecified" also makes the
    /// feature required.
    std::uint32_t RecordConstraint(tagComparisonEnum comparison, const Value& operand, const ConditionOptions& options,
                                   const ConstraintMkII* constraint) override;
    bool DoesValueSatisfyComparison(tagComparisonEnum comparison, const Value& operand,
                                    const ConditionOptions& options) override;
    CandidateTestEnum TryEveryValue(const Value& operand, tagComparisonEnum comparison, const ConditionOptions& options,
                                    Value& chosen, bool includeDefaultRestrictions) override;

    const ConstraintSet& GetTrueRemovedBy() const noexcept { return m_trueRemoved; }
    const ConstraintSet& GetFalseRemovedBy() const noexcept { return m_falseRemoved; }

private:
    ConstraintSet m_trueRemoved;
    ConstraintSet m_falseRemoved;
};

}  // namespace orvane
