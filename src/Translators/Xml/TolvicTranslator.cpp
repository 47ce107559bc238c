/// The capabilities document: its translator, its template, its groups and its export.

#include "orvane/Translators/Xml/TolvicTranslator.h"

#include <string_view>
#include <utility>

#include "Translators/Xml/XmlElementNames.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Filters/IAttributeFilterCreator.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Support/Failure.h"
#include "orvane/Support/Formatter.h"
#include "orvane/Translators/TranslatorExportSettingsServices.h"
#include "orvane/Translators/Xml/TolvicDomDocument.h"

namespace orvane {
namespace {

constexpr std::uint32_t kTolvicContextId = 31667;
constexpr unsigned kGroupLevel = 1;

constexpr const char kTemplate[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<tolvic semtra-version=\"2.07\" version=\"3.0\" xml:lang=\"en-US\"> </tolvic>";

/// Only specified values take part, whatever the feature group.
std::unique_ptr<AttributeFilter> CreateDestinationFilter(IAttributeFilterCreator& creator,
                                                         FeaturesParticipatingInFormatEnum group,
                                                         IncludeOrExcludeContextsEnum contexts) {
    std::unique_ptr<AttributeFilter> filter = creator.CreateAttributeFilter(group, contexts, IOEFE_INCLUSIVE);
    filter->SetUnspecifiedAttributesPolicy(AttributeFilter::E_ALLOW_ONLY_SPECIFIED);
    return filter;
}

FeaturesParticipatingInFormatEnum GetCurrentSettingsFeatures(TolvicTranslator::TolvicContentsOfInterestEnum contents) {
    switch (contents) {
        case TolvicTranslator::ETOLVIC_PRINTER_STOCKS: return FPE_PRINTER_STOCK_LIST_FEATURES;
        case TolvicTranslator::ETOLVIC_USER_STOCKS: return FPE_USER_STOCK_LIST_FEATURES;
        default: return FPE_ALL_FEATURES;
    }
}

const wchar_t* GetGroupElementName(TolvicDomDocument::GroupEnum group) noexcept {
    switch (group) {
        case TolvicDomDocument::kCapabilitiesGroup: return L"capabilities-attributes";
        case TolvicDomDocument::kDefaultSettingsGroup: return L"default-settings-attributes";
        case TolvicDomDocument::kSupplementalDefaultsGroup: return L"supplemental-defaults";
        case TolvicDomDocument::kPrinterDefaultsGroup: return L"printer-defaults";
        case TolvicDomDocument::kCurrentSettingsGroup: return L"current-settings";
    }
    return nullptr;
}

/// The groups follow the order of the destinations.
const wchar_t* GetGroupElementNameOfDestination(std::size_t which) noexcept {
    return GetGroupElementName(static_cast<TolvicDomDocument::GroupEnum>(
        static_cast<std::uint32_t>(TolvicDomDocument::kCapabilitiesGroup) + static_cast<std::uint32_t>(which)));
}

}  // namespace

TolvicTranslator::TolvicTranslator(TolvicContentsOfInterestEnum contents,
                                   const std::vector<CXString>& requestedAttributes, const ValueId& operation,
                                   TolvicFullyPopulateOnImportEnum fullyPopulate,
                                   TranslatorUpgradeServices& upgradeServices, SpecialPagesServices& specialPages,
                                   IAttributeFilterCreator& filterCreator, const FeaturePolicies& policies,
                                   Settings& capabilities, Settings& factoryDefaults, Settings& supplementalDefaults,
                                   Settings& printerDefaults, Settings& currentSettings,
                                   FeaturesParticipatingInFormatEnum capabilitiesFeatures,
                                   FeaturesParticipatingInFormatEnum defaultsFeatures)
    : AttributeTranslatorForXml(
          filterCreator.CreateAttributeFilter(FPE_ALL_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE), filterCreator,
          policies, upgradeServices, E_SPECIFIED_STATE_NOT_ENCODED, E_SYNTAX_ALWAYS_ENCODED, &specialPages, false),
      m_contents(contents),
      m_requestedAttributes(requestedAttributes),
      m_operation(operation),
      m_fullyPopulate(fullyPopulate),
      m_destinations{
          Destination{CreateDestinationFilter(filterCreator, capabilitiesFeatures, IOECONTEXT_INCLUSIVE), capabilities},
          Destination{CreateDestinationFilter(filterCreator, defaultsFeatures, IOECONTEXT_INCLUSIVE), factoryDefaults},
          Destination{CreateDestinationFilter(filterCreator, defaultsFeatures, IOECONTEXT_INCLUSIVE),
                      supplementalDefaults},
          Destination{CreateDestinationFilter(filterCreator, defaultsFeatures, IOECONTEXT_INCLUSIVE), printerDefaults},
          Destination{
              CreateDestinationFilter(filterCreator, GetCurrentSettingsFeatures(contents), IOECONTEXT_EXCLUSIVE),
              currentSettings},
      } {}

TolvicTranslator::~TolvicTranslator() {
    // The current settings' filter goes first, the capabilities' last.
    for (std::size_t which = m_destinations.size(); which-- > 0;) {
        m_destinations[which].filter.reset();
    }
}

CXString TolvicTranslator::GetDebugDisplayString(TolvicContentsOfInterestEnum contents) {
    switch (contents) {
        case ETOLVIC_DRIVER: return CXString(L"ETOLVIC_DRIVER");
        case ETOLVIC_PRINTER: return CXString(L"ETOLVIC_PRINTER");
        case ETOLVIC_PRINTER_STOCKS: return CXString(L"ETOLVIC_PRINTER_STOCKS");
        case ETOLVIC_USER_STOCKS: return CXString(L"ETOLVIC_USER_STOCKS");
        case ETOLVIC_QSDF: return CXString(L"ETOLVIC_QSDF");
    }
    return CXString(L"UNKNOWN!");
}

CXString TolvicTranslator::GetDebugDisplayStringForFullyPopulatePolicy(TolvicFullyPopulateOnImportEnum policy) {
    switch (policy) {
        case ETOLVIC_FULLY_POPULATE_ON_IMPORT: return CXString(L"ETOLVIC_FULLY_POPULATE_ON_IMPORT");
        case ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT: return CXString(L"ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT");
    }
    return CXString(L"UNKNOWN!");
}

SettingIdentifier TolvicTranslator::GetUpdatedContextForAttribute(const SettingIdentifier& parentPath,
                                                                  const AttributeId& child,
                                                                  bool useParentOfContextFeature) const {
    return m_destinations[TolvicImportState::kCurrentSettings].settings.GetUpdatedContextForAttribute(
        parentPath, child, useParentOfContextFeature);
}

void TolvicTranslator::GetXmlValidationDetails(bool& validate, CXString& path) const {
    validate = false;
    path = CXString();
}

CPString TolvicTranslator::GetXmlTemplateAsString() const {
    return CPString(kTemplate);
}

bool TolvicTranslator::IsDocumentCategory(const XmlDomNode& node) const {
    const std::wstring_view name = TrimmedName(node.GetName());
    for (std::size_t which = 0; which < TolvicImportState::kDestinationCount; ++which) {
        if (name == GetGroupElementNameOfDestination(which)) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<OrvaneDomDocument> TolvicTranslator::CreateOrvaneDomDocument(std::unique_ptr<XmlDomDocument> document,
                                                                             bool enhanceLegibility) const {
    return std::make_unique<TolvicDomDocument>(std::move(document), enhanceLegibility);
}

CXString TolvicTranslator::GetGroupName(DestinationEnum which) const {
    if (m_contents == ETOLVIC_QSDF) {
        return CXString();
    }
    return CXString(GetGroupElementNameOfDestination(which));
}

void TolvicTranslator::ExportToDomDocument(IExportSettingsServices::ExportOperationEnum op, OrvaneDomDocument& document,
                                           XmlDomElement& root) const {
    const BasicExecutionContext exporting(kTolvicContextId, "TolvicTranslator::ExportToDomDocument", [&] {
        return formatToCXString("ExportSettings(%s, %s): ExportToDomDocument() type %s with policy of %s",
                                IExportSettingsServices::GetDebugDisplayString(op), GetAttributeFilter().GetName(),
                                GetDebugDisplayString(m_contents),
                                GetDebugDisplayStringForFullyPopulatePolicy(m_fullyPopulate));
    });
    auto* tolvic = dynamic_cast<TolvicDomDocument*>(&document);
    if (tolvic == nullptr) {
        return;
    }
    const auto write = [&](const char* description, TolvicDomDocument::GroupEnum group, DestinationEnum which,
                           SemtraContextConversionBehaviorEnum conversion, ExpandInsertsAndExceptionsEnum expansion,
                           bool fFinishDocumentLevel) {
        const BasicExecutionContext writing(kTolvicContextId, "TolvicTranslator::ExportToDomDocument", [&] {
            const bool namesType = std::string_view(description).find("%s") != std::string_view::npos;
            return namesType ? formatToCXString(description, GetDebugDisplayString(m_contents)) : CXString(description);
        });
        tolvic->SetCurrentGroup(group);
        ExportDestination(which, op, document, root, conversion, expansion, fFinishDocumentLevel);
    };

    if (m_contents == ETOLVIC_DRIVER || m_contents == ETOLVIC_PRINTER || m_contents == ETOLVIC_QSDF) {
        write("Capabilities Export of type %s", TolvicDomDocument::kCapabilitiesGroup, TolvicImportState::kCapabilities,
              E_ALLOW_ONLY_XXX_ON_IMPORT_AND_ONLY_XXX_CONTEXT_ON_EXPORT, E_EXPORT_NO_INSERT_OR_EXCEPTION_EXPANSION,
              false);
    }
    if (m_contents == ETOLVIC_DRIVER) {
        write("Factory Defaults Export", TolvicDomDocument::kDefaultSettingsGroup, TolvicImportState::kFactoryDefaults,
              E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS, E_EXPORT_EXPAND_INSERTS_AND_EXCEPTIONS, false);
        write("Supplemental Defaults Export", TolvicDomDocument::kSupplementalDefaultsGroup,
              TolvicImportState::kSupplementalDefaults, E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS,
              E_EXPORT_EXPAND_INSERTS_AND_EXCEPTIONS, true);
    }
    if (m_contents == ETOLVIC_PRINTER) {
        write("Printer Defaults Export", TolvicDomDocument::kPrinterDefaultsGroup, TolvicImportState::kPrinterDefaults,
              E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS, E_EXPORT_EXPAND_INSERTS_AND_EXCEPTIONS, true);
    }
    if (m_contents == ETOLVIC_PRINTER_STOCKS || m_contents == ETOLVIC_USER_STOCKS || m_contents == ETOLVIC_QSDF) {
        write("Stocks Export of type %s", TolvicDomDocument::kCurrentSettingsGroup, TolvicImportState::kCurrentSettings,
              E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS, E_EXPORT_NO_INSERT_OR_EXCEPTION_EXPANSION, true);
    }
}

void TolvicTranslator::ExportDestination(DestinationEnum which, IExportSettingsServices::ExportOperationEnum op,
                                         OrvaneDomDocument& document, XmlDomElement& root,
                                         SemtraContextConversionBehaviorEnum conversion,
                                         ExpandInsertsAndExceptionsEnum expansion, bool fFinishDocumentLevel) const {
    const Destination& destination = m_destinations[which];
    const Settings& source = TranslatorExportSettingsServices::GetSettingsInstanceThatIsReadyToExport(
        destination.settings, op, GetKindOfDriverData(), false);
    ExportAttributeList(source, GetListOfAttributesFromSettings(source), *destination.filter, SettingIdentifier(),
                        document, root, conversion, expansion, true, fFinishDocumentLevel);
}

XmlDomElement& TolvicTranslator::GetParentNode(OrvaneDomDocument& document, XmlDomElement& parent, bool fTopLevel,
                                               const AttributeId& id) const {
    auto* tolvic = dynamic_cast<TolvicDomDocument*>(&document);
    if (!fTopLevel || tolvic == nullptr) {
        return parent;
    }
    const wchar_t* group = GetGroupElementName(tolvic->GetCurrentGroup());
    if (group == nullptr) {
        Raise<CPJotifParseException>(
            JotifExceptionCode::kCapabilitiesDocument,
            "No TOLVIC category for %s! Maybe you need to update the TolvicTranslator::GetParentNode() method.",
            id.GetDumpDisplayString(true));
    }
    return document.GetOrCreateGroupElement(parent, CXString(group), kGroupLevel);
}

}  // namespace orvane
