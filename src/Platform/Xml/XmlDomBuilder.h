#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/Platform/Xml/XmlDomDocument.h"

struct XML_ParserStruct;

namespace orvane {

/// Turns Expat's events into one document, by the rules of `OrvaneXmlParser`.
class XmlDomBuilder {
public:
    enum class Encoding { kAsDeclared, kUtf8 };

    explicit XmlDomBuilder(Encoding encoding);
    XmlDomBuilder(const XmlDomBuilder&) = delete;
    XmlDomBuilder& operator=(const XmlDomBuilder&) = delete;

    std::unique_ptr<XmlDomDocument> Build(std::string_view bytes) &&;

private:
    template <auto kHandler, typename... Arguments>
    static void Dispatch(void* self, Arguments... arguments) noexcept;

    void OnDeclaration(const char* version, const char* encoding, int standalone);
    void OnPrologText(const char* text, int length);
    void OnAttributeDeclaration(const char* element, const char* name, const char* type, const char* defaultValue,
                                int isRequired);
    void OnSkippedEntity(const char* name, int isParameterEntity);
    void OnStartTag(const char* name, const char** attributes);
    void OnEndTag(const char* name);
    void OnText(const char* text, int length);
    void OnComment(const char* text);

    void BeginRoot(XmlDomElement& root);
    void ReadAttributes(XmlDomElement& element, const char** namesAndValues);
    void EndText(bool keepWhiteSpace);
    std::wstring_view Keep(std::string_view utf8) { return m_document->KeepWidened(utf8); }
    [[noreturn]] void Refuse(std::string_view problem) const;

    std::unique_ptr<XML_ParserStruct, void (*)(XML_ParserStruct*)> m_parser;
    std::unique_ptr<XmlDomDocument> m_document;
    std::vector<XmlDomElement*> m_openElements;
    /// The characters since the last tag or comment, which Expat hands over in pieces.
    std::string m_text;
    std::exception_ptr m_failure;
};

}  // namespace orvane
