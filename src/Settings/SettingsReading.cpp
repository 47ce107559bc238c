// Reading single values.

#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

// Makes the reader that the single-value getters pass to ReadLeaf. It holds a reference to the
// caller's variable, so it must run while that variable lives; ReadLeaf calls it before returning.
// If it is not called, the variable keeps its old content.
template <typename Datum>
auto CopyTo(Datum& datum) {
    return [&datum](const auto& value) { datum = value.GetValue(); };
}

// As CopyTo, for values with two bounds: either both variables are written or neither is.
template <typename Bound>
auto CopyBoundsTo(Bound& lower, Bound& upper) {
    return [&lower, &upper](const auto& range) {
        lower = range.GetLowerBound();
        upper = range.GetUpperBound();
    };
}

}  // namespace

// An unspecified container outweighs the value's own flag: a value marked specified inside a
// container that is not yields SSET_UNSPECIFIED. A null value is SSET_NONEXISTENT whatever the
// container.
Settings::SettingStateEnum Settings::GetState(const AttributeValue* value, bool containerUnspecified) noexcept {
    if (value == nullptr) {
        return SSET_NONEXISTENT;
    }
    return value->IsSpecified() && !containerUnspecified ? SSET_SPECIFIED : SSET_UNSPECIFIED;
}

/// Hands the leaf's value to `read` if it is a `Value`.
template <typename Value, typename Read>
Settings::SettingStateEnum Settings::ReadLeaf(const SettingIdentifier& path, Read read) const {
    bool containerUnspecified = false;
    const Attribute* leaf = FindSpecifiedLeafAttributePtr(GetAttributes(), path, containerUnspecified);
    // A leaf of another type becomes null here, just like a missing one. Asking for an integer
    // where a string is stored therefore gives SSET_NONEXISTENT and leaves the caller's variable
    // alone.
    const Value* value = leaf != nullptr && leaf->GetValue() != nullptr ? leaf->GetValue()->As<Value>() : nullptr;
    if (value != nullptr) {
        // Runs for unspecified values too, so a getter can fill its output and still return
        // SSET_UNSPECIFIED. Callers that want only values in force must check the state.
        read(*value);
    }
    return GetState(value, containerUnspecified);
}

// Unlike the typed getters, this does not look at the value's type. False covers both an
// unspecified value and a missing one.
bool Settings::IsSpecified(const SettingIdentifier& path) const {
    SettingStateEnum state = SSET_NONEXISTENT;
    GetActualValue(path, state);
    return state == SSET_SPECIFIED;
}

// Returns a copy that the caller owns, or null when nothing is found; the state is set either way.
std::unique_ptr<AttributeValue> Settings::GetValue(const SettingIdentifier& path, SettingStateEnum& state) const {
    const AttributeValue* value = GetActualValue(path, state);
    return value != nullptr ? value->Clone() : nullptr;
}

// Hands out the found value itself, not a copy, and also when it is unspecified. Use GetValue for
// one that must outlive later edits.
const AttributeValue* Settings::GetActualValue(const SettingIdentifier& path, SettingStateEnum& state) const {
    bool containerUnspecified = false;
    const AttributeValue* value = FindSpecifiedAttributeValuePtr(GetAttributes(), path, containerUnspecified);
    state = GetState(value, containerUnspecified);
    return value;
}

// Succeeds only for options whose id is a ValueId. An option with another kind of id is reported
// as SSET_NONEXISTENT, though GetOptionValueAttributeId would return that id with the option's
// real state.
Settings::SettingStateEnum Settings::GetOptionValue(const SettingIdentifier& path, ValueId& value) const {
    const ValueId* stored = nullptr;
    const SettingStateEnum state =
        ReadLeaf<OptionValue>(path, [&](const OptionValue& option) { stored = option.GetValue().As<ValueId>(); });
    if (stored == nullptr) {
        return SSET_NONEXISTENT;
    }
    value = *stored;
    return state;
}

// Clones the id whatever its kind. The result is null when the leaf is missing or is not an
// option.
std::unique_ptr<AttributeId> Settings::GetOptionValueAttributeId(const SettingIdentifier& path,
                                                                 SettingStateEnum& state) const {
    std::unique_ptr<AttributeId> id;
    state = ReadLeaf<OptionValue>(path, [&](const OptionValue& option) { id = option.GetValue().Clone(); });
    return id;
}

// Folds an unspecified option, a missing one and one whose id is no ValueId into VAL_UNSPECIFIED.
// Callers that must tell these apart need GetOptionValue.
tagValueEnum Settings::GetOptionValueAsSimpleValueEnum(const SettingIdentifier& path) const {
    ValueId value;
    return GetOptionValue(path, value) == SSET_SPECIFIED ? value.GetValueEnum() : VAL_UNSPECIFIED;
}

Settings::SettingStateEnum Settings::GetIntegerValue(const SettingIdentifier& path, std::int32_t& value) const {
    return ReadLeaf<IntegerValue>(path, CopyTo(value));
}

Settings::SettingStateEnum Settings::GetDimensionValue(const SettingIdentifier& path, Dimension& value) const {
    return ReadLeaf<DimensionValue>(path, CopyTo(value));
}

Settings::SettingStateEnum Settings::GetStringValue(const SettingIdentifier& path, CXString& value) const {
    return ReadLeaf<StringValue>(path, CopyTo(value));
}

Settings::SettingStateEnum Settings::GetBooleanValue(const SettingIdentifier& path, bool& value) const {
    return ReadLeaf<BooleanValue>(path, CopyTo(value));
}

Settings::SettingStateEnum Settings::GetBytesValue(const SettingIdentifier& path, ByteBuffer& value) const {
    return ReadLeaf<BytesValue>(path, CopyTo(value));
}

Settings::SettingStateEnum Settings::GetDateTimeValue(const SettingIdentifier& path, UtcTime& value) const {
    return ReadLeaf<DateTimeValue>(path, CopyTo(value));
}

Settings::SettingStateEnum Settings::GetRangeValues(const SettingIdentifier& path, std::int32_t& lower,
                                                    std::int32_t& upper) const {
    return ReadLeaf<RangeOfIntegerValue>(path, CopyBoundsTo(lower, upper));
}

Settings::SettingStateEnum Settings::GetDimensionRangeValues(const SettingIdentifier& path, Dimension& lower,
                                                             Dimension& upper) const {
    return ReadLeaf<RangeOfDimensionValue>(path, CopyBoundsTo(lower, upper));
}

Settings::SettingStateEnum Settings::GetResolutionValues(const SettingIdentifier& path, std::int32_t& crossFeed,
                                                         std::int32_t& feed, std::int32_t& units) const {
    return ReadLeaf<ResolutionValue>(path, [&](const ResolutionValue& resolution) {
        crossFeed = resolution.GetCrossFeed();
        feed = resolution.GetFeed();
        units = resolution.GetUnits();
    });
}

Settings::SettingStateEnum Settings::GetPageSizeValues(const SettingIdentifier& path, Dimension& width,
                                                       Dimension& height) const {
    return ReadLeaf<PageSizeValue>(path, [&](const PageSizeValue& size) {
        width = size.GetWidth();
        // The stored length is what callers receive as the height.
        height = size.GetLength();
    });
}

}  // namespace orvane
