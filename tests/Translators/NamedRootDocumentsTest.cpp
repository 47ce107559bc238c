#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "SpecialPages/SpecialPagesFixture.h"
#include "Translators/WellFormed.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Settings/Filters/AllFeaturesAttributeFilter.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Translators/Xml/CbrTranslator.h"
#include "orvane/Translators/Xml/GenericXmlTranslator.h"

namespace orvane {
namespace {

using Xml = AttributeTranslatorForXml;

class NamedRootDocuments : public SpecialPagesFixture {
protected:
    Settings& Scratch() { return Host().GetTemporaryPresetSettings(); }
    std::unique_ptr<AttributeFilter> AllFeatures() {
        return std::make_unique<AllFeaturesAttributeFilter>(Host().GetFeaturePolicies(), IOECONTEXT_INCLUSIVE,
                                                            IOEFE_INCLUSIVE, false);
    }
    std::unique_ptr<CbrTranslator> Restrictions(Settings& settings) {
        return std::make_unique<CbrTranslator>(AllFeatures(), Host(), Host().GetFeaturePolicies(),
                                               Host().GetTranslatorUpgradeServicesRef(), settings);
    }
    std::unique_ptr<GenericXmlTranslator> Named(Settings& settings, const wchar_t* root,
                                                Xml::SpecifiedStateEncodingPolicyEnum specified,
                                                Xml::SyntaxEncodingPolicyEnum syntax) {
        return std::make_unique<GenericXmlTranslator>(
            AllFeatures(), CXString(root), DriverVersionAttributes::E_DRIVER_DATA_ATTRIBUTE_BYTES, specified, syntax,
            Host(), Host().GetFeaturePolicies(), Host().GetTranslatorUpgradeServicesRef(), settings);
    }
    static std::string Export(const Xml& document, bool legible = true) {
        CPString text;
        document.ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false, Xml::E_RAW_XML_OUTPUT,
                                legible);
        return std::string(text.View());
    }
    static void Import(Xml& document, const char* text) {
        document.ImportFromString(CPString(text), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                  AttributeTranslator::E_ACTION_REPLACE);
    }
};

constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr char kRootAttributes[] =
    " semtra-version=\"2.07\" version=\"2.0\" xml:lang=\"en-US\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";

std::string Document(const std::string& root, const std::string& content) {
    return kDeclaration + ("<" + root) + kRootAttributes + content + "</" + root + ">";
}

TEST_F(NamedRootDocuments, RestrictionsStandBelowTheRootWithTheirSyntaxAndEmptyListsKept) {
    Scratch().SetIntegerValue(FEAT_COPIES, 2);
    Scratch().SetStringValue(FEAT_JOB_NAME, CXString());
    Scratch().SetValue(FEAT_FINISHINGS, std::make_unique<ListOfValues>());
    const std::string text = Export(*Restrictions(Scratch()));
    EXPECT_TRUE(IsWellFormed(text));
    EXPECT_EQ(text, Document("GetPrintContextBasedRestrictionsResponse",
                             " \r\n"
                             "\t<copies syntax=\"integer\">2</copies>\r\n"
                             "\t<finishings syntax=\"1setOf\"></finishings>\r\n"));
}

/// Legibly, the finished document level puts the root's closing tag on a line of its own, after the root's blank.
TEST_F(NamedRootDocuments, NothingToWriteGivesTheTemplate) {
    EXPECT_EQ(Export(*Restrictions(Scratch()), false), Document("GetPrintContextBasedRestrictionsResponse", " "));
    EXPECT_EQ(Export(*Restrictions(Scratch())), Document("GetPrintContextBasedRestrictionsResponse", " \r\n"));
    EXPECT_EQ(Export(*Named(Scratch(), L"AnnotationDefinition", Xml::E_SPECIFIED_STATE_NOT_ENCODED,
                            Xml::E_SYNTAX_ENCODED_ONLY_WHEN_POLYMORPHIC),
                     false),
              Document("AnnotationDefinition", " "));
}

TEST_F(NamedRootDocuments, TwoRootNamesGiveDocumentsThatDifferOnlyInThatName) {
    Scratch().SetIntegerValue(FEAT_COPIES, 2);
    Scratch().SetOptionValue(FEAT_SIDES_IMAGED, ValueId(VAL_SIDES_ONE_SIDED), false);
    const auto policies = [&](const wchar_t* root) {
        return Export(*Named(Scratch(), root, Xml::E_SPECIFIED_STATE_ENCODED, Xml::E_SYNTAX_ALWAYS_ENCODED));
    };
    const std::string content =
        " \r\n"
        "\t<copies syntax=\"integer\">2</copies>\r\n"
        "\t<sides syntax=\"keyword\" specified=\"false\">one-sided</sides>\r\n";
    EXPECT_TRUE(IsWellFormed(policies(L"DefaultSavedSettingsStore")));
    EXPECT_EQ(policies(L"DefaultSavedSettingsStore"), Document("DefaultSavedSettingsStore", content));
    EXPECT_EQ(policies(L"OrvaneDeviceSettings"), Document("OrvaneDeviceSettings", content));
}

/// Only a document that writes the syntax of every element requires it when reading.
TEST_F(NamedRootDocuments, AnElementWithoutSyntaxIsReadOnlyWhereTheSyntaxMayBeDerived) {
    constexpr char text[] =
        "<OrvaneDeviceSettings><copies>4</copies><job-name syntax=\"name\">Kept</job-name></OrvaneDeviceSettings>";
    Import(*Named(Scratch(), L"OrvaneDeviceSettings", Xml::E_SPECIFIED_STATE_NOT_ENCODED, Xml::E_SYNTAX_ALWAYS_ENCODED),
           text);
    EXPECT_FALSE(Scratch().IsSpecified(FEAT_COPIES));
    EXPECT_TRUE(Scratch().IsSpecified(FEAT_JOB_NAME));

    Import(*Named(Scratch(), L"OrvaneDeviceSettings", Xml::E_SPECIFIED_STATE_NOT_ENCODED,
                  Xml::E_SYNTAX_ENCODED_ONLY_WHEN_POLYMORPHIC),
           text);
    std::int32_t copies = 0;
    EXPECT_EQ(Scratch().GetIntegerValue(FEAT_COPIES, copies), Settings::SSET_SPECIFIED);
    EXPECT_EQ(copies, 4);
}

TEST_F(NamedRootDocuments, RestrictionsHaveNoGroupsAndReadBackWhatTheyWrite) {
    Import(*Restrictions(Scratch()),
           "<GetPrintContextBasedRestrictionsResponse><job-template-attributes syntax=\"collection\">"
           "<copies syntax=\"integer\">4</copies></job-template-attributes>"
           "<sides syntax=\"keyword\">two-sided-long-edge</sides></GetPrintContextBasedRestrictionsResponse>");
    EXPECT_FALSE(Scratch().IsSpecified(FEAT_COPIES));
    ValueId sides;
    EXPECT_EQ(Scratch().GetOptionValue(FEAT_SIDES_IMAGED, sides), Settings::SSET_SPECIFIED);
    EXPECT_EQ(sides, ValueId(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE));

    const std::string written = Export(*Restrictions(Scratch()));
    Settings& other = Host().GetDefaultSettings().GetSettings(DEFAULT_SETTINGS_OVERRIDDEN);
    Import(*Restrictions(other), written.c_str());
    EXPECT_EQ(Export(*Restrictions(other)), written);
}

/// Exceptions are written as they are stored: one item for all its page ranges.
TEST_F(NamedRootDocuments, ExceptionsAreNeverExpanded) {
    AddException("5-6,2", VAL_MEDIA_COLOR_BLUE);
    Host().NotifyObservers();
    for (const std::string& text : {Export(*Restrictions(Current())),
                                    Export(*Named(Current(), L"OrvaneDeviceSettings",
                                                  Xml::E_SPECIFIED_STATE_NOT_ENCODED, Xml::E_SYNTAX_ALWAYS_ENCODED))}) {
        const std::size_t overrides = text.find("<page-overrides syntax=\"1setOf\">");
        ASSERT_NE(overrides, std::string::npos) << text;
        const std::string list = text.substr(overrides, text.find("</page-overrides>") - overrides);
        std::size_t items = 0;
        for (std::size_t at = list.find("<pages syntax"); at != std::string::npos;
             at = list.find("<pages syntax", at + 1)) {
            ++items;
        }
        EXPECT_EQ(items, 1U) << list;
        EXPECT_NE(list.find("<lower-bound syntax=\"integer\">2</lower-bound>"), std::string::npos) << list;
        EXPECT_NE(list.find("<lower-bound syntax=\"integer\">5</lower-bound>"), std::string::npos) << list;
    }
}

}  // namespace
}  // namespace orvane
