/*
 * Hands out handles for the members of a collection and answers for the collection as a whole. A
 * member is asked for by feature or by a context relative to this handle; in both cases the path
 * is joined to the handle's own, and the new handle gets the same components. The typed getters
 * test the syntax first and raise on a mismatch, while the untyped ones pick the kind from the
 * leaf's syntax. In either case the constructor of the new handle tests the finished path once
 * more.
 */
#include "orvane/FeatureRef/ListOfFeaturesRef.h"

#include "FeatureRef/FeatureRefKinds.h"
#include "Identifiers/MediaFeatures.h"
#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

// Tested on the feature alone, before a path is built, so that the message names the feature asked
// for. The base constructor would also refuse a wrong kind, but its message speaks of kinds of
// handle.
void RequireMemberSyntax(const FeatureId& feature, AttributeValueEnum syntax, const FailureText& message) {
    if (feature.GetSyntax() != syntax) {
        Raise<CPExceptionFeatureIsOfADifferentType>(message, feature.GetDumpDisplayString(false));
    }
}

void RequireContextSyntax(const SettingIdentifier& context, AttributeValueEnum syntax, const FailureText& message) {
    const SettingId& leaf = context.GetSetting();
    if (leaf.GetSyntax() != syntax) {
        Raise<CPExceptionFeatureIsOfADifferentType>(message, leaf.GetDumpDisplayString(true));
    }
}

}  // namespace

ListOfFeaturesRef::ListOfFeaturesRef(const FeatureRefComponents& components, const SettingIdentifier& path)
    : FeatureRef(components, path, FEATURE_REF_LIST_OF_FEATURES) {}

// Works on a copy, so the handle's own path stays as it was; the feature becomes the new leaf.
SettingIdentifier ListOfFeaturesRef::GetMemberPath(const FeatureId& feature) const {
    SettingIdentifier path = GetFeatureIdWithContextRef();
    path.PushFeature(feature);
    return path;
}

// The context is taken as relative to this collection: its steps follow the handle's own.
SettingIdentifier ListOfFeaturesRef::GetContextPath(const SettingIdentifier& context) const {
    SettingIdentifier path = GetFeatureIdWithContextRef();
    path.PushFullContext(context);
    return path;
}

// Members by feature.

ListOfFeaturesRef ListOfFeaturesRef::GetListOfFeatures(const FeatureId& feature) const {
    RequireMemberSyntax(feature, AVTE_LISTOFATTRIBUTES, "Requested a ListOfFeaturesRef for %s");
    return {GetFeatureRefComponents(), GetMemberPath(feature)};
}

ListOfValuesRef ListOfFeaturesRef::GetListOfValues(const FeatureId& feature) const {
    // The list test uses GetUniqueSyntax where the other getters use GetSyntax, since GetSyntax is
    // what the base constructor reads for a single item once it has added the index.
    if (feature.GetUniqueSyntax() != AVTE_LISTOFVALUES) {
        Raise<CPExceptionFeatureIsOfADifferentType>("Requested a ListOfValuesRef for %s",
                                                    feature.GetDumpDisplayString(false));
    }
    return {GetFeatureRefComponents(), GetMemberPath(feature)};
}

OptionFeatureRef ListOfFeaturesRef::GetOptionFeature(const FeatureId& feature) const {
    // A list feature whose GetSyntax is AVTE_OPTION passes too; the base constructor then adds
    // index 0, so the handle stands for the first item.
    RequireMemberSyntax(feature, AVTE_OPTION, "Requested an OptionFeatureRef for %s");
    return {GetFeatureRefComponents(), GetMemberPath(feature)};
}

IntegerFeatureRef ListOfFeaturesRef::GetIntegerFeature(const FeatureId& feature) const {
    RequireMemberSyntax(feature, AVTE_INTEGER, "Requested an IntegerFeatureRef for %s");
    return {GetFeatureRefComponents(), GetMemberPath(feature)};
}

DimensionFeatureRef ListOfFeaturesRef::GetDimensionFeature(const FeatureId& feature) const {
    RequireMemberSyntax(feature, AVTE_DIMENSION, "Requested an DimensionFeatureRef for %s");
    return {GetFeatureRefComponents(), GetMemberPath(feature)};
}

BooleanFeatureRef ListOfFeaturesRef::GetBooleanFeature(const FeatureId& feature) const {
    RequireMemberSyntax(feature, AVTE_BOOLEAN, "Requested a BooleanFeatureRef for %s");
    return {GetFeatureRefComponents(), GetMemberPath(feature)};
}

StringFeatureRef ListOfFeaturesRef::GetStringFeature(const FeatureId& feature) const {
    RequireMemberSyntax(feature, AVTE_STRING, "Requested a StringFeatureRef for %s");
    return {GetFeatureRefComponents(), GetMemberPath(feature)};
}

ResolutionFeatureRef ListOfFeaturesRef::GetResolutionFeature(const FeatureId& feature) const {
    RequireMemberSyntax(feature, AVTE_RESOLUTION, "Requested a ResolutionFeatureRef for %s");
    return {GetFeatureRefComponents(), GetMemberPath(feature)};
}

BytesFeatureRef ListOfFeaturesRef::GetBytesFeature(const FeatureId& feature) const {
    RequireMemberSyntax(feature, AVTE_BYTES, "Requested a BytesFeatureRef for %s");
    return {GetFeatureRefComponents(), GetMemberPath(feature)};
}

DateTimeFeatureRef ListOfFeaturesRef::GetDateTimeFeature(const FeatureId& feature) const {
    RequireMemberSyntax(feature, AVTE_DATETIME, "Requested a DateTimeFeatureRef for %s");
    return {GetFeatureRefComponents(), GetMemberPath(feature)};
}

RangeFeatureRef ListOfFeaturesRef::GetRangeFeature(const FeatureId& feature) const {
    RequireMemberSyntax(feature, AVTE_RANGEOFINTEGER, "Requested a RangeFeatureRef for %s");
    return {GetFeatureRefComponents(), GetMemberPath(feature)};
}

RangeOfDimensionFeatureRef ListOfFeaturesRef::GetRangeOfDimensionFeature(const FeatureId& feature) const {
    RequireMemberSyntax(feature, AVTE_RANGEOFDIMENSION, "Requested a RangeOfDimensionFeatureRef for %s");
    return {GetFeatureRefComponents(), GetMemberPath(feature)};
}

// Members by context.

ListOfFeaturesRef ListOfFeaturesRef::GetListOfFeaturesFromContext(const SettingIdentifier& context) const {
    RequireContextSyntax(context, AVTE_LISTOFATTRIBUTES, "Requested a ListOfFeaturesRef for %s");
    return {GetFeatureRefComponents(), GetContextPath(context)};
}

ListOfValuesRef ListOfFeaturesRef::GetListOfValuesFromContext(const SettingIdentifier& context) const {
    // A context ending in an item index names one item, not the list, and is refused even if its
    // leaf setting has the list syntax. ChooseSyntax draws the same line when the handle is built.
    if (context.GetLeafSettingUniqueSyntax() != AVTE_LISTOFVALUES || context.IsLeafAListOfValuesItemId()) {
        Raise<CPExceptionFeatureIsOfADifferentType>("Requested a ListOfValuesRef for %s",
                                                    context.GetDumpDisplayString(true, false, true));
    }
    return {GetFeatureRefComponents(), GetContextPath(context)};
}

OptionFeatureRef ListOfFeaturesRef::GetOptionFeatureFromContext(const SettingIdentifier& context) const {
    // An item of a list can be reached this way: where the leaf setting's own syntax is
    // AVTE_OPTION, an index at the end of the context is kept, while a list named without one
    // leads to item 0.
    RequireContextSyntax(context, AVTE_OPTION, "Requested a OptionFeatureRef for %s");
    return {GetFeatureRefComponents(), GetContextPath(context)};
}

IntegerFeatureRef ListOfFeaturesRef::GetIntegerFeatureFromContext(const SettingIdentifier& context) const {
    RequireContextSyntax(context, AVTE_INTEGER, "Requested a IntegerFeatureRef for %s");
    return {GetFeatureRefComponents(), GetContextPath(context)};
}

DimensionFeatureRef ListOfFeaturesRef::GetDimensionFeatureFromContext(const SettingIdentifier& context) const {
    RequireContextSyntax(context, AVTE_DIMENSION, "Requested a DimensionFeatureRef for %s");
    return {GetFeatureRefComponents(), GetContextPath(context)};
}

BooleanFeatureRef ListOfFeaturesRef::GetBooleanFeatureFromContext(const SettingIdentifier& context) const {
    RequireContextSyntax(context, AVTE_BOOLEAN, "Requested a BooleanFeatureRef for %s");
    return {GetFeatureRefComponents(), GetContextPath(context)};
}

StringFeatureRef ListOfFeaturesRef::GetStringFeatureFromContext(const SettingIdentifier& context) const {
    RequireContextSyntax(context, AVTE_STRING, "Requested a StringFeatureRef for %s");
    return {GetFeatureRefComponents(), GetContextPath(context)};
}

ResolutionFeatureRef ListOfFeaturesRef::GetResolutionFeatureFromContext(const SettingIdentifier& context) const {
    RequireContextSyntax(context, AVTE_RESOLUTION, "Requested a ResolutionFeatureRef for %s");
    return {GetFeatureRefComponents(), GetContextPath(context)};
}

BytesFeatureRef ListOfFeaturesRef::GetBytesFeatureFromContext(const SettingIdentifier& context) const {
    RequireContextSyntax(context, AVTE_BYTES, "Requested a BytesFeatureRef for %s");
    return {GetFeatureRefComponents(), GetContextPath(context)};
}

DateTimeFeatureRef ListOfFeaturesRef::GetDateTimeFeatureFromContext(const SettingIdentifier& context) const {
    RequireContextSyntax(context, AVTE_DATETIME, "Requested a DateTimeFeatureRef for %s");
    return {GetFeatureRefComponents(), GetContextPath(context)};
}

RangeFeatureRef ListOfFeaturesRef::GetRangeFeatureFromContext(const SettingIdentifier& context) const {
    RequireContextSyntax(context, AVTE_RANGEOFINTEGER, "Requested a RangeFeatureRef for %s");
    return {GetFeatureRefComponents(), GetContextPath(context)};
}

RangeOfDimensionFeatureRef ListOfFeaturesRef::GetRangeOfDimensionFeatureFromContext(
    const SettingIdentifier& context) const {
    RequireContextSyntax(context, AVTE_RANGEOFDIMENSION, "Requested a RangeOfDimensionFeatureRef for %s");
    return {GetFeatureRefComponents(), GetContextPath(context)};
}

// Members of any kind.

std::unique_ptr<FeatureRef> ListOfFeaturesRef::GetFeature(const FeatureId& feature) const {
    SettingIdentifier path = GetFeatureIdWithContextRef();
    // A media feature is looked for inside the media collection, so that step is added unless this
    // handle already stands there. Asked of a handle outside it, the path ends in FEAT_MEDIA_COL
    // and then the feature; asked of the collection, the feature follows directly. The typed
    // getters use GetMemberPath and add no such step.
    if (IsMediaFeature(feature.GetFeatureEnum()) && path.GetLeafFeatureEnum() != FEAT_MEDIA_COL) {
        path.PushFeature(FEAT_MEDIA_COL);
    }
    path.PushFeature(feature);
    return GetFeatureRefBySyntax(path);
}

std::unique_ptr<FeatureRef> ListOfFeaturesRef::GetFeatureFromContext(const SettingIdentifier& context) const {
    return GetFeatureRefBySyntax(GetContextPath(context));
}

// Finds the kind from the path's leaf by the same reading as ChooseSyntax in the base class; the
// two must agree, or the constructor would raise for a path accepted here.
std::unique_ptr<FeatureRef> ListOfFeaturesRef::GetFeatureRefBySyntax(const SettingIdentifier& path) const {
    OrvUniquePtr<ListOfValuesItemId> item;
    const SettingId& leaf = path.GetSetting(item);
    AttributeValueEnum syntax = leaf.GetSyntax();
    if (leaf.IsWildcard()) {
        syntax = AVTE_OPTION;
    } else if (item == nullptr && FeatureId::IsListOfValuesParentFeature(path.GetLeafFeatureEnum())) {
        // Without an index the path names the whole list, so it gets a list handle; with index 2
        // at its end, the syntax of the leaf decides, and an item that is an integer gets an
        // IntegerFeatureRef.
        syntax = AVTE_LISTOFVALUES;
    }
    // A syntax that no handle takes is offered to a collection handle, which refuses it.
    const FeatureRefEnum kind = FindFeatureRefKind(syntax).value_or(FEATURE_REF_LIST_OF_FEATURES);
    return CreateFeatureRef(kind, GetFeatureRefComponents(), path);
}

// The collection itself.

std::unique_ptr<CapabilitiesNode> ListOfFeaturesRef::GetCapabilities() const {
    return GetListOfFeaturesCapabilities();
}

// Each call gathers a new snapshot from the capabilities, so a caller with several questions does
// better to keep one; the members recorded in a kept snapshot do not follow later changes.
std::unique_ptr<ListOfFeaturesCapability> ListOfFeaturesRef::GetListOfFeaturesCapabilities() const {
    return std::make_unique<ListOfFeaturesCapability>(GetFeatureIdWithContextRef(), GetFeaturePoliciesRef(),
                                                      GetCapabilitiesRef(), GetStateInfoManagerPtr());
}

std::unique_ptr<AttributeValue> ListOfFeaturesRef::GetDefaultAttributeValue(UnsupportedFeatureAssertEnum) const {
    std::unique_ptr<AttributeValue> found = FindDefaultAttributeValue();
    // A missing default is answered with an empty collection, so the result is not null.
    if (found == nullptr) {
        return std::make_unique<ListOfAttributes>();
    }
    // A collection handle can serve no other type, so a default of another syntax raises instead
    // of being passed on.
    if (found->GetAttributeValueType() != AVTE_LISTOFATTRIBUTES) {
        Raise<CPExceptionFeatureIsOfADifferentType>(
            "Received a %s value for %s, but this class expects AVTE_LISTOFATTRIBUTES!",
            found->GetDumpDisplayString(true), GetFeatureIdWithContextRef().GetDumpDisplayString());
    }
    return found;
}

void ListOfFeaturesRef::RestoreToDefaultValue() {
    Write([this](Settings& settings) {
        // The value comes from this class's own default query, so a missing default stores an
        // empty collection, and one of the wrong type raises before SetValue runs.
        settings.SetValue(GetFeatureIdWithContextRef(), GetDefaultAttributeValue(UFA_USUAL_CHECK));
    });
}

std::unique_ptr<SettingIdentifier> ListOfFeaturesRef::GetAppropriateFeatureForDefaults(
    const SettingIdentifier& setting) const {
    return GetFeatureServices()->GetAppropriateFeatureForDefaults(setting);
}

// The size of the job's output.

bool ListOfFeaturesRef::GetJobLevelEffectiveOutputSizeDimensions(Dimension& width, Dimension& height) const {
    return GetJobLevelEffectiveOutputSizeDimensionsHelper(width, height, false);
}

bool ListOfFeaturesRef::GetJobLevelEffectiveOutputSizeDimensionsDuringUpgradeProcessingForJotifImport(
    Dimension& width, Dimension& height) const {
    return GetJobLevelEffectiveOutputSizeDimensionsHelper(width, height, true);
}

bool ListOfFeaturesRef::GetJobLevelEffectiveOutputSizeOption(ValueId& size) const {
    return GetJobLevelEffectiveOutputSizeOptionHelper(size, false);
}

bool ListOfFeaturesRef::GetJobLevelEffectiveOutputSizeOptionDuringUpgradeProcessingForJotifImport(ValueId& size) const {
    return GetJobLevelEffectiveOutputSizeOptionHelper(size, true);
}

// The paths start at the job's media features and not at this handle's path; the handle lends its
// components alone, so handles with the same components give the same answer whichever collection
// they stand for.
bool ListOfFeaturesRef::GetJobLevelEffectiveOutputSizeDimensionsHelper(Dimension& width, Dimension& height,
                                                                       bool) const {
    const FeatureRefComponents& components = GetFeatureRefComponents();
    const auto readSize = [&](const SettingIdentifier& size) {
        // Both reads are made before the results are combined; joining the calls with && would
        // leave height unread when the width is unspecified.
        const bool isWidthSpecified =
            DimensionFeatureRef(components, SettingIdentifier(size, FEAT_MEDIA_SIZE_X)).GetValue(width);
        const bool isHeightSpecified =
            DimensionFeatureRef(components, SettingIdentifier(size, FEAT_MEDIA_SIZE_Y)).GetValue(height);
        return isWidthSpecified && isHeightSpecified;
    };
    // The application's size is the second choice as a pair: a media size with a width but no
    // specified height is passed over, and both dimensions are read again from the other setting.
    return readSize({FEAT_MEDIA_COL, FEAT_MEDIA_SIZE}) || readSize(FEAT_APPLICATION_MEDIA_SIZE);
}

bool ListOfFeaturesRef::GetJobLevelEffectiveOutputSizeOptionHelper(ValueId& size, bool) const {
    const FeatureRefComponents& components = GetFeatureRefComponents();
    // The || stops at the first specified option, so FEAT_APPLICATION_MEDIA_SIZE_OPTION is read
    // only when the media collection's option is unspecified. On false, size carries no specified
    // choice.
    return OptionFeatureRef(components, {FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION}).GetValue(size) ||
           OptionFeatureRef(components, FEAT_APPLICATION_MEDIA_SIZE_OPTION).GetValue(size);
}

}  // namespace orvane
