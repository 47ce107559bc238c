#pragma once

#include <cstddef>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>

#include "orvane/Platform/Export.h"
#include "orvane/Platform/Xml/XmlDomNode.h"

namespace orvane {

class XmlOutputCallback;

/// A tree of XML nodes, as `OrvaneXmlParser` reads it. To write a document, parse its template and add to the root.
///
/// Nodes and their texts are cut from a few large blocks that are freed together with the document, so a node that
/// is made and never appended needs no care.
class ORVANE_API XmlDomDocument {
public:
    XmlDomDocument(const XmlDomDocument&) = delete;
    XmlDomDocument& operator=(const XmlDomDocument&) = delete;

    /// Null when the text ended before any element began.
    XmlDomElement* GetRootElement() noexcept { return m_root; }
    const XmlDomElement* GetRootElement() const noexcept { return m_root; }

    /// An element without a parent. Raises `CPExceptionInvalidArgument` when XML does not allow the name.
    XmlDomElement& CreateElement(std::wstring_view name);
    /// A copy, without a parent, of a node and all that it holds.
    XmlDomNode& CloneNode(const XmlDomNode& original);

    /// Writes the document as UTF-8: what preceded the root when it was parsed, then the tree.
    ///
    /// Every element has a start tag and an end tag. In texts and attribute values a line break becomes a character
    /// reference and a character that XML forbids becomes U+FFFD, so no value can end a line or a print job's header.
    void convertToXmlStream(XmlOutputCallback& output) const;

private:
    friend class XmlDomBuilder;
    friend class XmlDomNode;

    XmlDomDocument();

    /// The name and the value are not copied: they must live as long as the document.
    XmlDomNode& NewNode(XmlDomNode::Kind kind, std::wstring_view name, std::wstring_view value);
    std::span<XmlDomAttribute> NewAttributes(std::size_t count);
    std::wstring_view Keep(std::wstring_view text);
    std::wstring_view KeepWidened(std::string_view utf8);

    std::pmr::monotonic_buffer_resource m_storage;
    std::string m_prolog;
    XmlDomElement* m_root = nullptr;
};

}  // namespace orvane
