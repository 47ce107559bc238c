#include "orvane/Translators/Xml/JotifTranslator.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SpecialPages/SpecialPagesFixture.h"
#include "Testing/Tickets.h"
#include "Translators/WellFormed.h"
#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Settings/Filters/AllFeaturesAttributeFilter.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"

namespace orvane {
namespace {

using Xml = AttributeTranslatorForXml;

constexpr char kProlog[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<!DOCTYPE jotif SYSTEM \"jotif-v02081.dtd\">\r\n"
    "<jotif version=\"1.0\" semtra-version=\"2.07\" xml:lang=\"en-US\">";

std::string Export(const JotifTranslator& ticket, bool legible = true) {
    CPString text;
    ticket.ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false, Xml::E_RAW_XML_OUTPUT,
                          legible);
    return std::string(text.View());
}

/// Admits everything and keeps what the innermost execution context said while the settings were written.
class ListeningFilter final : public AttributeFilter {
public:
    ListeningFilter(const FeaturePolicies& policies, std::string& context)
        : AttributeFilter("ListeningFilter", policies, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE, E_ALLOW_ANY_UNSPECIFIED),
          m_context(context) {}

    std::unique_ptr<AttributeFilter> Clone() const override { return std::make_unique<ListeningFilter>(*this); }
    bool IsIncludedForExport(const SettingIdentifier& /*setting*/) const override {
        m_context = ExecutionContextStack::GetInnermost()->GetDescription().ToUtf8();
        return true;
    }
    bool IsIncludedForImport(const SettingIdentifier& /*setting*/) const override { return true; }

private:
    std::string& m_context;
};

/// Job tickets of the example host: of an instance that holds only what a test writes into it, or of the current
/// settings through the facade.
class JotifTicket : public SpecialPagesFixture {
protected:
    /// Holds nothing until a test writes to it.
    Settings& Scratch() { return Host().GetTemporaryPresetSettings(); }

    std::unique_ptr<JotifTranslator> Ticket(Settings& settings) {
        auto filter = std::make_unique<AllFeaturesAttributeFilter>(Host().GetFeaturePolicies(), IOECONTEXT_INCLUSIVE,
                                                                   IOEFE_INCLUSIVE, false);
        return std::make_unique<JotifTranslator>(
            Capabilities(), Host(), Capabilities(), Host().GetTranslatorUpgradeServicesRef(),
            Host().GetSpecialPagesServices(), Host().GetDataFilesPath(), std::move(filter), settings);
    }

    /// Lets the capabilities take copies and the media among the client's defaults.
    void SupportClientDefaults() {
        Capabilities().AddFeatureSupportedCapability({}, FeatureId(FEAT_CLIENT_DEFAULT_ATTRIBUTES_COL), true);
        for (const tagFeatureEnum member : {FEAT_COPIES, FEAT_MEDIA}) {
            Capabilities().AddFeatureSupportedCapability(SettingIdentifier(FEAT_CLIENT_DEFAULT_ATTRIBUTES_COL),
                                                         FeatureId(member), true);
        }
    }
};

TEST_F(JotifTicket, EachTopLevelSettingStandsInTheGroupOfItsName) {
    Scratch().SetStringValue(FEAT_JOB_NAME, CXString(L"Report"));
    Scratch().SetIntegerValue(FEAT_COPIES, 2);
    Scratch().SetOptionValue(FEAT_SIDES_IMAGED, ValueId(VAL_SIDES_ONE_SIDED));
    ASSERT_FALSE(Capabilities().IsSupported(SettingIdentifier(FEAT_CLIENT_DEFAULT_ATTRIBUTES_COL)));

    const std::string text = Export(*Ticket(Scratch()));
    EXPECT_EQ(text, std::string(kProlog) +
                        "\r\n"
                        "\t<job-template-attributes>\r\n"
                        "\t\t<copies syntax=\"integer\">2</copies>\r\n"
                        "\t\t<sides syntax=\"keyword\">one-sided</sides>\r\n"
                        "\t</job-template-attributes>\r\n"
                        "\t<jotif-operation-attributes>\r\n"
                        "\t\t<job-name syntax=\"name\" xml:space=\"preserve\">Report</job-name>\r\n"
                        "\t</jotif-operation-attributes>\r\n"
                        "</jotif>");
    EXPECT_TRUE(IsWellFormed(text));
    EXPECT_EQ(Export(*Ticket(Scratch()), false),
              std::string(kProlog) +
                  "<job-template-attributes><copies syntax=\"integer\">2</copies><sides "
                  "syntax=\"keyword\">one-sided</sides></job-template-attributes><jotif-operation-attributes><job-name "
                  "syntax=\"name\" xml:space=\"preserve\">Report</job-name></jotif-operation-attributes></jotif>");
}

/// Legibly, the finished document level still puts the root's closing tag on a line of its own.
TEST_F(JotifTicket, NothingToWriteGivesTheTemplate) {
    EXPECT_EQ(Export(*Ticket(Scratch()), false), std::string(kProlog) + "</jotif>");
    EXPECT_EQ(Export(*Ticket(Scratch())), std::string(kProlog) + "\r\n</jotif>");
}

/// The groups are asked for before the writer knows that nothing will be written, so they stay, empty, each
/// ending on a line of its own.
TEST_F(JotifTicket, EmptyStringsAndEmptyListsAreLeftOut) {
    Scratch().SetStringValue(FEAT_JOB_NAME, CXString());
    Scratch().SetValue(FEAT_FINISHINGS, std::make_unique<ListOfValues>());
    EXPECT_EQ(Export(*Ticket(Scratch()), false),
              std::string(kProlog) +
                  "<job-template-attributes></job-template-attributes>"
                  "<jotif-operation-attributes></jotif-operation-attributes></jotif>");
    EXPECT_EQ(Export(*Ticket(Scratch())), std::string(kProlog) +
                                              "\r\n"
                                              "\t<job-template-attributes>\r\n"
                                              "\t</job-template-attributes>\r\n"
                                              "\t<jotif-operation-attributes>\r\n"
                                              "\t</jotif-operation-attributes>\r\n"
                                              "</jotif>");
}

/// A cover that the job asks for is written though nothing of its own is, as a blank cover; a cover that the job
/// does not ask for and an empty collection inside a cover are still left out.
TEST_F(JotifTicket, AChosenCoverWithNothingOfItsOwnIsWrittenAsABlankCover) {
    Scratch().SetValue(SettingIdentifier(FEAT_FRONT_COVER, FEAT_MEDIA_COL), std::make_unique<ListOfAttributes>());
    Scratch().SetValue(FEAT_BACK_COVER, std::make_unique<ListOfAttributes>());
    Scratch().SetIsSpecified(FEAT_BACK_COVER, false);
    ASSERT_TRUE(Scratch().IsSpecified(FEAT_FRONT_COVER));
    EXPECT_EQ(Export(*Ticket(Scratch())), std::string(kProlog) +
                                              "\r\n"
                                              "\t<job-template-attributes>\r\n"
                                              "\t\t<cover-front syntax=\"collection\">\r\n"
                                              "\t\t\t<cover-type syntax=\"keyword\">print-none</cover-type>\r\n"
                                              "\t\t</cover-front>\r\n"
                                              "\t</job-template-attributes>\r\n"
                                              "</jotif>");

    // A cover with paper of its own is written as it stands.
    Scratch().SetOptionValue(ColorOf(FEAT_FRONT_COVER), ValueId(VAL_MEDIA_COLOR_BLUE));
    const std::string text = Export(*Ticket(Scratch()));
    EXPECT_NE(text.find("<media-color syntax=\"keyword\">blue</media-color>"), std::string::npos) << text;
    EXPECT_EQ(text.find("cover-type"), std::string::npos) << text;
    EXPECT_EQ(Scratch().GetNumberOfChildren(FEAT_FRONT_COVER), 1U) << "The settings are not changed.";
}

/// The folder is taken as the host gives it, a trailing separator included.
TEST_F(JotifTicket, TheExportIsDescribedWithTheTypeDefinitionsFolder) {
    Scratch().SetIntegerValue(FEAT_COPIES, 2);
    for (const auto& [folder, described] :
         {std::pair{L"OfficePrinter", "OfficePrinter\\DTDs\\"}, std::pair{L"Data\\", "Data\\\\DTDs\\"}}) {
        std::string context;
        const JotifTranslator ticket(Capabilities(), Host(), Capabilities(), Host().GetTranslatorUpgradeServicesRef(),
                                     Host().GetSpecialPagesServices(), CXString(folder),
                                     std::make_unique<ListeningFilter>(Host().GetFeaturePolicies(), context),
                                     Scratch());
        Export(ticket);
        EXPECT_TRUE(context.starts_with("ExportSettings(")) << context;
        EXPECT_TRUE(context.ends_with("): ExportToDomDocument() for " +
                                      Scratch().GetSettingsContext().GetSettingsInstanceDebugDisplayString().ToUtf8() +
                                      " (Data files DTD path = " + described + ")"))
            << context;
        EXPECT_NE(context.find(", ListeningFilter): "), std::string::npos) << context;
    }
}

TEST_F(JotifTicket, TheCategoryTableComparesWholeNames) {
    const struct {
        const wchar_t* name;
        JotifTranslator::eJotifCategory category;
    } cases[] = {
        {L"copies", JotifTranslator::kJobTemplate},
        {L"colorant-set-col", JotifTranslator::kJobTemplate},
        {L"ouput-device", JotifTranslator::kJobTemplate},
        {L"color-depth-yyy", JotifTranslator::kJobTemplate},
        {L"client-default-attributes-col", JotifTranslator::kJobTemplate},
        {L"job-name", JotifTranslator::kOperation},
        {L"job-password", JotifTranslator::kOperation},
        {L"document-encryption-col", JotifTranslator::kOperation},
        {L"output-device", JotifTranslator::kNoGroup},
        {L" copies", JotifTranslator::kNoGroup},
        {L"copies ", JotifTranslator::kNoGroup},
        {L"Copies", JotifTranslator::kNoGroup},
        {L"jotif-operation-attributes", JotifTranslator::kNoGroup},
        {L"", JotifTranslator::kNoGroup},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(JotifTranslator::GetJOTIFCategory(CXString(entry.name)), entry.category)
            << CXString(entry.name).ToUtf8();
    }
}

TEST_F(JotifTicket, ASettingOfNoGroupFailsTheExportAndLeavesTheText) {
    Scratch().SetIntegerValue(FEAT_COPIES, 2);
    Scratch().SetBooleanValue(FEAT_MY_JOBS_OPATTR, true);
    CPString text("untouched");
    try {
        Ticket(Scratch())->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
                                          Xml::E_RAW_XML_OUTPUT, true);
        FAIL() << "the export did not fail";
    } catch (const CPJotifParseException& failure) {
        EXPECT_EQ(failure.GetExceptionCode(), JotifExceptionCode::kAttributeWithoutGroup);
        const std::string message = failure.getExceptionDescription();
        EXPECT_NE(message.find("There's no JOTIF category for the 'my-jobs' attribute! This is a case where"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("The translator doesn't know where to put 'my-jobs'."), std::string::npos);
        // Both fixed paragraphs stand first, whole; the steps for a new type definition follow them.
        constexpr char kFixed[] =
            "There's no JOTIF category for the 'my-jobs' attribute! This is a case where this job-level attribute is "
            "participating in the JOTIF format, but has NOT been assigned to a top-level JOTIF attribute group "
            "(either job-template-attributes or jotif-operation-attributes). The translator doesn't know where to "
            "put 'my-jobs'. The attribute-to-group mapping is specified in "
            "AttributeTranslatorForXml::GetJOTIFCategory().\r\n\r\n* * * IMPORTANT * * * The GetJOTIFCategory() "
            "method is meant to reflect attribute group assignments in the DTD. If the attribute is missing from "
            "GetJOTIFCategory() then it's likely missing from the DTD, too. The driver cannot produce JOTIF that "
            "references job-level attributes that are NOT in the DTD. Otherwise, DTD-validating consumers of the "
            "JOTIF will reject the entire set of print instructions if the new attribute is part of the XML.";
        EXPECT_TRUE(message.starts_with(kFixed)) << message;
        EXPECT_GT(message.size(), std::string_view(kFixed).size());
        EXPECT_EQ(failure.GetDebugContext().GetFunctionName(), "JotifTranslator::GetParentNode");
    }
    EXPECT_EQ(text.View(), "untouched");

    // Supported among the client's defaults, the same setting has its group.
    Capabilities().AddFeatureSupportedCapability({}, FeatureId(FEAT_CLIENT_DEFAULT_ATTRIBUTES_COL), true);
    Capabilities().AddFeatureSupportedCapability(SettingIdentifier(FEAT_CLIENT_DEFAULT_ATTRIBUTES_COL),
                                                 FeatureId(FEAT_MY_JOBS_OPATTR), true);
    EXPECT_EQ(Export(*Ticket(Scratch()), false),
              std::string(kProlog) +
                  "<job-template-attributes><copies syntax=\"integer\">2</copies>"
                  "<client-default-attributes-col syntax=\"collection\"><my-jobs syntax=\"boolean\">true</my-jobs>"
                  "</client-default-attributes-col></job-template-attributes></jotif>");
}

TEST_F(JotifTicket, SupportedClientDefaultsGoIntoTheirOwnGroupInsideTheJobTemplate) {
    SupportClientDefaults();
    Scratch().SetIntegerValue(FEAT_COPIES, 2);
    Scratch().SetOptionValue(FEAT_SIDES_IMAGED, ValueId(VAL_SIDES_ONE_SIDED));
    Scratch().SetStringValue(FEAT_JOB_NAME, CXString(L"Report"));

    const std::string text = Export(*Ticket(Scratch()));
    EXPECT_EQ(text, std::string(kProlog) +
                        "\r\n"
                        "\t<job-template-attributes>\r\n"
                        "\t\t<client-default-attributes-col syntax=\"collection\">\r\n"
                        "\t\t\t<copies syntax=\"integer\">2</copies>\r\n"
                        "\t\t</client-default-attributes-col>\r\n"
                        "\t\t<sides syntax=\"keyword\">one-sided</sides>\r\n"
                        "\t</job-template-attributes>\r\n"
                        "\t<jotif-operation-attributes>\r\n"
                        "\t\t<job-name syntax=\"name\" xml:space=\"preserve\">Report</job-name>\r\n"
                        "\t</jotif-operation-attributes>\r\n"
                        "</jotif>");
    EXPECT_TRUE(IsWellFormed(text));

    // A second export makes its own group element.
    EXPECT_EQ(Export(*Ticket(Scratch())), text);

    // Read back, the members of every group are top-level settings again.
    Settings& other = Host().GetDefaultSettings().GetSettings(DEFAULT_SETTINGS_OVERRIDDEN);
    Ticket(other)->ImportFromString(CPString(text), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                    AttributeTranslator::E_ACTION_REPLACE);
    std::int32_t copies = 0;
    CXString name;
    ValueId sides;
    EXPECT_EQ(other.GetIntegerValue(FEAT_COPIES, copies), Settings::SSET_SPECIFIED);
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(other.GetStringValue(FEAT_JOB_NAME, name), Settings::SSET_SPECIFIED);
    EXPECT_EQ(name.ToUtf8(), "Report");
    EXPECT_EQ(other.GetOptionValue(FEAT_SIDES_IMAGED, sides), Settings::SSET_SPECIFIED);
    EXPECT_FALSE(other.IsSpecified(FEAT_CLIENT_DEFAULT_ATTRIBUTES_COL));
}

TEST_F(JotifTicket, AnElementWithoutItsSyntaxIsPassedOverWithItsChildren) {
    Ticket(Scratch())->ImportFromString(
        CPString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<jotif version=\"1.0\">"
                 "<job-template-attributes><copies>4</copies><sides syntax=\"\">two-sided-long-edge</sides>"
                 "<media-col><media-color syntax=\"keyword\">blue</media-color></media-col></job-template-attributes>"
                 "<jotif-operation-attributes><job-name syntax=\"name\">Kept</job-name></jotif-operation-attributes>"
                 "</jotif>"),
        AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION, AttributeTranslator::E_ACTION_REPLACE);
    EXPECT_FALSE(Scratch().IsSpecified(FEAT_COPIES));
    EXPECT_FALSE(Scratch().IsSpecified(FEAT_SIDES_IMAGED));
    EXPECT_FALSE(Scratch().IsSpecified(SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR)));
    EXPECT_FALSE(Scratch().IsSpecified(FEAT_MEDIA_COLOR));
    EXPECT_TRUE(Scratch().IsSpecified(FEAT_JOB_NAME));
}

/// A ticket names a document type that is never read, so that it declares no entity: a reference to one refuses the
/// ticket, in a value as in an attribute.
TEST_F(JotifTicket, AReferenceToAnUndefinedEntityRefusesTheTicketWhereverItStands) {
    for (const char* element :
         {"<job-name syntax=\"name\">dr&x;opped</job-name>", "<job-name syntax=\"na&x;me\">dropped</job-name>"}) {
        const std::string text =
            std::string(kProlog) + "<jotif-operation-attributes>" + element + "</jotif-operation-attributes></jotif>";
        EXPECT_THAT(
            [&] {
                Ticket(Scratch())->ImportFromString(CPString(text),
                                                    AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                                    AttributeTranslator::E_ACTION_REPLACE);
            },
            testing::Throws<CPJotifParseException>(testing::AllOf(
                testing::Property(&CPJotifParseException::GetExceptionCode, JotifExceptionCode::kImport),
                testing::Property(&CPJotifParseException::what, testing::EndsWith(": undefined entity.")))))
            << element;
        EXPECT_FALSE(Scratch().IsSpecified(FEAT_JOB_NAME)) << element;
    }
}

/// A string is handed over as its UTF-8 bytes, which are read as the declaration says, as a buffer's are.
TEST_F(JotifTicket, ATextReadsAlikeThroughAStringAndABufferWhateverEncodingItDeclares) {
    const auto source = AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION;
    const auto action = AttributeTranslator::E_ACTION_REPLACE;
    const std::vector<std::pair<const char*, std::function<void(JotifTranslator&, const CXString&)>>> entryPoints = {
        {"wide string", [&](JotifTranslator& t, const CXString& text) { t.ImportFromString(text, source, action); }},
        {"UTF-8 string",
         [&](JotifTranslator& t, const CXString& text) { t.ImportFromString(CPString(text), source, action); }},
        {"buffer",
         [&](JotifTranslator& t, const CXString& text) {
             t.ImportFromBuffer(ByteBuffer::createByteBufferWithUtf8EncodedStringData(text), source, action);
         }},
    };
    const std::pair<const wchar_t*, std::string> cases[] = {
        {L"ISO-8859-1", "B\u00C3\u00BCcher"},
        {L"X-NONE", "refused: unknown encoding."},
        {L"UTF-16", "refused: encoding specified in XML declaration is incorrect."},
    };
    for (const auto& [encoding, outcome] : cases) {
        const CXString text = CXString(L"<?xml version=\"1.0\" encoding=\"") + CXString(encoding) +
                              CXString(
                                  L"\"?><jotif><jotif-operation-attributes><job-name syntax=\"name\">B\u00FCcher"
                                  L"</job-name></jotif-operation-attributes></jotif>");
        for (const auto& [name, import] : entryPoints) {
            example::OfficePrinterHost host;
            std::string read;
            try {
                import(*host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES), text);
                CXString jobName;
                host.GetCurrentSettings().GetStringValue(FEAT_JOB_NAME, jobName);
                read = jobName.ToUtf8();
            } catch (const CPJotifParseException& failure) {
                const std::string message = failure.what();
                read = "refused: " + message.substr(message.rfind(": ") + 2);
            }
            EXPECT_EQ(read, outcome) << CXString(encoding).ToUtf8() << " through the " << name;
        }
    }
}

/// The whole road of a job: a cover and special pages made through the services, the ticket written from the current
/// settings and read into a second data model, which writes the same ticket.
TEST_F(JotifTicket, CoversExceptionsAndInsertsTravelToASecondHost) {
    AddException("5-6,2", VAL_MEDIA_COLOR_BLUE);
    AddInsert({3}, VAL_MEDIA_COLOR_YELLOW);
    SetColor(SettingIdentifier(FEAT_FRONT_COVER), VAL_MEDIA_COLOR_BLUE);
    Current().SetIsSpecified(FEAT_FRONT_COVER, true, true);
    Host().NotifyObservers();

    const std::string text = Export(*Host().GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES));
    EXPECT_TRUE(IsWellFormed(text));
    EXPECT_NE(text.find("<page-overrides syntax=\"1setOf\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<insert-sheet syntax=\"1setOf\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<cover-front syntax=\"collection\">"), std::string::npos) << text;
    // One item per page range, in page order: 2, then 5-6.
    const std::size_t two = text.find("<lower-bound syntax=\"integer\">2</lower-bound>");
    const std::size_t five = text.find("<lower-bound syntax=\"integer\">5</lower-bound>");
    EXPECT_NE(two, std::string::npos) << text;
    EXPECT_LT(two, five);

    example::OfficePrinterHost second;
    second.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ImportFromString(CPString(text), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_REPLACE);
    second.NotifyObservers();
    EXPECT_EQ(Export(*second.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)), text);
}

/// The covers of a job as its ticket carries them to the printer's own data model, which shows them as a dialog does.
class CoversInATicket : public JotifTicket {
protected:
    static std::string TicketOf(example::OfficePrinterHost& host) {
        return Export(*host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES));
    }

    static void Choose(example::OfficePrinterHost& host, tagValueEnum options) {
        host.GetOptionFeature(FEAT_COVER_OPTIONS).SetValue(options);
        host.NotifyObservers();
    }

    /// The ticket of a job whose two covers are on these papers.
    static std::string TicketOfCovers(tagValueEnum front, tagValueEnum back) {
        example::OfficePrinterHost job;
        Choose(job, VAL_COVER_BOTH_DIFFERENT);
        for (const auto& [cover, color] : {std::pair{FEAT_FRONT_COVER, front}, std::pair{FEAT_BACK_COVER, back}}) {
            job.GetListOfFeatures(cover)
                .GetListOfFeatures(FEAT_MEDIA_COL)
                .GetOptionFeature(FEAT_MEDIA_COLOR)
                .SetValue(color);
            job.NotifyObservers();
        }
        return TicketOf(job);
    }

    /// "cover-both-same", as the dialog reads the options.
    static std::string OptionsOf(example::OfficePrinterHost& host) {
        ValueId options;
        host.GetOptionFeature(FEAT_COVER_OPTIONS).GetValue(options);
        return options.GetAsSemtraString().ToUtf8();
    }

    /// "front cover blank on blue, back cover blank on plain": the dialog's rows of covers, each with what it prints
    /// and the colour of its paper.
    static std::string CoversOf(example::OfficePrinterHost& host) {
        SpecialPagesSummaryItemList rows;
        rows.PopulateFromSpecialPages(host.GetSpecialPagesServices(), /*covers=*/true, /*exceptions=*/false,
                                      /*inserts=*/false);
        std::string text;
        for (const auto& row : rows.GetItemList()) {
            const CoverItem& cover = static_cast<const CoverSummaryItem&>(*row).GetCoverItem();
            text += std::string(text.empty() ? "" : ", ") + (cover.IsFrontCover() ? "front" : "back") + " cover " +
                    (cover.IsCoverBlank() ? "blank" : "printed") + " on " +
                    ColorName(cover.GetFeatureIdWithContext(), host.GetCurrentSettings());
        }
        return text;
    }

    /// The ticket of `job` read by a new host, which shows the covers that `job` shows and writes the same ticket, also
    /// once it has checked its settings against what it supports.
    void ExpectTheTicketCarriesTheCovers(example::OfficePrinterHost& job, const std::string& options,
                                         const std::string& step) {
        const std::string ticket = TicketOf(job);
        const std::unique_ptr<example::OfficePrinterHost> printer = testing_tickets::PrinterThatRead(ticket);
        EXPECT_EQ(CoversOf(*printer), CoversOf(job)) << step << "\n" << ticket;
        EXPECT_EQ(OptionsOf(*printer), options) << step;
        EXPECT_EQ(TicketOf(*printer), ticket) << step;

        // The printer lists no type for its covers, so that its validation takes the blank cover's type out again;
        // the cover stays, and so does its ticket.
        printer->ExecuteCapabilitiesValidationOnCurrentSettings(
            FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced);
        printer->NotifyObservers();
        EXPECT_EQ(CoversOf(*printer), CoversOf(job)) << step << ", validated";
        EXPECT_EQ(TicketOf(*printer), ticket) << step << ", validated";
    }
};

// The ticket does not carry the options, which belong to the dialog: the printer works them out from the covers, and
// two covers that the ticket brings are different covers to it, the same or not.
TEST_F(CoversInATicket, TheCoversThatTheOptionsChooseReachThePrinterWithAndWithoutMedia) {
    const struct {
        tagValueEnum options;
        const char* covers;
        const char* withMedia;
        const char* readOptions;
    } cases[] = {
        {VAL_COVER_OPTION_NONE, "", "", "cover-none"},
        {VAL_COVER_FRONT_ONLY, "front cover blank on plain", "front cover blank on blue", "cover-front-only"},
        {VAL_COVER_BACK_ONLY, "back cover blank on plain", "back cover blank on yellow", "cover-back-only"},
        {VAL_COVER_BOTH_SAME, "front cover blank on plain, back cover blank on plain",
         "front cover blank on yellow, back cover blank on yellow", "cover-both-different"},
        {VAL_COVER_BOTH_DIFFERENT, "front cover blank on plain, back cover blank on plain",
         "front cover blank on blue, back cover blank on yellow", "cover-both-different"},
    };
    const std::unique_ptr<const OptionCapability> offered =
        Host().GetOptionFeature(FEAT_COVER_OPTIONS).GetOptionCapabilities();
    ASSERT_EQ(static_cast<std::size_t>(offered->GetNumberOfValues()), std::size(cases));
    for (std::int32_t i = 0; i < offered->GetNumberOfValues(); ++i) {
        const ValueId& options = offered->GetOptionWithState(static_cast<std::uint32_t>(i)).GetValueId();
        const auto* row = std::find_if(std::begin(cases), std::end(cases),
                                       [&](const auto& entry) { return ValueId(entry.options) == options; });
        ASSERT_NE(row, std::end(cases)) << "no case for " << options.GetAsSemtraString().ToUtf8();
        const std::string picked = options.GetAsSemtraString().ToUtf8();

        example::OfficePrinterHost job;
        job.GetOptionFeature(FEAT_COVER_OPTIONS).SetValue(options);
        job.NotifyObservers();
        EXPECT_EQ(CoversOf(job), row->covers) << picked;
        ExpectTheTicketCarriesTheCovers(job, row->readOptions, picked);

        for (const auto& [cover, color] : {std::pair{FEAT_FRONT_COVER, kBlue}, std::pair{FEAT_BACK_COVER, kYellow}}) {
            if (job.GetCurrentSettings().IsSpecified(cover)) {
                job.GetListOfFeatures(cover)
                    .GetListOfFeatures(FEAT_MEDIA_COL)
                    .GetOptionFeature(FEAT_MEDIA_COLOR)
                    .SetValue(color);
                job.NotifyObservers();
            }
        }
        EXPECT_EQ(CoversOf(job), row->withMedia) << picked;
        ExpectTheTicketCarriesTheCovers(job, row->readOptions, picked + " with media");

        job.GetOptionFeature(FEAT_COVER_OPTIONS).SetValue(VAL_COVER_OPTION_NONE);
        job.NotifyObservers();
        EXPECT_EQ(CoversOf(job), "") << picked;
        EXPECT_EQ(TicketOf(job).find("<cover-"), std::string::npos) << picked << " and then none";
        ExpectTheTicketCarriesTheCovers(job, "cover-none", picked + " and then none");
    }
}

// A host whose options read "cover-both-same" already keeps them for two equal covers that a ticket brings, as a dialog
// that loads its own saved ticket does; a ticket of one cover turns them into that cover's.
TEST_F(CoversInATicket, AHostWhoseOptionsReadBothSameKeepsThemForTwoEqualCovers) {
    example::OfficePrinterHost job;
    job.GetOptionFeature(FEAT_COVER_OPTIONS).SetValue(VAL_COVER_BOTH_SAME);
    job.NotifyObservers();
    const std::string both = TicketOf(job);
    job.GetOptionFeature(FEAT_COVER_OPTIONS).SetValue(VAL_COVER_FRONT_ONLY);
    job.NotifyObservers();
    const std::string front = TicketOf(job);

    example::OfficePrinterHost dialog;
    dialog.GetOptionFeature(FEAT_COVER_OPTIONS).SetValue(VAL_COVER_BOTH_SAME);
    dialog.NotifyObservers();
    for (const auto& [ticket, options] : {std::pair{both, "cover-both-same"}, std::pair{front, "cover-front-only"}}) {
        dialog.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
            ->ImportFromString(CPString(ticket), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                               AttributeTranslator::E_ACTION_REPLACE);
        dialog.NotifyObservers();
        EXPECT_EQ(OptionsOf(dialog), options) << ticket;
        EXPECT_EQ(TicketOf(dialog), ticket);
    }
}

// Two covers that differ are different covers also to a host whose options read "cover-both-same": the back cover that
// the ticket brings blank stays blank, and does not take the front cover's paper.
TEST_F(CoversInATicket, AHostWhoseOptionsReadBothSameReadsTwoUnequalCoversAsDifferent) {
    example::OfficePrinterHost job;
    job.GetOptionFeature(FEAT_COVER_OPTIONS).SetValue(VAL_COVER_BOTH_DIFFERENT);
    job.GetListOfFeatures(FEAT_FRONT_COVER)
        .GetListOfFeatures(FEAT_MEDIA_COL)
        .GetOptionFeature(FEAT_MEDIA_COLOR)
        .SetValue(kBlue);
    job.NotifyObservers();
    const std::string ticket = TicketOf(job);

    example::OfficePrinterHost dialog;
    dialog.GetOptionFeature(FEAT_COVER_OPTIONS).SetValue(VAL_COVER_BOTH_SAME);
    dialog.NotifyObservers();
    dialog.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ImportFromString(CPString(ticket), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_REPLACE);
    dialog.NotifyObservers();
    EXPECT_EQ(CoversOf(dialog), CoversOf(job));
    EXPECT_EQ(OptionsOf(dialog), "cover-both-different");
    EXPECT_EQ(TicketOf(dialog), ticket);
}

// The saved settings carry the options, which a ticket cannot: "cover-both-same" comes back as it was chosen.
TEST_F(CoversInATicket, TheSavedSettingsCarryTheCoverOptions) {
    example::OfficePrinterHost job;
    job.GetOptionFeature(FEAT_COVER_OPTIONS).SetValue(VAL_COVER_BOTH_SAME);
    job.NotifyObservers();
    example::OfficePrinterHost printer;
    printer.GetAttributeBytesListTranslator(FPE_SAVED_SETTINGS_FEATURES, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE)
        ->ImportSettings(
            job.GetAttributeBytesListTranslator(FPE_SAVED_SETTINGS_FEATURES, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE)
                ->ExportSettings(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER),
            AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION, AttributeTranslator::E_ACTION_REPLACE);
    printer.NotifyObservers();
    EXPECT_EQ(OptionsOf(printer), "cover-both-same");
    EXPECT_EQ(CoversOf(printer), CoversOf(job));
    EXPECT_EQ(TicketOf(printer), TicketOf(job));
}

// A ticket leaves the options behind, so a dialog reads what it brings as a new host does: a cover that is already as
// the ticket has it is a cover of the ticket too, and takes no paper from the other cover, which the ticket changes.
TEST_F(CoversInATicket, ADialogWhoseOptionsReadBothSameReadsACoverThatATicketBringsUnchangedAsItIs) {
    const std::string blue = TicketOfCovers(kBlue, kBlue);
    for (const auto& [front, back, covers] :
         {std::tuple{kYellow, kBlue, "front cover blank on yellow, back cover blank on blue"},
          std::tuple{kBlue, kYellow, "front cover blank on blue, back cover blank on yellow"}}) {
        const std::string ticket = TicketOfCovers(front, back);
        example::OfficePrinterHost dialog;
        Choose(dialog, VAL_COVER_BOTH_SAME);
        for (const std::string& loaded : {blue, ticket}) {
            dialog.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
                ->ImportFromString(CPString(loaded), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                   AttributeTranslator::E_ACTION_REPLACE);
            dialog.NotifyObservers();
        }
        const std::unique_ptr<example::OfficePrinterHost> fresh = testing_tickets::PrinterThatRead(ticket);
        EXPECT_EQ(CoversOf(*fresh), covers);
        EXPECT_EQ(CoversOf(dialog), covers);
        EXPECT_EQ(OptionsOf(dialog), OptionsOf(*fresh)) << covers;
        EXPECT_EQ(TicketOf(dialog), ticket);
    }
}

// A source that says "cover-both-same" for two covers that differ reads alike on every host, whatever the host chose
// before. Saved settings carry the options, so the back cover takes the front cover's paper as the options say; a
// ticket carries none, so its covers stay as they are, and they are different covers.
TEST_F(CoversInATicket, ASourceThatSaysBothSameForTwoUnequalCoversReadsAlikeOnEveryHost) {
    const auto readSaved = [](example::OfficePrinterHost& host, const AttributeBytesRawList& list) {
        host.GetAttributeBytesListTranslator(FPE_SAVED_SETTINGS_FEATURES, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE)
            ->ImportSettings(list, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                             AttributeTranslator::E_ACTION_REPLACE);
        host.NotifyObservers();
    };
    const auto savedSettings = [this] {
        return AttributeBytesListTranslator(
                   Host().CreateAttributeFilter(FPE_SAVED_SETTINGS_FEATURES, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE),
                   Scratch())
            .ExportSettings(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER);
    };
    // Written where no covers keep the options in step, as a file from elsewhere may be.
    Scratch().SetOptionValue(FEAT_COVER_OPTIONS, ValueId(VAL_COVER_BOTH_SAME));
    Scratch().SetOptionValue(ColorOf(SettingIdentifier(FEAT_FRONT_COVER)), ValueId(kBlue));
    Scratch().SetOptionValue(ColorOf(SettingIdentifier(FEAT_BACK_COVER)), ValueId(kBlue));
    const AttributeBytesRawList equal = savedSettings();
    Scratch().SetOptionValue(ColorOf(SettingIdentifier(FEAT_BACK_COVER)), ValueId(kYellow));
    const AttributeBytesRawList unequal = savedSettings();
    ASSERT_EQ(ColorName(SettingIdentifier(FEAT_BACK_COVER), Scratch()), "yellow");
    const std::string plainTicket = TicketOfCovers(kBlue, kYellow);
    std::string ticket = plainTicket;
    ticket.insert(ticket.find("\t\t<sides"),
                  "\t\t<cover-options-api syntax=\"keyword\">cover-both-same</cover-options-api>\r\n");
    ASSERT_NE(ticket, plainTicket);

    const struct {
        const char* source;
        std::function<void(example::OfficePrinterHost&)> read;
        const char* covers;
        const char* options;
    } sources[] = {
        {"saved settings", [&](example::OfficePrinterHost& host) { readSaved(host, unequal); },
         "front cover blank on blue, back cover blank on blue", "cover-both-same"},
        {"a ticket",
         [&](example::OfficePrinterHost& host) {
             host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
                 ->ImportFromString(CPString(ticket), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                    AttributeTranslator::E_ACTION_REPLACE);
             host.NotifyObservers();
         },
         "front cover blank on blue, back cover blank on yellow", "cover-both-different"},
    };
    const struct {
        const char* host;
        std::function<void(example::OfficePrinterHost&)> make;
    } hosts[] = {
        {"a new host", [](example::OfficePrinterHost&) {}},
        {"cover-none", [](example::OfficePrinterHost& host) { Choose(host, VAL_COVER_OPTION_NONE); }},
        {"cover-front-only", [](example::OfficePrinterHost& host) { Choose(host, VAL_COVER_FRONT_ONLY); }},
        {"cover-both-same", [](example::OfficePrinterHost& host) { Choose(host, VAL_COVER_BOTH_SAME); }},
        {"cover-both-different", [](example::OfficePrinterHost& host) { Choose(host, VAL_COVER_BOTH_DIFFERENT); }},
        {"two blue covers saved", [&](example::OfficePrinterHost& host) { readSaved(host, equal); }},
    };
    for (const auto& source : sources) {
        for (const auto& before : hosts) {
            example::OfficePrinterHost host;
            before.make(host);
            source.read(host);
            EXPECT_EQ(CoversOf(host), source.covers) << source.source << " read by " << before.host;
            EXPECT_EQ(OptionsOf(host), source.options) << source.source << " read by " << before.host;
        }
    }
}

/// A ticket writes an exception once per page range; the host that reads it holds one exception per paper again.
TEST_F(JotifTicket, TheItemsOfOneExceptionInATicketAreReadAsOneException) {
    AddException("2,5-6", VAL_MEDIA_COLOR_BLUE);
    AddException("3", VAL_MEDIA_COLOR_YELLOW);
    Host().NotifyObservers();
    const std::string text = Export(*Host().GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES));

    example::OfficePrinterHost second;
    second.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ImportFromString(CPString(text), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_REPLACE);
    second.NotifyObservers();
    const Settings& read = second.GetCurrentSettings();
    ASSERT_EQ(read.GetNumberOfChildren(FEAT_PAGE_EXCEPTION), 2U) << text;
    std::vector<RangeOfInteger> pages;
    read.GetListOfRangeValues(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_EXCEPTION_PAGE_RANGE), pages);
    EXPECT_EQ(pages, (std::vector<RangeOfInteger>{RangeOfInteger(2, 2), RangeOfInteger(5, 6)}));
    EXPECT_EQ(ColorName(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0), read), "blue");
    EXPECT_EQ(ColorName(SettingIdentifier(FEAT_PAGE_EXCEPTION, 1), read), "yellow");
}

}  // namespace
}  // namespace orvane
