// A printer's answer read into the example host's capabilities, and the media types that the host then offers.

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "OfficePrinterHost.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Translators/Xml/TolvicTranslator.h"

namespace orvane::testing_printers_answer {

/// The document in which a printer says what it supports and what its defaults are.
inline std::unique_ptr<TolvicTranslator> PrinterDocument(example::OfficePrinterHost& host) {
    return host.CreateTolvicTranslator(TolvicTranslator::ETOLVIC_PRINTER, /*requestedAttributes=*/{},
                                       ValueId(VAL_UNSPECIFIED), DEFAULT_SETTINGS_ACTIVE,
                                       TolvicTranslator::ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT, FPE_DEVCAP_FEATURES,
                                       FPE_DEVDEFAULTS_FEATURES);
}

/// As a driver reads what the printer says it supports, at start and again when a tray empties.
inline void ReadAnswer(example::OfficePrinterHost& host, const std::string& answer,
                       AttributeTranslator::ImportListOfValuesActionEnum action = AttributeTranslator::E_ACTION_MERGE) {
    PrinterDocument(host)->ImportFromString(CPString(answer), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                            action);
    host.NotifyObservers();
}

/// The media types that a dialog offers for the media, in its order, or "nothing".
inline std::string MediaTypesOffered(example::OfficePrinterHost& host, const SettingIdentifier& media) {
    const std::unique_ptr<const OptionCapability> options =
        host.GetOptionFeature(SettingIdentifier(media, FEAT_MEDIA_TYPE)).GetOptionCapabilities();
    std::string offered;
    for (std::int32_t i = 0; i < options->GetNumberOfValues(); ++i) {
        offered += (offered.empty() ? "" : " ") +
                   options->GetOptionWithState(static_cast<std::uint32_t>(i)).GetValueId().GetAsSemtraString().ToUtf8();
    }
    return offered.empty() ? "nothing" : offered;
}

}  // namespace orvane::testing_printers_answer
