// An observer that hears at once may edit a list while the library is walking that very list: during an import, a
// validation or a rebuild. Whatever it does, the walk ends soundly and no observer hears of an item that is not there.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SpecialPages/SpecialPagesFixture.h"
#include "Testing/ItemWitness.h"
#include "Testing/RecordingObserver.h"
#include "Testing/TemporaryFolder.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/SimpleFile.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"
#include "orvane/Translators/Xml/JotifTranslator.h"
#include "orvane/Translators/Xml/TolvicTranslator.h"

namespace orvane {
namespace {

using testing::IsEmpty;

/// What an observer does to a list the first time it hears of a change inside it.
enum class Edit { kDeleteFirst, kAdd, kEmpty };

std::string Describe(Edit edit) {
    switch (edit) {
        case Edit::kDeleteFirst: return "deletes the first item";
        case Edit::kAdd: return "adds an item";
        case Edit::kEmpty: return "empties the list";
    }
    return "";
}

/// Hears every change of the current settings at once and edits one list, once, on hearing of a change in it.
class ListEditor : public IObserver {
public:
    ListEditor(example::OfficePrinterHost& host, tagFeatureEnum list, Edit edit)
        : m_host(host), m_list(list), m_edit(edit) {
        m_host.RegisterObserver(*this, SETTINGS_CURRENT, kAny, FEAT_CHANGE_ANY,
                                OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    }
    ~ListEditor() override {
        m_host.UnregisterObserver(*this, SETTINGS_CURRENT, kAny, FEAT_CHANGE_ANY,
                                  OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    }

    bool HasEdited() const { return m_done; }

    void ProcessNotification(const INotification& delivery, std::uint32_t) override {
        ForEachNotification<FeatureChangeNotification>(delivery, [&](const FeatureChangeNotification& change) {
            const auto& path = change.GetSettingIdWithContext().GetElements();
            if (!m_done && !path.empty() && path[0].feature == m_list) {
                EditOnce();
            }
        });
    }

private:
    inline static const SettingIdentifier kAny{FEAT_ANY, CAPTYPE_NO_MORE_ENUMS};

    void EditOnce() {
        ListOfValuesRef list = m_host.GetListOfValues(m_list);
        if (m_edit != Edit::kAdd && list.GetNumItems() == 0) {
            return;
        }
        m_done = true;
        switch (m_edit) {
            case Edit::kDeleteFirst: list.DeleteItem(0); break;
            case Edit::kEmpty: list.DeleteAllItems(); break;
            case Edit::kAdd: Add(list); break;
        }
    }

    void Add(ListOfValuesRef& list) {
        if (m_list == FEAT_FINISHINGS) {
            list.CreateOptionFeature().SetValue(VAL_FIN_1_STAPLE_TL);
        } else {
            list.CreateListOfFeatures()
                .GetListOfFeatures(FEAT_MEDIA_COL)
                .GetOptionFeature(FEAT_MEDIA_COLOR)
                .SetValue(kYellow);
        }
    }

    example::OfficePrinterHost& m_host;
    const tagFeatureEnum m_list;
    const Edit m_edit;
    bool m_done = false;
};

/// Hears at once, as every event observer does, that the items of a list are gone, and edits the exceptions, once.
class EventListEditor : public IObserver {
public:
    EventListEditor(example::OfficePrinterHost& host, Edit edit) : m_host(host), m_edit(edit) {
        m_host.RegisterObserver(*this, EventId(EVENT_SETTINGS_LIST_ITEMS_DELETED), OBSERVER_PRIORITY_EVENT_DEFAULT);
    }
    ~EventListEditor() override {
        m_host.UnregisterObserver(*this, EventId(EVENT_SETTINGS_LIST_ITEMS_DELETED), OBSERVER_PRIORITY_EVENT_DEFAULT);
    }

    bool HasEdited() const { return m_done; }

    void ProcessNotification(const INotification& /*delivery*/, std::uint32_t /*priority*/) override {
        ListOfValuesRef exceptions = m_host.GetListOfValues(FEAT_PAGE_EXCEPTION);
        if (m_done || (m_edit != Edit::kAdd && exceptions.GetNumItems() == 0)) {
            return;
        }
        m_done = true;
        switch (m_edit) {
            case Edit::kDeleteFirst: exceptions.DeleteItem(0); break;
            case Edit::kEmpty: exceptions.DeleteAllItems(); break;
            case Edit::kAdd:
                exceptions.CreateListOfFeatures()
                    .GetListOfFeatures(FEAT_MEDIA_COL)
                    .GetOptionFeature(FEAT_MEDIA_COLOR)
                    .SetValue(kYellow);
                break;
        }
    }

private:
    example::OfficePrinterHost& m_host;
    const Edit m_edit;
    bool m_done = false;
};

/// A job with exception pages 2-3 and 6-7 on blue paper, a yellow sheet inserted after page 3 and a hole punch, as a
/// ticket and as a binary list.
class ListEditsDuringDelivery : public SpecialPagesFixture {
protected:
    void SetUp() override {
        AddException("2-3,6-7", kBlue);
        AddInsert({3}, kYellow);
        Host().GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature(0).SetValue(VAL_FIN_HOLEPUNCH_2HOLE);
        Host().NotifyObservers();
    }

    std::string Ticket() {
        CPString text;
        Host()
            .GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
            ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
                             AttributeTranslatorForXml::E_RAW_XML_OUTPUT, true);
        return text.utf8RawBytes();
    }

    AttributeBytesRawList BinaryList() {
        return Host()
            .GetAttributeBytesListTranslator(FPE_ALL_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE)
            ->ExportSettings(IExportSettingsServices::E_EXPORT_CURRENT_SETTINGS_FOR_DEBUGGING);
    }

    /// Starts the feature-change debugger, which sends at once what it defers, on a host with two exceptions on blue
    /// paper.
    static void DebugTwoBlueExceptions(example::OfficePrinterHost& host, const TemporaryFolder& folder) {
        ASSERT_TRUE(XFolder::CreateFolderAndItsAncestors(folder.PathOf(L"Debug")));
        SimpleFile(XFolder::XPathCombine(folder.PathOf(L"Debug"), L"FeatureChangeDebuggerConfiguration.txt"))
            .WriteTheFile(ByteBuffer::createByteBufferWithUtf8EncodedStringData(L"copies\r\n"));
        host.StartFeatureChangeDebugging(folder.Path());
        for (const std::uint32_t item : {0U, 1U}) {
            host.GetCurrentSettings().SetOptionValue({FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR},
                                                     kBlue);
        }
    }

    static void ImportTicket(example::OfficePrinterHost& host, const std::string& ticket) {
        host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
            ->ImportFromString(CPString(ticket), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                               AttributeTranslator::E_ACTION_REPLACE);
        host.NotifyObservers();
    }

    /// The printer's whole capabilities document.
    static std::string Capabilities(example::OfficePrinterHost& host) {
        CPString text;
        PrinterCapabilities(host)->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
                                                  AttributeTranslatorForXml::E_RAW_XML_OUTPUT, false);
        return text.utf8RawBytes();
    }

    static void ImportCapabilities(example::OfficePrinterHost& host, const std::string& document) {
        PrinterCapabilities(host)->ImportFromString(CPString(document),
                                                    AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                                    AttributeTranslator::E_ACTION_REPLACE);
        host.NotifyObservers();
    }

    static std::unique_ptr<TolvicTranslator> PrinterCapabilities(example::OfficePrinterHost& host) {
        return host.CreateTolvicTranslator(
            TolvicTranslator::ETOLVIC_PRINTER, {}, ValueId(VAL_UNSPECIFIED), DEFAULT_SETTINGS_ACTIVE,
            TolvicTranslator::ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT, FPE_DEVCAP_FEATURES, FPE_DEVDEFAULTS_FEATURES);
    }

    static void ImportBinaryList(example::OfficePrinterHost& host, const AttributeBytesRawList& list) {
        host.GetAttributeBytesListTranslator(FPE_ALL_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE)
            ->ImportSettings(list, AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION,
                             AttributeTranslator::E_ACTION_REPLACE);
        host.NotifyObservers();
    }
};

struct EditCase {
    tagFeatureEnum list;
    Edit edit;
};

constexpr EditCase kEdits[] = {
    {FEAT_PAGE_EXCEPTION, Edit::kDeleteFirst}, {FEAT_PAGE_EXCEPTION, Edit::kAdd}, {FEAT_PAGE_EXCEPTION, Edit::kEmpty},
    {FEAT_PAGE_INSERT, Edit::kDeleteFirst},    {FEAT_PAGE_INSERT, Edit::kAdd},    {FEAT_PAGE_INSERT, Edit::kEmpty},
    {FEAT_FINISHINGS, Edit::kDeleteFirst},     {FEAT_FINISHINGS, Edit::kAdd},     {FEAT_FINISHINGS, Edit::kEmpty},
};

std::string Describe(const EditCase& edit) {
    return FeatureId::GetFeatureEnumString(edit.list).ToUtf8() + ": the observer " + Describe(edit.edit);
}

/// What a host reads while the observer edits one of its lists, and what it holds before: the ticket, the binary list,
/// and the printer's answer, which replaces the capabilities, whose copy-down reaches the lists of a job read before.
struct Reading {
    std::string name;
    std::function<void(example::OfficePrinterHost&)> prepare;
    std::function<void(example::OfficePrinterHost&)> read;
};

TEST_F(ListEditsDuringDelivery, AnObserverEditsAListWhileADocumentIsRead) {
    const std::string ticket = Ticket();
    const AttributeBytesRawList list = BinaryList();
    example::OfficePrinterHost printer;
    const std::string answer = Capabilities(printer);
    const auto nothing = [](example::OfficePrinterHost&) {};
    const Reading readings[] = {
        {"a ticket", nothing, [&](example::OfficePrinterHost& host) { ImportTicket(host, ticket); }},
        {"a binary list", nothing, [&](example::OfficePrinterHost& host) { ImportBinaryList(host, list); }},
        {"the printer's capabilities", [&](example::OfficePrinterHost& host) { ImportTicket(host, ticket); },
         [&](example::OfficePrinterHost& host) { ImportCapabilities(host, answer); }},
    };
    for (const Reading& reading : readings) {
        for (const EditCase& edit : kEdits) {
            SCOPED_TRACE(reading.name + ", " + Describe(edit));
            example::OfficePrinterHost reader;
            reading.prepare(reader);
            ListEditor editor(reader, edit.list, edit.edit);
            const ItemWitness witness(reader);
            reading.read(reader);
            EXPECT_TRUE(editor.HasEdited());
            EXPECT_THAT(witness.GoneItems(), IsEmpty());
        }
    }
}

/// One report names the list and the new item; the observer that deletes the first item on hearing of the list leaves
/// the rest of the report naming the item where it now stands.
TEST_F(ListEditsDuringDelivery, TheRestOfAReportFollowsADeletionInItsMiddle) {
    example::OfficePrinterHost host;
    ListEditor editor(host, FEAT_FINISHINGS, Edit::kDeleteFirst);
    const ItemWitness witness(host);
    host.GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(VAL_FIN_HOLEPUNCH_2HOLE);
    host.NotifyObservers();

    EXPECT_TRUE(editor.HasEdited());
    EXPECT_THAT(witness.GoneItems(), IsEmpty());
}

/// The exception that is being added comes after the ones that the observer deletes on hearing of it; the pages that
/// the new one takes from the others are taken only from those still there.
TEST_F(ListEditsDuringDelivery, AddingAnExceptionWhileAnObserverDeletesTheOthers) {
    for (const Edit edit : {Edit::kDeleteFirst, Edit::kEmpty}) {
        SCOPED_TRACE("the observer " + Describe(edit));
        Host().GetListOfValues(FEAT_PAGE_EXCEPTION).DeleteAllItems();
        AddException("2-3,6-7", kBlue);
        Host().NotifyObservers();
        const SettingIdentifier yellow = PrepareException(kYellow);
        Host().NotifyObservers();
        ListEditor editor(Host(), FEAT_PAGE_EXCEPTION, edit);
        const ItemWitness witness(Host());
        Services().AddExceptions(Ranges("9-10"), yellow);
        Host().NotifyObservers();
        EXPECT_TRUE(editor.HasEdited());
        EXPECT_THAT(witness.GoneItems(), IsEmpty());
    }
}

/// The validation removes a feature that no exception supports from the first two exceptions; the observer edits the
/// exceptions on hearing of the first removal.
TEST_F(ListEditsDuringDelivery, ValidationRemovesWhatIsUnsupportedWhileAnObserverEditsTheList) {
    for (const Edit edit : {Edit::kDeleteFirst, Edit::kEmpty}) {
        SCOPED_TRACE("the observer " + Describe(edit));
        example::OfficePrinterHost host;
        host.GetCurrentSettings().SetIntegerValue(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES), 2);
        host.GetCurrentSettings().SetIntegerValue(SettingIdentifier(FEAT_PAGE_EXCEPTION, 1, FEAT_COPIES), 3);
        host.NotifyObservers();
        ListEditor editor(host, FEAT_PAGE_EXCEPTION, edit);
        const ItemWitness witness(host);
        host.ExecuteCapabilitiesValidationOnCurrentSettings(FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced);
        host.NotifyObservers();
        EXPECT_TRUE(editor.HasEdited());
        EXPECT_THAT(witness.GoneItems(), IsEmpty());
    }
}

/// The capabilities require a media type in an exception's media, and the exceptions leave theirs unspecified. With
/// the feature-change debugger on, the validation that makes it specified is heard of at once while its walk is inside
/// the exception; the observer edits the exceptions then.
TEST_F(ListEditsDuringDelivery, ValidationEnforcesRequiredFeaturesWhileAnObserverEditsTheList) {
    for (const Edit edit : {Edit::kDeleteFirst, Edit::kAdd, Edit::kEmpty}) {
        SCOPED_TRACE("the observer " + Describe(edit));
        example::OfficePrinterHost host;
        const TemporaryFolder folder;
        ASSERT_NO_FATAL_FAILURE(DebugTwoBlueExceptions(host, folder));
        host.NotifyObservers();
        host.GetCapabilitiesManager().AddListOfFeaturesRequiredCapability(
            SettingIdentifier(FEAT_PAGE_EXCEPTION, FEAT_MEDIA_COL), {FEAT_MEDIA_TYPE}, /*merge=*/false);
        host.NotifyObservers();
        for (const std::uint32_t item : {0U, 1U}) {
            host.GetCurrentSettings().SetIsSpecified({FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE},
                                                     false);
        }
        host.NotifyObservers();
        ListEditor editor(host, FEAT_PAGE_EXCEPTION, edit);
        const ItemWitness witness(host);
        host.ExecuteCapabilitiesValidationOnCurrentSettings(
            FeatureServices::EnforceRequiredFeaturesEnum::kEnforcedDirectly);
        host.NotifyObservers();
        EXPECT_TRUE(editor.HasEdited());
        EXPECT_THAT(witness.GoneItems(), IsEmpty());
    }
}

/// A ticket read in place of another empties the lists of the job first, which is announced at once to the event
/// observers, while no observer of the settings hears at once; the event observer edits the exceptions then.
TEST_F(ListEditsDuringDelivery, AnEventObserverEditsAListWhileATicketIsRead) {
    const std::string ticket = Ticket();
    for (const Edit edit : {Edit::kDeleteFirst, Edit::kAdd, Edit::kEmpty}) {
        SCOPED_TRACE("the event observer " + Describe(edit));
        example::OfficePrinterHost reader;
        ImportTicket(reader, ticket);
        EventListEditor editor(reader, edit);
        const ItemWitness witness(reader, /*alsoAtOnce=*/false);
        ImportTicket(reader, ticket);
        EXPECT_TRUE(editor.HasEdited());
        EXPECT_THAT(witness.GoneItems(), IsEmpty());
    }
}

/// Edits the exceptions once, on hearing at once of a change of the given feature inside them.
class TriggeredEditor : public IObserver {
public:
    TriggeredEditor(example::OfficePrinterHost& host, tagFeatureEnum trigger, Edit edit)
        : m_host(host), m_trigger(trigger), m_edit(edit) {
        m_host.RegisterObserver(*this, SETTINGS_CURRENT, kAny, FEAT_CHANGE_ANY,
                                OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    }
    ~TriggeredEditor() override {
        m_host.UnregisterObserver(*this, SETTINGS_CURRENT, kAny, FEAT_CHANGE_ANY,
                                  OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    }
    bool HasEdited() const { return m_done; }

    void ProcessNotification(const INotification& delivery, std::uint32_t) override {
        ForEachNotification<FeatureChangeNotification>(delivery, [&](const FeatureChangeNotification& change) {
            const auto& path = change.GetSettingIdWithContext().GetElements();
            if (m_done || path.empty() || path[0].feature != FEAT_PAGE_EXCEPTION || path.back().feature != m_trigger) {
                return;
            }
            ListOfValuesRef list = m_host.GetListOfValues(FEAT_PAGE_EXCEPTION);
            m_done = true;
            switch (m_edit) {
                case Edit::kDeleteFirst: list.DeleteItem(0); break;
                case Edit::kEmpty: list.DeleteAllItems(); break;
                case Edit::kAdd:
                    list.CreateListOfFeatures()
                        .GetListOfFeatures(FEAT_MEDIA_COL)
                        .GetOptionFeature(FEAT_MEDIA_COLOR)
                        .SetValue(kYellow);
                    break;
            }
        });
    }

private:
    inline static const SettingIdentifier kAny{FEAT_ANY, CAPTYPE_NO_MORE_ENUMS};
    example::OfficePrinterHost& m_host;
    const tagFeatureEnum m_trigger;
    const Edit m_edit;
    bool m_done = false;
};

/// Two required features missing in each exception's media; the observer edits the exceptions on hearing, at
/// once through the debugger, that the first is made specified; the second is then looked for in the media.
TEST_F(ListEditsDuringDelivery, TwoRequiredFeaturesWhileAnObserverEditsTheList) {
    for (const std::vector<tagFeatureEnum>& required :
         {std::vector<tagFeatureEnum>{FEAT_MEDIA_TYPE},
          std::vector<tagFeatureEnum>{FEAT_MEDIA_TYPE, FEAT_MEDIA_WEIGHT}})
        for (const Edit edit : {Edit::kDeleteFirst, Edit::kAdd, Edit::kEmpty}) {
            SCOPED_TRACE("the observer " + Describe(edit) + ", required " + std::to_string(required.size()));
            example::OfficePrinterHost host;
            const TemporaryFolder folder;
            ASSERT_NO_FATAL_FAILURE(DebugTwoBlueExceptions(host, folder));
            host.NotifyObservers();
            host.GetCapabilitiesManager().AddListOfFeaturesRequiredCapability(
                SettingIdentifier(FEAT_PAGE_EXCEPTION, FEAT_MEDIA_COL),
                std::vector<FeatureId>(required.begin(), required.end()),
                /*merge=*/false);
            host.NotifyObservers();
            for (const std::uint32_t item : {0U, 1U}) {
                for (const tagFeatureEnum feature : required) {
                    host.GetCurrentSettings().SetIsSpecified({FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COL, feature},
                                                             false);
                }
            }
            host.NotifyObservers();
            TriggeredEditor editor(host, FEAT_MEDIA_TYPE, edit);
            const ItemWitness witness(host);
            host.ExecuteCapabilitiesValidationOnCurrentSettings(
                FeatureServices::EnforceRequiredFeaturesEnum::kEnforcedDirectly);
            host.NotifyObservers();
            EXPECT_TRUE(editor.HasEdited());
            const std::uint32_t expected = edit == Edit::kEmpty ? 0U : edit == Edit::kDeleteFirst ? 1U : 3U;
            EXPECT_EQ(host.GetListOfValues(FEAT_PAGE_EXCEPTION).GetNumItems(), expected);
            for (std::uint32_t item = 0; item < host.GetListOfValues(FEAT_PAGE_EXCEPTION).GetNumItems(); ++item) {
                for (const tagFeatureEnum feature : required) {
                    EXPECT_TRUE(
                        host.GetCurrentSettings().IsSpecified({FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COL, feature}))
                        << "exception " << item << " feature " << feature;
                }
            }
            EXPECT_THAT(witness.GoneItems(), IsEmpty());
        }
}

/// The observer deletes the first exception on hearing, through the debugger, that its media type is made
/// specified; the second exception holds copies, which no exception supports.
TEST_F(ListEditsDuringDelivery, TheMembersAfterADeletedOneAreStillValidated) {
    example::OfficePrinterHost host;
    const TemporaryFolder folder;
    ASSERT_NO_FATAL_FAILURE(DebugTwoBlueExceptions(host, folder));
    host.GetCurrentSettings().SetIntegerValue({FEAT_PAGE_EXCEPTION, 1U, FEAT_COPIES}, 2);
    host.NotifyObservers();
    host.GetCapabilitiesManager().AddListOfFeaturesRequiredCapability(
        SettingIdentifier(FEAT_PAGE_EXCEPTION, FEAT_MEDIA_COL), {FEAT_MEDIA_TYPE}, /*merge=*/false);
    host.NotifyObservers();
    host.GetCurrentSettings().SetIsSpecified({FEAT_PAGE_EXCEPTION, 0U, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, false);
    host.NotifyObservers();
    TriggeredEditor editor(host, FEAT_MEDIA_TYPE, Edit::kDeleteFirst);
    host.ExecuteCapabilitiesValidationOnCurrentSettings(
        FeatureServices::EnforceRequiredFeaturesEnum::kEnforcedDirectly);
    host.NotifyObservers();
    EXPECT_TRUE(editor.HasEdited());
    ASSERT_EQ(host.GetListOfValues(FEAT_PAGE_EXCEPTION).GetNumItems(), 1U);
    EXPECT_FALSE(host.GetCurrentSettings().IsSpecified({FEAT_PAGE_EXCEPTION, 0U, FEAT_COPIES}));
}

/// A write into the second of two inserts creates the list of its locations, the location and the location's members
/// on its way; the observer edits the inserts on hearing of the first. What the write creates after that, and the value
/// it writes, land where the insert now stands, and are reported there, or not at all once the insert is gone.
TEST_F(ListEditsDuringDelivery, AWriteThatCreatesCollectionsOnItsWayFollowsADeletionHeardOfTheFirst) {
    const auto afterPageOf = [](std::uint32_t insert) {
        return SettingIdentifier(
            SettingIdentifier(SettingIdentifier(FEAT_PAGE_INSERT, insert), FEAT_PAGE_INSERTS_PAGES_COL, 0),
            FEAT_PAGE_INSERTS_AFTER);
    };
    const struct {
        Edit edit;
        std::uint32_t inserts;
    } cases[] = {{Edit::kDeleteFirst, 1}, {Edit::kEmpty, 0}};
    for (const auto& [edit, inserts] : cases) {
        SCOPED_TRACE("the observer " + Describe(edit));
        example::OfficePrinterHost host;
        Settings& settings = host.GetCurrentSettings();
        settings.SetOptionValue(ColorOf(SettingIdentifier(FEAT_PAGE_INSERT, 0)), kWhite);
        settings.SetOptionValue(ColorOf(SettingIdentifier(FEAT_PAGE_INSERT, 1)), kBlue);
        host.NotifyObservers();
        ListEditor editor(host, FEAT_PAGE_INSERT, edit);
        const ItemWitness witness(host);
        settings.SetIntegerValue(afterPageOf(1), 5);
        host.NotifyObservers();

        EXPECT_TRUE(editor.HasEdited());
        EXPECT_THAT(witness.GoneItems(), IsEmpty());
        ASSERT_EQ(settings.GetNumberOfChildren(FEAT_PAGE_INSERT), inserts);
        if (inserts != 0) {
            std::int32_t after = 0;
            EXPECT_EQ(settings.GetIntegerValue(afterPageOf(0), after), Settings::SSET_SPECIFIED);
            EXPECT_EQ(after, 5);
            EXPECT_EQ(ColorName(SettingIdentifier(FEAT_PAGE_INSERT, 0), settings), "blue");
        }
    }
}

/// Three exceptions, the second of which a write goes through. Once watched, an immediate observer edits the
/// exceptions on hearing of the first change in one of them, and a staged observer writes down what it is told.
class WriteIntoTheSecondException {
public:
    WriteIntoTheSecondException() {
        for (const auto& [item, color] : {std::pair{0U, kWhite}, std::pair{1U, kBlue}, std::pair{2U, kYellow}}) {
            m_host.GetCurrentSettings().SetOptionValue({FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR},
                                                       color);
        }
        m_host.NotifyObservers();
    }
    ~WriteIntoTheSecondException() {
        if (m_editor) {
            m_host.UnregisterObserver(m_heard, SETTINGS_CURRENT, kAny, FEAT_CHANGE_ANY,
                                      OBSERVER_PRIORITY_FEATURE_DEFAULT);
        }
    }
    void Watch(Edit edit) {
        m_editor.emplace(m_host, FEAT_PAGE_EXCEPTION, edit);
        m_host.RegisterObserver(m_heard, SETTINGS_CURRENT, kAny, FEAT_CHANGE_ANY, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    }

    example::OfficePrinterHost& Host() { return m_host; }
    Settings& Current() { return m_host.GetCurrentSettings(); }
    bool HasEdited() const { return m_editor->HasEdited(); }
    const ItemWitness& Witness() const { return m_witness; }
    /// The lines heard that name something below `path`.
    RecordingObserver::Lines HeardBelow(const std::string& path) const {
        RecordingObserver::Lines below;
        std::ranges::copy_if(m_heard.Heard(), std::back_inserter(below),
                             [&](const std::string& line) { return line.starts_with(path); });
        return below;
    }

private:
    inline static const SettingIdentifier kAny{FEAT_ANY, CAPTYPE_NO_MORE_ENUMS};
    example::OfficePrinterHost m_host;
    std::optional<ListEditor> m_editor;
    const ItemWitness m_witness{m_host};
    RecordingObserver m_heard;
};

/// The observer edited, nobody heard of an item that was gone, `exceptions` are left, and nothing below the exception
/// that now stands second was heard of.
void ExpectFollowed(WriteIntoTheSecondException& write, std::uint32_t exceptions) {
    EXPECT_TRUE(write.HasEdited());
    EXPECT_THAT(write.Witness().GoneItems(), IsEmpty());
    ASSERT_EQ(write.Current().GetNumberOfChildren(FEAT_PAGE_EXCEPTION), exceptions);
    EXPECT_THAT(write.HeardBelow("FEAT_PAGE_EXCEPTION[1]"), IsEmpty());
}

/// A list write into the second exception creates its list; the observer deletes the first exception, or all, on
/// hearing of it. The values land where the exception now stands and are reported there, or nowhere once it is gone;
/// the exception that now stands second hears of nothing.
TEST_F(ListEditsDuringDelivery, AListWriteThatCreatesItsListFollowsTheExceptionThatObserversMoveOrTakeAway) {
    const SettingIdentifier first(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0U), FEAT_FINISHINGS);
    const SettingIdentifier second(SettingIdentifier(FEAT_PAGE_EXCEPTION, 1U), FEAT_FINISHINGS);
    const struct {
        Edit edit;
        std::uint32_t exceptions;
        std::vector<std::string> heardFirst;
    } cases[] = {{Edit::kDeleteFirst, 2, {"FEAT_PAGE_EXCEPTION[0]/FEAT_FINISHINGS"}}, {Edit::kEmpty, 0, {}}};
    for (const auto& [edit, exceptions, heardFirst] : cases) {
        SCOPED_TRACE("the observer " + Describe(edit));
        WriteIntoTheSecondException write;
        write.Watch(edit);
        write.Current().SetListOfOptionValues(second, std::vector<ValueId>{ValueId(VAL_FIN_1_STAPLE_TL)});
        write.Host().NotifyObservers();

        ASSERT_NO_FATAL_FAILURE(ExpectFollowed(write, exceptions));
        if (exceptions != 0) {
            EXPECT_EQ(write.Current().GetNumberOfChildren(first), 1U);
            EXPECT_EQ(write.Current().GetNumberOfChildren(second), 0U);
            EXPECT_FALSE(write.HeardBelow("FEAT_PAGE_EXCEPTION[0]/FEAT_FINISHINGS").empty());
        }
    }
}

/// A write in force into the second exception, whose media collection is not specified, specifies the collection on
/// its way; the observer deletes the first exception, or all, on hearing of it. The collection's members are reported
/// where the exception now stands, or not at all, and the value lands there.
TEST_F(ListEditsDuringDelivery, AWriteInForceFollowsTheExceptionThatObserversMoveOrTakeAwayOnHearingItSpecified) {
    const struct {
        Edit edit;
        std::uint32_t exceptions;
    } cases[] = {{Edit::kDeleteFirst, 2}, {Edit::kEmpty, 0}};
    for (const auto& [edit, exceptions] : cases) {
        SCOPED_TRACE("the observer " + Describe(edit));
        WriteIntoTheSecondException write;
        const SettingIdentifier second(FEAT_PAGE_EXCEPTION, 1U);
        write.Current().SetIsSpecified(SettingIdentifier(second, FEAT_MEDIA_COL), false);
        write.Host().NotifyObservers();
        write.Watch(edit);
        {
            const Settings::InForce inForce(write.Current());
            write.Current().SetOptionValue(ColorOf(second), kWhite);
        }
        write.Host().NotifyObservers();

        ASSERT_NO_FATAL_FAILURE(ExpectFollowed(write, exceptions));
        if (exceptions != 0) {
            EXPECT_EQ(ColorName(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0U), write.Current()), "white");
            EXPECT_EQ(ColorName(second, write.Current()), "yellow");
        }
    }
}

/// An immediate observer fails with a standard exception on hearing of one change; that one send ended by
/// an exception counts once among the sends that may have missed observers.
TEST_F(ListEditsDuringDelivery, AReportThatAnObserverEndsCountsAsOneSendThatMayHaveMissedObservers) {
    example::OfficePrinterHost host;
    struct Failing : IObserver {
        void ProcessNotification(const INotification&, std::uint32_t) override { throw std::runtime_error("fails"); }
    } failing;
    const SettingIdentifier any{FEAT_ANY, CAPTYPE_NO_MORE_ENUMS};
    host.RegisterObserver(failing, SETTINGS_CURRENT, any, FEAT_CHANGE_ANY, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    const std::uint64_t before = host.GetFeatureChangeObserverManagerRef().GetIncompleteSends();
    EXPECT_THROW(host.GetCurrentSettings().SetIntegerValue(SettingIdentifier(FEAT_COPIES), 3), std::runtime_error);
    EXPECT_EQ(host.GetFeatureChangeObserverManagerRef().GetIncompleteSends() - before, 1U);
    host.UnregisterObserver(failing, SETTINGS_CURRENT, any, FEAT_CHANGE_ANY, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
}

}  // namespace
}  // namespace orvane
