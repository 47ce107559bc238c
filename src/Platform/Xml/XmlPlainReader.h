/// A reader for the plain XML in which drivers write their documents, many times faster than Expat on it.
///
/// Plain XML is ASCII without references, CDATA sections or processing instructions, with tabs and line feeds in no
/// attribute value and a few attributes to a tag, and with no carriage return but in the line ends of CR LF before the
/// root. An optional declaration of version 1.0 in UTF-8 may open it, then a document type that names the root and at
/// most a system identifier; comments may stand anywhere before the end of the root. On such a text the reader hands
/// the builder the very events that Expat would, but for white space alone before a start tag or a comment, which every
/// tree drops. At anything else, and at anything malformed, it gives up without a word, leaving what it built to be
/// thrown away: Expat then reads the text from the start and reports what is wrong.

#pragma once

#include <string_view>

namespace orvane {

class XmlDomBuilder;
class XmlCompactTreeBuilder;

/// True when the whole text was plain and well-formed and the builder holds its document.
bool ReadPlainXml(std::string_view text, XmlDomBuilder& builder);
bool ReadPlainXml(std::string_view text, XmlCompactTreeBuilder& builder);

}  // namespace orvane
