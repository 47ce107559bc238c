#include "Platform/Xml/XmlDomBuilder.h"

#include <new>
#include <utility>

#include <expat.h>

#include "Platform/Throw.h"
#include "Platform/Xml/XmlCharacters.h"
#include "orvane/Platform/Xml/OrvaneXmlParser.h"

namespace orvane {
namespace {

constexpr const char* kUtf8Name = "UTF-8";
constexpr std::string_view kEntityDeclaration = "<!ENTITY";
/// The parser hands over each attribute as its name followed by its value.
constexpr std::size_t kTextsPerAttribute = 2;

}  // namespace

/// An exception must not unwind through Expat, which is C: it waits until Expat has returned.
template <auto kHandler, typename... Arguments>
void XmlDomBuilder::Dispatch(void* self, Arguments... arguments) noexcept {
    XmlDomBuilder& builder = *static_cast<XmlDomBuilder*>(self);
    if (builder.m_failure) {
        return;
    }
    try {
        (builder.*kHandler)(arguments...);
    } catch (...) {
        builder.m_failure = std::current_exception();
        XML_StopParser(builder.m_parser.get(), XML_FALSE);
    }
}

XmlDomBuilder::XmlDomBuilder(Encoding encoding)
    : m_parser(XML_ParserCreate(encoding == Encoding::kUtf8 ? kUtf8Name : nullptr), XML_ParserFree),
      m_document(new XmlDomDocument) {
    const XML_Parser parser = m_parser.get();
    if (parser == nullptr) {
        throw std::bad_alloc();
    }
    XML_SetUserData(parser, this);
    XML_SetXmlDeclHandler(parser, Dispatch<&XmlDomBuilder::OnDeclaration>);
    XML_SetDefaultHandlerExpand(parser, Dispatch<&XmlDomBuilder::OnPrologText>);
    XML_SetAttlistDeclHandler(parser, Dispatch<&XmlDomBuilder::OnAttributeDeclaration>);
    XML_SetSkippedEntityHandler(parser, Dispatch<&XmlDomBuilder::OnSkippedEntity>);
    XML_SetElementHandler(parser, Dispatch<&XmlDomBuilder::OnStartTag>, Dispatch<&XmlDomBuilder::OnEndTag>);
    XML_SetCharacterDataHandler(parser, Dispatch<&XmlDomBuilder::OnText>);
}

std::unique_ptr<XmlDomDocument> XmlDomBuilder::Build(std::string_view bytes) && {
    if (!std::in_range<int>(bytes.size())) {
        Refuse("document too large");
    }
    XML_Parse(m_parser.get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
    if (m_failure) {
        std::rethrow_exception(m_failure);
    }
    const XML_Error error = XML_GetErrorCode(m_parser.get());
    if (error == XML_ERROR_NO_ELEMENTS && !m_openElements.empty()) {
        Refuse("element not closed");
    }
    if (error != XML_ERROR_NONE && error != XML_ERROR_NO_ELEMENTS) {
        Refuse(XML_ErrorString(error));
    }
    return std::move(m_document);
}

/// The document will be written as UTF-8, so of its encoding only the spelling of that name can be kept.
void XmlDomBuilder::OnDeclaration(const char* version, const char* encoding, int /*standalone*/) {
    const bool isUtf8 = CXString(encoding != nullptr ? encoding : "").CompareNoCase(kUtf8Name) == 0;
    m_document->m_prolog =
        std::string("<?xml version=\"") + version + "\" encoding=\"" + (isUtf8 ? encoding : kUtf8Name) + "\"?>";
}

/// Hears the prolog token by token. Expat's own handler for entity declarations would miss those that follow a
/// reference to a parameter entity.
void XmlDomBuilder::OnPrologText(const char* text, int length) {
    const std::string_view token(text, static_cast<std::size_t>(length));
    if (token == kEntityDeclaration) {
        Refuse("entity declarations are not allowed");
    }
    m_document->m_prolog += token;
}

/// Like an entity, a default lets a few bytes stand for any amount of text.
void XmlDomBuilder::OnAttributeDeclaration(const char* /*element*/, const char* /*name*/, const char* /*type*/,
                                           const char* defaultValue, int /*isRequired*/) {
    if (defaultValue != nullptr) {
        Refuse("attribute defaults are not allowed");
    }
}

void XmlDomBuilder::OnSkippedEntity(const char* /*name*/, int /*isParameterEntity*/) {
    Refuse(XML_ErrorString(XML_ERROR_UNDEFINED_ENTITY));
}

void XmlDomBuilder::OnStartTag(const char* name, const char** attributes) {
    if (m_openElements.size() == OrvaneXmlParser::kMaxDepth) {
        Refuse("elements nested too deeply");
    }
    XmlDomElement& element = m_document->NewNode(XmlDomNode::Kind::kElement, Keep(name), {});
    ReadAttributes(element, attributes);
    if (m_openElements.empty()) {
        BeginRoot(element);
    } else {
        EndText(/*keepWhiteSpace=*/false);
        m_openElements.back()->AppendChild(element);
    }
    m_openElements.push_back(&element);
}

void XmlDomBuilder::OnEndTag(const char* /*name*/) {
    EndText(/*keepWhiteSpace=*/!m_openElements.back()->HasChildren());
    m_openElements.pop_back();
}

void XmlDomBuilder::OnText(const char* text, int length) {
    m_text.append(text, static_cast<std::size_t>(length));
}

void XmlDomBuilder::OnComment(const char* text) {
    if (m_openElements.empty()) {
        return;
    }
    EndText(/*keepWhiteSpace=*/false);
    XmlDomNode& comment = m_document->NewNode(XmlDomNode::Kind::kComment, XmlDomNode::kCommentName, Keep(text));
    m_openElements.back()->AppendChild(comment);
}

/// Ends the prolog, of which comments were a part until now.
void XmlDomBuilder::BeginRoot(XmlDomElement& root) {
    m_document->m_root = &root;
    XML_SetDefaultHandlerExpand(m_parser.get(), nullptr);
    XML_SetCommentHandler(m_parser.get(), Dispatch<&XmlDomBuilder::OnComment>);
}

void XmlDomBuilder::ReadAttributes(XmlDomElement& element, const char** namesAndValues) {
    const auto textCount = static_cast<std::size_t>(XML_GetSpecifiedAttributeCount(m_parser.get()));
    element.m_attributes = m_document->NewAttributes(textCount / kTextsPerAttribute);
    for (XmlDomAttribute& attribute : element.m_attributes) {
        attribute.name = Keep(*namesAndValues++);
        attribute.value = Keep(*namesAndValues++);
    }
}

void XmlDomBuilder::EndText(bool keepWhiteSpace) {
    if (keepWhiteSpace ? !m_text.empty() : m_text.find_first_not_of(kXmlWhiteSpace) != std::string::npos) {
        XmlDomNode& text = m_document->NewNode(XmlDomNode::Kind::kText, XmlDomNode::kTextName, Keep(m_text));
        m_openElements.back()->AppendChild(text);
    }
    m_text.clear();
}

void XmlDomBuilder::Refuse(std::string_view problem) const {
    const std::string line = std::to_string(XML_GetCurrentLineNumber(m_parser.get()));
    const std::string column = std::to_string(XML_GetCurrentColumnNumber(m_parser.get()) + 1);
    Throw<CPExceptionInvalidArgument>("XML error at line " + line + ", column " + column + ": " + std::string(problem) +
                                      ".");
}

}  // namespace orvane
