// A binary attribute list from outside, taken as it stands and with its checksum made right, so that the input
// reaches the entries. A list that the library wrote reads back as it was; imported into the current settings and
// exported, a list gives one that a second data model reads. The list is also read as stored capabilities and
// defaults, against which the current settings are validated.

#include <memory>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Settings/Filters/AllFeaturesAttributeFilter.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"

namespace orvane::fuzz {
namespace {

constexpr std::size_t kChecksumSize = 4;
constexpr int kBitsPerByte = 8;

/// The common CRC-32, which a stored list ends with.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    constexpr std::uint32_t kReflectedPolynomial = 0xEDB88320U;
    constexpr std::uint32_t kAllOnes = 0xFFFFFFFFU;
    std::uint32_t crc = kAllOnes;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < kBitsPerByte; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1U) != 0 ? kReflectedPolynomial : 0U);
        }
    }
    return ~crc;
}

/// The input with its last bytes replaced by the checksum of the rest, least significant byte first, as a stored list
/// keeps it.
ByteBuffer WithChecksumMadeRight(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    if (size >= kChecksumSize) {
        const std::uint32_t crc = Crc32(data, size - kChecksumSize);
        for (std::size_t i = 0; i < kChecksumSize; ++i) {
            bytes[size - kChecksumSize + i] = static_cast<std::uint8_t>(crc >> (kBitsPerByte * i));
        }
    }
    return ByteBuffer(std::move(bytes));
}

std::unique_ptr<AttributeBytesListTranslator> Translator(example::OfficePrinterHost& host) {
    return host.GetAttributeBytesListTranslator(FPE_ALL_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
}

ByteBuffer ImportAndExport(example::OfficePrinterHost& host, const AttributeBytesList& list) {
    Translator(host)->ImportSettings(list, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                     AttributeTranslator::E_ACTION_REPLACE);
    host.NotifyObservers();
    return Translator(host)->ExportSettings(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER).ToBytes();
}

std::unique_ptr<AttributeFilter> AllFeatures(example::OfficePrinterHost& host) {
    return std::make_unique<AllFeaturesAttributeFilter>(host.GetFeaturePolicies(), IOECONTEXT_INCLUSIVE,
                                                        IOEFE_INCLUSIVE, false);
}

/// The list as stored capabilities and stored defaults, against which the current settings are then validated.
void ImportAsCapabilitiesAndDefaults(const AttributeBytesList& list) {
    example::OfficePrinterHost host;
    const std::unique_ptr<AttributeBytesListTranslator> capabilities =
        host.GetCapabilitiesManager().GetAttributeBytesListTranslator(AllFeatures(host));
    capabilities->ImportSettings(list, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                 AttributeTranslator::E_ACTION_REPLACE);
    const std::unique_ptr<AttributeBytesListTranslator> defaults =
        host.GetAttributeBytesListTranslatorForDefaults(FPE_ALL_DEFAULT_SETTINGS_FEATURES);
    defaults->ImportSettings(list, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                             AttributeTranslator::E_ACTION_REPLACE);
    host.NotifyObservers();
    static_cast<void>(host.ExecuteCapabilitiesValidationOnCurrentSettings(
        FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced));
    host.NotifyObservers();
    static_cast<void>(capabilities->ExportSettings(IExportSettingsServices::E_EXPORT_CURRENT_SETTINGS_FOR_DEBUGGING));
    static_cast<void>(defaults->ExportSettings(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER));
}

void ReadAndUse(const ByteBuffer& bytes) {
    AttributeBytesRawList list;
    try {
        list = AttributeBytesRawList::FromBytes(bytes);
    } catch (const CPExceptionInvalidArgument&) {
        return;
    }
    // Lengths are kept in whole nanometres, so a list from outside may write other bytes; what the library wrote
    // reads back as it was.
    const ByteBuffer written = list.ToBytes();
    Require(AttributeBytesRawList::FromBytes(written).ToBytes() == written, "a list that the library wrote reads back");
    example::OfficePrinterHost host;
    const ByteBuffer exported = ImportAndExport(host, list);
    // Empty lists do not travel, so a second data model keeps its own defaults for them: the settings may differ,
    // but what the library wrote always reads.
    example::OfficePrinterHost reader;
    static_cast<void>(ImportAndExport(reader, AttributeBytesRawList::FromBytes(exported)));
    ImportAsCapabilitiesAndDefaults(list);
}

}  // namespace
}  // namespace orvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane::fuzz;
    ReadAndUse(orvane::ByteBuffer(data, size));
    ReadAndUse(WithChecksumMadeRight(data, size));
    return 0;
}
