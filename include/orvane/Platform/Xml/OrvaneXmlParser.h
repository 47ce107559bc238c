#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "orvane/Platform/CPString.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Platform/Xml/XmlCompactTree.h"
#include "orvane/Platform/Xml/XmlDomDocument.h"

namespace orvane {

/// Reads XML that nobody vouches for.
///
/// Nothing is validated, a prefix is just part of a name, and nothing outside the text is ever opened. Adjacent
/// pieces of text become one node. White space between tags is dropped unless it is all that its element holds.
/// Comments inside the root are kept; processing instructions are not.
///
/// A text that is malformed, nests deeper than `kMaxDepth`, declares an entity or an attribute's default, or refers,
/// in text or in an attribute alike, to an entity that XML does not predefine raises `CPExceptionInvalidArgument`.
/// The message gives the line and the column and never quotes the text, which may hold a password. A text that merely
/// ends before its first element gives a document without a root.
class ORVANE_API OrvaneXmlParser {
public:
    static constexpr std::size_t kMaxDepth = 256;

    /// Bytes in UTF-8, UTF-16 or ISO 8859-1, as their byte-order mark or their declaration says.
    static std::unique_ptr<XmlDomDocument> parse(const std::uint8_t* bytes, std::size_t length);

    /// Text that is decoded already, whichever encoding its declaration names.
    static std::unique_ptr<XmlDomDocument> parse(const CPString& text);
    static std::unique_ptr<XmlDomDocument> parse(const CXString& text);
    /// The tree of the document that `parse` gives for the text, raising what it raises. The tree refers to the text,
    /// which must outlive it.
    static XmlCompactTree parseCompact(const CPString& text);
    /// A text that ends with the call would leave the tree's views dangling.
    static XmlCompactTree parseCompact(CPString&& text) = delete;
};

}  // namespace orvane
