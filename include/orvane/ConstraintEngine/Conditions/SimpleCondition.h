#pragma once

#include <cstdint>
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
    const ConditionOptions& GetConditionOptions() const noexcept { return m_options.Get(); }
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
    /// Names the condition that a copy before specialisation shares all but the feature state with.
    struct UnboundCopyOf {
        const SimpleCondition& source;
    };
    /// Shares the feature, which no condition changes once the engine has interned it, the comparison, the options
    /// and the class; holds no feature state.
    explicit SimpleCondition(UnboundCopyOf from) noexcept;
    SimpleCondition(const SimpleCondition& other);
    SimpleCondition& operator=(const SimpleCondition& other);

    /// Replaces the options by a copy with the treatment when other conditions share them, so that a copy that
    /// shares its source's options never changes the source's.
    void SetTreatmentOfUnspecified(ConditionOptions::TreatmentOfUnspecifiedEnum treatment);
    /// The text of the bound setting when specialised, else of the constrainable feature.
    CXString GetSubjectDebugDisplayString() const;
    /// The operand, for the check that it fits the feature state; null for the classes without one.
    virtual const AttributeValue* GetOperandForKindCheck() const { return nullptr; }

    FeatureInfo& GetBoundState() const noexcept { return *m_state; }

private:
    /// The options in one word, as an engine holds several conditions per constraint: the lasting ones, which nobody
    /// counts and every thread shares, or a counted copy that the condition shares with its copies.
    class HeldOptions {
    public:
        /// Options that `ConditionOptions::FindLasting` gave.
        struct Lasting {
            ConditionOptions& options;
        };

        /// The lasting options where there are such, else a copy.
        explicit HeldOptions(const ConditionOptions& options);
        explicit HeldOptions(Lasting lasting) noexcept;
        HeldOptions(const HeldOptions& other) noexcept;
        HeldOptions& operator=(HeldOptions other) noexcept;
        ~HeldOptions();

        ConditionOptions& Get() const noexcept {
            const void* const options = IsLasting() ? reinterpret_cast<const void*>(m_word) : Block()->object;
            return *static_cast<ConditionOptions*>(const_cast<void*>(options));
        }
        /// Counted options that no other condition holds; never the lasting ones.
        bool IsHeldByOneOnly() const noexcept { return !IsLasting() && Block()->count == 1; }
        bool IsLasting() const noexcept { return (m_word & kCountedBit) == 0; }

    private:
        /// Marks a word that points at the control block of counted options rather than at lasting options, so that
        /// the lasting ones, which nearly every condition holds, are reached at once.
        static constexpr std::uintptr_t kCountedBit = 1;

        static std::uintptr_t Mark(SharedPtrControlBlock* counted) noexcept;
        SharedPtrControlBlock* Block() const noexcept {
            return reinterpret_cast<SharedPtrControlBlock*>(m_word & ~kCountedBit);
        }

        std::uintptr_t m_word;
    };

    // First, so that it fills the word that the base leaves open.
    tagComparisonEnum m_comparison = EQUAL_TO;
    OrvSharedPtr<ConstrainableFeature> m_feature;
    OrvSharedPtr<FeatureInfo> m_state;
    HeldOptions m_options;
};

}  // namespace orvane
