/*
 * Feeds small XML documents to the constraint reader and checks the definitions, descriptions,
 * source texts and failure reports that come out. Most tests build a relationship from the string
 * helpers, wrap it with Document() and hand it to Import; others call an XmlConstraintParser or a
 * ConditionBuilder directly to test its state across moves, threads and dictionary changes.
 * Results gather in the fixture's integrator and diagnostics and stay there between imports, so
 * loops clear the added definitions and count reports from a mark. Tests that change the
 * dictionaries' syntaxes do so on a fresh thread, because the dictionaries belong to a thread.
 */
#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "OfficePrinterXmlRules.h"
#include "Testing/FreshThread.h"
#include "XmlConstraintFakes.h"
#include "orvane/ConstraintEngine/Conditions/ComplexConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/ContextSet.h"
#include "orvane/ConstraintEngine/Conditions/FeatureRelationCondition.h"
#include "orvane/ConstraintEngine/Conditions/MediaSizeRangeCondition.h"
#include "orvane/ConstraintEngine/Conditions/MediaSizeTypeCondition.h"
#include "orvane/ConstraintEngine/Conditions/SimpleCondition.h"
#include "orvane/ConstraintEngine/Conditions/SingleValueCondition.h"
#include "orvane/ConstraintEngine/Xml/ConditionBuilder.h"
#include "orvane/ConstraintEngine/Xml/XmlConstraintParser.h"
#include "orvane/Dictionaries/FeatureDictionary.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Platform/Xml/OrvaneXmlParser.h"
#include "orvane/Platform/Xml/XmlDomDocument.h"

namespace orvane::testing_xml {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The report for one relationship left out while the walk goes on. A document that fails as a
// whole is reported in other words, so matching this text also tells the two outcomes apart.
constexpr const char* kSkipped = "Error parsing XML Constraint!! Skipping the constraint.";

std::wstring Text(const CXString& text) {
    return text.c_str();
}

// Read by the reader as FEAT_SIDES_IMAGED EQUAL_TO VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE, which is
// what the tests compare it with. It holds no line feed, so a relationship built from it keeps the
// line layout that the source-text expectations count on.
const std::string kSidesTwoSided =
    "<if><attribute attribute-name=\"sides\"/><operation test-value=\"equal-to\">"
    "<value syntax=\"keyword\">two-sided-long-edge</value></operation></if>";
// The same rule in code is Condition(FEAT_COPIES, LESS_THAN, 10). Changing the number here means
// changing it in the expected conditions and in the descriptions that say copies less-than (10).
const std::string kCopiesBelowTen =
    "<then><attribute attribute-name=\"copies\"/><operation test-value=\"less-than\">"
    "<value syntax=\"integer\">10</value></operation></then>";

/// A relationship on two lines, as the source-text scan expects them: the opening tag, then all the rest.
std::string Relationship(const std::string& type, const std::string& body, const std::string& more = "") {
    // The line feed after the opening tag is needed: the scan looks for the closing tag only from
    // the line after the opening one, so a relationship on a single line would run on into the
    // next. The extra attributes are pasted into the tag as they are and must bring their own
    // leading space, as in the id that Restriction passes.
    return "<inter-attribute-relationship relationship-type=\"" + type + "\"" + more + ">\n" + body +
           "</inter-attribute-relationship>";
}

/// A restriction of one keyword and one number; the id tells the relationships apart.
std::string Restriction(const std::string& id) {
    return Relationship("restriction", kSidesTwoSided + kCopiesBelowTen, " id=\"" + id + "\"");
}

class XmlConstraintImport : public XmlConstraintFixture {};

TEST_F(XmlConstraintImport, ARelationshipBecomesADefinitionThatSaysWhereItCameFrom) {
    // Four lines, two of them indented. The expected source text further down is this very string,
    // which shows that the scan keeps the blanks at the start of a line.
    const std::string relationship =
        "<inter-attribute-relationship relationship-type=\"restriction\" id=\"r1\">\n"
        "  <if><attribute attribute-name=\"media-type\"><context>media-col</context></attribute>"
        "<operation test-value=\"equal-to\"><value syntax=\"keyword\">stationery</value></operation></if>\n"
        "  <then><attribute attribute-name=\"sides\"/><operation test-value=\"not-equal-to\">"
        "<value syntax=\"keyword\">two-sided-long-edge</value></operation></then>\n"
        "</inter-attribute-relationship>";
    EXPECT_TRUE(Import(Document(relationship)));

    ASSERT_EQ(Added().size(), 1u);
    const ConstraintMkIIDefinition& definition = *Added()[0];
    // The macro text is the type, the id and a colon, then the If and Then parts, each closed by a
    // brace and a space; the space at the very end belongs to it. A context follows its feature in
    // parentheses, as media-type (media-col) does.
    EXPECT_EQ(Text(definition.GetDebugOriginMacroString()),
              L"restriction r1: If { media-type (media-col) equal-to (stationery) } "
              L"Then { sides not-equal-to (two-sided-long-edge) } ");
    EXPECT_EQ(Text(definition.GetXmlDebugOutputString()), CXString(relationship).c_str());
    EXPECT_TRUE(definition.GetIsXmlConstraint());
    // A plain restriction is the type that records no constraint type at all, so a caller has to
    // take the missing value as a restriction and not as an unread field.
    EXPECT_FALSE(definition.GetConstraintOptions().GetConstraintTypeIfPresent().has_value());
    EXPECT_TRUE(Reports().empty());

    // Without an id the type stands alone; the target of a user-interface restriction is not described.
    Integrator().added.clear();
    // The then of this type names a feature and tests nothing, and still makes a definition. In
    // the expected text the space before the colon is where the id would stand.
    ASSERT_TRUE(Import(Document(
        Relationship("ui-state-restriction", kSidesTwoSided + "<then><attribute attribute-name=\"copies\"/></then>"))));
    ASSERT_EQ(Added().size(), 1u);
    EXPECT_EQ(Text(Added()[0]->GetDebugOriginMacroString()),
              L"ui-state-restriction : If { sides equal-to (two-sided-long-edge) } ");
}

TEST_F(XmlConstraintImport, TheDescriptionNamesEachConditionAsItIsRead) {
    const auto copiesThen = [](const std::string& operation) {
        return "<then><attribute attribute-name=\"copies\"/>" + operation + "</then>";
    };
    const std::string sidesThen =
        "<then><attribute attribute-name=\"sides\"/><operation test-value=\"not-equal-to\">"
        "<value syntax=\"keyword\">one-sided</value><value syntax=\"keyword\">two-sided-long-edge</value>"
        "</operation></then>";
    // The x bounds are written high before low, 21000 and then 14800. The description repeats them
    // in that order, while the condition built from the same element runs from 14800 to 21000, as
    // the equality test shows.
    const std::string mediaSizeThen =
        "<then><attribute attribute-name=\"media-size-name\"><context>media-col</context></attribute>"
        "<operation test-value=\"not-equal-to\"><value syntax=\"media-size-range\"><x-dimension>"
        "<lower-bound>21000</lower-bound><upper-bound>14800</upper-bound></x-dimension><y-dimension>"
        "<lower-bound>29700</lower-bound><upper-bound>42000</upper-bound></y-dimension></value></operation></then>";
    struct Case {
        const char* name;
        std::string relationship;
        std::wstring description;
    };
    // A description follows the written text and not the built condition: the bounds 9 and 2 read
    // [9], [2]. The other feature of a relation appears without its context, so media-col is
    // missing after adjust-contrast. When a second attribute comes, what was described of that
    // condition so far is dropped, so copies less-than (10) shrinks to copies. The last case
    // checks that the two-byte and the three-byte UTF-8 sequence in the id each become one
    // character.
    const Case cases[] = {
        {"always and two values", Relationship("restriction", "<always/>" + sidesThen, " id=\"a\""),
         L"restriction a: Always {} Then { sides not-equal-to (one-sided, two-sided-long-edge) } "},
        {"feature relation",
         Relationship("restriction", kSidesTwoSided + copiesThen("<operation test-value=\"greater-than\">"
                                                                 "<attribute attribute-name=\"adjust-contrast\">"
                                                                 "<context>media-col</context></attribute>"
                                                                 "</operation>")),
         L"restriction : If { sides equal-to (two-sided-long-edge) } Then { copies greater-than (adjust-contrast) } "},
        {"range of integer, bounds as written",
         Relationship("restriction", kSidesTwoSided + copiesThen("<operation test-value=\"equal-to\">"
                                                                 "<value syntax=\"rangeOfInteger\"><lower-bound>9"
                                                                 "</lower-bound><upper-bound>2</upper-bound></value>"
                                                                 "</operation>")),
         L"restriction : If { sides equal-to (two-sided-long-edge) } Then { copies equal-to ([9], [2]) } "},
        {"media-size range", Relationship("restriction", kSidesTwoSided + mediaSizeThen),
         L"restriction : If { sides equal-to (two-sided-long-edge) } "
         L"Then { media-size-name (media-col) not-equal-to ([21000,14800],[29700,42000]) } "},
        {"a second attribute starts the condition's description afresh",
         Relationship("restriction", kSidesTwoSided + copiesThen("<operation test-value=\"less-than\">"
                                                                 "<value syntax=\"integer\">10</value></operation>"
                                                                 "<attribute attribute-name=\"copies\"/>")),
         L"restriction : If { sides equal-to (two-sided-long-edge) } Then { copies } "},
        {"an id beyond ASCII",
         Relationship("restriction", kSidesTwoSided + kCopiesBelowTen, " id=\"r\xC3\xA9\xE2\x82\xAC\""),
         L"restriction r\u00E9\u20AC: If { sides equal-to (two-sided-long-edge) } Then { copies less-than (10) } "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The integrator keeps definitions from one import to the next; without the clearing, the
        // size would be 2 in the second case and index 0 would still be the first case's rule.
        Integrator().added.clear();
        ASSERT_TRUE(Import(Document(c.relationship)));
        ASSERT_EQ(Added().size(), 1u);
        EXPECT_EQ(Text(Added()[0]->GetDebugOriginMacroString()), c.description);
    }
    EXPECT_TRUE(Reports().empty());
}

// Guards the texts that the reader builds up while it walks. Anything left from the second
// relationship, its id r2 or its finished If part, would show up in the third one's description,
// which has no id of its own to cover it.
TEST_F(XmlConstraintImport, EachRelationshipIsDescribedAfreshAfterOneThatFailedMidway) {
    // The second relationship fails once its `if` has been described; the third has no id.
    ASSERT_TRUE(Import(Document(Restriction("r1") + "\n" +
                                Relationship("restriction", kSidesTwoSided + "<otherwise/>", " id=\"r2\"") + "\n" +
                                Relationship("restriction", kSidesTwoSided + kCopiesBelowTen))));
    // The failing relationship takes no place among the definitions, so index 1 is the third
    // relationship of the document.
    ASSERT_EQ(Added().size(), 2u);
    EXPECT_EQ(Text(Added()[0]->GetDebugOriginMacroString()),
              L"restriction r1: If { sides equal-to (two-sided-long-edge) } Then { copies less-than (10) } ");
    EXPECT_EQ(Text(Added()[1]->GetDebugOriginMacroString()),
              L"restriction : If { sides equal-to (two-sided-long-edge) } Then { copies less-than (10) } ");
    // The walk of the document's relationships reports the one it skips.
    EXPECT_THAT(Reports(), ElementsAre(AllOf(HasSubstr(kSkipped),
                                             HasSubstr("by XmlConstraintParser::WalkDomTreeAndAddConstraints "))));
}

// Calls the reader's steps one by one, where the other description tests see only the finished
// macro text. This fixes who writes what: the value reader returns the bare value, the operation
// reader adds the parentheses, the condition reader puts feature and test in front, and the caller
// supplies the braces.
TEST_F(XmlConstraintImport, EachReaderCalledOnItsOwnDescribesWhatItRead) {
    using Reader = std::function<CXString(XmlConstraintParser&, const XmlDomNode&, ConditionBuilder&)>;
    // The readers share one signature so that the table below can hold them side by side; each
    // lambda only picks the method that the case is about.
    const Reader condition = [](XmlConstraintParser& parser, const XmlDomNode& node, ConditionBuilder& builder) {
        return parser.PopulateConditionBuilder(node, builder);
    };
    const Reader operation = [](XmlConstraintParser& parser, const XmlDomNode& node, ConditionBuilder& builder) {
        return parser.ReadOperationData(node, builder);
    };
    const Reader value = [](XmlConstraintParser& parser, const XmlDomNode& node, ConditionBuilder& builder) {
        return parser.ReadValueData(node, builder);
    };
    const Reader otherFeature = [](XmlConstraintParser& parser, const XmlDomNode& node, ConditionBuilder& builder) {
        return parser.ReadAttributeValueData(node, builder);
    };
    // This method makes the condition itself, so the builder passed in goes unused. It appends to
    // the caller's text instead of returning one: the text starts as an opened Then part and comes
    // back without its closing brace, which is left to the caller to write.
    const Reader thenAppended = [](XmlConstraintParser& parser, const XmlDomNode& node, ConditionBuilder& /*unused*/) {
        OrvSharedPtr<Condition> built;
        ConstraintMkIIOptions options;
        CXString description = L"Then { ";
        parser.CreateConditionFromConditionNode(built, node, options, true, description);
        EXPECT_TRUE(built);
        return description;
    };
    struct Case {
        const char* name;
        Reader read;
        std::string element;
        std::wstring description;
    };
    // The operands 3 and 4 come back as (3, 4) from the operation reader, while the value 7 comes
    // back as 7 from the value reader. An operation without operands gives an empty text and not
    // an empty pair of parentheses, so a present test ends right after its name.
    const Case cases[] = {
        {"a condition: its feature, its test and its operands", condition,
         "<if><attribute attribute-name=\"copies\"/><operation test-value=\"less-than\"><value syntax=\"integer\">"
         "10</value><value syntax=\"integer\">20</value></operation></if>",
         L"copies less-than (10, 20)"},
        {"a condition's second attribute starts afresh", condition,
         "<if><attribute attribute-name=\"copies\"/><operation test-value=\"less-than\"><value syntax=\"integer\">"
         "10</value></operation><attribute attribute-name=\"sides\"/></if>",
         L"sides"},
        {"a condition appended to what the caller wrote", thenAppended,
         "<then><attribute attribute-name=\"copies\"/><operation test-value=\"less-than\"><value syntax=\"integer\">"
         "10</value></operation></then>",
         L"Then { copies less-than (10)"},
        {"operands", operation,
         "<operation test-value=\"equal-to\"><value syntax=\"integer\">3</value><value syntax=\"integer\">4</value>"
         "</operation>",
         L"(3, 4)"},
        {"another feature as the operand", operation,
         "<operation test-value=\"greater-than\"><attribute attribute-name=\"adjust-contrast\"/></operation>",
         L"(adjust-contrast)"},
        {"no operands", operation, "<operation test-value=\"present\"/>", L""},
        {"a value as written", value, "<value syntax=\"integer\">7</value>", L"7"},
        {"a text beyond ASCII", value, "<value syntax=\"text\">r\xC3\xA9\xE2\x82\xAC</value>", L"r\u00E9\u20AC"},
        {"a range by its bounds", value,
         "<value syntax=\"rangeOfInteger\"><lower-bound>9</lower-bound><upper-bound>2</upper-bound></value>",
         L"[9], [2]"},
        {"the other feature by its name alone", otherFeature,
         "<attribute attribute-name=\"adjust-contrast\"><context>media-col</context></attribute>", L"adjust-contrast"},
    };
    // The readers that get only an operation or a value element never see an attribute element, so
    // the test has to supply the feature itself. Copies is looked up by its XML name, and the
    // pointer is checked before the loop dereferences it.
    const FeatureDictionaryEntry* copies =
        FeatureId::GetFeatureDictionaryInstance().GetFeatureNameIndex().Find(L"copies");
    ASSERT_NE(copies, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The document owns the nodes, so it is kept in a variable for as long as its root element
        // is being read.
        const std::unique_ptr<XmlDomDocument> document = OrvaneXmlParser::parse(CPString(c.element));
        // A new parser and a new builder for each case, so that no feature, operand or text of the
        // case before can complete the one under test.
        XmlConstraintParser parser(Integrator(), RangeHandler(), TypeHandler());
        ConditionBuilder builder(Integrator(), RangeHandler(), TypeHandler());
        // Values are read for the feature that the condition names first.
        builder.m_feature = FeatureId(copies->GetFeatureEnum());
        EXPECT_EQ(Text(c.read(parser, *document->GetRootElement(), builder)), c.description);
    }

    // The relationship and the states, read with the texts as the walk hands them over.
    const std::unique_ptr<XmlDomDocument> document =
        OrvaneXmlParser::parse(CPString(Relationship("restriction", kSidesTwoSided + kCopiesBelowTen)));
    XmlConstraintParser parser(Integrator(), RangeHandler(), TypeHandler());
    Integrator().added.clear();
    // The type and the id are arguments here, as the walk would pass them. The element itself
    // carries no id, so the r1 in the expected text can only come from the argument.
    EXPECT_TRUE(parser.CreateConstraintFromInterAttributeRelationshipNode(
        *document->GetRootElement(), CXString(L"restriction"), CXString(L"r1"), 0, false));
    ASSERT_EQ(Added().size(), 1u);
    EXPECT_EQ(Text(Added()[0]->GetDebugOriginMacroString()),
              L"restriction r1: If { sides equal-to (two-sided-long-edge) } Then { copies less-than (10) } ");
    const std::unique_ptr<XmlDomDocument> states =
        OrvaneXmlParser::parse(CPString("<operation><ui-state>hide-controls</ui-state></operation>"));
    ConditionBuilder builder(Integrator(), RangeHandler(), TypeHandler());
    // The ui-state names end up in the builder and not in a returned text. The test state,
    // restricted, is passed in by the caller because this method is handed only the element's
    // children to read; the element in this document has no test-ui-state attribute.
    parser.ReadStateOperationData(*states->GetRootElement(), CXString(L"restricted"), builder);
    EXPECT_THAT(builder.m_uiStates, ElementsAre(CXString(L"hide-controls")));
    EXPECT_TRUE(Reports().empty());
}

// Compares whole definitions with Equals, so trigger, target and options are checked together. It
// also settles what the shorthand of the XML stands for, for instance that present means not equal
// to unspecified.
TEST_F(XmlConstraintImport, ARuleReadFromTheDocumentEqualsTheSameRuleBuiltInCode) {
    const ConstrainableFeature mediaType(FEAT_MEDIA_TYPE, SettingIdentifier(FEAT_MEDIA_COL));
    const Condition twoSided(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    const Condition copiesBelowTen(FEAT_COPIES, LESS_THAN, 10);
    // What the always element becomes: a comparison with unspecified that, through its option,
    // also holds where the feature is unsupported. Without that option a device lacking the
    // feature would not count the condition as true.
    const Condition always(FEAT_DRIVER_PDL, NOT_EQUAL_TO, VAL_UNSPECIFIED,
                           ConditionOptions(ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED));
    const std::string oneCopy =
        "<if><attribute attribute-name=\"copies\"/><operation test-value=\"equal-to\">"
        "<value syntax=\"integer\">1</value></operation></if>";
    const ConstrainableFeature mediaSize(FEAT_MEDIA_SIZE_OPTION, SettingIdentifier(FEAT_MEDIA_COL));
    // Lengths must carry the builder's own document units; a Dimension in another unit would not
    // show that the reader took the numbers for what the document means by them.
    const auto length = [](double hundredths) { return Dimension(hundredths, ConditionBuilder::kDocumentUnits); };
    const auto mediaSizeThen = [](const std::string& values) {
        return "<then><attribute attribute-name=\"media-size-name\"><context>media-col</context></attribute>"
               "<operation test-value=\"not-equal-to\">" +
               values + "</operation></then>";
    };
    struct Case {
        const char* name;
        std::string relationship;
        Condition trigger;
        Condition target;
        ConstraintMkIIOptions options;
    };
    // Cases with more to them than a one-to-one reading: the x bounds 21000 and 14800 are swapped
    // into order while y is already ordered; absent-or-equal-to becomes EQUAL_TO with the
    // OR_VALUE_IS_UNSPECIFIED option, not a joined condition; several triggers are joined from the
    // left in document order, an always among them keeping its place; and the line feeds and
    // blanks between elements count for nothing, though other text there fails the relationship.
    const Case cases[] = {
        {"keyword and integer", Restriction("a"), twoSided, copiesBelowTen, {}},
        {"media-size range, each direction ordered",
         Relationship("restriction",
                      kSidesTwoSided + mediaSizeThen("<value syntax=\"media-size-range\"><x-dimension>"
                                                     "<lower-bound>21000</lower-bound><upper-bound>14800</upper-bound>"
                                                     "</x-dimension><y-dimension><lower-bound>29700</lower-bound>"
                                                     "<upper-bound>42000</upper-bound></y-dimension></value>")),
         twoSided,
         Condition(MediaSizeRangeCondition(mediaSize, NOT_EQUAL_TO, length(14800), length(21000), length(29700),
                                           length(42000), RangeHandler(), {})),
         {}},
        {"any custom page-size type",
         Relationship(
             "restriction",
             kSidesTwoSided + mediaSizeThen("<value syntax=\"page-size-type\">page-size-type-any-custom</value>")),
         twoSided,
         Condition(MediaSizeTypeCondition(mediaSize, NOT_EQUAL_TO, PAGE_SIZE_TYPE_ANY_CUSTOM, TypeHandler(), {})),
         {}},
        {"two ifs join",
         Relationship("restriction", kSidesTwoSided + kSidesTwoSided + kCopiesBelowTen),
         Condition(twoSided, twoSided, ComplexConditionOptions()),
         copiesBelowTen,
         {}},
        {"ifs and always join in their order",
         Relationship("restriction", kSidesTwoSided + "<always/>" + oneCopy + kSidesTwoSided + kCopiesBelowTen),
         twoSided | always | Condition(FEAT_COPIES, EQUAL_TO, 1) | twoSided,
         copiesBelowTen,
         {}},
        {"always", Relationship("preference", "<always/>" + kCopiesBelowTen),
         Condition(FEAT_DRIVER_PDL, NOT_EQUAL_TO, VAL_UNSPECIFIED,
                   ConditionOptions(ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED)),
         copiesBelowTen, ConstraintMkIIOptions(ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE)},
        {"absent or equal to",
         Relationship("restriction",
                      kSidesTwoSided +
                          "<then><attribute attribute-name=\"copies\"/><operation test-value=\"absent-or-equal-to\">"
                          "<value syntax=\"integer\">1</value></operation></then>"),
         twoSided,
         Condition(FEAT_COPIES, EQUAL_TO, 1, ConditionOptions(ConditionOptions::OR_VALUE_IS_UNSPECIFIED)),
         {}},
        {"present in a context",
         Relationship("synchronization",
                      "<if><attribute attribute-name=\"media-type\"><context>media-col</context></attribute>"
                      "<operation test-value=\"present\"/></if>" +
                          kCopiesBelowTen),
         Condition(mediaType, NOT_EQUAL_TO, VAL_UNSPECIFIED), copiesBelowTen,
         ConstraintMkIIOptions(ConstraintMkIIOptions::CT_INTERATTRIBUTE_SYNCHRONIZATION)},
        {"laid out on lines",
         Relationship("restriction", kSidesTwoSided +
                                         "<then>\n  <attribute attribute-name=\"copies\"/>\n"
                                         "  <operation test-value=\"present\">\n  </operation>\n</then>\n"),
         twoSided,
         Condition(FEAT_COPIES, NOT_EQUAL_TO, VAL_UNSPECIFIED),
         {}},
        {"feature relation",
         Relationship("restriction",
                      kSidesTwoSided +
                          "<then><attribute attribute-name=\"copies\"/><operation test-value=\"greater-than\">"
                          "<attribute attribute-name=\"adjust-contrast\"/></operation></then>"),
         twoSided,
         Condition(FEAT_COPIES, GREATER_THAN, ConstrainableFeature(FEAT_CONTRAST)),
         {}},
        {"options",
         Relationship("default-restriction",
                      kSidesTwoSided + kCopiesBelowTen +
                          "<relationship-options rollback=\"prevent\" priority=\"low\" info-msg=\"7\"/>"),
         twoSided, copiesBelowTen,
         ConstraintMkIIOptions(ConstraintMkIIOptions::RB_PREVENT_ROLLBACK) |
             ConstraintMkIIOptions(OBSERVER_PRIORITY_CONSTRAINTS_LOW) | ConstraintMkIIOptions(7u) |
             ConstraintMkIIOptions(ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Integrator().added.clear();
        ASSERT_TRUE(Import(Document(c.relationship)));
        ASSERT_EQ(Added().size(), 1u);
        // The expected definition has no origin or source text, and the comparison still holds, so
        // Equals looks at the rule and not at where it came from.
        EXPECT_TRUE(Added()[0]->Equals(ConstraintMkIIDefinition(c.trigger, c.target, c.options)));
    }

    // One reader reads them all, in either order, and each condition holds only what its own element says.
    std::vector<const Case*> order;
    for (const Case& c : cases) {
        order.push_back(&c);
    }
    // The first pass reads the cases in table order, the second in reverse, so each relationship
    // follows a different neighbour. An option or operand left over from the relationship before
    // it would then make one of the comparisons fail.
    for (int pass = 0; pass < 2; ++pass) {
        std::string relationships;
        for (const Case* c : order) {
            relationships += c->relationship + "\n";
        }
        Integrator().added.clear();
        ASSERT_TRUE(Import(Document(relationships)));
        // The definitions are matched with the cases by position, so the counts must agree before
        // any index is used.
        ASSERT_EQ(Added().size(), order.size());
        for (std::size_t position = 0; position < order.size(); ++position) {
            const Case& c = *order[position];
            EXPECT_TRUE(Added()[position]->Equals(ConstraintMkIIDefinition(c.trigger, c.target, c.options)))
                << c.name << " in pass " << pass;
        }
        // Turns the order round for the second pass; after the second pass it has no further use.
        std::ranges::reverse(order);
    }
    EXPECT_TRUE(Reports().empty());
}

TEST_F(XmlConstraintImport, TheTypeDecidesTheKindOfRuleAndHasTheLastWordOnDisabling) {
    // The then holds two operations, a value test that gives the rule its target and a ui-state
    // that asks for hidden controls. Both are needed: with the ui-state alone a restriction has no
    // target and would be skipped.
    const std::string hideCopies =
        "<then><attribute attribute-name=\"copies\"/><operation test-value=\"less-than\">"
        "<value syntax=\"integer\">10</value></operation>"
        "<operation test-ui-state=\"restricted\"><ui-state>hide-controls</ui-state></operation></then>";
    struct Case {
        const char* type;
        std::optional<ConstraintMkIIOptions::ConstraintType> constraintType;
        ConstraintMkIIOptions::DisableBehaviorEnum behavior;
    };
    // Type names are matched with their case, so Preference with a capital is taken like a plain
    // restriction and keeps the hiding that its then asks for. The three types matched below it
    // set the behavior to DBE_DISABLE_NOTHING after the then has been read, and so override it.
    const Case cases[] = {
        {"restriction", std::nullopt, ConstraintMkIIOptions::DBE_DISABLE_CONTROLS_AND_HIDE},
        {"Preference", std::nullopt, ConstraintMkIIOptions::DBE_DISABLE_CONTROLS_AND_HIDE},
        {"preference", ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE, ConstraintMkIIOptions::DBE_DISABLE_NOTHING},
        {"default-restriction", ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION,
         ConstraintMkIIOptions::DBE_DISABLE_NOTHING},
        {"synchronization", ConstraintMkIIOptions::CT_INTERATTRIBUTE_SYNCHRONIZATION,
         ConstraintMkIIOptions::DBE_DISABLE_NOTHING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Integrator().added.clear();
        ASSERT_TRUE(Import(Document(Relationship(c.type, kSidesTwoSided + hideCopies))));
        ASSERT_EQ(Added().size(), 1u);
        const ConstraintMkIIOptions& options = Added()[0]->GetConstraintOptions();
        EXPECT_EQ(options.GetConstraintTypeIfPresent(), c.constraintType);
        EXPECT_EQ(options.GetDisableBehaviorEnum(), c.behavior);
    }
}

// This type is the one that may do without a value test: a then with only a ui-state is enough,
// where a plain restriction would be skipped for lack of a target.
TEST_F(XmlConstraintImport, AUiStateRestrictionDisablesTheFeatureOfItsThen) {
    ASSERT_TRUE(Import(Document(Relationship(
        "ui-state-restriction",
        kSidesTwoSided + "<then><attribute attribute-name=\"copies\"/><operation test-ui-state=\"restricted\">"
                         "<ui-state>clear-and-disable-controls</ui-state></operation></then>"))));
    ASSERT_EQ(Added().size(), 1u);
    // The target is a disable condition, which compares no value; the feature named in the then is
    // still found in it, so copies takes part in the rule like any target feature.
    const IConditionMkII& target = *Added()[0]->GetTargetCondition();
    EXPECT_EQ(target.GetDerivedClassEnum(), IConditionMkII::DC_DISABLE_CONDITION);
    EXPECT_TRUE(target.DoesFeatureParticipate(SettingIdentifier(FEAT_COPIES)));
    EXPECT_EQ(Added()[0]->GetConstraintOptions().GetDisableBehaviorEnum(),
              ConstraintMkIIOptions::DBE_DISABLE_CONTROLS_AND_CLEAR);
}

// The rule for failures inside one relationship: exactly one report, no definition, and no effect
// on the neighbours. Import still returns true because the two good relationships were added.
TEST_F(XmlConstraintImport, ABadRelationshipIsReportedAndSkippedAndTheOthersStillCount) {
    struct Case {
        const char* name;
        std::string relationship;
        const char* failure;
    };
    // Some of these look harmless but fail on purpose. A comment is refused inside a relationship,
    // although it is accepted directly under the root. A value needs its feature first, because
    // the feature decides how the value is read, so an attribute that follows the operation comes
    // too late. A ui-state alone gives a plain restriction no target. The unknown context fails
    // here because the registry switch is not set.
    const Case cases[] = {
        {"no type",
         "<inter-attribute-relationship>\n" + kSidesTwoSided + kCopiesBelowTen + "</inter-attribute-relationship>",
         "missing 'relationship-type' attribute"},
        {"a comment inside", Relationship("restriction", kSidesTwoSided + "<!-- note -->" + kCopiesBelowTen),
         "unrecognized child element of <inter-attribute-relationship>: #comment"},
        {"unknown child", Relationship("restriction", kSidesTwoSided + "<otherwise/>" + kCopiesBelowTen),
         "unrecognized child element of <inter-attribute-relationship>: otherwise"},
        {"unknown feature",
         Relationship("restriction", "<if><attribute attribute-name=\"no-such-feature\"/></if>" + kCopiesBelowTen),
         "Feature 'no-such-feature' is a private one"},
        {"nameless attribute", Relationship("restriction", "<if><attribute/></if>" + kCopiesBelowTen),
         "<attribute> element missing 'attribute-name' attribute."},
        {"text in a condition",
         Relationship("restriction", "<if>sides<attribute attribute-name=\"sides\"/></if>" + kCopiesBelowTen),
         "unrecognized child element: #text"},
        {"an if without a feature",
         Relationship("restriction",
                      "<if><operation test-value=\"equal-to\"><value syntax=\"integer\">1</value></operation></if>" +
                          kCopiesBelowTen),
         "value before the <attribute> element: 1"},
        {"a condition on no feature",
         Relationship("restriction", "<if><operation test-value=\"present\"/></if>" + kCopiesBelowTen),
         "without an <attribute> element"},
        {"a keyword before the feature",
         Relationship("restriction",
                      "<if><operation test-value=\"equal-to\"><value syntax=\"keyword\">x</value></operation></if>" +
                          kCopiesBelowTen),
         "value before the <attribute> element: x"},
        {"a keyword read before the feature that follows it",
         Relationship("restriction",
                      "<if><operation test-value=\"equal-to\"><value syntax=\"keyword\">two-sided-long-edge</value>"
                      "</operation><attribute attribute-name=\"sides\"/></if>" +
                          kCopiesBelowTen),
         "value before the <attribute> element: two-sided-long-edge"},
        {"no then", Relationship("restriction", kSidesTwoSided), "without a trigger or a target"},
        {"no if", Relationship("restriction", kCopiesBelowTen), "without a trigger or a target"},
        {"a then that builds nothing",
         Relationship("restriction", kSidesTwoSided +
                                         "<then><attribute attribute-name=\"copies\"/>"
                                         "<operation test-ui-state=\"restricted\"><ui-state>hide-controls</ui-state>"
                                         "</operation></then>"),
         "without a trigger or a target"},
        {"ui-state restriction without then", Relationship("ui-state-restriction", kSidesTwoSided),
         "without a trigger or a target"},
        {"bad boolean",
         Relationship("restriction",
                      kSidesTwoSided + "<then><attribute attribute-name=\"copies\"/><operation test-value=\"equal-to\">"
                                       "<value syntax=\"boolean\">yes</value></operation></then>"),
         "illegal boolean value: yes"},
        {"value without syntax",
         Relationship("restriction",
                      kSidesTwoSided + "<then><attribute attribute-name=\"copies\"/><operation test-value=\"equal-to\">"
                                       "<value>1</value></operation></then>"),
         "<value> element with no 'syntax' attribute"},
        {"media sizes of a feature without options",
         Relationship("restriction",
                      kSidesTwoSided +
                          "<then><attribute attribute-name=\"media-size\"><context>media-col</context>"
                          "</attribute><operation test-value=\"equal-to\"><value syntax=\"page-size-type\">"
                          "page-size-type-any-custom</value></operation></then>"),
         "media sizes for a feature without options: media-size"},
        {"unknown syntax",
         Relationship("restriction",
                      kSidesTwoSided + "<then><attribute attribute-name=\"copies\"/><operation test-value=\"equal-to\">"
                                       "<value syntax=\"float\">1</value></operation></then>"),
         "unknown value syntax: float"},
        {"unknown page-size type",
         Relationship("restriction",
                      kSidesTwoSided +
                          "<then><attribute attribute-name=\"media-size-name\"/><operation test-value=\"equal-to\">"
                          "<value syntax=\"page-size-type\">page-size-type-huge</value></operation></then>"),
         "unrecognized page-size-type: page-size-type-huge"},
        {"text in an operation",
         Relationship("restriction",
                      kSidesTwoSided + "<then><attribute attribute-name=\"copies\"/><operation test-value=\"equal-to\">"
                                       "one<value syntax=\"integer\">1</value></operation></then>"),
         "unexpected child element: #text"},
        {"bad ui-state test",
         Relationship("restriction", kSidesTwoSided + "<then><attribute attribute-name=\"copies\"/>"
                                                      "<operation test-ui-state=\"maybe\"/></then>"),
         "unexpected <operation> attribute: maybe"},
        {"bad range bound",
         Relationship("restriction",
                      kSidesTwoSided +
                          "<then><attribute attribute-name=\"copies\"/><operation test-value=\"equal-to\">"
                          "<value syntax=\"rangeOfInteger\"><middle>3</middle></value></operation></then>"),
         "unrecognized child element: middle"},
        {"a comment in the y bounds",
         Relationship("restriction", kSidesTwoSided +
                                         "<then><attribute attribute-name=\"media-size-name\"/>"
                                         "<operation test-value=\"equal-to\"><value syntax=\"media-size-range\">"
                                         "<y-dimension><!-- y --><upper-bound>5</upper-bound></y-dimension>"
                                         "</value></operation></then>"),
         "unrecognized child element: #comment"},
        {"bad condition option",
         Relationship("restriction", kSidesTwoSided +
                                         "<then><attribute attribute-name=\"copies\"/>"
                                         "<condition-options inter-attribute-test-resolution=\"either\"/></then>"),
         "unrecognized constraint option value: 'either'"},
        {"bad priority",
         Relationship("restriction", kSidesTwoSided + kCopiesBelowTen + "<relationship-options priority=\"urgent\"/>"),
         "unrecognized 'priority' value: 'urgent'"},
        {"bad rollback",
         Relationship("restriction", kSidesTwoSided + kCopiesBelowTen + "<relationship-options rollback=\"allow\"/>"),
         "unrecognized 'rollback' value: 'allow'"},
        {"unknown context",
         Relationship(
             "restriction",
             "<if><attribute attribute-name=\"sides\"><context>nowhere</context></attribute></if>" + kCopiesBelowTen),
         "unknown context: nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Integrator().added.clear();
        // The fixture offers no way to empty the reports, so each case is measured from the count
        // it started with.
        const std::size_t reportsBefore = Reports().size();
        // The case stands between two good relationships: the first shows that what was added
        // before the failure stays, the third that the walk carries on after it.
        EXPECT_TRUE(Import(Document(Restriction("first") + "\n" + c.relationship + "\n" + Restriction("third"))));
        ASSERT_EQ(Added().size(), 2u);
        // Index 1 must hold the source text of the third relationship. Texts are paired by
        // position in the document, so a skipped relationship has to use up its own text;
        // otherwise the third definition would be given the text of the failed one.
        EXPECT_THAT(Text(Added()[1]->GetXmlDebugOutputString()), HasSubstr(L"id=\"third\""));
        // Exactly one more report, so a failure that passes through several levels of the reader
        // must not be reported at each of them.
        ASSERT_EQ(Reports().size(), reportsBefore + 1);
        EXPECT_THAT(Reports().back(), StartsWith(kSkipped));
        EXPECT_THAT(Reports().back(), HasSubstr(c.failure));
    }
}

// Failures of the document as a whole, which are reported and turned into a false result without
// an exception reaching the caller. The stray root child is the contrast: it is skipped like a bad
// relationship, and the restriction after it is still added.
TEST_F(XmlConstraintImport, AMalformedDocumentAddsNothingAndIsReported) {
    constexpr int kDeeperThanAnyParserTakes = 5000;
    std::string deep;
    for (int level = 0; level < kDeeperThanAnyParserTakes; ++level) {
        // Opens 5000 elements inside one another. The reader has to refuse such a text with a
        // report; following it down by recursion could run out of stack and end the test program.
        deep += "<a version=\"1.0\">";
    }
    struct Case {
        const char* name;
        std::string text;
        const char* report;
    };
    // The expected start of the report tells the stages apart: one text for what the XML parser
    // refuses, another for a root without a version, and the skip text for a root child that is
    // not known. Text that has no root element fails in the parser, unlike an entirely empty text,
    // which is let through quietly.
    const Case cases[] = {
        {"not well formed", "<inter-attribute-relationships version=\"1.0\"><inter-attribute-relationship>",
         "Exception thrown parsing XML constraints."},
        {"no version", "<inter-attribute-relationships>" + Restriction("a") + "</inter-attribute-relationships>",
         "Error parsing XML Constraint file!"},
        {"no root", "<?xml version=\"1.0\"?>", "Exception thrown parsing XML constraints."},
        {"only a comment", "<!-- rules follow -->\n", "Exception thrown parsing XML constraints."},
        {"only white space", " \n", "Exception thrown parsing XML constraints."},
        {"an entity", "<!DOCTYPE r [<!ENTITY a \"aaaa\">]><r version=\"1.0\">&a;</r>",
         "Exception thrown parsing XML constraints."},
        {"too deep", deep, "Exception thrown parsing XML constraints."},
        {"a stray root child", Document("<rule/>" + Restriction("a")), kSkipped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Integrator().added.clear();
        const std::size_t reportsBefore = Reports().size();
        const bool added = Import(c.text);
        // Ties the return value to the outcome instead of listing it per case: false for the
        // documents that added nothing, true for the one whose restriction got through.
        EXPECT_EQ(added, !Added().empty());
        ASSERT_EQ(Reports().size(), reportsBefore + 1);
        EXPECT_THAT(Reports().back(), StartsWith(c.report));
    }
}

// Adding nothing is no failure in itself: these documents return false and leave no report, so a
// caller can't read false as an error.
TEST_F(XmlConstraintImport, OnlyAnEmptyTextOrOnlyCommentsOrOnlyRemovalsAddNothingQuietly) {
    EXPECT_FALSE(Import(""));
    EXPECT_FALSE(Import(Document("<!-- nothing yet -->")));
    EXPECT_TRUE(Reports().empty());

    // The presence of the remove-constraint attribute makes a removal, whatever it says: the value
    // here is false, and the definition still goes to the removals. A removal isn't counted as an
    // addition, hence the false result.
    EXPECT_FALSE(Import(
        Document(Relationship("restriction", kSidesTwoSided + kCopiesBelowTen, " remove-constraint=\"false\""))));
    EXPECT_TRUE(Added().empty());
    ASSERT_EQ(Removals().size(), 1u);
    // A removal is marked the opposite way from an addition: it carries a location text and does
    // not count as an XML constraint, while an added definition has an empty location and the XML
    // flag set. The text is compared word for word, number included.
    EXPECT_EQ(Text(Removals()[0]->GetDebugOriginLocationString()),
              L"Added in XmlConstraintParser::CreateConstraintFromInterAttributeRelationshipNode - Line: 371");
    EXPECT_FALSE(Removals()[0]->GetIsXmlConstraint());
    EXPECT_TRUE(Removals()[0]->Equals(
        ConstraintMkIIDefinition(Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE),
                                 Condition(FEAT_COPIES, LESS_THAN, 10), {})));
}

// A wrong version is the one document failure that Import lets out as an exception; a missing
// version is only reported. Callers therefore have to expect
// CPExceptionXMLConstraintVersionMismatch from an import.
TEST_F(XmlConstraintImport, AVersionOtherThanTheReadersReachesTheCaller) {
    // The version is compared as text. 1.00 is the same number as 1.0 and still a mismatch, and so
    // is 1.0 with a blank in front.
    for (const char* version : {"1.00", " 1.0", "2.0"}) {
        SCOPED_TRACE(version);
        const std::string text = "<inter-attribute-relationships version=\"" + std::string(version) + "\">" +
                                 Restriction("a") + "</inter-attribute-relationships>";
        try {
            Import(text);
            // Reached only if Import returns, which would mean the version was taken. An exception
            // of another type isn't caught here and fails the test as well.
            ADD_FAILURE() << "no mismatch raised";
        } catch (const CPExceptionXMLConstraintVersionMismatch& mismatch) {
            EXPECT_THAT(mismatch.what(),
                        HasSubstr("is version " + std::string(version) + " but parser is version 1.0"));
        }
    }
    EXPECT_TRUE(Added().empty());
}

// Source texts and definitions are collected separately, one by a scan over lines and the other
// from the parsed document, and then paired by position. The scan can find fewer texts than there
// are relationships, and the definitions left over must get an empty text.
TEST_F(XmlConstraintImport, TheSourceTextScanStopsAtABlankLineAndNeverReadsPastWhatItCollected) {
    std::string oneLine = Restriction("one-line");
    // Takes out the line feed after the opening tag, so opening and closing now share a line. The
    // scan sees the opening, looks for the closing from the next line on, and finds it only at the
    // end of the second relationship.
    oneLine.erase(oneLine.find('\n'), 1);
    const std::string text = "<inter-attribute-relationships version=\"1.0\">\n" + oneLine + "\n" +
                             Restriction("second") + "\n\n" + Restriction("after-blank") +
                             "\n</inter-attribute-relationships>\n";
    EXPECT_TRUE(Import(text));
    // All three relationships are added, although the scan ends with a single text: the first two
    // ran together, and the blank line stopped it before the third. Position 0 gets the joined
    // text, positions 1 and 2 are past the end of what was collected.
    ASSERT_EQ(Added().size(), 3u);
    // A relationship on one line runs on to the next line that closes one.
    EXPECT_EQ(Text(Added()[0]->GetXmlDebugOutputString()), CXString(oneLine + "\n" + Restriction("second")).c_str());
    EXPECT_EQ(Text(Added()[1]->GetXmlDebugOutputString()), L"");
    EXPECT_EQ(Text(Added()[2]->GetXmlDebugOutputString()), L"");
    EXPECT_TRUE(Reports().empty());
}

// Each line is cut at its line feed and loses the white space before it, carriage return included,
// and the lines are joined again with a bare line feed. The text of a document with Windows line
// ends therefore equals that of the same document without them.
TEST_F(XmlConstraintImport, TheSourceTextOfARelationshipKeepsNoWhiteSpaceAtTheEndsOfItsLines) {
    // Carriage returns, blanks and tabs end the lines of the first relationship, of the second only its closing line.
    const std::string opening = "<inter-attribute-relationship relationship-type=\"restriction\" id=\"";
    const std::string closing = "</inter-attribute-relationship>";
    // The first relationship spreads over four lines, each with a different ending, so the
    // trimming has to work on the opening line, on the lines within and on the closing one. In the
    // second, only the last line has anything to trim, so the lines before it can be taken
    // unchanged and the last one still has to be cut.
    const std::string text = "<inter-attribute-relationships version=\"1.0\">\r\n" + opening + "spaced\"> \t\r\n" +
                             kSidesTwoSided + "  \r\n" + kCopiesBelowTen + "\r\n" + closing + " \r\n" + opening +
                             "plain\">\n" + kSidesTwoSided + kCopiesBelowTen + "\n" + closing + "\t\r\n" +
                             "</inter-attribute-relationships>\r\n";
    EXPECT_TRUE(Import(text));
    ASSERT_EQ(Added().size(), 2u);
    EXPECT_EQ(Text(Added()[0]->GetXmlDebugOutputString()),
              CXString(opening + "spaced\">\n" + kSidesTwoSided + "\n" + kCopiesBelowTen + "\n" + closing).c_str());
    EXPECT_EQ(Text(Added()[1]->GetXmlDebugOutputString()),
              CXString(opening + "plain\">\n" + kSidesTwoSided + kCopiesBelowTen + "\n" + closing).c_str());
    EXPECT_TRUE(Reports().empty());
}

/// The source texts of a document as the reader's scan is described: lines cut at line feeds and trimmed of white
/// space at their right ends, the first blank one ending the scan; a line that holds the opening and not the root's
/// name opens a relationship, and the next line that holds the closing ends it.
std::vector<std::string> DescribedSourceTexts(const std::string& text) {
    // A second, deliberately plain way to get the texts, against which the reader's scan is
    // compared. If the rules of the scan change, both have to change together.
    std::vector<std::string> texts;
    std::string collected;
    bool inside = false;
    // Without a further line feed, find gives npos and min turns it into the text's size, so the
    // last line is still taken; from then becomes size + 1 and ends the loop. A relationship still
    // open at that point is dropped, since a text is stored only at its closing line.
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        std::string line = text.substr(from, end - from);
        from = end + 1;
        while (!line.empty() && std::string_view(" \t\n\v\f\r").find(line.back()) != std::string_view::npos) {
            line.pop_back();
        }
        // Tested after the trimming, so a line of blanks or a lone carriage return ends the scan
        // just as an empty one does, even in the middle of a relationship.
        if (line.empty()) {
            break;
        }
        if (!inside) {
            // The root's tag begins with the same characters as a relationship's opening, so the
            // first search alone would take the root for a relationship. The second search rules
            // out any line that contains the longer name.
            inside = line.find("<inter-attribute-relationship") != std::string::npos &&
                     line.find("inter-attribute-relationships") == std::string::npos;
            // The opening line isn't searched for a closing tag, which is why a relationship on
            // one line runs on. If no relationship opens here, the stored line does no harm: the
            // next line seen outside a relationship overwrites it.
            collected = line + "\n";
        } else if (collected += line; line.find("</inter-attribute-relationship") != std::string::npos) {
            texts.push_back(collected);
            // The rest of the closing line isn't looked at again. A second relationship that opens
            // on that same line is missed, and the texts after it then move up by one position
            // against the definitions.
            inside = false;
        } else {
            collected += "\n";
        }
    }
    return texts;
}

TEST_F(XmlConstraintImport, EachDefinitionKeepsTheSourceTextOfItsPositionHoweverTheDocumentIsLaidOut) {
    // The tags of one relationship; the layout between them is drawn.
    const std::vector<std::string> tags = {"<if>",
                                           "<attribute attribute-name=\"sides\"/>",
                                           "<operation test-value=\"equal-to\">",
                                           "<value syntax=\"keyword\">two-sided-long-edge</value>",
                                           "</operation>",
                                           "</if>",
                                           "<then>",
                                           "<attribute attribute-name=\"copies\"/>",
                                           "<operation test-value=\"less-than\">",
                                           "<value syntax=\"integer\">10</value>",
                                           "</operation>",
                                           "</then>",
                                           "</inter-attribute-relationship>"};
    // The blank-line entry has to stay last: the layout below takes it by back() and draws from
    // the others with size() - 1. The plain line feed has to stay first, because front() is used
    // for the documents with plain line ends.
    const std::vector<std::string> lineEnds = {"\n", "\r\n", " \n", "\t \r\n", "\n\n"};
    // These put pressure on the pairing by position. A single blank places the next opening on the
    // closing line, where the scan doesn't see it. The first comment contains an opening tag, so
    // the scan starts a relationship that the parser doesn't have; the second contains the root's
    // name and must not start one.
    const std::vector<std::string> betweenRelationships = {"\n", "\r\n", " ",
                                                           "\n<!-- an <inter-attribute-relationship> -->\n",
                                                           "\n<!-- inter-attribute-relationships -->\n"};
    // A fixed seed, printed with each failure, so that the failing document can be made again. The
    // generator's numbers are the same everywhere, but the distribution may differ between
    // standard libraries, and with it the documents.
    constexpr std::uint32_t kSeed = 20261229;
    constexpr int kDocuments = 60;
    constexpr std::size_t kMostRelationships = 12;
    constexpr std::size_t kMostIndentation = 24;
    constexpr std::size_t kOneInSameLine = 3;
    // A blank line ends the scan of a document, so that only a few documents hold any, and those seldom.
    constexpr std::size_t kOneInDocumentsWithBlankLines = 4;
    constexpr std::size_t kOneInBlankLines = 20;
    constexpr std::size_t kOneInTabs = 6;
    constexpr std::size_t kMostOpeningIndent = 4;
    std::mt19937 random(kSeed);
    // Gives a number from 0 to bound - 1. The bound must be at least 1: for 0 the subtraction
    // would wrap around to the largest size.
    const auto below = [&](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    // Half the documents end their lines with line feeds alone, as most are written, so that most of their
    // relationships are kept without a line that loses white space.
    bool plainLineEnds = false;
    bool blankLines = false;
    const auto layout = [&] {
        std::string between;
        // One tag in three stays on the line of the tag before it; the other two thirds start a
        // new line.
        if (below(kOneInSameLine) != 0) {
            // In documents that may have blank lines, one line end in twenty is the blank one.
            // Otherwise it is the bare line feed in plain documents, or one of the first four
            // endings, drawn from 0 to 3, in the rest.
            between = blankLines && below(kOneInBlankLines) == 0 ? lineEnds.back()
                      : plainLineEnds                            ? lineEnds.front()
                                                                 : lineEnds[below(lineEnds.size() - 1)];
        }
        // Adds 0 to 23 blanks and, one time in six, a tab. After a line end this is indentation
        // that the text must keep; when the next tag stays on the same line it is white space
        // within the line, which is kept too.
        return between + std::string(below(kMostIndentation), ' ') + (below(kOneInTabs) == 0 ? "\t" : "");
    };
    for (int round = 0; round < kDocuments; ++round) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", document " + std::to_string(round));
        plainLineEnds = round % 2 == 0;
        blankLines = below(kOneInDocumentsWithBlankLines) == 0;
        // Between 1 and 12 relationships, so a document always adds at least one definition and
        // Import has to return true however the scan fares.
        const std::size_t relationships = 1 + below(kMostRelationships);
        std::string text = "<inter-attribute-relationships version=\"1.0\">\n";
        for (std::size_t index = 0; index < relationships; ++index) {
            text += std::string(below(kMostOpeningIndent), ' ') +
                    "<inter-attribute-relationship relationship-type=\"restriction\" id=\"" + std::to_string(index) +
                    "\">";
            for (const std::string& tag : tags) {
                text += layout() + tag;
            }
            text += betweenRelationships[below(betweenRelationships.size())];
        }
        text += "</inter-attribute-relationships>\n";

        Integrator().added.clear();
        EXPECT_TRUE(Import(text));
        // Works on the same text that was imported, so any shift that the comments and shared
        // lines cause appears in the expected texts too.
        const std::vector<std::string> expected = DescribedSourceTexts(text);
        ASSERT_EQ(Added().size(), relationships);
        for (std::size_t position = 0; position < relationships; ++position) {
            // Definitions beyond the last collected text are expected to have an empty one, as
            // after a blank line that ended the scan early.
            const std::string described = position < expected.size() ? expected[position] : "";
            EXPECT_EQ(Text(Added()[position]->GetXmlDebugOutputString()), CXString(described).c_str()) << position;
        }
    }
}

// The definition must own its texts. The document, the parser and the neighbouring definitions all
// go away before anything is read, so a text that merely points into one of them would show.
TEST_F(XmlConstraintImport, ADefinitionKeepsItsTextsAfterTheDocumentTheReaderAndTheOtherDefinitionsAreGone) {
    const std::string kept = Restriction("kept");
    {
        // The inner scopes fix the order: the parser is destroyed first, then the document's bytes
        // are overwritten, and then the document itself is destroyed. Overwriting makes a stale
        // pointer visible without relying on what freed memory happens to hold.
        CPString document(Document(Restriction("first") + "\n" + kept + "\n" + Restriction("last")));
        {
            XmlConstraintParser parser(Integrator(), RangeHandler(), TypeHandler());
            ASSERT_TRUE(parser.ParseAndAddConstraints(document));
        }
        // Overwritten where it lies, so that a text that still pointed into the document would read as the overwrite.
        std::memset(const_cast<char*>(document.utf8RawBytes()), 'x', document.sizeOfUtf8RawBytes());
    }
    ASSERT_EQ(Added().size(), 3u);
    // Takes a share in the middle definition, so the clearing that follows destroys the other two
    // but not this one. Being in the middle, its text had neighbours on both sides.
    const OrvSharedPtr<ConstraintMkIIDefinition> definition = Added()[1];
    Integrator().added.clear();
    const ConstraintMkIIDefinition copy(*definition);

    EXPECT_EQ(Text(definition->GetXmlDebugOutputString()), CXString(kept).c_str());
    EXPECT_EQ(Text(definition->GetDebugOriginMacroString()),
              L"restriction kept: If { sides equal-to (two-sided-long-edge) } Then { copies less-than (10) } ");
    EXPECT_TRUE(definition->GetDebugOriginLocationString().IsEmpty());
    // A copy takes the location and the macro, not the XML text.
    EXPECT_EQ(copy.GetDebugOriginMacroString(), definition->GetDebugOriginMacroString());
    EXPECT_TRUE(copy.GetXmlDebugOutputString().IsEmpty());
}

// The heap in use is read from glibc; elsewhere the test has nothing to read it from.
#if defined(__GLIBC__)
TEST_F(XmlConstraintImport, ALongRelationshipKeepsItsTextInRoomOfTheOrderOfItsSize) {
    // Long enough that its text outgrows the store's largest block many times over, line by line.
    constexpr int kLines = 1500;
    // A bound in proportion to the document and not a fixed size. It leaves room for some spare
    // capacity and a second copy, but not for keeping each stage of a text that grows line by
    // line.
    constexpr std::size_t kMostHeldPerDocumentByte = 4;
    std::string body = kSidesTwoSided + kCopiesBelowTen;
    for (int line = 0; line < kLines; ++line) {
        // 49 bytes a time, so 1500 of them make 73500 bytes. If each added line left the earlier,
        // shorter text behind in memory, the sum would be about 1500 * 73500 / 2, some 55 million
        // bytes, far above four times the document.
        body += "\n<metadata>a line of fifty bytes or so</metadata>";
    }
    const std::string relationship = Relationship("restriction", body + "\n");
    const std::string document = Document(relationship);
    // Blocks that malloc maps on their own are not part of uordblks, so hblkhd is added; a large
    // text may well be in such a block and would otherwise go uncounted.
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    // Document and relationship are built before this reading, so the difference covers what the
    // import leaves behind, the definition with its texts, and not the test's own strings.
    const std::size_t before = heapInUse();
    ASSERT_TRUE(Import(document));
    const std::size_t held = heapInUse() - before;
    ASSERT_EQ(Added().size(), 1u);
    EXPECT_LT(held, kMostHeldPerDocumentByte * document.size()) << held << " bytes held for " << document.size();
    // The size limit would also be met by a text cut short, so the whole text is compared too.
    EXPECT_EQ(Added()[0]->GetXmlDebugOutputString().ToUtf8(), relationship);
}
#endif

TEST_F(XmlConstraintImport, TheRegistrySwitchDecidesWhetherAnUnknownContextFailsItsRelationship) {
    const std::string relationship = Relationship(
        "restriction",
        "<if><attribute attribute-name=\"sides\"><context>nowhere</context></attribute>"
        "<operation test-value=\"equal-to\"><value syntax=\"keyword\">two-sided-long-edge</value></operation></if>" +
            kCopiesBelowTen);
    // A missing registry value and an explicit 0 mean the same: the unknown context fails the
    // relationship. With no other relationship in the document, the import then returns false.
    for (const std::optional<std::uint32_t> value : {std::optional<std::uint32_t>(), std::optional<std::uint32_t>(0)}) {
        SetUnknownContextsSkipped(value);
        EXPECT_FALSE(Import(Document(relationship)));
    }
    EXPECT_EQ(Reports().size(), 2u);

    // With the switch on, only the context is passed over, not the condition. The rule equals one
    // written with no context at all, so it applies more widely than the document says. The
    // fixture's destructor removes the value again.
    SetUnknownContextsSkipped(1);
    ASSERT_TRUE(Import(Document(relationship)));
    ASSERT_EQ(Added().size(), 1u);
    EXPECT_TRUE(Added()[0]->Equals(
        ConstraintMkIIDefinition(Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE),
                                 Condition(FEAT_COPIES, LESS_THAN, 10), {})));
}

TEST_F(XmlConstraintImport, AnUnknownKeywordDefinesAValueOfAnOptionFeatureAndEndsTheImportOfAnyOther) {
    const auto keywordIf = [](const char* feature, const char* keyword) {
        return std::string("<if><attribute attribute-name=\"") + feature +
               "\"/><operation test-value=\"equal-to\"><value syntax=\"keyword\">" + keyword +
               "</value></operation></if>";
    };
    // For a feature with options an unknown keyword is no error: reading it adds the value to the
    // dictionary. An import can therefore change the dictionary as well as add definitions.
    ASSERT_TRUE(Import(Document(Relationship("restriction", keywordIf("sides", "three-sided") + kCopiesBelowTen))));
    EXPECT_TRUE(ValueId::DoesValueIdExist(FEAT_SIDES_IMAGED, L"three-sided"));

    Integrator().added.clear();
    // Copies is not an option feature, so the keyword can't be defined, and the failure ends the
    // whole import instead of one relationship. What came before stays added and what comes after
    // is never read. Import returns false even though a definition was added, so false does not
    // promise an unchanged integrator.
    EXPECT_FALSE(Import(Document(Restriction("before") + "\n" +
                                 Relationship("restriction", keywordIf("copies", "many") + kCopiesBelowTen) + "\n" +
                                 Restriction("after"))));
    ASSERT_EQ(Added().size(), 1u);
    EXPECT_THAT(Text(Added()[0]->GetXmlDebugOutputString()), HasSubstr(L"id=\"before\""));
    ASSERT_FALSE(Reports().empty());
    // The report is the one for a document that failed as a whole, not the one for a skipped
    // relationship.
    EXPECT_THAT(Reports().back(), StartsWith("Exception thrown parsing XML constraints."));
}

// Protects whatever the reader remembers of names it has looked up: a repeated name has to give
// the same feature or value as the first time, and a name that was not found has to fail again
// each time.
TEST_F(XmlConstraintImport, ANameThatTheDocumentRepeatsFindsWhatItFoundTheFirstTime) {
    const auto keyword = [](const char* part, const char* feature, const std::string& value) {
        return std::string("<") + part + "><attribute attribute-name=\"" + feature +
               "\"/><operation test-value=\"equal-to\"><value syntax=\"keyword\">" + value + "</value></operation></" +
               part + ">";
    };
    // Known keywords, keywords that the first relationship to name them defines, more of them than a few, and a
    // feature that the dictionary does not know.
    constexpr int kMadeKeywords = 12;
    // Three rounds: the first meets each name for the first time, the later ones meet names
    // already found, defined or refused.
    constexpr int kRounds = 3;
    // The position in the list below of the body that always fails. It has to follow that body if
    // the list is reordered, since the mapping at the end skips this index.
    constexpr std::size_t kUnknownFeatureBody = 2;
    std::vector<std::string> bodies = {
        keyword("if", "sides", "one-sided") + keyword("then", "media-type", "labels"),
        keyword("if", "media-type", "labels") + keyword("then", "sides", "two-sided-long-edge"),
        keyword("if", "no-such-feature", "labels") + kCopiesBelowTen,
    };
    for (int made = 0; made < kMadeKeywords; ++made) {
        // The numbered keywords are unknown until the first round reads them and thereby defines
        // them, so from the second round on they are found like the built-in ones.
        bodies.push_back(keyword("if", "sides", "repeated-" + std::to_string(made)) + kCopiesBelowTen);
    }
    std::string relationships;
    for (int round = 0; round < kRounds; ++round) {
        for (const std::string& body : bodies) {
            relationships += Relationship("restriction", body) + "\n";
        }
    }
    ASSERT_TRUE(Import(Document(relationships)));
    // A copy, because the loop below clears the integrator's list for each single import.
    const Definitions together = Added();
    // 3 fixed and 12 made bodies are 15, of which 14 give a definition, so three rounds add 42.
    // The failing body is reported once per round.
    ASSERT_EQ(together.size(), kRounds * (bodies.size() - 1));
    EXPECT_EQ(Reports().size(), static_cast<std::size_t>(kRounds));

    // Each relationship read alone, by a reader that has found nothing yet, makes the very same definition.
    for (std::size_t position = 0; position < together.size(); ++position) {
        // Finds the body that made a definition, given that the failing one left no definition.
        // Position 16 gives 16 % 14 = 2; as that is not below the failing index 2, body 3 is
        // taken. Position 15 gives 1 and stays 1.
        const std::size_t body = position % (bodies.size() - 1);
        Integrator().added.clear();
        ASSERT_TRUE(
            Import(Document(Relationship("restriction", bodies[body < kUnknownFeatureBody ? body : body + 1]))));
        ASSERT_EQ(Added().size(), 1u);
        EXPECT_TRUE(together[position]->Equals(*Added()[0])) << position;
    }
}

TEST_F(XmlConstraintImport, AReaderUsedOnAnotherThreadFindsNamesInThatThreadsDictionaries) {
    // This thread's dictionaries outlive the test.
    if (!FeatureId::DoesFeatureIdExist(CXString(L"this-threads-own-feature"))) {
        // The check before it keeps a repeated run in the same process from creating the feature a
        // second time.
        FeatureId::CreateNewFeature(L"this-threads-own-feature", {});
    }
    const CPString document(Document(Relationship(
        "restriction",
        "<if><attribute attribute-name=\"this-threads-own-feature\"/><operation test-value=\"present\"/></if>" +
            kCopiesBelowTen)));
    XmlConstraintParser parser(Integrator(), RangeHandler(), TypeHandler());
    // Makes the parser find the feature on this thread first; only then can the second use show
    // whether it carries the find over.
    ASSERT_TRUE(parser.ParseAndAddConstraints(document));

    bool addedThere = true;
    // The same parser and the same text, on a thread whose dictionaries lack the feature. A reader
    // that reused its earlier find would add the rule here; it has to look again and skip the
    // relationship. The flag starts as true, so the expectation can't pass unless the parse ran.
    OnFreshThread([&] { addedThere = parser.ParseAndAddConstraints(document); });
    EXPECT_FALSE(addedThere);
    EXPECT_EQ(Added().size(), 1u);
    ASSERT_FALSE(Reports().empty());
    EXPECT_THAT(Reports().front(), HasSubstr("Feature 'this-threads-own-feature' is a private one"));
}

// Here the first thread and its dictionaries are gone by the second use, so a remembered keyword
// would belong to a dictionary that no longer exists. The reader has to look it up again.
TEST_F(XmlConstraintImport, AReaderUsedAfterItsThreadEndedFindsKeywordsInTheNextThreadsDictionaries) {
    const CPString document(
        Document(Relationship("restriction",
                              "<if><attribute attribute-name=\"sides\"/><operation test-value=\"equal-to\"><value "
                              "syntax=\"keyword\">made-on-an-ended-thread</value></operation></if>" +
                                  kCopiesBelowTen)));
    XmlConstraintParser parser(Integrator(), RangeHandler(), TypeHandler());
    OnFreshThread([&] { EXPECT_TRUE(parser.ParseAndAddConstraints(document)); });
    bool madeThere = false;
    OnFreshThread([&] {
        // Reading succeeds either way if the reader trusts an old find, so the check that follows
        // looks for the value in this thread's own dictionary. It is there only if the keyword was
        // defined anew.
        EXPECT_TRUE(parser.ParseAndAddConstraints(document));
        madeThere = ValueId::DoesValueIdExist(FEAT_SIDES_IMAGED, L"made-on-an-ended-thread");
    });
    EXPECT_TRUE(madeThere);
}

TEST_F(XmlConstraintImport, AReaderUsedAfterItsThreadEndedDoesNotFindThatThreadsFeatures) {
    const CPString document(Document(Relationship(
        "restriction",
        "<if><attribute attribute-name=\"an-ended-threads-feature\"/><operation test-value=\"present\"/></if>" +
            kCopiesBelowTen)));
    XmlConstraintParser parser(Integrator(), RangeHandler(), TypeHandler());
    OnFreshThread([&] {
        // The feature is made only on the first thread. A feature, unlike an option keyword, is
        // never created by reading, so the second thread has to refuse the name instead of
        // defining it.
        FeatureId::CreateNewFeature(L"an-ended-threads-feature", {});
        EXPECT_TRUE(parser.ParseAndAddConstraints(document));
    });
    bool addedThere = true;
    OnFreshThread([&] { addedThere = parser.ParseAndAddConstraints(document); });
    EXPECT_FALSE(addedThere);
}

void SetSyntax(tagFeatureEnum feature, SemtraSyntax::SemtraSyntaxEnum syntax) {
    // Replaces the entry with one of the same number and name that differs only in its syntax. The
    // properties are copied out first, and the old entry isn't touched after the replacement. The
    // change acts on the calling thread's dictionary, so the tests call this on a fresh thread to
    // keep it from reaching others.
    const FeatureDictionaryEntry& entry = FeatureId(feature).GetFeatureDictionaryEntry();
    FeatureProperties properties = entry.GetProperties();
    properties.semtraSyntax = syntax;
    FeatureId::GetFeatureDictionaryInstance().ReplaceEntry(entry, {feature, entry.GetUniqueName(), properties});
}

/// Lets `host` give `feature` another syntax when it receives its first definition.
void GiveSyntaxAtFirstDefinition(RecordingIntegrator& host, tagFeatureEnum feature,
                                 SemtraSyntax::SemtraSyntaxEnum becomes) {
    // The integrator calls this before it stores the definition, so the list is empty for the
    // first one only. The syntax thus changes after the first relationship has been built and
    // before the second is read. The closure refers to the host that stores it, so the host must
    // not be copied or moved while it is in use.
    host.beforeEachAdd = [&host, feature, becomes] {
        if (host.added.empty()) {
            SetSyntax(feature, becomes);
        }
    };
}

TEST_F(XmlConstraintImport, AConditionTakesTheSyntaxThatItsFeatureHasWhenItIsBuilt) {
    // A fresh thread has dictionaries of its own, so the new feature and its changing syntax
    // vanish with it.
    OnFreshThread([&] {
        const tagFeatureEnum feature =
            FeatureId::CreateNewFeature(L"finish", {.semtraSyntax = SemtraSyntax::ESEMTRA_KEYWORD}).GetFeatureEnum();
        RecordingIntegrator host;
        GiveSyntaxAtFirstDefinition(host, feature, SemtraSyntax::ESEMTRA_1SETOF_KEYWORD);
        const std::string trigger =
            "<if><attribute attribute-name=\"finish\"/><operation test-value=\"equal-to\"><value "
            "syntax=\"keyword\">glossy</value></operation></if>";
        const std::string relationship = Relationship("restriction", trigger + kCopiesBelowTen);
        XmlConstraintParser parser(host, RangeHandler(), TypeHandler());
        // The relationship appears twice with the same text. The first copy is built while finish
        // takes a single keyword; the second is read by the same parser after the feature has
        // changed to sets, so a syntax remembered from the first would build the wrong kind of
        // condition.
        ASSERT_TRUE(parser.ParseAndAddConstraints(CPString(Document(relationship + "\n" + relationship))));
        ASSERT_EQ(host.added.size(), 2u);
        // One keyword on a feature that holds sets makes a multi-value condition, whereas the same
        // text gave the first definition its trigger while the feature was a single keyword.
        EXPECT_EQ(host.added[1]->GetTriggerCondition()->GetDerivedClassEnum(),
                  IConditionMkII::DC_MULTI_VALUE_CONDITION);
        // A caller's builder filled while the feature held sets, built after it went back to single keywords.
        ConditionBuilder builder(Integrator(), RangeHandler(), TypeHandler());
        // The parsed document lives only until the end of this statement, so the builder has to
        // hold copies of what it read and no references to nodes.
        parser.PopulateConditionBuilder(*OrvaneXmlParser::parse(CPString(trigger))->GetRootElement(), builder);
        SetSyntax(feature, SemtraSyntax::ESEMTRA_KEYWORD);
        OrvSharedPtr<Condition> condition;
        // The builder was filled under the set syntax and is built under the keyword syntax. The
        // syntax at the time of building decides, so the result is a single-value condition.
        builder.BuildCondition(condition);
        ASSERT_TRUE(condition);
        EXPECT_EQ(condition->GetICondition()->GetDerivedClassEnum(), IConditionMkII::DC_SINGLE_VALUE_CONDITION);
    });
}

// The counterpart to the test before: there the syntax mattered when the condition was built, here
// when the value is read, because a number is stored as an integer or as a length at that moment.
TEST_F(XmlConstraintImport, AValueIsReadForTheSyntaxThatItsFeatureHasWhenItIsRead) {
    OnFreshThread([&] {
        const tagFeatureEnum feature =
            FeatureId::CreateNewFeature(L"sheet-width", {.semtraSyntax = SemtraSyntax::ESEMTRA_INTEGER})
                .GetFeatureEnum();
        RecordingIntegrator host;
        GiveSyntaxAtFirstDefinition(host, feature, SemtraSyntax::ESEMTRA_DIMENSION);
        const std::string value = "<value syntax=\"integer\">21000</value>";
        const std::string trigger =
            "<if><attribute attribute-name=\"sheet-width\"/><operation test-value=\"equal-to\">" + value +
            "</operation></if>";
        const std::string relationship = Relationship("restriction", trigger + kCopiesBelowTen);
        XmlConstraintParser parser(host, RangeHandler(), TypeHandler());
        // In the first relationship 21000 is read as a plain integer. The host then turns the
        // feature into a length, and the same text in the second has to become 21000 in document
        // units.
        ASSERT_TRUE(parser.ParseAndAddConstraints(CPString(Document(relationship + "\n" + relationship))));
        ASSERT_EQ(host.added.size(), 2u);
        const Dimension length(21000, ConditionBuilder::kDocumentUnits);
        EXPECT_TRUE(host.added[1]->Equals(ConstraintMkIIDefinition(
            Condition(feature, EQUAL_TO, length), Condition(FEAT_COPIES, LESS_THAN, std::int32_t{10}), {})));
        // A caller's builder filled while the feature took integers, given a value after it took lengths.
        SetSyntax(feature, SemtraSyntax::ESEMTRA_INTEGER);
        ConditionBuilder builder(Integrator(), RangeHandler(), TypeHandler());
        parser.PopulateConditionBuilder(*OrvaneXmlParser::parse(CPString(trigger))->GetRootElement(), builder);
        SetSyntax(feature, SemtraSyntax::ESEMTRA_DIMENSION);
        // Reads the value again into a builder that already knows the feature. The builder must
        // ask for the feature's syntax now and not use the integer syntax it met when it was
        // filled; both the stored syntax and the stored length show which it did.
        parser.ReadValueData(*OrvaneXmlParser::parse(CPString(value))->GetRootElement(), builder);
        EXPECT_EQ(builder.m_valueSyntax, SemtraSyntax::ESEMTRA_DIMENSION);
        EXPECT_EQ(builder.m_dimensionValue, length);
    });
}

/// Lets `host` make many features, and look up built-in ones, when it receives each definition.
void MakeFeaturesAtEachDefinition(RecordingIntegrator& host) {
    // Puts the dictionary under growth in the middle of an import, at the point where the reader
    // may still hold on to an entry it found earlier.
    host.beforeEachAdd = [&host] {
        constexpr int kFeaturesMade = 200;
        for (int made = 0; made < kFeaturesMade; ++made) {
            // The number of definitions so far is part of the name, made-0-0 to made-0-199 for the
            // first and made-1-0 onward for the second, so no name is created twice.
            FeatureId::CreateNewFeature(
                CXString(L"made-" + std::to_wstring(host.added.size()) + L"-" + std::to_wstring(made)), {});
        }
        // Loading every built-in entry grows the dictionary's own tables too.
        for (const FeatureDictionaryEntry* entry : FeatureId::GetFeatureDictionaryInstance().GetAllEntries()) {
            (void)entry->GetFeatureEnum();
        }
    };
}

// An entry that moved would be read after it was freed: this fails surely only under AddressSanitizer.
TEST_F(XmlConstraintImport, AFeatureFoundEarlierInADocumentOutlivesFeaturesTheHostMakesMeanwhile) {
    OnFreshThread([&] {
        RecordingIntegrator host;
        MakeFeaturesAtEachDefinition(host);
        // Made before the import, so the reader finds the entry in the first relationship, ahead
        // of the features added at each definition.
        const FeatureId sheet =
            FeatureId::CreateNewFeature(L"sheet-width", {.semtraSyntax = SemtraSyntax::ESEMTRA_DIMENSION});
        const std::string trigger =
            "<if><attribute attribute-name=\"sheet-width\"/><operation test-value=\"equal-to\">"
            "<value syntax=\"integer\">21000</value></operation></if>";
        const std::string relationship = Relationship("restriction", trigger + kCopiesBelowTen);
        XmlConstraintParser parser(host, RangeHandler(), TypeHandler());
        // Three copies, so the feature's entry is used again after two rounds of growth. The third
        // definition is compared in full, which shows that the name still leads to the length
        // syntax.
        ASSERT_TRUE(parser.ParseAndAddConstraints(
            CPString(Document(relationship + "\n" + relationship + "\n" + relationship))));
        ASSERT_EQ(host.added.size(), 3u);
        const Dimension length(21000, ConditionBuilder::kDocumentUnits);
        EXPECT_TRUE(host.added[2]->Equals(ConstraintMkIIDefinition(
            Condition(sheet, EQUAL_TO, length), Condition(FEAT_COPIES, LESS_THAN, std::int32_t{10}), {})));
    });
}

// An entry of the ended thread's dictionary would be read after it was freed: this fails surely only under
// AddressSanitizer.
TEST_F(XmlConstraintImport, ACallersBuilderFilledOnAnEndedThreadIsBuiltFromTheBuildingThreadsDictionary) {
    XmlConstraintParser parser(Integrator(), RangeHandler(), TypeHandler());
    const auto trigger = OrvaneXmlParser::parse(CPString(kSidesTwoSided));
    // The attribute comes before the unknown element, so the builder has already taken its feature
    // when the reading fails. This covers a builder left half filled by an exception.
    const auto broken =
        OrvaneXmlParser::parse(CPString("<if><attribute attribute-name=\"sides\"/><no-such-element/></if>"));
    ConditionBuilder filled(Integrator(), RangeHandler(), TypeHandler());
    ConditionBuilder failed(Integrator(), RangeHandler(), TypeHandler());
    // The documents, the parser and both builders belong to the outer thread and outlive this one;
    // only the dictionary in which the feature was found ends with it.
    OnFreshThread([&] {
        parser.PopulateConditionBuilder(*trigger->GetRootElement(), filled);
        EXPECT_ANY_THROW(parser.PopulateConditionBuilder(*broken->GetRootElement(), failed));
    });
    // Both builders are asked on the outer thread and must answer from its dictionary. The feature
    // they hold has to be looked up again by its number; an entry kept from the ended thread would
    // no longer exist.
    EXPECT_EQ(filled.GetFeatureSyntax(), FeatureId(FEAT_SIDES_IMAGED).GetSemtraSyntax().GetSyntaxEnum());
    EXPECT_EQ(failed.GetFeatureSyntax(), FeatureId(FEAT_SIDES_IMAGED).GetSemtraSyntax().GetSyntaxEnum());
    OrvSharedPtr<Condition> condition;
    filled.BuildCondition(condition);
    EXPECT_TRUE(condition);
}

TEST_F(XmlConstraintImport, AConditionNodeThatFailsToBuildLeavesNoConditionInTheCallersPointer) {
    // The reading gets as far as a range of media sizes, which does not fit a feature such as
    // copies that counts, so the condition can't be made and the method throws.
    const auto bad = OrvaneXmlParser::parse(CPString(
        "<then><attribute attribute-name=\"copies\"/><operation test-value=\"equal-to\"><value syntax=\"media-size-"
        "range\"><x-dimension><lower-bound>1</lower-bound></x-dimension></value></operation></then>"));
    XmlConstraintParser parser(Integrator(), RangeHandler(), TypeHandler());
    // The pointer starts out holding a good condition. Were it empty from the start, the test
    // could not tell a method that clears it from one that leaves it alone; a caller that catches
    // the exception must not take the old condition for the new one.
    auto condition = MakeShared<Condition>(FEAT_COPIES, LESS_THAN, 10);
    ConstraintMkIIOptions options;
    CXString description;
    EXPECT_ANY_THROW(
        parser.CreateConditionFromConditionNode(condition, *bad->GetRootElement(), options, true, description));
    EXPECT_FALSE(condition);
}

TEST_F(XmlConstraintImport, AReaderMadeByAMoveReadsAfterItsSourceIsGone) {
    // Held by pointer so that the source can be destroyed at a chosen point, after the move and
    // before the new parser is used. Anything in the moved parser that still referred to the old
    // object would then be read too late.
    auto first = std::make_unique<XmlConstraintParser>(Integrator(), RangeHandler(), TypeHandler());
    // Reading once before the move gives the parser some state to hand over.
    ASSERT_TRUE(first->ParseAndAddConstraints(CPString(Document(Restriction("first")))));
    XmlConstraintParser moved(std::move(*first));
    first.reset();
    EXPECT_TRUE(moved.ParseAndAddConstraints(CPString(Document(Restriction("second")))));
    EXPECT_EQ(Added().size(), 2u);
}

TEST_F(XmlConstraintImport, AReaderThatWasMovedFromReadsOnAsANewOne) {
    XmlConstraintParser first(Integrator(), RangeHandler(), TypeHandler());
    ASSERT_TRUE(first.ParseAndAddConstraints(CPString(Document(Restriction("first")))));
    const XmlConstraintParser moved(std::move(first));
    // The moved-from parser is promised to work, which the language alone doesn't give: a
    // moved-from object is in general only valid, with unspecified contents. It must still reach
    // the integrator and must have let go of all texts collected for the first document.
    EXPECT_TRUE(first.ParseAndAddConstraints(CPString(Document(Restriction("after the move")))));
    ASSERT_EQ(Added().size(), 2u);
    EXPECT_EQ(
        Text(Added()[1]->GetDebugOriginMacroString()),
        L"restriction after the move: If { sides equal-to (two-sided-long-edge) } Then { copies less-than (10) } ");
    // Shows that the source-text scan works after the move as well, not only the reading of the
    // rule.
    EXPECT_FALSE(Added()[1]->GetXmlDebugOutputString().ToUtf8().empty());
}

// Two merge rules that run in opposite directions. Within a condition, an option set by an earlier
// element stands; among relationship options, a later element replaces an earlier one.
TEST_F(XmlConstraintImport, ConditionOptionsAreReadAndAnEarlierElementKeepsWhatItSet) {
    // The first element says evaluate-as-true for an unsupported attribute, and the second says
    // evaluate-as-false. The first has to win, while the second still adds the test resolution,
    // which the first left open.
    const std::string then =
        "<then><attribute attribute-name=\"copies\"/><operation test-value=\"less-than\">"
        "<value syntax=\"integer\">10</value></operation>"
        "<condition-options absent-page-level-attribute-resolution=\"do-not-resolve-to-job-level\" "
        "condition-evaluation-for-unsupported-attribute=\"evaluate-as-true\" "
        "condition-evaluation-for-no-supported-values=\"evaluate-as-false\"/>"
        "<condition-options condition-evaluation-for-unsupported-attribute=\"evaluate-as-false\" "
        "inter-attribute-test-resolution=\"only-resolve-left-attribute\"/></then>";
    ASSERT_TRUE(Import(Document(Relationship("restriction", kSidesTwoSided + then))));
    ASSERT_EQ(Added().size(), 1u);
    // The cast to a reference throws if the target is another kind of condition, so the options
    // are never read from the wrong type.
    const auto& target = dynamic_cast<const SimpleCondition&>(*Added()[0]->GetTargetCondition());
    const ConditionOptions& options = target.GetConditionOptions();
    EXPECT_EQ(options.GetInterpretedTreatmentOfUnspecifiedInSpecialPages(), ConditionOptions::USE_UNSPECIFIED);
    EXPECT_EQ(options.GetInterpretedTreatmentOfUnsupportedFeature(),
              ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED);
    EXPECT_EQ(options.GetInterpretedTreatmentIfOnlyInvolvesUnsupportedValues(),
              ConditionOptions::CONDITION_FALSE_IF_ALL_VALUES_UNSUPPORTED);
    EXPECT_EQ(options.GetInterpretedFeatureRelationBehavior(),
              ConditionOptions::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE);
    // Nothing in the then speaks of a missing value, so this option stays unset and does not
    // become some default.
    EXPECT_FALSE(options.GetTreatmentOfUnspecified());
    EXPECT_TRUE(Reports().empty());

    // The relationship's own options: the later merge wins.
    Integrator().added.clear();
    // The priority is given twice, privileged and then feature-sync-high, and the later one is
    // expected. The capability-removal and debug settings appear only in the first element and
    // have to survive the merge with the second.
    ASSERT_TRUE(Import(Document(Relationship(
        "restriction", kSidesTwoSided + kCopiesBelowTen +
                           "<relationship-options capability-removal=\"prevent\" debug=\"assert-on-execute\" "
                           "priority=\"privileged\"/><relationship-options priority=\"feature-sync-high\"/>"))));
    ASSERT_EQ(Added().size(), 1u);
    const ConstraintMkIIOptions& relationship = Added()[0]->GetConstraintOptions();
    EXPECT_EQ(relationship.GetAllowOrPreventCapabilityRemovalEnum(),
              ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL);
    EXPECT_EQ(relationship.GetConstraintDebugEnum(), ConstraintMkIIOptions::CDBG_CONSTRAINT_DEBUG_TEST);
    EXPECT_EQ(relationship.GetPriority(), OBSERVER_PRIORITY_FEATURE_SYNC_HIGH);
}

// The options belong to one condition. Each trigger sets a different one, and the then that
// follows sets none, so anything found set on the target was carried over from the trigger.
TEST_F(XmlConstraintImport, TheOptionsOfOneConditionDoNotCarryIntoTheNext) {
    const auto copiesTrigger = [](const char* test, const char* options) {
        return std::string("<if><attribute attribute-name=\"copies\"/><operation test-value=\"") + test +
               "\"><value syntax=\"integer\">2</value></operation>" + options + "</if>";
    };
    // Each sets one option of the trigger.
    const std::string triggers[] = {
        copiesTrigger("absent-or-equal-to", ""),
        copiesTrigger("equal-to",
                      "<condition-options absent-page-level-attribute-resolution=\"do-not-resolve-to-job-level\"/>"),
        copiesTrigger("equal-to",
                      "<condition-options condition-evaluation-for-unsupported-attribute=\"evaluate-as-true\"/>"),
        copiesTrigger("equal-to",
                      "<condition-options condition-evaluation-for-no-supported-values=\"evaluate-as-false\"/>"),
        copiesTrigger("equal-to",
                      "<condition-options inter-attribute-test-resolution=\"only-resolve-left-attribute\"/>"),
    };
    for (const std::string& trigger : triggers) {
        SCOPED_TRACE(trigger);
        Integrator().added.clear();
        ASSERT_TRUE(Import(Document(Relationship("restriction", trigger + kCopiesBelowTen))));
        ASSERT_EQ(Added().size(), 1u);
        const auto& target = dynamic_cast<const SimpleCondition&>(*Added()[0]->GetTargetCondition());
        const ConditionOptions& options = target.GetConditionOptions();
        // All five options are asked for each trigger, not just the one it set, so a leak into a
        // neighbouring option is caught too.
        EXPECT_FALSE(options.GetTreatmentOfUnspecified());
        EXPECT_FALSE(options.GetTreatmentOfUnspecifiedInSpecialPages());
        EXPECT_FALSE(options.GetTreatmentOfUnsupportedFeature());
        EXPECT_FALSE(options.GetTreatmentIfOnlyInvolvesUnsupportedValues());
        EXPECT_FALSE(options.GetFeatureRelationBehavior());
    }
    EXPECT_TRUE(Reports().empty());
}

// The syntax in the document and the feature together decide the kind of operand: the same integer
// value is a whole number for copies and a length for x-dimension.
TEST_F(XmlConstraintImport, TextsAndLengthsBecomeOperandsOfTheirKind) {
    const auto then = [](const char* feature, const std::string& value) {
        return std::string("<then><attribute attribute-name=\"") + feature + "\"/><operation test-value=\"equal-to\">" +
               value + "</operation></then>";
    };
    const auto length = [](double value) { return Dimension(value, ConditionBuilder::kDocumentUnits); };
    struct Case {
        std::string then;
        Condition target;
    };
    // For the rounding case, 2.6 becomes 3 where cutting off the fraction would give 2. For the
    // last one, the bounds 29700 and 21000 are both turned into lengths and put in order, giving
    // 21000 to 29700.
    const Case cases[] = {
        {then("job-name", "<value syntax=\"text\">Report</value>"), Condition(FEAT_JOB_NAME, EQUAL_TO, L"Report")},
        // One keyword on a feature that holds sets of values is a set of one.
        {then("finishings", "<value syntax=\"keyword\">3</value>"),
         Condition(FEAT_FINISHINGS, EQUAL_TO, ValSet{VAL_FIN_NONE})},
        {then("x-dimension", "<value syntax=\"dimension\">21000.5</value>"),
         Condition(FEAT_MEDIA_SIZE_X, EQUAL_TO, length(21000.5))},
        // An integer is read as a decimal number and rounded to a whole one.
        {then("copies", "<value syntax=\"integer\">2.6</value>"), Condition(FEAT_COPIES, EQUAL_TO, 3)},
        // A number or a range of numbers on a length is a length, in the document's units.
        {then("x-dimension", "<value syntax=\"integer\">21000</value>"),
         Condition(FEAT_MEDIA_SIZE_X, EQUAL_TO, length(21000))},
        {then("x-dimension",
              "<value syntax=\"rangeOfInteger\"><lower-bound>29700</lower-bound><upper-bound>21000</upper-bound>"
              "</value>"),
         Condition(FEAT_MEDIA_SIZE_X, EQUAL_TO, RangeOfDimension(length(21000), length(29700)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.then);
        Integrator().added.clear();
        ASSERT_TRUE(Import(Document(Relationship("restriction", kSidesTwoSided + c.then))));
        ASSERT_EQ(Added().size(), 1u);
        EXPECT_TRUE(Added()[0]->Equals(ConstraintMkIIDefinition(
            Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE), c.target, {})));
    }
    EXPECT_TRUE(Reports().empty());
}

TEST_F(XmlConstraintImport, RangesAreOrderedAndAMissingBoundIsZero) {
    const auto rangeThen = [](const std::string& bounds) {
        return "<then><attribute attribute-name=\"copies\"/><operation test-value=\"equal-to\">"
               "<value syntax=\"rangeOfInteger\">" +
               bounds + "</value></operation></then>";
    };
    struct Case {
        const char* bounds;
        RangeOfInteger range;
    };
    // A lower bound that is not given counts as 0, so an upper bound of 5 means 0 to 5. The bounds
    // 9 and 2 change places. 2.6 and 4.4 are rounded one by one to 3 and 4; cutting off the
    // fractions would give 2 and 4.
    const Case cases[] = {
        {"<upper-bound>5</upper-bound>", RangeOfInteger(0, 5)},
        {"<lower-bound>9</lower-bound><upper-bound>2</upper-bound>", RangeOfInteger(2, 9)},
        {"<lower-bound>2.6</lower-bound><upper-bound>4.4</upper-bound>", RangeOfInteger(3, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bounds);
        Integrator().added.clear();
        ASSERT_TRUE(Import(Document(Relationship("restriction", kSidesTwoSided + rangeThen(c.bounds)))));
        ASSERT_EQ(Added().size(), 1u);
        EXPECT_TRUE(Added()[0]->Equals(
            ConstraintMkIIDefinition(Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE),
                                     Condition(FEAT_COPIES, EQUAL_TO, c.range), {})));
    }
}

// Takes a full set of printer rules, damages it at random and checks two promises: no exception
// other than the version mismatch leaves the import, and no definition reaches the integrator
// without both of its conditions.
TEST_F(XmlConstraintImport, RandomlyDamagedDocumentsNeverEscapeTheImport) {
    // Opened as binary so that line ends arrive as they are in the file on any platform.
    std::ifstream file(example::OfficePrinterXmlRules::DefaultPath(), std::ios::binary);
    const std::string original{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A file that can't be opened reads as an empty text. Without this check the loop would import
    // nothing 400 times and pass.
    ASSERT_FALSE(original.empty());
    constexpr std::uint32_t kSeed = 20261228;
    constexpr int kDocuments = 400;
    constexpr std::string_view kNoise = "<>/=\"&; x\n";
    std::mt19937 random(kSeed);
    const auto below = [&](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    for (int round = 0; round < kDocuments; ++round) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", document " + std::to_string(round));
        std::string text = original;
        // One to four damages per document. The check for an empty text is needed because an
        // erasure can take the last characters, and below(0) is not allowed.
        for (std::size_t damage = 1 + below(4); damage > 0 && !text.empty(); --damage) {
            const std::size_t at = below(text.size());
            // At most 40 characters, and never beyond the end of the text; at is below the size,
            // so the length is at least 1.
            const std::size_t length = std::min<std::size_t>(1 + below(40), text.size() - at);
            // Erases a piece, inserts a copy of a piece from elsewhere, or overwrites one
            // character with one that means something in XML. The copied piece is taken out as a
            // string of its own before the insertion, so the text can grow while it is inserted.
            switch (below(3)) {
                case 0: text.erase(at, length); break;
                case 1: text.insert(at, text.substr(below(text.size()), length)); break;
                default: text[at] = kNoise[below(kNoise.size())]; break;
            }
        }
        Integrator().added.clear();
        // Damage to the version number can raise the mismatch, which an import may pass on.
        // Anything else that is thrown goes uncaught here and fails the test.
        try {
            Import(text);
        } catch (const CPExceptionXMLConstraintVersionMismatch&) {
        }
        // Runs after the exception as well, so definitions added before an import broke off are
        // checked too.
        for (const auto& definition : Added()) {
            EXPECT_TRUE(definition->HasBothConditions());
        }
    }
}

TEST_F(XmlConstraintImport, TextsCollectedFromAnotherTextComeBackAsCollected) {
    // The control character is not allowed in XML 1.0, so this text could not have come through
    // the parser. Finding it in the definition later proves that the text was taken from the scan
    // as it stood and not written anew from the parsed nodes.
    const std::string relationship = Relationship("restriction", "\x10" + kSidesTwoSided + kCopiesBelowTen);
    const std::unique_ptr<XmlDomDocument> document =
        OrvaneXmlParser::parse(CPString(Document(Relationship("restriction", kSidesTwoSided + kCopiesBelowTen))));
    XmlConstraintParser parser(Integrator(), RangeHandler(), TypeHandler());
    // The collecting comes before the walk, which hands the texts out by position. The two steps
    // get different documents here, and since both hold one relationship, the first text goes to
    // the first definition.
    parser.CollectRelationshipSourceTexts(CPString(Document(relationship)));
    EXPECT_TRUE(parser.WalkDomTreeAndAddConstraints(*document->GetRootElement()));
    ASSERT_EQ(Added().size(), 1u);
    EXPECT_EQ(Text(Added()[0]->GetXmlDebugOutputString()), CXString(relationship).c_str());
}

}  // namespace
}  // namespace orvane::testing_xml
