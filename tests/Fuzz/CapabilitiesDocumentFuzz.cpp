// A capabilities document from a printer, as the bytes that came: read as each kind of content in turn into one new
// data model, fully populating the capabilities, then written as each kind again.

#include <array>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Platform/CPString.h"

namespace orvane::fuzz {
namespace {

using Contents = TolvicTranslator::TolvicContentsOfInterestEnum;

constexpr std::array kContents = {TolvicTranslator::ETOLVIC_DRIVER, TolvicTranslator::ETOLVIC_PRINTER,
                                  TolvicTranslator::ETOLVIC_PRINTER_STOCKS, TolvicTranslator::ETOLVIC_USER_STOCKS,
                                  TolvicTranslator::ETOLVIC_QSDF};

std::unique_ptr<TolvicTranslator> Translator(example::OfficePrinterHost& host, Contents contents) {
    return host.CreateTolvicTranslator(contents, std::vector<CXString>(), ValueId(VAL_UNSPECIFIED),
                                       DEFAULT_SETTINGS_ACTIVE, TolvicTranslator::ETOLVIC_FULLY_POPULATE_ON_IMPORT,
                                       FPE_ALL_FEATURES, FPE_ALL_FEATURES);
}

}  // namespace
}  // namespace orvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using namespace orvane::fuzz;
    example::OfficePrinterHost host;
    for (const Contents contents : kContents) {
        try {
            Translator(host, contents)
                ->ImportFromBuffer(data, size, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                   AttributeTranslator::E_ACTION_REPLACE);
        } catch (const CPJotifParseException&) {
            return 0;
        }
        host.NotifyObservers();
    }
    for (const Contents contents : kContents) {
        CPString text;
        Translator(host, contents)
            ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
                             AttributeTranslatorForXml::E_RAW_XML_OUTPUT, true);
    }
    return 0;
}
