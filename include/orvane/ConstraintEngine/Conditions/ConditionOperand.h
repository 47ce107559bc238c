#pragma once

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// What a single-value condition compares its feature with: the value and, when the value names an option, that
/// option as a set of one. Never changed once made, so a condition, its copies and every condition on the same option
/// may share one.
struct ConditionOperand {
    OrvSharedPtr<const AttributeValue> value;
    /// Empty for a value that names no option.
    OrvSharedPtr<const ValSet> valueAsSet;
};

}  // namespace orvane
