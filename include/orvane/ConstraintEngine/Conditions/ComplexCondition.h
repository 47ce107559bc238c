#pragma once

#include <vector>

#include "orvane/ConstraintEngine/Conditions/ComplexConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// Several conditions that must all hold.
///
/// Not applicable beats everything; then false (forced false above plain false); then true (by the job's value above
/// plain true); forced true counts only when every child is forced true, and no child at all is forced true. A
/// complex operand contributes its children, never itself, so complex conditions do not nest.
///
/// To bring it about, only the child of lowest priority is asked, always softly; a "forced false" request becomes a
/// plain "false" once two children are on changeable features. When no child can be asked the answer is "not
/// rectified", with the priority and the part left as they were. A complex target, or one whose preference is
/// "change all", is never brought about.
class ORVANE_API ComplexCondition final : public IConditionMkII {
public:
    using Children = std::vector<OrvSharedPtr<IConditionMkII>>;

    /// Shares non-complex operands, and the children of complex ones; an empty operand is skipped.
    ComplexCondition(OrvSharedPtr<IConditionMkII> first, OrvSharedPtr<IConditionMkII> second,
                     const ComplexConditionOptions& options);
    /// Clones non-complex operands; the children of complex ones are still shared.
    ComplexCondition(const IConditionMkII& first, const IConditionMkII& second, const ComplexConditionOptions& options);
    ComplexCondition(const ComplexCondition& other);
    ~ComplexCondition() override;

    bool DoesFeatureParticipate(const SettingIdentifier& setting) const override;
    bool DoesContextParticipate(const SettingIdentifier& context) const override;
    bool IsConditionInvalidDueToUnsupportedFeatures() override;
    bool DoesConditionReferenceUnsupportedFeatures() const override;
    ConditionExecutableStateEnum GetConditionExecutableState() override;
    bool IsConditionInvalidDueToInvolvingOnlyUnsupportedValues() override;
    bool CanCapabilityConstraintIncludeThisCondition(const ConstraintEngineMkII& engine) const override;
    bool AreFeaturesApplicable() const override;
    ValueChangeEnum IsValueChanged() const override;
    void GetParticipatingFeatureIds(std::vector<FeatureId>& features) const override;
    void Initialize(ConstraintEngineMkII* engine, ObserverPriorityEnum priority) override;
    ConditionStateEnum EvaluateCondition() override;
    RectifyConditionResultEnum AttemptToRectifyCondition(ConditionStateEnum requested, const ConstraintMkII* constraint,
                                                         bool recordOnly, RectifyConditionEnum mode,
                                                         FeaturePriority& priority,
                                                         OrvSharedPtr<IConditionMkII>& actedOn) override;
    FeaturePriority GetLowestNaturalPriority() const override;
    FeaturePriority GetLowestPriority() const override;
    void GetRepresentedFeatures(RepresentedFeatures& features) const override;
    /// A complex target whose options are implicit becomes "change all".
    void Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states, std::size_t& position,
                    bool isTrigger) override;
    OrvSharedPtr<IConditionMkII> Clone() const override;
    OrvSharedPtr<IConditionMkII> CloneToPreSpecializeState() const override;
    bool IsEqual(const IConditionMkII& other) const override;
    void ClearCachedFeatureAndValueStates(const ConstraintMkII* constraint, bool evaluateFirst) override;
    CXString GetDebugDisplayString() const override;

    const Children& GetChildren() const noexcept { return m_children; }
    const ComplexConditionOptions& GetOptions() const noexcept { return m_options; }

    /// How many fruitless passes the rectification makes before it gives up.
    static constexpr int kMaxFruitlessPasses = 5;

private:
    ComplexCondition() : IConditionMkII(DC_COMPLEX_CONDITION) {}
    ComplexCondition& operator=(const ComplexCondition& other);

    void Append(OrvSharedPtr<IConditionMkII> operand, bool cloneSimple);
    /// The first child of lowest working priority that references no unsupported feature; empty when none.
    static OrvSharedPtr<IConditionMkII> FindLowestPriorityConditionInVector(const Children& children,
                                                                            FeaturePriority& priority);
    /// The same over the natural priorities, every child taking part.
    static OrvSharedPtr<IConditionMkII> FindLowestNaturalPriorityConditionInVector(const Children& children,
                                                                                   FeaturePriority& priority);

    Children m_children;
    ComplexConditionOptions m_options;
};

}  // namespace orvane
