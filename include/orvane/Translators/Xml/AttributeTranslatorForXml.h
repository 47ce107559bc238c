#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/Identifiers/AttributeValueEnum.h"
#include "orvane/Identifiers/SemtraSyntax.h"
#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Platform/Xml/XmlDomDocument.h"
#include "orvane/Platform/Xml/XmlDomNode.h"
#include "orvane/Settings/DriverVersionAttributes.h"
#include "orvane/Settings/IExportSettingsServices.h"
#include "orvane/Settings/Import/AttributeTranslator.h"
#include "orvane/SpecialPages/SpecialPageSummaryItem.h"

namespace orvane {

class Attribute;
class AttributeFilter;
class AttributeId;
class AttributeValue;
class FeaturePolicies;
class IAttributeFilterCreator;
class ListValue;
class OrvaneDomDocument;
class ResolutionValue;
class SettingId;
class SettingIdentifier;
class Settings;
class SpecialPagesServices;
class TranslatorUpgradeServices;
class XmlOutputCallback;

/// The common base of the XML documents: job ticket, capabilities, context-based restrictions and documents with a
/// named root. It writes settings as elements and reads them back; a document adds its template, its groups and
/// its destinations.
///
///     translator.ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
///                               AttributeTranslatorForXml::E_RAW_XML_OUTPUT, true);
///     other.ImportFromString(text, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
///                            AttributeTranslator::E_ACTION_REPLACE);
///
/// An element is named by its setting and carries "syntax", "xml:space" and "specified" as the policies say. Its
/// children come in the order of `SortedXmlOutputAttributeComparator`. With legibility, levels are indented by the
/// document's unit and every closing tag of a parent stands on its own line.
///
/// Every failure of an export or an import is a `CPJotifParseException` whose code says where it arose (see
/// `JotifExceptionCode`); one from below passes unchanged, any other `CPException` and anything else are wrapped.
/// A failed export leaves the caller's buffer, string or file as it was: the output is handed over only once the
/// document is complete, and a file is replaced whole.
///
/// The import trusts nothing. A malformed document, one that nests deeper than `OrvaneXmlParser::kMaxDepth` or one
/// that declares entities or refers to one that XML does not predefine raises code 2 before any destination is
/// touched, with a message that gives the line and the column and never the document's text, which may hold
/// passwords. No file outside the document is opened. An element that does not fit its setting is passed over. The
/// document tree is only read, so each destination sees the same elements. Empty input, or input that starts with a
/// NUL, imports nothing and reports nothing. A string is read as its UTF-8 bytes, in the encoding that the document
/// declares, just as a buffer is.
class ORVANE_API AttributeTranslatorForXml : public AttributeTranslator {
public:
    enum SpecifiedStateEncodingPolicyEnum : std::int32_t {
        E_SPECIFIED_STATE_NOT_ENCODED = 1,
        /// An unspecified value carries "specified"="false".
        E_SPECIFIED_STATE_ENCODED,
    };
    enum SyntaxEncodingPolicyEnum : std::int32_t {
        E_SYNTAX_ALWAYS_ENCODED = 1,
        /// "syntax" only where the setting's syntax admits more than one form; the reader derives the rest.
        E_SYNTAX_ENCODED_ONLY_WHEN_POLYMORPHIC,
    };
    /// Any other number writes as `E_RAW_XML_OUTPUT`.
    enum XmlEncodingEnum : std::int32_t {
        E_RAW_XML_OUTPUT = 1,
        /// Every line as a comment line of a print job, so that the document can travel inside one.
        E_EACH_LINE_STARTS_WITH_QCPT_PJL_COMMENT,
    };
    enum ValidationEnum : std::int32_t {
        E_NO_VALIDATION_DETAILS = 1,
        E_ASK_FOR_VALIDATION_DETAILS,
    };
    enum SemtraContextConversionBehaviorEnum : std::int32_t {
        E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS = 1,
        /// A feature with a context feature is written as that context feature.
        E_CONVERT_XXX_TO_XXX_CONTEXT_ON_EXPORT,
        E_CONVERT_XXX_CONTEXT_ON_IMPORT,
        E_ALLOW_ONLY_XXX_ON_IMPORT_AND_ONLY_XXX_CONTEXT_ON_EXPORT,
    };
    enum ExpandInsertsAndExceptionsEnum : std::int32_t {
        E_EXPORT_NO_INSERT_OR_EXCEPTION_EXPANSION = 9,
        /// Inserts and exceptions are written one item per page range, in page order, from copies of the lists.
        E_EXPORT_EXPAND_INSERTS_AND_EXCEPTIONS,
    };

    ~AttributeTranslatorForXml() override;

    // Export. The settings are left unchanged; exporting twice gives the same text.

    /// `serializerFlag` has no meaning here and is kept for callers.
    void ExportToBuffer(IExportSettingsServices::ExportOperationEnum op, ByteBuffer& out, bool serializerFlag,
                        XmlEncodingEnum eXmlEncoding, bool fEnhanceXmlLegibility) const;
    void ExportToString(IExportSettingsServices::ExportOperationEnum op, CPString& out, bool serializerFlag,
                        XmlEncodingEnum eXmlEncoding, bool fEnhanceXmlLegibility) const;
    /// Nothing is written when the export fails; a failed write raises and leaves the old file.
    void ExportFile(IExportSettingsServices::ExportOperationEnum op, const CXString& path, bool serializerFlag,
                    XmlEncodingEnum eXmlEncoding, bool fEnhanceXmlLegibility) const;

    // Import. Neither the root's name nor a version is checked; the provenance record goes to the upgrade observers.

    void ImportFromBuffer(const std::uint8_t* bytes, std::size_t length, SourceOfTranslatorDataEnum source,
                          ImportListOfValuesActionEnum action);
    void ImportFromBuffer(const ByteBuffer& buffer, SourceOfTranslatorDataEnum source,
                          ImportListOfValuesActionEnum action);
    void ImportFromString(const CPString& text, SourceOfTranslatorDataEnum source, ImportListOfValuesActionEnum action);
    void ImportFromString(const CXString& text, SourceOfTranslatorDataEnum source, ImportListOfValuesActionEnum action);
    void ImportFile(const CXString& path, SourceOfTranslatorDataEnum source, ImportListOfValuesActionEnum action);

    bool SpecifiedStateEncodingAllowed() const noexcept { return m_specifiedPolicy == E_SPECIFIED_STATE_ENCODED; }
    SpecifiedStateEncodingPolicyEnum GetSpecifiedStateEncodingPolicy() const noexcept { return m_specifiedPolicy; }
    SyntaxEncodingPolicyEnum GetSyntaxEncodingPolicy() const noexcept { return m_syntaxPolicy; }

    /// The enumerator's name, or "UNKNOWN!".
    static CXString GetDebugDisplayString(XmlEncodingEnum encoding);
    static CXString GetDebugDisplayString(ExpandInsertsAndExceptionsEnum expansion);
    static CXString GetDebugDisplayStringForSemtraContextConversionBehavior(
        SemtraContextConversionBehaviorEnum behavior);

protected:
    /// An import step's view of the operation.
    struct XmlOperation : Operation {
        SemtraContextConversionBehaviorEnum conversion = E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS;
    };

    /// `featureNamesFirst`: an element name read back is looked up as a feature before a capability.
    /// `specialPages` is null for a document that never expands inserts and exceptions.
    AttributeTranslatorForXml(std::unique_ptr<AttributeFilter> filter, IAttributeFilterCreator& filterCreator,
                              const FeaturePolicies& policies, TranslatorUpgradeServices& upgradeServices,
                              SpecifiedStateEncodingPolicyEnum specifiedPolicy, SyntaxEncodingPolicyEnum syntaxPolicy,
                              SpecialPagesServices* specialPages, bool featureNamesFirst);

    IAttributeFilterCreator& GetFilterCreator() const noexcept { return m_filterCreator; }
    const FeaturePolicies& GetFeaturePolicies() const noexcept { return m_policies; }
    TranslatorUpgradeServices& GetTranslatorUpgradeServices() const noexcept { return m_upgradeServices; }
    SpecialPagesServices* GetSpecialPagesServices() const noexcept { return m_specialPages; }
    bool LooksUpFeatureNamesFirst() const noexcept { return m_featureNamesFirst; }

    // What a document supplies.

    /// Writes the settings below the root, through `ExportAttributeList`.
    virtual void ExportToDomDocument(IExportSettingsServices::ExportOperationEnum op, OrvaneDomDocument& document,
                                     XmlDomElement& root) const = 0;
    /// The document is never validated; the answer only names the definition, where there is one.
    virtual void GetXmlValidationDetails(bool& validate, CXString& path) const = 0;
    /// The template the document is written into: its root with the root's attributes.
    virtual CPString GetXmlTemplateAsString() const = 0;
    virtual DriverVersionAttributes::KindOfDriverDataEnum GetKindOfDriverData() const = 0;
    /// Whether the element is one of the document's group elements, whose children are read as if they stood in
    /// its place.
    virtual bool IsDocumentCategory(const XmlDomNode& node) const = 0;
    virtual bool AllowEmptyListsToBeExported() const { return true; }
    virtual bool AllowEmptyStringValuesToBeExported() const { return true; }
    /// What a specified collection at `path` holds in the document when none of its own members is written, so that
    /// the reader still finds it; its members go through the filter as any others do. The base answers null, which
    /// leaves the collection to `AllowEmptyListsToBeExported`.
    virtual std::unique_ptr<ListValue> GetMembersOfAnOtherwiseEmptyCollection(const SettingIdentifier& path) const;
    virtual std::unique_ptr<OrvaneDomDocument> CreateOrvaneDomDocument(std::unique_ptr<XmlDomDocument> document,
                                                                       bool enhanceLegibility) const = 0;
    /// Where the element of a setting goes; the base answers `parent`.
    virtual XmlDomElement& GetParentNode(OrvaneDomDocument& document, XmlDomElement& parent, bool fTopLevel,
                                         const AttributeId& id) const;
    /// Runs after parsing and before the preparation of the destinations; the base does nothing.
    virtual void PrescanDomTreeToTailorImport(const XmlDomNode& root, const DriverVersionAttributes& provenance,
                                              ImportState& state);
    /// Reads the whole document into the one destination of a `SingleSettingsImportState`.
    virtual void ImportDomTreeIntoDestinations(const XmlDomNode& root, const DriverVersionAttributes& provenance,
                                               SourceOfTranslatorDataEnum source, ImportListOfValuesActionEnum action,
                                               ImportState& state);

    // Export: the walk and the elements.

    /// The parsed template. A template that cannot be read fails the export as any other step does.
    std::unique_ptr<XmlDomDocument> CreateInitialDomDocument() const;
    /// Writes the admitted members of `list`, at `context`, into `parent`, one level deeper. `fFinishDocumentLevel`
    /// closes the document level afterwards, groups included.
    void ExportAttributeList(const Settings& settings, const ListValue& list, const AttributeFilter& filter,
                             const SettingIdentifier& context, OrvaneDomDocument& document, XmlDomElement& parent,
                             SemtraContextConversionBehaviorEnum conversion, ExpandInsertsAndExceptionsEnum expansion,
                             bool fTopLevel, bool fFinishDocumentLevel) const;
    /// The element of one attribute, with its attributes set and not yet appended. `leaf` is the setting of the
    /// attribute's context (the list's feature for an item).
    XmlDomElement& CreateElementNodeForAttribute(XmlDomDocument& document, const AttributeId& id, const SettingId& leaf,
                                                 const AttributeValue& value, SemtraSyntax& syntax) const;
    static XmlDomElement& ConvertToElementNode(XmlDomDocument& document, const AttributeId& id, CXString& name);
    static SemtraSyntax ConvertToSemtraSyntax(const SettingId& leaf, const AttributeValue& value, bool& polymorphic);
    void CreateAndAddRangeElements(OrvaneDomDocument& document, XmlDomElement& element, const CXString& lower,
                                   const CXString& upper) const;
    void CreateAndAddResolutionElements(OrvaneDomDocument& document, XmlDomElement& element,
                                        const ResolutionValue& resolution) const;
    void CreateAndAddSimpleElement(OrvaneDomDocument& document, XmlDomElement& parent, const CXString& name,
                                   const SemtraSyntax& syntax, const CXString& text) const;

    // Import: the walk. Used by the capabilities document for each of its destinations.

    /// Reads the children of `listElement` into the target list; group elements are read through.
    void ImportDomTree(const XmlOperation& operation, const Target& target, const XmlDomNode& listElement);

private:
    // Export.

    void ExportWorker(IExportSettingsServices::ExportOperationEnum op, XmlOutputCallback& out, bool serializerFlag,
                      bool fEnhanceXmlLegibility) const;
    void ExportAttributeInstance(const Settings& settings, const Attribute& attribute, const AttributeFilter& filter,
                                 const SettingIdentifier& context, OrvaneDomDocument& document, XmlDomElement& parent,
                                 SemtraContextConversionBehaviorEnum conversion,
                                 ExpandInsertsAndExceptionsEnum expansion, bool fTopLevel) const;
    /// The content of an element that holds no list; false when the element is to be left out.
    bool WriteContent(OrvaneDomDocument& document, XmlDomElement& element, const AttributeFilter& filter,
                      const SettingIdentifier& context, const SettingIdentifier& path, const AttributeId& id,
                      const AttributeValue& value, const SemtraSyntax& syntax) const;
    bool WriteScalar(OrvaneDomDocument& document, XmlDomElement& element, const AttributeFilter& filter,
                     const SettingIdentifier& context, const SettingIdentifier& path, const AttributeId& id,
                     const AttributeValue& value, const SemtraSyntax& syntax) const;
    /// The items of an exception or insert list, one per page range, in page order.
    void ExportExceptionsOrInserts(const Settings& settings, const ListValue& list, const AttributeFilter& filter,
                                   const SettingIdentifier& context, SpecialPageSummaryItem::OrderEnum kind,
                                   OrvaneDomDocument& document, XmlDomElement& parent,
                                   SemtraContextConversionBehaviorEnum conversion, bool fTopLevel,
                                   bool fFinishDocumentLevel) const;

    // Import: the frame.

    /// Parses the bytes, which are not empty, reads the provenance and runs the hooks.
    void ImportWorker(const std::uint8_t* bytes, std::size_t length, SourceOfTranslatorDataEnum source,
                      ImportListOfValuesActionEnum action);
    /// Raises code 25 when the parsed document has no root.
    static XmlDomElement& GetRootForImport(const std::unique_ptr<XmlDomDocument>& document);
    /// Adds, as a setting of its own below the root, the requested attributes that the device reported as
    /// unsupported. The document is changed once, before anything reads it.
    void AppendUnsupportedRequestedAttributes(XmlDomDocument& document, XmlDomElement& root) const;
    /// The driver-version elements of the document, read into a temporary instance.
    DriverVersionAttributes CollectVersionInformationFromDomTree(SourceOfTranslatorDataEnum source,
                                                                 const XmlDomNode& root);

    // Import: one element.

    /// An element as it is read: one of the document or one that stands in for a repaired one.
    struct ElementView;

    /// Reads one element into `parent`; a failure below becomes code 5. Repairs (a scalar sent for a list, the
    /// members of a stock-library entry) are applied to what is read, never to the tree.
    void ImportDomNodeInstance(const XmlOperation& operation, const EnteredTarget& parent, const XmlDomNode& element,
                               std::wstring_view syntaxText);
    void ReadElement(const XmlOperation& operation, const EnteredTarget& parent, const ElementView& view);
    /// Reads the scalar content of an element at `path`; an entry of a stock library holds none of its own.
    void ReadScalar(const XmlOperation& operation, const EnteredTarget& parent, const ElementView& view,
                    const SettingIdentifier& path, const AttributeId& id, AttributeValueEnum syntax,
                    std::wstring_view syntaxText, bool specified, bool preserveSpace, bool isStockEntry);
    /// False only for a value that the element marks unspecified, where the policy writes that mark.
    bool IsReadAsSpecified(const ElementView& view) const;
    /// Reads a list or collection at `path`; `content` stands for its element's children when it is not null.
    void ReadList(const XmlOperation& operation, const EnteredTarget& parent, const ElementView& view,
                  const SettingIdentifier& path, const AttributeId& id, AttributeValueEnum syntax, bool specified,
                  const ElementView* content);
    /// Reads the one element that stands for the children of the target's element.
    void ReadStandIn(const XmlOperation& operation, const Target& target, const ElementView& standIn);
    /// Null when the name names nothing that may stand in `list`: in a list of values only "value" does, and only
    /// while the list's positions can be told apart.
    std::unique_ptr<AttributeId> ConvertToAttributeId(const ListValue& list, std::wstring_view name,
                                                      SemtraContextConversionBehaviorEnum conversion) const;

    // Import: values.

    /// The syntax text to assume for an element without one; `derived` tells whether it was derived.
    CXString DeriveSemtraSyntaxStringFromAttributeName(const ListValue& list, const SettingIdentifier& listPath,
                                                       const CXString& name, bool& derived) const;
    /// The same for the element whose path is known already.
    static CXString DeriveSemtraSyntaxString(const SettingIdentifier& path, bool& derived);
    /// `AVTE_UNSPECIFIED` when the text does not fit the setting.
    static AttributeValueEnum ConvertToAttributeValueSyntax(const SettingId& setting, std::wstring_view syntaxText);
    /// Null when the text gives no value of the syntax. An integer that names a value of its feature is that option,
    /// and `valueSyntax` says so.
    std::unique_ptr<AttributeValue> ConvertToAttributeValue(const ListValue& list, const SettingIdentifier& path,
                                                            const SemtraSyntax& syntax, AttributeValueEnum& valueSyntax,
                                                            const CXString& text, bool specified) const;
    /// The value or feature that an option names; an unknown keyword defines a value at run time.
    static std::unique_ptr<AttributeId> ConvertToOptionAttributeId(const ListValue& list, const SettingId& setting,
                                                                   const CXString& text);
    /// The (name, text) pairs of the child elements.
    void GetIntegerNameValuePairs(const XmlDomNode& element, std::vector<std::pair<CXString, CXString>>& pairs) const;
    void GetSemtraRangeOfIntegerValues(const XmlDomNode& element, CXString& lower, CXString& upper) const;
    void GetSemtraResolutionValues(const XmlDomNode& element, CXString& crossFeed, CXString& feedDirection,
                                   CXString& units) const;

    IAttributeFilterCreator& m_filterCreator;
    const FeaturePolicies& m_policies;
    TranslatorUpgradeServices& m_upgradeServices;
    SpecifiedStateEncodingPolicyEnum m_specifiedPolicy;
    SyntaxEncodingPolicyEnum m_syntaxPolicy;
    SpecialPagesServices* m_specialPages;
    bool m_featureNamesFirst;
};

}  // namespace orvane
