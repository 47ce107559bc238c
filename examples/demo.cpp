// Starts the data model of an office printer and does with it what a print dialog does: reads the settings, changes
// them through handles, lets the printer's capabilities correct them, and takes the changes back.
//
// It says what the observers heard after each step, and ends with a failure status if the data model did not do as
// expected.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "OfficePrinterHost.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/ResolutionFeatureRef.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/CPException.h"
#include "orvane/SpecialPages/PageRange.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"
#include "orvane/SpecialPages/SpecialPagesSummaryItemList.h"

namespace {

using namespace orvane;

constexpr std::int32_t kTooManyCopies = 5000;
constexpr std::int32_t kFineDots = 1200;
constexpr std::uint32_t kNoSuchPage = 7;

/// What a dialog's observer hears of, a line for each changed setting.
class Listener final : public IObserver {
public:
    void ProcessNotification(const INotification& delivery, std::uint32_t /*priority*/) override {
        ForEachNotification<FeatureChangeNotification>(delivery, [this](const FeatureChangeNotification& change) {
            m_heard.push_back(Name(change.GetSettingIdWithContext()) + " changed");
        });
    }

    /// Prints what was heard since the last call, and forgets it.
    void Report() {
        for (const std::string& line : m_heard) {
            std::printf("    heard: %s\n", line.c_str());
        }
        if (m_heard.empty()) {
            std::printf("    heard nothing\n");
        }
        m_heard.clear();
    }

private:
    static std::string Name(const SettingIdentifier& path) {
        return path.GetDumpDisplayString(/*verbose=*/false, /*keywordForm=*/true).ToUtf8();
    }

    std::vector<std::string> m_heard;
};

int g_failures = 0;

void Expect(bool holds, const char* what) {
    if (!holds) {
        std::printf("UNEXPECTED: %s\n", what);
        ++g_failures;
    }
}

std::int32_t Copies(FeatureServices& services) {
    std::int32_t copies = 0;
    services.GetIntegerFeature(FEAT_COPIES).GetValue(copies);
    return copies;
}

/// The option, or else its default.
std::string Text(const OptionFeatureRef& option) {
    ValueId value;
    option.GetValue(value);
    return value.GetAsSemtraString().ToUtf8();
}

std::string Sides(FeatureServices& services) {
    return Text(services.GetOptionFeature(FEAT_SIDES_IMAGED));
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
            return "a sheet inserted after page " + std::to_string(row.GetStartingPage());
        case SpecialPageSummaryItem::OE_BACK_COVER: return "back cover";
    }
    return "?";
}

void Step(const char* title) {
    std::printf("\n%s\n", title);
}

}  // namespace

int main() {
    example::OfficePrinterHost host;
    Listener listener;
    for (const SettingIdentifier& setting :
         {SettingIdentifier(FEAT_COPIES), SettingIdentifier(FEAT_SIDES_IMAGED),
          SettingIdentifier(FEAT_PRINTER_RESOLUTION), SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE)}) {
        host.RegisterObserver(listener, SETTINGS_CURRENT, setting, FEAT_CHANGE_VALUE_CHANGED,
                              OBSERVER_PRIORITY_FEATURE_DEFAULT);
    }

    Step("A new job starts from the printer's defaults.");
    std::printf("    copies %d, sides %s\n", Copies(host), Sides(host).c_str());
    Expect(Copies(host) == 1 && Sides(host) == "one-sided", "the defaults are one one-sided copy");

    Step("The user asks for three two-sided copies.");
    host.GetIntegerFeature(FEAT_COPIES).SetValue(3);
    host.GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    listener.Report();
    std::printf("    copies %d, sides %s\n", Copies(host), Sides(host).c_str());
    Expect(Copies(host) == 3, "copies are 3");

    Step("... on bond paper, at the fine resolution.");
    const ListOfFeaturesRef media = host.GetListOfFeatures(FEAT_MEDIA_COL);
    media.GetOptionFeature(FEAT_MEDIA_TYPE).SetValue(VAL_MEDIA_TYPE_BOND);
    host.GetResolutionFeature(FEAT_PRINTER_RESOLUTION).SetValue(kFineDots, kFineDots, ResolutionValue::kDotsPerInch);
    listener.Report();

    Step("The first page is to be printed on labels; until then it shows the default of such pages.");
    OptionFeatureRef firstPageMedia =
        host.GetOptionFeature(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE));
    std::printf("    first page on %s\n", Text(firstPageMedia).c_str());
    firstPageMedia.SetValue(VAL_MEDIA_TYPE_LABELS);
    std::printf("    first page on %s\n", Text(firstPageMedia).c_str());
    Expect(Text(firstPageMedia) == "labels", "the first page is on labels");

    Step("A wrong kind of handle and a list position that does not exist are refused, and nothing changes.");
    try {
        host.GetOptionFeature(FEAT_COPIES);
        Expect(false, "an option handle on the copies is refused");
    } catch (const CPExceptionFeatureIsOfADifferentType& failure) {
        std::printf("    refused: %s\n", failure.what());
    }
    try {
        host.GetListOfValues(FEAT_PAGE_EXCEPTION).DeleteItem(kNoSuchPage);
        Expect(false, "a page that does not exist cannot be deleted");
    } catch (const CPExceptionIndexOutOfBounds& failure) {
        std::printf("    refused: %s\n", failure.what());
    }
    Expect(host.CanUndo(), "undo still works");

    Step("A script asks for more copies than the printer makes; validation brings them back within range.");
    host.GetIntegerFeature(FEAT_COPIES).SetValue(kTooManyCopies);
    listener.Report();
    const bool allSupported =
        host.ExecuteCapabilitiesValidationOnCurrentSettings(FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced);
    listener.Report();
    std::printf("    copies %d; every feature supported: %s\n", Copies(host), allSupported ? "yes" : "no");
    Expect(Copies(host) != kTooManyCopies, "validation corrects the copies");

    Step("Undo takes back the last change, and then all before it.");
    int undone = 0;
    while (host.CanUndo()) {
        host.UndoLastTransaction();
        ++undone;
        std::printf("    undone %d: copies %d, sides %s\n", undone, Copies(host), Sides(host).c_str());
    }
    listener.Report();
    Expect(Copies(host) == 1 && Sides(host) == "one-sided", "undo restores the defaults");

    Step("The job gets a blue front cover, pages 2-4 on yellow paper and a blue sheet after page 3.");
    SpecialPagesServices& special = host.GetSpecialPagesServices();
    SetColor(host, FEAT_FRONT_COVER, VAL_MEDIA_COLOR_BLUE);
    SelectedSpecialPageItems nothingSelected;
    const SettingIdentifier exception = special.InitializeAnExceptionCollectionForAddOrEdit(nothingSelected);
    SetColor(host, exception, VAL_MEDIA_COLOR_YELLOW);
    special.AddExceptions({PageRange(2, 4)}, exception);
    const SettingIdentifier insert = special.InitializeAnInsertCollectionForAddOrEdit(nothingSelected);
    SetColor(host, insert, VAL_MEDIA_COLOR_BLUE);
    special.AddInserts({3}, insert);
    SpecialPagesSummaryItemList rows;
    rows.PopulateFromSpecialPages(special, /*covers=*/true, /*exceptions=*/true, /*inserts=*/true);
    for (rows.ResetIndex(); rows.HasMoreItems();) {
        std::printf("    %s\n", Describe(rows.GetNextItem()).c_str());
    }
    Expect(rows.GetSize() == 3 && rows.GetNumberOfCoverSummaryItems() == 1 &&
               rows.GetNumberOfExceptionSummaryItems() == 1 && rows.GetNumberOfInsertSummaryItems() == 1,
           "the job has a cover, exception pages and an insert");

    std::printf("\n%s\n", g_failures == 0 ? "The data model did as expected." : "The data model went wrong.");
    return g_failures == 0 ? 0 : 1;
}
