#include "orvane/Platform/Xml/XmlDomNode.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Platform/Xml/XmlCharacters.h"
#include "orvane/Platform/Xml/XmlDomDocument.h"

namespace orvane {

CXString XmlDomNode::GetTextValue() const {
    std::wstring joined;
    const std::wstring_view text = GetTextView(joined);
    return text.data() == joined.data() ? CXString(std::move(joined)) : CXString(text);
}

std::wstring_view XmlDomNode::GetTextView(std::wstring& joined) const {
    // Most elements hold one text, which needs no joining.
    if (m_firstChild != nullptr && m_firstChild == m_lastChild && m_firstChild->m_kind == Kind::kText) {
        return m_firstChild->m_value;
    }
    joined.clear();
    for (const XmlDomNode& child : GetChildren()) {
        if (child.m_kind == Kind::kText) {
            joined += child.m_value;
        }
    }
    return joined;
}

std::optional<std::wstring_view> XmlDomNode::GetAttribute(std::wstring_view name) const noexcept {
    const auto found = std::ranges::find(m_attributes, name, &XmlDomAttribute::name);
    return found != m_attributes.end() ? std::optional(found->value) : std::nullopt;
}

void XmlDomNode::SetAttribute(std::wstring_view name, std::wstring_view value) {
    const auto found = std::ranges::find(m_attributes, name, &XmlDomAttribute::name);
    if (found != m_attributes.end()) {
        found->value = m_document.Keep(value);
        return;
    }
    RequireXmlName(name);
    const std::span<XmlDomAttribute> attributes = m_document.NewAttributes(m_attributes.size() + 1);
    std::ranges::copy(m_attributes, attributes.begin());
    attributes.back() = {m_document.Keep(name), m_document.Keep(value)};
    m_attributes = attributes;
}

const XmlDomNode* XmlDomNode::FindNamedChildElementNode(std::wstring_view name) const noexcept {
    for (const XmlDomNode& child : GetChildren()) {
        if (child.IsElement() && child.m_name == name) {
            return &child;
        }
    }
    return nullptr;
}

const XmlDomNode* XmlDomNode::FindNamedChildElementNodeRecursive(std::wstring_view name) const noexcept {
    for (const XmlDomNode& child : GetChildren()) {
        if (child.IsElement() && child.m_name == name) {
            return &child;
        }
        if (const XmlDomNode* found = child.FindNamedChildElementNodeRecursive(name)) {
            return found;
        }
    }
    return nullptr;
}

XmlDomNode& XmlDomNode::AppendChild(XmlDomNode& child) noexcept {
    XmlDomNode*& link = HasChildren() ? m_lastChild->m_nextSibling : m_firstChild;
    link = &child;
    m_lastChild = &child;
    if (child.IsElement()) {
        ++m_childElementCount;
    }
    return child;
}

void XmlDomNode::AppendText(std::wstring_view text) {
    AppendChild(m_document.NewNode(Kind::kText, kTextName, m_document.Keep(text)));
}

void XmlDomNode::AppendLayout(std::wstring_view whiteSpace) {
    AppendChild(m_document.NewNode(Kind::kLayout, kTextName, m_document.Keep(whiteSpace)));
}

void XmlDomNode::IndentLayout(std::wstring_view indentation) {
    for (XmlDomNode& child : GetChildren()) {
        if (child.m_kind == Kind::kLayout) {
            child.m_value = m_document.Keep(std::wstring(child.m_value).append(indentation));
        }
        child.IndentLayout(indentation);
    }
}

}  // namespace orvane
