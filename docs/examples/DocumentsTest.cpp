// The documents of docs/documents.md, written and read by the example printer's data model.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "OfferedOptions.h"
#include "OfficePrinterHost.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Platform/AttributeBytes/AttributeBytesList.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Platform/CPString.h"
#include "orvane/SpecialPages/PageRange.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"
#include "orvane/Translators/Xml/JotifTranslator.h"
#include "orvane/Translators/Xml/TolvicTranslator.h"

namespace orvane {
namespace {

// Binary mode keeps the bytes as stored, which matters to the callers that compare or search for
// exact line ends. A file that cannot be opened yields an empty string, not an error here.
std::string FileNextToThisOne(const char* name) {
    std::ifstream file(std::string(ORVANE_DOCS_EXAMPLES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::int32_t Copies(FeatureServices& job) {
    // Zero is neither of the counts that the tests expect, so a read that set nothing could not
    // pass for a right one.
    std::int32_t copies = 0;
    job.GetIntegerFeature(FEAT_COPIES).GetValue(copies);
    return copies;
}

std::string Sides(FeatureServices& job) {
    ValueId sides;
    job.GetOptionFeature(FEAT_SIDES_IMAGED).GetValue(sides);
    return sides.GetAsSemtraString().ToUtf8();
}

/// The settings by keyword, or "nothing".
std::string Names(const std::vector<SettingIdentifier>& settings) {
    // Joins the names with single spaces in the order given, so an expected string must list them
    // in the order of the input.
    std::string names;
    for (const SettingIdentifier& setting : settings) {
        names +=
            (names.empty() ? "" : " ") + setting.GetDumpDisplayString(/*verbose=*/false, /*keywordForm=*/true).ToUtf8();
    }
    return names.empty() ? "nothing" : names;
}

/// Those of the settings that the model's capabilities support.
std::string Supported(example::OfficePrinterHost& model, const std::vector<SettingIdentifier>& settings) {
    // Asks the capabilities, not the current settings, and keeps the order of the input. Names
    // then turns an empty result into "nothing".
    std::vector<SettingIdentifier> supported;
    for (const SettingIdentifier& setting : settings) {
        if (model.GetCapabilitiesManager().IsSupported(setting)) {
            supported.push_back(setting);
        }
    }
    return Names(supported);
}

/// The flags that the data model keeps of its own, in step with the exception and insert pages.
const std::vector<SettingIdentifier> kOwnFlags = {SettingIdentifier(FEAT_ONE_OR_MORE_EXCEPTIONS),
                                                  SettingIdentifier(FEAT_ONE_OR_MORE_INSERTS),
                                                  SettingIdentifier(FEAT_INSERT_BEFORE_FIRST_PAGE)};
// The names stand in the order of kOwnFlags, because Supported is compared with this string as a
// whole.
constexpr const char* kAllOwnFlags = "qdrv-one-or-more-exceptions qdrv-one-or-more-inserts qdrv-insert-before-one";

/// What validations of the current settings answer: the first, the next, and one after the job gains exception pages.
std::string Validations(example::OfficePrinterHost& model) {
    // Validating can itself change the current settings, so a second run may answer differently
    // from the first. Observers are notified after each run, before the next one starts.
    const auto validate = [&] {
        const bool valid = model.ExecuteCapabilitiesValidationOnCurrentSettings(
            FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced);
        model.NotifyObservers();
        return std::string(valid ? "valid" : "invalid");
    };
    // Each answer is stored before the next step, since the order of the runs is what is being
    // tested: twice on the job as it is, then once with exception pages.
    const std::string first = validate();
    const std::string next = validate();
    SpecialPagesServices& pages = model.GetSpecialPagesServices();
    SelectedSpecialPageItems nothingSelected;
    // Gives pages 2 to 3 an exception, from a collection initialised with no selected item. The
    // model then sets its own flag for exceptions, which the last validation has to judge.
    pages.AddExceptions({PageRange(2, 3)}, pages.InitializeAnExceptionCollectionForAddOrEdit(nothingSelected));
    model.NotifyObservers();
    return first + ", " + next + ", with exception pages " + validate();
}

/// The model's capabilities document of the printer: what a printer answers when asked what it supports.
std::unique_ptr<TolvicTranslator> PrinterDocument(example::OfficePrinterHost& model) {
    // Each call creates a new translator that the caller owns. The tests use it within one
    // expression, to export the model's capabilities or to import an answer into them.
    return model.CreateTolvicTranslator(
        TolvicTranslator::ETOLVIC_PRINTER, {}, ValueId(VAL_UNSPECIFIED), DEFAULT_SETTINGS_ACTIVE,
        TolvicTranslator::ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT, FPE_DEVCAP_FEATURES, FPE_DEVDEFAULTS_FEATURES);
}

/// The range of copies as the capabilities answer it, and whether the model's capabilities document still says it.
std::string CopiesRange(example::OfficePrinterHost& model) {
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
    // Reading the range and finding it in the document are tested apart because they can disagree:
    // after a merged partial answer the range still reads 1-999 but is no longer written.
    const bool read = model.GetCapabilitiesManager().GetIntegerRange(SettingIdentifier(FEAT_COPIES), lowest, highest);
    CPString document;
    PrinterDocument(model)->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, document, false,
                                           AttributeTranslatorForXml::E_RAW_XML_OUTPUT, false);
    // The search text stops before the closing bracket, so the element is found whatever
    // attributes follow its name.
    const bool written = document.View().find("<copies-supported") != std::string_view::npos;
    return (read ? "read " + std::to_string(lowest) + "-" + std::to_string(highest) : std::string("read as none")) +
           (written ? ", written" : ", not written");
}

/// What the parts of the guide's printer's answer have become in the model.
std::string Answered(example::OfficePrinterHost& model) {
    const SettingIdentifier media(FEAT_MEDIA_COL);
    // A path of three steps: the media collection, the size within it, and the x dimension within
    // that.
    const SettingIdentifier width(SettingIdentifier(media, FEAT_MEDIA_SIZE), FEAT_MEDIA_SIZE_X);
    Dimension narrowest;
    Dimension widest;
    // Printed in hundredths of a millimetre, so 10500-29700 means 105 mm to 297 mm.
    model.GetCapabilitiesManager().GetDimensionRange(width, narrowest, widest);
    ValueId printersBin;
    // Reads the level of defaults that belongs to the printer, apart from the bins on offer. It is
    // empty until an answer has been read, which shows as "the printer's output bin ;" in the
    // expected text.
    model.GetDefaultSettings()
        .GetSettings(DEFAULT_SETTINGS_PRINTER)
        .GetOptionValue(SettingIdentifier(FEAT_OUTPUT_DESTINATION), printersBin);
    // One string holds all the parts, so a single comparison shows both what an import changed and
    // what it left alone.
    return "media types " + Offered(model.GetOptionFeature(SettingIdentifier(media, FEAT_MEDIA_TYPE))) + "; widths " +
           std::to_string(narrowest.GetValue(Dimension::kHundredthsOfAMillimetre).GetIntValue()) + "-" +
           std::to_string(widest.GetValue(Dimension::kHundredthsOfAMillimetre).GetIntValue()) + "; output bins " +
           Offered(model.GetOptionFeature(FEAT_OUTPUT_DESTINATION)) + "; finishings " +
           Offered(model.GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature()) + "; the printer's output bin " +
           printersBin.GetAsSemtraString().ToUtf8() + "; copies " +
           (model.GetCapabilitiesManager().IsSupported(SettingIdentifier(FEAT_COPIES)) ? "supported" : "unsupported");
}

/// The copies of the fixture's job, and of a new one.
constexpr std::int32_t kCopies = 3;
// Differs from kCopies, so a test can tell whether an import reached the model.
constexpr std::int32_t kNewJobCopies = 1;

/// A job of three two-sided copies.
class Documents : public testing::Test {
protected:
    // Only `job` is changed; `printer` keeps the settings of a new job and serves as the receiving
    // model. The framework builds a new fixture for each test, so no import carries over to
    // another test.
    Documents() {
        job.GetIntegerFeature(FEAT_COPIES).SetValue(kCopies);
        job.GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    }

    example::OfficePrinterHost job;
    example::OfficePrinterHost printer;
};

// Goes the whole way round: the ticket written from `job` is compared with the file that the guide
// shows, then read into `printer`, whose copies and sides start out different or unset by this
// fixture.
TEST_F(Documents, TheJobTicketCarriesTheJobToAnotherDataModel) {
    // [snippet write-ticket]
    CPString ticket;
    job.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, ticket, /*serializerFlag=*/false,
                         AttributeTranslatorForXml::E_RAW_XML_OUTPUT, /*fEnhanceXmlLegibility=*/true);
    // [end snippet write-ticket]
    // The document's lines end in a carriage return and a line feed, the last one in neither.
    std::string written(ticket.View());
    std::erase(written, '\r');
    // The stored file uses bare line feeds and ends with one, hence the carriage returns removed
    // above and the line feed added here.
    EXPECT_EQ(written + "\n", FileNextToThisOne("ThreeTwoSidedCopies.xml"));

    // [snippet read-ticket]
    printer.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ImportFromString(ticket, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_REPLACE);
    // In these tests each import that succeeds is followed by this call before the model is read.
    printer.NotifyObservers();
    // [end snippet read-ticket]
    EXPECT_EQ(Copies(printer), kCopies);
    EXPECT_EQ(Sides(printer), "two-sided-long-edge");
}

// The copies element is never closed, so the text is not well-formed XML. The 3 in it differs from
// the 1 of a new job, so a value that slipped through would show in the last check.
TEST_F(Documents, AMalformedTicketFailsBeforeItTouchesTheSettings) {
    const CPString text("<jotif><copies>3</jotif>");
    // Stays empty if nothing is thrown, so the comparison below fails in that case too. An
    // exception of another type is not caught here and fails the test by itself.
    std::optional<JotifExceptionCode> refused;
    // [snippet bad-ticket]
    try {
        printer.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
            ->ImportFromString(text, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                               AttributeTranslator::E_ACTION_REPLACE);
    } catch (const CPJotifParseException& failure) {
        refused = failure.GetExceptionCode();  // where it failed; failure.what() says why
    }
    // [end snippet bad-ticket]
    EXPECT_EQ(refused, JotifExceptionCode::kImport);
    // No observers are notified first: the import is expected to have failed before any setting
    // changed.
    EXPECT_EQ(Copies(printer), kNewJobCopies);
}

// The same round trip as the ticket's, but through plain bytes: the list is exported and
// flattened, then rebuilt with FromBytes and imported. Both sides ask for the same group of
// features with the same two limits.
TEST_F(Documents, ABinaryListKeepsTheSavedSettingsInBytes) {
    // [snippet binary-list]
    const ByteBuffer bytes =
        job.GetAttributeBytesListTranslator(FPE_SAVED_SETTINGS_FEATURES, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE)
            ->ExportSettings(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER)
            .ToBytes();
    // ... kept wherever the driver keeps its saved settings, and read again:
    printer.GetAttributeBytesListTranslator(FPE_SAVED_SETTINGS_FEATURES, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE)
        ->ImportSettings(AttributeBytesRawList::FromBytes(bytes),
                         AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                         AttributeTranslator::E_ACTION_REPLACE);
    printer.NotifyObservers();
    // [end snippet binary-list]
    EXPECT_EQ(Copies(printer), kCopies);
    // Copies and sides are the two settings that the fixture changed, so together they show that
    // the list carried the job and not just defaults.
    EXPECT_EQ(Sides(printer), "two-sided-long-edge");
}

// Uses the driver's kind of document, where PrinterDocument asks for the printer's kind. The check
// looks for one element with its syntax attribute and prints the whole document if it is not
// there.
TEST_F(Documents, TheCapabilitiesDocumentSaysWhatThePrinterSupports) {
    // [snippet capabilities-document]
    const std::unique_ptr<TolvicTranslator> capabilities = job.CreateTolvicTranslator(
        TolvicTranslator::ETOLVIC_DRIVER, /*requestedAttributes=*/{}, ValueId(VAL_UNSPECIFIED), DEFAULT_SETTINGS_ACTIVE,
        TolvicTranslator::ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT, FPE_DEVCAP_FEATURES, FPE_DEVDEFAULTS_FEATURES);
    CPString document;
    capabilities->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, document, /*serializerFlag=*/false,
                                 AttributeTranslatorForXml::E_RAW_XML_OUTPUT, /*fEnhanceXmlLegibility=*/true);
    // [end snippet capabilities-document]
    const std::string text(document.View());
    EXPECT_NE(text.find("<copies-supported syntax=\"rangeOfInteger\">"), std::string::npos) << text;
}

TEST_F(Documents, AValueATicketLeavesOutIsNoLongerSpecifiedAndOnlyAReplacingReadEmptiesAList) {
    // Names the sides only, so copies and finishings are the settings left out.
    const CPString sidesOnly(
        "<jotif><job-template-attributes>"
        "<sides syntax=\"keyword\">one-sided</sides>"
        "</job-template-attributes></jotif>");
    // Copies become unspecified under all three actions. The finishings stay specified each time,
    // but replacing leaves the list with no entry, while adding and merging keep the one staple.
    const struct {
        AttributeTranslator::ImportListOfValuesActionEnum action;
        const char* left;
    } cases[] = {
        {AttributeTranslator::E_ACTION_REPLACE, "copies unspecified, finishings specified with 0"},
        {AttributeTranslator::E_ACTION_ADD, "copies unspecified, finishings specified with 1"},
        {AttributeTranslator::E_ACTION_MERGE, "copies unspecified, finishings specified with 1"},
    };
    for (const auto& [action, left] : cases) {
        SCOPED_TRACE(AttributeTranslator::GetDebugDisplayString(action).ToUtf8());
        // A new model for each action, so that one import cannot affect the next case.
        example::OfficePrinterHost model;
        model.GetIntegerFeature(FEAT_COPIES).SetValue(kCopies);
        // Gives the list one entry and the line above sets the copies, so that both settings have
        // something to lose.
        model.GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(VAL_FIN_1_STAPLE_TL);
        model.NotifyObservers();

        model.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
            ->ImportFromString(sidesOnly, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION, action);
        model.NotifyObservers();
        const Settings& current = model.GetCurrentSettings();
        const SettingIdentifier finishings(FEAT_FINISHINGS);
        // The number of children tells a list that is specified but empty from one that still has
        // its entry; IsSpecified answers the same for both.
        EXPECT_EQ(std::string("copies ") +
                      (current.IsSpecified(SettingIdentifier(FEAT_COPIES)) ? "specified" : "unspecified") +
                      ", finishings " + (current.IsSpecified(finishings) ? "specified" : "unspecified") + " with " +
                      std::to_string(current.GetNumberOfChildren(finishings)),
                  left);
    }
}

TEST_F(Documents, APartialAnswerReplacingTheCapabilitiesLeavesEveryFeatureItOmitsUnsupported) {
    // A well-formed answer that says nothing of copies, media or page exceptions, and offers a
    // single value for the sides.
    const CPString oneSidedOnly(
        "<tolvic><capabilities-attributes>"
        "<sides-supported syntax=\"1setOf\"><value syntax=\"keyword\">one-sided</value></sides-supported>"
        "</capabilities-attributes></tolvic>");
    const std::vector<SettingIdentifier> features = {
        SettingIdentifier(FEAT_COPIES), SettingIdentifier(FEAT_SIDES_IMAGED), SettingIdentifier(FEAT_MEDIA_COL),
        SettingIdentifier(FEAT_PAGE_EXCEPTION)};
    // These name capabilities rather than settings: the feature together with the kind of
    // capability. The children of the first are the values on offer, so their number is the number
    // of sides offered.
    const SettingIdentifier sidesOffered(FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES);
    const SettingIdentifier copiesRange(FEAT_COPIES, CAPTYPE_INT_RANGE);
    // Replacing leaves one value for the sides and nothing supported, not even the sides
    // themselves. Merging keeps all four features and three sides, yet the copies range becomes
    // unspecified: it can still be read as 1-999 but is not written out again.
    const struct {
        AttributeTranslator::ImportListOfValuesActionEnum action;
        const char* after;
    } cases[] = {
        {AttributeTranslator::E_ACTION_REPLACE,
         "supported: nothing; sides offered 1; copies range unspecified, read as none, not written"},
        {AttributeTranslator::E_ACTION_MERGE,
         "supported: copies sides media-col page-overrides; sides offered 3; "
         "copies range unspecified, read 1-999, not written"},
    };
    for (const auto& [action, after] : cases) {
        SCOPED_TRACE(AttributeTranslator::GetDebugDisplayString(action).ToUtf8());
        example::OfficePrinterHost model;
        // Pins the starting point, so that a difference after the import is due to the import. If
        // either of these fails, the test stops before importing.
        ASSERT_EQ(Supported(model, features), "copies sides media-col page-overrides");
        ASSERT_EQ(CopiesRange(model), "read 1-999, written");

        PrinterDocument(model)->ImportFromString(oneSidedOnly, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                                 action);
        model.NotifyObservers();
        // Looked up after the import, so the counts below describe the capabilities as the answer
        // left them.
        const Settings& capabilities = model.GetCapabilitiesManager().GetCapabilitiesSettingsRef();
        EXPECT_EQ("supported: " + Supported(model, features) + "; sides offered " +
                      std::to_string(capabilities.GetNumberOfChildren(sidesOffered)) + "; copies range " +
                      (capabilities.IsSpecified(copiesRange) ? "specified" : "unspecified") + ", " + CopiesRange(model),
                  after);
    }
}

// Lists grow while a range is taken over: transparency and finishing 28 are added to what was
// offered, but the greatest width falls from 29700 to 21600. The printer's output bin, empty
// before, is filled from the answer.
TEST_F(Documents, APrintersAnswerMergedKeepsWhatTheDriverOffersAndAddsWhatThePrinterDoes) {
    ASSERT_EQ(
        Answered(job),
        "media types stationery bond labels envelope; widths 10500-29700; output bins automatic top finisher-tray; "
        "finishings 3 20 90; the printer's output bin ; copies supported");
    const CPString answer(FileNextToThisOne("PrintersAnswer.xml"));
    // [snippet read-answer]
    job.CreateTolvicTranslator(TolvicTranslator::ETOLVIC_PRINTER, /*requestedAttributes=*/{}, ValueId(VAL_UNSPECIFIED),
                               DEFAULT_SETTINGS_ACTIVE, TolvicTranslator::ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT,
                               FPE_DEVCAP_FEATURES, FPE_DEVDEFAULTS_FEATURES)
        ->ImportFromString(answer, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_MERGE);
    job.NotifyObservers();
    // [end snippet read-answer]
    EXPECT_EQ(Answered(job),
              "media types stationery bond labels envelope transparency; widths 10500-21600; "
              "output bins automatic top finisher-tray; finishings 3 20 90 28; "
              "the printer's output bin finisher-tray; copies supported");
}

/// The guide's answer from a printer whose finisher, and with it the finisher's tray, has been taken off.
std::string WithoutTheFinisherTray(std::string answer) {
    // Holds the tabs and the line feed as well, so that erasing it removes the whole line. It
    // therefore depends on the exact indentation and line ends of PrintersAnswer.xml.
    const std::string_view tray = "\t\t\t<value syntax=\"keyword\">finisher-tray</value>\n";
    const std::string_view printersBin = "<output-bin syntax=\"keyword\">finisher-tray</output-bin>";
    // Reports a text that no longer matches the file by name. Without a match the erase or replace
    // below would be given npos and throw std::out_of_range.
    EXPECT_NE(answer.find(tray), std::string::npos);
    EXPECT_NE(answer.find(printersBin), std::string::npos);
    answer.erase(answer.find(tray), tray.size());
    // The printer's default bin is changed too, since it named the tray that is gone. Its position
    // is looked up after the erase, which may have shifted it.
    return answer.replace(answer.find(printersBin), printersBin.size(),
                          "<output-bin syntax=\"keyword\">top</output-bin>");
}

TEST_F(Documents, AWholeAnswerReadWithReplaceTellsThatThePrinterLostATray) {
    const CPString answer(FileNextToThisOne("PrintersAnswer.xml"));
    const CPString wholeAnswer(WithoutTheFinisherTray(FileNextToThisOne("PrintersAnswer.xml")));
    // Both models first learn of the tray from the full answer, so they are alike before the
    // second answer is read in two different ways.
    for (example::OfficePrinterHost* model : {&job, &printer}) {
        PrinterDocument(*model)->ImportFromString(answer, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                                  AttributeTranslator::E_ACTION_MERGE);
        model->NotifyObservers();
    }

    // Merging the second answer moves the printer's output bin to top but keeps finisher-tray on
    // offer, so a merge cannot show that the tray was lost.
    PrinterDocument(printer)->ImportFromString(wholeAnswer, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                               AttributeTranslator::E_ACTION_MERGE);
    printer.NotifyObservers();
    EXPECT_EQ(Answered(printer),
              "media types stationery bond labels envelope transparency; widths 10500-21600; "
              "output bins automatic top finisher-tray; finishings 3 20 90 28; the printer's output bin top; "
              "copies supported");

    // [snippet lost-tray]
    job.CreateTolvicTranslator(TolvicTranslator::ETOLVIC_PRINTER, /*requestedAttributes=*/{}, ValueId(VAL_UNSPECIFIED),
                               DEFAULT_SETTINGS_ACTIVE, TolvicTranslator::ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT,
                               FPE_DEVCAP_FEATURES, FPE_DEVDEFAULTS_FEATURES)
        ->ImportFromString(wholeAnswer, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_REPLACE);
    // After replacing, the tray is gone, but so is all that only the driver had offered: bond,
    // envelope, the automatic bin and finishing 90 disappear, and copies are unsupported.
    job.NotifyObservers();
    // [end snippet lost-tray]
    EXPECT_EQ(Answered(job),
              "media types stationery labels transparency; widths 10500-21600; output bins top; finishings 3 20 28; "
              "the printer's output bin top; copies unsupported");
}

// Sends the same exported answer into two models, merged into one and replacing in the other, and
// follows the model's own flags through the capabilities, three validations and the current
// settings.
TEST_F(Documents, AMergedAnswerKeepsTheModelsOwnFlagsWhichAReplacingOneDropsSoThatValidationDeletesThem) {
    CPString answer;
    PrinterDocument(printer)->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, answer, false,
                                             AttributeTranslatorForXml::E_RAW_XML_OUTPUT, false);
    // The three flags share this prefix, so one search covers them. The rest of the test means
    // something only if the answer leaves them out.
    ASSERT_EQ(answer.View().find("qdrv-"), std::string_view::npos) << "a printer knows nothing of the model's flags";

    PrinterDocument(job)->ImportFromString(answer, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                           AttributeTranslator::E_ACTION_MERGE);
    job.NotifyObservers();
    EXPECT_EQ(Supported(job, kOwnFlags), kAllOwnFlags);
    // With the flags still supported, adding exception pages gives the validation nothing to
    // object to.
    EXPECT_EQ(Validations(job), "valid, valid, with exception pages valid");

    // A third model, because `job` has already merged the answer and the comparison needs one in
    // its first state.
    example::OfficePrinterHost replaced;
    ASSERT_EQ(Supported(replaced, kOwnFlags), kAllOwnFlags);
    PrinterDocument(replaced)->ImportFromString(answer, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                                AttributeTranslator::E_ACTION_REPLACE);
    replaced.NotifyObservers();
    EXPECT_EQ(Supported(replaced, kOwnFlags), "nothing");
    // The first run is invalid because the job holds flags that are no longer supported, and
    // deletes them, so the second is valid. The exception pages bring a flag back, and the third
    // run is invalid again.
    EXPECT_EQ(Validations(replaced), "invalid, valid, with exception pages invalid");
    bool flag = false;
    // That last run deleted the flag, so it does not exist in the current settings although the
    // job has exception pages. The status is what counts; `flag` only receives the value.
    EXPECT_EQ(replaced.GetCurrentSettings().GetBooleanValue(SettingIdentifier(FEAT_ONE_OR_MORE_EXCEPTIONS), flag),
              Settings::SSET_NONEXISTENT);
}

}  // namespace
}  // namespace orvane
