#include "Platform/Xml/XmlCompactTreeBuilder.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "Platform/Xml/XmlCharacters.h"
#include "orvane/Platform/CPStringUtils.h"

namespace orvane {
namespace {

/// Room for the nodes of a small document, when no size was given.
constexpr std::size_t kLeastRoom = 16;
/// An array grows by at least this factor, so that filling it moves each entry a bounded number of times.
constexpr std::size_t kGrowth = 2;

}  // namespace

XmlCompactTree XmlCompactTreeBuilder::Finish() && {
    return std::move(m_tree);
}

XmlCompactTree XmlCompactTreeBuilder::Copy(const XmlDomNode& node) {
    XmlCompactTreeBuilder builder;
    builder.CopyNode(node);
    return std::move(builder).Finish();
}

void XmlCompactTreeBuilder::AddComment(std::string_view text) {
    if (m_openElements.empty()) {
        return;
    }
    EndText(/*keepWhiteSpace=*/false);
    Link(AddNode(XmlCompactNode::Kind::kComment, text));
}

void XmlCompactTreeBuilder::GrowNodes() {
    // The nodes point to the attributes and not to each other, so moving them is a copy.
    m_tree.m_nodes.reserve(std::max(kLeastRoom, kGrowth * m_tree.m_nodes.capacity()));
}

void XmlCompactTreeBuilder::GrowAttributes(std::size_t more) {
    std::vector<XmlCompactAttribute>& attributes = m_tree.m_attributes;
    std::vector<XmlCompactAttribute> grown;
    grown.reserve(std::max(kGrowth * attributes.capacity(), attributes.size() + more));
    grown.assign(attributes.begin(), attributes.end());
    // Each node's place among the old attributes, which are still there to measure it by.
    for (XmlCompactNode& moved : m_tree.m_nodes) {
        moved.m_attributes = grown.data() + (moved.m_attributes - attributes.data());
    }
    attributes.swap(grown);
}

void XmlCompactTreeBuilder::CopyNode(const XmlDomNode& node) {
    const std::span<const XmlDomAttribute> attributes = node.GetAttributes();
    const Index copy =
        AddNode(node.GetKind(), KeepNarrowed(node.IsElement() ? node.GetName() : node.GetValue()), attributes.size());
    for (const XmlDomAttribute& attribute : attributes) {
        AddAttribute(KeepNarrowed(attribute.name), KeepNarrowed(attribute.value));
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

XmlCompactTree XmlCompactTree::Of(const XmlDomNode& node) {
    return XmlCompactTreeBuilder::Copy(node);
}

}  // namespace orvane
