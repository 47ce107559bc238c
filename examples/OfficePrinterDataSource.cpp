#include "OfficePrinterDataSource.h"

#include <cstdint>

#include "OfficePrinterRules.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/FeatureRef/BooleanFeatureRef.h"
#include "orvane/FeatureRef/DimensionFeatureRef.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/ResolutionFeatureRef.h"
#include "orvane/FeatureRef/StringFeatureRef.h"

namespace orvane::example {
namespace {

constexpr std::int32_t kMostCopies = 999;
constexpr std::int32_t kLastPage = 9999;
constexpr std::int32_t kLongestJobName = 255;
/// In bytes.
constexpr std::int32_t kLongestPasscode = 8;
/// Grams per square metre.
constexpr std::int32_t kLightestPaper = 60;
constexpr std::int32_t kHeaviestPaper = 220;
constexpr std::int32_t kOfficePaper = 80;
/// In hundredths of a millimetre, from A6 to A3.
constexpr double kNarrowestSheet = 10500;
constexpr double kWidestSheet = 29700;
constexpr double kShortestSheet = 14800;
constexpr double kLongestSheet = 42000;
constexpr double kA4Width = 21000;
constexpr double kA4Length = 29700;
constexpr std::int32_t kDraftDots = 600;
constexpr std::int32_t kFineDots = 1200;

const SettingIdentifier kMedia(FEAT_MEDIA_COL);
const SettingIdentifier kMediaSize(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE);

Dimension Hundredths(double value) {
    return Dimension(value, Dimension::kHundredthsOfAMillimetre);
}

void DescribeJob(ICapabilitiesIntegrator& capabilities) {
    capabilities.AddListOfFeaturesSupportedCapability(
        FEAT_JOB,
        {FEAT_COPIES, FEAT_SIDES_IMAGED, FEAT_COLLATION, FEAT_OUTPUT_DESTINATION, FEAT_PRINTER_RESOLUTION,
         FEAT_PAGE_RANGE, FEAT_FINISHINGS, FEAT_JOB_NAME, FEAT_USE_DOC_NAME_AS_JOB, FEAT_MEDIA_COL, FEAT_PAGE_EXCEPTION,
         FEAT_PAGE_EXCEPTION_CONTEXT, FEAT_PAGE_INSERT, FEAT_PAGE_INSERT_CONTEXT, FEAT_FRONT_COVER, FEAT_BACK_COVER,
         FEAT_COVER_OPTIONS, FEAT_JOB_HOLD_UNTIL_TIME, FEAT_ACCT_USER_ID_PASSCODE},
        /*merge=*/false);
    // A page of the job may be printed on another medium; what it may take is what the job may take. The context holds
    // the defaults of every such page. Such pages always name their pages, within the pages that the job can have.
    capabilities.AddListOfFeaturesSupportedCapability(FEAT_PAGE_EXCEPTION, {FEAT_MEDIA_COL, FEAT_EXCEPTION_PAGE_RANGE},
                                                      /*merge=*/false);
    // Sheets inserted into the job, and its covers, take any medium of the job. The library has already given an
    // insert its locations, whose defaults the context of the locations holds; an insert also keeps the number of
    // sheets that the user asked for.
    capabilities.AddListOfFeaturesSupportedCapability(
        FEAT_PAGE_INSERT, {FEAT_MEDIA_COL, FEAT_PAGE_INSERTS_COUNT, FEAT_PAGE_INSERTS_PAGES_CONTEXT}, /*merge=*/true);
    capabilities.AddListOfFeaturesSupportedCapability(FEAT_FRONT_COVER, {FEAT_MEDIA_COL}, /*merge=*/false);
    capabilities.AddListOfFeaturesSupportedCapability(FEAT_BACK_COVER, {FEAT_MEDIA_COL}, /*merge=*/false);
    capabilities.AddOptionsCapability(FEAT_COVER_OPTIONS,
                                      {VAL_COVER_OPTION_NONE, VAL_COVER_FRONT_ONLY, VAL_COVER_BACK_ONLY,
                                       VAL_COVER_BOTH_SAME, VAL_COVER_BOTH_DIFFERENT},
                                      /*merge=*/false);
    capabilities.AddListOfFeaturesRequiredCapability(FEAT_JOB, {FEAT_SIDES_IMAGED}, /*merge=*/false);
    capabilities.AddIntegerRangeCapability(FEAT_COPIES, 1, kMostCopies);
    capabilities.AddOptionsCapability(
        FEAT_SIDES_IMAGED,
        {VAL_SIDES_ONE_SIDED, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE, VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE},
        /*merge=*/false);
    capabilities.AddOptionsCapability(FEAT_COLLATION, {VAL_COLLATED, VAL_UNCOLLATED}, /*merge=*/false);
    capabilities.AddOptionsCapability(FEAT_OUTPUT_DESTINATION,
                                      {VAL_OUTPUT_BIN_AUTO, VAL_OUTPUT_BIN_TOP, VAL_OUTPUT_BIN_FINISHER},
                                      /*merge=*/false);
    capabilities.AddResolutionsCapability(FEAT_PRINTER_RESOLUTION,
                                          {Resolution(kDraftDots, kDraftDots, ResolutionValue::kDotsPerInch),
                                           Resolution(kFineDots, kFineDots, ResolutionValue::kDotsPerInch)},
                                          /*merge=*/false);
    capabilities.AddIntegerRangeCapability(FEAT_PAGE_RANGE, 1, kLastPage);
    capabilities.AddIntegerRangeCapability(SettingIdentifier(FEAT_PAGE_EXCEPTION, FEAT_EXCEPTION_PAGE_RANGE), 1,
                                           kLastPage);
    capabilities.AddIntegerRangeCapability(FEAT_JOB_NAME, 0, kLongestJobName);
    capabilities.AddIntegerRangeCapability(FEAT_ACCT_USER_ID_PASSCODE, 0, kLongestPasscode);
    capabilities.AddOptionsCapability(FEAT_FINISHINGS, {VAL_FIN_NONE, VAL_FIN_1_STAPLE_TL, VAL_FIN_HOLEPUNCH_2HOLE},
                                      /*merge=*/false);
}

// [snippet describe-media]
void DescribeMedia(ICapabilitiesIntegrator& capabilities) {
    capabilities.AddListOfFeaturesSupportedCapability(
        kMedia, {FEAT_MEDIA_SIZE, FEAT_MEDIA_TYPE, FEAT_MEDIA_COLOR, FEAT_MEDIA_WEIGHT}, /*merge=*/false);
    capabilities.AddOptionsCapability(
        SettingIdentifier(kMedia, FEAT_MEDIA_TYPE),
        {VAL_MEDIA_TYPE_STATIONERY, VAL_MEDIA_TYPE_BOND, VAL_MEDIA_TYPE_LABELS, VAL_MEDIA_TYPE_ENVELOPE},
        /*merge=*/false);
    capabilities.AddOptionsCapability(SettingIdentifier(kMedia, FEAT_MEDIA_COLOR),
                                      {VAL_MEDIA_COLOR_WHITE, VAL_MEDIA_COLOR_YELLOW, VAL_MEDIA_COLOR_BLUE},
                                      /*merge=*/false);
    capabilities.AddListOfRangesCapability(SettingIdentifier(kMedia, FEAT_MEDIA_WEIGHT),
                                           {RangeOfInteger(kLightestPaper, kHeaviestPaper)}, /*merge=*/false);

    capabilities.AddListOfFeaturesSupportedCapability(kMediaSize, {FEAT_MEDIA_SIZE_X, FEAT_MEDIA_SIZE_Y},
                                                      /*merge=*/false);
    capabilities.AddDimensionRangeCapability(SettingIdentifier(kMediaSize, FEAT_MEDIA_SIZE_X),
                                             Hundredths(kNarrowestSheet), Hundredths(kWidestSheet));
    capabilities.AddDimensionRangeCapability(SettingIdentifier(kMediaSize, FEAT_MEDIA_SIZE_Y),
                                             Hundredths(kShortestSheet), Hundredths(kLongestSheet));
}
// [end snippet describe-media]

// [snippet standard-defaults]
/// A new job: one collated, one-sided copy at the draft resolution on white A4 office paper, not finished.
void WriteStandardDefaults(const ListOfFeaturesRef& job) {
    job.GetIntegerFeature(FEAT_COPIES).SetValue(1);
    job.GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_ONE_SIDED);
    job.GetOptionFeature(FEAT_COLLATION).SetValue(VAL_COLLATED);
    job.GetOptionFeature(FEAT_OUTPUT_DESTINATION).SetValue(VAL_OUTPUT_BIN_AUTO);
    job.GetResolutionFeature(FEAT_PRINTER_RESOLUTION).SetValue(kDraftDots, kDraftDots, ResolutionValue::kDotsPerInch);
    job.GetBooleanFeature(FEAT_USE_DOC_NAME_AS_JOB).SetValue(true);
    job.GetStringFeature(FEAT_JOB_NAME).SetValue(L"Untitled");
    job.GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(VAL_FIN_NONE);

    const ListOfFeaturesRef media = job.GetListOfFeatures(FEAT_MEDIA_COL);
    media.GetOptionFeature(FEAT_MEDIA_TYPE).SetValue(VAL_MEDIA_TYPE_STATIONERY);
    media.GetOptionFeature(FEAT_MEDIA_COLOR).SetValue(VAL_MEDIA_COLOR_WHITE);
    media.GetIntegerFeature(FEAT_MEDIA_WEIGHT).SetValue(kOfficePaper);
    const ListOfFeaturesRef size = media.GetListOfFeatures(FEAT_MEDIA_SIZE);
    size.GetDimensionFeature(FEAT_MEDIA_SIZE_X).SetValue(Hundredths(kA4Width));
    size.GetDimensionFeature(FEAT_MEDIA_SIZE_Y).SetValue(Hundredths(kA4Length));

    // The defaults of every page that is an exception.
    const ListOfFeaturesRef exceptionMedia =
        job.GetListOfFeatures(FEAT_PAGE_EXCEPTION_CONTEXT).GetListOfFeatures(FEAT_MEDIA_COL);
    exceptionMedia.GetOptionFeature(FEAT_MEDIA_TYPE).SetValue(VAL_MEDIA_TYPE_STATIONERY);
}
// [end snippet standard-defaults]

}  // namespace

// [snippet printer-source]
void OfficePrinterDataSource::IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) {
    ICapabilitiesIntegrator& capabilities = integrator.GetCapabilitiesIntegratorRef();
    DescribeJob(capabilities);
    DescribeMedia(capabilities);
    WriteStandardDefaults(integrator.GetDefaultSettingsFeatures());
    AddOfficePrinterRules(integrator.GetConstraintsIntegrator());
}
// [end snippet printer-source]

}  // namespace orvane::example
