#include "orvane/Translators/Xml/CbrTranslator.h"

#include <utility>

#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Import/SingleSettingsImportState.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Translators/TranslatorExportSettingsServices.h"
#include "orvane/Translators/Xml/JotifDomDocument.h"

namespace orvane {
namespace {

/// The schema-instance namespace is the standard one that the prefix "xsi" names.
constexpr const char kTemplate[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<GetPrintContextBasedRestrictionsResponse semtra-version=\"2.07\" version=\"2.0\" xml:lang=\"en-US\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"> </GetPrintContextBasedRestrictionsResponse>";

}  // namespace

CbrTranslator::CbrTranslator(std::unique_ptr<AttributeFilter> filter, IAttributeFilterCreator& filterCreator,
                             const FeaturePolicies& policies, TranslatorUpgradeServices& upgradeServices,
                             Settings& settings)
    : AttributeTranslatorForXml(std::move(filter), filterCreator, policies, upgradeServices,
                                E_SPECIFIED_STATE_NOT_ENCODED, E_SYNTAX_ALWAYS_ENCODED, nullptr, true),
      m_settings(settings) {}

CbrTranslator::~CbrTranslator() = default;

std::unique_ptr<ImportState> CbrTranslator::CreateImportState(std::unique_ptr<AttributeFilter> filter) {
    ListOfAttributes& root = GetSettings().GetAttributes();
    return std::make_unique<SingleSettingsImportState>(this, std::move(filter), GetSettings(), root, root);
}

SettingIdentifier CbrTranslator::GetUpdatedContextForAttribute(const SettingIdentifier& parentPath,
                                                               const AttributeId& child,
                                                               bool useParentOfContextFeature) const {
    return GetSettings().GetUpdatedContextForAttribute(parentPath, child, useParentOfContextFeature);
}

void CbrTranslator::ExportToDomDocument(IExportSettingsServices::ExportOperationEnum op, OrvaneDomDocument& document,
                                        XmlDomElement& root) const {
    const Settings& source = TranslatorExportSettingsServices::GetSettingsInstanceThatIsReadyToExport(
        GetSettings(), op, GetKindOfDriverData(), false);
    ExportAttributeList(source, source.GetAttributes(), GetAttributeFilter(), SettingIdentifier(), document, root,
                        E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS, E_EXPORT_NO_INSERT_OR_EXCEPTION_EXPANSION, true, true);
}

void CbrTranslator::GetXmlValidationDetails(bool& validate, CXString& path) const {
    validate = false;
    path = CXString();
}

CPString CbrTranslator::GetXmlTemplateAsString() const {
    return CPString(kTemplate);
}

std::unique_ptr<OrvaneDomDocument> CbrTranslator::CreateOrvaneDomDocument(std::unique_ptr<XmlDomDocument> document,
                                                                          bool enhanceLegibility) const {
    return std::make_unique<JotifDomDocument>(std::move(document), enhanceLegibility);
}

}  // namespace orvane
