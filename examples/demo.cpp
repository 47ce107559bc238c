// Starts the data model of an office printer and does with it what a print dialog does: reads the settings, changes
// them through handles, sees the printer's rules follow and grey out options, lets the printer's capabilities correct
// them, and takes the changes back. A setting that the job does not specify is shown as what the printer will use.
//
// It says what the observers heard after each step, and ends with a failure status if the data model did not do as
// expected.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "OfficePrinterHost.h"
#include "OfficePrinterRules.h"
#include "OfficePrinterXmlRules.h"
#include "ShownValue.h"
#include "orvane/FeatureRef/CapabilitiesNode.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/ResolutionFeatureRef.h"
#include "orvane/Notifications/EventNotification.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/CPException.h"
#include "orvane/SpecialPages/PageRange.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"
#include "orvane/SpecialPages/SpecialPagesSummaryItemList.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace {

using namespace orvane;

// Above the printer's range, so that validation has something to correct.
constexpr std::int32_t kTooManyCopies = 5000;
constexpr std::int32_t kFineDots = 1200;
// The demo has filled only item 0 of the exception list when it uses this position.
constexpr std::uint32_t kNoSuchPage = 7;
/// Grams per square metre: more than the duplex unit takes.
constexpr std::int32_t kHeavyPaper = 200;
/// Grams per square metre that the printer's file suggests for labels.
constexpr std::int32_t kLabelWeight = 120;
// Differs from the default of 1, so that the stored number and the shown one can be told apart.
constexpr std::int32_t kManyCopies = 141;

/// A job ticket that the user saved once, which says how many sides and nothing else.
constexpr const char* kSavedTicket =
    R"(<?xml version="1.0" encoding="UTF-8"?><jotif version="1.0" semtra-version="2.07">)"
    R"(<job-template-attributes><sides syntax="keyword">one-sided</sides></job-template-attributes></jotif>)";

// [snippet listener]
/// What a dialog's observer hears of, a line for each changed setting.
class Listener final : public IObserver {
public:
    // One delivery can bundle several notifications. Those about feature changes are picked out,
    // and only the name of the setting is kept; the steps read the values from the host
    // afterwards.
    void ProcessNotification(const INotification& delivery, std::uint32_t /*priority*/) override {
        ForEachNotification<FeatureChangeNotification>(delivery, [this](const FeatureChangeNotification& change) {
            m_heard.push_back(Name(change.GetSettingIdWithContext()) + " changed");
        });
    }
    // [end snippet listener]

    /// Prints what was heard since the last call, and forgets it.
    void Report() {
        for (const std::string& line : m_heard) {
            std::printf("    heard: %s\n", line.c_str());
        }
        // Silence is printed as well, so that a step without notifications can be told from one
        // that was not reported.
        if (m_heard.empty()) {
            std::printf("    heard nothing\n");
        }
        // Without this the next step would report the changes of this one again.
        m_heard.clear();
    }

private:
    static std::string Name(const SettingIdentifier& path) {
        return path.GetDumpDisplayString(/*verbose=*/false, /*keywordForm=*/true).ToUtf8();
    }

    std::vector<std::string> m_heard;
};

int g_failures = 0;

// Counts a failure and carries on, so that the remaining steps still run; main turns the count
// into the exit status.
void Expect(bool holds, const char* what) {
    if (!holds) {
        std::printf("UNEXPECTED: %s\n", what);
        ++g_failures;
    }
}

/// The copies as the dialog shows them: "3", or "1 (default)" when the job does not say.
std::string Copies(FeatureServices& services) {
    return example::ShownValue(services.GetIntegerFeature(FEAT_COPIES));
}

/// The option as the dialog shows it: "bond", or "stationery (default)" when the job does not say.
std::string Text(const OptionFeatureRef& option) {
    return example::ShownValue(option);
}

// Reads the stored weight and drops the handle's answer whether it is specified. The result is 0
// if the handle writes nothing.
std::int32_t Weight(const ListOfFeaturesRef& media) {
    std::int32_t weight = 0;
    media.GetIntegerFeature(FEAT_MEDIA_WEIGHT).GetValue(weight);
    return weight;
}

std::string Sides(FeatureServices& services) {
    return Text(services.GetOptionFeature(FEAT_SIDES_IMAGED));
}

/// The settings that undo brings back in the demo: the copies, the paper and the output bin.
std::string Job(FeatureServices& services) {
    // Colour and type are members of the media collection and are reached through its handle,
    // while the copies and the bin belong to the job itself.
    const ListOfFeaturesRef media = services.GetListOfFeatures(FEAT_MEDIA_COL);
    return "copies " + Copies(services) + ", " + Text(media.GetOptionFeature(FEAT_MEDIA_COLOR)) + " " +
           Text(media.GetOptionFeature(FEAT_MEDIA_TYPE)) + ", output bin " +
           Text(services.GetOptionFeature(FEAT_OUTPUT_DESTINATION));
}

/// The options as a dialog lists them, a greyed one in brackets, and what the information buttons explain; returns the
/// first explanation, if any.
std::string PrintOptions(const OptionFeatureRef& option) {
    // The loop reads the options through references, so the object they come from is held in a
    // named pointer until the loop is over.
    const std::unique_ptr<const OptionCapability> options = option.GetOptionCapabilities();
    std::string shown;
    std::string explained;
    for (std::int32_t i = 0; i < options->GetNumberOfValues(); ++i) {
        const OptionWithState& each = options->GetOptionWithState(static_cast<std::uint32_t>(i));
        const std::string name = each.GetValueId().GetAsSemtraString().ToUtf8();
        const InterpretedState& state = each.GetInterpretedState();
        // The space in front of a name also separates the list from its heading: with a enabled
        // and b disabled, the line reads "offered: a (b)".
        shown += " " + (state.IsDisabled() ? "(" + name + ")" : name);
        // The first text that is not empty wins. Options without an explanation leave it empty,
        // and the search goes on with the next one.
        if (explained.empty()) {
            explained = state.GetInfoBtnMsg().ToUtf8();
        }
    }
    std::printf("    offered:%s\n", shown.c_str());
    if (!explained.empty()) {
        std::printf("    why: %s\n", explained.c_str());
    }
    return explained;
}

/// Gives a special page, or the host collection of one, a colour of paper.
void SetColor(FeatureServices& services, const SettingIdentifier& page, tagValueEnum color) {
    services.GetListOfFeatures(page)
        .GetListOfFeatures(FEAT_MEDIA_COL)
        .GetOptionFeature(FEAT_MEDIA_COLOR)
        .SetValue(color);
}

/// A row of the dialog's list of special pages.
std::string Describe(const SpecialPageSummaryItem& row) {
    const std::string pages = row.GetPagesControlString().ToUtf8();
    switch (row.GetSamePageOrderEnum()) {
        case SpecialPageSummaryItem::OE_FRONT_COVER: return "front cover";
        case SpecialPageSummaryItem::OE_EXCEPTION: return "pages " + pages + " on their own paper";
        case SpecialPageSummaryItem::OE_INSERT:
            // The starting page of an insert is the page that it follows: an insert added for page
            // 3 reads "after page 3".
            return "a sheet inserted after page " + std::to_string(row.GetStartingPage());
        case SpecialPageSummaryItem::OE_BACK_COVER: return "back cover";
    }
    // The switch has no default label, which lets a compiler warn when an enumerator is not
    // handled; a value outside the four cases ends up here.
    return "?";
}

/// The job ticket of the host's current settings, laid out for reading.
std::string Ticket(example::OfficePrinterHost& host) {
    CPString text;
    // The translator fills the text, which is returned as UTF-8 bytes, so that tickets can be
    // compared, searched and imported again as plain strings.
    host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
                         AttributeTranslatorForXml::E_RAW_XML_OUTPUT, true);
    return text.utf8RawBytes();
}

// Prints line by line and drops the carriage return of a Windows line end. For "a\r\nb" the first
// round ends at 2, prints "a" and goes on at 3; the second finds no break, so the minimum gives
// the size, 4, and "b" is printed. A final line break adds no empty line, and an empty text prints
// nothing.
void PrintIndented(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::printf("    | %s\n", line.c_str());
        start = end + 1;
    }
}

void Step(const char* title) {
    std::printf("\n%s\n", title);
}

}  // namespace

// The steps share one host and one listener, and each starts from the job that the one before it
// left. Moving or removing a step therefore changes what the later checks have to expect.
int main() {
    // The printer builds some of its rules in code and reads the others from OfficePrinterRules.xml.
    // [snippet demo-start]
    example::OfficePrinterXmlRules rulesFromFile;
    // Declared after the file's rules and so destroyed before them: the host keeps a pointer to
    // that source and still calls it in its destructor.
    example::OfficePrinterHost host({&rulesFromFile});
    Listener listener;
    for (const SettingIdentifier& setting :
         {SettingIdentifier(FEAT_COPIES), SettingIdentifier(FEAT_SIDES_IMAGED),
          SettingIdentifier(FEAT_PRINTER_RESOLUTION), SettingIdentifier(FEAT_OUTPUT_DESTINATION),
          SettingIdentifier(FEAT_COLLATION), SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE),
          SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR)}) {
        // Registered once the host is up, so the changes made while it started are not heard. A
        // setting missing from the list, such as the paper weight, changes without a line in the
        // report.
        host.RegisterObserver(listener, SETTINGS_CURRENT, setting, FEAT_CHANGE_VALUE_CHANGED,
                              OBSERVER_PRIORITY_FEATURE_DEFAULT);
    }
    // [end snippet demo-start]

    Step("A new job starts from the printer's defaults.");
    std::printf("    copies %s, sides %s\n", Copies(host).c_str(), Sides(host).c_str());
    // The two defaults look different because the job leaves the copies unspecified, which adds
    // the mark, but specifies the sides, which are shown plain.
    Expect(Copies(host) == "1 (default)" && Sides(host) == "one-sided", "the defaults are one one-sided copy");

    Step("The user asks for three two-sided copies.");
    host.GetIntegerFeature(FEAT_COPIES).SetValue(3);
    host.GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    listener.Report();
    std::printf("    copies %s, sides %s\n", Copies(host).c_str(), Sides(host).c_str());
    Expect(Copies(host) == "3", "copies are 3");

    Step("... on bond paper, at the fine resolution.");
    // The later steps keep using this handle to set the paper's weight and to get the handles for
    // its type and colour.
    const ListOfFeaturesRef media = host.GetListOfFeatures(FEAT_MEDIA_COL);
    media.GetOptionFeature(FEAT_MEDIA_TYPE).SetValue(VAL_MEDIA_TYPE_BOND);
    host.GetResolutionFeature(FEAT_PRINTER_RESOLUTION).SetValue(kFineDots, kFineDots, ResolutionValue::kDotsPerInch);
    listener.Report();

    Step(
        "Some pages are to be printed on labels: a first exception, whose pages are every page until others are given,"
        " shows the default of such pages until then.");
    // The path leads to item 0 of the exception list, then to its media collection and the type in
    // it. Nothing has been set there yet, so the first line printed shows a default, and the one
    // after SetValue shows the job's own value.
    OptionFeatureRef exceptionMedia =
        host.GetOptionFeature(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE));
    std::printf("    exception pages on %s\n", Text(exceptionMedia).c_str());
    exceptionMedia.SetValue(VAL_MEDIA_TYPE_LABELS);
    std::printf("    exception pages on %s\n", Text(exceptionMedia).c_str());
    Expect(Text(exceptionMedia) == "labels", "the exception pages are on labels");

    Step("A wrong kind of handle and a list position that does not exist are refused, and nothing changes.");
    try {
        // Asking for the handle is what has to fail, so the result is not used. The line below
        // runs only if no exception came.
        host.GetOptionFeature(FEAT_COPIES);
        Expect(false, "an option handle on the copies is refused");
    } catch (const CPExceptionFeatureIsOfADifferentType& failure) {
        std::printf("    refused: %s\n", failure.what());
    }
    try {
        // The catch names the expected exception type; a different one would pass through and end
        // the program.
        host.GetListOfValues(FEAT_PAGE_EXCEPTION).DeleteItem(kNoSuchPage);
        Expect(false, "a page that does not exist cannot be deleted");
    } catch (const CPExceptionIndexOutOfBounds& failure) {
        std::printf("    refused: %s\n", failure.what());
    }
    // The two refused calls must not have cost the job its recorded changes.
    Expect(host.CanUndo(), "undo still works");

    Step(
        "The printer's rules. On yellow labels the job can only be one-sided, and the dialog says why; and since the "
        "job holds its media already, labels suggest their own weight.");
    OptionFeatureRef mediaColor = media.GetOptionFeature(FEAT_MEDIA_COLOR);
    OptionFeatureRef mediaType = media.GetOptionFeature(FEAT_MEDIA_TYPE);
    // The job is two-sided on bond paper at this point. The colour is set before the type, so the
    // paper is already yellow when labels replace the bond, and the undo step further down counts
    // on that yellow.
    mediaColor.SetValue(VAL_MEDIA_COLOR_YELLOW);
    mediaType.SetValue(VAL_MEDIA_TYPE_LABELS);
    host.NotifyObservers();
    listener.Report();
    std::printf("    sides %s, paper of %d g/m2\n", Sides(host).c_str(), Weight(media));
    const std::string why = PrintOptions(host.GetOptionFeature(FEAT_SIDES_IMAGED));
    Expect(Sides(host) == "one-sided", "labels make the job one-sided");
    // This weight is suggested by a rule from the file, not by one built in code, so the check
    // also shows that the file was imported.
    Expect(Weight(media) == kLabelWeight, "labels suggest their own weight");
    // The rule's message is wide text and the explanation is UTF-8, so the message is converted
    // before they are compared.
    Expect(why == CXString(example::kOneSidedOnlyMessage).ToUtf8(), "the greyed options say why");

    Step("Envelopes come out of the top bin or the finisher: they go to the top bin, and the automatic one is greyed.");
    mediaType.SetValue(VAL_MEDIA_TYPE_ENVELOPE);
    host.NotifyObservers();
    listener.Report();
    // A bin that the job left to the printer would read "(default)". The plain "top" expected
    // below therefore means that the rule has specified the bin in the job.
    const std::string bin = Text(host.GetOptionFeature(FEAT_OUTPUT_DESTINATION));
    std::printf("    output bin %s\n", bin.c_str());
    const std::string whyThisBin = PrintOptions(host.GetOptionFeature(FEAT_OUTPUT_DESTINATION));
    Expect(bin == "top", "envelopes go to the top bin");
    Expect(whyThisBin == CXString(example::kEnvelopeBinsMessage).ToUtf8(), "the greyed bin says why");

    Step("Bond paper is preferably white: choosing it makes the paper white.");
    // The paper is still yellow from the labels step, so white can only come from the preference
    // that goes with bond.
    mediaType.SetValue(VAL_MEDIA_TYPE_BOND);
    host.NotifyObservers();
    listener.Report();
    std::printf("    %s %s paper\n", Text(mediaColor).c_str(), Text(mediaType).c_str());
    Expect(Text(mediaColor) == "white", "bond paper is white");

    Step("One undo takes back the bond paper, and the white that came with it.");
    // The white was set by a rule in answer to the bond, and it has to be part of the same
    // transaction. Were it recorded apart, one undo would leave the bond paper or the wrong colour
    // behind.
    host.UndoLastTransaction();
    host.NotifyObservers();
    listener.Report();
    std::printf("    %s %s\n", Text(mediaColor).c_str(), Text(mediaType).c_str());
    Expect(Text(mediaType) == "envelope" && Text(mediaColor) == "yellow", "undo brings back the yellow envelopes");

    Step("A script asks for more copies than the printer makes; validation brings them back within range.");
    host.GetIntegerFeature(FEAT_COPIES).SetValue(kTooManyCopies);
    // Reporting here keeps the request for 5000 copies apart from what validation changes, which
    // the next report shows.
    listener.Report();
    const bool allSupported =
        host.ExecuteCapabilitiesValidationOnCurrentSettings(FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced);
    listener.Report();
    std::printf("    copies %s; every feature supported: %s\n", Copies(host).c_str(), allSupported ? "yes" : "no");
    // Asks only that the 5000 is gone, not which number took its place.
    Expect(Copies(host) != std::to_string(kTooManyCopies), "validation corrects the copies");

    Step("Pages 2 and 5-6 are on blue paper. The job ticket goes out, and the printer's data model reads it.");
    SpecialPagesServices& specialPages = host.GetSpecialPagesServices();
    // With an empty selection the call below prepares a new exception instead of opening an
    // existing one.
    SelectedSpecialPageItems noSelection;
    // The returned path names a collection that holds the settings until pages are given to them,
    // so the colour is set through it before AddExceptions is called.
    const SettingIdentifier bluePages = specialPages.InitializeAnExceptionCollectionForAddOrEdit(noSelection);
    host.GetListOfFeatures(bluePages)
        .GetListOfFeatures(FEAT_MEDIA_COL)
        .GetOptionFeature(FEAT_MEDIA_COLOR)
        .SetValue(VAL_MEDIA_COLOR_BLUE);
    // The ranges are given out of page order on purpose of the call, not of the job: both go in
    // together and share the one collection of settings.
    specialPages.AddExceptions({PageRange(5, 6), PageRange(2, 2)}, bluePages);
    host.NotifyObservers();
    listener.Report();
    const std::string ticket = Ticket(host);
    PrintIndented(ticket);
    // A second data model with settings of its own. It is made without the further source, so the
    // rules from the file are not in it.
    example::OfficePrinterHost printer;
    printer.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ImportFromString(CPString(ticket), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_REPLACE);
    printer.NotifyObservers();
    std::printf("    the printer's data model: copies %s, sides %s\n", Copies(printer).c_str(), Sides(printer).c_str());
    // The whole text is compared, so a setting that is lost, added or written differently on the
    // way through the second model shows up here.
    Expect(Ticket(printer) == ticket, "the printer's data model writes the same ticket");

    Step("The user asks for two copies. Undo takes back that change, and only that one.");
    host.GetIntegerFeature(FEAT_COPIES).SetValue(2);
    std::printf("    changed: %s\n", Job(host).c_str());
    listener.Report();
    host.UndoLastTransaction();
    std::printf("    undone:  %s; more to undo: %s\n", Job(host).c_str(), host.CanUndo() ? "yes" : "no");
    listener.Report();
    // The copies read "1" without the default mark, so they are specified: it is the value that
    // validation put in place of 5000, and the undo restores it.
    Expect(Copies(host) == "1" && Text(mediaType) == "envelope", "undo takes back the copies only");
    // Earlier steps changed much more than the copies, yet after a single undo nothing is left to
    // take back.
    Expect(!host.CanUndo(), "undo keeps one step");

    Step(
        "The rules from the printer's file. Heavy paper takes the job back to one side; stapling sends it to the "
        "finisher, which collates, and the bin and the collation are greyed while it does.");
    OptionFeatureRef collation = host.GetOptionFeature(FEAT_COLLATION);
    // Uncollated and two-sided are chosen first so that the rules have something to correct;
    // otherwise the checks below could pass without them.
    collation.SetValue(VAL_UNCOLLATED);
    // The job is on envelopes here, and choosing two sides gives up that medium under the
    // restriction built in code.
    host.GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    media.GetIntegerFeature(FEAT_MEDIA_WEIGHT).SetValue(kHeavyPaper);
    // Finishings are a list, so stapling is added as a new item instead of replacing a value.
    host.GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(VAL_FIN_1_STAPLE_TL);
    host.NotifyObservers();
    listener.Report();
    const std::string finishedBin = Text(host.GetOptionFeature(FEAT_OUTPUT_DESTINATION));
    // Asks for the state of the setting as a whole, whereas PrintOptions looks at its options one
    // by one.
    const bool binGreyed =
        host.GetOptionFeature(FEAT_OUTPUT_DESTINATION).GetCapabilities()->GetInterpretedState().IsDisabled();
    const bool collationGreyed = collation.GetCapabilities()->GetInterpretedState().IsDisabled();
    std::printf("    sides %s, output bin %s %s, %s %s\n", Sides(host).c_str(), finishedBin.c_str(),
                binGreyed ? "and greyed" : "and not greyed", Text(collation).c_str(),
                collationGreyed ? "and greyed" : "and not greyed");
    Expect(Sides(host) == "one-sided", "heavy paper is printed on one side");
    Expect(finishedBin == "finisher-tray" && binGreyed, "stapled jobs go to the finisher");
    Expect(Text(collation) == "collated" && collationGreyed, "the finisher collates");
    Step("The job gets a blue front cover, pages 2-4 on yellow paper and a blue sheet after page 3.");
    // The host keeps one such object, so this is the same as specialPages above and the exceptions
    // made earlier are still in it.
    SpecialPagesServices& special = host.GetSpecialPagesServices();
    // The front cover has a fixed place in the job and is set directly, while exceptions and
    // inserts first need a collection and then pages.
    SetColor(host, FEAT_FRONT_COVER, VAL_MEDIA_COLOR_BLUE);
    SelectedSpecialPageItems nothingSelected;
    const SettingIdentifier exception = special.InitializeAnExceptionCollectionForAddOrEdit(nothingSelected);
    SetColor(host, exception, VAL_MEDIA_COLOR_YELLOW);
    // The new range overlaps what is there: page 2 was on blue paper, and pages 3 and 4 belonged
    // to the first exception, which covers the whole job. Yellow takes over 2-4, so page 1, pages
    // 5-6 and pages 7-9999 remain as separate rows.
    special.AddExceptions({PageRange(2, 4)}, exception);
    const SettingIdentifier insert = special.InitializeAnInsertCollectionForAddOrEdit(nothingSelected);
    SetColor(host, insert, VAL_MEDIA_COLOR_BLUE);
    special.AddInserts({3}, insert);
    SpecialPagesSummaryItemList rows;
    // Between the covers the rows follow the starting page and not the kind: the exception from
    // page 2 comes first, then the insert at 3, then the exception from 5.
    rows.PopulateFromSpecialPages(special, /*covers=*/true, /*exceptions=*/true, /*inserts=*/true);
    std::string summary;
    // GetNextItem also moves on to the following row, so it is called once in each round and its
    // result is kept.
    for (rows.ResetIndex(); rows.HasMoreItems();) {
        const std::string row = Describe(rows.GetNextItem());
        std::printf("    %s\n", row.c_str());
        summary += summary.empty() ? row : "; " + row;
    }
    // The pages on labels and on blue paper from before keep what pages 2-4 leave them.
    Expect(summary ==
               "front cover; pages 1 on their own paper; pages 2-4 on their own paper; a sheet inserted after page 3; "
               "pages 5-6 on their own paper; pages 7-9999 on their own paper",
           "the job has a cover, pages 2-4 among the exception pages it had, and an insert");

    Step(
        "The user asks for 141 copies, then opens a ticket saved with the sides alone. The ticket leaves the copies "
        "unspecified: they stay stored, but the job carries none and the printer prints one, which the dialog shows.");
    host.GetIntegerFeature(FEAT_COPIES).SetValue(kManyCopies);
    // Empties the listener before the import, so that the change to 141 copies is not mistaken for
    // an effect of the ticket.
    listener.Report();
    // The two events enclose the import, so their order matters: whoever listens for them learns
    // that it is about to start and that it is over.
    host.ProcessEvent(EventNotification(EVENT_PRE_IMPORT_JOTIF));
    host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ImportFromString(CPString(kSavedTicket), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_REPLACE);
    host.ProcessEvent(EventNotification(EVENT_POST_IMPORT_JOTIF));
    host.NotifyObservers();
    listener.Report();
    std::int32_t stored = 0;
    // The handle writes the stored number even when it answers that it is not specified, so 141
    // can be printed beside the 1 that the dialog shows.
    const bool specified = host.GetIntegerFeature(FEAT_COPIES).GetValue(stored);
    std::printf("    stored %d copies, specified: %s; the dialog shows copies %s, sides %s, output bin %s\n", stored,
                specified ? "yes" : "no", Copies(host).c_str(), Sides(host).c_str(),
                Text(host.GetOptionFeature(FEAT_OUTPUT_DESTINATION)).c_str());
    Expect(!specified && Copies(host) == "1 (default)", "the dialog shows the copies that the printer prints");
    // Looks for the start of the element, so that it would be found with or without attributes.
    Expect(Ticket(host).find("<copies") == std::string::npos, "the job carries no copies");

    std::printf("\n%s\n", g_failures == 0 ? "The data model did as expected." : "The data model went wrong.");
    // A script that runs the demo can tell from the exit status whether a check failed.
    return g_failures == 0 ? 0 : 1;
}
