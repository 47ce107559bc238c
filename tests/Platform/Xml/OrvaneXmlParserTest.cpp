/*
 * Reads XML texts and compares the resulting trees, or the message of a refusal, with what is
 * expected, each written as a one-line string. Read passes a text as bytes to
 * OrvaneXmlParser::parse and hands the document to Describe, which walks it from the root; a
 * refusal leaves Read as a CPExceptionInvalidArgument. The helpers of testing_xml give the outcome
 * for the same text by other routes, so that the routes can be held against each other. The tests
 * cover trees, refusals, the places named in messages and the time that one large tag takes.
 */
#include "orvane/Platform/Xml/OrvaneXmlParser.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "Testing/XmlReading.h"
#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::ThrowsMessage;

/// As in `a(x=1)['text' b[]]`.
std::string Describe(const XmlDomNode& node) {
    const auto narrow = [](std::wstring_view text) { return CXString(text).ToUtf8(); };
    if (!node.IsElement()) {
        // A text is shown by its value alone and another node by name and value, so <!--in-->
        // gives #comment'in' and cannot be taken for the text 'in'.
        return (node.GetName() == L"#text" ? "" : narrow(node.GetName())) + "'" + narrow(node.GetValue()) + "'";
    }
    std::string description = narrow(node.GetName());
    for (const XmlDomAttribute& attribute : node.GetAttributes()) {
        description += "(" + narrow(attribute.name) + "=" + narrow(attribute.value) + ")";
    }
    std::string children;
    for (const XmlDomNode& child : node.GetChildren()) {
        children += (children.empty() ? "" : " ") + Describe(child);
    }
    return description + "[" + children + "]";
}

std::string Describe(const std::unique_ptr<XmlDomDocument>& document) {
    // A text without a root element gives a document whose root is null, not a failure, so the
    // pointer is tested first.
    return document->GetRootElement() != nullptr ? Describe(*document->GetRootElement()) : "no root";
}

std::string Read(std::string_view text) {
    // The text goes in as raw bytes, so the parser has to find the encoding by itself. The size is
    // passed along, which lets a text contain zero bytes.
    const ByteBuffer bytes(text);
    return Describe(OrvaneXmlParser::parse(bytes.data(), bytes.size()));
}

std::string Nested(std::size_t depth) {
    std::string opening;
    std::string closing;
    // A depth of 2 gives <a><a></a></a>. Each opening tag is three characters long, which the
    // tests use to work out columns and offsets.
    for (std::size_t level = 0; level < depth; ++level) {
        opening += "<a>";
        closing += "</a>";
    }
    return opening + closing;
}

TEST(OrvaneXmlParser, BuildsTheTreeThatReadersExpect) {
    // White space between elements or comments is dropped, but white space that is all an element
    // holds is kept, as is the space inside a text such as ' y'. Character data, CDATA and
    // references join into one text, even across a processing instruction. In the fourth case
    // &#13; stays a carriage return while the CR LF after it is read as a line feed, which gives
    // \r\n.
    const std::pair<const char*, const char*> cases[] = {
        {"<a z='1' xml:lang='en' p:b='&lt;'/>", "a(z=1)(xml:lang=en)(p:b=<)[]"},
        {"<a>\r\n\t<b/> <c></c>\n</a>", "a[b[] c[]]"},
        {"<a> \t</a>", "a[' \t']"},
        {"<a> x&amp;<![CDATA[<y>]]><?pi?>&#13;\r\nz </a>", "a[' x&<y>\r\nz ']"},
        {"<a>x<b/> y</a>", "a['x' b[] ' y']"},
        {"<!--before--><a> <!--in--> </a><!--after-->\n", "a[#comment'in']"},
        {"<!DOCTYPE a SYSTEM 'missing.dtd'><a/>", "a[]"},
        {"<!DOCTYPE a [<!ELEMENT a (b)><!ATTLIST a x CDATA #REQUIRED><!--<!ENTITY-->]><a/>", "a[]"},
        {"<é>\U0001F5A8</é>", "é['\U0001F5A8']"},
        {"", "no root"},
        {"<?xml version='1.0'?>\n<!-- nothing -->\n", "no root"},
    };
    for (const auto& [text, tree] : cases) {
        EXPECT_EQ(Read(text), tree) << text;
        EXPECT_EQ(testing_xml::ReadCompact(text), testing_xml::ReadNodes(text)) << text;
    }
}

/// As in `<a x='1'>`: an element of that many attributes, named by their numbers.
std::string ManyAttributes(std::size_t count, std::string_view last) {
    std::string tag = "<a";
    for (std::size_t index = 0; index < count; ++index) {
        tag += " a" + std::to_string(index) + "='v'";
    }
    // What is passed as last stands just before the end of the tag: a count of 2 with a further
    // a0='v' gives <a a0='v' a1='v' a0='v'/>, where the repeated name is as far from the first as
    // the tag allows.
    return tag.append(last).append("/>");
}

/// As in `<a><b x='0' y='0'/><b x='1' y='1'/></a>`: more attributes for its size than a document usually holds.
std::string DenseAttributes(std::size_t elements) {
    std::string text = "<a>";
    for (std::size_t index = 0; index < elements; ++index) {
        const std::string value = std::to_string(index);
        text += "<b x='" + value + "' y='" + value + "'/>";
    }
    return text + "</a>";
}

/// Each text is read as a caller reads it and again by Expat alone, which must give the same tree or the same refusal.
TEST(OrvaneXmlParser, EveryTextGivesWhatTheLongWayGives) {
    constexpr std::size_t kManyAttributes = 2000;
    constexpr std::size_t kManyElements = 300;
    // The plain reader's own limit (its `kMostAttributes`): a tag of more is read the long way.
    constexpr std::size_t kMostPlainAttributes = 32;
    // The cases carry no expected result, since the second way of reading supplies it; a new case
    // needs only its text. The text with a zero byte is built with its length, 8 for three, one
    // and four characters, because the literal alone would end at the zero.
    const std::string cases[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--\n  The rules.\n-->\n<rules version=\"1.0\">\n"
        "  <!-- heavy paper -->\n  <rule type=\"restriction\" id=\"r1\">\n    <if>\n"
        "      <attribute attribute-name=\"media-weight-metric\">\n        <context>media-col</context>\n"
        "      </attribute>\n      <value syntax=\"integer\">160</value>\n    </if>\n  </rule>\n</rules>\n",
        // The declaration.
        "<?xml version='1.0'?><a/>",
        "<?xml  version = '1.0'  encoding = 'utf-8' ?>\t\n<!--x--> <a/>",
        "<?xml\tversion\n=\n'1.0'\nencoding='Utf-8'\n?><a/>",
        "<?xml version='1.0' ?><a/>",
        "<?xml version='1.1'?><a/>",
        "<?xml version='2.0'?><a/>",
        "<?xml version='1.0 '?><a/>",
        "<?xml version='1.0\"?><a/>",
        "<?xml version='1.0' encoding='utf8'?><a/>",
        "<?xml version='1.0' encoding='ISO-8859-1'?><a/>",
        "<?xml version='1.0' encoding='UTF-16'?><a/>",
        "<?xml version='1.0' encoding=''?><a/>",
        "<?xml version='1.0' encoding='-utf-8'?><a/>",
        "<?xml version='1.0' standalone='yes'?><a/>",
        "<?xml version='1.0' encoding='UTF-8' standalone='no'?><a/>",
        "<?xml version='1.0' standalone='maybe'?><a/>",
        "<?xml encoding='UTF-8'?><a/>",
        "<?xml?><a/>",
        "<?xml version='1.0' version='1.0'?><a/>",
        "<?xml version='1.0'encoding='UTF-8'?><a/>",
        "<?xml version='1.0' encoding='UTF-8'standalone='no'?><a/>",
        "<?xml version='1.0' encodingx='UTF-8'?><a/>",
        " <?xml version='1.0'?><a/>",
        "<?XML version='1.0'?><a/>",
        "<?xml-model href='x'?><a/>",
        "<?xml version='1.0'?><?xml version='1.0'?><a/>",
        "<?xml version='1.0'?>",
        "<?xml version='1.0'",
        // The prolog.
        "\n<!--a-->\n<!--b--> <a/>\n \n",
        "<!-- -- --><a/>",
        "<!-- - --><a/>",
        "<!DOCTYPE a><a/>",
        "<?pi?><a/>",
        // Line ends of CR LF and a document type before the root.
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE a SYSTEM \"a.dtd\">\r\n<a x='1'/>\r\n",
        "<?xml version='1.0'?>\r\n\r\n<!--x-->\r\n<a/>",
        "<!DOCTYPE a SYSTEM 'a.dtd'><!DOCTYPE a SYSTEM 'a.dtd'><a/>",
        "<!--x--><!DOCTYPE  a  SYSTEM  'a b.dtd'  ><a/>",
        "<!DOCTYPE a SYSTEM \"it's\"><a/>",
        "<!DOCTYPE a SYSTEM 'x\"y'><a/>",
        "<!DOCTYPE a SYSTEM 'x'y'><a/>",
        "<!DOCTYPE a SYSTEM ''><a/>",
        "<!DOCTYPE b SYSTEM 'a.dtd'><a/>",
        "<!DOCTYPE a SYSTEM'a.dtd'><a/>",
        "<!DOCTYPE aSYSTEM 'a.dtd'><a/>",
        "<!DOCTYPE a SYSTEM 'a.dtd' ><a/>",
        "<!DOCTYPE a SYSTEM><a/>",
        "<!DOCTYPE a system 'a.dtd'><a/>",
        "<!DOCTYPE a PUBLIC '-//x//y' 'a.dtd'><a/>",
        "<!DOCTYPE a SYSTEM 'a.dtd' [<!ENTITY e 'x'>]><a>&e;</a>",
        "<!DOCTYPE a SYSTEM 'a.dtd'><a>&e;</a>",
        "<!DOCTYPE a SYSTEM 'a.dtd'\r\n><a/>",
        "<!DOCTYPE a SYSTEM 'a.dtd'",
        "<!DOCTYPE a SYSTEM 'a.dtd'>",
        "<!DOCTYPE a SYSTEM 'a\r\nb'><a/>",
        "<!DOCTYPE a><a/>\r\n",
        "<a/>\r\n<!DOCTYPE a SYSTEM 'a.dtd'>",
        "\r<a/>",
        "\r\r\n<a/>",
        " \r\n \r\n<a/>",
        "<a>\r\n<b/></a>",
        // Names.
        "<x:a _b.c-d=\"1\"><x:b/></x:a>\n\n",
        "<:/>",
        "<_1/>",
        "<a1.-/>",
        "<a: :b='1'/>",
        "<xmlns:a xmlns='1'/>",
        "<1a/>",
        "<-a/>",
        "<.a/>",
        "<a b#='1'/>",
        "<a 1b='1'/>",
        "<a\xC3\xA9/>",
        "<a\x7F/>",
        "<a\x01/>",
        // Attributes, their order and their values.
        "<a z='1' y='2' x='3' w='4'/>",
        "<a b=\"it's > 1\" c='say \"x\"' d=''/>",
        "<a x = '1'\n/>",
        "<a x=']]>'/>",
        "<a x='\t'/>",
        "<a x='\n'/>",
        "<a x='\r'/>",
        "<a x='a&#9;b'/>",
        "<a x='&lt;'/>",
        "<a x='<'/>",
        "<a x='&'/>",
        "<a x='\x7F'/>",
        "<a x='\x01'/>",
        "<a x='\xC3\xA9'/>",
        "<a x='1' x='2'/>",
        "<a x='1' y='2' x='1'/>",
        "<a x='1'y='2'/>",
        "<a x=1/>",
        "<a x/>",
        "<a x='1/>",
        "<a x='1\"/>",
        "<a x='it\"s' y=\"it's\"/>",
        "<a x='a'b'/>",
        "<a x=\"a\"b\"/>",
        "<a x='a\"b\"c'/>",
        "<a x='twelve bytes'/>",
        "<a x='ends at the end of the text",
        "<a x='ends at the end of the text'",
        "<a x='twelve\tbytes'/>",
        "<a x='eight <'/>",
        ManyAttributes(kManyAttributes, ""),
        // As many as a tag read plainly holds: they take more room than a text of that size first makes.
        ManyAttributes(kMostPlainAttributes, ""),
        DenseAttributes(kManyElements),
        ManyAttributes(kManyAttributes, " a0='v'"),
        // Names and runs of white space longer than a few bytes, and ending with the text.
        "<abcdefghijklmnopqrstuvwxyz.-_:0123456789 "
        "abcdefghijklmnopqrstuvwxyz='1'></abcdefghijklmnopqrstuvwxyz.-_:0123456789>",
        "<abcdefghijklmnopqrstuvwxyz></abcdefghijklmnopqrstuvwxyZ>",
        "<abcdefghijklmnopq#/>",
        "<abcdefghijklmnopqrstuvwxyz",
        "<a>\n                \t\t\t\t<b/>\n                </a>",
        "<a>\n            \r       <b/></a>",
        "<a/>\n                           ",
        "<a/>\n                           x",
        "<a                        x='1'                 />",
        // Text and white space.
        "<a> \t\n</a>",
        "<a> <b/> \t</a>",
        "<a>x<b/> y <!----> z</a >",
        "<a><b> </b>\n<c>\n</c></a>",
        "<a>]]</a>",
        "<a>x]y]]z ]] ></a>",
        "<a>]]]></a>",
        "<a>] ]></a>",
        "<a>]]</a>",
        "<a>]></a>",
        "<a>></a>",
        "<a>]]></a>",
        "<a>x]]>y</a>",
        "<a>&</a>",
        "<a>&amp;</a>",
        "<a>\r\n</a>",
        "<a>\r</a>",
        "<a>\x01</a>",
        "<a>\x7F</a>",
        "<a>\xC3\xA9</a>",
        std::string("<a>\0</a>", 8),
        "<a><![CDATA[x]]></a>",
        "<a><?pi?></a>",
        // Comments.
        "<a><!----></a>",
        "<a><!-- <b> & ]]> ' \" --></a>",
        "<a><!--\t\n--></a>",
        "<a><!-- - - --></a>",
        "<a><!-- -- --></a>",
        "<a><!-- ---></a>",
        "<a><!---></a>",
        "<a><!--\r--></a>",
        "<a><!--\x01--></a>",
        "<a><!-</a>",
        "<a><!--x</a>",
        "<a><!--x--</a>",
        // The root and what follows it.
        "",
        " ",
        "\n\n",
        "<!--a-->",
        "text",
        "<>",
        "<a>",
        "<a>x",
        "<a></b>",
        "<a><b></a></b>",
        "<a></a></a>",
        "<a></ab>",
        "<ab></a>",
        "<a></a-b>",
        "<a></a.>",
        "<a:b-c.d></a:b-c.d >",
        "</a>",
        "<a></a",
        "<a></a\n\t>",
        "<a></ a>",
        "<a/ >",
        "<a / >",
        "<a/><b/>",
        "<a/>x",
        "<a/> \n",
        "<a/><!--after-->",
        "<a/><?pi?>",
        "<a/></a>",
        // Depth.
        Nested(OrvaneXmlParser::kMaxDepth),
        Nested(OrvaneXmlParser::kMaxDepth + 1),
        Nested(OrvaneXmlParser::kMaxDepth - 1).insert(OrvaneXmlParser::kMaxDepth * 3 - 3, "<b/>"),
    };
    // The last case holds <b/> inside kMaxDepth - 1 nested elements. Their opening tags take 3 *
    // (kMaxDepth - 1) characters, the very offset of the insertion, so the empty element lies at
    // exactly the greatest depth allowed.
    for (const std::string& text : cases) {
        EXPECT_EQ(testing_xml::Read(text), testing_xml::ReadTheLongWay(text)) << text;
        // The compact tree holds the very nodes, read plainly or the long way.
        EXPECT_EQ(testing_xml::ReadCompact(text), testing_xml::ReadNodes(text)) << text;
        // The mark sends even a plain text the long way, so the compact tree is also compared
        // where it holds copies of its texts.
        const std::string marked = std::string(testing_xml::kUtf8ByteOrderMark).append(text);
        EXPECT_EQ(testing_xml::ReadCompact(marked), testing_xml::ReadNodes(marked)) << text;
    }
}

TEST(OrvaneXmlParser, EveryNameReadsAsWrittenHoweverManyADocumentRepeats) {
    // "ad" and "ba" have the same length and the same sum of their ends; beyond a few dozen names none is kept.
    constexpr int kManyNames = 40;
    std::string text = "<ad><ba ad='1' ba='2'/><ad/><ba/>";
    std::string expected = "ad[ba(ad=1)(ba=2)[] ad[] ba[]";
    // The second round meets each of the 40 names again after all the others, so that both a first
    // sight and a repeat are read beyond the number of names that are kept.
    for (int round = 0; round < 2; ++round) {
        for (int index = 0; index < kManyNames; ++index) {
            const std::string name = "n" + std::to_string(index);
            text += "<" + name + " " + name + "='" + name + "'/>";
            expected += " " + name + "(" + name + "=" + name + ")[]";
        }
    }
    text += "<ba/></ad>";
    expected += " ba[]]";
    EXPECT_EQ(Read(text), expected);
    EXPECT_EQ(testing_xml::ReadTheLongWay(text), testing_xml::Read(text));
}

/// The shortest of a few readings, which the other work of the machine lengthens least.
std::chrono::steady_clock::duration FastestReading(const std::string& text, std::string (*read)(std::string_view)) {
    constexpr int kReadings = 3;
    auto fastest = std::chrono::steady_clock::duration::max();
    for (int reading = 0; reading < kReadings; ++reading) {
        const auto start = std::chrono::steady_clock::now();
        static_cast<void>(read(text));
        fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
    }
    return fastest;
}

TEST(OrvaneXmlParser, AStartTagOfManyAttributesIsReadAsQuicklyAsTheLongWayReadsIt) {
    // With so many attributes the search for repeated names decides the time: comparing each name
    // with every earlier one would take 20,000 * 19,999 / 2, about 200 million comparisons.
    constexpr std::size_t kManyAttributes = 20'000;
    constexpr int kSlowerAtMost = 4;
    const std::string text = ManyAttributes(kManyAttributes, "");
    // The limit is a ratio to the long way on the same machine and text, since a fixed time would
    // depend on the machine.
    EXPECT_LT(FastestReading(text, testing_xml::Read),
              kSlowerAtMost * FastestReading(text, testing_xml::ReadTheLongWay));
}

TEST(OrvaneXmlParser, BytesFollowTheirDeclarationAndDecodedTextIgnoresIt) {
    EXPECT_EQ(Read("\xEF\xBB\xBF<a>é</a>"), "a['é']");
    EXPECT_EQ(Read("<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9</a>"), "a['é']");
    // The s suffix keeps the whole literal; without it the string would end at the first zero
    // byte, right after the first <.
    EXPECT_EQ(Read("\xFF\xFE<\0a\0>\0\xE9\0<\0/\0a\0>\0"s), "a['é']");

    // A CXString is already decoded, so a declaration of UTF-16 says nothing about the characters
    // at hand and must not lead to a second decoding.
    const CXString decoded = L"<?xml version='1.0' encoding='UTF-16'?><a>é</a>";
    EXPECT_EQ(Describe(OrvaneXmlParser::parse(decoded)), "a['é']");
}

TEST(OrvaneXmlParser, RefusesWhatCouldExpandOrReachOutside) {
    // Entities are refused where they are declared, before a reference to them is reached, so a
    // declaration that nothing uses is refused too. A nesting of 100,000 must end in the same
    // message as one level too many.
    const std::pair<std::string, const char*> cases[] = {
        {"<!DOCTYPE a [<!ENTITY x 'y'><!ENTITY z '&x;&x;'>]><a>&z;</a>", "entity declarations are not allowed."},
        {"<!DOCTYPE a [<!ENTITY x SYSTEM 'file:///etc/hostname'>]><a>&x;</a>", "entity declarations are not allowed."},
        {"<!DOCTYPE a [<!ENTITY % x 'y'>]><a/>", "entity declarations are not allowed."},
        {"<!DOCTYPE a [%unknown;<!ENTITY x 'y'>]><a/>", "entity declarations are not allowed."},
        {"<!DOCTYPE a [<!ATTLIST a x CDATA 'y'>]><a/>", "attribute defaults are not allowed."},
        {"<!DOCTYPE a SYSTEM 'a.dtd'><a>&x;</a>", "undefined entity."},
        {Nested(OrvaneXmlParser::kMaxDepth + 1), "nested too deeply."},
        {Nested(100'000), "nested too deeply."},
    };
    for (const auto& hostile : cases) {
        EXPECT_THAT([&] { Read(hostile.first); }, ThrowsMessage<CPExceptionInvalidArgument>(EndsWith(hostile.second)));
    }
    EXPECT_NO_THROW(Read(Nested(OrvaneXmlParser::kMaxDepth)));
}

/// The text in UTF-16, little end first, after its byte-order mark.
std::string InUtf16(std::string_view ascii) {
    std::string bytes = "\xFF\xFE";
    for (const char character : ascii) {
        // Each character becomes its own byte and a zero byte, so a turns into 61 00. That holds
        // for ASCII only: the two bytes of é in UTF-8 would come out as two characters.
        bytes.append({character, '\0'});
    }
    return bytes;
}

/// A document type that is not read leaves every entity undeclared; the predefined ones and characters still stand.
TEST(OrvaneXmlParser, AReferenceToAnUndefinedEntityIsRefusedInAnAttributeAsInText) {
    constexpr std::size_t kLongValue = 5000;
    // With a document type left unread, XML no longer makes an undeclared entity an error of form,
    // and Expat leaves such a reference out of an attribute's value without reporting it. The
    // parser therefore has to find and refuse it itself, or the value would silently lose a part:
    // x&nbsp;y would read as xy.
    for (const std::string& text : {
             "<!DOCTYPE r SYSTEM \"x.dtd\"><r>x&nbsp;y</r>"s,
             "<!DOCTYPE r SYSTEM \"x.dtd\"><r a=\"x&nbsp;y\"/>"s,
             "<!DOCTYPE r PUBLIC \"-//x//y\" \"x.dtd\"><r><s a='&lt;' b='&#233;&x;'/></r>"s,
             "<!DOCTYPE r [%p;]><r a='&x;'/>"s,
             "<r a='&x;'/>"s,
             // A tag longer than Expat converts at once, over several lines, with '>' and quotes in its values.
             "<!DOCTYPE r SYSTEM \"x.dtd\"><r b=\"'>&x;'\"\n a='"s + std::string(kLongValue, 'v') + "'/>",
         }) {
        EXPECT_THAT(testing_xml::ReadNodes(text), EndsWith(": undefined entity.")) << text;
        EXPECT_EQ(testing_xml::ReadCompact(text), testing_xml::ReadNodes(text)) << text;
        EXPECT_THAT([&] { Read(text); }, ThrowsMessage<CPExceptionInvalidArgument>(EndsWith(": undefined entity.")))
            << text;
        EXPECT_THAT([&] { Read(InUtf16(text)); },
                    ThrowsMessage<CPExceptionInvalidArgument>(EndsWith(": undefined entity.")))
            << text;
    }
    // The references in the attribute give <, é, A, &, >, " and ' in this order. None needs a
    // declaration: five names are predefined by XML, and the two numbers name their character
    // directly.
    const std::string defined = "<!DOCTYPE r SYSTEM 'x.dtd'><r a='&lt;&#233;&#x41;&amp;&gt;&quot;&apos;'>&amp;</r>";
    EXPECT_EQ(Read(defined), "r(a=<\u00E9A&>\"')['&']");
    EXPECT_EQ(Read(InUtf16(defined)), "r(a=<\u00E9A&>\"')['&']");
    // What stands for an ampersand is no reference, nor is a name after a predefined entity.
    const std::string lookalikes = "<!DOCTYPE r SYSTEM 'x.dtd'><r a='&#38;x;' b='&#x26;x;' c='&amp;x;'/>";
    EXPECT_EQ(Read(lookalikes), "r(a=&x;)(b=&x;)(c=&x;)[]");
    EXPECT_EQ(Read(InUtf16(lookalikes)), "r(a=&x;)(b=&x;)(c=&x;)[]");
}

/// The refusal of a reference in an attribute names the start of its tag, whatever encoding the document is read in.
TEST(OrvaneXmlParser, ARefusedReferenceInAnAttributeIsPlacedAtItsTagInEveryEncoding) {
    const std::string text = "<!DOCTYPE r SYSTEM 'x.dtd'>\n<r>\n  <s a='1'\n     b='&nbsp;'/>\n</r>";
    const std::pair<std::string, std::string> cases[] = {
        {"UTF-8", text},
        {"UTF-16", InUtf16(text)},
        {"ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?>" + text},
    };
    for (const auto& [encoding, document] : cases) {
        // Columns count characters and not bytes: in UTF-16 the two spaces before the tag take
        // four bytes, yet the column is 3.
        EXPECT_THAT([&] { Read(document); },
                    ThrowsMessage<CPExceptionInvalidArgument>("XML error at line 3, column 3: undefined entity."))
            << encoding;
    }
}

TEST(OrvaneXmlParser, RefusesMalformedText) {
    // The s suffix matters for the text with a zero byte, which would otherwise end after <a>. A
    // forbidden character is refused both as itself and as the reference &#27;.
    for (const std::string& text : {"text"s, "<a/><b/>"s, "<a x='1' x='2'/>"s, "<a>\x1B</a>"s, "<a>&#27;</a>"s,
                                    "<a>\0</a>"s, "<a>\xC3</a>"s, "<?xml version='1.0' encoding='other'?><a/>"s}) {
        EXPECT_THROW(Read(text), CPExceptionInvalidArgument) << text;
    }
    // Nearly plain XML, which the plain reader gives up on.
    for (const std::string& text :
         {" <?xml version='1.0'?><a/>"s, "<?xml version='1.0'encoding='UTF-8'?><a/>"s, "<a></b>"s, "<a>"s, "<a/>x"s,
          "<a x='1' x='1'/>"s, "<a x='1'y='2'/>"s, "<a x=1/>"s, "<a x='<'/>"s, "<a>]]></a>"s, "<a><!-- a -- b --></a>"s,
          "<a><!-- a---></a>"s, "<!-- a -- b --><a/>"s, "<a>\x01</a>"s, "<1a/>"s, "</a>"s, "<a></a"s}) {
        EXPECT_THROW(OrvaneXmlParser::parse(CPString(text)), CPExceptionInvalidArgument) << text;
    }
}

TEST(OrvaneXmlParser, AnErrorGivesThePlaceAndNoneOfTheText) {
    // Column 19 is where the name in </secret> starts: <password> takes 10 characters, secret 6
    // and </ another 2. The whole message is compared, so a name or value from the document cannot
    // slip into it.
    EXPECT_THAT([] { Read("<a>\n<password>secret</secret></a>"); },
                ThrowsMessage<CPExceptionInvalidArgument>("XML error at line 2, column 19: mismatched tag."));
}

/// Lines and columns are counted from 1; a fault that Expat finds is told in its words, one that the reader adds in
/// the reader's own, at the markup that it refuses.
TEST(OrvaneXmlParser, ARefusalSaysWhereAndWhatInOneLine) {
    // The place depends on the fault. An unclosed element is reported at the end of the text, a
    // mismatched tag at its name, and an attribute default at its value: <!DOCTYPE a [ takes 13
    // characters and the declaration up to the quote 20, so the quote stands at 34. For the
    // nesting, kMaxDepth tags of 3 characters come before the refused one.
    const std::pair<std::string, std::string> cases[] = {
        {"<a>\n<b></c></a>", "line 2, column 6: mismatched tag."},
        {"<a/>\n<b/>", "line 2, column 1: junk after document element."},
        {"<a>\n  &x;</a>", "line 2, column 3: undefined entity."},
        {"<a>\n  <b c='&x;'/></a>", "line 2, column 3: undefined entity."},
        {"<a>\n<b>", "line 2, column 4: element not closed."},
        {"<!DOCTYPE a [\n<!ENTITY x 'y'>]><a/>", "line 2, column 1: entity declarations are not allowed."},
        {"<!DOCTYPE a [<!ATTLIST a x CDATA 'y'>]><a/>", "line 1, column 34: attribute defaults are not allowed."},
        {Nested(OrvaneXmlParser::kMaxDepth + 1),
         "line 1, column " + std::to_string(3 * OrvaneXmlParser::kMaxDepth + 1) + ": elements nested too deeply."},
    };
    for (const auto& [text, place] : cases) {
        const std::string message = "XML error at " + place;
        EXPECT_THAT([&] { Read(text); }, ThrowsMessage<CPExceptionInvalidArgument>(message)) << text;
        EXPECT_EQ(testing_xml::ReadCompact(text), std::string(testing_xml::kRefused) + message) << text;
    }
}

TEST(OrvaneXmlParser, NoTruncatedDocumentGivesATree) {
    const std::string whole =
        "<?xml version='1.0'?>\n<!DOCTYPE a SYSTEM 'a.dtd'>\n<a x='1'><!--c--><b>é&amp;<![CDATA[d]]></b><c/></a>";
    // The prefixes run from the empty text to one byte short of the whole, so the cut also falls
    // between the two bytes of é, inside a reference and inside the CDATA section.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        try {
            // A prefix may be accepted only as a document without a root, and only up to the point
            // where <a begins. One character further the root has been started, and a refusal is
            // the only answer that passes.
            EXPECT_EQ(Read(whole.substr(0, length)), "no root");
            EXPECT_LE(length, whole.find("<a "));
        } catch (const CPExceptionInvalidArgument&) {
        }
    }
    // The whole text must be read, or the loop would pass just as well with a text refused for
    // some other fault.
    EXPECT_EQ(Read(whole), "a(x=1)[#comment'c' b['é&d'] c[]]");
}

}  // namespace
}  // namespace orvane
