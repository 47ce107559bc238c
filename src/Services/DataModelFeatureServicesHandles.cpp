#include <array>
#include <utility>

#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/FeatureRef/BooleanFeatureRef.h"
#include "orvane/FeatureRef/BytesFeatureRef.h"
#include "orvane/FeatureRef/DateTimeFeatureRef.h"
#include "orvane/FeatureRef/DimensionFeatureRef.h"
#include "orvane/FeatureRef/FeatureRefComponents.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/RangeFeatureRef.h"
#include "orvane/FeatureRef/RangeOfDimensionFeatureRef.h"
#include "orvane/FeatureRef/ResolutionFeatureRef.h"
#include "orvane/FeatureRef/StringFeatureRef.h"
#include "orvane/Services/DataModelFeatureServices.h"
#include "orvane/Services/FeatureContextTracker.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

/// The class of handle for each syntax, by the syntax's number. Page sizes are read as options, and so is anything
/// else that has no handle of its own.
constexpr auto kHandleForSyntax = [] {
    std::array<FeatureRefEnum, AVTE_DATETIME + 1> table{};
    table.fill(FEATURE_REF_OPTION_FEATURE);
    table[AVTE_INTEGER] = FEATURE_REF_INTEGER_FEATURE;
    table[AVTE_DIMENSION] = FEATURE_REF_DIMENSION_FEATURE;
    table[AVTE_STRING] = FEATURE_REF_STRING_FEATURE;
    table[AVTE_BOOLEAN] = FEATURE_REF_BOOLEAN_FEATURE;
    table[AVTE_RANGEOFINTEGER] = FEATURE_REF_RANGE_FEATURE;
    table[AVTE_RANGEOFDIMENSION] = FEATURE_REF_RANGE_OF_DIMENSION_FEATURE;
    table[AVTE_RESOLUTION] = FEATURE_REF_RESOLUTION_FEATURE;
    table[AVTE_LISTOFVALUES] = FEATURE_REF_LIST_OF_VALUES;
    table[AVTE_LISTOFATTRIBUTES] = FEATURE_REF_LIST_OF_FEATURES;
    table[AVTE_BYTES] = FEATURE_REF_BYTES_FEATURE;
    table[AVTE_DATETIME] = FEATURE_REF_DATETIME_FEATURE;
    return table;
}();

/// True for the list itself, not one of its items.
bool IsWholeListOfValues(const SettingIdentifier& setting) {
    return !setting.IsLeafAListOfValuesItemId() && setting.GetLeafSettingUniqueSyntax() == AVTE_LISTOFVALUES;
}

[[noreturn]] void RaiseDifferentType(const char* handle, const CXString& setting, SourceLocation here) {
    Raise<CPExceptionFeatureIsOfADifferentType>({"Requested a %s for %s", here}, handle, setting);
}

}  // namespace

template <typename Handle>
Handle DataModelFeatureServices::GetTypedFeature(const SettingIdentifier& setting, AttributeValueEnum syntax,
                                                 const char* handle, SourceLocation here) {
    const SettingId& leaf = setting.GetSetting();
    if (leaf.GetSyntax() != syntax) {
        RaiseDifferentType(handle, leaf.GetDumpDisplayString(/*verbose=*/true), here);
    }
    return Handle(GetFeatureRefComponents(), setting);
}

FeatureRefEnum DataModelFeatureServices::GetFeatureRefTypeForFeature(const SettingIdentifier& setting) const {
    if (setting.GetLeafFeatureEnum() == FEAT_ANY || setting.GetCapabilityType() == CAPTYPE_ANY) {
        return FEATURE_REF_OPTION_FEATURE;
    }
    OrvUniquePtr<ListOfValuesItemId> item;
    const SettingId& leaf = setting.GetSetting(item);
    AttributeValueEnum syntax = leaf.GetSyntax();
    if (item == nullptr && leaf.GetUniqueSyntax() == AVTE_LISTOFVALUES) {
        syntax = AVTE_LISTOFVALUES;
    }
    const auto index = static_cast<std::size_t>(syntax);
    return index < kHandleForSyntax.size() ? kHandleForSyntax[index] : FEATURE_REF_OPTION_FEATURE;
}

std::unique_ptr<FeatureRef> DataModelFeatureServices::GetFeature(const SettingIdentifier& setting) {
    const FeatureRefComponents& components = GetFeatureRefComponents();
    switch (GetFeatureRefTypeForFeature(setting)) {
        case FEATURE_REF_LIST_OF_VALUES: return std::make_unique<ListOfValuesRef>(components, setting);
        case FEATURE_REF_OPTION_FEATURE: return std::make_unique<OptionFeatureRef>(components, setting);
        case FEATURE_REF_INTEGER_FEATURE: return std::make_unique<IntegerFeatureRef>(components, setting);
        case FEATURE_REF_DIMENSION_FEATURE: return std::make_unique<DimensionFeatureRef>(components, setting);
        case FEATURE_REF_STRING_FEATURE: return std::make_unique<StringFeatureRef>(components, setting);
        case FEATURE_REF_RESOLUTION_FEATURE: return std::make_unique<ResolutionFeatureRef>(components, setting);
        case FEATURE_REF_RANGE_FEATURE: return std::make_unique<RangeFeatureRef>(components, setting);
        case FEATURE_REF_RANGE_OF_DIMENSION_FEATURE:
            return std::make_unique<RangeOfDimensionFeatureRef>(components, setting);
        case FEATURE_REF_BOOLEAN_FEATURE: return std::make_unique<BooleanFeatureRef>(components, setting);
        case FEATURE_REF_BYTES_FEATURE: return std::make_unique<BytesFeatureRef>(components, setting);
        case FEATURE_REF_DATETIME_FEATURE: return std::make_unique<DateTimeFeatureRef>(components, setting);
        case FEATURE_REF_LIST_OF_FEATURES: break;
    }
    return std::make_unique<ListOfFeaturesRef>(components, setting);
}

ListOfFeaturesRef DataModelFeatureServices::GetFeatures() {
    return GetFeatures(FeatureId(FEAT_JOB));
}

// The path of `FEAT_JOB` is the empty one.
ListOfFeaturesRef DataModelFeatureServices::GetFeatures(const FeatureId& collection) {
    return ListOfFeaturesRef(GetFeatureRefComponents(), SettingIdentifier(collection));
}

ListOfFeaturesRef DataModelFeatureServices::GetFeaturesFromSettings(Settings& settings) {
    return GetFeaturesFromSettings(FeatureId(FEAT_JOB), settings);
}

ListOfFeaturesRef DataModelFeatureServices::GetFeaturesFromSettings(const FeatureId& collection, Settings& settings) {
    return ListOfFeaturesRef(MakeComponents(settings), SettingIdentifier(collection));
}

FeatureRefComponents DataModelFeatureServices::MakeComponents(Settings& settings) {
    return FeatureRefComponents(*this, settings, GetFeaturePolicies(), GetCapabilitiesManager(), GetDefaultSettings());
}

ListOfFeaturesRef DataModelFeatureServices::GetListOfFeatures(const SettingIdentifier& setting) {
    return GetTypedFeature<ListOfFeaturesRef>(setting, AVTE_LISTOFATTRIBUTES, "ListOfFeaturesRef");
}

ListOfValuesRef DataModelFeatureServices::GetListOfValues(const SettingIdentifier& setting) {
    if (!IsWholeListOfValues(setting)) {
        RaiseDifferentType("ListOfValuesRef", setting.GetDumpDisplayString(/*verbose=*/true),
                           SourceLocation::Current());
    }
    return ListOfValuesRef(GetFeatureRefComponents(), setting);
}

BooleanFeatureRef DataModelFeatureServices::GetBooleanFeature(const SettingIdentifier& setting) {
    return GetTypedFeature<BooleanFeatureRef>(setting, AVTE_BOOLEAN, "BooleanFeatureRef");
}

IntegerFeatureRef DataModelFeatureServices::GetIntegerFeature(const SettingIdentifier& setting) {
    return GetTypedFeature<IntegerFeatureRef>(setting, AVTE_INTEGER, "IntegerFeatureRef");
}

DimensionFeatureRef DataModelFeatureServices::GetDimensionFeature(const SettingIdentifier& setting) {
    return GetTypedFeature<DimensionFeatureRef>(setting, AVTE_DIMENSION, "DimensionFeatureRef");
}

OptionFeatureRef DataModelFeatureServices::GetOptionFeature(const SettingIdentifier& setting) {
    return GetTypedFeature<OptionFeatureRef>(setting, AVTE_OPTION, "OptionFeatureRef");
}

RangeFeatureRef DataModelFeatureServices::GetRangeFeature(const SettingIdentifier& setting) {
    return GetTypedFeature<RangeFeatureRef>(setting, AVTE_RANGEOFINTEGER, "RangeFeatureRef");
}

RangeOfDimensionFeatureRef DataModelFeatureServices::GetRangeOfDimensionFeature(const SettingIdentifier& setting) {
    return GetTypedFeature<RangeOfDimensionFeatureRef>(setting, AVTE_RANGEOFDIMENSION, "RangeOfDimensionFeatureRef");
}

ResolutionFeatureRef DataModelFeatureServices::GetResolutionFeature(const SettingIdentifier& setting) {
    return GetTypedFeature<ResolutionFeatureRef>(setting, AVTE_RESOLUTION, "ResolutionFeatureRef");
}

BytesFeatureRef DataModelFeatureServices::GetBytesFeature(const SettingIdentifier& setting) {
    return GetTypedFeature<BytesFeatureRef>(setting, AVTE_BYTES, "BytesFeatureRef");
}

DateTimeFeatureRef DataModelFeatureServices::GetDateTimeFeature(const SettingIdentifier& setting) {
    return GetTypedFeature<DateTimeFeatureRef>(setting, AVTE_DATETIME, "DateTimeFeatureRef");
}

StringFeatureRef DataModelFeatureServices::GetStringFeature(const SettingIdentifier& setting) {
    return GetTypedFeature<StringFeatureRef>(setting, AVTE_STRING, "StringFeatureRef");
}

bool DataModelFeatureServices::IsFeatureSupported(const SettingIdentifier& setting, bool useCache) {
    return GetCapabilitiesManager().IsSupported(setting, useCache, useCache);
}

bool DataModelFeatureServices::IsFeatureStateOnly(const SettingIdentifier& setting) const {
    return GetFeaturePolicies().IsStateOnlyFeature(setting);
}

void DataModelFeatureServices::GetAllContextsForFeature(const FeatureId& feature,
                                                        std::vector<SettingIdentifier>& contexts) {
    GetFeatureContextTrackerRef().GetAllContextsForFeature(feature, contexts);
}

void DataModelFeatureServices::GetAllSupportedContextsForFeature(const FeatureId& feature,
                                                                 std::vector<SettingIdentifier>& contexts) {
    GetFeatureContextTrackerRef().GetAllSupportedContextsForFeature(feature, contexts);
}

}  // namespace orvane
