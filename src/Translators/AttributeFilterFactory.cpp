/*
 * Chooses and builds the attribute filter for a group of features. CreateAttributeFilterForGroup
 * packs its arguments into a Request, FindMaker looks the group up in a constant table, and the
 * maker found there calls the filter's constructor. The makers differ in which arguments that
 * constructor takes and where they come from: fixed in the code, given by the caller, or read from
 * the services during the call. A group without a row gets a filter made with noFiltering set.
 */
#include "orvane/Translators/AttributeFilterFactory.h"

#include <algorithm>
#include <iterator>

#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/Settings/Filters/AllFeaturesAttributeFilter.h"
#include "orvane/Settings/Filters/AnnotationDefinitionAttributeFilter.h"
#include "orvane/Settings/Filters/CustomAttributeFilter.h"
#include "orvane/Settings/Filters/DriverVersionAttributeFilter.h"
#include "orvane/Settings/Filters/FaxPrintAttributeFilter.h"
#include "orvane/Settings/Filters/FormatAttributeFilters.h"
#include "orvane/Settings/Filters/GetJobsAttributeFilter.h"
#include "orvane/Settings/Filters/PresetsAttributeFilter.h"
#include "orvane/Settings/Filters/PublicDocSettingsAttributeFilter.h"
#include "orvane/Settings/Filters/SavedSettingsStoreAttributeFilter.h"
#include "orvane/Settings/Filters/UsedBackgroundFormAttributeFilter.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Translators/SettingsValidationAttributeFilter.h"

namespace orvane {
namespace {

/// What one call of the factory was asked for, and where it may look.
struct Request {
    DataModelServicesBase& services;
    const FeaturePolicies& policies;
    IncludeOrExcludeContextsEnum contexts;
    IncludeOrExcludeFeaturesEnum features;
};

using Maker = std::unique_ptr<AttributeFilter> (*)(const Request& request);

// Pairs a group with a plain function pointer, which lets the whole table be a compile-time
// constant.
struct Row {
    FeaturesParticipatingInFormatEnum group;
    Maker make;
};

// Leaves the caller's contexts and features unused: both are fixed as inclusive. FindMaker also
// falls back on this maker.
std::unique_ptr<AttributeFilter> MakeUnfiltered(const Request& request) {
    return std::make_unique<AllFeaturesAttributeFilter>(request.policies, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE,
                                                        /*noFiltering=*/true);
}

/// The annotations of the fax application when it is chosen in the current settings, else those of printing.
tagFeatureEnum GetAnnotationParent(const Request& request) {
    ValueId mode;
    const Settings::SettingStateEnum state =
        request.services.GetCurrentSettings().GetOptionValue(SettingIdentifier(FEAT_APPLICATION_UI_MODE), mode);
    // Both conditions count: a fax mode that comes with any state other than SSET_SPECIFIED still
    // leads to FEAT_ANNOTATION_COL.
    const bool isFax = state == Settings::SSET_SPECIFIED && mode.GetValueEnum() == VAL_APPLICATION_MODE_FAX;
    return isFax ? FEAT_ANNOTATION_FAX_COL : FEAT_ANNOTATION_COL;
}

/// A filter whose constructor takes the policies, then its own argument, then the two choices.
template <typename Filter, auto kArgument>
std::unique_ptr<AttributeFilter> MakeWith(const Request& request) {
    // Since kArgument is an auto parameter, one template takes a data-model mode, a group or a
    // choice of stock list. With E_STOCK_LIST_USER_ONLY, for instance, that value goes second,
    // between the policies and the contexts.
    return std::make_unique<Filter>(request.policies, kArgument, request.contexts, request.features);
}

/// One that takes the policies and the two choices only.
template <typename Filter>
std::unique_ptr<AttributeFilter> Make(const Request& request) {
    return std::make_unique<Filter>(request.policies, request.contexts, request.features);
}

/// One that takes the host's data-model mode, asked now.
template <typename Filter>
std::unique_ptr<AttributeFilter> MakeInHostMode(const Request& request) {
    // Read at each call and not once for the table, so a filter built after a change of mode gets
    // the new one.
    return std::make_unique<Filter>(request.policies, request.services.GetDataModelMode(), request.contexts,
                                    request.features);
}

/// One that takes the parent of the annotations, found now.
template <typename Filter>
std::unique_ptr<AttributeFilter> MakeForAnnotations(const Request& request) {
    return std::make_unique<Filter>(request.policies, GetAnnotationParent(request), request.contexts, request.features);
}

// Takes the contexts from the caller but not the features, which stay inclusive. The last argument
// is noFiltering: IOECONTEXT_EXCLUSIVE makes it false, any other choice makes it true.
std::unique_ptr<AttributeFilter> MakeAllFeatures(const Request& request) {
    return std::make_unique<AllFeaturesAttributeFilter>(request.policies, request.contexts, IOEFE_INCLUSIVE,
                                                        request.contexts != IOECONTEXT_EXCLUSIVE);
}

// Needs a maker of its own because this constructor takes the two choices before its other
// arguments, not after them as in MakeWith.
std::unique_ptr<AttributeFilter> MakeCustom(const Request& request) {
    return std::make_unique<CustomAttributeFilter>(request.policies, request.contexts, request.features,
                                                   DriverVersionAttributes::E_DRIVER_DATA_UNKNOWN_SOURCE,
                                                   AttributeFilter::E_ALLOW_ONLY_SPECIFIED);
}

// The request carries no source of driver data, so the unknown one is passed, as in MakeCustom.
std::unique_ptr<AttributeFilter> MakeDriverVersion(const Request& request) {
    return std::make_unique<DriverVersionAttributeFilter>(
        request.policies, DriverVersionAttributes::E_DRIVER_DATA_UNKNOWN_SOURCE, request.contexts, request.features);
}

// The extra argument comes last, an order that MakeWith does not offer. It is
// E_ALLOW_ANY_UNSPECIFIED here, where MakeCustom passes E_ALLOW_ONLY_SPECIFIED.
std::unique_ptr<AttributeFilter> MakeSettingsValidation(const Request& request) {
    return std::make_unique<SettingsValidationAttributeFilter>(request.policies, request.contexts, request.features,
                                                               AttributeFilter::E_ALLOW_ANY_UNSPECIFIED);
}

// Each group has one row, so the order of the rows does not matter to the lookup. Saved settings,
// default settings and driver defaults each have three rows with a fixed mode and one that asks
// the host: while the host is in DM_MODE_DEVICE, FPE_SAVED_SETTINGS_FEATURES passes the same mode
// as FPE_SAVED_SETTINGS_DEVICE_FEATURES.
constexpr Row kFilterOfGroup[] = {
    {FPE_ALL_FEATURES, MakeAllFeatures},
    {FPE_ALL_SAVED_SETTINGS_FEATURES, MakeWith<SavedSettingsAttributeFilter, DM_MODE_DOC_AND_DEVICE>},
    {FPE_SAVED_SETTINGS_DOCUMENT_FEATURES, MakeWith<SavedSettingsAttributeFilter, DM_MODE_DOCUMENT>},
    {FPE_SAVED_SETTINGS_DEVICE_FEATURES, MakeWith<SavedSettingsAttributeFilter, DM_MODE_DEVICE>},
    {FPE_SAVED_SETTINGS_FEATURES, MakeInHostMode<SavedSettingsAttributeFilter>},
    {FPE_ALL_DEFAULT_SETTINGS_FEATURES, MakeWith<DefaultSettingsAttributeFilter, DM_MODE_DOC_AND_DEVICE>},
    {FPE_DEFAULT_SETTINGS_DOCUMENT_FEATURES, MakeWith<DefaultSettingsAttributeFilter, DM_MODE_DOCUMENT>},
    {FPE_DEFAULT_SETTINGS_DEVICE_FEATURES, MakeWith<DefaultSettingsAttributeFilter, DM_MODE_DEVICE>},
    {FPE_DEFAULT_SETTINGS_FEATURES, MakeInHostMode<DefaultSettingsAttributeFilter>},
    {FPE_ALL_DRIVER_DEFAULTS_FEATURES, MakeWith<DriverDefaultsAttributeFilter, DM_MODE_DOC_AND_DEVICE>},
    {FPE_DRIVER_DEFAULTS_DOCUMENT_FEATURES, MakeWith<DriverDefaultsAttributeFilter, DM_MODE_DOCUMENT>},
    {FPE_DRIVER_DEFAULTS_DEVICE_FEATURES, MakeWith<DriverDefaultsAttributeFilter, DM_MODE_DEVICE>},
    {FPE_DRIVER_DEFAULTS_FEATURES, MakeInHostMode<DriverDefaultsAttributeFilter>},
    {FPE_DEVCAP_FEATURES, Make<DeviceCapabilitiesAttributeFilter>},
    {FPE_DEVDEFAULTS_FEATURES, Make<DeviceDefaultsAttributeFilter>},
    {FPE_DEVMODE_FEATURES, Make<DevModeAttributeFilter>},
    {FPE_JOTIF_FILE_FEATURES, MakeWith<JotifAttributeFilter, FPE_JOTIF_FILE_FEATURES>},
    {FPE_JOTIF_PRINT_FEATURES, MakeWith<JotifAttributeFilter, FPE_JOTIF_PRINT_FEATURES>},
    {FPE_CBR_FEATURES, Make<CbrAttributeFilter>},
    {FPE_GET_JOBS_FEATURES, Make<GetJobsAttributeFilter>},
    {FPE_CUSTOM_FEATURES, MakeCustom},
    {FPE_USER_PREFERENCE_FEATURES, MakeUnfiltered},
    {FPE_DEVICE_FEATURES, Make<DeviceSettingsAttributeFilter>},
    {FPE_USER_STOCK_LIST_FEATURES, MakeWith<StockListAttributeFilter, E_STOCK_LIST_USER_ONLY>},
    {FPE_PRINTER_STOCK_LIST_FEATURES, MakeWith<StockListAttributeFilter, E_STOCK_LIST_PRINTER_ONLY>},
    {FPE_SETTINGS_VALIDATION_FEATURES, MakeSettingsValidation},
    {FPE_USED_BACKGROUND_FORM_FEATURES, Make<UsedBackgroundFormAttributeFilter>},
    {FPE_FAX_PRINT_FEATURES, Make<FaxPrintAttributeFilter>},
    {FPE_DRIVER_VERSION_FEATURES, MakeDriverVersion},
    {FPE_DEVICE_XML_FEATURES, Make<DeviceSettingsXmlAttributeFilter>},
    {FPE_ORVANE_PUBLIC_DOCUMENT_FEATURES, MakeForAnnotations<PublicDocSettingsAttributeFilter>},
    {FPE_ANNOTATION_DEFINITION_FEATURES, MakeForAnnotations<AnnotationDefinitionAttributeFilter>},
    {FPE_PRESETS_FEATURES, Make<PresetsAttributeFilter>},
    {FPE_SAVED_SETTINGS_STORE_FEATURES, Make<SavedSettingsStoreAttributeFilter>},
};

// Finding no row is not an error and never gives null. A new group that is left out of the table
// therefore shows up as missing filtering, not as a failure.
Maker FindMaker(FeaturesParticipatingInFormatEnum group) {
    const auto row = std::ranges::find(kFilterOfGroup, group, &Row::group);
    return row != std::end(kFilterOfGroup) ? row->make : MakeUnfiltered;
}

}  // namespace

std::unique_ptr<AttributeFilter> CreateAttributeFilterForGroup(DataModelServicesBase& services,
                                                               FeaturesParticipatingInFormatEnum group,
                                                               IncludeOrExcludeContextsEnum contexts,
                                                               IncludeOrExcludeFeaturesEnum features) {
    // Refers to the services and the policies and ends with this call, so a maker must not let its
    // filter keep a reference to the request itself.
    const Request request{services, services.GetFeaturePolicies(), contexts, features};
    return FindMaker(group)(request);
}

}  // namespace orvane
