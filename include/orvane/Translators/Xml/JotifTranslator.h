#pragma once

#include <cstdint>
#include <memory>

#include "orvane/Identifiers/SharedFeatureIdIndexedSets.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Translators/Xml/AttributeTranslatorForXml.h"

namespace orvane {

class ICapabilitiesIntegrator;

/// The job ticket: the settings of a print job as the document with root "jotif", which goes to the printer and
/// comes back from the network.
///
/// Top-level settings stand under two groups: "jotif-operation-attributes" for the operation's own settings and
/// "job-template-attributes" for the rest. A feature that the capabilities support inside
/// "client-default-attributes-col" goes into that group, nested in the job-template group. Which group a name
/// belongs to is a table look-up. A top-level setting that belongs to neither group fails the export with code 7.
///
/// Empty strings and empty lists are not written, but for a cover that the job asks for: one that has nothing of its
/// own to write is written as a blank cover ("cover-type" "print-none"), so that the printer still prints it. An
/// unspecified value is written, without a mark, only where the filter lets it through. Inserts and exceptions are
/// expanded into one item per page range. The document names its type definition under the data-files folder, but is
/// never validated against it and the definition is never opened.
class ORVANE_API JotifTranslator final : public AttributeTranslatorForXml {
public:
    /// Where a top-level setting goes.
    enum eJotifCategory : std::int32_t {
        kNoGroup = 1,
        kJobTemplate,
        kOperation,
    };

    static constexpr wchar_t kDtdFileName[] = L"jotif-v02081.dtd";
    static constexpr wchar_t kDtdFolderName[] = L"DTDs";
    static constexpr wchar_t kOperationGroupName[] = L"jotif-operation-attributes";
    static constexpr wchar_t kJobTemplateGroupName[] = L"job-template-attributes";
    static constexpr wchar_t kClientDefaultGroupName[] = L"client-default-attributes-col";

    /// The capabilities are asked once, here, which features the client-default collection supports.
    JotifTranslator(const ICapabilitiesIntegrator& capabilities, IAttributeFilterCreator& filterCreator,
                    const FeaturePolicies& policies, TranslatorUpgradeServices& upgradeServices,
                    SpecialPagesServices& specialPages, const CXString& dataFilesPath,
                    std::unique_ptr<AttributeFilter> filter, Settings& settings);
    ~JotifTranslator() override;

    /// The group of a top-level setting's unique name; the whole name, untrimmed, is compared.
    static eJotifCategory GetJOTIFCategory(const CXString& name);

protected:
    std::unique_ptr<ImportState> CreateImportState(std::unique_ptr<AttributeFilter> filter) override;
    SettingIdentifier GetUpdatedContextForAttribute(const SettingIdentifier& parentPath, const AttributeId& child,
                                                    bool useParentOfContextFeature) const override;
    void ExportToDomDocument(IExportSettingsServices::ExportOperationEnum op, OrvaneDomDocument& document,
                             XmlDomElement& root) const override;
    void GetXmlValidationDetails(bool& validate, CXString& path) const override;
    CPString GetXmlTemplateAsString() const override;
    DriverVersionAttributes::KindOfDriverDataEnum GetKindOfDriverData() const override {
        return DriverVersionAttributes::E_DRIVER_DATA_JOTIF;
    }
    /// One of the three group names, white space around it ignored.
    bool IsDocumentCategory(const XmlDomNode& node) const override;
    bool AllowEmptyListsToBeExported() const override { return false; }
    bool AllowEmptyStringValuesToBeExported() const override { return false; }
    /// A cover that the job asks for and that has nothing of its own to write is a blank cover.
    std::unique_ptr<ListValue> GetMembersOfAnOtherwiseEmptyCollection(const SettingIdentifier& path) const override;
    /// Prepares the client-default group element with its attributes.
    std::unique_ptr<OrvaneDomDocument> CreateOrvaneDomDocument(std::unique_ptr<XmlDomDocument> document,
                                                               bool enhanceLegibility) const override;
    /// Raises `CPJotifParseException` code 7 for a top-level setting of no group.
    XmlDomElement& GetParentNode(OrvaneDomDocument& document, XmlDomElement& parent, bool fTopLevel,
                                 const AttributeId& id) const override;

private:
    /// The folder of the type definition, with its trailing separator.
    const CXString& GetDtdPath() const noexcept { return m_dtdFolder; }
    Settings& GetSettings() noexcept { return m_settings; }
    const Settings& GetSettings() const noexcept { return m_settings; }

    CXString m_dtdFolder;
    Settings& m_settings;
    bool m_clientDefaultsSupported = false;
    /// Empty unless the client-default collection is supported.
    SharedFeatureIdIndexedSets m_clientDefaultMembers;
};

}  // namespace orvane
