#pragma once

#include <string>

#include "orvane/Platform/Xml/XmlDomNode.h"

namespace orvane {

/// The node and all that it holds as UTF-8, by the rules of `XmlDomDocument::convertToXmlStream`.
std::string SerialiseXml(const XmlDomNode& node);

}  // namespace orvane
