#include "orvane/Platform/Xml/XmlDomDocument.h"

#include <algorithm>
#include <memory>
#include <new>
#include <type_traits>

#include "Platform/Xml/XmlCharacters.h"
#include "Platform/Xml/XmlSerialiser.h"
#include "orvane/Platform/Xml/XmlOutputCallback.h"

namespace orvane {
namespace {

constexpr std::size_t kFirstBlockSize = 16 * 1024;

template <typename Item>
Item* Allocate(std::pmr::monotonic_buffer_resource& storage, std::size_t count) {
    static_assert(std::is_trivially_destructible_v<Item>, "the storage is freed without running destructors");
    return static_cast<Item*>(storage.allocate(count * sizeof(Item), alignof(Item)));
}

}  // namespace

XmlDomDocument::XmlDomDocument() : m_storage(kFirstBlockSize, std::pmr::new_delete_resource()) {}

XmlDomElement& XmlDomDocument::CreateElement(std::wstring_view name) {
    RequireXmlName(name);
    return NewNode(XmlDomNode::Kind::kElement, Keep(name), {});
}

XmlDomNode& XmlDomDocument::CloneNode(const XmlDomNode& original) {
    XmlDomNode& copy = NewNode(original.GetKind(), Keep(original.GetName()), Keep(original.GetValue()));
    copy.m_attributes = NewAttributes(original.m_attributes.size());
    std::ranges::transform(original.m_attributes, copy.m_attributes.begin(), [this](const XmlDomAttribute& attribute) {
        return XmlDomAttribute{Keep(attribute.name), Keep(attribute.value)};
    });
    for (const XmlDomNode& child : original.GetChildren()) {
        copy.AppendChild(CloneNode(child));
    }
    return copy;
}

void XmlDomDocument::convertToXmlStream(XmlOutputCallback& output) const {
    if (m_root != nullptr) {
        output.HandleOutput(m_prolog);
        output.HandleOutput(SerialiseXml(*m_root));
    }
    output.DoProcessingAtEndOfXmlOutput();
}

XmlDomNode& XmlDomDocument::NewNode(XmlDomNode::Kind kind, std::wstring_view name, std::wstring_view value) {
    return *new (Allocate<XmlDomNode>(m_storage, 1)) XmlDomNode(*this, kind, name, value);
}

std::span<XmlDomAttribute> XmlDomDocument::NewAttributes(std::size_t count) {
    if (count == 0) {
        return {};
    }
    XmlDomAttribute* attributes = Allocate<XmlDomAttribute>(m_storage, count);
    std::uninitialized_default_construct_n(attributes, count);
    return {attributes, count};
}

std::wstring_view XmlDomDocument::Keep(std::wstring_view text) {
    wchar_t* copy = Allocate<wchar_t>(m_storage, text.size());
    return {copy, text.copy(copy, text.size())};
}

/// Nearly all of a document is ASCII, which needs no decoding and no temporary: it is copied as it is checked. Where a
/// character beyond ASCII turns up, the copy so far stays unused in the storage until the document goes.
std::wstring_view XmlDomDocument::KeepWidened(std::string_view utf8) {
    wchar_t* copy = Allocate<wchar_t>(m_storage, utf8.size());
    for (std::size_t index = 0; index < utf8.size(); ++index) {
        if (static_cast<unsigned char>(utf8[index]) > kLastAscii) {
            return Keep(CXString(utf8).View());
        }
        copy[index] = utf8[index];
    }
    return {copy, utf8.size()};
}

}  // namespace orvane
