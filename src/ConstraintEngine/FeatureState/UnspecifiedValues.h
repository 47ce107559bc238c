/// What the value states count as "no value": the candidates and operands that stand for the unspecified value.
#pragma once

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Identifiers/AttributeValueEnum.h"

namespace orvane::feature_state {

/// A value feature has no options, so any option operand stands for `VAL_UNSPECIFIED`, as does no operand at all.
inline bool IsUnspecifiedOperand(const AttributeValue* operand) noexcept {
    return operand == nullptr || operand->GetAttributeValueType() == AVTE_OPTION;
}

/// No value, an option, or a value whose specified flag is clear.
inline bool IsUnspecifiedCandidate(const AttributeValue* candidate) noexcept {
    return IsUnspecifiedOperand(candidate) || !candidate->IsSpecified();
}

}  // namespace orvane::feature_state
