/*
 * Builds settings by hand, writes them through a minimal subclass of AttributeTranslatorForXml and
 * compares the result with exact XML text. A test adds members to the fixture's list, picks a
 * Format and a filter, and asks for a TestDocument. The base class drives the export and calls
 * back into that document for the template, the rules on empty values and the writing of the list.
 * The document refers to the fixture's list and to the host's current settings, so both must
 * outlive it. Exports read the list, while an import writes to the current settings; a test that
 * reads back therefore looks there and not in the list.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "SpecialPages/SpecialPagesFixture.h"
#include "Testing/SettingsFixture.h"
#include "Testing/TemporaryFolder.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/Filters/AllFeaturesAttributeFilter.h"
#include "orvane/Settings/Import/SingleSettingsImportState.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Translators/Xml/AttributeTranslatorForXml.h"
#include "orvane/Translators/Xml/JotifDomDocument.h"
#include "orvane/Translators/Xml/SortedXmlOutputAttributeComparator.h"

namespace orvane {
namespace {

using Translator = AttributeTranslatorForXml;

/// How a test document is written.
struct Format {
    // Tests set these fields with designated initializers, which C++ accepts only in the order of
    // declaration. Moving a field breaks calls such as {.specified = ..., .syntax = ...}, and a
    // constructor would end the aggregate initialization altogether.
    Translator::SpecifiedStateEncodingPolicyEnum specified = Translator::E_SPECIFIED_STATE_ENCODED;
    Translator::SyntaxEncodingPolicyEnum syntax = Translator::E_SYNTAX_ALWAYS_ENCODED;
    // This switch and the next govern empty lists and empty strings alone. An option without a
    // value is not affected by them: it is written or left out by the filter's policy on
    // unspecified attributes.
    bool emptyLists = true;
    bool emptyStrings = true;
    Translator::SemtraContextConversionBehaviorEnum conversion = Translator::E_NO_SPECIAL_XXX_CONTEXT_CONVERSIONS;
    Translator::ExpandInsertsAndExceptionsEnum expansion = Translator::E_EXPORT_NO_INSERT_OR_EXCEPTION_EXPANSION;
    // The settings become children of this root element. The pointer is kept and turned into a
    // string when the export asks for the template, so it has to point to text that lives as long
    // as the document, as a literal does.
    const char* documentTemplate = "<doc semtra-version=\"2.07\"></doc>";
};

/// Admits every setting but those below one path, and hides one feature from the lists that name features.
class ScreeningFilter final : public AttributeFilter {
public:
    // Lets unspecified attributes through, so that whatever is missing from the export was removed
    // by the excluded path or by the hidden feature and not by the policy.
    ScreeningFilter(const FeaturePolicies& policies, SettingIdentifier excluded, tagFeatureEnum hidden)
        : AttributeFilter("ScreeningFilter", policies, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE, E_ALLOW_ANY_UNSPECIFIED),
          m_excluded(std::move(excluded)),
          m_hidden(hidden) {}

    std::unique_ptr<AttributeFilter> Clone() const override { return std::make_unique<ScreeningFilter>(*this); }
    bool IsIncludedForExport(const SettingIdentifier& setting) const override {
        // The prefix test also covers the excluded path itself. With FEAT_FRONT_COVER excluded,
        // the cover goes, and so does a media collection inside it, because its path begins with
        // the cover.
        return !setting.StartsWith(m_excluded);
    }
    bool IsIncludedForImport(const SettingIdentifier& setting) const override { return IsIncludedForExport(setting); }
    bool FiltersFeatureValuedOptions() const override { return true; }
    bool IsFeatureIncludedForExport(const SettingIdentifier&, const SettingIdentifier&,
                                    const FeatureId& named) const override {
        // Looks at the named feature alone and ignores the setting whose list names it, so the
        // feature is hidden wherever it is named. It says nothing about a setting of that feature,
        // which IsIncludedForExport decides.
        return named.GetFeatureEnum() != m_hidden;
    }

private:
    SettingIdentifier m_excluded;
    tagFeatureEnum m_hidden;
};

/// A document with a bare root that writes the members of a list which the test builds, as if they were the
/// top-level settings of the host's current settings.
class TestDocument final : public AttributeTranslatorForXml {
public:
    // Keeps references to the host's settings and to the list, but a copy of the format. A format
    // written in braces at the call may therefore vanish once the document is built, while the
    // list must stay; members added to it later appear in the next export.
    TestDocument(example::OfficePrinterHost& host, const ListValue& top, std::unique_ptr<AttributeFilter> filter,
                 const Format& format)
        : AttributeTranslatorForXml(std::move(filter), host, host.GetFeaturePolicies(),
                                    host.GetTranslatorUpgradeServicesRef(), format.specified, format.syntax,
                                    &host.GetSpecialPagesServices(), true),
          m_settings(host.GetCurrentSettings()),
          m_top(top),
          m_format(format) {}

    // An export that fails throws out of here, so a returned text is a complete one. The operation
    // and the missing validation are the same for all tests; legibility and line encoding are what
    // a caller varies.
    std::string Export(bool legible = true, XmlEncodingEnum encoding = E_RAW_XML_OUTPUT) const {
        CPString text;
        ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false, encoding, legible);
        return std::string(text.View());
    }

private:
    void ExportToDomDocument(IExportSettingsServices::ExportOperationEnum, OrvaneDomDocument& document,
                             XmlDomElement& root) const override {
        // The empty identifier is the context of the list: its members are written as top-level
        // settings, although they do not stand in m_settings. The conversion and expansion of the
        // format take effect in this call.
        ExportAttributeList(m_settings, m_top, GetAttributeFilter(), SettingIdentifier(), document, root,
                            m_format.conversion, m_format.expansion, true, true);
        // The context describes the export only while that export runs, so its text is copied here
        // and not after ExportToString has returned. If writing the list throws, this line is not
        // reached and the text of an earlier export remains.
        m_context = ExecutionContextStack::GetInnermost()->GetDescription().ToUtf8();
    }
    void GetXmlValidationDetails(bool& validate, CXString& path) const override {
        // No schema is involved: a test can put any member under the bare root and judge the
        // resulting text by itself.
        validate = false;
        path = CXString();
    }
    CPString GetXmlTemplateAsString() const override { return CPString(m_format.documentTemplate); }
    DriverVersionAttributes::KindOfDriverDataEnum GetKindOfDriverData() const override {
        return DriverVersionAttributes::E_DRIVER_DATA_UNKNOWN_SOURCE;
    }
    bool IsDocumentCategory(const XmlDomNode&) const override { return false; }
    bool AllowEmptyListsToBeExported() const override { return m_format.emptyLists; }
    bool AllowEmptyStringValuesToBeExported() const override { return m_format.emptyStrings; }
    std::unique_ptr<OrvaneDomDocument> CreateOrvaneDomDocument(std::unique_ptr<XmlDomDocument> document,
                                                               bool enhanceLegibility) const override {
        return std::make_unique<JotifDomDocument>(std::move(document), enhanceLegibility);
    }
    std::unique_ptr<ImportState> CreateImportState(std::unique_ptr<AttributeFilter> filter) override {
        // An import goes to the host's current settings, not to the list that was exported. That
        // keeps the two sides apart: values found there after reading back came through the XML.
        return std::make_unique<SingleSettingsImportState>(this, std::move(filter), m_settings,
                                                           m_settings.GetAttributes(), m_settings.GetAttributes());
    }
    SettingIdentifier GetUpdatedContextForAttribute(const SettingIdentifier& parent, const AttributeId& child,
                                                    bool useParentOfContextFeature) const override {
        return m_settings.GetUpdatedContextForAttribute(parent, child, useParentOfContextFeature);
    }

    // Not const, because an import changes these settings; an export only passes them on as the
    // surroundings of the list.
    Settings& m_settings;
    // A reference and not a copy, so one fixture list can be extended between exports and each
    // document writes what it holds at that moment.
    const ListValue& m_top;
    Format m_format;

public:
    /// What the innermost execution context said while the settings were written.
    mutable std::string m_context;
};

// This helper and the two after it return the base type, so that values of different kinds can go
// to Add and ListOf in the same way.
std::unique_ptr<AttributeValue> Integer(std::int32_t number) {
    return std::make_unique<IntegerValue>(number);
}
std::unique_ptr<AttributeValue> Option(tagValueEnum value) {
    return std::make_unique<OptionValue>(ValueId(value));
}
std::unique_ptr<AttributeValue> Text(const wchar_t* text) {
    return std::make_unique<StringValue>(CXString(text));
}

// Takes over the values and adds them from left to right, an order that the fold over the comma
// operator guarantees. The order matters where a list is written as it stands, such as 3, 5, 3 for
// the pages per subset. Without arguments the result is an empty list.
template <typename... Values>
std::unique_ptr<ListOfValues> ListOf(Values... values) {
    auto list = std::make_unique<ListOfValues>();
    (list->AddAttributeValue(std::move(values)), ...);
    return list;
}

/// Whether xmllint reads the text as XML; true where there is no xmllint.
bool IsWellFormed(const std::string& text) {
    // Probes for the tool first, since a missing xmllint would otherwise look like a malformed
    // document. On such a machine this check passes and the comparison with the exact text has to
    // carry the test.
    if (std::system("xmllint --version > /dev/null 2>&1") != 0) {
        return true;
    }
    const TemporaryFolder folder;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // xmllint opens the file. Binary mode keeps the carriage returns and line feeds as the export
    // wrote them.
    std::ofstream(folder.NativePath() / "export.xml", std::ios::binary) << text;
    // The quotes keep a folder path with spaces together as one argument of the shell command.
    const std::string command = "xmllint --noout '" + (folder.NativePath() / "export.xml").string() + "'";
    return std::system(command.c_str()) == 0;
}

/// Builds the members that a document writes; each test adds what it needs.
class XmlElementFormat : public SpecialPagesFixture {
protected:
    // For members that Add cannot make, because their identifier is a capability or a value and
    // not a feature, and for changing a member that was added before.
    ListOfAttributes& Top() { return m_top; }

    void Add(tagFeatureEnum feature, std::unique_ptr<AttributeValue> value) {
        m_top.AddAttribute(FeatureId(feature), std::move(value));
    }

    // Admits all features in any context, so that the policy on unspecified attributes is the one
    // thing that varies between callers.
    std::unique_ptr<AttributeFilter> AllFeatures(
        AttributeFilter::UnspecifiedAttributesPolicyEnum policy = AttributeFilter::E_ALLOW_ANY_UNSPECIFIED) {
        auto filter = std::make_unique<AllFeaturesAttributeFilter>(Host().GetFeaturePolicies(), IOECONTEXT_INCLUSIVE,
                                                                   IOEFE_INCLUSIVE, false);
        filter->SetUnspecifiedAttributesPolicy(policy);
        return filter;
    }

    // The document points into this fixture, so it must not outlive the test. It sees members that
    // are added after this call.
    std::unique_ptr<TestDocument> Document(const Format& format = {}) { return Document(AllFeatures(), format); }
    std::unique_ptr<TestDocument> Document(std::unique_ptr<AttributeFilter> filter, const Format& format = {}) {
        return std::make_unique<TestDocument>(Host(), m_top, std::move(filter), format);
    }

    std::string Export(const Format& format = {}) { return Document(format)->Export(); }

    struct Failure {
        // No test expects kImport. If an export succeeds where it should fail, the default Failure
        // that comes back cannot match the expected code by accident.
        JotifExceptionCode code = JotifExceptionCode::kImport;
        std::string message;
    };

    /// The failure of an export, which must fail.
    static Failure FailureOf(const TestDocument& document) {
        // Catches the translator's own exception type alone. Any other type escapes to the test
        // framework and fails the test, which also checks that errors are wrapped before they
        // reach the caller.
        try {
            document.Export();
        } catch (const CPJotifParseException& failure) {
            return {failure.GetExceptionCode(), failure.getExceptionDescription()};
        }
        // ADD_FAILURE lets the function go on and return a value; FAIL contains a bare return and
        // would not compile here.
        ADD_FAILURE() << "the export did not fail";
        return {};
    }

private:
    ListOfAttributes m_top;
};

TEST_F(XmlElementFormat, EveryKindOfValueHasItsElement) {
    Add(FEAT_COPIES, Integer(2));
    Add(FEAT_JOB_NAME, Text(L"Quarterly report"));
    Add(FEAT_SIDES_IMAGED, Option(VAL_SIDES_ONE_SIDED));
    // An option without a value is unspecified. With the default format it is written as an empty
    // element that carries specified="false".
    Add(FEAT_MEDIA, std::make_unique<OptionValue>());
    // The options are written by number and once each: the staple is 20, none is 3 and the booklet
    // maker is 13, so 20, 3, 13, 3 comes out as 3, 13, 20.
    Add(FEAT_FINISHINGS,
        ListOf(Option(VAL_FIN_1_STAPLE_TL), Option(VAL_FIN_NONE), Option(VAL_FIN_BOOKLET_MAKER), Option(VAL_FIN_NONE)));
    // Integers are written as they stand, unlike options: neither the order nor the repeated 3 may
    // be lost.
    Add(FEAT_PAGES_PER_SUBSET_SEMTRA, ListOf(Integer(3), Integer(5), Integer(3)));
    Add(FEAT_PRINTER_RESOLUTION, std::make_unique<ResolutionValue>(600, 1200, ResolutionValue::kDotsPerInch));
    // The bounds are given the wrong way round on purpose of the check: 4 and 1 must come out with
    // lower-bound 1 and upper-bound 4.
    Add(FEAT_COLORANT_PRINT_PASS_RANGE, std::make_unique<RangeOfIntegerValue>(4, 1));
    // A length is written in hundredths of a millimetre, so 210 mm becomes 21000.
    Add(FEAT_BOOKLET_TRIM_WIDTH, std::make_unique<DimensionValue>(Dimension(210, Dimension::kMillimetres)));
    Add(FEAT_MY_JOBS_OPATTR, std::make_unique<BooleanValue>(true));
    Add(FEAT_LANFAX_CHARGE_NUMBER, std::make_unique<BytesValue>(ByteBuffer{0x0A, 0xFF}));
    Add(FEAT_INPUT_TRAY_FEED_SUPPORTED, std::make_unique<ListOfValues>());
    // Collections are built from the inside out, since each one is moved into its parent and can
    // no longer be reached through its own pointer afterwards.
    auto media = std::make_unique<ListOfAttributes>();
    media->AddAttribute(FeatureId(FEAT_MEDIA_COLOR), Option(VAL_MEDIA_COLOR_BLUE));
    auto cover = std::make_unique<ListOfAttributes>();
    cover->AddAttribute(FeatureId(FEAT_MEDIA_COL), std::move(media));
    Add(FEAT_FRONT_COVER, std::move(cover));

    const std::string text = Export();
    EXPECT_TRUE(IsWellFormed(text));
    // The members were added in another order; the document sorts them by element name. Lines end
    // in a carriage return and a line feed, with one tab per level, and nothing follows the
    // closing root tag.
    EXPECT_EQ(text,
              "<doc semtra-version=\"2.07\">\r\n"
              "\t<booklet-trim-width syntax=\"integer\">21000</booklet-trim-width>\r\n"
              "\t<charge-number syntax=\"octetString\">0AFF</charge-number>\r\n"
              "\t<colorant-print-pass-range syntax=\"rangeOfInteger\">\r\n"
              "\t\t<lower-bound syntax=\"integer\">1</lower-bound>\r\n"
              "\t\t<upper-bound syntax=\"integer\">4</upper-bound>\r\n"
              "\t</colorant-print-pass-range>\r\n"
              "\t<copies syntax=\"integer\">2</copies>\r\n"
              "\t<cover-front syntax=\"collection\">\r\n"
              "\t\t<media-col syntax=\"collection\">\r\n"
              "\t\t\t<media-color syntax=\"keyword\">blue</media-color>\r\n"
              "\t\t</media-col>\r\n"
              "\t</cover-front>\r\n"
              "\t<finishings syntax=\"1setOf\">\r\n"
              "\t\t<value syntax=\"enum\">3</value>\r\n"
              "\t\t<value syntax=\"enum\">13</value>\r\n"
              "\t\t<value syntax=\"enum\">20</value>\r\n"
              "\t</finishings>\r\n"
              "\t<job-name syntax=\"name\" xml:space=\"preserve\">Quarterly report</job-name>\r\n"
              "\t<media syntax=\"keyword\" specified=\"false\"></media>\r\n"
              "\t<my-jobs syntax=\"boolean\">true</my-jobs>\r\n"
              "\t<pages-per-subset syntax=\"1setOf\">\r\n"
              "\t\t<value syntax=\"integer\">3</value>\r\n"
              "\t\t<value syntax=\"integer\">5</value>\r\n"
              "\t\t<value syntax=\"integer\">3</value>\r\n"
              "\t</pages-per-subset>\r\n"
              "\t<printer-resolution syntax=\"resolution\">\r\n"
              "\t\t<cross-feed syntax=\"integer\">600</cross-feed>\r\n"
              "\t\t<feed-direction syntax=\"integer\">1200</feed-direction>\r\n"
              "\t\t<units syntax=\"integer\">3</units>\r\n"
              "\t</printer-resolution>\r\n"
              "\t<sides syntax=\"keyword\">one-sided</sides>\r\n"
              "\t<tray-feed-supported syntax=\"1setOf\"></tray-feed-supported>\r\n"
              "</doc>");
}

TEST_F(XmlElementFormat, WithoutLegibilityNothingIsAddedAndTheTextIsTheSameEachTime) {
    Add(FEAT_COPIES, Integer(2));
    Add(FEAT_COLORANT_PRINT_PASS_RANGE, std::make_unique<RangeOfIntegerValue>(1, 1));
    const auto document = Document();
    const std::string expected =
        "<doc semtra-version=\"2.07\"><colorant-print-pass-range syntax=\"rangeOfInteger\"><lower-bound "
        "syntax=\"integer\">1</lower-bound><upper-bound syntax=\"integer\">1</upper-bound></colorant-print-pass-range>"
        "<copies syntax=\"integer\">2</copies></doc>";
    // Exports twice from one document: the first export must leave nothing behind in the document
    // or in the list that would change the second.
    EXPECT_EQ(document->Export(false), expected);
    EXPECT_EQ(document->Export(false), expected);
}

TEST_F(XmlElementFormat, OnlyAPolymorphicSettingKeepsItsSyntaxWhenThePolicySaysSo) {
    Add(FEAT_COPIES, Integer(2));
    Add(FEAT_JOB_NAME, Text(L"Report"));
    // Media can be a keyword or a name, so its syntax attribute is needed to tell which one a
    // reader has before it. A value that is made from free text is written as a name, with its
    // white space preserved.
    Add(FEAT_MEDIA, std::make_unique<OptionValue>(ValueId::GetValueIdForStringValue(FEAT_MEDIA, L"letterhead-blue")));
    // Even without a value the output bin keeps its syntax, as it is polymorphic too. It has no
    // specified attribute, because this format does not encode that state.
    Add(FEAT_OUTPUT_DESTINATION, std::make_unique<OptionValue>());
    // Units of 4 stand for dots per centimetre, where the resolution in dots per inch is written
    // with 3.
    Add(FEAT_PRINTER_RESOLUTION, std::make_unique<ResolutionValue>(300, 300, ResolutionValue::kDotsPerCentimetre));
    EXPECT_EQ(Export({.specified = Translator::E_SPECIFIED_STATE_NOT_ENCODED,
                      .syntax = Translator::E_SYNTAX_ENCODED_ONLY_WHEN_POLYMORPHIC}),
              "<doc semtra-version=\"2.07\">\r\n"
              "\t<copies>2</copies>\r\n"
              "\t<job-name xml:space=\"preserve\">Report</job-name>\r\n"
              "\t<media syntax=\"name\" xml:space=\"preserve\">letterhead-blue</media>\r\n"
              "\t<output-bin syntax=\"keyword\"></output-bin>\r\n"
              "\t<printer-resolution>\r\n"
              "\t\t<cross-feed>300</cross-feed>\r\n"
              "\t\t<feed-direction>300</feed-direction>\r\n"
              "\t\t<units>4</units>\r\n"
              "\t</printer-resolution>\r\n"
              "</doc>");
}

TEST_F(XmlElementFormat, EmptyStringsAndEmptyListsAreLeftOutOnlyWhereTheDocumentSaysSo) {
    Add(FEAT_JOB_NAME, Text(L""));
    Add(FEAT_FINISHINGS, std::make_unique<ListOfValues>());
    // Stays in both exports: this element is empty because the option is unspecified, which
    // neither of the two switches for empty values covers.
    Add(FEAT_MEDIA, std::make_unique<OptionValue>());
    EXPECT_EQ(
        Export({.specified = Translator::E_SPECIFIED_STATE_NOT_ENCODED, .emptyLists = false, .emptyStrings = false}),
        "<doc semtra-version=\"2.07\">\r\n"
        "\t<media syntax=\"keyword\"></media>\r\n"
        "</doc>");
    EXPECT_EQ(Export({.specified = Translator::E_SPECIFIED_STATE_NOT_ENCODED}),
              "<doc semtra-version=\"2.07\">\r\n"
              "\t<finishings syntax=\"1setOf\"></finishings>\r\n"
              "\t<job-name syntax=\"name\" xml:space=\"preserve\"></job-name>\r\n"
              "\t<media syntax=\"keyword\"></media>\r\n"
              "</doc>");
}

TEST_F(XmlElementFormat, NoValueCanBreakALineOrCarryAControlCharacter) {
    // The literal is split after \x1B because a hexadecimal escape takes in every hex digit that
    // follows, and c is one: unsplit, it would read as the single character 0x1BC. The expected
    // texts are split after \xBD for the same reason.
    Add(FEAT_JOB_NAME, Text(L"a\r\nb\x1B"
                            L"c\td"));
    Add(FEAT_COPIES, Integer(2));
    const auto document = Document();
    // The line break becomes two character references, the escape character becomes U+FFFD, here
    // in its three UTF-8 bytes, and the tab stays as it is.
    EXPECT_EQ(document->Export(),
              "<doc semtra-version=\"2.07\">\r\n"
              "\t<copies syntax=\"integer\">2</copies>\r\n"
              "\t<job-name syntax=\"name\" xml:space=\"preserve\">a&#13;&#10;b\xEF\xBF\xBD"
              "c\td</job-name>\r\n"
              "</doc>");
    // Every line needs the comment prefix in this encoding. A raw line break inside the job name
    // would start a line without it, which is why the break has to be escaped. Here the last line
    // is ended as well, unlike in the raw output.
    EXPECT_EQ(document->Export(true, Translator::E_EACH_LINE_STARTS_WITH_QCPT_PJL_COMMENT),
              "@PJL COMMENT <doc semtra-version=\"2.07\">\r\n"
              "@PJL COMMENT \t<copies syntax=\"integer\">2</copies>\r\n"
              "@PJL COMMENT \t<job-name syntax=\"name\" xml:space=\"preserve\">a&#13;&#10;b\xEF\xBF\xBD"
              "c\td</job-name>\r\n"
              "@PJL COMMENT </doc>\r\n");
    // An encoding outside the known values is written like raw XML.
    EXPECT_EQ(document->Export(true, static_cast<Translator::XmlEncodingEnum>(3)), document->Export());
}

TEST_F(XmlElementFormat, OptionListsGoByValueAndSettingsByNameWithCapabilitiesBeforeTheirFeature) {
    Add(FEAT_MEDIA_COLOR, ListOf(Option(VAL_MEDIA_COLOR_YELLOW), Option(VAL_MEDIA_COLOR_BLUE),
                                 std::make_unique<OptionValue>(), Option(VAL_MEDIA_COLOR_BLUE)));
    Add(FEAT_MEDIA_COL, std::make_unique<ListOfAttributes>());
    Top().AddAttribute(CapabilityId(FEAT_MEDIA_COL, CAPTYPE_SUPPORTED_FEATURES), std::make_unique<ListOfValues>());
    // Added in an order that differs from the expected one, so the result shows sorting and not
    // insertion. The three capabilities come out as supported, required, user-definable, which is
    // not alphabetical either, and all of them precede the feature itself.
    for (const CapabilityTypeEnum type :
         {CAPTYPE_USER_DEFINABLE, CAPTYPE_SUPPORTED_FEATURES, CAPTYPE_REQUIRED_FEATURES}) {
        Top().AddAttribute(CapabilityId(FEAT_JOB, type), std::make_unique<ListOfValues>());
    }
    Top().AddAttribute(FeatureId(FEAT_JOB), std::make_unique<ListOfAttributes>());

    std::string order;
    // Calls the comparator directly, so the order can be checked without a document and without
    // what the writing adds or leaves out.
    for (const Attribute* member : SortedXmlOutputAttributeComparator::SortForOutput(Top(), SettingIdentifier())) {
        order += member->GetAttributeId().GetAsSemtraString().ToUtf8() + " ";
    }
    EXPECT_EQ(order,
              "job-creation-attributes-supported attributes-required user-defined-values-supported qdrv-job "
              "media-col-supported media-col media-color ");

    const Attribute& colors = *Top().FindAttribute(FEAT_MEDIA_COLOR);
    std::string written;
    for (const Attribute* item : SortedXmlOutputAttributeComparator::SortForOutput(
             colors.GetValue()->GetListValue(), SettingIdentifier(FEAT_MEDIA_COLOR))) {
        written += "[" + item->GetValue()->GetAsSemtraString().ToUtf8() + "]";
    }
    // The unspecified option has an empty text and comes first; of the two blues one is left.
    EXPECT_EQ(written, "[][blue][yellow]");
}

TEST_F(XmlElementFormat, AValueIdentifierAsAMemberFailsTheExport) {
    Top().AddAttribute(ValueId(VAL_MEDIA_COLOR_BLUE), Integer(1));
    // With a second member there is something to compare, so the value identifier has to get
    // through the sorting before it is refused as an element.
    Add(FEAT_COPIES, Integer(2));
    const Failure beside = FailureOf(*Document());  // ordered by its text, refused as an element
    EXPECT_EQ(beside.code, JotifExceptionCode::kExport);
    EXPECT_NE(beside.message.find("CPExceptionInappropriateAttributeId"), std::string::npos);

    // With two value identifiers the failure moves forward to the sorting, which the different
    // message shows. Both cases reach the caller as export failures.
    Top().AddAttribute(ValueId(VAL_MEDIA_COLOR_YELLOW), Integer(2));
    const Failure unordered = FailureOf(*Document());  // two of them have no order
    EXPECT_EQ(unordered.code, JotifExceptionCode::kExport);
    EXPECT_NE(unordered.message.find("The type of AttributeId"), std::string::npos);
}

TEST_F(XmlElementFormat, APageSizeFailsTheWholeExportAndTheCallersTextStays) {
    auto media = std::make_unique<ListOfAttributes>();
    // The page size lies inside a collection, so the error passes through more than one level on
    // its way out. Copies sorts ahead of media-col and could already be written by then, which
    // makes a partial result possible in principle.
    media->AddAttribute(FeatureId(FEAT_MEDIA_SIZE), std::make_unique<PageSizeValue>());
    Add(FEAT_COPIES, Integer(2));
    Add(FEAT_MEDIA_COL, std::move(media));
    const auto document = Document();

    const Failure failure = FailureOf(*document);
    EXPECT_EQ(failure.code, JotifExceptionCode::kExport);
    const std::string& message = failure.message;
    // A result of 0 from rfind with start 0 means that the message begins with this text. The
    // search from position 1 further down skips that first occurrence and finds a second wrapping,
    // if there is one.
    EXPECT_EQ(message.rfind("CPException caught. Derived type: 'CPExceptionUnhandledSyntax' Details:\r\n\r\n", 0), 0U);
    EXPECT_NE(message.find("is not currently handled by this method."), std::string::npos);
    EXPECT_EQ(message.find("CPException caught", 1), std::string::npos);  // wrapped once, not once per level

    // The three ways to export share one promise: on failure the target keeps what it held. A
    // string, a buffer and a file are each filled beforehand and compared afterwards.
    CPString text("before");
    EXPECT_THROW(document->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
                                          Translator::E_RAW_XML_OUTPUT, true),
                 CPJotifParseException);
    EXPECT_EQ(text, CPString("before"));
    ByteBuffer bytes{1, 2};
    EXPECT_THROW(document->ExportToBuffer(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, bytes, false,
                                          Translator::E_EACH_LINE_STARTS_WITH_QCPT_PJL_COMMENT, true),
                 CPJotifParseException);
    EXPECT_EQ(bytes, (ByteBuffer{1, 2}));

    const TemporaryFolder folder;
    const CXString path = folder.PathOf(L"ticket.xml");
    // The old text survives only if the export is complete before the file is opened for writing,
    // since opening it would already empty it.
    std::ofstream(folder.NativePath() / "ticket.xml") << "old";
    EXPECT_THROW(document->ExportFile(IExportSettingsServices::E_EXPORT_JOTIF_TO_FILE, path, false,
                                      Translator::E_RAW_XML_OUTPUT, true),
                 CPJotifParseException);
    std::stringstream kept;
    kept << std::ifstream(folder.NativePath() / "ticket.xml").rdbuf();
    EXPECT_EQ(kept.str(), "old");
}

TEST_F(XmlElementFormat, AFileReceivesExactlyTheTextOfTheExport) {
    Add(FEAT_COPIES, Integer(2));
    const TemporaryFolder folder;
    std::ofstream(folder.NativePath() / "ticket.xml") << "a longer old ticket that must not linger";
    const auto document = Document();
    document->ExportFile(IExportSettingsServices::E_EXPORT_JOTIF_TO_FILE, folder.PathOf(L"ticket.xml"), false,
                         Translator::E_RAW_XML_OUTPUT, true);
    std::stringstream written;
    // Reads in binary mode, so that no line ending is translated and the comparison holds byte for
    // byte.
    written << std::ifstream(folder.NativePath() / "ticket.xml", std::ios::binary).rdbuf();
    EXPECT_EQ(written.str(), document->Export());

    // A folder cannot be opened as a file for writing. That error, too, must arrive as the
    // translator's own exception type.
    const CXString folderAsFile = folder.Path();
    EXPECT_THROW(document->ExportFile(IExportSettingsServices::E_EXPORT_JOTIF_TO_FILE, folderAsFile, false,
                                      Translator::E_RAW_XML_OUTPUT, true),
                 CPJotifParseException);
}

TEST_F(XmlElementFormat, TheUnspecifiedPolicyDecidesAtEveryDepth) {
    auto page = std::make_unique<ListOfAttributes>();
    page->AddAttribute(FeatureId(FEAT_COPIES), Integer(2));
    // One unspecified option stands inside an item of the page exceptions and another, the media,
    // at the top. The three policies treat the pair differently: the first drops both, the second
    // drops only the one in the item, and the third writes both.
    page->AddAttribute(FeatureId(FEAT_SIDES_IMAGED), std::make_unique<OptionValue>());
    auto pages = std::make_unique<ListOfValues>();
    pages->AddAttributeValue(std::move(page));
    Add(FEAT_PAGE_EXCEPTION, std::move(pages));
    Add(FEAT_MEDIA, std::make_unique<OptionValue>());

    const Format plain{.specified = Translator::E_SPECIFIED_STATE_NOT_ENCODED};
    EXPECT_EQ(Document(AllFeatures(AttributeFilter::E_ALLOW_ONLY_SPECIFIED), plain)->Export(false),
              "<doc semtra-version=\"2.07\"><page-overrides syntax=\"1setOf\"><value syntax=\"collection\"><copies "
              "syntax=\"integer\">2</copies></value></page-overrides></doc>");
    EXPECT_EQ(Document(AllFeatures(AttributeFilter::E_ALLOW_ANY_UNSPECIFIED_UNLESS_PARENT_IS_LOA_IN_LOV), plain)
                  ->Export(false),
              "<doc semtra-version=\"2.07\"><media syntax=\"keyword\"></media><page-overrides syntax=\"1setOf\"><value "
              "syntax=\"collection\"><copies syntax=\"integer\">2</copies></value></page-overrides></doc>");
    EXPECT_EQ(Document(AllFeatures(AttributeFilter::E_ALLOW_ANY_UNSPECIFIED), plain)->Export(false),
              "<doc semtra-version=\"2.07\"><media syntax=\"keyword\"></media><page-overrides syntax=\"1setOf\"><value "
              "syntax=\"collection\"><copies syntax=\"integer\">2</copies><sides syntax=\"keyword\"></sides></value>"
              "</page-overrides></doc>");
}

TEST_F(XmlElementFormat, AnExcludedCollectionTakesItsMembersAlongAndScreenedFeaturesAreNotNamed) {
    auto media = std::make_unique<ListOfAttributes>();
    media->AddAttribute(FeatureId(FEAT_MEDIA_COLOR), Option(VAL_MEDIA_COLOR_BLUE));
    auto cover = std::make_unique<ListOfAttributes>();
    cover->AddAttribute(FeatureId(FEAT_MEDIA_COL), std::move(media));
    Add(FEAT_FRONT_COVER, std::move(cover));
    // Three names go in. Media-type is screened by the filter and the repeated media-color is
    // written once, so a single value remains.
    Top().AddAttribute(CapabilityId(FEAT_MEDIA_COL, CAPTYPE_SUPPORTED_FEATURES),
                       ListOf(std::make_unique<OptionValue>(FeatureId(FEAT_MEDIA_TYPE)),
                              std::make_unique<OptionValue>(FeatureId(FEAT_MEDIA_COLOR)),
                              std::make_unique<OptionValue>(FeatureId(FEAT_MEDIA_COLOR))));

    auto filter = std::make_unique<ScreeningFilter>(Host().GetFeaturePolicies(), SettingIdentifier(FEAT_FRONT_COVER),
                                                    FEAT_MEDIA_TYPE);
    EXPECT_EQ(Document(std::move(filter))->Export(false),
              "<doc semtra-version=\"2.07\"><media-col-supported syntax=\"1setOf\"><value syntax=\"keyword\">"
              "media-color</value></media-col-supported></doc>");
}

TEST_F(XmlElementFormat, AStockLibraryEntryHoldsItsMediaDirectly) {
    auto media = std::make_unique<ListOfAttributes>();
    media->AddAttribute(FeatureId(FEAT_MEDIA_COLOR), Option(VAL_MEDIA_COLOR_BLUE));
    auto entry = std::make_unique<ListOfAttributes>();
    // The entry holds a media collection that holds the colour, yet the expected text has no
    // media-col element: the colour stands directly in the value of the entry.
    entry->AddAttribute(FeatureId(FEAT_MEDIA_COL), std::move(media));
    auto library = std::make_unique<ListOfValues>();
    library->AddAttributeValue(std::move(entry));
    Add(FEAT_STOCK_LIBRARY, std::move(library));
    EXPECT_EQ(Export(),
              "<doc semtra-version=\"2.07\">\r\n"
              "\t<media-col-database syntax=\"1setOf\">\r\n"
              "\t\t<value syntax=\"collection\">\r\n"
              "\t\t\t<media-color syntax=\"keyword\">blue</media-color>\r\n"
              "\t\t</value>\r\n"
              "\t</media-col-database>\r\n"
              "</doc>");
}

TEST_F(XmlElementFormat, AFeatureWithAContextTwinIsWrittenAsTheTwin) {
    Add(FEAT_FRONT_COVER, std::make_unique<ListOfAttributes>());
    // With a single item the insert list is written as the twin, and as a collection instead of a
    // 1setOf: the item itself takes the place of the list.
    auto one = std::make_unique<ListOfValues>();
    one->AddAttributeValue(std::make_unique<ListOfAttributes>());
    Add(FEAT_PAGE_INSERT, std::move(one));
    const Format converting{.conversion = Translator::E_CONVERT_XXX_TO_XXX_CONTEXT_ON_EXPORT};
    EXPECT_EQ(Document(converting)->Export(false),
              "<doc semtra-version=\"2.07\"><cover-front-context syntax=\"collection\"></cover-front-context>"
              "<insert-sheet-context syntax=\"collection\"></insert-sheet-context></doc>");

    // Items count from 0, so this adds a second one. A single collection cannot stand for two
    // items, so the list keeps its own name and its 1setOf form, while the cover is still
    // converted.
    Top()
        .FindAttribute(FEAT_PAGE_INSERT)
        ->GetValue()
        ->GetListValue()
        .AddListAttribute(ListOfValuesItemId(1), AVTE_LISTOFATTRIBUTES);
    EXPECT_EQ(Document(converting)->Export(false),
              "<doc semtra-version=\"2.07\"><cover-front-context syntax=\"collection\"></cover-front-context>"
              "<insert-sheet syntax=\"1setOf\"><value syntax=\"collection\"></value><value syntax=\"collection\">"
              "</value></insert-sheet></doc>");
}

TEST_F(XmlElementFormat, TheExportNamesItselfAndATemplateThatDoesNotParseFailsAsTheParser) {
    Add(FEAT_COPIES, Integer(2));
    const auto document = Document();
    // The result is not used: the call is made for the context that it leaves in m_context. The
    // encoding 3 has no name, which the description must survive by saying UNKNOWN!.
    document->Export(true, static_cast<Translator::XmlEncodingEnum>(3));
    EXPECT_EQ(document->m_context.rfind("ExportSettings(E_EXPORT_QCPT_IN_FILTER, AllFeaturesAttributeFilter): "
                                        "ExportToString( eXmlEncoding=UNKNOWN!, fEnhanceXmlLegibility=True ) with "
                                        "filter AllFeaturesAttributeFilter",
                                        0),
              0U)
        << document->m_context;

    // The unclosed tag makes the template fail to parse, and the code tells this apart from a
    // failure while writing settings. The message must not quote the template.
    const Failure failure = FailureOf(*Document({.documentTemplate = "<doc"}));
    EXPECT_EQ(failure.code, JotifExceptionCode::kCreateParser);
    EXPECT_EQ(failure.message.find("<doc"), std::string::npos);
}

/// An exception collection as written without legibility: its media, then its page ranges.
std::string ExceptionElement(const char* color, const std::vector<std::pair<int, int>>& ranges) {
    // Just the colour and the ranges vary. The media type is fixed text, as the exceptions that
    // these tests add all show stationery.
    std::string text = "<value syntax=\"collection\"><media-col syntax=\"collection\"><media-color syntax=\"keyword\">";
    text += color;
    text += "</media-color><media-type syntax=\"keyword\">stationery</media-type></media-col><pages syntax=\"1setOf\">";
    for (const auto& [lower, upper] : ranges) {
        text += "<value syntax=\"rangeOfInteger\"><lower-bound syntax=\"integer\">" + std::to_string(lower) +
                "</lower-bound><upper-bound syntax=\"integer\">" + std::to_string(upper) + "</upper-bound></value>";
    }
    return text + "</pages></value>";
}

TEST_F(XmlElementFormat, ExpandedExceptionsComeInPageOrderOneRangeEachAndLeaveTheSettingsAlone) {
    AddException("1-2,7", kBlue);
    AddException("4", kYellow);
    // The exceptions were added to the current settings, but the document writes the fixture's
    // list, so the setting has to be put there as well.
    Top().AddAttribute(*Current().GetAttributes().FindAttribute(FEAT_PAGE_EXCEPTION));
    const std::string before = Show(Current(), FEAT_PAGE_EXCEPTION);

    const std::string expanded =
        Document({.expansion = Translator::E_EXPORT_EXPAND_INSERTS_AND_EXCEPTIONS})->Export(false);
    // The first exception covers two separate ranges and is split: 1-2 in blue, then 4 in yellow
    // from the second exception, then 7 in blue. Two exceptions become three, sorted by page.
    EXPECT_EQ(expanded, "<doc semtra-version=\"2.07\"><page-overrides syntax=\"1setOf\">" +
                            ExceptionElement("blue", {{1, 2}}) + ExceptionElement("yellow", {{4, 4}}) +
                            ExceptionElement("blue", {{7, 7}}) + "</page-overrides></doc>");
    // A plain export after the expanded one still shows two exceptions, the first with both of its
    // ranges, so the expansion did not alter the exported list.
    EXPECT_EQ(Document()->Export(false), "<doc semtra-version=\"2.07\"><page-overrides syntax=\"1setOf\">" +
                                             ExceptionElement("blue", {{1, 2}, {7, 7}}) +
                                             ExceptionElement("yellow", {{4, 4}}) + "</page-overrides></doc>");
    EXPECT_EQ(Show(Current(), FEAT_PAGE_EXCEPTION), before);
}

TEST_F(XmlElementFormat, WhatIsWrittenReadsBackWithLineBreaksAndRepeatedSubsets) {
    Add(FEAT_COPIES, Integer(7));
    // An XML parser turns a raw carriage return and line feed into a line feed alone. The break
    // comes back whole because it was written as character references.
    Add(FEAT_JOB_NAME, Text(L"a\r\nb"));
    Add(FEAT_FINISHINGS, ListOf(Option(VAL_FIN_1_STAPLE_TL), Option(VAL_FIN_NONE)));
    Add(FEAT_PAGES_PER_SUBSET_SEMTRA, ListOf(Integer(3), Integer(5), Integer(3)));
    Add(FEAT_PRINTER_RESOLUTION, std::make_unique<ResolutionValue>(600, 1200, ResolutionValue::kDotsPerInch));
    Add(FEAT_BOOKLET_TRIM_WIDTH, std::make_unique<DimensionValue>(Dimension(210, Dimension::kMillimetres)));
    const auto document = Document();
    // The import replaces values in the current settings, where none of the members added above
    // were placed directly.
    document->ImportFromString(CPString(document->Export()), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                               AttributeTranslator::E_ACTION_REPLACE);

    std::string read;
    for (const tagFeatureEnum feature : {FEAT_COPIES, FEAT_JOB_NAME, FEAT_FINISHINGS, FEAT_PAGES_PER_SUBSET_SEMTRA,
                                         FEAT_PRINTER_RESOLUTION, FEAT_BOOKLET_TRIM_WIDTH}) {
        read += Show(Current(), feature) + " ";
    }
    // The staple and none return as 3 and 20, in the order in which they were written, while the
    // subsets keep their repeated 3. The trim width returns as 21000, the number that stood in the
    // document.
    EXPECT_EQ(read, "7 a\r\nb [3, 20] [3, 5, 3] 600x1200x3 21000 ");
}

}  // namespace
}  // namespace orvane
