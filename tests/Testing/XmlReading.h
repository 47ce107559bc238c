/// What a caller can observe of reading an XML text, as one text that two readings can be compared by.
///
/// Texts that are plain XML are read by a fast reader of their own, any other by Expat; a byte-order mark is not
/// plain and adds nothing to the tree, so `ReadTheLongWay` has Expat read the very same text.

#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "orvane/Platform/CPException.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Xml/OrvaneXmlParser.h"
#include "orvane/Platform/Xml/XmlCompactTree.h"
#include "orvane/Platform/Xml/XmlOutputCallback.h"

namespace orvane::testing_xml {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

/// Quoted, with every character outside printable ASCII, the quote and the backslash given by its number, so that
/// no two texts look alike.
template <typename Character>
std::string Quoted(std::basic_string_view<Character> text) {
    constexpr std::uint32_t kFirstPrintable = ' ';
    constexpr std::uint32_t kLastPrintable = '~';
    std::string quoted = "\"";
    for (const Character character : text) {
        const auto code = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Character>>(character));
        if (code >= kFirstPrintable && code <= kLastPrintable && code != '"' && code != '\\') {
            quoted += static_cast<char>(code);
        } else {
            char number[sizeof("\\u{ffffffff}")];
            std::snprintf(number, sizeof(number), "\\u{%x}", static_cast<unsigned>(code));
            quoted += number;
        }
    }
    return quoted + "\"";
}

/// A node's text as `Quoted` gives it: a wide tree's as it is, a compact tree's read as UTF-8, so that the two trees
/// of one document describe alike.
inline std::string QuotedText(std::wstring_view text) {
    return Quoted(text);
}
inline std::string QuotedText(std::string_view utf8) {
    return Quoted(CXString(utf8).View());
}

/// One node a line, indented by its depth: its kind, an element's name and attributes in order, another's value.
template <typename Node>
void DescribeNode(const Node& node, const std::string& indentation, std::string& description) {
    constexpr const char* kKindNames[] = {"element", "text", "comment", "layout"};
    description += indentation + kKindNames[static_cast<int>(node.GetKind())] + " " + QuotedText(node.GetName());
    if (!node.IsElement()) {
        description += " " + QuotedText(node.GetValue());
    }
    for (const auto& attribute : node.GetAttributes()) {
        description += " " + QuotedText(attribute.name) + "=" + QuotedText(attribute.value);
    }
    description += "\n";
    for (const Node& child : node.GetChildren()) {
        DescribeNode(child, indentation + "  ", description);
    }
}

/// The document as it is written, which alone shows what preceded the root, and then every node exactly.
inline std::string Describe(const XmlDomDocument& document) {
    CPString written;
    XmlOutputUtf8StringCallback output(written);
    document.convertToXmlStream(output);
    std::string description = "written " + Quoted(written.View()) + "\n";
    if (document.GetRootElement() != nullptr) {
        DescribeNode(*document.GetRootElement(), "", description);
    }
    return description;
}

inline constexpr std::string_view kRefused = "refused: ";

/// The description of the document that the text gives, or the message with which the text is refused.
inline std::string Read(std::string_view text) {
    try {
        return Describe(*OrvaneXmlParser::parse(CPString(text)));
    } catch (const CPExceptionInvalidArgument& refusal) {
        return std::string(kRefused) + refusal.what();
    }
}

/// Every node of the document that the text gives, or the message with which the text is refused.
inline std::string ReadNodes(std::string_view text) {
    try {
        const std::unique_ptr<XmlDomDocument> document = OrvaneXmlParser::parse(CPString(text));
        std::string description;
        if (document->GetRootElement() != nullptr) {
            DescribeNode(*document->GetRootElement(), "", description);
        }
        return description;
    } catch (const CPExceptionInvalidArgument& refusal) {
        return std::string(kRefused) + refusal.what();
    }
}

/// The same for the compact tree of the text.
inline std::string ReadCompact(std::string_view text) {
    try {
        const CPString kept(text);
        const XmlCompactTree tree = OrvaneXmlParser::parseCompact(kept);
        std::string description;
        if (tree.GetRoot() != nullptr) {
            DescribeNode(*tree.GetRoot(), "", description);
        }
        return description;
    } catch (const CPExceptionInvalidArgument& refusal) {
        return std::string(kRefused) + refusal.what();
    }
}

/// The mark takes a column of the first line, which a refusal there counts.
inline std::string ReadTheLongWay(std::string_view text) {
    const std::string firstLine = std::string(kRefused) + "XML error at line 1, column ";
    std::string outcome = Read(std::string(kUtf8ByteOrderMark).append(text));
    if (outcome.starts_with(firstLine)) {
        const std::size_t digits = outcome.find(':', firstLine.size()) - firstLine.size();
        outcome.replace(firstLine.size(), digits,
                        std::to_string(std::stoul(outcome.substr(firstLine.size(), digits)) - 1));
    }
    return outcome;
}

}  // namespace orvane::testing_xml
