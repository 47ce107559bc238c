// The documents of docs/documents.md, written and read by the example printer's data model.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Platform/AttributeBytes/AttributeBytesList.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"
#include "orvane/Translators/Xml/JotifTranslator.h"
#include "orvane/Translators/Xml/TolvicTranslator.h"

namespace orvane {
namespace {

std::string FileNextToThisOne(const char* name) {
    std::ifstream file(std::string(ORVANE_DOCS_EXAMPLES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::int32_t Copies(FeatureServices& job) {
    std::int32_t copies = 0;
    job.GetIntegerFeature(FEAT_COPIES).GetValue(copies);
    return copies;
}

std::string Sides(FeatureServices& job) {
    ValueId sides;
    job.GetOptionFeature(FEAT_SIDES_IMAGED).GetValue(sides);
    return sides.GetAsSemtraString().ToUtf8();
}

/// The copies of the fixture's job, and of a new one.
constexpr std::int32_t kCopies = 3;
constexpr std::int32_t kNewJobCopies = 1;

/// A job of three two-sided copies.
class Documents : public testing::Test {
protected:
    Documents() {
        job.GetIntegerFeature(FEAT_COPIES).SetValue(kCopies);
        job.GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    }

    example::OfficePrinterHost job;
    example::OfficePrinterHost printer;
};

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
    EXPECT_EQ(written + "\n", FileNextToThisOne("ThreeTwoSidedCopies.xml"));

    // [snippet read-ticket]
    printer.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ImportFromString(ticket, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_REPLACE);
    printer.NotifyObservers();
    // [end snippet read-ticket]
    EXPECT_EQ(Copies(printer), kCopies);
    EXPECT_EQ(Sides(printer), "two-sided-long-edge");
}

TEST_F(Documents, AMalformedTicketFailsBeforeItTouchesTheSettings) {
    const CPString text("<jotif><copies>3</jotif>");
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
    EXPECT_EQ(Copies(printer), kNewJobCopies);
}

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
    EXPECT_EQ(Sides(printer), "two-sided-long-edge");
}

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

}  // namespace
}  // namespace orvane
