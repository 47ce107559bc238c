#include "orvane/Platform/Xml/OrvaneXmlParser.h"

#include "Platform/Xml/XmlDomBuilder.h"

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

}  // namespace orvane
