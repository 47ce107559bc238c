#include "Platform/Xml/XmlDomBuilder.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

#include <expat.h>

#include "Platform/Throw.h"
#include "Platform/Xml/XmlCharacters.h"
#include "Platform/Xml/XmlPlainReader.h"
#include "orvane/Platform/Xml/OrvaneXmlParser.h"

namespace orvane {
namespace {

constexpr const char* kUtf8Name = "UTF-8";
constexpr std::string_view kEntityDeclaration = "<!ENTITY";
/// The parser hands over each attribute as its name followed by its value.
constexpr std::size_t kTextsPerAttribute = 2;
/// Beyond this many names a document is not of the kind that repeats a few, and a look-up would cost more than it
/// saves.
constexpr std::size_t kMostKeptNames = 32;

constexpr char kReferenceOpening = '&';
constexpr char kReferenceClosing = ';';
constexpr char kCharacterReferenceMark = '#';
/// The only entities that a document can refer to: it may declare none of its own.
constexpr std::string_view kPredefinedEntities[] = {"amp", "lt", "gt", "quot", "apos"};

/// Whether a start tag, which Expat has found well-formed, refers to an entity that XML does not predefine. In a
/// well-formed tag an ampersand opens a reference, and every reference ends with a semicolon.
bool RefersToUndefinedEntity(std::string_view tag) {
    for (std::size_t opening = tag.find(kReferenceOpening); opening != std::string_view::npos;
         opening = tag.find(kReferenceOpening, opening + 1)) {
        const std::size_t closing = tag.find(kReferenceClosing, opening);
        const std::string_view name = tag.substr(opening + 1, closing - opening - 1);
        if (!name.starts_with(kCharacterReferenceMark) &&
            std::ranges::find(kPredefinedEntities, name) == std::ranges::end(kPredefinedEntities)) {
            return true;
        }
    }
    return false;
}

/// Spreads the few names of a document over the slots: names that differ in their length, at their ends or in their
/// middle rarely share one.
std::size_t NameHash(std::string_view name) {
    constexpr std::size_t kFactor = 31;
    const auto front = static_cast<unsigned char>(name.front());
    const auto middle = static_cast<unsigned char>(name[name.size() / 2]);
    const auto back = static_cast<unsigned char>(name.back());
    return ((name.size() * kFactor + front) * kFactor + middle) * kFactor + back;
}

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

std::unique_ptr<XmlDomDocument> XmlDomBuilder::Build(std::string_view bytes) && {
    StartAfresh();
    if (ReadPlainXml(bytes, *this)) {
        return std::move(m_document);
    }
    return std::move(*this).BuildWithExpat(bytes);
}

void XmlDomBuilder::StartAfresh() {
    m_document.reset(new XmlDomDocument);
    m_names.clear();
    m_nameSlots.fill(0);
    m_openElements.clear();
    m_text.clear();
    m_pending = {};
}

std::unique_ptr<XmlDomDocument> XmlDomBuilder::BuildWithExpat(std::string_view bytes) && {
    StartAfresh();
    m_parser = {XML_ParserCreate(m_encoding == Encoding::kUtf8 ? kUtf8Name : nullptr), XML_ParserFree};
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
    if (!std::in_range<int>(bytes.size())) {
        Refuse("document too large");
    }
    XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
    if (m_failure) {
        std::rethrow_exception(m_failure);
    }
    const XML_Error error = XML_GetErrorCode(parser);
    if (error == XML_ERROR_NO_ELEMENTS && !m_openElements.empty()) {
        Refuse("element not closed");
    }
    if (error != XML_ERROR_NONE && error != XML_ERROR_NO_ELEMENTS) {
        Refuse(XML_ErrorString(error));
    }
    return std::move(m_document);
}

void XmlDomBuilder::OnDeclaration(const char* version, const char* encoding, int /*standalone*/) {
    Declare(version, encoding != nullptr ? encoding : "");
}

/// Hears the prolog token by token. Expat's own handler for entity declarations would miss those that follow a
/// reference to a parameter entity.
void XmlDomBuilder::OnPrologText(const char* text, int length) {
    AddPrologText({text, static_cast<std::size_t>(length)});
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
    RefuseUndefinedEntityInTag();
    const auto textCount = static_cast<std::size_t>(XML_GetSpecifiedAttributeCount(m_parser.get()));
    m_tagAttributes.resize(textCount / kTextsPerAttribute);
    for (XmlTagAttribute& attribute : m_tagAttributes) {
        attribute.name = *attributes++;
        attribute.value = *attributes++;
    }
    OpenElement(name, m_tagAttributes);
}

/// Where a document type that is not read might declare entities, Expat drops a reference to an undeclared one from
/// an attribute's value without a word, though in text it reports the entity as skipped. The tag as written still
/// holds the reference; Expat hands it over in UTF-8 to the default handler, which is lent for the purpose. While it
/// converts a text of another encoding, Expat moves its place of reading to the end of the tag, so the tag's own place
/// is taken first.
void XmlDomBuilder::RefuseUndefinedEntityInTag() {
    const XML_Parser parser = m_parser.get();
    if (!MayHoldReference()) {
        return;
    }
    const Place tag = PlaceOfReading();
    m_tagAsWritten.clear();
    XML_SetDefaultHandler(parser, Dispatch<&XmlDomBuilder::OnTagAsWritten>);
    XML_DefaultCurrent(parser);
    const XML_DefaultHandler prologText = Dispatch<&XmlDomBuilder::OnPrologText>;
    XML_SetDefaultHandlerExpand(parser, m_document->m_root == nullptr ? prologText : nullptr);
    if (m_failure) {
        std::rethrow_exception(m_failure);
    }
    if (RefersToUndefinedEntity(m_tagAsWritten)) {
        Refuse(XML_ErrorString(XML_ERROR_UNDEFINED_ENTITY), tag);
    }
}

/// Looks at the start tag's bytes as Expat holds them, in the document's encoding. In each encoding that Expat reads an
/// ampersand is the byte 0x26, or in UTF-16 a unit one of whose bytes it is, so a tag without that byte holds no
/// reference and is spared the conversion. Where Expat keeps no input, every tag is looked at the long way.
bool XmlDomBuilder::MayHoldReference() const {
    const XML_Parser parser = m_parser.get();
    int offset = 0;
    int size = 0;
    const char* const input = XML_GetInputContext(parser, &offset, &size);
    const int length = XML_GetCurrentByteCount(parser);
    if (input == nullptr || length <= 0 || offset < 0 || length > size - offset) {
        return true;
    }
    const std::string_view tag(input + offset, static_cast<std::size_t>(length));
    return tag.find(kReferenceOpening) != std::string_view::npos;
}

void XmlDomBuilder::OnTagAsWritten(const char* text, int length) {
    m_tagAsWritten.append(text, static_cast<std::size_t>(length));
}

void XmlDomBuilder::OnEndTag(const char* /*name*/) {
    CloseElement();
}

void XmlDomBuilder::OnText(const char* text, int length) {
    AddText({text, static_cast<std::size_t>(length)});
}

void XmlDomBuilder::OnComment(const char* text) {
    AddComment(text);
}

/// The document will be written as UTF-8, so of its encoding only the spelling of that name can be kept.
void XmlDomBuilder::Declare(std::string_view version, std::string_view encoding) {
    const bool isUtf8 = CXString(encoding).CompareNoCase(kUtf8Name) == 0;
    m_document->m_prolog.assign("<?xml version=\"")
        .append(version)
        .append("\" encoding=\"")
        .append(isUtf8 ? encoding : kUtf8Name)
        .append("\"?>");
}

void XmlDomBuilder::AddPrologText(std::string_view token) {
    if (token == kEntityDeclaration) {
        Refuse("entity declarations are not allowed");
    }
    m_document->m_prolog += token;
}

void XmlDomBuilder::OpenElement(std::string_view name, std::span<const XmlTagAttribute> attributes) {
    XmlDomElement& element = m_document->NewNode(XmlDomNode::Kind::kElement, KeepName(name), {});
    element.m_attributes = m_document->NewAttributes(attributes.size());
    std::ranges::transform(attributes, element.m_attributes.begin(), [this](const XmlTagAttribute& attribute) {
        return XmlDomAttribute{KeepName(attribute.name), Keep(attribute.value)};
    });
    if (m_openElements.empty()) {
        BeginRoot(element);
    } else {
        EndText(/*keepWhiteSpace=*/false);
        m_openElements.back()->AppendChild(element);
    }
    m_openElements.push_back(&element);
}

std::wstring_view XmlDomBuilder::KeepName(std::string_view utf8) {
    static_assert(kMostKeptNames < std::numeric_limits<std::uint8_t>::max(), "every kept name has a place in a slot");
    std::uint8_t& slot = m_nameSlots[NameHash(utf8) % kNameSlots];
    if (slot != 0 && m_names[slot - 1].utf8 == utf8) {
        return m_names[slot - 1].kept;
    }
    const auto known = std::ranges::find(m_names, utf8, &KeptName::utf8);
    if (known != m_names.end()) {
        slot = static_cast<std::uint8_t>(known - m_names.begin() + 1);
        return known->kept;
    }
    const std::wstring_view kept = Keep(utf8);
    if (m_names.size() < kMostKeptNames) {
        m_names.push_back({std::string(utf8), kept});
        slot = static_cast<std::uint8_t>(m_names.size());
    }
    return kept;
}

void XmlDomBuilder::CloseElement() {
    EndText(/*keepWhiteSpace=*/!m_openElements.back()->HasChildren());
    m_openElements.pop_back();
}

void XmlDomBuilder::AddComment(std::string_view text) {
    if (m_openElements.empty()) {
        return;
    }
    EndText(/*keepWhiteSpace=*/false);
    XmlDomNode& comment = m_document->NewNode(XmlDomNode::Kind::kComment, XmlDomNode::kCommentName, Keep(text));
    m_openElements.back()->AppendChild(comment);
}

/// Ends the prolog: a comment read after this is no part of it. Only Expat needs telling.
void XmlDomBuilder::BeginRoot(XmlDomElement& root) {
    m_document->m_root = &root;
    if (m_parser != nullptr) {
        XML_SetDefaultHandlerExpand(m_parser.get(), nullptr);
        XML_SetCommentHandler(m_parser.get(), Dispatch<&XmlDomBuilder::OnComment>);
    }
}

void XmlDomBuilder::EndText(bool keepWhiteSpace) {
    if (m_pending.IsKept(keepWhiteSpace)) {
        XmlDomNode& text = m_document->NewNode(XmlDomNode::Kind::kText, XmlDomNode::kTextName, Keep(m_pending.text));
        m_openElements.back()->AppendChild(text);
    }
    m_text.clear();
    m_pending = {};
}

/// Expat counts lines from 1 and columns from 0.
XmlDomBuilder::Place XmlDomBuilder::PlaceOfReading() const {
    return {XML_GetCurrentLineNumber(m_parser.get()), XML_GetCurrentColumnNumber(m_parser.get()) + 1};
}

void XmlDomBuilder::Refuse(std::string_view problem, const Place& place) {
    Throw<CPExceptionInvalidArgument>("XML error at line " + std::to_string(place.line) + ", column " +
                                      std::to_string(place.column) + ": " + std::string(problem) + ".");
}

}  // namespace orvane
