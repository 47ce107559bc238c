/// How a feature state takes part in a constraint.
#pragma once

#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/Identifiers/SettingIdentifier.h"

namespace orvane::feature_state {

/// The trigger wins: a feature named on both sides counts as in the trigger.
enum class Role { kTrigger, kTargetOnly, kNone };

inline Role GetRole(const ConstraintMkII& constraint, const SettingIdentifier& setting) {
    if (constraint.GetTriggerCondition().DoesFeatureParticipate(setting)) {
        return Role::kTrigger;
    }
    return constraint.GetTargetCondition().DoesFeatureParticipate(setting) ? Role::kTargetOnly : Role::kNone;
}

/// A forced truth counts as plain truth where a state records what a constraint asked.
constexpr ConditionStateEnum WithForcedTrueAsTrue(ConditionStateEnum state) noexcept {
    return state == CONDITION_STATE_FORCED_TRUE ? CONDITION_STATE_TRUE : state;
}

inline bool IsDefaultRestriction(const ConstraintMkII& constraint) {
    return constraint.GetConstraintOptions().GetConstraintTypeIfPresent() ==
           ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION;
}

inline bool IsPreference(const ConstraintMkII& constraint) {
    return constraint.GetConstraintOptions().GetConstraintTypeIfPresent() ==
           ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE;
}

/// A trigger's state that stops a withdrawal asked to look first: anything that is not plainly false or inapplicable.
constexpr bool KeepsRecordsOnCheckedWithdrawal(ConditionStateEnum state) noexcept {
    return state != CONDITION_STATE_FALSE && state != CONDITION_STATE_FORCED_FALSE &&
           state != CONDITION_STATE_NOT_APPLICABLE;
}

}  // namespace orvane::feature_state
