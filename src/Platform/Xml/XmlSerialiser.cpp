/*
 * Turns a node and its subtree into UTF-8 by one recursive walk that appends to a single string.
 * Names, values and text all pass through Write, which takes them a code point at a time and
 * escapes them as their place demands; only fixed markup is appended directly. An element gets a
 * start and an end tag even when it has no children.
 */
#include "Platform/Xml/XmlSerialiser.h"

#include <utility>

#include "Platform/CodePoints.h"
#include "Platform/Xml/XmlCharacters.h"
#include "orvane/Platform/CPStringUtils.h"

namespace orvane {
namespace {

/// Where characters stand. Each place escapes all that the one before it does, and more.
enum class Place { kMarkup, kLayout, kText, kAttribute };

/// What stands for the character in that place, or null when it stands for itself.
const char* ReferenceFor(char32_t character, Place place) {
    // Relies on the order of the places: a reference holds from its first place onwards. A line
    // feed, first escaped in kText, stays itself in kLayout but becomes a reference in kText and
    // kAttribute.
    const auto from = [place](Place first, const char* reference) { return place >= first ? reference : nullptr; };
    switch (character) {
        case U'<': return from(Place::kLayout, "&lt;");
        case U'>': return from(Place::kLayout, "&gt;");
        case U'&': return from(Place::kLayout, "&amp;");
        case U'\r': return from(Place::kText, "&#13;");
        case U'\n': return from(Place::kText, "&#10;");
        case U'\t': return from(Place::kAttribute, "&#9;");
        case U'"': return from(Place::kAttribute, "&quot;");
        default: return nullptr;
    }
}

class Serialiser {
public:
    // Callable on a temporary only, since it moves the buffer out.
    std::string Serialise(const XmlDomNode& node) && {
        WriteNode(node);
        return std::move(m_xml);
    }

private:
    void WriteNode(const XmlDomNode& node) {
        switch (node.GetKind()) {
            case XmlDomNode::Kind::kElement: return WriteElement(node);
            case XmlDomNode::Kind::kText: return Write(node.GetValue(), Place::kText);
            case XmlDomNode::Kind::kLayout: return Write(node.GetValue(), Place::kLayout);
            case XmlDomNode::Kind::kComment: return WriteMarkup("<!--", node.GetValue(), "-->");
        }
    }

    void WriteElement(const XmlDomElement& element) {
        WriteMarkup("<", element.GetName(), "");
        for (const XmlDomAttribute& attribute : element.GetAttributes()) {
            WriteMarkup(" ", attribute.name, "=\"");
            Write(attribute.value, Place::kAttribute);
            m_xml += '"';
        }
        m_xml += '>';
        for (const XmlDomNode& child : element.GetChildren()) {
            WriteNode(child);
        }
        WriteMarkup("</", element.GetName(), ">");
    }

    void WriteMarkup(std::string_view before, std::wstring_view text, std::string_view after) {
        m_xml += before;
        Write(text, Place::kMarkup);
        m_xml += after;
    }

    void Write(std::wstring_view text, Place place) {
        while (!text.empty()) {
            const char32_t character = TakeCodePoint(text);
            if (const char* reference = ReferenceFor(character, place)) {
                m_xml += reference;
            } else {
                // XML 1.0 forbids such a character even as a numeric reference, so it has to be
                // replaced rather than escaped.
                WriteCharacter(IsXmlCharacter(character) ? character : kReplacementCharacter);
            }
        }
    }

    void WriteCharacter(char32_t character) {
        // ASCII is the same single byte in UTF-8, so it can skip the conversion through a wide
        // string.
        if (character <= kLastAscii) {
            m_xml += static_cast<char>(character);
            return;
        }
        std::wstring wide;
        AppendCodePoint(wide, character);
        m_xml += CPStringUtils::narrowToStdString(wide);
    }

    std::string m_xml;
};

}  // namespace

std::string SerialiseXml(const XmlDomNode& node) {
    return Serialiser().Serialise(node);
}

}  // namespace orvane
