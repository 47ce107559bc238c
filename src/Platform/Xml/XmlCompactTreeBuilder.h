#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Platform/AlwaysInline.h"
#include "Platform/Xml/XmlCharacters.h"
#include "Platform/Xml/XmlDomBuilder.h"
#include "orvane/Platform/Xml/XmlCompactTree.h"

namespace orvane {

/// Turns the events of a plain reading into a compact tree, by the rules by which `XmlDomBuilder` makes a document of
/// them; or copies a wide tree into a compact one. Names and texts that a reading hands over are not copied.
class XmlCompactTreeBuilder {
public:
    XmlCompactTreeBuilder() = default;
    /// Makes room, when the first element opens, for the nodes and attributes that a plain text of that size usually
    /// holds, so that the arrays seldom grow: each growth copies them. A text that a reader refuses before its root
    /// costs no room.
    explicit XmlCompactTreeBuilder(std::size_t textSize) : m_textSize(textSize) {}
    XmlCompactTreeBuilder(const XmlCompactTreeBuilder&) = delete;
    XmlCompactTreeBuilder& operator=(const XmlCompactTreeBuilder&) = delete;

    XmlCompactTree Finish() &&;
    static XmlCompactTree Copy(const XmlDomNode& node);

    // The events of a plain reading. What precedes the root is no part of the tree.

    void Declare(std::string_view /*version*/, std::string_view /*encoding*/) noexcept {}
    void AddPrologText(std::string_view /*token*/) noexcept {}
    void OpenElement(std::string_view name, std::span<const XmlTagAttribute> attributes);
    void CloseElement();
    void AddWholeText(std::string_view text, bool isWhiteSpace) noexcept { m_pending = {text, isWhiteSpace}; }
    void AddComment(std::string_view text);
    std::size_t GetDepth() const noexcept { return m_openElements.size(); }

private:
    using Index = std::uint32_t;

    /// A document written for people spends a few dozen bytes on each node, with the layout around it, and more on
    /// each attribute.
    static constexpr std::size_t kBytesPerNode = 32;
    static constexpr std::size_t kBytesPerAttribute = 48;

    struct OpenElementLinks {
        Index element;
        /// The last child so far; the element itself while it has none.
        Index lastChild;
    };

    /// Appends a node and room for that many attributes of its own, which the caller then appends.
    Index AddNode(XmlCompactNode::Kind kind, std::string_view text, std::size_t attributeCount = 0);
    void AddAttribute(std::string_view name, std::string_view value) noexcept;
    /// Make room in the arrays, which is rare, so that adding a node or an attribute is a store.
    void GrowNodes();
    void GrowAttributes(std::size_t more);
    /// Links the node as the last child of the innermost open element.
    void Link(Index node);
    void EndText(bool keepWhiteSpace);
    /// Appends the node and all that it holds, their texts copied, as the last child of the innermost open element.
    void CopyNode(const XmlDomNode& node);
    std::string_view KeepNarrowed(std::wstring_view text);

    std::size_t m_textSize = 0;
    /// Its arrays hold room beyond what is in use, which is not written until a node or an attribute takes it; each
    /// node points to its attributes, and the attributes do not move in between unless the nodes move with them.
    XmlCompactTree m_tree;
    std::vector<OpenElementLinks> m_openElements;
    XmlPendingText m_pending;
};

// The events of a reading are defined here, so that the reader may take them in without a call.

// The opening of an element is asked to be taken in: left to itself, the compiler calls it for every start tag.
ORVANE_ALWAYS_INLINE void XmlCompactTreeBuilder::OpenElement(std::string_view name,
                                                             std::span<const XmlTagAttribute> attributes) {
    if (!m_openElements.empty()) {
        EndText(/*keepWhiteSpace=*/false);
    } else if (m_tree.m_nodes.empty()) {
        m_tree.m_nodes.reserve(m_textSize / kBytesPerNode);
        m_tree.m_attributes.reserve(m_textSize / kBytesPerAttribute);
    }
    const Index element = AddNode(XmlCompactNode::Kind::kElement, name, attributes.size());
    for (const XmlTagAttribute& attribute : attributes) {
        AddAttribute(attribute.name, attribute.value);
    }
    if (!m_openElements.empty()) {
        Link(element);
    }
    m_openElements.push_back({element, element});
}

inline void XmlCompactTreeBuilder::CloseElement() {
    const OpenElementLinks& innermost = m_openElements.back();
    EndText(/*keepWhiteSpace=*/innermost.lastChild == innermost.element);
    m_openElements.pop_back();
}

inline XmlCompactTreeBuilder::Index XmlCompactTreeBuilder::AddNode(XmlCompactNode::Kind kind, std::string_view text,
                                                                   std::size_t attributeCount) {
    std::vector<XmlCompactNode>& nodes = m_tree.m_nodes;
    std::vector<XmlCompactAttribute>& attributes = m_tree.m_attributes;
    if (nodes.size() == nodes.capacity()) {
        GrowNodes();
    }
    if (attributes.capacity() - attributes.size() < attributeCount) {
        GrowAttributes(attributeCount);
    }
    const auto added = static_cast<Index>(nodes.size());
    XmlCompactNode& node = nodes.emplace_back();
    node.m_text = text;
    node.m_kind = kind;
    node.m_attributes = attributes.data() + attributes.size();
    node.m_attributeCount = static_cast<std::uint32_t>(attributeCount);
    return added;
}

inline void XmlCompactTreeBuilder::AddAttribute(std::string_view name, std::string_view value) noexcept {
    // There is room: the node that owns the attribute made it.
    m_tree.m_attributes.push_back({name, value});
}

inline void XmlCompactTreeBuilder::Link(Index node) {
    OpenElementLinks& parent = m_openElements.back();
    XmlCompactNode& previous = m_tree.m_nodes[parent.lastChild];
    (parent.lastChild == parent.element ? previous.m_firstChild : previous.m_nextSibling) = node - parent.lastChild;
    parent.lastChild = node;
}

inline void XmlCompactTreeBuilder::EndText(bool keepWhiteSpace) {
    if (m_pending.IsKept(keepWhiteSpace)) {
        Link(AddNode(XmlCompactNode::Kind::kText, m_pending.text));
    }
    m_pending = {};
}

}  // namespace orvane
