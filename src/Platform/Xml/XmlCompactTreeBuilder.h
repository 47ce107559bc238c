#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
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
    /// holds, so that the slots seldom grow: each growth copies them. A text that a reader refuses before its root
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
    /// A node's place in the tree's slots.
    using Index = std::uint32_t;

    static constexpr std::size_t kNodeSlots = sizeof(XmlCompactNode) / sizeof(XmlCompactSlot);
    static constexpr std::size_t kAttributeSlots = sizeof(XmlCompactAttribute) / sizeof(XmlCompactSlot);
    static_assert(kNodeSlots * sizeof(XmlCompactSlot) == sizeof(XmlCompactNode));
    static_assert(kAttributeSlots * sizeof(XmlCompactSlot) == sizeof(XmlCompactAttribute));
    /// A document written for people spends a few dozen bytes on each node and each attribute, with the layout around
    /// them: the tree takes one slot for every seven to thirteen bytes of it. The first room is made larger, so that
    /// the slots seldom grow, which copies them; room that is never written costs no memory.
    static constexpr std::size_t kBytesPerSlot = 5;

    struct OpenElementLinks {
        Index element;
        /// The last child so far; the element itself while it has none.
        Index lastChild;
    };

    /// Appends a node and room for that many attributes of its own, which the caller then appends.
    Index AddNode(XmlCompactNode::Kind kind, std::string_view text, std::size_t attributeCount = 0);
    void AddAttribute(std::string_view name, std::string_view value) noexcept;
    XmlCompactNode& NodeAt(Index node) noexcept;
    /// Makes room for that many more slots, which is rare, so that adding a node or an attribute is a store.
    void Grow(std::size_t more);
    /// Links the node as the last child of the innermost open element.
    void Link(Index node);
    void EndText(bool keepWhiteSpace);
    /// Appends the node and all that it holds, their texts copied, as the last child of the innermost open element.
    void CopyNode(const XmlDomNode& node);
    std::string_view KeepNarrowed(std::wstring_view text);

    std::size_t m_textSize = 0;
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
    } else if (m_tree.m_capacity == 0) {
        Grow(m_textSize / kBytesPerSlot);
    }
    const Index element = AddNode(XmlCompactNode::Kind::kElement, name, attributes.size());
    // Written through a pointer of its own, as each store of an attribute's length could otherwise change the count
    // of slots in use, which would be read again.
    XmlCompactSlot* next = m_tree.m_slots.get() + m_tree.m_used;
    for (const XmlTagAttribute& attribute : attributes) {
        new (next) XmlCompactAttribute{attribute.name, attribute.value};
        next += kAttributeSlots;
    }
    m_tree.m_used += attributes.size() * kAttributeSlots;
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
    const std::size_t slots = kNodeSlots + attributeCount * kAttributeSlots;
    if (m_tree.m_capacity - m_tree.m_used < slots) {
        Grow(slots);
    }
    const auto added = static_cast<Index>(m_tree.m_used);
    new (m_tree.m_slots.get() + added) XmlCompactNode(kind, text, static_cast<std::uint32_t>(attributeCount));
    m_tree.m_used += kNodeSlots;
    return added;
}

inline void XmlCompactTreeBuilder::AddAttribute(std::string_view name, std::string_view value) noexcept {
    // There is room: the node that owns the attribute made it.
    new (m_tree.m_slots.get() + m_tree.m_used) XmlCompactAttribute{name, value};
    m_tree.m_used += kAttributeSlots;
}

inline XmlCompactNode& XmlCompactTreeBuilder::NodeAt(Index node) noexcept {
    return *std::launder(reinterpret_cast<XmlCompactNode*>(m_tree.m_slots.get() + node));
}

inline void XmlCompactTreeBuilder::Link(Index node) {
    OpenElementLinks& parent = m_openElements.back();
    XmlCompactNode& previous = NodeAt(parent.lastChild);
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
