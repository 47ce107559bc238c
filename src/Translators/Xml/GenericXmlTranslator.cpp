#include "orvane/Translators/Xml/GenericXmlTranslator.h"

#include <utility>

#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Import/SingleSettingsImportState.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Support/Formatter.h"
#include "orvane/Translators/TranslatorExportSettingsServices.h"
#include "orvane/Translators/Xml/JotifDomDocument.h"

namespace orvane {
namespace {

/// The root's name stands in both tags; the schema-instance namespace is the standard one of the prefix "xsi".
constexpr const char kTemplateFormat[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<%s semtra-version=\"2.07\" version=\"2.0\" xml:lang=\"en-US\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"> </%s>";

}  // namespace

GenericXmlTranslator::GenericXmlTranslator(std::unique_ptr<AttributeFilter> filter, const CXString& rootElementName,
                                           DriverVersionAttributes::KindOfDriverDataEnum kind,
                                           SpecifiedStateEncodingPolicyEnum specifiedPolicy,
                                           SyntaxEncodingPolicyEnum syntaxPolicy,
                                           IAttributeFilterCreator& filterCreator, const FeaturePolicies& policies,
                                           TranslatorUpgradeServices& upgradeServices, Settings& settings)
    : AttributeTranslatorForXml(std::move(filter), filterCreator, policies, upgradeServices, specifiedPolicy,
                                syntaxPolicy, nullptr, true),
      m_rootElementName(rootElementName),
      m_kind(kind),
      m_settings(settings) {}

GenericXmlTranslator::~GenericXmlTranslator() = default;

std::unique_ptr<ImportState> GenericXmlTranslator::CreateImportState(std::unique_ptr<AttributeFilter> filter) {
    ListOfAttributes& root = GetSettings().GetAttributes();
    return std::make_unique<SingleSettingsImportState>(this, std::move(filter), GetSettings(), root, root);
}

SettingIdentifier GenericXmlTranslator::GetUpdatedContextForAttribute(const SettingIdentifier& parentPath,
                                                                      const AttributeId& child,
                                                                      bool useParentOfContextFeature) const {
    return GetSettings().GetUpdatedContextForAttribute(parentPath, child, useParentOfContextFeature);
}

void GenericXmlTranslator::ExportToDomDocument(IExportSettingsServices::ExportOperationEnum op,
                                               OrvaneDomDocument& document, XmlDomElement& root) const {
    const Settings& source =
        TranslatorExportSettingsServices::GetSettingsInstanceThatIsReadyToExport(GetSettings(), op, m_kind, false);
    ExportAttributeList(source, source.GetAttributes(), GetAttributeFilter(), SettingIdentifier(), document, root,
                        E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS, E_EXPORT_NO_INSERT_OR_EXCEPTION_EXPANSION, true, true);
}

void GenericXmlTranslator::GetXmlValidationDetails(bool& validate, CXString& path) const {
    validate = false;
    path = CXString();
}

CPString GenericXmlTranslator::GetXmlTemplateAsString() const {
    const std::string name = m_rootElementName.ToUtf8();
    return CPString(formatToStdString(kTemplateFormat, name, name));
}

std::unique_ptr<OrvaneDomDocument> GenericXmlTranslator::CreateOrvaneDomDocument(
    std::unique_ptr<XmlDomDocument> document, bool enhanceLegibility) const {
    return std::make_unique<JotifDomDocument>(std::move(document), enhanceLegibility);
}

}  // namespace orvane
