// What a dialog writes through a handle is in force, also below a collection or in a list that read no value before.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "OfficePrinterXmlRules.h"
#include "Testing/AnswerReading.h"
#include "Testing/Tickets.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Rules/IConstraintsIntegratorMkII.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Platform/CPString.h"
#include "orvane/SpecialPages/PageRange.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"
#include "orvane/Translators/Xml/JotifTranslator.h"
#include "orvane/Translators/Xml/TolvicTranslator.h"

namespace orvane {
namespace {

const SettingIdentifier kMediaType(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);

/// A saved preset of the dialog that says nothing of the media.
constexpr const char* kOneSidedPreset =
    R"(<?xml version="1.0" encoding="UTF-8"?><jotif version="1.0" semtra-version="2.07"><job-template-attributes>)"
    R"(<sides syntax="keyword">one-sided</sides></job-template-attributes></jotif>)";

using testing_printers_answer::ReadAnswer;
using testing_tickets::ReadTicket;
using testing_tickets::Ticket;

/// As a dialog loads a saved ticket.
void Import(example::OfficePrinterHost& host, const std::string& ticket) {
    host.ProcessEvent(EventNotification(EVENT_PRE_IMPORT_JOTIF));
    host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ImportFromString(CPString(ticket), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_REPLACE);
    host.ProcessEvent(EventNotification(EVENT_POST_IMPORT_JOTIF));
    host.NotifyObservers();
}

/// "labels"; the items of a list one after the other.
std::string Text(const AttributeValue& value) {
    if (const OptionValue* option = value.As<OptionValue>()) {
        return option->GetValue().GetAsSemtraString().ToUtf8();
    }
    if (const ListOfValues* list = value.As<ListOfValues>()) {
        std::string items;
        for (const Attribute& item : *list) {
            items += (items.empty() ? "" : " ") + Text(*item.GetValue());
        }
        return items.empty() ? "nothing" : items;
    }
    return value.GetDumpDisplayString(false).ToUtf8();
}

/// "labels", with " (unspecified)" when it does not reach the job; "no value" for a setting that is not there.
std::string Shown(example::OfficePrinterHost& host, const SettingIdentifier& setting) {
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    const std::unique_ptr<AttributeValue> value = host.GetCurrentSettings().GetValue(setting, state);
    if (value == nullptr) {
        return "no value";
    }
    const std::string text = Text(*value);
    return state == Settings::SSET_SPECIFIED ? text : text + " (unspecified)";
}

/// A printer's own data model, with the rules of the dialog, that has read the printer's answers the dialog read and
/// then the dialog's ticket.
struct Printer {
    explicit Printer(example::OfficePrinterHost& dialog, const std::vector<std::string>& answers = {}) {
        for (const std::string& answer : answers) {
            ReadAnswer(host, answer);
        }
        ReadTicket(host, Ticket(dialog));
    }

    example::OfficePrinterXmlRules rulesFromFile;
    example::OfficePrinterHost host{std::vector<DataSource*>{&rulesFromFile}};
};

std::string ShownByThePrinter(example::OfficePrinterHost& dialog, const SettingIdentifier& setting) {
    Printer printer(dialog);
    return Shown(printer.host, setting);
}

/// "none staple", "nothing" for an empty list, with " (unspecified)" when the list does not reach the job.
std::string Finishings(example::OfficePrinterHost& host) {
    const ListOfValuesRef list = host.GetListOfValues(FEAT_FINISHINGS);
    std::string shown;
    for (std::uint32_t item = 0; item < list.GetNumItems(); ++item) {
        shown += (shown.empty() ? "" : " ") + list.GetOptionFeature(item).GetValue().GetAsSemtraString().ToUtf8();
    }
    return (shown.empty() ? "nothing" : shown) + (list.IsSpecified() ? "" : " (unspecified)");
}

bool Holds(example::OfficePrinterHost& host, const SettingIdentifier& list, const std::string& item) {
    std::vector<ValueId> items;
    return host.GetCurrentSettings().GetListOfOptionValues(list, items) == Settings::SSET_SPECIFIED &&
           std::any_of(items.begin(), items.end(),
                       [&](const ValueId& each) { return each.GetAsSemtraString().ToUtf8() == item; });
}

void Choose(example::OfficePrinterHost& host, const SettingIdentifier& setting, tagValueEnum value) {
    host.GetOptionFeature(setting).SetValue(ValueId(value));
    host.NotifyObservers();
}

/// "front back", "front", "back" or "no covers": the covers that cover options name. Both-same and both-different
/// name the same two covers; which of them a host reads is its own, for the options never travel in a ticket.
std::string CoversNamed(const std::string& options) {
    const std::map<std::string, std::string> named = {{"cover-none", "no covers"},
                                                      {"cover-front-only", "front"},
                                                      {"cover-back-only", "back"},
                                                      {"cover-both-same", "front back"},
                                                      {"cover-both-different", "front back"}};
    const auto found = named.find(options);
    return found != named.end() ? found->second : options;
}

/// "front: blue (unspecified) stationery; back: ...": the paper of each cover that the job holds, or "no covers".
std::string Covers(example::OfficePrinterHost& host) {
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    const std::unique_ptr<AttributeValue> options = host.GetCurrentSettings().GetValue(FEAT_COVER_OPTIONS, state);
    const std::string named = options != nullptr ? CoversNamed(Text(*options)) : "no covers";
    std::string covers;
    for (const auto& [name, cover] : {std::pair{"front", FEAT_FRONT_COVER}, std::pair{"back", FEAT_BACK_COVER}}) {
        if (named.find(name) != std::string::npos) {
            covers += (covers.empty() ? "" : "; ") + std::string(name) + ": " +
                      Shown(host, SettingIdentifier(cover, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR)) + " " +
                      Shown(host, SettingIdentifier(cover, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE));
        }
    }
    return covers.empty() ? "no covers" : covers;
}

/// "media-col / media-type: stationery bond; ...": the options that a dialog offers, in their order.
std::string Offered(example::OfficePrinterHost& host) {
    const SettingIdentifier offering[] = {kMediaType, FEAT_OUTPUT_DESTINATION, FEAT_FINISHINGS, FEAT_COVER_OPTIONS,
                                          SettingIdentifier(FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE)};
    std::string offered;
    for (const SettingIdentifier& path : offering) {
        const std::unique_ptr<const OptionCapability> options = host.GetOptionFeature(path).GetOptionCapabilities();
        offered += (offered.empty() ? "" : "; ") + path.GetDumpDisplayString().ToUtf8() + ":";
        for (std::int32_t i = 0; i < options->GetNumberOfValues(); ++i) {
            offered +=
                " " +
                options->GetOptionWithState(static_cast<std::uint32_t>(i)).GetValueId().GetAsSemtraString().ToUtf8();
        }
    }
    return offered;
}

/// The answer of a small office printer that the guide shows.
const std::string& PrintersAnswer() {
    static const std::string answer = [] {
        std::ifstream file(std::string(ORVANE_DOCS_EXAMPLES) + "/PrintersAnswer.xml", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }();
    return answer;
}

/// As the demo gives a cover its paper.
void SetPaperColor(example::OfficePrinterHost& host, tagFeatureEnum cover, tagValueEnum color) {
    host.GetListOfFeatures(cover).GetListOfFeatures(FEAT_MEDIA_COL).GetOptionFeature(FEAT_MEDIA_COLOR).SetValue(color);
    host.NotifyObservers();
}

/// As the demo adds an exception page.
void AddYellowPages(example::OfficePrinterHost& host, std::int32_t first, std::int32_t last) {
    SpecialPagesServices& special = host.GetSpecialPagesServices();
    SelectedSpecialPageItems nothingSelected;
    const SettingIdentifier exception = special.InitializeAnExceptionCollectionForAddOrEdit(nothingSelected);
    host.GetListOfFeatures(exception)
        .GetListOfFeatures(FEAT_MEDIA_COL)
        .GetOptionFeature(FEAT_MEDIA_COLOR)
        .SetValue(VAL_MEDIA_COLOR_YELLOW);
    special.AddExceptions({PageRange(first, last)}, exception);
    host.NotifyObservers();
}

TEST(WritesInForce, AMediaEditAfterAPresetWithoutMediaReachesTheTicket) {
    example::OfficePrinterHost dialog;
    Choose(dialog, kMediaType, VAL_MEDIA_TYPE_STATIONERY);
    Import(dialog, kOneSidedPreset);
    ASSERT_THAT(Shown(dialog, FEAT_MEDIA_COL), testing::EndsWith("(unspecified)"))
        << "The preset leaves the media out, and the job no longer carries them.";

    const std::string found = Shown(dialog, FEAT_MEDIA_COL);

    Choose(dialog, kMediaType, VAL_MEDIA_TYPE_LABELS);
    EXPECT_TRUE(dialog.GetOptionFeature(kMediaType).IsSpecified());
    EXPECT_EQ(Shown(dialog, kMediaType), "labels");
    EXPECT_EQ(ShownByThePrinter(dialog, kMediaType), "labels");
    EXPECT_EQ(Shown(dialog, FEAT_SIDES_IMAGED), "one-sided");

    dialog.UndoLastTransaction();
    dialog.NotifyObservers();
    EXPECT_EQ(Shown(dialog, FEAT_MEDIA_COL), found) << "Undo gives back what the write found, flags and all.";
}

TEST(WritesInForce, PaperGivenToACoverThatWasTakenAwayAddsTheCover) {
    struct Case {
        const char* before;
        void (*takeAway)(example::OfficePrinterHost&);
    };
    const Case cases[] = {
        {"a back cover undone",
         [](example::OfficePrinterHost& host) {
             SetPaperColor(host, FEAT_BACK_COVER, VAL_MEDIA_COLOR_BLUE);
             host.UndoLastTransaction();
             host.NotifyObservers();
         }},
        {"no covers picked",
         [](example::OfficePrinterHost& host) { Choose(host, FEAT_COVER_OPTIONS, VAL_COVER_OPTION_NONE); }},
        {"a new job", [](example::OfficePrinterHost&) {}},
    };
    const SettingIdentifier frontColor(FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        example::OfficePrinterHost dialog;
        c.takeAway(dialog);
        SetPaperColor(dialog, FEAT_FRONT_COVER, VAL_MEDIA_COLOR_YELLOW);
        EXPECT_EQ(Shown(dialog, FEAT_COVER_OPTIONS), "cover-front-only");
        EXPECT_EQ(Shown(dialog, frontColor), "yellow");
        EXPECT_EQ(ShownByThePrinter(dialog, frontColor), "yellow");
    }
}

TEST(WritesInForce, AnExceptionPageAddedAfterTheExceptionsWereLeftOutReachesTheTicket) {
    constexpr std::int32_t kFirst = 5;
    constexpr std::int32_t kLast = 6;
    example::OfficePrinterHost dialog;
    AddYellowPages(dialog, 1, 3);
    dialog.GetListOfValues(FEAT_PAGE_EXCEPTION).SetIsSpecified(false);
    dialog.NotifyObservers();

    AddYellowPages(dialog, kFirst, kLast);
    Printer printer(dialog);
    EXPECT_NE(Ticket(printer.host).find(">" + std::to_string(kFirst) + "</lower-bound>"), std::string::npos)
        << "The page the dialog filled before adding it is the one added.";
}

/// The office printer's rules, and one that takes every finishing off envelopes.
class NoFinishingsOnEnvelopes final : public DataSource {
public:
    /// After the printer's own source, whose capabilities it constrains.
    static constexpr std::uint32_t kPriority = 600;

    NoFinishingsOnEnvelopes() : DataSource(kPriority) {}
    CXString GetDataSourceDebugDisplay() const override { return L"NoFinishingsOnEnvelopes"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        integrator.GetConstraintsIntegrator().AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
            Condition(ConstrainableFeature(kMediaType), EQUAL_TO, VAL_MEDIA_TYPE_ENVELOPE),
            Condition(FEAT_FINISHINGS, EQUAL_TO, ValSet{VAL_FIN_NONE}),
            ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION));
    }
};

TEST(WritesInForce, AFinishingTickedAfterARuleWasLiftedReachesTheTicketAndItsRules) {
    example::OfficePrinterXmlRules rulesFromFile;
    NoFinishingsOnEnvelopes envelopes;
    example::OfficePrinterHost dialog({&rulesFromFile, &envelopes});
    Choose(dialog, kMediaType, VAL_MEDIA_TYPE_ENVELOPE);
    ASSERT_EQ(Finishings(dialog), "3");
    Choose(dialog, kMediaType, VAL_MEDIA_TYPE_BOND);
    ASSERT_EQ(Finishings(dialog), "nothing (unspecified)") << "Lifted, the rule gives the finishings back no value.";

    dialog.GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(VAL_FIN_1_STAPLE_TL);
    dialog.NotifyObservers();
    EXPECT_EQ(Finishings(dialog), "20") << "The rule's none stays out: the user ticked a staple alone.";
    Printer printer(dialog);
    EXPECT_EQ(Finishings(printer.host), "20");
    EXPECT_EQ(Shown(dialog, FEAT_OUTPUT_DESTINATION), "finisher-tray");

    dialog.UndoLastTransaction();
    dialog.NotifyObservers();
    EXPECT_EQ(Shown(dialog, FEAT_FINISHINGS), "3 (unspecified)") << "Undo gives back the items the tick found.";
}

/// What a dialog does in one step, which can be done again on another host.
using Action = std::function<void(example::OfficePrinterHost&)>;

/// One print dialog over many steps, with what it has written since it last loaded a saved ticket.
///
/// It plays picks among the offered options, finishings ticked and left to the printer, the copies, the media of the
/// job and of its covers, covers chosen through the cover options, exception pages, writes undone at once, saved
/// tickets loaded again, and the printer's answer read again.
class DialogRun {
public:
    explicit DialogRun(std::uint32_t seed) : m_random(seed) { m_saved.emplace_back(kOneSidedPreset); }

    /// What the step did, in words.
    std::string PlayStep() {
        const std::uint32_t kind = Pick(kStepKinds);
        if (kind == kUndo) {
            return WriteAndUndo();
        }
        if (kind == kSave) {
            m_saved.push_back(Ticket(m_dialog));
            return "saved the ticket";
        }
        if (kind == kLoad) {
            return Load();
        }
        switch (kind) {
            case kPick: return PickAnOption();
            case kTick: return TickAFinishing();
            case kCopies: return WriteCopies();
            case kCover: return GivePaper(Pick(2) == 0 ? FEAT_FRONT_COVER : FEAT_BACK_COVER);
            case kCoverOptions: return ChooseCovers();
            case kAnswer: return ReadThePrintersAnswer();
            default: return AddException();
        }
    }

    /// Empty when every value written since the last load is in force and the ticket carries it, a printer that read
    /// the same answers and the ticket offers what the dialog offers, holds the same covers and sends out the same
    /// ticket, and a new dialog that loads the same ticket and does the same since does all that too; else what
    /// differs.
    std::string Check() {
        for (const std::string* fault : {&m_undoFault, &m_tickFault}) {
            if (!fault->empty()) {
                return *fault;
            }
        }
        const std::string ticket = Ticket(m_dialog);
        Printer printer(m_dialog, m_answers);
        for (example::OfficePrinterHost* other : {&printer.host, &m_fresh->host}) {
            const char* who = other == &printer.host ? "the printer" : "a new dialog";
            if (Offered(*other) != Offered(m_dialog)) {
                return std::string("the dialog and ") + who + " offer otherwise:\n" + Offered(m_dialog) + "\n" +
                       Offered(*other);
            }
            if (Covers(*other) != Covers(m_dialog)) {
                return std::string("the dialog and ") + who + " hold other covers:\n" + Covers(m_dialog) + "\n" +
                       Covers(*other);
            }
        }
        for (const auto& [path, value] : m_written) {
            if (std::string fault = CheckWritten(printer.host, path, value); !fault.empty()) {
                return fault;
            }
        }
        if (Ticket(printer.host) != ticket) {
            return "the printer's ticket differs:\n" + ticket + "\n" + Ticket(printer.host);
        }
        if (Ticket(m_fresh->host) != ticket) {
            return "a new dialog that does the same since the last load sends another ticket:\n" + ticket + "\n" +
                   Ticket(m_fresh->host);
        }
        return {};
    }

private:
    enum StepKind : std::uint32_t {
        kPick,
        kTick,
        kCopies,
        kCover,
        kCoverOptions,
        kException,
        kUndo,
        kSave,
        kLoad,
        kAnswer,
        kStepKinds
    };
    static constexpr std::uint32_t kMostCopies = 99;
    static constexpr std::uint32_t kLastPage = 12;

    std::uint32_t Pick(std::uint32_t count) { return static_cast<std::uint32_t>(m_random() % count); }

    std::string CheckWritten(example::OfficePrinterHost& printer, const SettingIdentifier& path,
                             const std::string& value) {
        Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
        const std::unique_ptr<AttributeValue> held = m_dialog.GetCurrentSettings().GetValue(path, state);
        if (held == nullptr || Text(*held) != value) {
            return {};  // a later step or a rule has changed it since
        }
        const std::string where = path.GetDumpDisplayString().ToUtf8();
        if (state != Settings::SSET_SPECIFIED) {
            return where + " holds " + value + " but is not specified";
        }
        if (path.IsLeafAListOfValuesItemId()) {
            // The ticket carries a set of finishings, not their order.
            return Holds(printer, FEAT_FINISHINGS, value)
                       ? ""
                       : where + " is " + value + " in the dialog, and the ticket's finishings are " +
                             Finishings(printer);
        }
        if (path == SettingIdentifier(FEAT_COVER_OPTIONS)) {
            const std::string read = Shown(printer, path);
            return CoversNamed(read) == CoversNamed(value)
                       ? ""
                       : where + " is " + value + " in the dialog and " + read + " in the ticket";
        }
        return Shown(printer, path) == value
                   ? ""
                   : where + " is " + value + " in the dialog and " + Shown(printer, path) + " in the ticket";
    }

    void Play(const Action& action) {
        action(m_dialog);
        action(m_fresh->host);
    }

    /// Plays a handle's write and notes the value it left at the path.
    std::string Write(const SettingIdentifier& path, const Action& action) {
        Play(action);
        Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
        const std::unique_ptr<AttributeValue> value = m_dialog.GetCurrentSettings().GetValue(path, state);
        const std::string written = value != nullptr ? Text(*value) : "no value";
        m_written[path] = written;
        return "wrote " + written + " at " + path.GetDumpDisplayString().ToUtf8();
    }

    ValueId PickOffered(const SettingIdentifier& path) {
        const std::unique_ptr<const OptionCapability> options = m_dialog.GetOptionFeature(path).GetOptionCapabilities();
        const auto count = static_cast<std::uint32_t>(options->GetNumberOfValues());
        return count == 0 ? ValueId() : options->GetOptionWithState(Pick(count)).GetValueId();
    }

    std::string PickAnOption() {
        const SettingIdentifier choices[] = {FEAT_SIDES_IMAGED, FEAT_OUTPUT_DESTINATION, kMediaType,
                                             SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR)};
        const SettingIdentifier path = choices[Pick(std::size(choices))];
        const ValueId value = PickOffered(path);
        return Write(path, [path, value](example::OfficePrinterHost& host) {
            host.GetOptionFeature(path).SetValue(value);
            host.NotifyObservers();
        });
    }

    std::string WriteCopies() {
        const auto copies = static_cast<std::int32_t>(1 + Pick(kMostCopies));
        return Write(FEAT_COPIES, [copies](example::OfficePrinterHost& host) {
            host.GetIntegerFeature(FEAT_COPIES).SetValue(copies);
            host.NotifyObservers();
        });
    }

    std::string TickAFinishing() {
        // A box that is ticked already cannot be ticked again; the user leaves the finishings to the printer instead.
        std::vector<ValueId> ticked;
        m_dialog.GetCurrentSettings().GetListOfOptionValues(FEAT_FINISHINGS, ticked);
        const ValueId finishing = PickOffered(FEAT_FINISHINGS);
        if (std::find(ticked.begin(), ticked.end(), finishing) != ticked.end()) {
            return "found " + finishing.GetAsSemtraString().ToUtf8() + " ticked; " + LeaveTheFinishingsToThePrinter();
        }
        const SettingIdentifier item =
            m_dialog.GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().GetFeatureIdWithContextRef();
        std::set<std::string> expected = FinishingsInForce();
        expected.insert(finishing.GetAsSemtraString().ToUtf8());
        const std::string what = Write(item, [finishing](example::OfficePrinterHost& host) {
            host.GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(finishing);
            host.NotifyObservers();
        });
        if (FinishingsInForce() != expected) {
            m_tickFault = "ticked, the finishings are " + Finishings(m_dialog) + ": more than were in force and ticked";
        }
        return what;
    }

    /// As a dialog's "printer's choice": the finishings read no value, and a tick after it starts them afresh.
    std::string LeaveTheFinishingsToThePrinter() {
        Play([](example::OfficePrinterHost& host) {
            host.GetListOfValues(FEAT_FINISHINGS).SetIsSpecified(false);
            host.NotifyObservers();
        });
        std::erase_if(m_written, [](const auto& written) { return written.first.IsLeafAListOfValuesItemId(); });
        return "left the finishings to the printer";
    }

    /// The finishings that reach the job; none while the list has no value.
    std::set<std::string> FinishingsInForce() {
        std::vector<ValueId> items;
        std::set<std::string> inForce;
        if (m_dialog.GetCurrentSettings().GetListOfOptionValues(FEAT_FINISHINGS, items) == Settings::SSET_SPECIFIED) {
            for (const ValueId& item : items) {
                inForce.insert(item.GetAsSemtraString().ToUtf8());
            }
        }
        return inForce;
    }

    tagValueEnum PickColor() {
        const tagValueEnum colors[] = {VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_YELLOW, VAL_MEDIA_COLOR_WHITE};
        return colors[Pick(std::size(colors))];
    }

    std::string GivePaper(tagFeatureEnum cover) {
        const tagValueEnum color = PickColor();
        return Write(SettingIdentifier(cover, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR),
                     [cover, color](example::OfficePrinterHost& host) { SetPaperColor(host, cover, color); });
    }

    /// A cover that the options no longer name is out of the job, and what was written into it with it.
    std::string ChooseCovers() {
        const ValueId options = PickOffered(FEAT_COVER_OPTIONS);
        const std::string what = Write(FEAT_COVER_OPTIONS, [options](example::OfficePrinterHost& host) {
            host.GetOptionFeature(FEAT_COVER_OPTIONS).SetValue(options);
            host.NotifyObservers();
        });
        const std::string named = CoversNamed(options.GetAsSemtraString().ToUtf8());
        for (const auto& [name, cover] : {std::pair{"front", FEAT_FRONT_COVER}, std::pair{"back", FEAT_BACK_COVER}}) {
            if (named.find(name) == std::string::npos) {
                std::erase_if(m_written, [cover](const auto& written) {
                    return written.first.StartsWith(SettingIdentifier(cover));
                });
            }
        }
        return what;
    }

    /// The dialog and the new dialog read the answer at the same step, and each printer reads the answers the dialog
    /// has read, each once: read again, an answer changes nothing.
    std::string ReadThePrintersAnswer() {
        if (std::find(m_answers.begin(), m_answers.end(), PrintersAnswer()) == m_answers.end()) {
            m_answers.push_back(PrintersAnswer());
        }
        Play([](example::OfficePrinterHost& host) { ReadAnswer(host, PrintersAnswer()); });
        return "read the printer's answer";
    }

    std::string AddException() {
        const auto first = static_cast<std::int32_t>(1 + Pick(kLastPage));
        const auto last = static_cast<std::int32_t>(first + Pick(kLastPage));
        Play([first, last](example::OfficePrinterHost& host) { AddYellowPages(host, first, last); });
        return "added yellow pages " + std::to_string(first) + "-" + std::to_string(last);
    }

    /// Gives a page other paper, or the job other copies, and undoes it at once: the dialog is as it was, flags and
    /// all, and what it had written stays as it was.
    std::string WriteAndUndo() {
        const tagFeatureEnum pages[] = {FEAT_FRONT_COVER, FEAT_BACK_COVER, FEAT_JOB};
        const tagFeatureEnum page = pages[Pick(std::size(pages))];
        const SettingIdentifier color = page == FEAT_JOB ? SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR)
                                                         : SettingIdentifier(page, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
        const std::string ticket = Ticket(m_dialog);
        const std::string shown = Shown(m_dialog, color);
        tagValueEnum other = PickColor();
        while (shown.starts_with(ValueId(other).GetAsSemtraString().ToUtf8())) {
            other = PickColor();  // a write of what is there would leave nothing to undo
        }
        if (page == FEAT_JOB) {
            Choose(m_dialog, color, other);
        } else {
            SetPaperColor(m_dialog, page, other);
        }
        m_dialog.UndoLastTransaction();
        m_dialog.NotifyObservers();
        const std::string what = "gave " + color.GetDumpDisplayString().ToUtf8() + " " +
                                 ValueId(other).GetAsSemtraString().ToUtf8() + " and undid it";
        if (Shown(m_dialog, color) != shown || Ticket(m_dialog) != ticket) {
            m_undoFault = "undone, " + color.GetDumpDisplayString().ToUtf8() + " is " + Shown(m_dialog, color) +
                          " and was " + shown;
        }
        return what;
    }

    /// The options do not travel in a ticket: a dialog whose options read both-same keeps them for the two equal covers
    /// it loads, where the new dialog reads two covers as different. Its user sees the same covers and picks the same,
    /// so that an edit of one cover gives the other the same paper in both.
    void KeepTheCoverOptions() {
        const ValueId bothSame(VAL_COVER_BOTH_SAME);
        ValueId options;
        m_dialog.GetOptionFeature(FEAT_COVER_OPTIONS).GetValue(options);
        if (options == bothSame) {
            Choose(m_fresh->host, FEAT_COVER_OPTIONS, VAL_COVER_BOTH_SAME);
        }
    }

    std::string Load() {
        const std::size_t which = Pick(static_cast<std::uint32_t>(m_saved.size()));
        Import(m_dialog, m_saved[which]);
        m_fresh = std::make_unique<NewDialog>();
        for (const std::string& answer : m_answers) {
            ReadAnswer(m_fresh->host, answer);
        }
        Import(m_fresh->host, m_saved[which]);
        KeepTheCoverOptions();
        m_written.clear();
        return "loaded saved ticket " + std::to_string(which);
    }

    std::mt19937 m_random;
    example::OfficePrinterXmlRules m_rulesFromFile;
    example::OfficePrinterHost m_dialog{std::vector<DataSource*>{&m_rulesFromFile}};
    std::vector<std::string> m_saved;
    std::vector<std::string> m_answers;
    /// A dialog started anew at the last load, which has done the same since, but for the writes undone.
    struct NewDialog {
        example::OfficePrinterXmlRules rulesFromFile;
        example::OfficePrinterHost host{std::vector<DataSource*>{&rulesFromFile}};
    };
    std::unique_ptr<NewDialog> m_fresh = std::make_unique<NewDialog>();
    std::map<SettingIdentifier, std::string> m_written;
    std::string m_undoFault;
    std::string m_tickFault;
};

TEST(WritesInForce, EveryValueADialogWritesReachesTheTicketOverManySteps) {
    constexpr std::uint32_t kRuns = 12;
    constexpr std::uint32_t kStepsPerRun = 18;
    for (std::uint32_t seed = 1; seed <= kRuns; ++seed) {
        DialogRun run(seed);
        std::string played;
        for (std::uint32_t step = 1; step <= kStepsPerRun; ++step) {
            played += "\n  " + std::to_string(step) + ": " + run.PlayStep();
            const std::string fault = run.Check();
            ASSERT_EQ(fault, "") << "seed " << seed << ", step " << step << " of:" << played;
        }
    }
}

}  // namespace
}  // namespace orvane
