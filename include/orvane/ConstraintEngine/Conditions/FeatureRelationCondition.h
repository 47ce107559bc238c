#pragma once

#include "orvane/ConstraintEngine/Conditions/SimpleCondition.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// Two features compared with each other: the left one's value, by the comparison, with the right one's.
///
/// To bring it about one feature is changed to agree with the other. Which one follows from the options' feature
/// relation behaviour, from which of the two changed in this cycle, and from their working priorities. The feature
/// asked to change is asked to meet the comparison with its roles mirrored (LESS_THAN becomes GREATER_THAN and so on),
/// so that afterwards the condition holds as written.
class ORVANE_API FeatureRelationCondition final : public SimpleCondition {
public:
    FeatureRelationCondition(const ConstrainableFeature& left, tagComparisonEnum comparison,
                             const ConstrainableFeature& right, const ConditionOptions& options);
    FeatureRelationCondition(const FeatureRelationCondition& other);
    ~FeatureRelationCondition() override;

    bool DoesFeatureParticipate(const SettingIdentifier& setting) const override;
    bool DoesContextParticipate(const SettingIdentifier& context) const override;
    bool IsConditionInvalidDueToUnsupportedFeatures() override;
    bool DoesConditionReferenceUnsupportedFeatures() const override;
    ConditionExecutableStateEnum GetConditionExecutableState() override;
    bool IsConditionInvalidDueToInvolvingOnlyUnsupportedValues() override { return false; }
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
    void Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states, std::size_t& position,
                    bool isTrigger) override;
    OrvSharedPtr<IConditionMkII> Clone() const override;
    OrvSharedPtr<IConditionMkII> CloneToPreSpecializeState() const override;
    bool IsEqual(const IConditionMkII& other) const override;
    void ClearCachedFeatureAndValueStates(const ConstraintMkII* constraint, bool evaluateFirst) override;
    CXString GetDebugDisplayString() const override;

    const OrvSharedPtr<ConstrainableFeature>& GetSecondConstrainableFeature() const noexcept { return m_right; }
    const OrvSharedPtr<FeatureInfo>& GetSecondFeatureInfo() const noexcept { return m_rightState; }

    /// The comparison as seen from the right feature: 27003 and 27004, 27005 and 27006 swap, the others stay.
    static tagComparisonEnum GetMirroredComparisonEnum(tagComparisonEnum comparison) noexcept;

private:
    OrvSharedPtr<ConstrainableFeature> m_right;
    OrvSharedPtr<FeatureInfo> m_rightState;
};

}  // namespace orvane
