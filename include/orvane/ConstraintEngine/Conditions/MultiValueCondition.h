#pragma once

#include "orvane/ConstraintEngine/Conditions/SimpleCondition.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// An option feature compared with a set of options: EQUAL_TO one of them, NOT_EQUAL_TO any, CONTAINS or
/// DOES_NOT_CONTAIN them.
///
/// A single-option state is asked member by member, with the value numbers themselves (no operand is built); a
/// multi-option state is asked with the whole set. An empty set is forced true for the negative comparisons and forced
/// false for the others. Any other kind of state makes the condition hold and never rectify. The media-size and tray
/// conditions derive from it and reuse every evaluation and rectification step.
class ORVANE_API MultiValueCondition : public SimpleCondition {
public:
    /// For an option feature whose options name a treatment of unspecified, `VAL_UNSPECIFIED` joins the set for
    /// EQUAL_TO with "or unspecified" and for NOT_EQUAL_TO with "and not unspecified".
    MultiValueCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const ValSet& values,
                        const ConditionOptions& options, DerivedClassEnum derivedClass = DC_MULTI_VALUE_CONDITION);
    MultiValueCondition(const MultiValueCondition& other);
    ~MultiValueCondition() override;

    bool IsConditionInvalidDueToInvolvingOnlyUnsupportedValues() override;
    ConditionStateEnum EvaluateCondition() override;
    /// On a multi-option feature a capability restriction on the unspecified value alone removes the feature for
    /// "is absent" held true and makes it required for "is absent" held false; the requested state picks the
    /// comparison, as on a single-option feature.
    RectifyConditionResultEnum AttemptToRectifyCondition(ConditionStateEnum requested, const ConstraintMkII* constraint,
                                                         bool recordOnly, RectifyConditionEnum mode,
                                                         FeaturePriority& priority,
                                                         OrvSharedPtr<IConditionMkII>& actedOn) override;
    FeaturePriority GetLowestNaturalPriority() const override;
    FeaturePriority GetLowestPriority() const override;
    void Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states, std::size_t& position,
                    bool isTrigger) override;
    OrvSharedPtr<IConditionMkII> Clone() const override;
    OrvSharedPtr<IConditionMkII> CloneToPreSpecializeState() const override;
    bool IsEqual(const IConditionMkII& other) const override;
    CXString GetDebugDisplayString() const override;

    const ValSet& GetValSet() const noexcept { return *m_values; }
    /// Shares the given set from now on; the media-size handlers give every equal condition one set this way.
    void SetValSet(OrvSharedPtr<ValSet> values) noexcept { m_values = std::move(values); }
    CXString GetValueToCompareDumpDisplayString(bool verbose) const;

protected:
    MultiValueCondition& operator=(const MultiValueCondition& other);

private:
    OrvSharedPtr<ValSet> m_values;
};

}  // namespace orvane
