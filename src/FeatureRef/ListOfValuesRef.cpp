#include "orvane/FeatureRef/ListOfValuesRef.h"

#include <limits>

#include "FeatureRef/FeatureRefKinds.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

/// The last position that the item index of a path can hold.
constexpr std::uint32_t kLastAddressableItem = std::numeric_limits<std::int16_t>::max();

/// The list's leaf: what its items are.
const SettingId& GetItemSetting(const SettingIdentifier& list) {
    return list.GetSetting();
}

CXString DescribeList(const SettingIdentifier& list) {
    return list.GetDumpDisplayString(false, false, true);
}

void RequireItemSyntax(const SettingIdentifier& list, AttributeValueEnum syntax, const FailureText& message) {
    if (GetItemSetting(list).GetSyntax() != syntax) {
        Raise<CPExceptionFeatureIsOfADifferentType>(message, DescribeList(list));
    }
}

}  // namespace

ListOfValuesRef::ListOfValuesRef(const FeatureRefComponents& components, const SettingIdentifier& path)
    : FeatureRef(components, path, FEATURE_REF_LIST_OF_VALUES) {}

SettingIdentifier ListOfValuesRef::GetItemPath(std::uint32_t item) const {
    if (item > kLastAddressableItem) {
        Raise<CPExceptionIndexOutOfBounds>("Item %u of %s cannot be named: a path names items up to %u.", item,
                                           DescribeList(GetFeatureIdWithContextRef()), kLastAddressableItem);
    }
    SettingIdentifier path = GetFeatureIdWithContextRef();
    path.PushListOfValuesItemId(item);
    return path;
}

std::uint32_t ListOfValuesRef::GetNumItems() const {
    return GetCurrentSettingsRef().GetNumberOfChildren(GetFeatureIdWithContextRef());
}

FeatureRefEnum ListOfValuesRef::GetContainedFeatureRefType() const {
    const std::optional<FeatureRefEnum> kind =
        FindFeatureRefKind(GetItemSetting(GetFeatureIdWithContextRef()).GetSyntax());
    if (!kind) {
        Raise<CPExceptionFeatureIsOfADifferentType>("No FeatureRef type can be matched with this feature %s.",
                                                    DescribeList(GetFeatureIdWithContextRef()));
    }
    return *kind;
}

std::unique_ptr<CapabilitiesNode> ListOfValuesRef::GetCapabilities() const {
    return GetRangeCapabilities();
}

std::unique_ptr<RangeCapability> ListOfValuesRef::GetRangeCapabilities() const {
    return std::make_unique<RangeCapability>(GetFeatureIdWithContextRef(), GetFeaturePoliciesRef(),
                                             GetCapabilitiesRef(), GetStateInfoManagerPtr());
}

std::unique_ptr<AttributeValue> ListOfValuesRef::GetDefaultAttributeValue(UnsupportedFeatureAssertEnum) const {
    std::unique_ptr<AttributeValue> found = FindDefaultAttributeValue();
    if (found != nullptr && found->GetAttributeValueType() == AVTE_LISTOFVALUES) {
        return found;
    }
    return std::make_unique<ListOfValues>();
}

// Items.

ListOfFeaturesRef ListOfValuesRef::GetListOfFeatures(std::uint32_t item) const {
    RequireItemSyntax(GetFeatureIdWithContextRef(), AVTE_LISTOFATTRIBUTES, "Requested a ListOfFeaturesRef for %s");
    return {GetFeatureRefComponents(), GetItemPath(item)};
}

ListOfFeaturesRef ListOfValuesRef::CreateListOfFeatures() const {
    return GetListOfFeatures(GetNumItems());
}

OptionFeatureRef ListOfValuesRef::GetOptionFeature(std::uint32_t item) const {
    RequireItemSyntax(GetFeatureIdWithContextRef(), AVTE_OPTION, "Requested an OptionFeatureRef for %s");
    return {GetFeatureRefComponents(), GetItemPath(item)};
}

OptionFeatureRef ListOfValuesRef::CreateOptionFeature() const {
    return GetOptionFeature(GetNumItems());
}

IntegerFeatureRef ListOfValuesRef::GetIntegerFeature(std::uint32_t item) const {
    RequireItemSyntax(GetFeatureIdWithContextRef(), AVTE_INTEGER, "Requested an IntegerFeatureRef for %s");
    return {GetFeatureRefComponents(), GetItemPath(item)};
}

IntegerFeatureRef ListOfValuesRef::CreateIntegerFeature() const {
    return GetIntegerFeature(GetNumItems());
}

DimensionFeatureRef ListOfValuesRef::GetDimensionFeature(std::uint32_t item) const {
    RequireItemSyntax(GetFeatureIdWithContextRef(), AVTE_DIMENSION, "Requested an DimensionFeatureRef for %s");
    return {GetFeatureRefComponents(), GetItemPath(item)};
}

DimensionFeatureRef ListOfValuesRef::CreateDimensionFeature() const {
    return GetDimensionFeature(GetNumItems());
}

BooleanFeatureRef ListOfValuesRef::GetBooleanFeature(std::uint32_t item) const {
    RequireItemSyntax(GetFeatureIdWithContextRef(), AVTE_BOOLEAN, "Requested a BooleanFeatureRef for %s");
    return {GetFeatureRefComponents(), GetItemPath(item)};
}

BooleanFeatureRef ListOfValuesRef::CreateBooleanFeature() const {
    return GetBooleanFeature(GetNumItems());
}

StringFeatureRef ListOfValuesRef::GetStringFeature(std::uint32_t item) const {
    RequireItemSyntax(GetFeatureIdWithContextRef(), AVTE_STRING, "Requested a StringFeatureRef for %s");
    return {GetFeatureRefComponents(), GetItemPath(item)};
}

StringFeatureRef ListOfValuesRef::CreateStringFeature() const {
    return GetStringFeature(GetNumItems());
}

ResolutionFeatureRef ListOfValuesRef::GetResolutionFeature(std::uint32_t item) const {
    RequireItemSyntax(GetFeatureIdWithContextRef(), AVTE_RESOLUTION, "Requested a ResolutionFeatureRef for %s");
    return {GetFeatureRefComponents(), GetItemPath(item)};
}

ResolutionFeatureRef ListOfValuesRef::CreateResolutionFeature() const {
    return GetResolutionFeature(GetNumItems());
}

BytesFeatureRef ListOfValuesRef::GetBytesFeature(std::uint32_t item) const {
    RequireItemSyntax(GetFeatureIdWithContextRef(), AVTE_BYTES, "Requested a BytesFeatureRef for %s");
    return {GetFeatureRefComponents(), GetItemPath(item)};
}

BytesFeatureRef ListOfValuesRef::CreateBytesFeature() const {
    return GetBytesFeature(GetNumItems());
}

DateTimeFeatureRef ListOfValuesRef::GetDateTimeFeature(std::uint32_t item) const {
    RequireItemSyntax(GetFeatureIdWithContextRef(), AVTE_DATETIME, "Requested a DateTimeFeatureRef for %s");
    return {GetFeatureRefComponents(), GetItemPath(item)};
}

DateTimeFeatureRef ListOfValuesRef::CreateDateTimeFeature() const {
    return GetDateTimeFeature(GetNumItems());
}

RangeFeatureRef ListOfValuesRef::GetRangeFeature(std::uint32_t item) const {
    RequireItemSyntax(GetFeatureIdWithContextRef(), AVTE_RANGEOFINTEGER, "Requested a RangeFeatureRef for %s");
    return {GetFeatureRefComponents(), GetItemPath(item)};
}

RangeFeatureRef ListOfValuesRef::CreateRangeFeature() const {
    return GetRangeFeature(GetNumItems());
}

RangeOfDimensionFeatureRef ListOfValuesRef::GetRangeOfDimensionFeature(std::uint32_t item) const {
    RequireItemSyntax(GetFeatureIdWithContextRef(), AVTE_RANGEOFDIMENSION,
                      "Requested a RangeOfDimensionFeatureRef for %s");
    return {GetFeatureRefComponents(), GetItemPath(item)};
}

RangeOfDimensionFeatureRef ListOfValuesRef::CreateRangeOfDimensionFeature() const {
    return GetRangeOfDimensionFeature(GetNumItems());
}

std::unique_ptr<FeatureRef> ListOfValuesRef::GetFeature(std::uint32_t item) const {
    const SettingId& items = GetItemSetting(GetFeatureIdWithContextRef());
    const AttributeValueEnum syntax = items.IsWildcard() ? AVTE_OPTION : items.GetSyntax();
    // A syntax that no handle takes is offered to a list handle on the item, which refuses it.
    const FeatureRefEnum kind = FindFeatureRefKind(syntax).value_or(FEATURE_REF_LIST_OF_VALUES);
    return CreateFeatureRef(kind, GetFeatureRefComponents(), GetItemPath(item));
}

std::unique_ptr<FeatureRef> ListOfValuesRef::CreateFeature() const {
    return GetFeature(GetNumItems());
}

// Changes.

void ListOfValuesRef::DeleteItem(const FeatureRef& item) {
    Write([&](Settings& settings) { settings.DeleteValue(item.GetFeatureIdWithContextRef()); });
}

void ListOfValuesRef::DeleteItem(std::uint32_t item) {
    const SettingIdentifier path = GetItemPath(item);
    Write([&](Settings& settings) { settings.DeleteValue(path); });
}

void ListOfValuesRef::DeleteSpecificItems(const std::vector<std::uint32_t>& items) {
    std::vector<ListOfValuesItemId> ids;
    ids.reserve(items.size());
    for (const std::uint32_t item : items) {
        ids.emplace_back(item);
    }
    Write([&](Settings& settings) { settings.DeleteSpecificValues(GetFeatureIdWithContextRef(), ids); });
}

void ListOfValuesRef::DeleteAllItems() {
    Write([this](Settings& settings) { settings.DeleteAllValues(GetFeatureIdWithContextRef()); });
}

void ListOfValuesRef::SwapItems(const ListOfValuesItemId& first, const ListOfValuesItemId& second) {
    Write([&](Settings& settings) { settings.SwapListOfValuesItems(GetFeatureIdWithContextRef(), first, second); });
}

}  // namespace orvane
