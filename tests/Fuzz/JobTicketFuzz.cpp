// A job ticket from outside: read into a new data model and written again. A ticket that the library wrote must read
// back into the same settings, so a further data model that reads it writes the same text, and validates it.

#include "FuzzSupport.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace orvane::fuzz {
namespace {

bool Import(example::OfficePrinterHost& host, const CPString& ticket) {
    try {
        host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
            ->ImportFromString(ticket, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                               AttributeTranslator::E_ACTION_REPLACE);
    } catch (const CPJotifParseException&) {
        return false;
    }
    host.NotifyObservers();
    return true;
}

std::string Export(example::OfficePrinterHost& host) {
    CPString text;
    host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
                         AttributeTranslatorForXml::E_RAW_XML_OUTPUT, true);
    return std::string(text.View());
}

}  // namespace
}  // namespace orvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using namespace orvane::fuzz;
    example::OfficePrinterHost host;
    if (!Import(host, CPString(AsText(data, size)))) {
        return 0;
    }
    // The first reading may keep what a second one tidies, such as exceptions that differ only in their pages, which
    // the upgrade of older data merges once they all have pages. A ticket written after that reads back as it is.
    example::OfficePrinterHost tidied;
    Require(Import(tidied, CPString(Export(host))), "a ticket that the library wrote can be read");
    const std::string ticket = Export(tidied);
    example::OfficePrinterHost reader;
    Require(Import(reader, CPString(ticket)), "a ticket that the library wrote can be read");
    Require(Export(reader) == ticket, "a ticket read back writes the same ticket");
    static_cast<void>(reader.ExecuteCapabilitiesValidationOnCurrentSettings(
        FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced));
    reader.NotifyObservers();
    static_cast<void>(Export(reader));
    return 0;
}
