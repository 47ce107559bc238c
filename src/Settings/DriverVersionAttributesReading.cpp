#include <optional>
#include <utility>

#include "Settings/DriverVersionFeatures.h"
#include "orvane/Platform/AttributeBytes/AttributeBytesIndexedList.h"
#include "orvane/Settings/DriverVersionAttributes.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

using DriverVersionFeatures::Content;
using DriverVersionFeatures::Row;

template <typename T>
using Getter = Settings::SettingStateEnum (Settings::*)(const SettingIdentifier&, T&) const;

template <typename T>
std::optional<T> ReadSpecified(const Settings& settings, const SettingIdentifier& path, Getter<T> get) {
    T value{};
    return (settings.*get)(path, value) == Settings::SSET_SPECIFIED ? std::optional(std::move(value)) : std::nullopt;
}

/// A list counts even while it is not specified.
template <typename T>
std::vector<T> ReadList(const Settings& settings, const SettingIdentifier& path, Getter<std::vector<T>> get) {
    std::vector<T> values;
    (settings.*get)(path, values);
    return values;
}

/// Data from a newer driver may hold numbers that mean nothing here.
std::optional<ValueId> IfKnown(std::optional<std::int32_t> number) {
    const tagValueEnum value = static_cast<tagValueEnum>(number.value_or(VAL_UNSPECIFIED));
    return ValueId::DoesValueIdExist(value) ? std::optional<ValueId>(value) : std::nullopt;
}

std::optional<ValueId> ReadNamedOption(const AttributeBytesIndexedList& list, tagFeatureEnum feature) {
    const std::optional<AttributeBytesId> id = list.GetOptionValueOrNewId({feature});
    if (const auto* named = id ? std::get_if<AttributeBytesNewValueId>(&*id) : nullptr) {
        return ValueId::GetValueIdForStringValue(feature, named->keyword);
    }
    return IfKnown(list.GetOptionValue({feature}));
}

template <typename Item>
std::optional<Item> Read(const Settings& settings, const Row& row) {
    const SettingIdentifier path(row.parent, row.feature);
    switch (row.content) {
        case Content::kOption:
        case Content::kNamedOption: return ReadSpecified<ValueId>(settings, path, &Settings::GetOptionValue);
        case Content::kText: return ReadSpecified<CXString>(settings, path, &Settings::GetStringValue);
        case Content::kInteger: return ReadSpecified<std::int32_t>(settings, path, &Settings::GetIntegerValue);
        case Content::kBoolean: return ReadSpecified<bool>(settings, path, &Settings::GetBooleanValue);
        case Content::kTime: return ReadSpecified<UtcTime>(settings, path, &Settings::GetDateTimeValue);
        case Content::kOptionList: return ReadList<ValueId>(settings, path, &Settings::GetListOfOptionValues);
        case Content::kTextList: return ReadList<CXString>(settings, path, &Settings::GetListOfStringValues);
        case Content::kSecret: return settings.IsSpecified(path) ? std::optional<Item>(true) : std::nullopt;
        case Content::kCollection: break;
    }
    return std::nullopt;
}

/// `list` holds the members of the row's parent.
template <typename Item>
std::optional<Item> ReadMember(const AttributeBytesIndexedList& list, const Row& row) {
    switch (row.content) {
        case Content::kOption: return IfKnown(list.GetOptionValue({row.feature}));
        case Content::kNamedOption: return ReadNamedOption(list, row.feature);
        case Content::kText: return list.GetStringValue({row.feature});
        case Content::kInteger: return list.GetIntegerValue({row.feature});
        case Content::kTime: return list.GetDateTimeValue({row.feature});
        default: return std::nullopt;
    }
}

template <typename Item>
std::optional<Item> Read(const AttributeBytesIndexedList& list, const Row& row) {
    if (!row.BelongsTo(DriverVersionAttributes::E_DRIVER_DATA_ATTRIBUTE_BYTES)) {
        return std::nullopt;
    }
    if (row.parent == FEAT_JOB) {
        return ReadMember<Item>(list, row);
    }
    const std::optional<AttributeBytesIndexedList> collection = list.GetCollection({row.parent});
    return collection ? ReadMember<Item>(*collection, row) : std::nullopt;
}

template <typename Item, typename Source>
std::map<tagFeatureEnum, Item> ReadAll(const Source& source) {
    std::map<tagFeatureEnum, Item> items;
    for (const Row& row : DriverVersionFeatures::kRows) {
        if (std::optional<Item> item = Read<Item>(source, row)) {
            items.emplace(row.feature, std::move(*item));
        }
    }
    return items;
}

}  // namespace

DriverVersionAttributes::DriverVersionAttributes(const Settings& settings, KindOfDriverDataEnum kind)
    : m_kind(kind), m_items(ReadAll<Item>(settings)) {
    auto& requested = std::get<std::vector<CXString>>(m_items.at(FEAT_REQUESTED_ATTRIBUTES_OPATTR));
    m_requestedAttributes =
        ProcessRequestedAttributeStringsToGetIds(requested, GetUnsupportedRequestedAttributesAsStrings());
}

DriverVersionAttributes::DriverVersionAttributes(const AttributeBytesIndexedList& list)
    : m_kind(E_DRIVER_DATA_ATTRIBUTE_BYTES), m_items(ReadAll<Item>(list)) {}

}  // namespace orvane
