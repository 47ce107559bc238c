/*
 * Checks the document tree when it is changed, searched, copied and written out. Parse makes a
 * document from a text, a test may change it through its root element, and Written runs
 * convertToXmlStream into an output callback and gives back the text. The callback decides the
 * form of the output, plain UTF-8 by default or lines that each start with @PJL COMMENT.
 */
#include "orvane/Platform/Xml/XmlDomDocument.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "orvane/Platform/CPException.h"
#include "orvane/Platform/Xml/OrvaneXmlParser.h"
#include "orvane/Platform/Xml/XmlOutputCallback.h"

namespace orvane {
namespace {

std::unique_ptr<XmlDomDocument> Parse(const CPString& text) {
    return OrvaneXmlParser::parse(text);
}

template <typename Callback = XmlOutputUtf8StringCallback>
std::string Written(const XmlDomDocument& document) {
    CPString text;
    Callback output(text);
    document.convertToXmlStream(output);
    return std::string(text.View());
}

std::unique_ptr<XmlDomDocument> WithValue(std::wstring_view value) {
    auto document = Parse("<a/>");
    // The same value goes in as attribute and as text, because the two are escaped by different
    // rules.
    document->GetRootElement()->SetAttribute(L"x", value);
    document->GetRootElement()->AppendText(value);
    return document;
}

TEST(XmlDomDocument, AnUntouchedTemplateIsWrittenToTheByte) {
    for (const char* text : {
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE jotif SYSTEM \"jotif-v02081.dtd\">\r\n"
             "<jotif version=\"1.0\" semtra-version=\"2.07\" xml:lang=\"en-US\"></jotif>",
             "<?xml version=\"1.0\" encoding=\"utf-8\"?><tolvic semtra-version=\"2.07\" version=\"3.0\"> </tolvic>",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Store xmlns:xsi=\"urn:x\"> </Store>",
             "<!--one--><a><!--two--></a>",
         }) {
        EXPECT_EQ(Written(*Parse(text)), text);
    }
}

TEST(XmlDomDocument, TheDeclarationNamesTheEncodingThatIsWritten) {
    const ByteBuffer latin("<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9</a>");
    EXPECT_EQ(Written(*OrvaneXmlParser::parse(latin.data(), latin.size())),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>é</a>");
}

TEST(XmlDomDocument, ValuesAreEscapedAndReadBackUnchanged) {
    // Tab and line feed are escaped in the attribute, since XML reads them there as spaces when
    // they stand unescaped. The carriage return is escaped in both places, as a reader would turn
    // CR LF into a single line feed.
    const std::wstring value = L" <&]]>\"'\t\r\né\U0001F5A8 ";
    const std::string text = Written(*WithValue(value));
    EXPECT_EQ(text,
              "<a x=\" &lt;&amp;]]&gt;&quot;'&#9;&#13;&#10;é\U0001F5A8 \">"
              " &lt;&amp;]]&gt;\"'\t&#13;&#10;é\U0001F5A8 </a>");

    const auto again = Parse(text);
    EXPECT_EQ(again->GetRootElement()->GetAttribute(L"x"), value);
    EXPECT_EQ(again->GetRootElement()->GetTextValue(), CXString(value));
}

TEST(XmlDomDocument, ACharacterThatXmlForbidsIsNeverWritten) {
    for (const int forbidden : {0x00, 0x08, 0x0C, 0x1B, 0xD800, 0xDC80, 0xDFFF, 0xFFFE, 0xFFFF}) {
        // The list of three characters keeps a zero in the middle, where a literal would end. Each
        // surrogate stands alone here, with no partner beside it, and is replaced like the other
        // forbidden characters.
        const std::wstring value = {L'1', static_cast<wchar_t>(forbidden), L'2'};
        EXPECT_EQ(Written(*WithValue(value)), "<a x=\"1\uFFFD2\">1\uFFFD2</a>") << forbidden;
    }
}

TEST(XmlDomDocument, ANameThatXmlForbidsIsRefused) {
    const auto document = Parse("<a/>");
    // The multiplication sign U+00D7 lies between accented letters that XML allows in names, but
    // is itself left out.
    for (const wchar_t* name : {L"", L"2-up", L"-a", L"a b", L"a>", L"a\x1B", L"a\n", L"a\u00D7"}) {
        EXPECT_THROW(document->CreateElement(name), CPExceptionInvalidArgument);
        EXPECT_THROW(document->GetRootElement()->SetAttribute(name, L""), CPExceptionInvalidArgument);
    }
    EXPECT_NO_THROW(document->CreateElement(L"_xml:Größe-2.b"));
}

TEST(XmlDomDocument, AttributesKeepTheOrderInWhichTheyWereFirstSet) {
    const auto document = Parse("<a z='1' y='2'/>");
    document->GetRootElement()->SetAttribute(L"x", L"3");
    // Setting z again changes its value in place, so it stays first. An empty value is still a
    // value and differs from the nullopt of an attribute that was never set.
    document->GetRootElement()->SetAttribute(L"z", L"");
    EXPECT_EQ(Written(*document), "<a z=\"\" y=\"2\" x=\"3\"></a>");
    EXPECT_EQ(document->GetRootElement()->GetAttribute(L"z"), L"");
    EXPECT_EQ(document->GetRootElement()->GetAttribute(L"w"), std::nullopt);
}

TEST(XmlDomDocument, OnlyLayoutBreaksLinesAndIsIndented) {
    const auto document = Parse("<a/>");
    XmlDomElement& root = *document->GetRootElement();
    root.AppendLayout(L"\r\n");
    XmlDomElement& child = root.AppendChild(document->CreateElement(L"b"));
    child.AppendText(L"\r\n\t");
    child.AppendLayout(L"\r\n ");
    // The indent goes behind each layout, also inside the child: its line break and space become
    // line break, space and tab. The child's text has a line break too, but is left alone and
    // written as references.
    root.IndentLayout(L"\t");
    EXPECT_EQ(Written(*document), "<a>\r\n\t<b>&#13;&#10;\t\r\n \t</b></a>");
}

TEST(XmlDomDocument, ElementsAreCountedAndFoundPastTextsAndComments) {
    const auto document = Parse("<a>x<!--c--><b><c>deep</c></b>y<c>shallow</c></a>");
    const XmlDomElement& root = *document->GetRootElement();
    EXPECT_EQ(root.GetChildElementCount(), 2u);
    EXPECT_EQ(root.GetTextValue(), L"xy");
    EXPECT_EQ(root.FindNamedChildElementNode(L"c")->GetTextValue(), L"shallow");
    // The recursive search goes down into b before it reaches the next sibling, so the nested c is
    // found first.
    EXPECT_EQ(root.FindNamedChildElementNodeRecursive(L"c")->GetTextValue(), L"deep");
    EXPECT_EQ(root.FindNamedChildElementNode(L"#comment"), nullptr);
    EXPECT_EQ(root.FindNamedChildElementNodeRecursive(L"a"), nullptr);

    // A view of the texts is the text itself where there is one, and the joined texts otherwise.
    std::wstring joined = L"left over";
    const XmlDomElement& shallow = *root.FindNamedChildElementNode(L"c");
    // The equal addresses show that a single text is not copied, so its view lasts no longer than
    // the node's value does.
    EXPECT_EQ(shallow.GetTextView(joined).data(), (*shallow.GetChildren().begin()).GetValue().data());
    EXPECT_EQ(root.GetTextView(joined), L"xy");
    EXPECT_EQ(root.FindNamedChildElementNode(L"b")->GetTextView(joined), L"");
}

TEST(XmlDomDocument, ACloneIsDeepAndIndependent) {
    const auto document = Parse("<a><b x='1'><c>t</c></b><d/></a>");
    XmlDomElement& root = *document->GetRootElement();
    // AppendChild gives back the element now in the tree, so x changes on the copy alone.
    root.AppendChild(document->CloneNode(*root.FindNamedChildElementNode(L"b"))).SetAttribute(L"x", L"2");
    EXPECT_EQ(Written(*document), "<a><b x=\"1\"><c>t</c></b><d></d><b x=\"2\"><c>t</c></b></a>");
}

TEST(XmlOutputCallback, NoValueCanLeaveItsCommentLine) {
    const auto document = Parse("<!--1-->\r\n<!--2-->\n\n<!--3-->\r<a/>");
    // The line break in the text becomes references and stays on its comment line, while the
    // layout's line break starts a new line with a prefix of its own.
    document->GetRootElement()->AppendText(L"\r\n@PJL EOJ\x1B%-12345X");
    document->GetRootElement()->AppendLayout(L"\r\n");
    EXPECT_EQ(Written<XmlOutputEscapedQcptUtf8StringCallback>(*document),
              "@PJL COMMENT <!--1-->\r\n"
              "@PJL COMMENT <!--2-->\r\n"
              "@PJL COMMENT \r\n"
              "@PJL COMMENT <!--3-->\r\n"
              "@PJL COMMENT <a>&#13;&#10;@PJL EOJ\uFFFD%-12345X\r\n"
              "@PJL COMMENT </a>\r\n");
}

TEST(XmlOutputCallback, TheDestinationIsReplacedOnlyAtTheEnd) {
    ByteBuffer destination("old");
    XmlOutputEscapedQcptBufferCallback output(destination);
    output.HandleOutput("<a>\r");
    // The line end is split over two calls and must still count as one.
    output.HandleOutput("\n</a>\r\n");
    EXPECT_EQ(destination.View(), "old");
    output.DoProcessingAtEndOfXmlOutput();
    EXPECT_EQ(destination.View(), "@PJL COMMENT <a>\r\n@PJL COMMENT </a>\r\n");
}

}  // namespace
}  // namespace orvane
