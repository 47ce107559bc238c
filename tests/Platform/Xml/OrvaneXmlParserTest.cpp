#include "orvane/Platform/Xml/OrvaneXmlParser.h"

#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Platform/Xml/XmlOutputCallback.h"

namespace orvane {
namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::ThrowsMessage;

/// As in `a(x=1)['text' b[]]`.
std::string Describe(const XmlDomNode& node) {
    const auto narrow = [](std::wstring_view text) { return CXString(text).ToUtf8(); };
    if (!node.IsElement()) {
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
    return document->GetRootElement() != nullptr ? Describe(*document->GetRootElement()) : "no root";
}

std::string Read(std::string_view text) {
    const ByteBuffer bytes(text);
    return Describe(OrvaneXmlParser::parse(bytes.data(), bytes.size()));
}

std::string Nested(std::size_t depth) {
    std::string opening;
    std::string closing;
    for (std::size_t level = 0; level < depth; ++level) {
        opening += "<a>";
        closing += "</a>";
    }
    return opening + closing;
}

/// The document as it is written, with its prolog, and the kind of every node, which writing does not show.
std::string Written(const std::unique_ptr<XmlDomDocument>& document) {
    CPString text;
    XmlOutputUtf8StringCallback output(text);
    document->convertToXmlStream(output);
    std::string kinds;
    const auto collect = [&kinds](const auto& self, const XmlDomNode& node) -> void {
        kinds += std::to_string(static_cast<int>(node.GetKind()));
        for (const XmlDomNode& child : node.GetChildren()) {
            self(self, child);
        }
    };
    if (document->GetRootElement() != nullptr) {
        collect(collect, *document->GetRootElement());
    }
    return std::string(text.View()) + " kinds " + kinds;
}

/// A byte-order mark is not plain XML, so it has the text read the long way; it adds nothing to the tree.
std::string ReadTheLongWay(const std::string& text) {
    const ByteBuffer bytes("\xEF\xBB\xBF" + text);
    return Written(OrvaneXmlParser::parse(bytes.data(), bytes.size()));
}

TEST(OrvaneXmlParser, BuildsTheTreeThatReadersExpect) {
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
    }
}

TEST(OrvaneXmlParser, APlainDocumentGivesTheTreeThatTheLongWayGives) {
    const std::string cases[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--\n  The rules.\n-->\n<rules version=\"1.0\">\n"
        "  <!-- heavy paper -->\n  <rule type=\"restriction\" id=\"r1\">\n    <if>\n"
        "      <attribute attribute-name=\"media-weight-metric\">\n        <context>media-col</context>\n"
        "      </attribute>\n      <value syntax=\"integer\">160</value>\n    </if>\n  </rule>\n</rules>\n",
        "<?xml version='1.0'?><a/>",
        "<?xml  version = '1.0'  encoding = 'utf-8' ?>\t\n<!--x--> <a/>",
        "<a b=\"it's > 1\" c='say \"x\"' d=''/>",
        "<a> \t\n</a>",
        "<a>x<b/> y <!----> z</a >",
        "<a>]]</a>",
        "<x:a _b.c-d=\"1\"><x:b/></x:a>\n\n",
        Nested(OrvaneXmlParser::kMaxDepth),
        // These are not plain, and are read the long way from the start.
        "<a>&amp;</a>",
        "<a>\r\n</a>",
        "<a x='\t'/>",
        "<a><![CDATA[x]]></a>",
        "<a><?pi?></a>",
        "<a>\xC3\xA9</a>",
        "<a>\x7F</a>",
        "<?xml version='1.0' standalone='yes'?><a/>",
        "<a/><!--after-->",
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(Written(OrvaneXmlParser::parse(CPString(text))), ReadTheLongWay(text)) << text;
    }
}

TEST(OrvaneXmlParser, BytesFollowTheirDeclarationAndDecodedTextIgnoresIt) {
    EXPECT_EQ(Read("\xEF\xBB\xBF<a>é</a>"), "a['é']");
    EXPECT_EQ(Read("<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9</a>"), "a['é']");
    EXPECT_EQ(Read("\xFF\xFE<\0a\0>\0\xE9\0<\0/\0a\0>\0"s), "a['é']");

    const CXString decoded = L"<?xml version='1.0' encoding='UTF-16'?><a>é</a>";
    EXPECT_EQ(Describe(OrvaneXmlParser::parse(decoded)), "a['é']");
}

TEST(OrvaneXmlParser, RefusesWhatCouldExpandOrReachOutside) {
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

TEST(OrvaneXmlParser, RefusesMalformedText) {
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
    EXPECT_THAT([] { Read("<a>\n<password>secret</secret></a>"); },
                ThrowsMessage<CPExceptionInvalidArgument>("XML error at line 2, column 19: mismatched tag."));
}

TEST(OrvaneXmlParser, NoTruncatedDocumentGivesATree) {
    const std::string whole =
        "<?xml version='1.0'?>\n<!DOCTYPE a SYSTEM 'a.dtd'>\n<a x='1'><!--c--><b>é&amp;<![CDATA[d]]></b><c/></a>";
    for (std::size_t length = 0; length < whole.size(); ++length) {
        try {
            EXPECT_EQ(Read(whole.substr(0, length)), "no root");
            EXPECT_LE(length, whole.find("<a "));
        } catch (const CPExceptionInvalidArgument&) {
        }
    }
    EXPECT_EQ(Read(whole), "a(x=1)[#comment'c' b['é&d'] c[]]");
}

}  // namespace
}  // namespace orvane
