#include "Platform/Xml/XmlCompactTreeBuilder.h"

#include <algorithm>
#include <utility>

#include "Platform/Xml/XmlCharacters.h"
#include "orvane/Platform/CPStringUtils.h"

namespace orvane {
namespace {

/// A document written for people spends a few dozen bytes on each node, with the layout around it, and more on each
/// attribute.
constexpr std::size_t kBytesPerNode = 32;
constexpr std::size_t kBytesPerAttribute = 48;

}  // namespace

XmlCompactTree XmlCompactTreeBuilder::Finish() && {
    for (std::size_t node = 0; node < m_tree.m_nodes.size(); ++node) {
        m_tree.m_nodes[node].m_attributes = m_tree.m_attributes.data() + m_firstAttributes[node];
    }
    return std::move(m_tree);
}

XmlCompactTree XmlCompactTreeBuilder::Copy(const XmlDomNode& node) {
    XmlCompactTreeBuilder builder;
    builder.CopyNode(node);
    return std::move(builder).Finish();
}

void XmlCompactTreeBuilder::OpenElement(std::string_view name, std::span<const XmlTagAttribute> attributes) {
    if (!m_openElements.empty()) {
        EndText(/*keepWhiteSpace=*/false);
    } else if (m_tree.m_nodes.empty()) {
        m_tree.m_nodes.reserve(m_textSize / kBytesPerNode);
        m_firstAttributes.reserve(m_textSize / kBytesPerNode);
        m_tree.m_attributes.reserve(m_textSize / kBytesPerAttribute);
    }
    const Index element = AddNode(XmlCompactNode::Kind::kElement, name);
    m_tree.m_nodes.back().m_attributeCount = static_cast<std::uint32_t>(attributes.size());
    for (const XmlTagAttribute& attribute : attributes) {
        m_tree.m_attributes.push_back({attribute.name, attribute.value});
    }
    if (!m_openElements.empty()) {
        Link(element);
    }
    m_openElements.push_back({element, element});
}

void XmlCompactTreeBuilder::CloseElement() {
    const OpenElementLinks& innermost = m_openElements.back();
    EndText(/*keepWhiteSpace=*/innermost.lastChild == innermost.element);
    m_openElements.pop_back();
}

void XmlCompactTreeBuilder::AddComment(std::string_view text) {
    if (m_openElements.empty()) {
        return;
    }
    EndText(/*keepWhiteSpace=*/false);
    Link(AddNode(XmlCompactNode::Kind::kComment, text));
}

XmlCompactTreeBuilder::Index XmlCompactTreeBuilder::AddNode(XmlCompactNode::Kind kind, std::string_view text) {
    const auto node = static_cast<Index>(m_tree.m_nodes.size());
    XmlCompactNode& added = m_tree.m_nodes.emplace_back();
    added.m_text = text;
    added.m_kind = kind;
    m_firstAttributes.push_back(static_cast<Index>(m_tree.m_attributes.size()));
    return node;
}

void XmlCompactTreeBuilder::Link(Index node) {
    OpenElementLinks& parent = m_openElements.back();
    XmlCompactNode& previous = m_tree.m_nodes[parent.lastChild];
    (parent.lastChild == parent.element ? previous.m_firstChild : previous.m_nextSibling) = node - parent.lastChild;
    parent.lastChild = node;
}

void XmlCompactTreeBuilder::EndText(bool keepWhiteSpace) {
    if (m_pending.IsKept(keepWhiteSpace)) {
        Link(AddNode(XmlCompactNode::Kind::kText, m_pending.text));
    }
    m_pending = {};
}

void XmlCompactTreeBuilder::CopyNode(const XmlDomNode& node) {
    const Index copy = AddNode(node.GetKind(), KeepNarrowed(node.IsElement() ? node.GetName() : node.GetValue()));
    m_tree.m_nodes.back().m_attributeCount = static_cast<std::uint32_t>(node.GetAttributes().size());
    for (const XmlDomAttribute& attribute : node.GetAttributes()) {
        m_tree.m_attributes.push_back({KeepNarrowed(attribute.name), KeepNarrowed(attribute.value)});
    }
    if (!m_openElements.empty()) {
        Link(copy);
    }
    m_openElements.push_back({copy, copy});
    for (const XmlDomNode& child : node.GetChildren()) {
        CopyNode(child);
    }
    m_openElements.pop_back();
}

std::string_view XmlCompactTreeBuilder::KeepNarrowed(std::wstring_view text) {
    return m_tree.m_decoded.emplace_back(CPStringUtils::narrowToStdString(text));
}

std::string_view XmlCompactNode::GetName() const noexcept {
    switch (m_kind) {
        case Kind::kElement: return m_text;
        case Kind::kComment: return kCommentName;
        default: return kTextName;
    }
}

std::string_view XmlCompactNode::GetTextView(std::string& joined) const {
    // Most elements hold one text, which needs no joining.
    const XmlCompactNode* first = HasChildren() ? this + m_firstChild : nullptr;
    if (first != nullptr && first->m_nextSibling == 0 && first->m_kind == Kind::kText) {
        return first->m_text;
    }
    joined.clear();
    for (const XmlCompactNode& child : GetChildren()) {
        if (child.m_kind == Kind::kText) {
            joined += child.m_text;
        }
    }
    return joined;
}

std::optional<std::string_view> XmlCompactNode::GetAttribute(std::string_view name) const noexcept {
    const std::span<const XmlCompactAttribute> attributes = GetAttributes();
    const auto found = std::ranges::find(attributes, name, &XmlCompactAttribute::name);
    return found != attributes.end() ? std::optional(found->value) : std::nullopt;
}

XmlCompactTree XmlCompactTree::Of(const XmlDomNode& node) {
    return XmlCompactTreeBuilder::Copy(node);
}

}  // namespace orvane
