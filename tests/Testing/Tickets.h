// The job ticket that a host sends, and a host of the same printer that reads it, as tests compare them.

#pragma once

#include <memory>
#include <string>

#include "OfficePrinterHost.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace orvane::testing_tickets {

/// The job ticket of the current settings, as the printer is sent it.
inline std::string Ticket(example::OfficePrinterHost& host) {
    CPString text;
    host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, /*serializerFlag=*/false,
                         AttributeTranslatorForXml::E_RAW_XML_OUTPUT, /*fEnhanceXmlLegibility=*/true);
    return text.utf8RawBytes();
}

/// Reads the ticket into the host as the printer reads it, replacing what the host holds.
inline void ReadTicket(example::OfficePrinterHost& host, const std::string& ticket) {
    host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ImportFromString(CPString(ticket), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_REPLACE);
    host.NotifyObservers();
}

/// A new host of the example printer that has read the ticket.
inline std::unique_ptr<example::OfficePrinterHost> PrinterThatRead(const std::string& ticket) {
    auto printer = std::make_unique<example::OfficePrinterHost>();
    ReadTicket(*printer, ticket);
    return printer;
}

}  // namespace orvane::testing_tickets
