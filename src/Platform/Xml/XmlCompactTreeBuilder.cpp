#include "Platform/Xml/XmlCompactTreeBuilder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Throw.h"
#include "Platform/Xml/XmlCharacters.h"
#include "orvane/Platform/CPStringUtils.h"

namespace orvane {
namespace {

/// Room for the slots of a small document, when no size was given.
constexpr std::size_t kLeastRoom = 64;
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

void XmlCompactTreeBuilder::Grow(std::size_t more) {
    // A plain document is too short to need more slots than an index counts; a wide tree may hold any number of nodes.
    constexpr std::size_t kMostSlots = std::numeric_limits<Index>::max();
    if (more > kMostSlots - m_tree.m_used) {
        Throw<CPExceptionInvalidArgument>("An XML document has too many nodes to be read.");
    }
    const std::size_t capacity =
        std::min(kMostSlots, std::max({kLeastRoom, kGrowth * m_tree.m_capacity, m_tree.m_used + more}));
    auto grown = std::make_unique_for_overwrite<XmlCompactSlot[]>(capacity);
    // The links count slots, not addresses, so moving the nodes and their attributes is a copy.
    static_assert(std::is_trivially_copyable_v<XmlCompactNode> && std::is_trivially_copyable_v<XmlCompactAttribute>);
    if (m_tree.m_used != 0) {
        std::memcpy(grown.get(), m_tree.m_slots.get(), m_tree.m_used * sizeof(XmlCompactSlot));
    }
    m_tree.m_slots = std::move(grown);
    m_tree.m_capacity = capacity;
}

void XmlCompactTreeBuilder::CopyNode(const XmlDomNode& node) {
    const std::span<const XmlDomAttribute> attributes = node.GetAttributes();
    // A plain tag is too short to hold more attributes than a node counts; a wide element may hold any number.
    if (attributes.size() > XmlCompactNode::kMostAttributes) {
        Throw<CPExceptionInvalidArgument>("An XML element has too many attributes to be read.");
    }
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
    const std::string_view kept = m_tree.m_decoded.emplace_back(CPStringUtils::narrowToStdString(text));
    // Only the entities of a document type can make a text longer than its document.
    if (!std::in_range<std::uint32_t>(kept.size())) {
        Throw<CPExceptionInvalidArgument>("An XML text is too long to be read.");
    }
    return kept;
}

std::string_view XmlCompactNode::GetTextView(std::string& joined) const {
    // Most elements hold one text, which needs no joining.
    const XmlCompactNode* first = HasChildren() ? Linked(m_firstChild) : nullptr;
    if (first != nullptr && first->m_nextSibling == 0 && first->GetKind() == Kind::kText) {
        return first->Text();
    }
    joined.clear();
    for (const XmlCompactNode& child : GetChildren()) {
        if (child.GetKind() == Kind::kText) {
            joined += child.Text();
        }
    }
    return joined;
}

XmlCompactTree::XmlCompactTree(XmlCompactTree&& other)
    : m_slots(std::move(other.m_slots)),
      m_used(std::exchange(other.m_used, 0)),
      m_capacity(std::exchange(other.m_capacity, 0)),
      m_decoded(std::move(other.m_decoded)) {}

XmlCompactTree& XmlCompactTree::operator=(XmlCompactTree&& other) noexcept {
    // A tree moved onto itself keeps its texts, which a move of the deque onto itself would clear.
    if (this != &other) {
        m_decoded = std::move(other.m_decoded);
        m_slots = std::move(other.m_slots);
        m_used = std::exchange(other.m_used, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

XmlCompactTree XmlCompactTree::Of(const XmlDomNode& node) {
    return XmlCompactTreeBuilder::Copy(node);
}

}  // namespace orvane
