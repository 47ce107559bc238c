/// A plain XML document on one settings instance of the example host: the settings stand below a root "doc", and
/// "group" elements are groups. The encoding policies are the test's to choose.
///
///     XmlTestDocument document(Host(), Current(), XmlTestDocument::Policies{});
///     document.Import(L"<doc><copies syntax=\"integer\">3</copies></doc>");

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Settings/SettingsContext.h"
#include "orvane/Translators/Xml/AttributeTranslatorForXml.h"
#include "orvane/Translators/Xml/OrvaneDomDocument.h"

namespace orvane {

// Import and Export are thin entries into the base class, and the overrides below supply what it
// needs for one settings instance. Both directions work on the same attribute list, the one taken
// from m_settings, so an export shows what an earlier import stored.
class XmlTestDocument final : public AttributeTranslatorForXml {
public:
    struct Policies {
        SpecifiedStateEncodingPolicyEnum specified = E_SPECIFIED_STATE_ENCODED;
        SyntaxEncodingPolicyEnum syntax = E_SYNTAX_ALWAYS_ENCODED;
    };

    // The base is constructed before m_settings, so the filter has to come from the parameter and
    // not from the member.
    XmlTestDocument(example::OfficePrinterHost& host, Settings& settings, Policies policies)
        : AttributeTranslatorForXml(settings.GetSettingsContext().CreateAllFeaturesFilter(), host,
                                    host.GetFeaturePolicies(), host.GetTranslatorUpgradeServicesRef(),
                                    policies.specified, policies.syntax, nullptr, true),
          m_settings(settings) {}

    // The text is handed over as external data that may be of an old version, whatever it
    // contains. With the default action a second import replaces what the first one set.
    void Import(const std::wstring& text, ImportListOfValuesActionEnum action = E_ACTION_REPLACE) {
        ImportFromString(CXString(text), E_EXTERNAL_DATA_MAY_BE_OLD_VERSION, action);
    }

    std::string Export() const {
        CPString text;
        ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false, E_RAW_XML_OUTPUT, true);
        return text.utf8RawBytes();
    }

    /// Raises `failure` when an element of that feature is read.
    void FailOn(tagFeatureEnum feature, std::function<void()> failure) {
        // The hook stays armed for later imports until it is set again; an empty function switches
        // it off.
        m_failingFeature = feature;
        m_failure = std::move(failure);
    }

    /// What the hooks were given by the last import.
    const std::optional<DriverVersionAttributes>& GetProvenance() const { return m_provenance; }

protected:
    // One list serves as both list arguments, since there is only one settings instance to import
    // into.
    std::unique_ptr<ImportState> CreateImportState(std::unique_ptr<AttributeFilter> filter) override {
        ListOfAttributes& root = GetListOfAttributesFromSettings(m_settings);
        return std::make_unique<SingleSettingsImportState>(this, std::move(filter), m_settings, root, root);
    }
    SettingIdentifier GetUpdatedContextForAttribute(const SettingIdentifier& parentPath, const AttributeId& child,
                                                    bool useParentOfContextFeature) const override {
        // As gives null for a child that is no feature, so the null test must come before
        // GetFeatureEnum.
        const FeatureId* feature = child.As<FeatureId>();
        if (m_failure && feature != nullptr && feature->GetFeatureEnum() == m_failingFeature) {
            // Runs before the settings are asked, so a callback that throws leaves this child's
            // context unresolved.
            m_failure();
        }
        return m_settings.GetUpdatedContextForAttribute(parentPath, child, useParentOfContextFeature);
    }
    // The operation is ignored: whatever kind of export is requested, the settings' whole list
    // goes through the document's own filter.
    void ExportToDomDocument(IExportSettingsServices::ExportOperationEnum /*op*/, OrvaneDomDocument& document,
                             XmlDomElement& root) const override {
        ExportAttributeList(m_settings, GetListOfAttributesFromSettings(m_settings), GetAttributeFilter(), {}, document,
                            root, E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS, E_EXPORT_NO_INSERT_OR_EXCEPTION_EXPANSION, true,
                            true);
    }
    // Validation is off, so refusing a misspelt syntax or an unreadable value is left to the
    // conversion itself.
    void GetXmlValidationDetails(bool& validate, CXString& path) const override {
        validate = false;
        path = CXString();
    }
    CPString GetXmlTemplateAsString() const override { return CPString("<doc/>"); }
    DriverVersionAttributes::KindOfDriverDataEnum GetKindOfDriverData() const override {
        return DriverVersionAttributes::E_DRIVER_DATA_JOTIF;
    }
    // The element name alone decides; neither depth nor attributes count.
    bool IsDocumentCategory(const XmlDomNode& node) const override { return node.GetName() == L"group"; }
    std::unique_ptr<OrvaneDomDocument> CreateOrvaneDomDocument(std::unique_ptr<XmlDomDocument> document,
                                                               bool enhanceLegibility) const override {
        return std::make_unique<OrvaneDomDocument>(std::move(document), CXString(L"\t"), enhanceLegibility);
    }
    void PrescanDomTreeToTailorImport(const XmlDomNode& /*root*/, const DriverVersionAttributes& provenance,
                                      ImportState& /*state*/) override {
        // Keeps a copy, so GetProvenance still works after the import is over. Nothing resets it:
        // an import that ends before this hook leaves the previous value in place.
        m_provenance = provenance;
    }

private:
    // Not owned; the settings must outlive the document.
    Settings& m_settings;
    // Without effect until FailOn is called, because the empty m_failure is tested first.
    tagFeatureEnum m_failingFeature = FEAT_ANY;
    std::function<void()> m_failure;
    std::optional<DriverVersionAttributes> m_provenance;
};

}  // namespace orvane
