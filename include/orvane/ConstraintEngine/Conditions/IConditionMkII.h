#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "orvane/ConstraintEngine/Conditions/ConditionStateEnum.h"
#include "orvane/ConstraintEngine/Conditions/FeaturePriority.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class Condition;
class ConstraintEngineMkII;
class ConstraintMkII;
class FeatureId;
class FeatureInfo;
class SettingIdentifier;

using VecShpFeatInfoType = std::vector<OrvSharedPtr<FeatureInfo>>;

/// The feature states that stand for one feature a condition names, one per context and list item, and how far the
/// expansion of a definition has got in them.
struct RepresentedFeature {
    VecShpFeatInfoType states;
    std::size_t position = 0;
};
using RepresentedFeatures = std::vector<RepresentedFeature>;

/// One side of a constraint: a test of one or more features in their contexts.
///
/// A condition is built unbound, held by a definition, initialised with the engine, and copied for every concrete
/// constraint by `CloneToPreSpecializeState`; `Specialize` binds the copy to the feature states of one combination.
/// Only specialised copies are evaluated and rectified: the operations that read feature states must not be asked of
/// an unbound condition.
///
/// Hosts hold conditions through the `Condition` handle.
class ORVANE_API IConditionMkII {
public:
    /// The concrete class; a constraint and a complex condition test it.
    enum DerivedClassEnum : std::uint32_t {
        DC_SINGLE_VALUE_CONDITION = 10,
        DC_MULTI_VALUE_CONDITION = 11,
        DC_FEATURE_RELATION_CONDITION = 12,
        DC_COMPLEX_CONDITION = 13,
        DC_DISABLE_CONDITION = 14,
        DC_MEDIA_SIZE_RANGE_CONDITION = 15,
        DC_MEDIA_SIZE_TYPE_CONDITION = 16,
        DC_CALCULATED_CONDITION = 17,
        DC_TRAY_TYPE_CONDITION = 18,
    };
    /// Set from the options by the executable-state tests, read by `EvaluateCondition`.
    enum ConditionEvaluationOverrideEnum : std::uint32_t {
        CEO_NONE = 40,
        /// Evaluates to `CONDITION_STATE_FORCED_TRUE` without looking at a value.
        CEO_FORCE_TRUE = 41,
        /// Evaluates to `CONDITION_STATE_FORCED_FALSE`.
        CEO_FORCE_FALSE = 42,
    };
    enum ConditionExecutableStateEnum : std::uint32_t {
        CES_EXECUTABLE = 60,
        /// The feature is unsupported and the options say what that means; the override is set.
        CES_EXECUTABLE_FEATURE_UNSUPPORTED = 61,
        /// Only unsupported values are involved and the options say what that means; the override is set.
        CES_EXECUTABLE_VALUES_UNSUPPORTED = 62,
        /// Also given for an operand that does not fit its feature's kind of value.
        CES_INVALID_FEATURE_UNSUPPORTED = 63,
        CES_INVALID_VALUES_UNSUPPORTED = 64,
    };
    /// Whether the features a condition reads were refreshed in the current constraint cycle.
    enum ValueChangeEnum : std::uint32_t {
        VC_UNCHANGED = 50,
        VC_PARTLY_CHANGED = 51,
        VC_CHANGED = 52,
    };
    enum RectifyConditionEnum : std::uint32_t {
        /// The final attempt of a restriction, and synchronisations: the feature states may override what blocks them.
        RECTIFY_FORCE = 30,
        /// Preferences, withdrawals, trial attempts, and every child of a complex condition.
        RECTIFY_SOFT = 31,
    };
    enum RectifyConditionResultEnum : std::uint32_t {
        /// Brought to the requested state, or nothing had to be done.
        RCR_RECTIFIED = 20,
        RCR_NOT_RECTIFIED = 21,
    };

    virtual ~IConditionMkII() = default;

    /// Whether the condition tests that setting.
    virtual bool DoesFeatureParticipate(const SettingIdentifier& setting) const = 0;
    /// Whether some context of the condition lies at or below that one.
    virtual bool DoesContextParticipate(const SettingIdentifier& context) const = 0;
    /// Resets the override and sets it from the options on the way.
    virtual bool IsConditionInvalidDueToUnsupportedFeatures() = 0;
    virtual bool DoesConditionReferenceUnsupportedFeatures() const = 0;
    /// Resets the override and sets it from the options on the way.
    virtual ConditionExecutableStateEnum GetConditionExecutableState() = 0;
    virtual bool IsConditionInvalidDueToInvolvingOnlyUnsupportedValues() = 0;
    /// Whether the condition may take part in a constraint that removes capabilities: never on a status feature.
    virtual bool CanCapabilityConstraintIncludeThisCondition(const ConstraintEngineMkII& engine) const = 0;
    virtual bool AreFeaturesApplicable() const = 0;
    virtual ValueChangeEnum IsValueChanged() const = 0;
    /// Appends the features tested, in the order the condition names them.
    virtual void GetParticipatingFeatureIds(std::vector<FeatureId>& features) const = 0;
    /// Keeps the engine; the simple conditions also intern their constrainable features with its host.
    virtual void Initialize(ConstraintEngineMkII* engine, ObserverPriorityEnum priority);
    virtual ConditionStateEnum EvaluateCondition() = 0;
    /// Tries to bring the condition to `requested` on behalf of `constraint`. With `recordOnly` nothing changes but the
    /// records on the feature states. On return `priority` is that of what was, or would have to be, changed, and
    /// `actedOn` the part that was acted on (only a complex condition sets it).
    virtual RectifyConditionResultEnum AttemptToRectifyCondition(ConditionStateEnum requested,
                                                                 const ConstraintMkII* constraint, bool recordOnly,
                                                                 RectifyConditionEnum mode, FeaturePriority& priority,
                                                                 OrvSharedPtr<IConditionMkII>& actedOn) = 0;
    virtual FeaturePriority GetLowestNaturalPriority() const = 0;
    virtual FeaturePriority GetLowestPriority() const = 0;
    /// For each feature named, the states that represent it. Creates feature states, and so numbers setting paths.
    virtual void GetRepresentedFeatures(RepresentedFeatures& features) const = 0;
    /// Binds the condition to the states from `position` onward, one per feature named, records the constraint's
    /// priority on each and advances `position` past them.
    virtual void Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states, std::size_t& position,
                            bool isTrigger) = 0;
    /// A copy in the current state, sharing what the class says it shares.
    virtual OrvSharedPtr<IConditionMkII> Clone() const = 0;
    /// A copy as it was before `Specialize`: no feature states.
    virtual OrvSharedPtr<IConditionMkII> CloneToPreSpecializeState() const = 0;
    virtual bool IsEqual(const IConditionMkII& other) const = 0;
    /// Withdraws the records the constraint left on the tested feature states. With `evaluateFirst`, a state keeps
    /// them while the constraint's trigger still holds.
    virtual void ClearCachedFeatureAndValueStates(const ConstraintMkII* constraint, bool evaluateFirst) = 0;
    virtual void Dump(bool /*verbose*/, std::size_t /*indent*/) const {}
    virtual CXString GetDebugDisplayString() const = 0;

    DerivedClassEnum GetDerivedClassEnum() const noexcept { return m_derivedClass; }
    bool IsDerivedClass(DerivedClassEnum derivedClass) const noexcept { return m_derivedClass == derivedClass; }
    ConstraintEngineMkII* GetConstraintEngineMkII() const noexcept { return m_engine; }
    ConditionEvaluationOverrideEnum GetConditionEvaluationOverrideEnum() const noexcept { return m_override; }
    void SetConditionEvaluationOverrideEnum(ConditionEvaluationOverrideEnum override) noexcept {
        m_override = override;
    }

    bool operator==(const IConditionMkII& other) const { return IsEqual(other); }
    /// A new complex condition of a clone of this and the other.
    Condition operator|(const Condition& other) const;

    /// `GetLowestPriority` of this outranks that of the other.
    bool HigherPriorityThan(const IConditionMkII& other) const;
    /// The same on the natural priorities. Computing a natural priority may number setting paths, so this one's is
    /// computed before the other's, never in an order left to the compiler.
    bool HigherNaturalPriorityThan(const IConditionMkII& other) const;

protected:
    explicit IConditionMkII(DerivedClassEnum derivedClass) noexcept : m_derivedClass(derivedClass) {}
    /// A copy keeps the class and nothing else: no engine, and no override.
    IConditionMkII(const IConditionMkII& other) noexcept : m_derivedClass(other.m_derivedClass) {}
    IConditionMkII& operator=(const IConditionMkII& other) noexcept {
        m_derivedClass = other.m_derivedClass;
        return *this;
    }

private:
    /// Holds every enumerator of either enumeration; the compiler warns of one that would not fit.
    static constexpr int kEnumerationBits = 8;

    ConstraintEngineMkII* m_engine = nullptr;
    // The two enumerations are kept in a byte each and come last, so that the first small members of a derived class
    // fill the rest of the word: an engine holds several conditions per constraint.
    DerivedClassEnum m_derivedClass : kEnumerationBits;
    ConditionEvaluationOverrideEnum m_override : kEnumerationBits = CEO_NONE;
};

}  // namespace orvane
