/// A printer's answer read into the capabilities of the example host: what a read that adds or merges keeps of the
/// media, in the job and wherever the media fall back to the job's, and in which order the options come.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "OfficePrinterHost.h"
#include "Testing/AnswerReading.h"
#include "Testing/RecordingObserver.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/AttributeBytes/AttributeBytesList.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"
#include "orvane/Translators/Xml/JotifTranslator.h"
#include "orvane/Translators/Xml/TolvicTranslator.h"

namespace orvane {
namespace {

using Action = AttributeTranslator::ImportListOfValuesActionEnum;

const CPString kCopiesOnly(
    "<tolvic><capabilities-attributes>"
    "<copies-supported syntax=\"rangeOfInteger\"><lower-bound syntax=\"integer\">1</lower-bound>"
    "<upper-bound syntax=\"integer\">9</upper-bound></copies-supported>"
    "</capabilities-attributes></tolvic>");
constexpr std::int32_t kFewestCopies = 1;
constexpr std::int32_t kMostCopies = 9;

const SettingIdentifier kMedia(FEAT_MEDIA_COL);
const SettingIdentifier kBackCoverMedia(SettingIdentifier(FEAT_BACK_COVER), FEAT_MEDIA_COL);
const SettingIdentifier kFrontCoverMedia(SettingIdentifier(FEAT_FRONT_COVER), FEAT_MEDIA_COL);
const SettingIdentifier kFirstExceptionMedia(SettingIdentifier(FEAT_PAGE_EXCEPTION).PushListOfValuesItemId(0),
                                             FEAT_MEDIA_COL);
const SettingIdentifier kFirstInsertMedia(SettingIdentifier(FEAT_PAGE_INSERT).PushListOfValuesItemId(0),
                                          FEAT_MEDIA_COL);

using testing_printers_answer::MediaTypesOffered;
using testing_printers_answer::PrinterDocument;
using testing_printers_answer::ReadAnswer;

/// What the example host answers when asked what it supports: what its tables describe.
std::string OwnAnswer() {
    example::OfficePrinterHost model;
    CPString answer;
    PrinterDocument(model)->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, answer, false,
                                           AttributeTranslatorForXml::E_RAW_XML_OUTPUT, false);
    return std::string(answer.View());
}

std::string Without(std::string text, std::string_view part) {
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return at == std::string::npos ? text : text.erase(at, part.size());
}

/// The same answer as a binary list, read through the capabilities manager's translator.
void ReadCopiesOnlyBytes(example::OfficePrinterHost& model, Action action) {
    AttributeBytesRawList answer;
    answer.Append({AttributeBytesCapabilityId{FEAT_COPIES, CAPTYPE_INT_RANGE},
                   AttributeBytesRangeValue{kFewestCopies, kMostCopies}, /*isSpecified=*/true});
    model.GetCapabilitiesManager()
        .GetAttributeBytesListTranslator(
            model.CreateAttributeFilter(FPE_DEVCAP_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE))
        ->ImportSettings(answer, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION, action);
    model.NotifyObservers();
}

/// The media of the job and those that fall back to them.
const struct {
    const char* name;
    const SettingIdentifier& media;
} kPlaces[] = {{"media-col", kMedia},
               {"cover-back / media-col", kBackCoverMedia},
               {"page-overrides item / media-col", kFirstExceptionMedia},
               {"insert-sheet item / media-col", kFirstInsertMedia}};

/// "media-col: stationery bond labels envelope, widths; cover-back / media-col: ...": for each place, the media types
/// offered and whether a width may be given.
std::string Offered(example::OfficePrinterHost& model) {
    std::string offered;
    for (const auto& [name, media] : kPlaces) {
        const SettingIdentifier width(SettingIdentifier(media, FEAT_MEDIA_SIZE), FEAT_MEDIA_SIZE_X);
        offered += (offered.empty() ? "" : "; ") + std::string(name) + ": " + MediaTypesOffered(model, media) +
                   (model.GetCapabilitiesManager().IsSupported(width) ? ", widths" : ", no widths");
    }
    return offered;
}

/// The same for every place.
std::string Everywhere(const std::string& offered) {
    std::string text;
    for (const auto& place : kPlaces) {
        text += (text.empty() ? "" : "; ") + std::string(place.name) + ": " + offered;
    }
    return text;
}

std::string MediaType(example::OfficePrinterHost& model, const SettingIdentifier& media) {
    ValueId type;
    model.GetOptionFeature(SettingIdentifier(media, FEAT_MEDIA_TYPE)).GetValue(type);
    const std::string name = type.GetAsSemtraString().ToUtf8();
    return name.empty() ? "none" : name;
}

/// Labels chosen for the job and for its back cover, then validated: "valid; labels, labels".
std::string LabelsValidated(example::OfficePrinterHost& model) {
    for (const SettingIdentifier* media : {&kMedia, &kBackCoverMedia}) {
        model.GetOptionFeature(SettingIdentifier(*media, FEAT_MEDIA_TYPE)).SetValue(VAL_MEDIA_TYPE_LABELS);
    }
    model.NotifyObservers();
    const bool valid = model.ExecuteCapabilitiesValidationOnCurrentSettings(
        FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced);
    model.NotifyObservers();
    return std::string(valid ? "valid" : "invalid") + "; " + MediaType(model, kMedia) + ", " +
           MediaType(model, kBackCoverMedia);
}

const std::string kAllOffered = Everywhere("stationery bond labels envelope, widths");
const std::string kNothingOffered = Everywhere("nothing, no widths");
const std::string kAllOfferedTwice =
    Everywhere("stationery bond labels envelope bond envelope labels stationery, widths");

TEST(PrintersAnswer, AReadThatAddsOrMergesKeepsTheMediaWhichOnlyAReplacingOneTakesAway) {
    const std::string ownLessLabels = Without(OwnAnswer(), "<value syntax=\"keyword\">labels</value>");
    const auto document = [](const std::string& answer) {
        return [answer](example::OfficePrinterHost& model, Action action) { ReadAnswer(model, answer, action); };
    };
    const struct {
        const char* answer;
        std::function<void(example::OfficePrinterHost&, Action)> read;
        Action action;
        const std::string& offered;
        /// What validating labels chosen for the job and its back cover answers, and what it leaves.
        const char* validated;
    } cases[] = {
        {"copies only", document(std::string(kCopiesOnly.View())), AttributeTranslator::E_ACTION_MERGE, kAllOffered,
         "valid; labels, labels"},
        {"copies only", document(std::string(kCopiesOnly.View())), AttributeTranslator::E_ACTION_ADD, kAllOffered,
         "valid; labels, labels"},
        {"copies only", document(std::string(kCopiesOnly.View())), AttributeTranslator::E_ACTION_REPLACE,
         kNothingOffered, "invalid"},
        {"copies only, as bytes", ReadCopiesOnlyBytes, AttributeTranslator::E_ACTION_MERGE, kAllOffered,
         "valid; labels, labels"},
        {"copies only, as bytes", ReadCopiesOnlyBytes, AttributeTranslator::E_ACTION_ADD, kAllOffered,
         "valid; labels, labels"},
        {"copies only, as bytes", ReadCopiesOnlyBytes, AttributeTranslator::E_ACTION_REPLACE, kNothingOffered,
         "invalid"},
        {"own answer less labels", document(ownLessLabels), AttributeTranslator::E_ACTION_MERGE, kAllOffered,
         "valid; labels, labels"},
        // Adding appends what is there already.
        {"own answer", document(OwnAnswer()), AttributeTranslator::E_ACTION_ADD, kAllOfferedTwice,
         "valid; labels, labels"},
    };
    example::OfficePrinterHost driver;
    ASSERT_EQ(Offered(driver), kAllOffered);
    for (const auto& [answer, read, action, offered, validated] : cases) {
        SCOPED_TRACE(std::string(answer) + ", " + AttributeTranslator::GetDebugDisplayString(action).ToUtf8());
        // Asked nothing before, so that the pages and sheets look for their media where they fall back to: an answer
        // found there is copied down to them.
        example::OfficePrinterHost model;
        read(model, action);
        EXPECT_EQ(Offered(model), offered);
        EXPECT_THAT(LabelsValidated(model), testing::StartsWith(validated));
    }
}

/// A printer that adds transparencies to the driver's media types and takes narrower sheets than the driver does.
constexpr const char* kTransparenciesAndNarrowerSheets =
    "<tolvic><capabilities-attributes>"
    "<media-col-context syntax=\"collection\"><media-size-context syntax=\"collection\">"
    "<x-dimension-supported syntax=\"rangeOfInteger\"><lower-bound syntax=\"integer\">10500</lower-bound>"
    "<upper-bound syntax=\"integer\">21600</upper-bound></x-dimension-supported></media-size-context>"
    "<media-type-supported syntax=\"1setOf\"><value syntax=\"keyword\">stationery</value>"
    "<value syntax=\"keyword\">transparency</value></media-type-supported></media-col-context>"
    "</capabilities-attributes></tolvic>";

/// The places whose media fall back to the job's when the capabilities hold none of their own.
const struct {
    const char* name;
    const SettingIdentifier& media;
} kFallingBack[] = {{"cover-front / media-col", kFrontCoverMedia},
                    {"cover-back / media-col", kBackCoverMedia},
                    {"page-overrides item / media-col", kFirstExceptionMedia},
                    {"insert-sheet item / media-col", kFirstInsertMedia}};

constexpr std::uint32_t kExceptionPage = 2;
constexpr std::uint32_t kInsertAfterPage = 3;
constexpr std::int32_t kInsertedSheets = 1;

SettingIdentifier Width(const SettingIdentifier& media) {
    return SettingIdentifier(SettingIdentifier(media, FEAT_MEDIA_SIZE), FEAT_MEDIA_SIZE_X);
}

/// "10500-29700", in hundredths of a millimetre, or "no widths".
std::string WidthsOffered(example::OfficePrinterHost& model, const SettingIdentifier& media) {
    Dimension narrowest;
    Dimension widest;
    if (!model.GetCapabilitiesManager().GetDimensionRange(Width(media), narrowest, widest)) {
        return "no widths";
    }
    const auto text = [](const Dimension& width) {
        return width.GetStringValue(Dimension::kHundredthsOfAMillimetre).ToUtf8();
    };
    return text(narrowest) + "-" + text(widest);
}

/// "cover-front / media-col: stationery bond labels envelope, 10500-29700; cover-back / media-col: ...".
std::string OfferedWhereTheMediaFallBack(example::OfficePrinterHost& model) {
    std::string offered;
    for (const auto& [name, media] : kFallingBack) {
        offered += (offered.empty() ? "" : "; ") + std::string(name) + ": " + MediaTypesOffered(model, media) + ", " +
                   WidthsOffered(model, media);
    }
    return offered;
}

/// What the job's media offer, given for each place.
std::string TheJobsOfferEverywhere(example::OfficePrinterHost& model) {
    std::string offered;
    for (const auto& place : kFallingBack) {
        offered += (offered.empty() ? "" : "; ") + std::string(place.name) + ": " + MediaTypesOffered(model, kMedia) +
                   ", " + WidthsOffered(model, kMedia);
    }
    return offered;
}

void ChooseTransparency(example::OfficePrinterHost& model, const SettingIdentifier& media) {
    model.GetOptionFeature(SettingIdentifier(media, FEAT_MEDIA_TYPE)).SetValue(VAL_MEDIA_TYPE_TRANSPARENCY);
}

/// Transparencies chosen for the covers, for an exception page and for an inserted sheet, then validated: "valid;
/// transparency, transparency, transparency, transparency", the media types left at the places in their order.
std::string TransparenciesValidated(example::OfficePrinterHost& model) {
    ChooseTransparency(model, kFrontCoverMedia);
    ChooseTransparency(model, kBackCoverMedia);
    SpecialPagesServices& pages = model.GetSpecialPagesServices();
    SelectedSpecialPageItems none;
    const SettingIdentifier exception = pages.InitializeAnExceptionCollectionForAddOrEdit(none);
    ChooseTransparency(model, SettingIdentifier(exception, FEAT_MEDIA_COL));
    pages.AddExceptions({PageRange(kExceptionPage, kExceptionPage)}, exception);
    const SettingIdentifier insert = pages.InitializeAnInsertCollectionForAddOrEdit(none);
    ChooseTransparency(model, SettingIdentifier(insert, FEAT_MEDIA_COL));
    model.GetCurrentSettings().SetIntegerValue(SettingIdentifier(insert, FEAT_PAGE_INSERTS_COUNT), kInsertedSheets);
    pages.AddInserts({kInsertAfterPage}, insert);
    model.NotifyObservers();

    const bool valid = model.ExecuteCapabilitiesValidationOnCurrentSettings(
        FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced);
    model.NotifyObservers();
    std::string validated = valid ? "valid;" : "invalid;";
    for (const auto& place : kFallingBack) {
        validated += (&place == kFallingBack ? " " : ", ") + MediaType(model, place.media);
    }
    return validated;
}

/// A dialog asks what the covers, pages and sheets offer before the printer answers, and the answer comes later: the
/// places then offer what the answer leaves the job, as they do when nothing was asked before.
TEST(PrintersAnswer, WhatWasReadBeforeAnAnswerIsAddedOrMergedGivesWayToWhatTheAnswerLeavesTheJob) {
    const struct {
        const char* readFirst;
        std::function<std::string(example::OfficePrinterHost&, const SettingIdentifier&)> read;
    } earlierReads[] = {{"types", MediaTypesOffered}, {"widths", WidthsOffered}};
    for (const Action action : {AttributeTranslator::E_ACTION_MERGE, AttributeTranslator::E_ACTION_ADD}) {
        example::OfficePrinterHost askedNothing;
        ReadAnswer(askedNothing, kTransparenciesAndNarrowerSheets, action);
        const std::string expected = TheJobsOfferEverywhere(askedNothing);
        ASSERT_EQ(OfferedWhereTheMediaFallBack(askedNothing), expected);
        for (const auto& [readFirst, read] : earlierReads) {
            SCOPED_TRACE(std::string(readFirst) + " read first, " +
                         AttributeTranslator::GetDebugDisplayString(action).ToUtf8());
            example::OfficePrinterHost model;
            for (const auto& place : kFallingBack) {
                read(model, place.media);
            }
            ReadAnswer(model, kTransparenciesAndNarrowerSheets, action);
            EXPECT_EQ(OfferedWhereTheMediaFallBack(model), expected);
            EXPECT_EQ(TransparenciesValidated(model), "valid; transparency, transparency, transparency, transparency");
        }
    }
}

/// The media types of the example driver's tables.
const std::string kDriversTypes = "stationery bond labels envelope";

/// A printer that gives sizes of its own outside the media, and one that gives its back cover media types of its own.
constexpr const char* kSizesOutsideTheMedia =
    "<tolvic><capabilities-attributes><media-size-context syntax=\"collection\">"
    "<x-dimension-supported syntax=\"rangeOfInteger\"><lower-bound syntax=\"integer\">10000</lower-bound>"
    "<upper-bound syntax=\"integer\">20000</upper-bound></x-dimension-supported></media-size-context>"
    "</capabilities-attributes></tolvic>";
constexpr const char* kBackCoverTransparencies =
    "<tolvic><capabilities-attributes><cover-back-context syntax=\"collection\">"
    "<media-col-context syntax=\"collection\"><media-type-supported syntax=\"1setOf\">"
    "<value syntax=\"keyword\">stationery</value><value syntax=\"keyword\">transparency</value>"
    "</media-type-supported></media-col-context></cover-back-context></capabilities-attributes></tolvic>";

/// What a printer answered once stays when a later answer that adds or merges leaves it out, wherever it stands, and
/// so does what the driver wrote: only the copies that reads made of the job's media give way to a later answer.
TEST(PrintersAnswer, ALaterAnswerThatAddsOrMergesKeepsWhatAnEarlierAnswerOrTheDriverGaveAndNotWhatReadsCopied) {
    for (const Action action : {AttributeTranslator::E_ACTION_MERGE, AttributeTranslator::E_ACTION_ADD}) {
        SCOPED_TRACE(AttributeTranslator::GetDebugDisplayString(action).ToUtf8());
        example::OfficePrinterHost model;
        const std::string driversWidths = WidthsOffered(model, kMedia);
        ASSERT_EQ(driversWidths, "10500-29700");
        ReadAnswer(model, kSizesOutsideTheMedia, action);
        ReadAnswer(model, kBackCoverTransparencies, action);
        ASSERT_EQ(WidthsOffered(model, kMedia), driversWidths);
        ASSERT_EQ(MediaTypesOffered(model, kBackCoverMedia), "stationery transparency");

        // Reads copy the job's media types down to the exception pages and the inserted sheets; the driver takes
        // labels away from the front cover's, and gives the exception pages the same types as the job's.
        ASSERT_EQ(MediaTypesOffered(model, kFirstExceptionMedia), kDriversTypes);
        ASSERT_EQ(MediaTypesOffered(model, kFirstInsertMedia), kDriversTypes);
        CapabilitiesManager& capabilities = model.GetCapabilitiesManager();
        capabilities.RemoveOptionsCapability(SettingIdentifier(kFrontCoverMedia, FEAT_MEDIA_TYPE),
                                             {VAL_MEDIA_TYPE_LABELS});
        capabilities.AddOptionsCapability(
            SettingIdentifier(kFirstExceptionMedia, FEAT_MEDIA_TYPE),
            {VAL_MEDIA_TYPE_STATIONERY, VAL_MEDIA_TYPE_BOND, VAL_MEDIA_TYPE_LABELS, VAL_MEDIA_TYPE_ENVELOPE},
            /*merge=*/false);
        ASSERT_EQ(MediaTypesOffered(model, kFrontCoverMedia), "stationery bond envelope");

        ReadAnswer(model, std::string(kCopiesOnly.View()), action);
        EXPECT_EQ(WidthsOffered(model, kMedia), driversWidths);
        EXPECT_EQ(WidthsOffered(model, kBackCoverMedia), driversWidths);
        EXPECT_EQ(MediaTypesOffered(model, kBackCoverMedia), "stationery transparency");
        EXPECT_EQ(MediaTypesOffered(model, kFrontCoverMedia), "stationery bond envelope");
        EXPECT_EQ(MediaTypesOffered(model, kFirstExceptionMedia), kDriversTypes);
        EXPECT_EQ(MediaTypesOffered(model, kFirstInsertMedia), kDriversTypes);

        ReadAnswer(model, kTransparenciesAndNarrowerSheets, action);
        EXPECT_EQ(WidthsOffered(model, kMedia), "10500-21600");
        EXPECT_THAT(MediaTypesOffered(model, kMedia), testing::EndsWith("transparency"));
        EXPECT_EQ(MediaTypesOffered(model, kFirstInsertMedia), MediaTypesOffered(model, kMedia));
        EXPECT_EQ(WidthsOffered(model, kFirstInsertMedia), "10500-21600");
        EXPECT_EQ(MediaTypesOffered(model, kBackCoverMedia), "stationery transparency");
        EXPECT_EQ(MediaTypesOffered(model, kFrontCoverMedia), "stationery bond envelope");
        EXPECT_EQ(MediaTypesOffered(model, kFirstExceptionMedia), kDriversTypes);
    }
}

/// A printer that lists its media types in an order of its own.
constexpr const char* kPrintersOwnOrder =
    "<tolvic><capabilities-attributes>"
    "<job-creation-attributes-supported syntax=\"1setOf\"><value syntax=\"keyword\">media-col</value>"
    "</job-creation-attributes-supported>"
    "<media-col-supported syntax=\"1setOf\"><value syntax=\"keyword\">media-type</value></media-col-supported>"
    "<media-col-context syntax=\"collection\"><media-type-supported syntax=\"1setOf\">"
    "<value syntax=\"keyword\">labels</value><value syntax=\"keyword\">stationery</value>"
    "<value syntax=\"keyword\">envelope</value></media-type-supported></media-col-context>"
    "</capabilities-attributes></tolvic>";

TEST(PrintersAnswer, ReadingTheSameAnswerAgainKeepsTheOrderInWhichTheOptionsCameFirst) {
    // A document lists the options of a feature in alphabetical order, whatever order they have in the capabilities.
    const struct {
        const char* first;
        const char* answer;
        const char* offered;
    } cases[] = {
        {"the driver's tables", nullptr, "stationery bond labels envelope"},
        {"a printer's first answer, replacing", kPrintersOwnOrder, "labels stationery envelope"},
    };
    for (const auto& [first, answer, offered] : cases) {
        SCOPED_TRACE(first);
        example::OfficePrinterHost model;
        if (answer != nullptr) {
            ReadAnswer(model, answer, AttributeTranslator::E_ACTION_REPLACE);
        }
        ASSERT_EQ(MediaTypesOffered(model, kMedia), offered);
        CPString again;
        PrinterDocument(model)->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, again, false,
                                               AttributeTranslatorForXml::E_RAW_XML_OUTPUT, false);
        for (const char* read : {"once", "twice"}) {
            SCOPED_TRACE(read);
            ReadAnswer(model, std::string(again.View()), AttributeTranslator::E_ACTION_MERGE);
            EXPECT_EQ(MediaTypesOffered(model, kMedia), offered);
        }
    }
}

/// Only the capabilities keep their managed collections: a collection of the job that a merged ticket names takes the
/// defaults of what the ticket leaves out, as before.
TEST(PrintersAnswer, AMergedTicketThatNamesOnlyTheMediaTypeStillResetsTheMediaColourToItsDefault) {
    example::OfficePrinterHost model;
    model.GetOptionFeature(SettingIdentifier(kMedia, FEAT_MEDIA_COLOR)).SetValue(VAL_MEDIA_COLOR_YELLOW);
    model.NotifyObservers();

    model.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ImportFromString(CPString("<jotif><job-template-attributes><media-col syntax=\"collection\">"
                                    "<media-type syntax=\"keyword\">labels</media-type>"
                                    "</media-col></job-template-attributes></jotif>"),
                           AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_MERGE);
    model.NotifyObservers();
    ValueId colour;
    model.GetOptionFeature(SettingIdentifier(kMedia, FEAT_MEDIA_COLOR)).GetValue(colour);
    EXPECT_EQ(MediaType(model, kMedia) + " " + colour.GetAsSemtraString().ToUtf8(), "labels white");
}

// Where a later answer takes out what was written over a copy, and what taking out copies does.

const SettingIdentifier kSecondExceptionMedia(SettingIdentifier(FEAT_PAGE_EXCEPTION).PushListOfValuesItemId(1),
                                              FEAT_MEDIA_COL);

/// The driver gives the exception pages media types of their own through the path of an item other than the first.
TEST(CopiesTakenOut, DriversTypesForAnExceptionPageWrittenThroughItemOneSurviveAnAnswer) {
    for (const SettingIdentifier* written : {&kFirstExceptionMedia, &kSecondExceptionMedia}) {
        SCOPED_TRACE(written == &kFirstExceptionMedia ? "written through item 0" : "written through item 1");
        example::OfficePrinterHost model;
        ASSERT_EQ(MediaTypesOffered(model, kFirstExceptionMedia), kDriversTypes);  // a copy
        model.GetCapabilitiesManager().AddOptionsCapability(
            SettingIdentifier(*written, FEAT_MEDIA_TYPE),
            {VAL_MEDIA_TYPE_STATIONERY, VAL_MEDIA_TYPE_BOND, VAL_MEDIA_TYPE_LABELS, VAL_MEDIA_TYPE_ENVELOPE},
            /*merge=*/false);
        ReadAnswer(model, kTransparenciesAndNarrowerSheets, AttributeTranslator::E_ACTION_MERGE);
        EXPECT_EQ(MediaTypesOffered(model, kFirstExceptionMedia), kDriversTypes);
        EXPECT_EQ(MediaTypesOffered(model, kSecondExceptionMedia), kDriversTypes);
    }
}

/// A clone whose own options were a copy, and whose master holds the same options of the driver's own.
TEST(CopiesTakenOut, ACloneStaysInStepWithItsMasterAfterAnAnswer) {
    example::OfficePrinterHost model;
    CapabilitiesManager& capabilities = model.GetCapabilitiesManager();
    const SettingIdentifier front(kFrontCoverMedia, FEAT_MEDIA_TYPE);
    const SettingIdentifier back(kBackCoverMedia, FEAT_MEDIA_TYPE);
    ASSERT_EQ(MediaTypesOffered(model, kBackCoverMedia), kDriversTypes);  // a copy
    capabilities.AddOptionsCapability(
        front, {VAL_MEDIA_TYPE_STATIONERY, VAL_MEDIA_TYPE_BOND, VAL_MEDIA_TYPE_LABELS, VAL_MEDIA_TYPE_ENVELOPE},
        /*merge=*/false);
    capabilities.BeginFeatureClone(back, front);
    model.NotifyObservers();
    ASSERT_EQ(MediaTypesOffered(model, kBackCoverMedia), MediaTypesOffered(model, kFrontCoverMedia));
    ReadAnswer(model, kTransparenciesAndNarrowerSheets, AttributeTranslator::E_ACTION_MERGE);
    EXPECT_EQ(MediaTypesOffered(model, kFrontCoverMedia), kDriversTypes);
    EXPECT_EQ(MediaTypesOffered(model, kBackCoverMedia), MediaTypesOffered(model, kFrontCoverMedia));
}

/// The driver copies the front cover's media capabilities, its own, to the back cover, whose media types were a copy.
TEST(CopiesTakenOut, WhatTheDriverCopiedToACoverSurvivesAnAnswer) {
    example::OfficePrinterHost model;
    CapabilitiesManager& capabilities = model.GetCapabilitiesManager();
    ASSERT_EQ(MediaTypesOffered(model, kBackCoverMedia), kDriversTypes);   // a copy
    ASSERT_EQ(MediaTypesOffered(model, kFrontCoverMedia), kDriversTypes);  // copies its list of features too
    capabilities.AddOptionsCapability(
        SettingIdentifier(kFrontCoverMedia, FEAT_MEDIA_TYPE),
        {VAL_MEDIA_TYPE_STATIONERY, VAL_MEDIA_TYPE_BOND, VAL_MEDIA_TYPE_LABELS, VAL_MEDIA_TYPE_ENVELOPE},
        /*merge=*/false);
    capabilities.CopyListOfAttributesCapabilities(kFrontCoverMedia, kBackCoverMedia);
    model.NotifyObservers();
    ASSERT_EQ(MediaTypesOffered(model, kBackCoverMedia), kDriversTypes);
    ReadAnswer(model, kTransparenciesAndNarrowerSheets, AttributeTranslator::E_ACTION_MERGE);
    EXPECT_EQ(MediaTypesOffered(model, kFrontCoverMedia), kDriversTypes);
    EXPECT_EQ(MediaTypesOffered(model, kBackCoverMedia), kDriversTypes);
}

/// The driver makes the back cover's media type required, after a read copied the job's required list down to it.
TEST(CopiesTakenOut, ARequiredListTheDriverWroteForACoverSurvivesAnAnswer) {
    example::OfficePrinterHost model;
    CapabilitiesManager& capabilities = model.GetCapabilitiesManager();
    const SettingIdentifier backType(kBackCoverMedia, FEAT_MEDIA_TYPE);
    const SettingIdentifier backSize(kBackCoverMedia, FEAT_MEDIA_SIZE);
    capabilities.AddListOfFeaturesRequiredCapability(kMedia, {FEAT_MEDIA_TYPE}, /*merge=*/false);
    ASSERT_TRUE(capabilities.IsRequired(backType));  // copies the job's list down
    capabilities.AddListOfFeaturesRequiredCapability(kBackCoverMedia, {FEAT_MEDIA_TYPE}, /*merge=*/false);
    capabilities.AddListOfFeaturesRequiredCapability(kMedia, {FEAT_MEDIA_SIZE}, /*merge=*/false);
    model.NotifyObservers();
    ASSERT_TRUE(capabilities.IsRequired(backType));
    ASSERT_FALSE(capabilities.IsRequired(backSize));
    ReadAnswer(model, std::string(kCopiesOnly.View()), AttributeTranslator::E_ACTION_MERGE);
    EXPECT_TRUE(capabilities.IsRequired(backType));
    EXPECT_FALSE(capabilities.IsRequired(backSize));
}

/// The driver takes labels from the job after a read copied the job's types to the back cover, whose copy still offers
/// them; an answer, even one that says nothing of media, leaves the back cover what a host that had read nothing
/// before offers: the job's types.
TEST(CopiesTakenOut, AfterAnAnswerACoverOffersWhatItWouldHadNothingBeenReadBefore) {
    for (const bool readFirst : {false, true}) {
        SCOPED_TRACE(readFirst ? "read first" : "nothing read first");
        example::OfficePrinterHost model;
        if (readFirst) {
            ASSERT_EQ(MediaTypesOffered(model, kBackCoverMedia), kDriversTypes);  // a copy
        }
        model.GetCapabilitiesManager().RemoveOptionsCapability(SettingIdentifier(kMedia, FEAT_MEDIA_TYPE),
                                                               {VAL_MEDIA_TYPE_LABELS});
        model.NotifyObservers();
        ReadAnswer(model, std::string(kCopiesOnly.View()), AttributeTranslator::E_ACTION_MERGE);
        EXPECT_EQ(MediaTypesOffered(model, kBackCoverMedia), "stationery bond envelope");
    }
}

/// The host's own capabilities with transparencies added, as a binary list, merged after a read of the back cover.
TEST(CopiesTakenOut, ABinaryAnswerReachesACoverWhoseTypesWereReadBefore) {
    example::OfficePrinterHost printer;
    printer.GetCapabilitiesManager().AddOptionsCapability(SettingIdentifier(kMedia, FEAT_MEDIA_TYPE),
                                                          {VAL_MEDIA_TYPE_TRANSPARENCY}, /*merge=*/true);
    printer.NotifyObservers();
    const AttributeBytesRawList answer = printer.GetCapabilitiesManager()
                                             .GetAttributeBytesListTranslator(printer.CreateAttributeFilter(
                                                 FPE_DEVCAP_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE))
                                             ->ExportSettings(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER);
    for (const bool readFirst : {false, true}) {
        SCOPED_TRACE(readFirst ? "read first" : "nothing read first");
        example::OfficePrinterHost model;
        if (readFirst) {
            ASSERT_EQ(MediaTypesOffered(model, kBackCoverMedia), kDriversTypes);
        }
        model.GetCapabilitiesManager()
            .GetAttributeBytesListTranslator(
                model.CreateAttributeFilter(FPE_DEVCAP_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE))
            ->ImportSettings(answer, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                             AttributeTranslator::E_ACTION_MERGE);
        model.NotifyObservers();
        EXPECT_EQ(MediaTypesOffered(model, kMedia), kDriversTypes + " transparency");
        EXPECT_EQ(MediaTypesOffered(model, kBackCoverMedia), kDriversTypes + " transparency");
    }
}

/// Only the copy of the back cover's media types is left to take out: the list of its supported features is the
/// driver's own since it merged a feature into it.
TEST(CopiesTakenOut, AnObserverHearsOfACopyOfOptionsTakenOut) {
    example::OfficePrinterHost model;
    ASSERT_EQ(MediaTypesOffered(model, kBackCoverMedia), kDriversTypes);  // copies
    model.GetCapabilitiesManager().AddListOfFeaturesSupportedCapability(kBackCoverMedia, {FEAT_MEDIA_TYPE},
                                                                        /*merge=*/true);
    model.NotifyObservers();
    RecordingObserver observer;
    model.RegisterObserver(observer, SETTINGS_CAPABILITIES, SettingIdentifier(FEAT_ANY), FEAT_CHANGE_ANY,
                           OBSERVER_PRIORITY_FEATURE_DEFAULT);
    ReadAnswer(model, kTransparenciesAndNarrowerSheets, AttributeTranslator::E_ACTION_MERGE);
    model.UnregisterObserver(observer, SETTINGS_CAPABILITIES, SettingIdentifier(FEAT_ANY), FEAT_CHANGE_ANY,
                             OBSERVER_PRIORITY_FEATURE_DEFAULT);
    EXPECT_EQ(MediaTypesOffered(model, kBackCoverMedia), kDriversTypes + " transparency");
    EXPECT_THAT(observer.Heard(),
                testing::Contains("FEAT_BACK_COVER/FEAT_MEDIA_COL/FEAT_MEDIA_TYPE VALUE_CHANGED in CAPABILITIES"));
}

/// The master's media types were a copy of the job's when the clone began to follow it.
TEST(CopiesTakenOut, ACloneOfAMasterWhoseTypesWereACopyFollowsItAfterAnAnswer) {
    for (const std::string& answer : {std::string(kCopiesOnly.View()), std::string(kTransparenciesAndNarrowerSheets)}) {
        SCOPED_TRACE(answer == std::string(kCopiesOnly.View()) ? "copies only" : "transparencies");
        example::OfficePrinterHost model;
        CapabilitiesManager& capabilities = model.GetCapabilitiesManager();
        ASSERT_EQ(MediaTypesOffered(model, kBackCoverMedia), kDriversTypes);  // a copy
        capabilities.BeginFeatureClone(SettingIdentifier(kFrontCoverMedia, FEAT_MEDIA_TYPE),
                                       SettingIdentifier(kBackCoverMedia, FEAT_MEDIA_TYPE));
        model.NotifyObservers();
        ASSERT_EQ(MediaTypesOffered(model, kFrontCoverMedia), kDriversTypes);
        ReadAnswer(model, answer, AttributeTranslator::E_ACTION_MERGE);
        EXPECT_EQ(MediaTypesOffered(model, kFrontCoverMedia), MediaTypesOffered(model, kBackCoverMedia));
    }
}

/// What a copy of the capabilities, made by the copy constructor or by assignment, knows of the copies in it.
TEST(CopiesTakenOut, ACopyOfTheCapabilitiesKnowsItsCopies) {
    example::OfficePrinterHost model;
    Settings& capabilities = model.GetCapabilitiesManager().GetCapabilitiesSettingsRef();
    Settings assigned(capabilities);  // before any read
    ASSERT_EQ(MediaTypesOffered(model, kBackCoverMedia), kDriversTypes);
    Settings constructed(capabilities);
    assigned = capabilities;
    const auto names = [](const std::vector<SettingIdentifier>& paths) {
        std::string text;
        for (const SettingIdentifier& path : paths) {
            text += (text.empty() ? "" : ", ") + path.GetDumpDisplayString().ToUtf8();
        }
        return text;
    };
    const std::string constructedCopies = names(constructed.TakeOutCopiesFromMoreGeneralContexts());
    const std::string assignedCopies = names(assigned.TakeOutCopiesFromMoreGeneralContexts());
    EXPECT_EQ(assignedCopies, constructedCopies);
}

}  // namespace
}  // namespace orvane
