/// Checked reading of option values: a state never takes a value of another kind for one of its own.
#pragma once

#include <optional>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Identifiers/ValueEnum.h"
#include "orvane/Identifiers/ValueId.h"

namespace orvane::feature_state {

/// The option number the value carries, `VAL_UNSPECIFIED` while it is unspecified; nothing for a value that is not an
/// option of values (another syntax, or an option that names a feature).
inline std::optional<tagValueEnum> ReadOptionNumber(const AttributeValue* value) noexcept {
    const OptionValue* option = value != nullptr ? value->As<OptionValue>() : nullptr;
    const ValueId* id = option != nullptr ? option->GetValue().As<ValueId>() : nullptr;
    if (id == nullptr) {
        return std::nullopt;
    }
    return option->IsSpecified() ? id->GetValueEnum() : VAL_UNSPECIFIED;
}

/// The same for a stored value, where anything but an option reads as no value.
inline tagValueEnum ReadStoredOptionNumber(const AttributeValue* value) noexcept {
    return ReadOptionNumber(value).value_or(VAL_UNSPECIFIED);
}

/// Whether the value is an option of values that holds `VAL_UNSPECIFIED`: the operand that fits every state.
inline bool IsUnspecifiedOption(const AttributeValue& value) noexcept {
    return ReadOptionNumber(&value) == VAL_UNSPECIFIED;
}

}  // namespace orvane::feature_state
