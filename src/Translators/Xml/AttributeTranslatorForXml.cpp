/*
 * Exports settings as an XML document to a byte buffer, a UTF-8 string or a file. The buffer and
 * string exports pick an output callback by encoding and pass it to ExportWorker, which parses a
 * template into a new DOM document, has ExportToDomDocument fill it and streams the result. The
 * file export runs the buffer export first and then writes the bytes out. Failures while building
 * or writing are rethrown as Jotif failures with the export code, so callers deal with one family
 * of errors.
 */
#include "orvane/Translators/Xml/AttributeTranslatorForXml.h"

#include <utility>

#include "Translators/Xml/JotifFailure.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Platform/SimpleFile.h"
#include "orvane/Platform/Xml/OrvaneXmlParser.h"
#include "orvane/Platform/Xml/XmlOutputCallback.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Support/Failure.h"
#include "orvane/Support/Formatter.h"
#include "orvane/Translators/Xml/OrvaneDomDocument.h"

namespace orvane {
namespace {

// The three export methods share this id, and the method name passed next to it tells them apart.
constexpr std::uint32_t kExportContextId = 31513;

const wchar_t* TrueOrFalse(bool flag) noexcept {
    return flag ? L"True" : L"False";
}

/// Serialises into the caller's destination, which receives the text only once the whole document is written.
template <typename PlainCallback, typename EscapedCallback, typename Destination, typename Export>
void ExportThroughCallback(AttributeTranslatorForXml::XmlEncodingEnum encoding, Destination& destination,
                           const Export& exportInto) {
    // Only the PJL comment encoding selects the escaping callback; any other value gets plain
    // output. Both callbacks are passed to the same exportInto, so the document is built
    // identically and only the way its text reaches the destination differs.
    if (encoding == AttributeTranslatorForXml::E_EACH_LINE_STARTS_WITH_QCPT_PJL_COMMENT) {
        EscapedCallback callback(destination);
        exportInto(callback);
    } else {
        PlainCallback callback(destination);
        exportInto(callback);
    }
}

}  // namespace

// The translator takes over the filter, which moves into the base class and is read back through
// GetAttributeFilter.
AttributeTranslatorForXml::AttributeTranslatorForXml(
    std::unique_ptr<AttributeFilter> filter, IAttributeFilterCreator& filterCreator, const FeaturePolicies& policies,
    TranslatorUpgradeServices& upgradeServices, SpecifiedStateEncodingPolicyEnum specifiedPolicy,
    SyntaxEncodingPolicyEnum syntaxPolicy, SpecialPagesServices* specialPages, bool featureNamesFirst)
    : AttributeTranslator(std::move(filter)),
      m_filterCreator(filterCreator),
      m_policies(policies),
      m_upgradeServices(upgradeServices),
      m_specifiedPolicy(specifiedPolicy),
      m_syntaxPolicy(syntaxPolicy),
      m_specialPages(specialPages),
      m_featureNamesFirst(featureNamesFirst) {}

AttributeTranslatorForXml::~AttributeTranslatorForXml() = default;

void AttributeTranslatorForXml::ExportToBuffer(IExportSettingsServices::ExportOperationEnum op, ByteBuffer& out,
                                               bool serializerFlag, XmlEncodingEnum eXmlEncoding,
                                               bool fEnhanceXmlLegibility) const {
    // The context is a named local so that it lasts until the export has finished; an unnamed
    // temporary would end with its own statement. The lambda can capture by reference because the
    // parameters outlive it.
    const BasicExecutionContext exporting(kExportContextId, "AttributeTranslatorForXml::ExportToBuffer", [&] {
        return formatToCXString(
            "ExportSettings(%s, %s): ExportToBuffer( eXmlEncoding=%s, fEnhanceXmlLegibility=%s ) with filter %s",
            IExportSettingsServices::GetDebugDisplayString(op), GetAttributeFilter().GetName(),
            GetDebugDisplayString(eXmlEncoding), TrueOrFalse(fEnhanceXmlLegibility),
            GetAttributeFilter().GetDebugDisplayString());
    });
    // Both callback types are named here because the destination is a byte buffer. The serializer
    // flag is passed along, but ExportWorker does not use it.
    ExportThroughCallback<XmlOutputBufferCallback, XmlOutputEscapedQcptBufferCallback>(
        eXmlEncoding, out,
        [&](XmlOutputCallback& callback) { ExportWorker(op, callback, serializerFlag, fEnhanceXmlLegibility); });
}

void AttributeTranslatorForXml::ExportToString(IExportSettingsServices::ExportOperationEnum op, CPString& out,
                                               bool serializerFlag, XmlEncodingEnum eXmlEncoding,
                                               bool fEnhanceXmlLegibility) const {
    const BasicExecutionContext exporting(kExportContextId, "AttributeTranslatorForXml::ExportToString", [&] {
        return formatToCXString(
            "ExportSettings(%s, %s): ExportToString( eXmlEncoding=%s, fEnhanceXmlLegibility=%s ) with filter %s",
            IExportSettingsServices::GetDebugDisplayString(op), GetAttributeFilter().GetName(),
            GetDebugDisplayString(eXmlEncoding), TrueOrFalse(fEnhanceXmlLegibility),
            GetAttributeFilter().GetDebugDisplayString());
    });
    // The same path as the buffer export, with callbacks that write to a UTF-8 string. What
    // ExportWorker does is the same for both destinations.
    ExportThroughCallback<XmlOutputUtf8StringCallback, XmlOutputEscapedQcptUtf8StringCallback>(
        eXmlEncoding, out,
        [&](XmlOutputCallback& callback) { ExportWorker(op, callback, serializerFlag, fEnhanceXmlLegibility); });
}

void AttributeTranslatorForXml::ExportFile(IExportSettingsServices::ExportOperationEnum op, const CXString& path,
                                           bool serializerFlag, XmlEncodingEnum eXmlEncoding,
                                           bool fEnhanceXmlLegibility) const {
    const BasicExecutionContext exporting(kExportContextId, "AttributeTranslatorForXml::ExportFile", [&] {
        return formatToCXString(
            "ExportSettings(%s, %s): ExportFile( '%s', eXmlEncoding=%s, fEnhanceXmlLegibility=%s ) with filter %s",
            IExportSettingsServices::GetDebugDisplayString(op), GetAttributeFilter().GetName(), path,
            GetDebugDisplayString(eXmlEncoding), TrueOrFalse(fEnhanceXmlLegibility),
            GetAttributeFilter().GetDebugDisplayString());
    });
    // The whole document is produced in memory before the file is touched, so an export that fails
    // while building leaves an existing file at this path as it was.
    ByteBuffer contents;
    ExportToBuffer(op, contents, serializerFlag, eXmlEncoding, fEnhanceXmlLegibility);
    // Only the write needs converting here, since ExportWorker has already converted failures
    // raised while building the document.
    try {
        SimpleFile(path).WriteTheFile(contents);
    } catch (...) {
        RethrowAsJotifFailure(JotifExceptionCode::kExport);
    }
}

void AttributeTranslatorForXml::ExportWorker(IExportSettingsServices::ExportOperationEnum op, XmlOutputCallback& out,
                                             bool /*serializerFlag*/, bool fEnhanceXmlLegibility) const {
    try {
        std::unique_ptr<OrvaneDomDocument> document =
            CreateOrvaneDomDocument(CreateInitialDomDocument(), fEnhanceXmlLegibility);
        // The root can be dereferenced without a check because CreateInitialDomDocument raises
        // when the template has none.
        XmlDomElement& root = *document->GetDocument().GetRootElement();
        ExportToDomDocument(op, *document, root);
        // Streaming starts only after the tree is complete, so an error while filling it means
        // that nothing has been sent to the callback.
        document->GetDocument().convertToXmlStream(out);
    } catch (...) {
        // This also catches the exception raised for a template without a root, so that case
        // leaves by the same route as the others.
        RethrowAsJotifFailure(JotifExceptionCode::kExport);
    }
}

std::unique_ptr<XmlDomDocument> AttributeTranslatorForXml::CreateInitialDomDocument() const {
    // The template is parsed anew for each export, so elements added by one export cannot turn up
    // in the next.
    std::unique_ptr<XmlDomDocument> document = OrvaneXmlParser::parse(GetXmlTemplateAsString());
    if (document->GetRootElement() == nullptr) {
        Raise<CPJotifParseException>(JotifExceptionCode::kExport, "The document's template has no root element.");
    }
    return document;
}

std::unique_ptr<ListValue> AttributeTranslatorForXml::GetMembersOfAnOtherwiseEmptyCollection(
    const SettingIdentifier& /*path*/) const {
    // Null is the answer for any path, so this implementation supplies no members for an empty
    // collection.
    return nullptr;
}

XmlDomElement& AttributeTranslatorForXml::GetParentNode(OrvaneDomDocument& /*document*/, XmlDomElement& parent,
                                                        bool /*fTopLevel*/, const AttributeId& /*id*/) const {
    // Elements go straight under the parent they were given, with no grouping element between, and
    // top-level and nested attributes are treated alike.
    return parent;
}

CXString AttributeTranslatorForXml::GetDebugDisplayString(XmlEncodingEnum encoding) {
    // With no default case, compilers that check switches over enums can warn when a new
    // enumerator lacks a case. The return after the switch covers values outside the enum.
    switch (encoding) {
        case E_RAW_XML_OUTPUT: return CXString(L"E_RAW_XML_OUTPUT");
        case E_EACH_LINE_STARTS_WITH_QCPT_PJL_COMMENT: return CXString(L"E_EACH_LINE_STARTS_WITH_QCPT_PJL_COMMENT");
    }
    return CXString(L"UNKNOWN!");
}

CXString AttributeTranslatorForXml::GetDebugDisplayString(ExpandInsertsAndExceptionsEnum expansion) {
    // Each case returns the enumerator's own spelling, so text found in a log can be searched for
    // in the code. A new enumerator needs its own case, or it shows up as UNKNOWN!.
    switch (expansion) {
        case E_EXPORT_NO_INSERT_OR_EXCEPTION_EXPANSION: return CXString(L"E_EXPORT_NO_INSERT_OR_EXCEPTION_EXPANSION");
        case E_EXPORT_EXPAND_INSERTS_AND_EXCEPTIONS: return CXString(L"E_EXPORT_EXPAND_INSERTS_AND_EXCEPTIONS");
    }
    return CXString(L"UNKNOWN!");
}

CXString AttributeTranslatorForXml::GetDebugDisplayStringForSemtraContextConversionBehavior(
    SemtraContextConversionBehaviorEnum behavior) {
    // Adding a conversion behavior means adding a case here too; until then its display text
    // cannot be told apart from that of an invalid value.
    switch (behavior) {
        case E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS: return CXString(L"E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS");
        case E_CONVERT_XXX_TO_XXX_CONTEXT_ON_EXPORT: return CXString(L"E_CONVERT_XXX_TO_XXX_CONTEXT_ON_EXPORT");
        case E_CONVERT_XXX_CONTEXT_ON_IMPORT: return CXString(L"E_CONVERT_XXX_CONTEXT_ON_IMPORT");
        case E_ALLOW_ONLY_XXX_ON_IMPORT_AND_ONLY_XXX_CONTEXT_ON_EXPORT:
            return CXString(L"E_ALLOW_ONLY_XXX_ON_IMPORT_AND_ONLY_XXX_CONTEXT_ON_EXPORT");
    }
    return CXString(L"UNKNOWN!");
}

}  // namespace orvane
