#pragma once

#include <unordered_map>

#include "orvane/ConstraintEngine/Conditions/ConditionOperand.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// While open, the conditions that this thread builds on an option from a value identifier share one operand, so
/// that a driver that names an option in many rules makes it once. Outside every scope each condition makes its own.
///
/// Open it around the building of one host's rules, on that host's thread, and close it there: operands are counted
/// without atomics, so the conditions of two hosts never share one. A scope opened inside another shares nothing with
/// the outer one.
class ORVANE_API ConditionOperandSharing {
public:
    [[nodiscard]] ConditionOperandSharing();
    ~ConditionOperandSharing();
    ConditionOperandSharing(const ConditionOperandSharing&) = delete;
    ConditionOperandSharing& operator=(const ConditionOperandSharing&) = delete;

    /// The operand that the innermost open scope keeps for the option, made on first request; without an open scope,
    /// one of the caller's own.
    static OrvSharedPtr<const ConditionOperand> OperandOf(const ValueId& option);

private:
    std::unordered_map<tagValueEnum, OrvSharedPtr<const ConditionOperand>> m_byOption;
    ConditionOperandSharing* m_outer;
};

}  // namespace orvane
