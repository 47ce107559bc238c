/*
 * Looks up one feature in a binary attribute list and returns its value as the type that the
 * caller asks for. The getters share one linear scan, which yields a value only if the deciding
 * entry is specified and holds the requested type. A missing feature, an unspecified one and one
 * of another type therefore look alike to the caller: an empty optional.
 */
#include "orvane/Platform/AttributeBytes/AttributeBytesIndexedList.h"

namespace orvane {
namespace {

// A list is asked for a handful of features and then dropped, so scanning is cheaper than building a table.
template <typename Value>
const Value* FindSpecified(const AttributeBytesList& list, AttributeBytesFeatureId feature) {
    // The last entry for a feature decides, even when it is unspecified: a specified 5 followed by
    // an unspecified entry for the same feature gives null, not 5. Entries whose identifier is of
    // another kind are passed over.
    const AttributeBytes* last = nullptr;
    for (const AttributeBytes& entry : list) {
        const auto* id = std::get_if<AttributeBytesFeatureId>(&entry.id);
        if (id != nullptr && *id == feature) {
            last = &entry;
        }
    }
    return last != nullptr && last->isSpecified ? std::get_if<Value>(&last->value) : nullptr;
}

template <typename Content>
std::optional<Content> GetScalar(const AttributeBytesList& list, AttributeBytesFeatureId feature) {
    const auto* scalar = FindSpecified<AttributeBytesScalarValue<Content>>(list, feature);
    return scalar != nullptr ? std::optional(scalar->value) : std::nullopt;
}

}  // namespace

std::optional<std::int32_t> AttributeBytesIndexedList::GetOptionValue(AttributeBytesFeatureId feature) const {
    const auto* option = FindSpecified<AttributeBytesOptionValue>(*this, feature);
    // An option value has several forms, and only the one that carries a numeric identifier has a
    // number to return.
    const auto* byNumber = option != nullptr ? std::get_if<AttributeBytesValueId>(&option->value) : nullptr;
    return byNumber != nullptr ? std::optional(byNumber->value) : std::nullopt;
}

std::optional<AttributeBytesId> AttributeBytesIndexedList::GetOptionValueOrNewId(
    AttributeBytesFeatureId feature) const {
    return GetScalar<AttributeBytesId>(*this, feature);
}

std::optional<std::int32_t> AttributeBytesIndexedList::GetIntegerValue(AttributeBytesFeatureId feature) const {
    return GetScalar<std::int32_t>(*this, feature);
}

std::optional<CXString> AttributeBytesIndexedList::GetStringValue(AttributeBytesFeatureId feature) const {
    return GetScalar<CXString>(*this, feature);
}

std::optional<UtcTime> AttributeBytesIndexedList::GetDateTimeValue(AttributeBytesFeatureId feature) const {
    return GetScalar<UtcTime>(*this, feature);
}

std::optional<AttributeBytesIndexedList> AttributeBytesIndexedList::GetCollection(
    AttributeBytesFeatureId feature) const {
    const auto* list = FindSpecified<AttributeBytesListValue>(*this, feature);
    // Other kinds of list share this value type, so the kind must be tested before the members are
    // handed out as a collection.
    if (list == nullptr || list->kindOfList != AttributeBytesListValue::Kind::kCollection) {
        return std::nullopt;
    }
    return AttributeBytesIndexedList(list->members);
}

}  // namespace orvane
