#pragma once

#include "orvane/ConstraintEngine/Conditions/ConstrainableFeature.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/Conditions/SetIncludeOrExcludeEnum.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// The target of a constraint that disables values of a feature, or the whole feature, in the user interface while
/// its trigger holds.
///
/// With `SET_INCLUDE` the set names the values meant, with `SET_EXCLUDE` the values left out; an empty set means the
/// feature itself. It never changes a value: bringing it about records the constraint on the feature state as
/// disabling, any other request withdraws that record, and both answer "rectified". It holds when the feature state
/// says the values, or the feature, are disabled.
class ORVANE_API DisableCondition final : public IConditionMkII {
public:
    DisableCondition(const ConstrainableFeature& feature, tagSetIncludeOrExcludeEnum sense, const ValSet& values);
    DisableCondition(const DisableCondition& other);
    ~DisableCondition() override;

    bool DoesFeatureParticipate(const SettingIdentifier& setting) const override;
    bool DoesContextParticipate(const SettingIdentifier& context) const override;
    bool IsConditionInvalidDueToUnsupportedFeatures() override;
    bool DoesConditionReferenceUnsupportedFeatures() const override;
    ConditionExecutableStateEnum GetConditionExecutableState() override;
    bool IsConditionInvalidDueToInvolvingOnlyUnsupportedValues() override { return false; }
    bool CanCapabilityConstraintIncludeThisCondition(const ConstraintEngineMkII& /*engine*/) const override {
        return false;
    }
    /// As a trigger it also needs the enclosing context to have a value.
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

    tagSetIncludeOrExcludeEnum GetIncludeOrExcludeEnum() const noexcept { return m_sense; }
    const ValSet& GetValSet() const noexcept { return m_values; }
    bool IsTarget() const noexcept { return m_isTarget; }

private:
    DisableCondition& operator=(const DisableCondition& other);

    OrvSharedPtr<ConstrainableFeature> m_feature;
    OrvSharedPtr<FeatureInfo> m_state;
    tagSetIncludeOrExcludeEnum m_sense;
    ValSet m_values;
    bool m_isTarget = false;
};

}  // namespace orvane
