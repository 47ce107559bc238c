/// The capabilities document: which destinations it writes under which groups, and how it reads them back.

#include "orvane/Translators/Xml/TolvicTranslator.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Testing/HostFixture.h"
#include "Testing/RecordingObserver.h"
#include "Testing/SettingsFixture.h"
#include "Testing/TemporaryFolder.h"
#include "orvane/Settings/IListOfFeaturesNotifier.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Contents = TolvicTranslator::TolvicContentsOfInterestEnum;
using Populate = TolvicTranslator::TolvicFullyPopulateOnImportEnum;

const SettingIdentifier kCopies(FEAT_COPIES);
const SettingIdentifier kJobName(FEAT_JOB_NAME);
// With a capability type, the path names what is allowed instead of the value itself. In the
// document the two are separate elements, copies-supported and copies.
const SettingIdentifier kCopiesRange(FEAT_COPIES, CAPTYPE_INT_RANGE);
const SettingIdentifier kJobSupports(FEAT_JOB, CAPTYPE_SUPPORTED_FEATURES);

// Leaves the verdict to xmllint's exit code. Where that tool cannot be run the answer is true, so
// on such a machine the callers' checks pass without the text having been parsed.
bool IsWellFormed(const std::string& text) {
    if (std::system("xmllint --version > /dev/null 2>&1") != 0) {
        return true;
    }
    const TemporaryFolder folder;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before xmllint opens it. Binary mode keeps the \r\n line ends as they were exported.
    std::ofstream(folder.NativePath() / "export.xml", std::ios::binary) << text;
    // The quotes keep a path with blanks together as one shell argument.
    const std::string command = "xmllint --noout '" + (folder.NativePath() / "export.xml").string() + "'";
    return std::system(command.c_str()) == 0;
}

/// Counts how often its cached answers are dropped.
struct CountingNotifier : IListOfFeaturesNotifier {
    // The tests read this count to learn how often an import announces changes to the lists of
    // features. The notifications below do nothing, as no test looks at them.
    void PrepareForListOfFeaturesChanges() override { ++prepared; }
    void NotifyListOfFeaturesChanges(const SettingIdentifier&, const SharedFeatureIdSet&, const SharedFeatureIdSet&,
                                     bool) override {}
    void NotifyListOfFeaturesChanges(const SettingIdentifier&, const SharedFeatureIdSet&, const SharedFeatureIdSet&,
                                     Changes&, bool) override {}
    int prepared = 0;
};

/// Five settings instances of their own beside the example host, which lends its filters and services.
class TolvicDocument : public HostFixture {
protected:
    struct Instances {
        // Only the capabilities get the counting notifier. All instances refer to the fixture's
        // observer managers and defaults, so two sets in one test share these and the count, but
        // not their values.
        Instances(TolvicDocument& fixture)
            : capabilities(fixture.MakeContext(SETTINGS_CAPABILITIES, &fixture.m_notifier)),
              factory(fixture.MakeContext(SETTINGS_DEFAULT)),
              supplemental(fixture.MakeContext(SETTINGS_SUPPLEMENTAL_DEFAULT)),
              printer(fixture.MakeContext(SETTINGS_PRINTER_DEFAULT)),
              current(fixture.MakeContext(SETTINGS_CURRENT)) {}

        Settings capabilities;
        Settings factory;
        Settings supplemental;
        Settings printer;
        Settings current;
    };

    // Changes go to the fixture's own manager, not the host's, so an observer must be registered
    // with m_changes to hear them. The capabilities also differ from the other four in two
    // arguments: they pass false where the others pass true, and an inclusive context filter
    // instead of an exclusive one.
    SettingsContext MakeContext(SettingsEnum instance, IListOfFeaturesNotifier* notifier = nullptr) {
        return SettingsContext(instance, m_changes, m_events, Host(), notifier, &m_defaults,
                               &Host().GetFeaturePolicies(), nullptr, nullptr, instance != SETTINGS_CAPABILITIES,
                               instance == SETTINGS_CAPABILITIES ? IOECONTEXT_INCLUSIVE : IOECONTEXT_EXCLUSIVE, true,
                               false, DEFAULT_SETTINGS_ACTIVE);
    }

    std::unique_ptr<TolvicTranslator> Translator(
        Instances& instances, Contents contents, ValueId operation = ValueId(VAL_UNSPECIFIED),
        std::vector<CXString> requested = {},
        Populate populate = TolvicTranslator::ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT) {
        // The five instances have the same type, so the compiler cannot notice two of them
        // exchanged. Keep the order capabilities, factory, supplemental, printer, current.
        return std::make_unique<TolvicTranslator>(
            contents, requested, operation, populate, Host().GetTranslatorUpgradeServicesRef(),
            Host().GetSpecialPagesServices(), Host(), Host().GetFeaturePolicies(), instances.capabilities,
            instances.factory, instances.supplemental, instances.printer, instances.current, FPE_ALL_FEATURES,
            FPE_ALL_FEATURES);
    }

    // With legible set the text is indented over several lines; without it, an empty document
    // stays on one line. The temporary translator lives until the export call has finished.
    std::string Export(Instances& instances, Contents contents, bool legible = true) {
        CPString text;
        Translator(instances, contents)
            ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
                             AttributeTranslatorForXml::E_RAW_XML_OUTPUT, legible);
        return text.utf8RawBytes();
    }

    // With the default operation and no requested names, the contents alone decide which
    // destinations are read. An operation such as VAL_OPERATION_GET_JOBS changes both the
    // destinations and the elements taken from the document.
    void Import(Instances& instances, Contents contents, const std::string& text,
                ValueId operation = ValueId(VAL_UNSPECIFIED), std::vector<CXString> requested = {},
                Populate populate = TolvicTranslator::ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT) {
        Translator(instances, contents, operation, std::move(requested), populate)
            ->ImportFromString(CPString(text), AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION,
                               AttributeTranslator::E_ACTION_REPLACE);
    }

    /// Something specified in each instance, and an unspecified factory default that is not written.
    void Fill(Instances& instances) {
        // The copies differ in each instance (2, 4 and 5, with a range of 1 to 99), so a value
        // written to or read from the wrong instance shows up in the comparison.
        instances.capabilities.SetRangeValues(kCopiesRange, 1, 99);
        instances.factory.SetIntegerValue(kCopies, 2);
        // The name is given a value and then made unspecified: the value exists, but an export
        // must pass over it. If "unsaid" turns up in a document, the export has ignored that
        // state.
        instances.factory.SetStringValue(kJobName, L"unsaid");
        instances.factory.SetIsSpecified(kJobName, false);
        instances.supplemental.SetStringValue(kJobName, L"Supplement");
        instances.printer.SetIntegerValue(kCopies, 4);
        instances.current.SetIntegerValue(kCopies, 5);
    }

    /// The names of the root's child elements, in their order.
    static std::vector<std::string> Groups(const std::string& text) {
        std::vector<std::string> groups;
        // The closing bracket is part of the search, so neither an end tag nor a longer name that
        // begins the same way is taken for a group.
        for (const char* name : {"capabilities-attributes", "default-settings-attributes", "supplemental-defaults",
                                 "printer-defaults", "current-settings"}) {
            if (text.find("<" + std::string(name) + ">") != std::string::npos) {
                groups.emplace_back(name);
            }
        }
        // The names were collected in a fixed order, so they are now sorted by where their tags
        // stand. Each name here is known to occur in the text, so find gives a real position for
        // both sides of the comparison.
        std::sort(groups.begin(), groups.end(), [&](const std::string& a, const std::string& b) {
            return text.find("<" + a + ">") < text.find("<" + b + ">");
        });
        return groups;
    }

    FeatureChangeObserverManager m_changes{L"Documents"};
    EventObserverManager m_events{L"Document events"};
    TableOfDefaults m_defaults;
    // Shared by all instances that a test makes, so the count adds up over several imports unless
    // the test resets it.
    CountingNotifier m_notifier;
};

/// The driver's document of `Fill`, written by hand: two blanks a level, the groups in the order of the
/// destinations, capabilities first. The template's blank stays after the root's start tag, and each destination's
/// list closes a level of the root, so an indented empty line follows every group but the last.
const std::string kDriverDocument =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<tolvic semtra-version=\"2.07\" version=\"3.0\" xml:lang=\"en-US\"> \r\n"
    "  <capabilities-attributes>\r\n"
    "    <copies-supported syntax=\"rangeOfInteger\">\r\n"
    "      <lower-bound syntax=\"integer\">1</lower-bound>\r\n"
    "      <upper-bound syntax=\"integer\">99</upper-bound>\r\n"
    "    </copies-supported>\r\n"
    "  </capabilities-attributes>\r\n"
    "  \r\n"
    "  <default-settings-attributes>\r\n"
    "    <copies syntax=\"integer\">2</copies>\r\n"
    "  </default-settings-attributes>\r\n"
    "  \r\n"
    "  <supplemental-defaults>\r\n"
    "    <job-name syntax=\"name\" xml:space=\"preserve\">Supplement</job-name>\r\n"
    "  </supplemental-defaults>\r\n"
    "</tolvic>";

TEST_F(TolvicDocument, TheDriversDocumentHoldsTheCapabilitiesAndBothDefaultsUnderTheirGroups) {
    Instances instances(*this);
    Fill(instances);
    // The printer's 4 copies, the current 5 and the unspecified job name are in the instances too,
    // but have no place in the expected text. Since the whole text is compared, any of them
    // slipping in would fail the test.
    const std::string text = Export(instances, TolvicTranslator::ETOLVIC_DRIVER);

    EXPECT_EQ(text, kDriverDocument);
    EXPECT_TRUE(IsWellFormed(text));
}

TEST_F(TolvicDocument, TheContentsChooseTheGroupsWritten) {
    // Three of the contents write the capabilities and then the defaults or settings that belong
    // to them. The supplemental defaults come only with the driver's contents, and the user's
    // stocks leave no group at all.
    const struct {
        Contents contents;
        std::vector<std::string> groups;
    } cases[] = {
        {TolvicTranslator::ETOLVIC_DRIVER,
         {"capabilities-attributes", "default-settings-attributes", "supplemental-defaults"}},
        {TolvicTranslator::ETOLVIC_PRINTER, {"capabilities-attributes", "printer-defaults"}},
        {TolvicTranslator::ETOLVIC_QSDF, {"capabilities-attributes", "current-settings"}},
        // The user's stock list takes no copies, and the capabilities are not written.
        {TolvicTranslator::ETOLVIC_USER_STOCKS, {}},
    };
    Instances instances(*this);
    Fill(instances);
    // The same filled instances serve each row, so a difference in the groups can only come from
    // the contents chosen.
    for (const auto& [contents, groups] : cases) {
        const std::string text = Export(instances, contents);
        EXPECT_EQ(Groups(text), groups) << text;
        EXPECT_TRUE(IsWellFormed(text));
    }
}

TEST_F(TolvicDocument, ADocumentWithNothingToWriteIsTheTemplate) {
    Instances instances(*this);
    // The instances are not filled here. A destination with nothing specified writes no empty
    // group, and the blank between the root's tags remains.
    EXPECT_EQ(Export(instances, TolvicTranslator::ETOLVIC_DRIVER, false),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
              "<tolvic semtra-version=\"2.07\" version=\"3.0\" xml:lang=\"en-US\"> </tolvic>");
}

TEST_F(TolvicDocument, EachDestinationReadsItsOwnGroupAndOneWhoseGroupIsMissingStaysAsItWas) {
    const std::string document =
        "<tolvic>"
        "<capabilities-attributes><copies-supported syntax=\"rangeOfInteger\">"
        "<lower-bound syntax=\"integer\">1</lower-bound><upper-bound syntax=\"integer\">9</upper-bound>"
        "</copies-supported></capabilities-attributes>"
        "<default-settings-attributes><copies syntax=\"integer\">3</copies></default-settings-attributes>"
        "<printer-defaults><copies syntax=\"integer\">8</copies></printer-defaults>"
        "<current-settings><copies syntax=\"integer\">8</copies></current-settings>"
        "</tolvic>";
    Instances instances(*this);
    // Filled beforehand so that "read" and "left alone" can be told apart: the factory copies go
    // from 2 to 3 and the range from 1..99 to 1..9, while the instances not read keep their old
    // values.
    Fill(instances);
    RecordingObserver observer;
    // The observer hears at once, because this test never asks m_changes to deliver anything. An
    // empty record therefore means that the supplemental defaults were not even changed and
    // restored.
    m_changes.RegisterObserver(observer, SETTINGS_SUPPLEMENTAL_DEFAULT, SettingIdentifier(FEAT_ANY), FEAT_CHANGE_ANY,
                               OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    Import(instances, TolvicTranslator::ETOLVIC_DRIVER, document);

    EXPECT_EQ(Show(instances.capabilities, kCopiesRange), "1x9");
    EXPECT_EQ(Show(instances.factory, kCopies), "3");
    // The document has no supplemental defaults, and the driver's contents take neither of the last two groups.
    EXPECT_EQ(Show(instances.supplemental, kJobName), "Supplement");
    EXPECT_THAT(observer.Heard(), IsEmpty());
    EXPECT_EQ(Show(instances.printer, kCopies), "4");
    EXPECT_EQ(Show(instances.current, kCopies), "5");
}

TEST_F(TolvicDocument, TheSelfDescribingFormatFeedsEveryElementToBothDestinations) {
    // Neither element stands in the group of its destination: copies is directly under the root,
    // and copies-supported is inside the printer defaults. Both are still found, the one as a
    // current setting and the other as a capability.
    const std::string document =
        "<tolvic><copies syntax=\"integer\">6</copies>"
        "<printer-defaults><copies-supported syntax=\"rangeOfInteger\">"
        "<lower-bound syntax=\"integer\">2</lower-bound><upper-bound syntax=\"integer\">6</upper-bound>"
        "</copies-supported></printer-defaults></tolvic>";
    Instances instances(*this);
    Import(instances, TolvicTranslator::ETOLVIC_QSDF, document);

    EXPECT_EQ(Show(instances.current, kCopies), "6");
    EXPECT_EQ(Show(instances.capabilities, kCopiesRange), "2x6");
}

TEST_F(TolvicDocument, TheNotifiersAnswersAreDroppedOnEveryImportAndThePolicyPopulatesTheContexts) {
    const std::string document =
        "<tolvic><capabilities-attributes>"
        "<job-creation-attributes-supported syntax=\"1setOf\">"
        "<value syntax=\"keyword\">copies</value><value syntax=\"keyword\">cover-front</value>"
        "</job-creation-attributes-supported>"
        "<cover-front-supported syntax=\"1setOf\"><value syntax=\"keyword\">copies</value></cover-front-supported>"
        "<copies-supported syntax=\"rangeOfInteger\">"
        "<lower-bound syntax=\"integer\">1</lower-bound><upper-bound syntax=\"integer\">9</upper-bound>"
        "</copies-supported></capabilities-attributes></tolvic>";
    // The range of the copies within the front cover. The document never states it; it gives a
    // range for the job's copies only and says that the front cover supports copies.
    const SettingIdentifier frontCopies(SettingIdentifier(FEAT_FRONT_COVER), FEAT_COPIES, CAPTYPE_INT_RANGE);

    Instances plain(*this);
    Import(plain, TolvicTranslator::ETOLVIC_PRINTER, document);
    EXPECT_EQ(m_notifier.prepared, 1);
    EXPECT_EQ(Show(plain.capabilities, kJobSupports), "[copies, cover-front]");
    // Without the populating policy the import takes the document as it stands, so the front cover
    // has no range of its own.
    EXPECT_EQ(Show(plain.capabilities, frontCopies), "missing");

    // The notifier still holds the count of the first import. The second import also gets new
    // instances, so that nothing read before can pass for its result.
    m_notifier.prepared = 0;
    Instances populated(*this);
    Import(populated, TolvicTranslator::ETOLVIC_PRINTER, document, ValueId(VAL_UNSPECIFIED), {},
           TolvicTranslator::ETOLVIC_FULLY_POPULATE_ON_IMPORT);
    // Populating drops the cached answers once more than a plain import does. The job's range of 1
    // to 9 has then been carried over to the copies of the front cover.
    EXPECT_EQ(m_notifier.prepared, 2);
    EXPECT_EQ(Show(populated.capabilities, frontCopies), "1x9");
}

TEST_F(TolvicDocument, AnAnswerToGetPrinterAttributesReadsOnlyTheRequestedCapabilities) {
    const std::string document =
        "<tolvic><capabilities-attributes>"
        "<copies-supported syntax=\"rangeOfInteger\">"
        "<lower-bound syntax=\"integer\">1</lower-bound><upper-bound syntax=\"integer\">9</upper-bound>"
        "</copies-supported>"
        "<job-creation-attributes-supported syntax=\"1setOf\"><value syntax=\"keyword\">copies</value>"
        "</job-creation-attributes-supported>"
        "</capabilities-attributes><current-settings><copies syntax=\"integer\">8</copies></current-settings>"
        "</tolvic>";
    Instances instances(*this);
    Fill(instances);
    // These contents would otherwise take the current settings as well. With this operation only
    // the requested capability is read: the list of job attributes stays out although it is in the
    // same group, and the current copies remain 5 instead of becoming 8.
    Import(instances, TolvicTranslator::ETOLVIC_QSDF, document, ValueId(VAL_OPERATION_GET_PRINTER_ATTRIBUTES),
           {CXString(L"copies-supported")});

    EXPECT_EQ(Show(instances.capabilities, kCopiesRange), "1x9");
    EXPECT_EQ(Show(instances.capabilities, kJobSupports), "missing");
    EXPECT_EQ(Show(instances.current, kCopies), "5");
}

TEST_F(TolvicDocument, AnAnswerToGetJobsReadsOnlyTheRequestedMembersOfTheJobsIntoTheCurrentSettings) {
    const std::string document =
        "<tolvic><capabilities-attributes><copies-supported syntax=\"rangeOfInteger\">"
        "<lower-bound syntax=\"integer\">1</lower-bound><upper-bound syntax=\"integer\">9</upper-bound>"
        "</copies-supported></capabilities-attributes>"
        "<current-settings><printer-uri syntax=\"uri\">ipp://printer/</printer-uri>"
        "<copies syntax=\"integer\">9</copies>"
        "<job-object-attributes syntax=\"1setOf\"><value syntax=\"collection\">"
        "<job-name syntax=\"name\">Report</job-name><copies syntax=\"integer\">3</copies>"
        "</value></job-object-attributes></current-settings></tolvic>";
    Instances instances(*this);
    Fill(instances);
    // The printer's contents normally fill the capabilities and the printer defaults. This
    // operation leaves both alone and fills the current settings instead.
    Import(instances, TolvicTranslator::ETOLVIC_PRINTER, document, ValueId(VAL_OPERATION_GET_JOBS),
           {CXString(L"job-name"), CXString(L"printer-description")});

    // The requested names restrict the members of the jobs, not what stands beside them: the
    // printer's address is read without having been requested. Within the job the name is kept and
    // the 3 copies are dropped.
    EXPECT_EQ(Show(instances.current, SettingIdentifier(FEAT_PRINTER_URI)), "ipp://printer/");
    EXPECT_EQ(Show(instances.current, SettingIdentifier(FEAT_JOB_OBJECT_ATTRIBUTES)), "[{job-name=Report}]");
    // The 9 copies beside the jobs were not requested and are not taken, so the 5 from Fill is
    // still there.
    EXPECT_EQ(Show(instances.current, kCopies), "5");
    EXPECT_EQ(Show(instances.capabilities, kCopiesRange), "1x99");
    EXPECT_EQ(Show(instances.printer, kCopies), "4");
}

TEST_F(TolvicDocument, WhatIsWrittenReadsBackIntoOtherInstancesAndWritesTheSame) {
    Instances instances(*this);
    Fill(instances);
    const std::string text = Export(instances, TolvicTranslator::ETOLVIC_DRIVER);

    // These instances start empty, so whatever the second export writes can only have come from
    // the text.
    Instances copies(*this);
    Import(copies, TolvicTranslator::ETOLVIC_DRIVER, text);
    EXPECT_EQ(Export(copies, TolvicTranslator::ETOLVIC_DRIVER), text);
}

TEST_F(TolvicDocument, TheHostsWholeCapabilitiesAreWellFormedAndReadBackToTheSameText) {
    // The host's settings are not held in an Instances, so this takes the five by reference. The
    // arguments match those of Export, which keeps the two kinds of text comparable.
    const auto exportThrough = [&](Settings& capabilities, Settings& factory, Settings& supplemental, Settings& printer,
                                   Settings& current) {
        CPString text;
        TolvicTranslator(TolvicTranslator::ETOLVIC_DRIVER, {}, ValueId(VAL_UNSPECIFIED),
                         TolvicTranslator::ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT,
                         Host().GetTranslatorUpgradeServicesRef(), Host().GetSpecialPagesServices(), Host(),
                         Host().GetFeaturePolicies(), capabilities, factory, supplemental, printer, current,
                         FPE_ALL_FEATURES, FPE_ALL_FEATURES)
            .ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
                            AttributeTranslatorForXml::E_RAW_XML_OUTPUT, true);
        return std::string(text.utf8RawBytes());
    };
    const std::string first =
        exportThrough(Capabilities().GetCapabilitiesSettingsRef(), Defaults().GetSettings(DEFAULT_SETTINGS_STANDARD),
                      Defaults().GetSettings(DEFAULT_SETTINGS_SUPPLEMENTAL),
                      Defaults().GetSettings(DEFAULT_SETTINGS_PRINTER), Current());
    EXPECT_TRUE(IsWellFormed(first));
    // An export without any capabilities would be well formed too, so this makes sure that there
    // is something to read back.
    EXPECT_NE(first.find("<capabilities-attributes>"), std::string::npos);

    Instances once(*this);
    Import(once, TolvicTranslator::ETOLVIC_DRIVER, first);
    const std::string second = Export(once, TolvicTranslator::ETOLVIC_DRIVER);
    Instances twice(*this);
    Import(twice, TolvicTranslator::ETOLVIC_DRIVER, second);
    // The texts compared are the second and the third, both written from the fixture's own
    // instances. The first one, written from the host's settings, serves as input only.
    EXPECT_EQ(Export(twice, TolvicTranslator::ETOLVIC_DRIVER), second);
}

}  // namespace
}  // namespace orvane
