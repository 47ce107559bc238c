// A job ticket from outside: read into a new data model, validated, written again. A ticket that the library wrote
// must read back into the same settings, so a second data model that reads it writes the same text.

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
    const std::string ticket = Export(host);
    example::OfficePrinterHost reader;
    Require(Import(reader, CPString(ticket)), "a ticket that the library wrote can be read");
    Require(Export(reader) == ticket, "a ticket read back writes the same ticket");
    static_cast<void>(reader.ExecuteCapabilitiesValidationOnCurrentSettings(
        FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced));
    reader.NotifyObservers();
    static_cast<void>(Export(reader));
    return 0;
}
