#pragma once

#include <memory>

#include "orvane/Platform/Export.h"
#include "orvane/Translators/Xml/AttributeTranslatorForXml.h"

namespace orvane {

/// The response that carries a printer's context-based restrictions, written and read on one settings instance.
///
/// Settings stand directly below the root, one tab per level; every element carries its syntax, unspecified values
/// are not marked, empty strings are left out and empty lists kept. Inserts and exceptions are never expanded.
class ORVANE_API CbrTranslator final : public AttributeTranslatorForXml {
public:
    CbrTranslator(std::unique_ptr<AttributeFilter> filter, IAttributeFilterCreator& filterCreator,
                  const FeaturePolicies& policies, TranslatorUpgradeServices& upgradeServices, Settings& settings);
    ~CbrTranslator() override;

protected:
    std::unique_ptr<ImportState> CreateImportState(std::unique_ptr<AttributeFilter> filter) override;
    SettingIdentifier GetUpdatedContextForAttribute(const SettingIdentifier& parentPath, const AttributeId& child,
                                                    bool useParentOfContextFeature) const override;
    void ExportToDomDocument(IExportSettingsServices::ExportOperationEnum op, OrvaneDomDocument& document,
                             XmlDomElement& root) const override;
    void GetXmlValidationDetails(bool& validate, CXString& path) const override;
    CPString GetXmlTemplateAsString() const override;
    DriverVersionAttributes::KindOfDriverDataEnum GetKindOfDriverData() const override {
        return DriverVersionAttributes::E_DRIVER_DATA_CBR;
    }
    bool IsDocumentCategory(const XmlDomNode&) const override { return false; }
    bool AllowEmptyStringValuesToBeExported() const override { return false; }
    std::unique_ptr<OrvaneDomDocument> CreateOrvaneDomDocument(std::unique_ptr<XmlDomDocument> document,
                                                               bool enhanceLegibility) const override;

private:
    Settings& GetSettings() noexcept { return m_settings; }
    const Settings& GetSettings() const noexcept { return m_settings; }

    Settings& m_settings;
};

}  // namespace orvane
