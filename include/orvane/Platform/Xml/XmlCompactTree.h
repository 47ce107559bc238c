/// A document for a reader that walks it once: its nodes lie in one array and its texts are UTF-8 views.
///
/// It holds, node for node, what an `XmlDomDocument` of the same text holds from its root down, with the same names,
/// values and attributes in the same order, in UTF-8. The texts of a plain document are views into the text that was
/// read, which must outlive the tree; the texts that a reading decodes live in the tree itself. A tree is read only.

#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "orvane/Platform/Export.h"
#include "orvane/Platform/Xml/XmlDomNode.h"

namespace orvane {

struct XmlCompactAttribute {
    std::string_view name;
    std::string_view value;
};

/// The unit in which a tree lays out its nodes and their attributes, and in which a node's links count.
struct alignas(8) XmlCompactSlot {
    std::byte bytes[8];
};

/// An element, a text or a comment of an `XmlCompactTree`. An element's attributes lie right after it, and its links
/// count the slots from it to the linked node, which always lies after it, so a node is read without the tree at hand.
/// A node is therefore read only where its tree holds it, by reference: it cannot be copied or moved out of the tree.
class ORVANE_API XmlCompactNode {
public:
    using Kind = XmlDomNode::Kind;

    static constexpr std::string_view kTextName = "#text";
    static constexpr std::string_view kCommentName = "#comment";

    /// The children of a node in document order, for a range-based `for`.
    class Children {
    public:
        explicit Children(const XmlCompactNode* first) noexcept : m_node(first) {}

        Children begin() const noexcept { return *this; }
        Children end() const noexcept { return Children(nullptr); }

        const XmlCompactNode& operator*() const noexcept { return *m_node; }
        void operator++() noexcept { m_node = m_node->NextSibling(); }
        bool operator==(const Children&) const = default;

    private:
        const XmlCompactNode* m_node;
    };

    Kind GetKind() const noexcept { return static_cast<Kind>(m_kindAndAttributeCount & kKindMask); }
    bool IsElement() const noexcept { return GetKind() == Kind::kElement; }

    /// An element's own name, `kCommentName` for a comment, else `kTextName`. Inline, as a reader asks it of every
    /// node it walks.
    std::string_view GetName() const noexcept {
        return IsElement() ? Text() : GetKind() == Kind::kComment ? kCommentName : kTextName;
    }
    /// The characters of a node that is not an element; empty for an element.
    std::string_view GetValue() const noexcept { return IsElement() ? std::string_view() : Text(); }
    /// The texts directly inside an element, joined and untrimmed, comments left out: without a copy where the
    /// element holds at most one, else joined into `joined`, which the view then refers to.
    std::string_view GetTextView(std::string& joined) const;

    /// In the order in which they were read.
    std::span<const XmlCompactAttribute> GetAttributes() const noexcept {
        const std::uint32_t count = m_kindAndAttributeCount >> kKindBits;
        // Only a node with attributes has them lying after it.
        if (count == 0) {
            return {};
        }
        return {std::launder(reinterpret_cast<const XmlCompactAttribute*>(this + 1)), count};
    }
    /// Inline, so that a name the caller writes as a literal is compared at its known length.
    std::optional<std::string_view> GetAttribute(std::string_view name) const noexcept {
        for (const XmlCompactAttribute& attribute : GetAttributes()) {
            if (attribute.name == name) {
                return attribute.value;
            }
        }
        return std::nullopt;
    }

    bool HasChildren() const noexcept { return m_firstChild != 0; }
    Children GetChildren() const noexcept { return Children(HasChildren() ? Linked(m_firstChild) : nullptr); }

private:
    friend class XmlCompactTreeBuilder;

    // Trivial, so that a tree's slots are moved as bytes when they grow.
    XmlCompactNode(const XmlCompactNode&) = default;
    XmlCompactNode(XmlCompactNode&&) = default;
    XmlCompactNode& operator=(const XmlCompactNode&) = default;
    XmlCompactNode& operator=(XmlCompactNode&&) = default;

    /// The kind takes the low bits of the word that holds the number of attributes.
    static constexpr unsigned kKindBits = 2;
    static constexpr std::uint32_t kKindMask = (1U << kKindBits) - 1;
    static_assert(static_cast<std::uint32_t>(Kind::kLayout) <= kKindMask, "every kind fits its bits");
    /// The count of attributes takes the other bits.
    static constexpr std::size_t kMostAttributes = std::numeric_limits<std::uint32_t>::max() >> kKindBits;

    XmlCompactNode(Kind kind, std::string_view text, std::uint32_t attributeCount) noexcept
        : m_text(text.data()),
          m_textSize(static_cast<std::uint32_t>(text.size())),
          m_kindAndAttributeCount(static_cast<std::uint32_t>(kind) | attributeCount << kKindBits) {}

    std::string_view Text() const noexcept { return {m_text, m_textSize}; }
    const XmlCompactNode* Linked(std::uint32_t slots) const noexcept {
        return std::launder(
            reinterpret_cast<const XmlCompactNode*>(reinterpret_cast<const XmlCompactSlot*>(this) + slots));
    }
    const XmlCompactNode* NextSibling() const noexcept { return m_nextSibling != 0 ? Linked(m_nextSibling) : nullptr; }

    /// An element's name, or the characters of another node. A text of a plain document is shorter than the document,
    /// whose size fits an `int`; a text copied from a wide tree is checked to fit when the tree keeps it.
    const char* m_text;
    std::uint32_t m_textSize;
    /// How many slots on the first child and the next sibling lie; 0 for none.
    std::uint32_t m_firstChild = 0;
    std::uint32_t m_nextSibling = 0;
    std::uint32_t m_kindAndAttributeCount;
};

class ORVANE_API XmlCompactTree {
public:
    XmlCompactTree() = default;
    /// A move may allocate, as the decoded texts' container does. It leaves the other tree empty.
    XmlCompactTree(XmlCompactTree&& other);
    /// Leaves the other tree empty, unless it is this tree, which stays as it was.
    XmlCompactTree& operator=(XmlCompactTree&& other) noexcept;
    XmlCompactTree(const XmlCompactTree&) = delete;
    XmlCompactTree& operator=(const XmlCompactTree&) = delete;

    /// The same node and all that it holds, its texts in UTF-8 kept by the tree: the one way to a compact tree from a
    /// wide one.
    static XmlCompactTree Of(const XmlDomNode& node);

    /// The root, or null when the text ended before any element began.
    const XmlCompactNode* GetRoot() const noexcept {
        return m_used == 0 ? nullptr : std::launder(reinterpret_cast<const XmlCompactNode*>(m_slots.get()));
    }

private:
    friend class XmlCompactTreeBuilder;

    /// The nodes in document order, each followed by its attributes; the slots past `m_used` are not yet written.
    std::unique_ptr<XmlCompactSlot[]> m_slots;
    std::size_t m_used = 0;
    std::size_t m_capacity = 0;
    /// Texts that are not views into the text that was read. A deque, so that each stays where it is as more come.
    std::deque<std::string> m_decoded;
};

}  // namespace orvane
