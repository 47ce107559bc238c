#include "orvane/Platform/Xml/OrvaneXmlParser.h"

#include <utility>

#include "Platform/Xml/XmlCompactTreeBuilder.h"
#include "Platform/Xml/XmlDomBuilder.h"
#include "Platform/Xml/XmlPlainReader.h"

namespace orvane {

std::unique_ptr<XmlDomDocument> OrvaneXmlParser::parse(const std::uint8_t* bytes, std::size_t length) {
    return XmlDomBuilder(XmlDomBuilder::Encoding::kAsDeclared).Build({reinterpret_cast<const char*>(bytes), length});
}

std::unique_ptr<XmlDomDocument> OrvaneXmlParser::parse(const CPString& text) {
    return XmlDomBuilder(XmlDomBuilder::Encoding::kUtf8).Build(text.View());
}

std::unique_ptr<XmlDomDocument> OrvaneXmlParser::parse(const CXString& text) {
    return parse(CPString(text));
}

/// A text that the plain reader gives up on is read as `parse` reads it, and that rare tree is copied.
XmlCompactTree OrvaneXmlParser::parseCompact(const CPString& text) {
    {
        XmlCompactTreeBuilder builder(text.View().size());
        if (ReadPlainXml(text.View(), builder)) {
            return std::move(builder).Finish();
        }
    }  // what the plain reading built is gone before the long way begins
    const std::unique_ptr<XmlDomDocument> document = parse(text);
    const XmlDomElement* root = document->GetRootElement();
    return root != nullptr ? XmlCompactTree::Of(*root) : XmlCompactTree();
}

}  // namespace orvane
