/// What option states share when a constraint lets go of them: the operand read as a set, and the gate that decides
/// whether the state may go back to the value it had before the constraint wrote it.
#pragma once

#include <optional>

#include "ConstraintEngine/FeatureState/OptionNumbers.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"

namespace orvane::feature_state {

/// The option an operand carries as a set of one; nothing for an operand of another kind.
inline std::optional<ValSet> ReadOptionAsSet(const AttributeValue* operand) {
    const std::optional<tagValueEnum> number = ReadOptionNumber(operand);
    if (!number) {
        return std::nullopt;
    }
    ValSet values;
    values.Add(*number);
    return values;
}

/// Whether a withdrawn constraint may hand the state back its previous value: the enclosing list item still holds a
/// value, the constraint allows a rollback, there is a previous value, and no refresh has replaced it.
inline bool MayRollBack(FeatureInfo& state, const ConstraintMkII& constraint) {
    const OrvSharedPtr<FeatureInfo>& parent = state.GetListParentFeatureInfo();
    const bool enclosed = !parent || parent->HasCurrentValue();
    const bool mayRollBack =
        constraint.GetConstraintOptions().GetAllowOrPreventRollbackEnum() == ConstraintMkIIOptions::RB_ALLOW_ROLLBACK;
    return enclosed && mayRollBack && state.GetCachedPreviousValue() && !state.IsRefreshed();
}

}  // namespace orvane::feature_state
