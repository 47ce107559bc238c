/*
 * Drives page exceptions through the services of a printer host and checks two sides: the rows
 * that Summary lists, and the pages and item counts that StoredPages and ItemsOf read from the
 * settings. An edit goes through a host collection, which is prepared behind the stored
 * exceptions, filled with settings and then used up by an add, an edit or a cancel. Tests that
 * write straight to the settings must reinitialize the services or notify the observers before the
 * rows show it. Pages added with the settings of a stored exception join it, so one stored item
 * can give several rows.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SpecialPagesFixture.h"
#include "orvane/Attributes/RangeOfInteger.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Notifications/EventObserverManager.h"
#include "orvane/Platform/CPException.h"
#include "orvane/SpecialPages/ExceptionItem.h"
#include "orvane/SpecialPages/ExceptionList.h"
#include "orvane/SpecialPages/ExceptionSummaryItem.h"

namespace orvane {
namespace {

class Exceptions : public SpecialPagesFixture {
protected:
    /// The printer gives every new exception its pages; a foreign document can still leave one without them.
    void DropPages(std::uint32_t exception) {
        // Clears just the specified flag, so the exception still counts in ItemsOf although it can
        // no longer be read as an ExceptionItem.
        Current().SetIsSpecified(SettingIdentifier(FEAT_PAGE_EXCEPTION, exception, FEAT_EXCEPTION_PAGE_RANGE), false);
    }
};

// Pages 4-5 lie inside 1-10, so the older exception is cut in two. Both halves stay in item 0 and
// keep its color, which is why one stored exception gives two rows.
TEST_F(Exceptions, ANewRangeTakesItsPagesFromTheOthers) {
    AddException("1-10", kBlue);
    AddException("4-5", kYellow);
    EXPECT_EQ(Summary(), "1-3 blue, 4-5 yellow, 6-10 blue");
    EXPECT_EQ(StoredPages(0), "1-3,6-10");
}

// The added 4-8 overlaps 1-5 of the same color and grows it to 1-8. Page 8 is taken from the
// yellow 8-9, which keeps page 9.
TEST_F(Exceptions, PagesWithTheSettingsOfAnExceptionJoinIt) {
    AddException("1-5", kBlue);
    AddException("8-9", kYellow);
    AddException("4-8", kBlue);
    EXPECT_EQ(Summary(), "1-8 blue, 9 yellow");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_EXCEPTION), 2U);  // The host collection is gone, and nothing was made.
}

// White 1-9 covers both older exceptions completely. Neither keeps a page, so both leave the
// settings and the count drops to the one new item.
TEST_F(Exceptions, AnExceptionLeftWithoutPagesIsDeleted) {
    AddException("1-5", kBlue);
    AddException("8-9", kYellow);
    AddException("1-9", kWhite);
    EXPECT_EQ(Summary(), "1-9 white");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_EXCEPTION), 1U);
}

TEST_F(Exceptions, TheHostCollectionIsLeftOutUntilTheEditEnds) {
    AddException("1-2", kBlue);
    AddException("5", kYellow);
    // Two exceptions occupy indexes 0 and 1, so the host collection is made at index 2. It exists
    // in the settings from here on, though the list does not count it.
    const SettingIdentifier host = PrepareException(kWhite);
    EXPECT_EQ(host, SettingIdentifier(FEAT_PAGE_EXCEPTION, 2));
    EXPECT_EQ(Services().GetExceptions().GetSize(), 2U);
    EXPECT_EQ(Summary(), "1-2 blue, 5 yellow");
    Current().SetListOfRangeValues(SettingIdentifier(host, FEAT_EXCEPTION_PAGE_RANGE), {RangeOfInteger(7, 7)});
    Services().ReinitializeFromSettings();  // Even with pages the collection being edited is no special page.
    EXPECT_EQ(Summary(), "1-2 blue, 5 yellow");

    // Cancelling must do two things: delete the collection from the settings, which brings the
    // count back to 2, and withdraw its designation as host. A designation left behind would keep
    // hiding whatever exception later took index 2.
    Services().RemoveExceptionCollectionforAddOrEditDueToCancelOrError(host);
    EXPECT_EQ(ItemsOf(FEAT_PAGE_EXCEPTION), 2U);
    EXPECT_FALSE(Services().GetExceptions().IsHostDesignated());
}

TEST_F(Exceptions, AnAddWithoutPagesOnlyEndsTheEdit) {
    AddException("3", kBlue);
    // The yellow collection is already in the settings when the add receives no ranges. It has to
    // be deleted here too, or it would stay behind as a second exception.
    Services().AddExceptions({}, PrepareException(kYellow));
    EXPECT_EQ(Summary(), "3 blue");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_EXCEPTION), 1U);
}

TEST_F(Exceptions, StoredRangesMergeWhenReadAndStayAsStoredUntilWritten) {
    // The ranges are deliberately out of order, and 1-3 touches 4-6. Reading sorts them and joins
    // neighbors, so the rows show 1-6 and 9, while the stored text keeps its original order and
    // pieces.
    Current().SetListOfRangeValues(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_EXCEPTION_PAGE_RANGE),
                                   {RangeOfInteger(9, 9), RangeOfInteger(1, 3), RangeOfInteger(4, 6)});
    SetColor(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0), kBlue);
    Services().ReinitializeFromSettings();
    EXPECT_EQ(Summary(), "1-6 blue, 9 blue");
    EXPECT_EQ(StoredPages(0), "9-9,1-3,4-6");

    // The same color makes page 12 join item 0, and that write replaces the stored ranges with the
    // sorted and merged ones.
    AddException("12", kBlue);
    EXPECT_EQ(StoredPages(0), "1-6,9-9,12-12");
}

TEST_F(Exceptions, PagesBeyondTheLargestStorableNumberKeepTheirOrder) {
    // The upper end is the largest unsigned 32-bit number, but the settings keep signed 32-bit
    // integers. The stored end is therefore lowered to 2147483647, the largest value that fits.
    AddException("1-4294967295", kBlue);
    EXPECT_EQ(StoredPages(0), "1-2147483647");
    AddException("5", kYellow);  // Every later rebuild reads the stored pages again.
    EXPECT_EQ(Summary(), "1-4 blue, 5 yellow, 6-2147483647 blue");

    // Both ends lie above the storable limit, yet the new row shows them in full and sorts behind
    // the row that ends at 2147483647.
    AddException("3000000000-3000000005", kWhite);
    EXPECT_EQ(Summary(), "1-4 blue, 5 yellow, 6-2147483647 blue, 3000000000-3000000005 white");
}

TEST_F(Exceptions, AnExceptionWithoutPagesHasNoRow) {
    AddException("2", kBlue);
    SetColor(SettingIdentifier(FEAT_PAGE_EXCEPTION, 1), kYellow);
    Current().SetIsSpecified(SettingIdentifier(FEAT_PAGE_EXCEPTION, 1), true, true);
    DropPages(1);
    Services().ReinitializeFromSettings();
    // The list skips the exception that cannot be loaded instead of passing the failure on.
    // Constructing the item directly, as below, does throw, and a path that belongs to an insert
    // gives a different exception type from missing pages.
    EXPECT_EQ(Services().GetExceptions().GetSize(), 1U);
    EXPECT_EQ(Summary(), "2 blue");
    EXPECT_THROW(ExceptionItem(Current(), 1U), CPExceptionFeatureNotFound);
    EXPECT_THROW(ExceptionItem(Current(), SettingIdentifier(FEAT_PAGE_INSERT, 0)), CPExceptionInappropriateAttributeId);
}

TEST_F(Exceptions, AnExceptionWhosePagesEndBeforeTheyBeginHasNoRow) {
    AddException("2", kBlue);
    AddException("5", kYellow);
    // Page numbers are unsigned, so -3 is read as 4294967293. That is greater than 4, and the
    // range is refused for its order, not for its sign.
    Current().SetListOfRangeValues(SettingIdentifier(FEAT_PAGE_EXCEPTION, 1, FEAT_EXCEPTION_PAGE_RANGE),
                                   {RangeOfInteger(-3, 4)});
    Services().ReinitializeFromSettings();
    EXPECT_EQ(Summary(), "2 blue");
    EXPECT_THROW(ExceptionItem(Current(), 1U), CPExceptionFromGreaterThanToRange);
}

TEST_F(Exceptions, FailuresNameWhatFailedAndWhere) {
    AddException("2", kBlue);
    Current().SetIsSpecified(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_EXCEPTION_PAGE_RANGE), false);
    // Runs the callable and returns the message together with the function name from the debug
    // context. If nothing is thrown the pair is empty, so the comparisons that follow fail instead
    // of passing unnoticed.
    const auto failure = [](const auto& raise) -> std::pair<std::string, std::string> {
        try {
            raise();
        } catch (const CPException& caught) {
            return {caught.what(), caught.GetDebugContext().GetFunctionName()};
        }
        return {};
    };
    const auto reversed = failure([] { PageRange(5, 4); });
    EXPECT_EQ(reversed.first, "PageRange::SetRange(): From (5) > To (4)!");
    EXPECT_EQ(reversed.second, "PageRange::SetRange");

    const auto wrongPath = failure([&] { ExceptionItem(Current(), SettingIdentifier(FEAT_PAGE_INSERT, 0)); });
    // Only the beginning and the end of the message are compared, because the part between them is
    // the name of the feature.
    EXPECT_THAT(wrongPath.first, testing::StartsWith("Expecting a leaf FeatureId of '"));
    EXPECT_THAT(wrongPath.first, testing::EndsWith("'. Cannot construct the ExceptionItem."));
    EXPECT_EQ(wrongPath.second, "ExceptionItem::ExceptionItem");

    // Page ranges are looked up while the item loads, so the reported function is
    // ReinitializeFromSettings and not the constructor that was called.
    const auto noPages = failure([&] { ExceptionItem(Current(), 0U); });
    EXPECT_THAT(noPages.first, testing::StartsWith("The specified page range feature, '"));
    EXPECT_THAT(noPages.first, testing::EndsWith("', can't be found. Cannot construct the ExceptionItem."));
    EXPECT_EQ(noPages.second, "ExceptionItem::ReinitializeFromSettings");
}

TEST_F(Exceptions, EditingOneRowMovesItsPagesAndSettings) {
    AddException("1-5", kBlue);
    AddException("8-9", kYellow);
    SelectedSpecialPageItems row = Select({0});
    const SettingIdentifier host = Services().InitializeAnExceptionCollectionForAddOrEdit(row);
    EXPECT_EQ(ColorName(host), "blue");  // The host collection starts as a copy of the row's exception.
    SetColor(host, kYellow);
    // The ranges replace the pages of the row, so 1, 4 and 5 end up in no exception. With its new
    // color 2-3 matches the yellow exception and joins it, and the emptied blue one is deleted,
    // which leaves one item with two rows.
    Services().EditAndCreateExceptions(row, Ranges("2-3"), host);
    EXPECT_EQ(Summary(), "2-3 yellow, 8-9 yellow");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_EXCEPTION), 1U);
}

TEST_F(Exceptions, EditingSeveralRowsGivesEachTheHostSettingsAndKeepsTheOtherPages) {
    AddException("1-5,12", kBlue);
    AddException("6-7", kWhite);
    AddException("8-9", kYellow);
    // The rows are 1-5 blue, 6-7 white, 8-9 yellow and 12 blue, so this selects 1-5 and 8-9. The
    // first shares its exception with page 12, which is not selected.
    SelectedSpecialPageItems rows = Select({0, 2});
    const SettingIdentifier host = Services().InitializeAnExceptionCollectionForAddOrEdit(rows);
    EXPECT_EQ(ColorName(host), "plain");  // What the two rows do not share is left unspecified.
    SetColor(host, kYellow);
    // With several rows selected the ranges passed in are not applied: 1-5 and 8-9 keep their own
    // pages and 1-20 appears nowhere. The blue exception survives with page 12 alone.
    Services().EditAndCreateExceptions(rows, Ranges("1-20"), host);
    EXPECT_EQ(Summary(), "1-5 yellow, 6-7 white, 8-9 yellow, 12 blue");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_EXCEPTION), 3U);
}

TEST_F(Exceptions, EditingSeveralRowsLeavesTheirPaperUnspecifiedWhenTheHostDoes) {
    AddException("1-2", kBlue);
    AddException("5", kYellow);
    // The two exceptions get different papers, so that the check at the end can tell whether each
    // kept its own value or received one from the other.
    Current().SetOptionValue(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA), VAL_MEDIA_ISO_A4_WHITE);
    Current().SetOptionValue(SettingIdentifier(FEAT_PAGE_EXCEPTION, 1, FEAT_MEDIA), VAL_MEDIA_NA_LETTER_WHITE);
    SelectedSpecialPageItems rows = Select({0, 1});
    const SettingIdentifier host = Services().InitializeAnExceptionCollectionForAddOrEdit(rows);
    Current().SetIsSpecified(SettingIdentifier(host, FEAT_MEDIA), false);
    Services().EditAndCreateExceptions(rows, {}, host);
    ASSERT_EQ(Summary(), "1-2 blue, 5 yellow");

    // Checks the state and returns the value, because the two are independent: an unspecified
    // feature can still hold a value. Without a readable value it returns a value-initialized
    // enum, so the null pointer is never followed.
    const auto paperOf = [&](const ExceptionItem& item) {
        Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
        const auto paper =
            Current().GetOptionValueAttributeId(SettingIdentifier(item.GetFeatureIdWithContext(), FEAT_MEDIA), state);
        EXPECT_EQ(state, Settings::SSET_UNSPECIFIED);  // The value stays, no longer specified.
        const ValueId* value = paper != nullptr ? paper->As<ValueId>() : nullptr;
        return value != nullptr ? value->GetValueEnum() : tagValueEnum{};
    };
    const auto& items = Services().GetExceptions().GetItems();
    // Stops the test here if an item is missing, since the lines below index the vector without a
    // check.
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(paperOf(*items[0]), VAL_MEDIA_ISO_A4_WHITE);
    EXPECT_EQ(paperOf(*items[1]), VAL_MEDIA_NA_LETTER_WHITE);
}

TEST_F(Exceptions, FeaturesExcludedFromTheCopyNeitherSeparateNorTravel) {
    Settings::ExcludedSettings excluded;
    // From here on paper plays no part in deciding whether two exceptions are equal, and it is not
    // copied out of a host collection.
    excluded.emplace_back(std::make_unique<FeatureId>(FEAT_MEDIA));
    Services().AddExceptionFeaturesToExcludeFromUICopy(excluded);
    const auto paper = [&](std::uint32_t index) {
        return Current().IsSpecified(SettingIdentifier(FEAT_PAGE_EXCEPTION, index, FEAT_MEDIA));
    };
    AddException("1-2", kBlue);
    Current().SetOptionValue(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA), VAL_MEDIA_ISO_A4_WHITE);

    SettingIdentifier host = PrepareException(kBlue);
    Current().SetOptionValue(SettingIdentifier(host, FEAT_MEDIA), VAL_MEDIA_NA_LETTER_WHITE);
    // The host holds Letter and item 0 holds A4, but both are blue. With paper excluded they count
    // as equal, so page 5 joins item 0 and no second item is made.
    Services().AddExceptions(Ranges("5"), host);  // Apart from the paper, the settings of the first.
    EXPECT_EQ(Summary(), "1-2 blue, 5 blue");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_EXCEPTION), 1U);

    host = PrepareException(kYellow);
    Current().SetOptionValue(SettingIdentifier(host, FEAT_MEDIA), VAL_MEDIA_NA_LETTER_WHITE);
    // Yellow matches no stored exception, so a new one is made at index 1. The host's Letter paper
    // is not carried over, and the new exception has no specified paper.
    Services().AddExceptions(Ranges("7"), host);
    EXPECT_EQ(Summary(), "1-2 blue, 5 blue, 7 yellow");
    EXPECT_FALSE(paper(1));

    SelectedSpecialPageItems rows = Select({0, 2});
    host = Services().InitializeAnExceptionCollectionForAddOrEdit(rows);
    SetColor(host, kWhite);
    Current().SetOptionValue(SettingIdentifier(host, FEAT_MEDIA), VAL_MEDIA_NA_LETTER_WHITE);
    // The selected rows are 1-2 blue and 7 yellow; page 5 stays in the blue exception. Both
    // selected rows turn white, but each keeps the paper state of the exception it came from:
    // specified for 1-2, unspecified for 7.
    Services().EditAndCreateExceptions(rows, {}, host);
    EXPECT_EQ(Summary(), "1-2 white, 5 blue, 7 white");
    const auto& items = Services().GetExceptions().GetItems();
    ASSERT_EQ(items.size(), 3U);
    EXPECT_TRUE(paper(items[1]->GetIndexInSettings()));  // Kept from the blue exception, not the host's letter.
    EXPECT_FALSE(paper(items[2]->GetIndexInSettings()));
}

TEST_F(Exceptions, EditingWithoutARowOnlyDeletesTheHostCollection) {
    AddException("4", kBlue);
    SelectedSpecialPageItems none;
    const SettingIdentifier host = PrepareException(kYellow);
    // The range 1-9 covers the blue page 4, so applying it would show in the summary. With no row
    // to edit, it is ignored.
    Services().EditAndCreateExceptions(none, Ranges("1-9"), host);
    EXPECT_EQ(Summary(), "4 blue");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_EXCEPTION), 1U);
}

TEST_F(Exceptions, DeletingRowsDeletesTheirPagesAndAnEmptiedException) {
    AddException("1-2,5", kBlue);
    AddException("7", kYellow);
    EXPECT_EQ(Services().GetExceptions().GetTotalPageRanges(), 3U);  // One per row.
    // Selects 1-2 and 7. The blue exception still has page 5 and stays, while the yellow one loses
    // its only page and is deleted with it.
    SelectedSpecialPageItems rows = Select({0, 2});
    Services().DeleteItems(rows);
    EXPECT_EQ(Summary(), "5 blue");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_EXCEPTION), 1U);
    EXPECT_EQ(Services().GetExceptions().GetTotalPageRanges(), 1U);

    ExceptionList& exceptions = Services().GetOrCreateExceptions();
    EXPECT_FALSE(exceptions.DeleteItems({}));
    // Page 8 is written without telling the list. Its row below proves that the settings were read
    // again, even though the deletion itself found nothing and returned false.
    Current().SetListOfRangeValues(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_EXCEPTION_PAGE_RANGE),
                                   {RangeOfInteger(5, 5), RangeOfInteger(8, 8)});
    const ExceptionSummaryItem stale(*exceptions.GetItems().front(), PageRange(1, 2));  // Pages no longer held.
    EXPECT_FALSE(exceptions.DeleteItems({&stale}));
    EXPECT_EQ(Summary(), "5 blue, 8 blue");  // Rebuilt from the settings all the same.
    Services().DeleteAllItems();
    EXPECT_EQ(Summary(), "");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_EXCEPTION), 0U);
}

TEST_F(Exceptions, TheListRebuildsOnAChangeOfTheWholeListOnly) {
    AddException("1-2", kBlue);
    // The address is only compared, never followed. An unchanged address shows that the list kept
    // its items and did not build new ones.
    const ExceptionItem* item = Services().GetExceptions().GetItems().front().get();
    SetColor(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0), kYellow);
    Host().NotifyObservers();
    EXPECT_EQ(Services().GetExceptions().GetItems().front().get(), item);  // Rows on the item stay valid.
    Settings& defaults = Defaults().GetSettings(DEFAULT_SETTINGS_ACTIVE);
    defaults.SetListOfRangeValues(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_EXCEPTION_PAGE_RANGE),
                                  {RangeOfInteger(4, 4)});
    defaults.DeleteAllValues(FEAT_PAGE_EXCEPTION);  // The same list, in other settings.
    Host().NotifyObservers();
    EXPECT_EQ(Services().GetExceptions().GetItems().front().get(), item);

    // Now the whole feature changes in the settings the list was built on, and this is the change
    // it answers by rebuilding.
    Current().DeleteAllValues(FEAT_PAGE_EXCEPTION);
    Host().NotifyObservers();
    EXPECT_EQ(Services().GetExceptions().GetSize(), 0U);
}

TEST_F(Exceptions, AListOfSettingsPreparedForExportNeverRegisters) {
    AddException("1-2", kBlue);
    // Declared outside the loop so that it outlives both copies of the settings and the lists made
    // on them.
    EventObserverManager events{L"Events of the copies"};
    for (const auto& [instance, follows] : {std::pair{SETTINGS_FOR_EXPORT, false}, std::pair{SETTINGS_TEMP, true}}) {
        const std::unique_ptr<Settings> copy = Settings::CreateSettingsCopyWithDifferentContext(
            SettingsContext(instance, Host().GetFeatureChangeObserverManagerRef(), events, Host(),
                            /*listOfFeaturesNotifier=*/nullptr, &Host(), &Capabilities(), /*upgradeServices=*/nullptr,
                            /*exportServices=*/nullptr, /*allowParentsToBeUnspecifiedOnImport=*/true,
                            IOECONTEXT_EXCLUSIVE, /*allowNewAttributes=*/true, /*isReadOnly=*/false,
                            DEFAULT_SETTINGS_ACTIVE),
            Current(), /*byImport=*/false);
        ExceptionList list(Host(), *copy);
        list.ReinitializeFromSettings();
        ASSERT_EQ(list.GetSize(), 1U) << instance;
        EXPECT_EQ(list.IsRegistered(), follows) << instance;

        // Separates the two cases by behavior as well: the list on temporary settings hears of the
        // deletion and becomes empty, while the one on export settings keeps the item it read
        // before.
        copy->DeleteAllValues(FEAT_PAGE_EXCEPTION);
        Host().NotifyObservers();
        EXPECT_EQ(list.GetSize(), follows ? 0U : 1U) << instance;
        list.UnregisterForChangeNotifications();
        EXPECT_FALSE(list.IsRegistered()) << instance;
    }
}

TEST_F(Exceptions, AFailedEditLeavesTheListsObserving) {
    AddException("1-2", kBlue);
    // There is no exception at index 7, so the removal throws. If the list were left unregistered
    // on that way out, the deletion below would not reach it and the row 1-2 would remain.
    EXPECT_THROW(
        Services().RemoveExceptionCollectionforAddOrEditDueToCancelOrError(SettingIdentifier(FEAT_PAGE_EXCEPTION, 7)),
        CPExceptionIndexOutOfBounds);
    EXPECT_TRUE(Services().GetExceptions().IsRegistered());
    Current().DeleteAllValues(FEAT_PAGE_EXCEPTION);
    Host().NotifyObservers();
    EXPECT_EQ(Summary(), "");
}

TEST_F(Exceptions, TheUpgradeMergesDuplicatesIntoTheFirstThatLoads) {
    const auto write = [&](std::uint32_t index, tagValueEnum color, std::vector<RangeOfInteger> pages) {
        // The color comes first because writing it brings the exception into being, with pages
        // supplied by the printer. Only then is there something for DropPages to clear.
        SetColor(SettingIdentifier(FEAT_PAGE_EXCEPTION, index), color);
        if (pages.empty()) {
            DropPages(index);
        } else {
            Current().SetListOfRangeValues(SettingIdentifier(FEAT_PAGE_EXCEPTION, index, FEAT_EXCEPTION_PAGE_RANGE),
                                           pages);
        }
    };
    write(0, kYellow, {RangeOfInteger(1, 1)});
    write(1, kBlue, {});  // First of its group, but without pages: it cannot take the others'.
    write(2, kBlue, {RangeOfInteger(5, 5)});
    write(3, kBlue, {RangeOfInteger(7, 7)});
    // Item 2 is the first blue one that loads, so it takes page 7 and item 3 is deleted. Item 1
    // has no pages and stays as it is, which makes three items in all.
    Services().UpgradeExceptionsInSettingsAndDoNotNotify();
    EXPECT_EQ(Summary(), "1 yellow, 5 blue, 7 blue");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_EXCEPTION), 3U);
    EXPECT_EQ(StoredPages(0), "1-1");
    EXPECT_EQ(StoredPages(2), "5-5,7-7");
}

TEST_F(Exceptions, TheUpgradeLeavesADuplicateWhosePagesEndBeforeTheyBegin) {
    AddException("2", kBlue);
    AddException("5", kYellow);
    // Recoloring makes item 1 equal to item 0, so that only its unreadable range, with -3 as its
    // start, keeps the two from being merged.
    SetColor(SettingIdentifier(FEAT_PAGE_EXCEPTION, 1), kBlue);
    Current().SetListOfRangeValues(SettingIdentifier(FEAT_PAGE_EXCEPTION, 1, FEAT_EXCEPTION_PAGE_RANGE),
                                   {RangeOfInteger(-3, 4)});
    Services().UpgradeExceptionsInSettingsAndDoNotNotify();
    // The upgrade does not notify, so the pending changes are delivered here before the rows are
    // read.
    Host().NotifyObservers();
    EXPECT_EQ(Summary(), "2 blue");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_EXCEPTION), 2U);
    EXPECT_EQ(StoredPages(0), "2-2");
}

TEST_F(Exceptions, ServicesOverOtherSettingsPrepareTheirHostCollectionThere) {
    std::unique_ptr<SpecialPagesServices> defaults = Host().CreateSpecialPagesServices(SETTINGS_DEFAULT);
    ASSERT_NE(defaults, nullptr);
    AddException("3", kBlue);
    SelectedSpecialPageItems none;
    const SettingIdentifier host = defaults->InitializeAnExceptionCollectionForAddOrEdit(none);
    // The index is 0 although the current settings already hold an exception there: the index is
    // counted in the settings these services were created on. The current settings stay untouched.
    EXPECT_EQ(host, SettingIdentifier(FEAT_PAGE_EXCEPTION, 0));
    EXPECT_TRUE(defaults->GetSettings().IsSpecified(host));
    EXPECT_EQ(ItemsOf(FEAT_PAGE_EXCEPTION), 1U);
    EXPECT_EQ(Summary(), "3 blue");
    // The item comes from the current settings, but the feature is looked up in the settings of
    // the services that are asked.
    EXPECT_EQ(
        defaults->GetSpecialPageFeatureRef(*Services().GetExceptions().GetItems().front()).GetSettingsInstanceId(),
        SETTINGS_DEFAULT);
}

}  // namespace
}  // namespace orvane
