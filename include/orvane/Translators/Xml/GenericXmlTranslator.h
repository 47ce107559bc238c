#pragma once

#include <memory>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Translators/Xml/AttributeTranslatorForXml.h"

namespace orvane {

/// A document whose root element the creator names (device settings, annotation definitions, the default
/// saved-settings store), written and read on one settings instance.
///
/// Settings stand directly below the root, one tab per level, with the encoding policies the creator chose; empty
/// strings are left out and empty lists kept. Inserts and exceptions are never expanded.
class ORVANE_API GenericXmlTranslator final : public AttributeTranslatorForXml {
public:
    /// `rootElementName` must be a name that XML allows.
    GenericXmlTranslator(std::unique_ptr<AttributeFilter> filter, const CXString& rootElementName,
                         DriverVersionAttributes::KindOfDriverDataEnum kind,
                         SpecifiedStateEncodingPolicyEnum specifiedPolicy, SyntaxEncodingPolicyEnum syntaxPolicy,
                         IAttributeFilterCreator& filterCreator, const FeaturePolicies& policies,
                         TranslatorUpgradeServices& upgradeServices, Settings& settings);
    ~GenericXmlTranslator() override;

    const CXString& GetRootElementName() const noexcept { return m_rootElementName; }

protected:
    std::unique_ptr<ImportState> CreateImportState(std::unique_ptr<AttributeFilter> filter) override;
    SettingIdentifier GetUpdatedContextForAttribute(const SettingIdentifier& parentPath, const AttributeId& child,
                                                    bool useParentOfContextFeature) const override;
    void ExportToDomDocument(IExportSettingsServices::ExportOperationEnum op, OrvaneDomDocument& document,
                             XmlDomElement& root) const override;
    void GetXmlValidationDetails(bool& validate, CXString& path) const override;
    CPString GetXmlTemplateAsString() const override;
    DriverVersionAttributes::KindOfDriverDataEnum GetKindOfDriverData() const override { return m_kind; }
    bool IsDocumentCategory(const XmlDomNode&) const override { return false; }
    bool AllowEmptyStringValuesToBeExported() const override { return false; }
    std::unique_ptr<OrvaneDomDocument> CreateOrvaneDomDocument(std::unique_ptr<XmlDomDocument> document,
                                                               bool enhanceLegibility) const override;

private:
    Settings& GetSettings() noexcept { return m_settings; }
    const Settings& GetSettings() const noexcept { return m_settings; }

    CXString m_rootElementName;
    DriverVersionAttributes::KindOfDriverDataEnum m_kind;
    Settings& m_settings;
};

}  // namespace orvane
