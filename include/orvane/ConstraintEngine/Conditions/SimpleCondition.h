#pragma once

#include <utility>

#include "orvane/ConstraintEngine/Conditions/ComparisonEnum.h"
#include "orvane/ConstraintEngine/Conditions/ConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/ConstrainableFeature.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// The base of the conditions that test one constrainable feature with one comparison.
///
/// It owns the parts that do not depend on the operand: participation, the executable state under the options'
/// treatments of unsupported features and values, applicability, change, interning, expansion, specialisation and
/// equality. Copies share the constrainable feature, the feature state and the options; a condition clones the
/// options it is given, so it never changes options its builder still holds.
class ORVANE_API SimpleCondition : public IConditionMkII {
public:
    ~SimpleCondition() override;

    bool DoesFeatureParticipate(const SettingIdentifier& setting) const override;
    bool DoesContextParticipate(const SettingIdentifier& context) const override;
    bool IsConditionInvalidDueToUnsupportedFeatures() override;
    bool DoesConditionReferenceUnsupportedFeatures() const override;
    /// `CES_INVALID_FEATURE_UNSUPPORTED` also when the operand does not fit the feature state's kind of value
    /// (`FeatureInfo::AcceptsOperand`).
    ConditionExecutableStateEnum GetConditionExecutableState() override;
    bool CanCapabilityConstraintIncludeThisCondition(const ConstraintEngineMkII& engine) const override;
    bool AreFeaturesApplicable() const override;
    ValueChangeEnum IsValueChanged() const override;
    void GetParticipatingFeatureIds(std::vector<FeatureId>& features) const override;
    void Initialize(ConstraintEngineMkII* engine, ObserverPriorityEnum priority) override;
    void GetRepresentedFeatures(RepresentedFeatures& features) const override;
    void Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states, std::size_t& position,
                    bool isTrigger) override;
    /// The bound settings when both are bound, else the constrainable features; then comparison and options.
    bool IsEqual(const IConditionMkII& other) const override;
    void ClearCachedFeatureAndValueStates(const ConstraintMkII* constraint, bool evaluateFirst) override;

    tagComparisonEnum GetComparisonEnum() const noexcept { return m_comparison; }
    const ConditionOptions& GetConditionOptions() const noexcept { return *m_options; }
    const OrvSharedPtr<ConstrainableFeature>& GetConstrainableFeature() const noexcept { return m_feature; }
    /// Empty until `Specialize`.
    const OrvSharedPtr<FeatureInfo>& GetFeatureInfo() const noexcept { return m_state; }

    static tagComparisonEnum GetInverseComparisonEnum(tagComparisonEnum comparison) noexcept {
        return ComparisonInverse::OfCondition(comparison);
    }
    static CXString GetDebugDisplayStringForComparisonEnum(tagComparisonEnum comparison) {
        return GetComparisonDebugDisplayString(comparison);
    }
    /// A restriction (no type, or `CT_INTERATTRIBUTE_RESTRICTION`) that may remove capabilities, asked for a forced
    /// state (`CONDITION_STATE_FORCED_FALSE` or `CONDITION_STATE_FORCED_TRUE`): it then changes the feature's
    /// capabilities instead of its value.
    static bool IsCapabilityConstraint(ConditionStateEnum requested, const ConstraintMkII* constraint);
    /// The same without the test of the state.
    static bool IsCapabilityConstraint(const ConstraintMkII* constraint);

protected:
    SimpleCondition();
    SimpleCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison, const ConditionOptions& options,
                    DerivedClassEnum derivedClass);
    /// Shares the feature, which no condition changes once the engine has interned it, and the options.
    SimpleCondition(OrvSharedPtr<ConstrainableFeature> feature, tagComparisonEnum comparison,
                    OrvSharedPtr<ConditionOptions> options, DerivedClassEnum derivedClass);
    SimpleCondition(const SimpleCondition& other);
    SimpleCondition& operator=(const SimpleCondition& other);

    /// Replaces the options by a copy with the treatment when other conditions share them, so that a copy that
    /// shares its source's options never changes the source's.
    void SetTreatmentOfUnspecified(ConditionOptions::TreatmentOfUnspecifiedEnum treatment);
    const OrvSharedPtr<ConditionOptions>& GetSharedConditionOptions() const noexcept { return m_options; }
    /// Options for a condition to hold and share: the lasting ones where there are such, else a copy.
    static OrvSharedPtr<ConditionOptions> Hold(const ConditionOptions& options);
    /// Takes options that the caller shares and never changes in place.
    void ShareConditionOptions(OrvSharedPtr<ConditionOptions> options) noexcept { m_options = std::move(options); }
    /// The text of the bound setting when specialised, else of the constrainable feature.
    CXString GetSubjectDebugDisplayString() const;
    /// The operand, for the check that it fits the feature state; null for the classes without one.
    virtual const AttributeValue* GetOperandForKindCheck() const { return nullptr; }

    FeatureInfo& GetBoundState() const noexcept { return *m_state; }

private:
    OrvSharedPtr<ConstrainableFeature> m_feature;
    OrvSharedPtr<FeatureInfo> m_state;
    OrvSharedPtr<ConditionOptions> m_options;
    tagComparisonEnum m_comparison = EQUAL_TO;
};

}  // namespace orvane
