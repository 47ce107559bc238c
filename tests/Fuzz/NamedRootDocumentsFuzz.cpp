// The documents with a root that the creator names: the context-based restrictions into the temporary preset settings,
// the device settings, the annotation definition and the saved-settings store into the current settings. Each is
// read from the input and written again; what one wrote must read back as the same text.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "FuzzSupport.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Settings/Filters/AllFeaturesAttributeFilter.h"
#include "orvane/Translators/Xml/CbrTranslator.h"
#include "orvane/Translators/Xml/GenericXmlTranslator.h"

namespace orvane::fuzz {
namespace {

using MakeTranslator = std::function<std::unique_ptr<AttributeTranslatorForXml>(example::OfficePrinterHost&)>;

std::unique_ptr<AttributeTranslatorForXml> Restrictions(example::OfficePrinterHost& host) {
    auto filter = std::make_unique<AllFeaturesAttributeFilter>(host.GetFeaturePolicies(), IOECONTEXT_INCLUSIVE,
                                                               IOEFE_INCLUSIVE, false);
    return std::make_unique<CbrTranslator>(std::move(filter), host, host.GetFeaturePolicies(),
                                           host.GetTranslatorUpgradeServicesRef(), host.GetTemporaryPresetSettings());
}

const MakeTranslator kDocuments[] = {
    Restrictions,
    [](example::OfficePrinterHost& host) { return host.GetOrvaneDeviceSettingsTranslator(); },
    [](example::OfficePrinterHost& host) { return host.GetAnnotationDefinitionTranslator(); },
    [](example::OfficePrinterHost& host) { return host.GetDefaultSavedSettingsStoreTranslator(); },
};

/// The bytes as they came, so that the document's declaration names their encoding.
bool Import(example::OfficePrinterHost& host, const MakeTranslator& make, const std::string& bytes) {
    try {
        make(host)->ImportFromBuffer(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                     AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                     AttributeTranslator::E_ACTION_REPLACE);
    } catch (const CPJotifParseException&) {
        return false;
    }
    host.NotifyObservers();
    return true;
}

std::string Export(example::OfficePrinterHost& host, const MakeTranslator& make) {
    CPString text;
    make(host)->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
                               AttributeTranslatorForXml::E_RAW_XML_OUTPUT, true);
    return std::string(text.View());
}

}  // namespace
}  // namespace orvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using namespace orvane::fuzz;
    const std::string input = AsText(data, size);
    for (const MakeTranslator& document : kDocuments) {
        example::OfficePrinterHost host;
        if (!Import(host, document, input)) {
            return 0;
        }
        const std::string written = Export(host, document);
        example::OfficePrinterHost reader;
        Require(Import(reader, document, written), "a document that the library wrote can be read");
        Require(Export(reader, document) == written, "a document read back writes the same document");
    }
    return 0;
}
