#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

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

    struct OpenElementLinks {
        Index element;
        /// The last child so far; the element itself while it has none.
        Index lastChild;
    };

    Index AddNode(XmlCompactNode::Kind kind, std::string_view text);
    /// Links the node as the last child of the innermost open element.
    void Link(Index node);
    void EndText(bool keepWhiteSpace);
    /// Appends the node and all that it holds, their texts copied, as the last child of the innermost open element.
    void CopyNode(const XmlDomNode& node);
    std::string_view KeepNarrowed(std::wstring_view text);

    std::size_t m_textSize = 0;
    XmlCompactTree m_tree;
    /// Where each node's attributes begin among the tree's, until the tree is finished and they stay where they are.
    std::vector<Index> m_firstAttributes;
    std::vector<OpenElementLinks> m_openElements;
    XmlPendingText m_pending;
};

}  // namespace orvane
