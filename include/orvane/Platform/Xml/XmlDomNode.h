#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class XmlDomDocument;

struct XmlDomAttribute {
    std::wstring_view name;
    std::wstring_view value;
};

/// The children of a node in document order, for a range-based `for`.
template <typename Node>
class XmlDomChildren {
public:
    explicit XmlDomChildren(Node* first) noexcept : m_node(first) {}

    XmlDomChildren begin() const noexcept { return *this; }
    XmlDomChildren end() const noexcept { return XmlDomChildren(nullptr); }

    Node& operator*() const noexcept { return *m_node; }
    void operator++() noexcept { m_node = m_node->m_nextSibling; }
    bool operator==(const XmlDomChildren&) const = default;

private:
    Node* m_node;
};

/// An element, a text or a comment of an `XmlDomDocument`, which makes and owns it.
///
/// A node, and every text view that it hands out, stays valid for as long as its document; the one exception is a
/// view from `GetTextView` that refers to the caller's `joined`, which lives as long as that string is left unchanged.
class ORVANE_API XmlDomNode {
public:
    enum class Kind : std::uint8_t {
        kElement,
        kText,
        kComment,
        /// White space that a writer adds for legibility. Unlike a text, it keeps its line breaks when serialised.
        kLayout,
    };

    static constexpr std::wstring_view kTextName = L"#text";
    static constexpr std::wstring_view kCommentName = L"#comment";

    XmlDomNode(const XmlDomNode&) = delete;
    XmlDomNode& operator=(const XmlDomNode&) = delete;

    Kind GetKind() const noexcept { return m_kind; }
    bool IsElement() const noexcept { return m_kind == Kind::kElement; }

    /// An element's own name, `kCommentName` for a comment, else `kTextName`.
    std::wstring_view GetName() const noexcept { return m_name; }
    /// The characters of a node that is not an element.
    std::wstring_view GetValue() const noexcept { return m_value; }
    /// The texts directly inside an element, joined and untrimmed. Comments do not count.
    CXString GetTextValue() const;
    /// The same texts without a copy where the element holds at most one; texts that must be joined are joined into
    /// `joined`, which the view then refers to.
    std::wstring_view GetTextView(std::wstring& joined) const;

    /// In the order in which they were read or first set.
    std::span<const XmlDomAttribute> GetAttributes() const noexcept { return m_attributes; }
    std::optional<std::wstring_view> GetAttribute(std::wstring_view name) const noexcept;
    /// Raises `CPExceptionInvalidArgument` when XML does not allow the name.
    void SetAttribute(std::wstring_view name, std::wstring_view value);

    bool HasChildren() const noexcept { return m_firstChild != nullptr; }
    XmlDomChildren<const XmlDomNode> GetChildren() const noexcept {
        return XmlDomChildren<const XmlDomNode>(m_firstChild);
    }
    XmlDomChildren<XmlDomNode> GetChildren() noexcept { return XmlDomChildren<XmlDomNode>(m_firstChild); }
    std::uint32_t GetChildElementCount() const noexcept { return m_childElementCount; }

    /// The first child element of that name, or null.
    const XmlDomNode* FindNamedChildElementNode(std::wstring_view name) const noexcept;
    /// The first element of that name at any depth below this one, in document order, or null.
    const XmlDomNode* FindNamedChildElementNodeRecursive(std::wstring_view name) const noexcept;

    /// Appends a node of the same document that has no parent yet, and returns it.
    XmlDomNode& AppendChild(XmlDomNode& child) noexcept;
    void AppendText(std::wstring_view text);
    void AppendLayout(std::wstring_view whiteSpace);

    /// Adds the indentation to the end of every layout node below this one. Texts are left alone.
    void IndentLayout(std::wstring_view indentation);

private:
    friend class XmlDomBuilder;
    friend class XmlDomDocument;
    template <typename>
    friend class XmlDomChildren;

    XmlDomNode(XmlDomDocument& document, Kind kind, std::wstring_view name, std::wstring_view value) noexcept
        : m_document(document), m_name(name), m_value(value), m_kind(kind) {}

    XmlDomDocument& m_document;
    std::wstring_view m_name;
    std::wstring_view m_value;
    std::span<XmlDomAttribute> m_attributes;
    XmlDomNode* m_firstChild = nullptr;
    XmlDomNode* m_lastChild = nullptr;
    XmlDomNode* m_nextSibling = nullptr;
    std::uint32_t m_childElementCount = 0;
    Kind m_kind;
};

/// A node that is known to be an element.
using XmlDomElement = XmlDomNode;

}  // namespace orvane
