#include "orvane/Translators/Xml/OrvaneDomDocument.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "orvane/Platform/Xml/OrvaneXmlParser.h"
#include "orvane/Platform/Xml/XmlOutputCallback.h"

namespace orvane {
namespace {

/// A document written as the job ticket writes one: groups below the root, one of them inside another.
class DomDocument : public testing::Test {
protected:
    explicit DomDocument(bool legible = true)
        : m_document(OrvaneXmlParser::parse(CPString("<ticket></ticket>")), CXString(L"\t"), legible) {}

    XmlDomElement& Root() { return *m_document.GetDocument().GetRootElement(); }

    XmlDomElement& Group(XmlDomElement& parent, const wchar_t* name, unsigned level) {
        return m_document.GetOrCreateGroupElement(parent, CXString(name), level);
    }

    /// One scalar element, as the writer appends it.
    void Write(XmlDomElement& parent, const wchar_t* name, const wchar_t* text) {
        XmlDomElement& element = m_document.GetDocument().CreateElement(name);
        element.AppendText(text);
        m_document.MarkLevel();
        m_document.AppendLineBreakAndIndent(parent);
        parent.AppendChild(element);
    }

    /// Groups for job settings, the client's defaults inside them, and document settings that stay empty.
    void WriteTicket() {
        m_document.OpenLevel();
        XmlDomElement& job = Group(Root(), L"job-template-attributes", 1);
        Write(job, L"copies", L"2");
        XmlDomElement& defaults = Group(job, L"client-default-attributes-col", 2);
        Write(defaults, L"sides", L"one-sided");
        Write(defaults, L"job-name", L"\n\tcopy");
        Group(Root(), L"document-attributes", 1);
        m_document.CloseLevel(Root(), true);
    }

    std::string Text() {
        CPString text;
        XmlOutputUtf8StringCallback output(text);
        m_document.GetDocument().convertToXmlStream(output);
        return std::string(text.View());
    }

    OrvaneDomDocument m_document;
};

class IllegibleDomDocument : public DomDocument {
protected:
    IllegibleDomDocument() : DomDocument(false) {}
};

TEST_F(DomDocument, GroupsEndOnTheirOwnLinesAndANestedGroupMovesRightButNotItsTexts) {
    WriteTicket();
    EXPECT_EQ(Text(),
              "<ticket>\r\n"
              "\t<job-template-attributes>\r\n"
              "\t\t<copies>2</copies>\r\n"
              "\t\t<client-default-attributes-col>\r\n"
              "\t\t\t<sides>one-sided</sides>\r\n"
              "\t\t\t<job-name>&#10;\tcopy</job-name>\r\n"
              "\t\t</client-default-attributes-col>\r\n"
              "\t</job-template-attributes>\r\n"
              "\t<document-attributes>\r\n"
              "\t</document-attributes>\r\n"
              "</ticket>");
    EXPECT_EQ(m_document.GetDepth(), 0);
    EXPECT_TRUE(m_document.GetCurrentIndentation().IsEmpty());
}

TEST_F(IllegibleDomDocument, HasTheSameGroupsInTheSameOrderWithoutAnyWhiteSpace) {
    WriteTicket();
    EXPECT_EQ(Text(),
              "<ticket><job-template-attributes><copies>2</copies><client-default-attributes-col><sides>one-sided"
              "</sides><job-name>&#10;\tcopy</job-name></client-default-attributes-col></job-template-attributes>"
              "<document-attributes></document-attributes></ticket>");
    EXPECT_EQ(m_document.GetDepth(), 0);
}

TEST_F(DomDocument, OnlyTheFirstGroupByNameStaysOnOneLineWhenNoGroupReceivedAnything) {
    m_document.OpenLevel();
    Group(Root(), L"b", 1);
    Group(Root(), L"a", 1);
    m_document.CloseLevel(Root(), true);
    EXPECT_EQ(Text(), "<ticket>\r\n\t<b>\r\n\t</b>\r\n\t<a></a>\r\n</ticket>");
}

TEST_F(DomDocument, AGroupIsMadeOnceAndAPreparedElementIsUsedForIt) {
    XmlDomElement& prepared = m_document.GetDocument().CreateElement(L"client-default-attributes-col");
    prepared.SetAttribute(L"syntax", L"collection");
    m_document.PrepareGroupElement(CXString(L"client-default-attributes-col"), prepared);

    m_document.OpenLevel();
    XmlDomElement& first = Group(Root(), L"client-default-attributes-col", 1);
    XmlDomElement& again = Group(Root(), L"client-default-attributes-col", 2);
    EXPECT_EQ(&first, &prepared);
    EXPECT_EQ(&again, &first);
    m_document.CloseLevel(Root(), true);
    EXPECT_EQ(Text(),
              "<ticket>\r\n\t<client-default-attributes-col syntax=\"collection\"></client-default-attributes-col>\r\n"
              "</ticket>");

    XmlDomElement& bare = m_document.TakePreparedElementOrCreate(CXString(L"client-default-attributes-col"));
    EXPECT_NE(&bare, &prepared);
    EXPECT_FALSE(bare.GetAttribute(L"syntax").has_value());
}

TEST_F(DomDocument, ARangeBelowTheRootIsIndentedLevelByLevel) {
    m_document.OpenLevel();
    XmlDomElement& range = m_document.GetDocument().CreateElement(L"colorant-print-pass-range");
    m_document.OpenLevel();
    Write(range, L"lower-bound", L"1");
    Write(range, L"upper-bound", L"2");
    m_document.CloseLevel(range, false);
    m_document.MarkLevel();
    m_document.AppendLineBreakAndIndent(Root());
    Root().AppendChild(range);
    m_document.CloseLevel(Root(), true);
    EXPECT_EQ(Text(),
              "<ticket>\r\n\t<colorant-print-pass-range>\r\n\t\t<lower-bound>1</lower-bound>\r\n\t\t<upper-bound>2"
              "</upper-bound>\r\n\t</colorant-print-pass-range>\r\n</ticket>");
}

}  // namespace
}  // namespace orvane
