/*
 * Checks what reading an XML ticket does to the settings of a printer host, and which
 * notifications it leaves behind. The fixture holds an observer registered on the current settings
 * of its host; a test lays a document over settings, imports a text through it and compares their
 * rendered form with an expected string. In that rendering "missing" stands for an absent setting,
 * a leading ~ for an unspecified one, brackets for a list and braces for a collection. Settings
 * last from one import to the next within a test, so the order of imports matters, and
 * notifications pile up until they are taken.
 */
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/FreshThread.h"
#include "Testing/HostFixture.h"
#include "Testing/RecordingObserver.h"
#include "Testing/SettingsFixture.h"
#include "Testing/TemporaryFolder.h"
#include "Translators/XmlTestDocument.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/StringFeatureRef.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/Xml/OrvaneXmlParser.h"
#include "orvane/Settings/TranslatorUpgradeServices.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Code = JotifExceptionCode;

// The identifiers that several tests look up. One feature names a top-level setting; kMediaColor
// is a path of two, so it finds the colour only as a member of the media collection.
const SettingIdentifier kCopies(FEAT_COPIES);
const SettingIdentifier kJobName(FEAT_JOB_NAME);
const SettingIdentifier kOffsets(FEAT_JOB_OFFSET_SEMTRA);
const SettingIdentifier kMediaCol(FEAT_MEDIA_COL);
const SettingIdentifier kMediaColor(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
const SettingIdentifier kTrays(FEAT_INPUT_TRAYS_COL);
const SettingIdentifier kStockLibrary(FEAT_STOCK_LIBRARY);

/// Runs the import and answers the failure's code, or nothing when it succeeds.
std::optional<Code> CodeOf(const std::function<void()>& import, std::string* message = nullptr) {
    // Only parse failures are turned into a code. An exception of another type leaves this
    // function and fails the test that called it, so a wrongly typed failure cannot pass for a
    // success.
    try {
        import();
    } catch (const CPJotifParseException& failure) {
        // The text is copied here because the exception object is gone once the handler ends. On
        // success the caller's string stays as it was.
        if (message != nullptr) {
            *message = failure.what();
        }
        return failure.GetExceptionCode();
    }
    return std::nullopt;
}

// Fixture with one observer that listens to all features of the current settings. It records what
// is delivered, so a test can tell an import that changed nothing from one that wrote the same
// values again.
class XmlImport : public HostFixture {
protected:
    XmlImport() {
        // Registered in the constructor, before a test body can write a setting, so that no change
        // made by a test goes unheard.
        Host().RegisterObserver(observer, SETTINGS_CURRENT, FEAT_ANY, FEAT_CHANGE_ANY,
                                OBSERVER_PRIORITY_FEATURE_DEFAULT);
    }

    /// Copies 7 and the job name "before", delivered, so that an import that touches nothing leaves them.
    void WriteKnownSettings() {
        Host().GetIntegerFeature(FEAT_COPIES).SetValue(7);
        Host().GetStringFeature(FEAT_JOB_NAME).SetValue(L"before");
        // Delivers the two writes and throws away what was heard. Without both steps the next call
        // of Delivered() would also return these writes, and the tests that expect silence after
        // an import would fail.
        Host().NotifyObservers();
        observer.TakeHeard();
    }

    // Delivers what is pending, then returns it and empties the record, so that each call answers
    // only for the time since the call before.
    std::vector<std::string> Delivered() {
        Host().NotifyObservers();
        return observer.TakeHeard();
    }

    // Each call makes a new document over the same current settings. Two documents in one test
    // therefore see each other's results, while their policies are separate.
    XmlTestDocument Document(XmlTestDocument::Policies policies = {}) { return {Host(), Current(), policies}; }

    RecordingObserver observer;
};

// Holds one integer, one name and one list of two keywords, with line breaks and tabs between the
// elements, so that each way in has to cope with the same mix of value kinds and layout.
const std::wstring kTicket =
    L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    L"<doc>\n"
    L"\t<copies syntax=\"integer\">3</copies>\n"
    L"\t<job-name syntax=\"name\">Quarterly report</job-name>\n"
    L"\t<job-offset syntax=\"1setOf\"><value syntax=\"keyword\">offset-job</value>"
    L"<value syntax=\"keyword\">offset-set</value></job-offset>\n"
    L"</doc>\n";

// Runs one ticket through four ways in: wide string, UTF-8 string, byte buffer and file. The
// settings are checked against fixed strings, the notifications against those of the first way in.
TEST_F(XmlImport, EveryEntryPointReadsTheSameTextIntoTheSameSettingsAndNotifications) {
    TemporaryFolder folder;
    const CXString file = folder.Path() + CXString(L"/ticket.xml");
    {
        // Binary mode keeps the line ends as they are in the string, and the bytes are UTF-8 as
        // the ticket's declaration says. The enclosing block closes the stream, so the file is
        // complete before it is imported.
        std::ofstream out(folder.NativePath() / "ticket.xml", std::ios::binary);
        out << CXString(kTicket).ToUtf8();
    }
    const auto source = AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION;
    const auto action = AttributeTranslator::E_ACTION_REPLACE;
    // The lambdas hold the file path, source and action by reference, which works because the
    // table is used up within this test.
    const std::vector<std::pair<const char*, std::function<void(XmlTestDocument&)>>> entryPoints = {
        {"wide string", [&](XmlTestDocument& d) { d.ImportFromString(CXString(kTicket), source, action); }},
        {"UTF-8 string", [&](XmlTestDocument& d) { d.ImportFromString(CPString(CXString(kTicket)), source, action); }},
        {"buffer",
         [&](XmlTestDocument& d) {
             d.ImportFromBuffer(ByteBuffer::createByteBufferWithUtf8EncodedStringData(CXString(kTicket)), source,
                                action);
         }},
        {"file", [&](XmlTestDocument& d) { d.ImportFile(file, source, action); }},
    };
    std::vector<std::string> first;
    for (const auto& [name, import] : entryPoints) {
        SCOPED_TRACE(name);
        // A new host for each way in, since an import over settings left by the one before could
        // raise other notifications and the lists could not be compared.
        example::OfficePrinterHost host;
        RecordingObserver heard;
        host.RegisterObserver(heard, SETTINGS_CURRENT, FEAT_ANY, FEAT_CHANGE_ANY, OBSERVER_PRIORITY_FEATURE_DEFAULT);
        XmlTestDocument document(host, host.GetCurrentSettings(), {});
        import(document);
        EXPECT_EQ(Show(host.GetCurrentSettings(), kCopies), "3");
        EXPECT_EQ(Show(host.GetCurrentSettings(), kJobName), "Quarterly report");
        EXPECT_EQ(Show(host.GetCurrentSettings(), kOffsets), "[offset-job, offset-set]");
        host.NotifyObservers();
        // Guards the comparison below: without it, four imports that all stayed silent would count
        // as equal.
        EXPECT_THAT(heard.Heard(), Not(IsEmpty()));
        // The first way in supplies the reference and is compared with itself; the other three are
        // compared with it.
        if (first.empty()) {
            first = heard.Heard();
        }
        EXPECT_EQ(heard.Heard(), first);
    }
}

// Draws the line between input that is empty, which is accepted and changes nothing, and input
// that has text but no element, which is a failure.
TEST_F(XmlImport, EmptyInputImportsNothingAndATextWithoutRootRaisesCode25) {
    // Known values are needed because an import that wrongly ran with the replace action would
    // show as a change of the 7 or as a notification.
    WriteKnownSettings();
    XmlTestDocument document = Document();
    const auto source = AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION;
    const auto action = AttributeTranslator::E_ACTION_REPLACE;
    TemporaryFolder folder;
    // Opening the stream creates the file and closing it at once leaves it with no bytes.
    std::ofstream(folder.NativePath() / "empty.xml").close();
    // The size passed below is 5, so the buffer itself is not empty; its leading zero byte alone
    // makes the import treat it as holding no text.
    const std::uint8_t startsWithNul[] = {0, '<', 'd', '/', '>'};

    document.ImportFromString(CXString(), source, action);
    document.ImportFromString(CPString(), source, action);
    document.ImportFromBuffer(ByteBuffer(), source, action);
    document.ImportFromBuffer(startsWithNul, sizeof startsWithNul, source, action);
    document.ImportFile(folder.Path() + CXString(L"/empty.xml"), source, action);
    EXPECT_EQ(Show(Current(), kCopies), "7");
    // Checked after all five imports, so a single notification from one of them is enough to fail.
    EXPECT_THAT(Delivered(), IsEmpty());

    std::string message;
    // A declaration and a comment are well-formed pieces but give no element, so parsing gets
    // through and the missing root is what is reported.
    EXPECT_EQ(CodeOf([&] { document.Import(L"<?xml version=\"1.0\"?>\n<!-- nothing -->\n"); }, &message),
              Code::kNoRootElement);
    EXPECT_EQ(message, "Resulting DOM document has no root element. Was the XML file empty?");
    EXPECT_EQ(Show(Current(), kCopies), "7");
}

// Each refused text carries the secret, and where it holds a copy count, that count is 3 and not
// the known 7. A partial import would show in the settings and a quoting message in the text.
TEST_F(XmlImport, ARefusedDocumentRaisesCode2BeforeTheDestinationIsTouchedAndQuotesNoneOfIt) {
    const std::wstring secret = L"s3cret-Pa55";
    // In each case this element stands before the point of failure or is part of the text around
    // it, so the parser has the secret at hand when it words its message.
    const std::wstring password = L"<job-password syntax=\"octetString\">" + secret + L"</job-password>";
    std::wstring tooDeep = L"<doc>" + password;
    // Opens 300 collections inside each other, so that the nesting depth is what ends the parse.
    for (int level = 0; level < 300; ++level) {
        tooDeep += L"<media-col syntax=\"collection\">";
    }
    // The first two break the form or the depth. The last two declare something in the document
    // type: an entity whose text is the secret, and a default that would give the copies element
    // the syntax it does not carry itself.
    const std::vector<std::pair<const char*, std::wstring>> refused = {
        {"malformed", L"<doc><copies syntax=\"integer\">3</copies>" + password + L"<job-name>" + secret + L"</doc>"},
        {"deeper than the parser allows", tooDeep},
        {"an entity declaration", L"<!DOCTYPE doc [<!ENTITY pw \"" + secret +
                                      L"\">]><doc><copies syntax=\"integer\">3</copies>" + password +
                                      L"<job-name syntax=\"name\">&pw;</job-name></doc>"},
        {"an attribute default",
         L"<!DOCTYPE doc [<!ATTLIST copies syntax CDATA \"integer\">]><doc><copies>3</copies>" + password + L"</doc>"},
    };
    for (const auto& [name, text] : refused) {
        SCOPED_TRACE(name);
        // Written anew for each case, so that each starts from 7 and "before" with nothing
        // pending, whatever the case before did.
        WriteKnownSettings();
        XmlTestDocument document = Document();
        std::string message;
        EXPECT_EQ(CodeOf([&] { document.Import(text); }, &message), Code::kImport);
        // The message has to stay useful by giving a position, yet may hold neither the secret nor
        // the name of an element from the document.
        EXPECT_THAT(message, HasSubstr("line"));
        EXPECT_THAT(message, Not(HasSubstr(CXString(secret).ToUtf8())));
        EXPECT_THAT(message, Not(HasSubstr("copies")));
        // Both known values in specified form and no notification together show that the failure
        // came before the settings were prepared for a replacement.
        EXPECT_EQ(Show(Current(), kCopies), "7");
        EXPECT_EQ(Show(Current(), kJobName), "before");
        EXPECT_THAT(Delivered(), IsEmpty());
    }
}

// The entity used in the job name is defined only in a separate file. If its text turned up in the
// setting or in the message, that file would have been read.
TEST_F(XmlImport, AnOutsideDefinitionIsNeverOpened) {
    TemporaryFolder folder;
    {
        // The file really exists and holds a valid definition, so the test cannot pass just
        // because there was nothing to open.
        std::ofstream out(folder.NativePath() / "outside.dtd");
        out << "<!ENTITY pw \"s3cret\">\n";
    }
    const std::wstring text = L"<!DOCTYPE doc SYSTEM \"" +
                              std::wstring((folder.Path() + CXString(L"/outside.dtd")).View()) +
                              L"\"><doc><copies syntax=\"integer\">3</copies>"
                              L"<job-name syntax=\"name\">&pw;</job-name></doc>";
    WriteKnownSettings();
    XmlTestDocument document = Document();
    std::string message;
    const std::optional<Code> code = CodeOf([&] { document.Import(text); }, &message);
    // Holds for both outcomes below, whether the import went through or was refused.
    EXPECT_THAT(Show(Current(), kJobName), Not(HasSubstr("s3cret")));
    EXPECT_THAT(message, Not(HasSubstr("s3cret")));
    // Either outcome is accepted: the import may pass without the entity's text, or be refused. If
    // it is refused, it has to be with the import code and before the copies change from 7 to 3.
    if (code.has_value()) {
        EXPECT_EQ(*code, Code::kImport);
        EXPECT_EQ(Show(Current(), kCopies), "7");
    }
}

// The failure is raised in an element inside a collection, so it passes through two levels of
// reading on its way out.
TEST_F(XmlImport, AFailureInsideAnElementIsReportedOnceWithCode5AndKeepsWhatCameBefore) {
    WriteKnownSettings();
    XmlTestDocument document = Document();
    // Makes the document raise as soon as it reaches the media colour, an exception that is not a
    // parse failure and so has to be translated before CodeOf can catch it.
    document.FailOn(FEAT_MEDIA_COLOR, [] { Raise<CPExceptionInvalidArgument>("The colour cannot be placed."); });
    std::string message;
    EXPECT_EQ(CodeOf(
                  [&] {
                      document.Import(
                          L"<doc><copies syntax=\"integer\">2</copies><media-col syntax=\"collection\">"
                          L"<media-color syntax=\"keyword\">blue</media-color></media-col>"
                          L"<job-name syntax=\"name\">after</job-name></doc>");
                  },
                  &message),
              Code::kReadElement);
    // The introduction appears once although two nested elements were being read; wrapping at each
    // level would repeat it.
    EXPECT_EQ(message,
              "CPException caught. Derived type: 'CPExceptionInvalidArgument' Details:\r\n\r\n"
              "The colour cannot be placed.");
    // Copies stood before the failing element and went from 7 to 2. The job name stood after it,
    // so "after" was not read; the old value is still there, but unspecified.
    EXPECT_EQ(Show(Current(), kCopies), "2");
    EXPECT_EQ(Show(Current(), kJobName), "~before");
}

// One text without any syntax attribute is read under two policies. The strict one comes first,
// because it expects settings that are still missing and the second import creates them.
TEST_F(XmlImport, WithoutSyntaxAnElementIsPassedOverUnlessThePolicyDerivesIt) {
    const std::wstring text =
        L"<doc><copies>4</copies><media-col><media-color>red</media-color></media-col>"
        L"<job-offset><value>offset-job</value></job-offset></doc>";
    {
        XmlTestDocument document = Document({.syntax = AttributeTranslatorForXml::E_SYNTAX_ALWAYS_ENCODED});
        document.Import(text);
        EXPECT_EQ(Show(Current(), kCopies), "missing");
        EXPECT_EQ(Show(Current(), kMediaColor), "missing");
    }
    {
        // With this policy the kind of value follows from the setting itself, for a scalar, for a
        // collection with its member and for a list with its item.
        XmlTestDocument document =
            Document({.syntax = AttributeTranslatorForXml::E_SYNTAX_ENCODED_ONLY_WHEN_POLYMORPHIC});
        document.Import(text);
        EXPECT_EQ(Show(Current(), kCopies), "4");
        EXPECT_EQ(Show(Current(), kMediaColor), "red");
        EXPECT_EQ(Show(Current(), kOffsets), "[offset-job]");
    }
}

// One setting lies in one group and the other in three. Both have to land at the top level, so a
// group adds nothing to the path of what it holds.
TEST_F(XmlImport, GroupsAreReadThroughAtAnyDepth) {
    XmlTestDocument document = Document();
    document.Import(
        L"<doc><group><copies syntax=\"integer\">5</copies><group><group>"
        L"<job-name syntax=\"name\">deep</job-name></group></group></group></doc>");
    EXPECT_EQ(Show(Current(), kCopies), "5");
    EXPECT_EQ(Show(Current(), kJobName), "deep");
}

// Puts several misfits into one document, each next to something valid, to show that skipping ends
// with the misfit's own end tag.
TEST_F(XmlImport, ElementsThatDoNotFitArePassedOverWithWhatTheyHoldAndTheirSiblingsAreRead) {
    XmlTestDocument document = Document();
    document.Import(
        L"<doc>"
        L"<no-such-setting syntax=\"integer\"><copies syntax=\"integer\">9</copies></no-such-setting>"
        L"<copies syntax=\"keyword\">8</copies>"
        L"<media-col syntax=\"collection\"><value syntax=\"keyword\">blue</value>"
        L"<media-color syntax=\"keyword\">green</media-color></media-col>"
        L"<job-offset syntax=\"1setOf\"><value syntax=\"keyword\">offset-job</value>"
        L"<copies syntax=\"integer\">6</copies>"
        L"<value syntax=\"1setOf\"><value syntax=\"keyword\">none</value></value>"
        L"<value syntax=\"keyword\">offset-set</value></job-offset>"
        L"<job-name syntax=\"collection\"><copies syntax=\"integer\">9</copies></job-name>"
        L"</doc>");
    // The text offers copies four times, and none counts: 9 in an unknown element, 8 with the
    // wrong syntax, 6 as a stray element in a list, 9 in a job name sent as a collection.
    EXPECT_EQ(Show(Current(), kCopies), "missing");
    EXPECT_EQ(Show(Current(), kMediaColor), "green");
    // Between the two good items stood an element that is no item and an item that is itself a
    // list. Both are dropped without a gap and without ending the list.
    EXPECT_EQ(Show(Current(), kOffsets), "[offset-job, offset-set]");
    EXPECT_EQ(Show(Current(), kJobName), "missing");
}

TEST_F(XmlImport, AnItemOfAnotherKindThanTheItemsOfItsListIsPassedOver) {
    // Declared outside the thread's function, so that the results outlive that thread's host and
    // the expectations run on the test's own thread.
    std::string subsets;
    std::string name;
    // On a thread of its own, since the value it defines stays for the thread's life.
    OnFreshThread([&] {
        example::OfficePrinterHost host;
        // Has to come before the import. With "5" defined as a value of this feature, the item 5
        // is taken for that value and no longer for a number like 4 and 6.
        ValueId::CreateNewValue(FeatureId(FEAT_PAGES_PER_SUBSET_SEMTRA), CXString(L"5"));
        XmlTestDocument(host, host.GetCurrentSettings(), {})
            .Import(
                L"<doc><pages-per-subset syntax=\"1setOf\"><value syntax=\"integer\">4</value>"
                L"<value syntax=\"integer\">5</value><value syntax=\"integer\">6</value></pages-per-subset>"
                L"<job-name syntax=\"name\">after</job-name></doc>");
        subsets = Show(host.GetCurrentSettings(), SettingIdentifier(FEAT_PAGES_PER_SUBSET_SEMTRA));
        name = Show(host.GetCurrentSettings(), kJobName);
    });
    // Only the middle item is left out; the list goes on with 6, and the job name after the list
    // is still read.
    EXPECT_EQ(subsets, "[4, 6]");
    EXPECT_EQ(name, "after");
}

// A list may arrive without its 1setOf wrapper. The reader then has to make the list itself, both
// around a plain keyword and around a collection.
TEST_F(XmlImport, AListSentAsOneScalarOrOneCollectionIsAOneItemList) {
    XmlTestDocument document = Document();
    document.Import(
        L"<doc><job-offset syntax=\"keyword\">offset-job</job-offset>"
        L"<input-trays-col syntax=\"collection\"><tray-feed syntax=\"keyword\">auto</tray-feed></input-trays-col>"
        L"<qdrv-driver-pdl syntax=\"keyword\">pcl</qdrv-driver-pdl></doc>");
    EXPECT_EQ(Show(Current(), kOffsets), "[offset-job]");
    // Read twice, by the provenance pass and the import, and still wrapped once.
    EXPECT_EQ(Show(Current(), kTrays), "[{tray-feed=auto}]");
    // A later read of the list works as on any list.
    document.Import(
        L"<doc><job-offset syntax=\"1setOf\"><value syntax=\"keyword\">offset-set</value></job-offset></doc>",
        AttributeTranslator::E_ACTION_ADD);
    // The add action keeps the item that the first import wrapped and appends the new one, which
    // works only if the wrapped value was stored as a real list.
    EXPECT_EQ(Show(Current(), kOffsets), "[offset-job, offset-set]");
}

// Two names change their meaning with their place: members of a library entry go into a media
// collection that the text does not spell out, and the supported tray feeds become the allowable
// ones inside a tray.
TEST_F(XmlImport, AStockEntryHoldsItsMembersInItsMediaAndTrayNamesAreReadInsideTheTraysOnly) {
    XmlTestDocument document = Document();
    document.Import(
        L"<doc><media-col-database syntax=\"1setOf\">"
        L"<value syntax=\"collection\"><media-color syntax=\"keyword\">blue</media-color></value>"
        L"<value syntax=\"collection\"><media-color syntax=\"keyword\">red</media-color>"
        L"<media-type syntax=\"keyword\">stationery</media-type></value>"
        L"</media-col-database>"
        L"<input-trays-col syntax=\"1setOf\"><value syntax=\"collection\">"
        L"<tray-feed-supported syntax=\"1setOf\"><value syntax=\"keyword\">auto</value></tray-feed-supported>"
        L"</value></input-trays-col></doc>");
    // Each entry gets a media collection of its own; the two members of the second entry share
    // one.
    EXPECT_EQ(Show(Current(), kStockLibrary),
              "[{media-col={media-color=blue}}, {media-col={media-color=red, media-type=stationery}}]");
    EXPECT_EQ(Show(Current(), kTrays), "[{tray-feed-allowable=[auto]}]");

    // Sent as one collection, the library is one entry, which holds its members in its media as well.
    document.Import(
        L"<doc><media-col-database syntax=\"collection\"><media-color syntax=\"keyword\">white</media-color>"
        L"</media-col-database></doc>");
    // One entry is left of the former two, so this import replaced the library and did not add to
    // it.
    EXPECT_EQ(Show(Current(), kStockLibrary), "[{media-col={media-color=white}}]");
}

// Item positions start at 0, so the last one that can be named is kLargestItemIndex, and a list
// holds at most one item more than that number.
TEST_F(XmlImport, AListTakesNoItemBeyondTheLastPositionThatAPathCanName) {
    std::wstring text = L"<doc><job-offset syntax=\"1setOf\">";
    // Makes kLargestItemIndex + 3 items, which is two more than fit. If the largest index were 9,
    // there would be 12 items, of which 10 would be kept.
    for (std::uint32_t item = 0; item < SettingPathElement::kLargestItemIndex + 3; ++item) {
        text += L"<value syntax=\"keyword\">offset-job</value>";
    }
    text += L"</job-offset><copies syntax=\"integer\">2</copies></doc>";
    Document().Import(text);
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    const AttributeValue* offsets = Current().GetActualValue(kOffsets, state);
    // Stops the test here if the list is absent, since the next line reads through the pointer.
    ASSERT_NE(offsets, nullptr);
    EXPECT_EQ(offsets->GetListValue().GetSize(), SettingPathElement::kLargestItemIndex + 1);
    // Copies follow the overlong list, so this shows that the surplus items were skipped and did
    // not end the import.
    EXPECT_EQ(Show(Current(), kCopies), "2");
}

// The same marked text is read under both policies. The mark stands on a plain integer, on a list
// and on a value made of several parts, as each of these could lose it in its own way.
TEST_F(XmlImport, TheSpecifiedMarkCountsOnlyWhereThePolicyWritesIt) {
    const std::wstring text =
        L"<doc><copies syntax=\"integer\" specified=\"false\">3</copies>"
        L"<page-ranges syntax=\"1setOf\" specified=\"false\"><value syntax=\"rangeOfInteger\">"
        L"<lower-bound>1</lower-bound><upper-bound>2</upper-bound></value></page-ranges>"
        L"<printer-resolution syntax=\"resolution\" specified=\"false\"><cross-feed>600</cross-feed>"
        L"<feed-direction>600</feed-direction><units>3</units></printer-resolution>"
        L"<job-name syntax=\"name\" specified=\"true\">kept</job-name></doc>";
    Document({.specified = AttributeTranslatorForXml::E_SPECIFIED_STATE_ENCODED}).Import(text);
    // The values are stored even though they are marked false; only their state differs. The job
    // name, marked true, carries no ~.
    EXPECT_EQ(Show(Current(), kCopies), "~3");
    EXPECT_EQ(Show(Current(), SettingIdentifier(FEAT_PAGE_RANGE)), "~[1x2]");
    EXPECT_EQ(Show(Current(), SettingIdentifier(FEAT_PRINTER_RESOLUTION)), "~600x600x3");
    EXPECT_EQ(Show(Current(), kJobName), "kept");

    // The text still says false, but this policy does not look at the mark, so the same three
    // settings turn from unspecified to specified.
    Document({.specified = AttributeTranslatorForXml::E_SPECIFIED_STATE_NOT_ENCODED}).Import(text);
    EXPECT_EQ(Show(Current(), kCopies), "3");
    EXPECT_EQ(Show(Current(), SettingIdentifier(FEAT_PAGE_RANGE)), "[1x2]");
    EXPECT_EQ(Show(Current(), SettingIdentifier(FEAT_PRINTER_RESOLUTION)), "600x600x3");
}

// Follows one collection from specified to unspecified and back, with its content unchanged, so
// that the state is the only thing that can cause a parent notification.
TEST_F(XmlImport, ACollectionThatBecomesSpecifiedIsReportedAsAParentAndOneThatBecomesUnspecifiedIsNot) {
    const SettingIdentifier booklet(FEAT_BOOKLET_MAKING);
    // Counts full lines that match exactly, which tells a missing notification (0) from a doubled
    // one (2 or more); looking for one match would not.
    const auto parentChanges = [](const std::vector<std::string>& heard) {
        return std::count(heard.begin(), heard.end(), "FEAT_BOOKLET_MAKING PARENT_SPECIFIED_OR_CREATED");
    };
    // The mark goes straight into the start tag after the syntax, so it has to begin with a space
    // of its own or be empty.
    const auto text = [](const wchar_t* mark) {
        return std::wstring(L"<doc><booklet-making syntax=\"collection\"") + mark +
               L"><booklet-fold-type syntax=\"keyword\">short-edge-n-sheet-convex</booklet-fold-type>"
               L"</booklet-making></doc>";
    };
    XmlTestDocument document = Document();
    document.Import(text(L""));
    // Drops the notifications from creating the collection, which would otherwise be counted with
    // the next import.
    Delivered();
    document.Import(text(L" specified=\"false\""));
    EXPECT_EQ(Show(Current(), booklet), "~{booklet-fold-type=short-edge-n-sheet-convex}");
    // Delivered() also empties the record here, so the count after the last import covers that
    // import alone.
    EXPECT_EQ(parentChanges(Delivered()), 0);
    document.Import(text(L""));
    EXPECT_EQ(Show(Current(), booklet), "{booklet-fold-type=short-edge-n-sheet-convex}");
    EXPECT_EQ(parentChanges(Delivered()), 1);
}

// The same text, with two spaces in front and a tab behind, is read twice, and only the xml:space
// attribute decides whether they belong to the name.
TEST_F(XmlImport, TextIsTrimmedUnlessItsSpaceIsPreserved) {
    XmlTestDocument document = Document();
    document.Import(L"<doc><job-name syntax=\"name\">  padded\t</job-name></doc>");
    EXPECT_EQ(Show(Current(), kJobName), "padded");
    document.Import(L"<doc><job-name syntax=\"name\" xml:space=\"preserve\">  padded\t</job-name></doc>");
    EXPECT_EQ(Show(Current(), kJobName), "  padded\t");
}

// The attribute value has a space before and a tab after the word; compared as it stands, it would
// match no syntax and the copies would be passed over.
TEST_F(XmlImport, ASyntaxIsReadWithoutTheSpaceAroundIt) {
    Document().Import(L"<doc><copies syntax=\" integer\t\">7</copies></doc>");
    EXPECT_EQ(Show(Current(), kCopies), "7");
}

// Merging has no key to match list items by, so it joins them only where there is no choice: one
// item present and one arriving.
TEST_F(XmlImport, UnderMergeAnOnlyItemGoesIntoTheOnlyItemThereAndTwoAreAppended) {
    XmlTestDocument document = Document();
    document.Import(
        L"<doc><input-trays-col syntax=\"1setOf\"><value syntax=\"collection\">"
        L"<tray-feed syntax=\"keyword\">auto</tray-feed></value></input-trays-col></doc>");
    document.Import(
        L"<doc><input-trays-col syntax=\"1setOf\">\n\t<value syntax=\"collection\">"
        L"<media-col syntax=\"collection\"><media-color syntax=\"keyword\">blue</media-color></media-col>"
        L"</value>\n</input-trays-col></doc>",
        AttributeTranslator::E_ACTION_MERGE);
    // The item kept its tray feed and gained the media. The line breaks and the tab around the
    // arriving item did not count as items, or it would have been appended.
    EXPECT_EQ(Show(Current(), kTrays), "[{tray-feed=auto, media-col={media-color=blue}}]");

    document.Import(
        L"<doc><input-trays-col syntax=\"1setOf\"><value syntax=\"collection\">"
        L"<tray-feed syntax=\"keyword\">manual</tray-feed></value><value syntax=\"collection\">"
        L"<tray-feed syntax=\"keyword\">auto</tray-feed></value></input-trays-col></doc>",
        AttributeTranslator::E_ACTION_MERGE);
    // Two items arrive, so neither is joined, not even the one whose tray feed equals that of the
    // first entry: 1 + 2 gives three entries.
    EXPECT_EQ(Show(Current(), kTrays),
              "[{tray-feed=auto, media-col={media-color=blue}}, {tray-feed=manual}, {tray-feed=auto}]");
}

// Reads the record that the import gathers about the origin of a document, first for a ticket that
// says nothing about it, then for one that does.
TEST_F(XmlImport, TheHooksReceiveTheProvenanceOfTheTranslatorsKind) {
    XmlTestDocument document = Document();
    document.Import(L"<doc><copies syntax=\"integer\">2</copies></doc>");
    // Has to hold before the record is read through the pointer-like access below.
    ASSERT_TRUE(document.GetProvenance().has_value());
    EXPECT_EQ(document.GetProvenance()->GetKindOfDriverData(), DriverVersionAttributes::E_DRIVER_DATA_JOTIF);
    EXPECT_EQ(document.GetProvenance()->GetCreatorVersionAttributes(), CXString());

    // A release descriptor belongs to the driver's own data, not to a ticket.
    document.Import(
        L"<doc><group><creator-version-attributes syntax=\"text\">7.1 build 20</creator-version-attributes>"
        L"</group><qdrv-release-descriptor syntax=\"name\">7.1</qdrv-release-descriptor>"
        L"<copies syntax=\"integer\">2</copies></doc>");
    // The creator's version is found although it lies inside a group. The release descriptor is
    // present in the text too, but neither changes the kind nor enters the record.
    EXPECT_EQ(document.GetProvenance()->GetKindOfDriverData(), DriverVersionAttributes::E_DRIVER_DATA_JOTIF);
    EXPECT_EQ(document.GetProvenance()->GetCreatorVersionAttributes(), CXString(L"7.1 build 20"));
    EXPECT_EQ(document.GetProvenance()->GetReleaseDescriptor(), CXString());
}

// Besides who is told, this checks when: an observer that upgrades old data needs the document's
// origin at the moment it hears of an element, not after the import.
TEST_F(XmlImport, UpgradeObserversHearEveryAdmittedElementOfOutsideDataWithTheDocumentsRecord) {
    TranslatorUpgradeServices& upgrades = Host().GetTranslatorUpgradeServicesRef();
    RecordingObserver upgrader;
    std::vector<std::string> records;
    // Runs while a notification is being delivered and notes what the services offer at that
    // moment, as the creator's version followed by the name of the settings being filled, or
    // "none" if there is no record.
    upgrader.SetReaction([&] {
        const OrvSharedPtr<DriverVersionAttributes> record = upgrades.GetImportedDriverVersionAttributes();
        records.push_back(record ? record->GetCreatorVersionAttributes().ToUtf8() + " " +
                                       SettingsInstanceId::GetDebugDisplayString(
                                           upgrades.GetImportedSettingsInstanceId().GetSettingsEnum())
                                           .ToUtf8()
                                 : "none");
    });
    upgrades.RegisterUpgradeObserver(upgrader, SETTINGS_CURRENT, FEAT_ANY, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    const std::wstring text =
        L"<doc><creator-version-attributes syntax=\"text\">4.2</creator-version-attributes>"
        L"<copies syntax=\"integer\">2</copies><no-such-setting syntax=\"integer\">1</no-such-setting>"
        L"<media-col syntax=\"collection\"><media-color syntax=\"keyword\">blue</media-color></media-col></doc>";

    // The same text is imported twice, and only the stated source differs. Data of the current
    // version needs no upgrade, so the first import has to stay silent.
    XmlTestDocument document = Document();
    document.ImportFromString(CXString(text), AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION,
                              AttributeTranslator::E_ACTION_REPLACE);
    EXPECT_THAT(upgrader.TakeHeard(), IsEmpty());

    document.ImportFromString(CXString(text), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                              AttributeTranslator::E_ACTION_REPLACE);
    const std::vector<std::string> heard = upgrader.TakeHeard();
    // The nested colour is announced under its full path. Looking for single lines leaves room for
    // others, such as one for the version element.
    for (const char* line : {"FEAT_COPIES FEATURE_IMPORTED", "FEAT_MEDIA_COL FEATURE_IMPORTED",
                             "FEAT_MEDIA_COL/FEAT_MEDIA_COLOR FEATURE_IMPORTED"}) {
        EXPECT_THAT(heard, testing::Contains(line));
    }
    // Protects the access to the first entry below.
    ASSERT_THAT(records, Not(IsEmpty()));
    // Already the first notification finds the record filled, so the origin has to be gathered
    // before elements are announced.
    EXPECT_EQ(records.front(), "4.2 SETTINGS_CURRENT");
}

// The list lies two levels down in the text but ends up as one top-level setting with its order
// kept. Its items are names as keywords, so "copies" among them is no copy count.
TEST_F(XmlImport, RequestedAttributesThatTheDeviceRefusedBecomeASettingOfTheirOwn) {
    XmlTestDocument document = Document();
    document.Import(
        L"<doc><copies syntax=\"integer\">2</copies><unsupported-attributes syntax=\"collection\">"
        L"<requested-attributes syntax=\"1setOf\"><value syntax=\"keyword\">media-col</value>"
        L"<value syntax=\"keyword\">sides</value><value syntax=\"keyword\">copies</value>"
        L"</requested-attributes></unsupported-attributes></doc>");
    EXPECT_EQ(Show(Current(), SettingIdentifier(FEAT_UNSUPPORTED_REQUESTED_ATTRIBUTES_OPATTR)),
              "[media-col, sides, copies]");
}

/// The parser reads a document that nests up to its limit, but the settings take only what a ticket of them, which puts
/// a group around them, can carry: as deep as that, the colour is read, and one level deeper it is passed over.
TEST_F(XmlImport, CollectionsNestedInThemselvesAreReadAsDeepAsATicketCarriesThem) {
    // Takes the two depths on either side of the limit, so that a limit off by one in either
    // direction fails.
    for (const std::size_t levels : {Settings::kMaxDepth - 1, Settings::kMaxDepth}) {
        std::wstring text = L"<doc>";
        for (std::size_t level = 0; level < levels; ++level) {
            text += L"<media-col syntax=\"collection\">";
        }
        text += L"<media-color syntax=\"keyword\">blue</media-color>";
        for (std::size_t level = 0; level < levels; ++level) {
            text += L"</media-col>";
        }
        text += L"<copies syntax=\"integer\">6</copies></doc>";
        example::OfficePrinterHost host;
        XmlTestDocument(host, host.GetCurrentSettings(), {}).Import(text);

        EXPECT_EQ(Show(host.GetCurrentSettings(), kCopies), "6");
        const std::string nested = Show(host.GetCurrentSettings(), kMediaCol);
        // Each collection shows as one opening brace. Three levels would read
        // {media-col={media-col={media-color=blue}}}, with three braces. The number fits at both
        // depths, so at the limit the innermost collection is still made and only its colour is
        // missing.
        EXPECT_EQ(std::count(nested.begin(), nested.end(), '{'), static_cast<std::ptrdiff_t>(levels));
        EXPECT_EQ(nested.find("{media-color=blue}") != std::string::npos, levels < Settings::kMaxDepth) << levels;
    }
}

// The library is nested in its own entry as deep as the parser lets through. Only the outermost
// may be stored, and skipping the rest must neither fail nor lose what follows.
TEST_F(XmlImport, AStockLibraryInsideItsOwnEntryIsPassedOverAtEveryDepthUpToTheParsersLimit) {
    // A level is the library and its entry, which holds a colour; the root and the innermost colour take two more.
    constexpr std::size_t kElementsPerLevel = 2;
    // Division rounds down, so the text stays within the limit. Were the limit 20, this would give
    // (20 - 2) / 2 = 9 levels, and 9 * 2 + 2 = 20 elements deep.
    const std::size_t levels = (OrvaneXmlParser::kMaxDepth - 2) / kElementsPerLevel;
    std::wstring text = L"<doc>";
    for (std::size_t level = 0; level < levels; ++level) {
        text +=
            L"<media-col-database syntax=\"1setOf\"><value syntax=\"collection\">"
            L"<media-color syntax=\"keyword\">blue</media-color>";
    }
    for (std::size_t level = 0; level < levels; ++level) {
        text += L"</value></media-col-database>";
    }
    text += L"<copies syntax=\"integer\">6</copies></doc>";
    Document().Import(text);
    // One entry with its own colour and nothing inside it: the library one level down was dropped
    // together with all it held.
    EXPECT_EQ(Show(Current(), kStockLibrary), "[{media-col={media-color=blue}}]");
    EXPECT_EQ(Show(Current(), kCopies), "6");
}

// Compares two exports and not the export with the source text, because the import already trims
// the job name and the text is laid out by the exporter.
TEST_F(XmlImport, AnExportReadIntoAnotherHostGivesTheSameDocumentFromTheSecondExportOn) {
    XmlTestDocument document = Document();
    document.Import(
        L"<doc><copies syntax=\"integer\">3</copies><job-name syntax=\"name\">  Report  </job-name>"
        L"<job-offset syntax=\"1setOf\"><value syntax=\"keyword\">offset-job</value>"
        L"<value syntax=\"keyword\">none</value></job-offset><media-col syntax=\"collection\"><media-color "
        L"syntax=\"keyword\">blue</media-color>"
        L"<media-size syntax=\"collection\"><x-dimension syntax=\"integer\">21000</x-dimension>"
        L"<y-dimension syntax=\"integer\">29700</y-dimension></media-size></media-col>"
        L"<page-ranges syntax=\"1setOf\"><value syntax=\"rangeOfInteger\"><lower-bound>2</lower-bound>"
        L"<upper-bound>5</upper-bound></value></page-ranges></doc>");
    const std::string first = document.Export();

    example::OfficePrinterHost other;
    XmlTestDocument reader(other, other.GetCurrentSettings(), {});
    // Goes in as external data through the narrow string, so the second host gets only what the
    // exported text itself carries.
    reader.ImportFromString(CPString(first), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                            AttributeTranslator::E_ACTION_REPLACE);
    // Compares the settings as well, since two equal exports alone could both lack the same
    // member.
    EXPECT_EQ(Show(other.GetCurrentSettings(), kMediaCol), Show(Current(), kMediaCol));
    EXPECT_EQ(Show(other.GetCurrentSettings(), kJobName), "Report");
    EXPECT_EQ(reader.Export(), first);
}

TEST_F(XmlImport, AChainOfDistinctContextParentsIsReadAsDeepAsAPathMayHoldThemAndPassedOverBelow) {
    // Collections that are context parents, each inside the one before and holding its level's name; the innermost
    // pair is one that the library supports, so that every level below the limit has more general forms to try.
    const std::vector<std::wstring> chain = {L"cover-front",
                                             L"cover-back",
                                             L"booklet-making",
                                             L"proof-print",
                                             L"finishings-col",
                                             L"trimming-col",
                                             L"job-save-disposition",
                                             L"interleaved-sheets-col",
                                             L"job-sheets-col",
                                             L"wrap-cover-col",
                                             L"perfect-binding",
                                             L"separator-sheets",
                                             L"trc",
                                             L"image-overlay",
                                             L"form-save",
                                             L"document-encryption-col",
                                             L"colorant-set-col",
                                             L"natural-language-adjustment-col",
                                             L"restricted",
                                             L"restricted-all-but",
                                             L"sender-col",
                                             L"host-address-col",
                                             L"pad-printing",
                                             L"cover-back-pad",
                                             L"context",
                                             L"annotation-col-api",
                                             L"qdrv-separator-col",
                                             L"qdrv-lanfax-coversheet-col",
                                             L"fax-out-col",
                                             L"ldap-col"};
    std::wstring text = L"<doc>";
    // Each level holds a job name with its own number, so the result shows exactly down to which
    // level the chain was read.
    for (std::size_t level = 0; level < chain.size(); ++level) {
        text += L"<" + chain[level] + L" syntax=\"collection\"><job-name syntax=\"name\">L" + std::to_wstring(level) +
                L"</job-name>";
    }
    // The condition compares first and then lowers the unsigned counter, so the body runs from the
    // last index down to 0 without wrapping around.
    for (std::size_t level = chain.size(); level-- > 0;) {
        text += L"</" + chain[level] + L">";
    }
    Document().Import(text + L"<copies syntax=\"integer\">6</copies></doc>");

    // Builds the expected text from the inside out, from the last level that fits. With a limit of
    // 3 it would start as {job-name=L2}, become {job-name=L1, booklet-making={job-name=L2}} and
    // end with level 0 around it. The chain has to be longer than the limit for a cut to show.
    std::string expected = "{job-name=L" + std::to_string(SettingIdentifier::kMostContextParents - 1) + "}";
    for (std::size_t level = SettingIdentifier::kMostContextParents - 1; level-- > 0;) {
        expected =
            "{job-name=L" + std::to_string(level) + ", " + CXString(chain[level + 1]).ToUtf8() + "=" + expected + "}";
    }
    // The outermost element of the chain is this setting itself, so its name does not appear in
    // the expected text.
    EXPECT_EQ(Show(Current(), SettingIdentifier(FEAT_FRONT_COVER)), expected);
    EXPECT_EQ(Show(Current(), kCopies), "6");
}

// A counterpart to the depth limits above: nestings that real tickets use have to stay below them.
TEST_F(XmlImport, TheDeepestRealSettingsAreRead) {
    // The same fragment is placed at the end of both branches, one leading through two lists and
    // the other through two plain collections.
    const std::wstring size =
        L"<media-col syntax=\"collection\"><media-size syntax=\"collection\">"
        L"<x-dimension syntax=\"integer\">21000</x-dimension></media-size></media-col>";
    Document().Import(
        L"<doc><page-overrides syntax=\"1setOf\"><value syntax=\"collection\"><insert-sheet syntax=\"1setOf\">"
        L"<value syntax=\"collection\">" +
        size +
        L"</value></insert-sheet></value></page-overrides>"
        L"<pad-printing syntax=\"collection\"><cover-back-pad syntax=\"collection\">" +
        size + L"</cover-back-pad></pad-printing></doc>");
    // Each list on the way adds an item with its own braces, so the width lies deeper here than in
    // the pad printing below.
    EXPECT_EQ(Show(Current(), SettingIdentifier(FEAT_PAGE_EXCEPTION)),
              "[{insert-sheet=[{media-col={media-size={x-dimension=21000}}}]}]");
    EXPECT_EQ(Show(Current(), SettingIdentifier(FEAT_PAD_PRINT)),
              "{cover-back-pad={media-col={media-size={x-dimension=21000}}}}");
}

}  // namespace
}  // namespace orvane
