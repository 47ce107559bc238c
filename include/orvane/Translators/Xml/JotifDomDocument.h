#pragma once

#include <memory>

#include "orvane/Platform/Export.h"
#include "orvane/Platform/Xml/XmlDomDocument.h"
#include "orvane/Translators/Xml/OrvaneDomDocument.h"

namespace orvane {

/// A document indented by one tab per level: the job ticket, the context-based restrictions and the documents with
/// a named root.
class ORVANE_API JotifDomDocument final : public OrvaneDomDocument {
public:
    static constexpr wchar_t kIndentUnit[] = L"\t";

    JotifDomDocument(std::unique_ptr<XmlDomDocument> document, bool enhanceLegibility)
        : OrvaneDomDocument(std::move(document), CXString(kIndentUnit), enhanceLegibility) {}
};

}  // namespace orvane
