// What the guides' examples read back from a job: the ticket that the printer is sent.

#pragma once

#include <string>

#include "OfficePrinterHost.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace orvane {

/// The job ticket of the current settings, as the printer is sent it.
inline std::string Ticket(example::OfficePrinterHost& host) {
    CPString text;
    host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
                         AttributeTranslatorForXml::E_RAW_XML_OUTPUT, true);
    return text.utf8RawBytes();
}

}  // namespace orvane
