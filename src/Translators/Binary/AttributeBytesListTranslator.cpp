/// The translator itself and the export: which settings go into a binary list, and in which entry form.

#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"

#include <cstdint>
#include <utility>

#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Support/Failure.h"
#include "orvane/Translators/TranslatorExportSettingsServices.h"

namespace orvane {
namespace {

// The number given to the execution context that ExportSettings opens; the import uses the same
// one.
constexpr std::uint32_t kExportContextId = 31512;

// Settles the policies that can be judged before an attribute's members are known. The policy
// about unspecified parents with specified children falls under the default and is handled later,
// in ExportAttributeInstance.
bool IsDroppedWhenUnspecified(const AttributeFilter& filter, const SettingIdentifier& parentPath) {
    switch (filter.GetUnspecifiedAttributesPolicy()) {
        case AttributeFilter::E_ALLOW_ONLY_SPECIFIED: return true;
        case AttributeFilter::E_ALLOW_ANY_UNSPECIFIED_UNLESS_PARENT_IS_LOA_IN_LOV:
            return parentPath.GetSetting().IsListOfValuesOfListOfAttributes();
        default: return false;
    }
}

/// An item of a list of features that the filter keeps out of the export.
bool IsFilteredFeatureItem(const AttributeFilter& filter, const Attribute& attribute, const AttributeValue& value,
                           const SettingIdentifier& parentPath, const SettingIdentifier& path) {
    // The cheap tests come first: the value must be an option, stand as an item in a list of
    // values, and meet a filter that looks at such options at all. Otherwise the item is kept.
    const OptionValue* option = value.As<OptionValue>();
    if (option == nullptr || attribute.GetAttributeId().As<ListOfValuesItemId>() == nullptr ||
        !filter.FiltersFeatureValuedOptions()) {
        return false;
    }
    const FeatureId* named = option->GetValue().As<FeatureId>();
    // An option that holds a keyword and not a feature gives null here and is therefore exported.
    return named != nullptr && !filter.IsFeatureIncludedForExport(parentPath, path, *named);
}

// Expects a list. Another syntax would be labelled kListOfValues, so the caller tests IsList
// first.
AttributeBytesListValue::Kind KindOfList(const AttributeValue& list) {
    return list.GetAttributeValueType() == AVTE_LISTOFATTRIBUTES ? AttributeBytesListValue::Kind::kCollection
                                                                 : AttributeBytesListValue::Kind::kListOfValues;
}

// The cast is unchecked. The caller must have compared the syntax beforehand, as the switch in
// ConvertToAttributeBytesValue does.
template <typename Value>
const Value& Cast(const AttributeValue& value) {
    return static_cast<const Value&>(value);
}

}  // namespace

// The translator works on the caller's settings, which have to outlive it.
AttributeBytesListTranslator::AttributeBytesListTranslator(std::unique_ptr<AttributeFilter> filter, Settings& settings)
    : AttributeTranslator(std::move(filter)), m_settings(settings) {}

AttributeBytesListTranslator::~AttributeBytesListTranslator() = default;

// Makes the kind of state that ImportSettings casts to; with another kind the import would end
// without reading.
std::unique_ptr<ImportState> AttributeBytesListTranslator::CreateImportState(std::unique_ptr<AttributeFilter> filter) {
    ListOfAttributes& root = GetListOfAttributesFromSettings(m_settings);
    return std::make_unique<SingleSettingsImportState>(this, std::move(filter), m_settings, root, root);
}

SettingIdentifier AttributeBytesListTranslator::GetUpdatedContextForAttribute(const SettingIdentifier& parentPath,
                                                                              const AttributeId& child,
                                                                              bool useParentOfContextFeature) const {
    return m_settings.GetUpdatedContextForAttribute(parentPath, child, useParentOfContextFeature);
}

// Export.

AttributeBytesRawList AttributeBytesListTranslator::ExportSettings(
    IExportSettingsServices::ExportOperationEnum operation) const {
    const AttributeFilter& filter = GetAttributeFilter();
    const BasicExecutionContext exporting(kExportContextId, "AttributeBytesListTranslator::ExportSettings", [&] {
        return formatToCXString("ExportSettings(%s, %s) for %s with filter %s",
                                IExportSettingsServices::GetDebugDisplayString(operation), filter.GetName(),
                                m_settings.GetSettingsContext().GetSettingsInstanceDebugDisplayString(),
                                filter.GetDebugDisplayString());
    });
    // The walk below reads the instance returned here, which need not be m_settings itself.
    const Settings& source = TranslatorExportSettingsServices::GetSettingsInstanceThatIsReadyToExport(
        m_settings, operation, DriverVersionAttributes::E_DRIVER_DATA_ATTRIBUTE_BYTES, /*force=*/false);

    AttributeBytesRawList result;
    // At the top nobody asks whether something was specified. The flag exists because the same
    // walk serves nested lists, where the answer decides.
    bool anySpecified = false;
    ExportAttributeList(GetListOfAttributesFromSettings(source), filter, SettingIdentifier(), result, anySpecified);
    return result;
}

// The flag is raised by members and not lowered again, so a caller has to start it at false for
// the list it asks about.
void AttributeBytesListTranslator::ExportAttributeList(const ListValue& list, const AttributeFilter& filter,
                                                       const SettingIdentifier& listPath, AttributeBytesRawList& out,
                                                       bool& anySpecified) const {
    for (const Attribute& attribute : list) {
        ExportAttributeInstance(attribute, filter, listPath, out, anySpecified);
    }
}

// Appends one entry or none. An attribute that is left out changes neither the output nor the
// flag, so the enclosing list is judged by what was really exported.
void AttributeBytesListTranslator::ExportAttributeInstance(const Attribute& attribute, const AttributeFilter& filter,
                                                           const SettingIdentifier& parentPath,
                                                           AttributeBytesRawList& out, bool& anySpecified) const {
    const AttributeValue* value = attribute.GetValue();
    if (value == nullptr) {
        return;
    }
    const bool isSpecified = value->IsSpecified();
    // This test needs just the parent's path, so it runs before the attribute's own path is built.
    if (!isSpecified && IsDroppedWhenUnspecified(filter, parentPath)) {
        return;
    }
    const SettingIdentifier path = GetUpdatedContextForAttribute(parentPath, attribute.GetAttributeId(), false);
    if (!filter.IsNoFiltering() && !filter.IsIncludedForExport(path)) {
        return;
    }

    if (value->IsList()) {
        // Members go into a list of their own first, because whether the parent is exported
        // depends on what is left of them after filtering.
        AttributeBytesRawList members;
        bool anyMemberSpecified = false;
        ExportAttributeList(value->GetListValue(), filter, path, members, anyMemberSpecified);
        // A list travels only for what is inside it.
        if (members.IsEmpty() ||
            (!isSpecified && filter.IsExcludedAsUnspecified(parentPath, true, anyMemberSpecified))) {
            // A list that ends up empty is dropped even if it is specified. A specified list with
            // members is kept without asking the filter again, while for an unspecified one the
            // filter also learns whether a member was specified.
            return;
        }
        out.Append({ConvertToAttributeBytesId(attribute.GetAttributeId()),
                    AttributeBytesListValue{KindOfList(*value), std::move(members)}, isSpecified});
        // A specified member marks its enclosing lists as well. If an unspecified list is exported
        // with one specified integer inside, the list above it also sees a specified member.
        anySpecified = anySpecified || isSpecified || anyMemberSpecified;
        return;
    }

    // This stands after the branch for lists on purpose: under this policy an unspecified list may
    // still travel for its children, but an unspecified scalar has none.
    if (!isSpecified && filter.GetUnspecifiedAttributesPolicy() ==
                            AttributeFilter::E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN) {
        return;
    }
    if (IsFilteredFeatureItem(filter, attribute, *value, parentPath, path)) {
        return;
    }
    out.Append(ConvertToAttributeBytes(attribute));
    anySpecified = anySpecified || isSpecified;
}

AttributeBytes AttributeBytesListTranslator::ConvertToAttributeBytes(const Attribute& attribute) {
    // The value must exist and must not be a list. ExportAttributeInstance has settled both before
    // it calls.
    const AttributeValue& value = *attribute.GetValue();
    return {ConvertToAttributeBytesId(attribute.GetAttributeId()), ConvertToAttributeBytesValue(value),
            value.IsSpecified()};
}

// The counterpart of ConvertToAttributeValue: the syntax picks the entry form, and that form alone
// tells the import which class to build.
AttributeBytesValue AttributeBytesListTranslator::ConvertToAttributeBytesValue(const AttributeValue& value) {
    const AttributeValueEnum syntax = value.GetAttributeValueType();
    switch (syntax) {
        case AVTE_OPTION:
            // The option's value goes through the same identifier conversion as an entry's place,
            // so it too travels by name when it was generated at run time.
            return AttributeBytesOptionValue{ConvertToAttributeBytesId(Cast<OptionValue>(value).GetValue())};
        case AVTE_INTEGER: return AttributeBytesIntegerValue{Cast<IntegerValue>(value).GetValue()};
        case AVTE_DIMENSION: return AttributeBytesDimensionValue{Cast<DimensionValue>(value).GetValue()};
        case AVTE_STRING: return AttributeBytesStringValue{Cast<StringValue>(value).GetValue()};
        case AVTE_BOOLEAN: return AttributeBytesBooleanValue{Cast<BooleanValue>(value).GetValue()};
        case AVTE_RANGEOFINTEGER: {
            const auto& range = Cast<RangeOfIntegerValue>(value);
            return AttributeBytesRangeValue{range.GetLowerBound(), range.GetUpperBound()};
        }
        case AVTE_RANGEOFDIMENSION: {
            const auto& range = Cast<RangeOfDimensionValue>(value);
            return AttributeBytesRangeOfDimensionValue{range.GetLowerBound(), range.GetUpperBound()};
        }
        case AVTE_RESOLUTION: {
            const auto& resolution = Cast<ResolutionValue>(value);
            // The units are stored as a 16-bit number, not as the enumeration.
            return AttributeBytesResolutionValue{resolution.GetCrossFeed(), resolution.GetFeed(),
                                                 static_cast<std::uint16_t>(resolution.GetUnits())};
        }
        case AVTE_BYTES: return AttributeBytesDataBlobValue{Cast<BytesValue>(value).GetValue()};
        case AVTE_DATETIME: return AttributeBytesDateTimeValue{Cast<DateTimeValue>(value).GetValue()};
        case AVTE_PAGESIZE:
            Raise<CPExceptionUnhandledSyntax>(
                "The case for this type of AttributeValue (%s) has not, yet, been implemented.",
                AttributeValue::GetDebugDisplayString(syntax, false));
        // Lists need the filter and the path, which this method does not have, so
        // ExportAttributeInstance builds them itself.
        case AVTE_LISTOFVALUES:
        case AVTE_LISTOFATTRIBUTES:
            Raise<CPExceptionAttributeValueTypeMismatch>(
                "The list-based type of AttributeValue (%s) is not appropriate for this method.",
                AttributeValue::GetDebugDisplayString(syntax, false));
        // A syntax without a case leaves the switch and raises below, so it cannot pass as an
        // empty value.
        default: break;
    }
    Raise<CPExceptionUnhandledSyntax>("The type of AttributeValue (%s) is not currently handled by this method.",
                                      AttributeValue::GetDebugDisplayString(syntax, false));
}

AttributeBytesId AttributeBytesListTranslator::ConvertToAttributeBytesId(const AttributeId& id) {
    // Numbers given at run time differ between processes, so those identifiers travel by name.
    const bool byName = id.IsDynamicallyGeneratedAttributeId();
    // The form chosen here decides how the import looks the identifier up. A feature sent by name
    // is found again by FindFeature's overload for names, one sent by number by the overload for
    // numbers.
    if (const FeatureId* feature = id.As<FeatureId>()) {
        return byName ? AttributeBytesId(AttributeBytesNewFeatureId{feature->GetUniqueName()})
                      : AttributeBytesId(AttributeBytesFeatureId{feature->GetFeatureEnum()});
    }
    if (const CapabilityId* capability = id.As<CapabilityId>()) {
        const auto type = static_cast<std::uint16_t>(capability->GetCapabilityTypeEnum());
        // By name, just the feature's part changes: the capability's type remains a number in both
        // forms, and FindCapability needs the two together.
        return byName ? AttributeBytesId(AttributeBytesNewCapabilityId{
                            FeatureId(capability->GetFeatureEnum()).GetUniqueName(), type})
                      : AttributeBytesId(AttributeBytesCapabilityId{capability->GetFeatureEnum(), type});
    }
    if (const ListOfValuesItemId* item = id.As<ListOfValuesItemId>()) {
        // A position has no name form, so it ignores byName.
        return AttributeBytesListOfValuesItemId{item->GetItemIndex()};
    }
    if (const ValueId* value = id.As<ValueId>()) {
        // A keyword sent by name can be created on the importing side if it is unknown there,
        // which a number does not allow.
        return byName ? AttributeBytesId(AttributeBytesNewValueId{value->GetValueName()})
                      : AttributeBytesId(AttributeBytesValueId{value->GetValueEnum()});
    }
    Raise<CPExceptionInappropriateAttributeId>("The type of AttributeId (%s) is not currently handled by this method.",
                                               AttributeId::GetDebugDisplayString(id.GetAttributeIdType()));
}

}  // namespace orvane
