#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Xml/XmlCharacters.h"
#include "orvane/Platform/Xml/XmlDomDocument.h"

struct XML_ParserStruct;

namespace orvane {

/// One attribute of a start tag, as a reader hands it over.
struct XmlTagAttribute {
    std::string_view name;
    std::string_view value;
};

/// Turns the events of one reading of a text into one document, by the rules of `OrvaneXmlParser`.
///
/// A plain document is read by `ReadPlainXml`; any other, or one that it gives up on, by Expat from the start. The
/// plain reader leaves out the white space before a start tag or a comment, which every tree drops; else the events are
/// the same either way, so both give the same tree.
class XmlDomBuilder {
public:
    enum class Encoding { kAsDeclared, kUtf8 };

    explicit XmlDomBuilder(Encoding encoding) noexcept : m_encoding(encoding) {}
    XmlDomBuilder(const XmlDomBuilder&) = delete;
    XmlDomBuilder& operator=(const XmlDomBuilder&) = delete;

    std::unique_ptr<XmlDomDocument> Build(std::string_view bytes) &&;

    // The events. The encoding is empty when the declaration names none.

    void Declare(std::string_view version, std::string_view encoding);
    void AddPrologText(std::string_view token);
    void OpenElement(std::string_view name, std::span<const XmlTagAttribute> attributes);
    void CloseElement();
    void AddText(std::string_view text) {
        m_text.append(text);
        m_pending = {m_text, false};
    }
    /// All the text up to the next tag or comment, which lives as long as the reading: it is not copied until it is
    /// kept. A reader that has seen that it is white space alone says so, and the builder need not look again.
    void AddWholeText(std::string_view text, bool isWhiteSpace) noexcept { m_pending = {text, isWhiteSpace}; }
    void AddComment(std::string_view text);
    std::size_t GetDepth() const noexcept { return m_openElements.size(); }

private:
    template <auto kHandler, typename... Arguments>
    static void Dispatch(void* self, Arguments... arguments) noexcept;

    /// What `Build` does with a text that is not plain.
    std::unique_ptr<XmlDomDocument> BuildWithExpat(std::string_view bytes) &&;
    void StartAfresh();

    void OnDeclaration(const char* version, const char* encoding, int standalone);
    void OnPrologText(const char* text, int length);
    void OnAttributeDeclaration(const char* element, const char* name, const char* type, const char* defaultValue,
                                int isRequired);
    void OnSkippedEntity(const char* name, int isParameterEntity);
    void OnStartTag(const char* name, const char** attributes);
    void RefuseUndefinedEntityInTag();
    bool MayHoldReference() const;
    void OnTagAsWritten(const char* text, int length);
    void OnEndTag(const char* name);
    void OnText(const char* text, int length);
    void OnComment(const char* text);

    void BeginRoot(XmlDomElement& root);
    void EndText(bool keepWhiteSpace);
    std::wstring_view Keep(std::string_view utf8) { return m_document->KeepWidened(utf8); }
    /// A document names a few elements and attributes over and over: each name is kept once.
    std::wstring_view KeepName(std::string_view utf8);
    static constexpr std::size_t kNameSlots = 128;
    /// A line and a column of the text, both counted from 1.
    struct Place {
        std::uint64_t line;
        std::uint64_t column;
    };
    /// Where Expat's reading has come to.
    Place PlaceOfReading() const;
    [[noreturn]] void Refuse(std::string_view problem) const { Refuse(problem, PlaceOfReading()); }
    [[noreturn]] static void Refuse(std::string_view problem, const Place& place);

    Encoding m_encoding;
    /// Made only for a text that the plain reader leaves to Expat.
    std::unique_ptr<XML_ParserStruct, void (*)(XML_ParserStruct*)> m_parser{nullptr, nullptr};
    std::unique_ptr<XmlDomDocument> m_document;
    std::vector<XmlDomElement*> m_openElements;
    /// The pieces of text since the last tag or comment, which Expat may hand over one by one, joined.
    std::string m_text;
    /// The pieces joined, or the whole text that a plain reading handed over.
    XmlPendingText m_pending;
    struct KeptName {
        std::string utf8;
        std::wstring_view kept;
    };
    std::vector<KeptName> m_names;
    /// For each hash of a name, the place among the kept names, counted from 1, of the last name found with it; 0 for
    /// none. A name is then found again with one comparison.
    std::array<std::uint8_t, kNameSlots> m_nameSlots{};
    /// The start tag at hand as the document writes it, in UTF-8, reused from tag to tag.
    std::string m_tagAsWritten;
    /// The attributes of the start tag at hand, reused from tag to tag.
    std::vector<XmlTagAttribute> m_tagAttributes;
    std::exception_ptr m_failure;
};

}  // namespace orvane
