/*
 * Drives inserts through the services of a printer host and checks both the rows in Summary and
 * the raw locations in Stored. One insert holds its paper settings once and a list of locations,
 * each with a page, a sheet count and an order among the inserts after that page. Rows stand for
 * locations, not inserts, so one insert can give several rows, and inserts with equal settings are
 * joined by adding a location. Edits go through a host collection, as for exceptions, while moves
 * only change orders. Tests for older or foreign documents write to the store and then
 * reinitialize or upgrade.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpecialPagesFixture.h"
#include "Testing/RecordingObserver.h"
#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/CPException.h"
#include "orvane/SpecialPages/InsertItem.h"
#include "orvane/Transactions/TransactionScope.h"

namespace orvane {
namespace {

class Inserts : public SpecialPagesFixture {
protected:
    /// Each location of each insert as the store holds it: "after/sheets/order", inserts separated by "; ".
    std::string Stored() {
        std::string text;
        for (std::uint32_t insert = 0; insert < ItemsOf(FEAT_PAGE_INSERT); ++insert) {
            text += insert == 0 ? "" : "; ";
            const SettingIdentifier item(FEAT_PAGE_INSERT, insert);
            const SettingIdentifier pages(item, FEAT_PAGE_INSERTS_PAGES_COL);
            for (std::uint32_t location = 0; location < Current().GetNumberOfChildren(pages); ++location) {
                const SettingIdentifier entry(item, FEAT_PAGE_INSERTS_PAGES_COL, location);
                text += location == 0 ? "" : " ";
                text += Member(entry, FEAT_PAGE_INSERTS_AFTER) + "/" + Member(entry, FEAT_PAGE_INSERTS_COUNT) + "/" +
                        Member(entry, FEAT_PAGE_INSERTS_AFTER_INDEX);
            }
        }
        return text;
    }

    // A member the store does not have reads as "-", which keeps it apart from a stored 0, a valid
    // page and a valid order.
    std::string Member(const SettingIdentifier& entry, tagFeatureEnum member) {
        std::int32_t value = 0;
        return Current().GetIntegerValue(SettingIdentifier(entry, member), value) == Settings::SSET_NONEXISTENT
                   ? "-"
                   : std::to_string(value);
    }

    /// Writes straight into the store, so that no list hears of an insert that has no location yet.
    void StoreColor(std::uint32_t insert, tagValueEnum color) {
        Current().SetOptionValue(ColorOf(SettingIdentifier(FEAT_PAGE_INSERT, insert)), color);
    }

    /// Writes an insert's location directly, as an older or foreign document leaves it.
    void StoreLocation(std::uint32_t insert, std::uint32_t location, std::int32_t afterPage, std::int32_t order) {
        const SettingIdentifier entry(SettingIdentifier(FEAT_PAGE_INSERT, insert), FEAT_PAGE_INSERTS_PAGES_COL,
                                      location);
        Current().SetIntegerValue(SettingIdentifier(entry, FEAT_PAGE_INSERTS_AFTER), afterPage);
        // The count is fixed, so the middle number is 1 for every location written here.
        Current().SetIntegerValue(SettingIdentifier(entry, FEAT_PAGE_INSERTS_COUNT), 1);
        Current().SetIntegerValue(SettingIdentifier(entry, FEAT_PAGE_INSERTS_AFTER_INDEX), order);
    }
};

TEST_F(Inserts, EachPageGetsALocationLastAfterItAndEqualInsertsJoin) {
    AddInsert({3}, kBlue);
    // Blue already has order 0 after page 3, so yellow gets order 1 there, but order 0 after page
    // 7, where it is the first. Orders are counted for each page separately.
    Services().AddInserts({3, 7}, PrepareInsert(kYellow, 2));
    EXPECT_EQ(Summary(), "after 3 blue, after 3 yellow, after 7 yellow");
    EXPECT_EQ(Stored(), "3/1/0; 3/2/1 7/2/0");

    // Blue equals insert 0, so page 7 becomes a second location of that insert, behind yellow. The
    // rows grow to four while the inserts stay at two.
    Services().AddInserts({7}, PrepareInsert(kBlue));
    EXPECT_EQ(Summary(), "after 3 blue, after 3 yellow, after 7 yellow, after 7 blue");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_INSERT), 2U);
}

TEST_F(Inserts, AnUndoTakesBackTheLocationThatAnAddGaveAnEqualInsert) {
    AddInsert({3}, kBlue);
    const std::string before = Stored();
    // The dialog makes the whole add one step that can be undone.
    TransactionScope group(Host().GetOpenGroupTransactionRef());
    // Because the colors match, no insert is created; the add only puts a second location into
    // insert 0. One undo must therefore remove an entry from inside an insert that stays.
    AddInsert({5}, kBlue);
    group.Close(/*keep=*/true);
    ASSERT_EQ(Stored(), "3/1/0 5/1/0");

    Services().ProcessUndo();
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(Summary(), "after 3 blue");
}

TEST_F(Inserts, AnAddWithoutPagesAddsNothing) {
    AddInsert({}, kBlue);
    EXPECT_EQ(ItemsOf(FEAT_PAGE_INSERT), 0U);
    AddInsert({4}, kBlue);
    EXPECT_EQ(Summary(), "after 4 blue");

    // An edit of one row that names no page takes the row away, and no insert is left without a location.
    AddInsert({6}, kYellow);
    SelectedSpecialPageItems row = Select({0});
    const SettingIdentifier host = Services().InitializeAnInsertCollectionForAddOrEdit(row);
    SetColor(host, kWhite);
    // For a single row the page list is taken literally, so an empty one leaves the row nowhere to
    // go. The blue insert loses its only location and is deleted, as is the host collection.
    Services().EditAndCreateInserts(row, {}, host);
    EXPECT_EQ(Summary(), "after 6 yellow");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_INSERT), 1U);
}

TEST_F(Inserts, AnOlderInsertIsConvertedWhenRead) {
    const SettingIdentifier insert(FEAT_PAGE_INSERT, 0);
    StoreColor(0, kBlue);
    // The older form keeps the page and the sheet count directly on the insert, without a list of
    // locations. Reading it moves both into a location with order 0, and this is written back to
    // the store, as Stored shows.
    Current().SetIntegerValue(SettingIdentifier(insert, FEAT_PAGE_INSERTS_AFTER), 5);
    Current().SetIntegerValue(SettingIdentifier(insert, FEAT_PAGE_INSERTS_COUNT), 2);
    Services().ReinitializeFromSettings();
    EXPECT_EQ(Summary(), "after 5 blue");
    EXPECT_EQ(Stored(), "5/2/0");

    // This insert has a page in the older form but no sheet count, so it cannot be converted and
    // constructing the item throws.
    Current().SetIsSpecified(SettingIdentifier(FEAT_PAGE_INSERT, 1), true, true);
    Current().SetIntegerValue(SettingIdentifier(SettingIdentifier(FEAT_PAGE_INSERT, 1), FEAT_PAGE_INSERTS_AFTER), 5);
    InsertPageMapper mapper;
    EXPECT_THROW(InsertItem(Current(), 1U, mapper), CPExceptionFeatureNotFound);
    // The list leaves out the insert that cannot be read.
    Services().ReinitializeFromSettings();
    EXPECT_EQ(Summary(), "after 5 blue");
    // Caught by hand instead of with EXPECT_THROW, because the function name in the debug context
    // is checked too. If nothing is thrown, ADD_FAILURE reports it.
    try {
        InsertItem(Current(), SettingIdentifier(FEAT_PAGE_EXCEPTION, 0), mapper);
        ADD_FAILURE() << "an insert was made on an exception's path";
    } catch (const CPExceptionInappropriateAttributeId& wrongPath) {
        EXPECT_EQ(wrongPath.GetDebugContext().GetFunctionName(), "InsertItem::InsertItem");
    }
}

TEST_F(Inserts, AMissingLocationMemberReadsAsOneSheetAfterPageOneLast) {
    AddInsert({1}, kBlue);
    // An insert whose one location a foreign document left empty; a location made here takes the printer's defaults.
    auto insert = std::make_unique<ListOfAttributes>();
    // The cast relies on AVTE_LISTOFVALUES, which asks for exactly this type of list.
    auto& locations = static_cast<ListOfValues&>(
        insert->AddListAttribute(FeatureId(FEAT_PAGE_INSERTS_PAGES_COL), AttributeValue::AVTE_LISTOFVALUES));
    locations.AddAttributeValue(std::make_unique<ListOfAttributes>());
    // Copied before the original is moved into the settings, since the pointer is empty after the
    // move.
    const auto duplicate = std::make_unique<ListOfAttributes>(*insert);
    Current().SetValue(SettingIdentifier(FEAT_PAGE_INSERT, 1), std::move(insert));
    StoreColor(1, kYellow);
    Services().ReinitializeFromSettings();
    EXPECT_EQ(Summary(), "after 1 blue, after 1 yellow");
    const auto& rows = Services().GetInserts().GetItems();
    // The location holds no member at all, so these values come from reading it. Blue has order 0
    // after page 1, and "last" therefore means order 1.
    EXPECT_EQ(rows.at(1)->GetPageEntries().front()->GetQuantity(), 1U);
    EXPECT_EQ(rows.at(1)->GetPageEntries().front()->GetOrder(), 1);

    // Merged into its twin, such a location goes there as one sheet after page 1, last.
    Current().SetValue(SettingIdentifier(FEAT_PAGE_INSERT, 2), duplicate->Clone());
    StoreColor(2, kBlue);
    // Insert 2 equals insert 0 and is merged into it. Orders 0 and 1 after page 1 are taken by
    // blue and yellow, so the merged location is written with order 2.
    Services().UpgradeInsertsInSettingsAndDoNotNotify();
    EXPECT_EQ(Summary(), "after 1 blue, after 1 yellow, after 1 blue");
    const std::string stored = Stored();
    // Compares only the part before the first semicolon, which is the blue insert that received
    // the merged location.
    EXPECT_EQ(stored.substr(0, stored.find(';')), "1/1/0 1/1/2");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_INSERT), 2U);
}

TEST_F(Inserts, TheMapperItsEntriesAndTheRowsDescribeThemselves) {
    AddInsert({12}, kBlue);
    AddInsert({0, 12}, kYellow);
    const InsertList& inserts = Services().GetInserts();
    // The dump goes by page and then by order. Settings Index is the place of a location within
    // its own insert: page 12 is the second location of the yellow insert and so has index 1,
    // while blue's only location has index 0.
    EXPECT_EQ(Text(inserts.GetPageMapper().GetDumpDisplayString(false)),
              "InsertPageMapper contents:\n"
              "\tAfter Page 0:\n"
              "\t\tAfter page 0, Order = 0, Settings Index = 0, Quantity = 1, for InsertItem with index 1\n"
              "\tAfter Page 12:\n"
              "\t\tAfter page 12, Order = 0, Settings Index = 0, Quantity = 1, for InsertItem with index 0\n"
              "\t\tAfter page 12, Order = 1, Settings Index = 1, Quantity = 1, for InsertItem with index 1\n");
    const std::string item = Text(inserts.GetItems().at(1)->GetDumpDisplayString(false));
    // The text is cut at the first "Settings Index", and the entries are searched for separately,
    // so that the wording in between is not tied down.
    EXPECT_EQ(item.substr(0, item.find("Settings Index")), "InsertItem page data for ");
    EXPECT_NE(item.find(":\n\tAfter page 0, Order = 0, Settings Index = 0, Quantity = 1, for InsertItem with index 1\n"
                        "\tAfter page 12,"),
              std::string::npos);

    SpecialPagesSummaryItemList list;
    list.PopulateFromSpecialPages(Services(), false, false, true);
    std::vector<std::string> texts;
    for (const auto& row : list.GetItemList()) {
        texts.push_back(Text(row->GetPagesControlString()));
    }
    // The row after page 0 has an empty page text, because its sheets go in front of the first
    // page.
    EXPECT_EQ(texts, (std::vector<std::string>{"", "12", "12"}));
    EXPECT_EQ(Text(list.GetItemList().at(1)->GetDumpDisplayString(false)),
              "InsertItem - After page 12, Order = 0, Settings Index = 0, Quantity = 1, for InsertItem with index 0 "
              "for ");
}

/// The list owns one page mapper for its whole life: a reference taken before an edit names it after the edit.
TEST_F(Inserts, TheListKeepsItsPageMapperThroughEdits) {
    AddInsert({3}, kBlue);
    const InsertPageMapper& mapper = Services().GetInserts().GetPageMapper();
    AddInsert({5}, kYellow);
    EXPECT_EQ(&Services().GetInserts().GetPageMapper(), &mapper);
    // The address alone would also match a mapper that was never refilled. Page 5 was added after
    // the reference was taken, so its count shows that the edit reached the same object.
    EXPECT_EQ(mapper.GetTotalInsertsAfterPage(3), 1U);
    EXPECT_EQ(mapper.GetTotalInsertsAfterPage(5), 1U);
}

/// A move stores new orders and keeps the list: both inserts whose orders it stored read as modified.
TEST_F(Inserts, AMoveLeavesTheInsertsItReorderedModified) {
    AddInsert({3}, kBlue);
    AddInsert({3}, kYellow);
    SelectedSpecialPageItems first = Select({0});
    Services().MoveInsert(first.GetFirstSelectedItem(), 1);
    EXPECT_EQ(Summary(), "after 3 yellow, after 3 blue");
    // Swapping the two rows changes blue from order 0 to 1 and yellow from 1 to 0. Both inserts
    // are written, also the one that was not selected.
    for (const InsertItem::Shared& item : Services().GetInserts().GetItems()) {
        EXPECT_EQ(item->GetProcessingStatus(), SpecialPageItem::PS_MODIFIED) << item->GetIndexInSettings();
    }
}

TEST_F(Inserts, MovesGoByPlaceWhateverTheStoredOrders) {
    // Each tuple is insert, page, color and order. The orders 0, 4 and 7 leave gaps, so a move
    // that merely added or subtracted 1 would change a number without changing a place.
    for (const auto& [insert, page, color, order] : {std::tuple{0U, 3, kBlue, 0}, std::tuple{1U, 3, kYellow, 4},
                                                     std::tuple{2U, 3, kWhite, 7}, std::tuple{3U, 9, kBlue, 7}}) {
        StoreLocation(insert, 0, page, order);
        StoreColor(insert, color);
    }
    Services().ReinitializeFromSettings();
    EXPECT_EQ(Summary(), "after 3 blue, after 3 yellow, after 3 white, after 9 blue");

    // The only insert after page 9 has nothing to pass, even though other inserts precede it in
    // the list. Moves stay among the inserts after the same page.
    SelectedSpecialPageItems alone = Select({3});
    EXPECT_FALSE(Services().AreSelectedInsertsPromotable(alone));
    Services().PromoteInserts(alone);
    SelectedSpecialPageItems last = Select({2});
    EXPECT_FALSE(Services().AreSelectedInsertsDemotable(last));
    // White is the third of three places, so one step down is impossible and two steps up just
    // reach the front. The move by -3 below goes one too far and is refused, not shortened.
    EXPECT_FALSE(Services().IsSelectedInsertMovableByThisAmount(last.GetFirstSelectedItem(), 1));
    EXPECT_TRUE(Services().IsSelectedInsertMovableByThisAmount(last.GetFirstSelectedItem(), -2));
    Services().DemoteInserts(last);
    Services().MoveInsert(last.GetFirstSelectedItem(), -3);
    EXPECT_EQ(Stored(), "3/1/0; 3/1/4; 3/1/7; 9/1/7");  // Refused steps do nothing.

    // White passes yellow, and the page is renumbered by place: blue 0, white 1, yellow 2. The
    // gaps are gone, while the insert after page 9 keeps its order 7 because its page was not
    // touched.
    Services().PromoteInserts(last);
    EXPECT_EQ(Summary(), "after 3 blue, after 3 white, after 3 yellow, after 9 blue");
    EXPECT_EQ(Stored(), "3/1/0; 3/1/2; 3/1/1; 9/1/7");

    SelectedSpecialPageItems first = Select({0});
    // Blue goes from the first place to the third, and the two inserts it passes move up: white
    // gets 0, yellow 1 and blue 2.
    Services().MoveInsert(first.GetFirstSelectedItem(), 2);
    EXPECT_EQ(Summary(), "after 3 white, after 3 yellow, after 3 blue, after 9 blue");
    EXPECT_EQ(Stored(), "3/1/2; 3/1/1; 3/1/0; 9/1/7");
}

TEST_F(Inserts, InsertsOfTiedStoredOrdersMoveOnePlaceEachAndRenumberTheirPage) {
    // A tied order goes in front of its twin, so the list reads white, yellow, blue, while the rows read by order.
    const auto storeTies = [&] {
        for (const auto& [insert, color, order] :
             {std::tuple{0U, kWhite, 0}, std::tuple{1U, kBlue, 1}, std::tuple{2U, kYellow, 1}}) {
            StoreLocation(insert, 0, 3, order);
            StoreColor(insert, color);
        }
        Services().ReinitializeFromSettings();
    };
    storeTies();
    SelectedSpecialPageItems tied = Select({1, 2});
    ASSERT_TRUE(Services().AreSelectedInsertsPromotable(tied));
    // Starting from white, yellow, blue, both selected inserts pass white: yellow and white change
    // places, then blue and white. The result is yellow, blue, white, numbered 0, 1, 2 without a
    // tie.
    Services().PromoteInserts(tied);
    EXPECT_EQ(Summary(), "after 3 yellow, after 3 blue, after 3 white");
    EXPECT_EQ(Stored(), "3/1/2; 3/1/1; 3/1/0");

    SelectedSpecialPageItems first = Select({0, 1});
    // The reverse of the promotion: yellow and blue each go one place down past white and keep
    // their order between themselves.
    Services().DemoteInserts(first);
    EXPECT_EQ(Summary(), "after 3 white, after 3 yellow, after 3 blue");

    // A move numbers the whole page by place, the inserts it passes by included.
    storeTies();
    SelectedSpecialPageItems white = Select({0});
    Services().MoveInsert(white.GetFirstSelectedItem(), 1);
    // White passes only yellow, which gives yellow, white, blue. Blue still goes from order 1 to
    // 2, although nothing passed it, because its place is now its number.
    EXPECT_EQ(Stored(), "3/1/1; 3/1/2; 3/1/0");
}

TEST_F(Inserts, EditingBothLocationsOfAnInsertMovesThemTogether) {
    AddInsert({2}, kWhite);
    Services().AddInserts({2, 6}, PrepareInsert(kBlue));
    SelectedSpecialPageItems rows = Select({1, 2});
    const SettingIdentifier host = Services().InitializeAnInsertCollectionForAddOrEdit(rows);
    SetColor(host, kYellow);
    // With two rows selected an empty page list keeps each location where it is, unlike an edit of
    // one row. Both locations end up with the same settings and stay together in one insert.
    Services().EditAndCreateInserts(rows, {}, host);
    EXPECT_EQ(Summary(), "after 2 white, after 2 yellow, after 6 yellow");
    EXPECT_EQ(Stored(), "2/1/0; 2/1/1 6/1/0");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_INSERT), 2U);
}

TEST_F(Inserts, EditingOneRowAfterTheSamePageKeepsItsPlace) {
    AddInsert({5}, kWhite);
    AddInsert({5}, kBlue);
    AddInsert({5}, kYellow);
    SelectedSpecialPageItems middle = Select({1});
    const SettingIdentifier host = Services().InitializeAnInsertCollectionForAddOrEdit(middle);
    SetColor(host, kYellow);
    // The edited blue equals the yellow insert and joins it, yet keeps order 1 and so stays in the
    // middle. The new location is stored second, behind the one with order 2: rows follow the
    // orders, not the sequence in the store.
    Services().EditAndCreateInserts(middle, {5}, host);
    EXPECT_EQ(Summary(), "after 5 white, after 5 yellow, after 5 yellow");
    EXPECT_EQ(Stored(), "5/1/0; 5/1/2 5/1/1");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_INSERT), 2U);
}

TEST_F(Inserts, AnEditThatEmptiesAnInsertRenumbersTheOthersInTheirOwnItems) {
    AddInsert({5}, kWhite);
    AddInsert({5}, kBlue);
    AddInsert({5}, kYellow);
    SelectedSpecialPageItems first = Select({0});
    const SettingIdentifier host = Services().InitializeAnInsertCollectionForAddOrEdit(first);
    SetColor(host, kBlue);
    // White turns blue and joins the blue insert at page 9, and its emptied insert is deleted. The
    // other two shift from indexes 1 and 2 to 0 and 1, and their orders after page 5 shift
    // likewise. An order written by an old index would land in the wrong insert.
    Services().EditAndCreateInserts(first, {9}, host);
    EXPECT_EQ(Summary(), "after 5 blue, after 5 yellow, after 9 blue");
    EXPECT_EQ(Stored(), "5/1/0 9/1/0; 5/1/1");
    EXPECT_EQ(ItemsOf(FEAT_PAGE_INSERT), 2U);
}

TEST_F(Inserts, TheUpgradeMergesInsertsThatDifferOnlyInWhereTheyGo) {
    StoreLocation(0, 0, 2, 0);
    StoreColor(0, kBlue);
    StoreLocation(1, 0, 2, 1);
    StoreColor(1, kYellow);
    StoreLocation(2, 0, 6, 0);
    StoreColor(2, kBlue);
    // Insert 2 differs from insert 0 only in its page, so page 6 moves over as a second location.
    // Yellow stands between them and keeps both its index and its order.
    Services().UpgradeInsertsInSettingsAndDoNotNotify();
    EXPECT_EQ(Summary(), "after 2 blue, after 2 yellow, after 6 blue");
    EXPECT_EQ(Stored(), "2/1/0 6/1/0; 2/1/1");
}

TEST_F(Inserts, MovingARowThatIsNoInsertDoesNothingAndDeliversNothing) {
    AddException("2", kBlue);
    AddInsert({3}, kYellow);
    RecordingObserver observer;
    Host().RegisterObserver(observer, SETTINGS_CURRENT, SettingIdentifier(FEAT_COPIES), FEAT_CHANGE_VALUE_CHANGED,
                            OBSERVER_PRIORITY_FEATURE_DEFAULT);
    // This change is staged but not delivered. If a refused move notified the observers on its way
    // out, the observer would hear of it too early.
    Current().SetIntegerValue(FEAT_COPIES, 5);

    SelectedSpecialPageItems exception = Select({0});
    Services().MoveInsert(exception.GetFirstSelectedItem(), 1);
    Services().PromoteInserts(exception);
    Services().DemoteInserts(exception);
    EXPECT_EQ(Summary(), "2 blue, after 3 yellow");
    EXPECT_TRUE(observer.TakeHeard().empty()) << "What was staged stays staged.";
    // Delivering now shows that the observer was registered all along, so the empty result above
    // means silence and not a missing registration.
    Host().NotifyObservers();
    EXPECT_EQ(observer.TakeHeard(), RecordingObserver::Lines{"FEAT_COPIES VALUE_CHANGED"});
}

TEST_F(Inserts, DeletingALocationReportsTheListEvenWhenTheInsertStays) {
    Services().AddInserts({0, 4}, PrepareInsert(kBlue));
    RecordingObserver observer;
    Host().RegisterObserver(observer, SETTINGS_CURRENT, SettingIdentifier(FEAT_PAGE_INSERT), FEAT_CHANGE_VALUE_CHANGED,
                            OBSERVER_PRIORITY_FEATURE_DEFAULT);
    SelectedSpecialPageItems first = Select({0});
    // The insert keeps its location after page 4, so the number of inserts does not change. The
    // change is still reported for the whole feature, and without a separate call to
    // NotifyObservers.
    Services().DeleteItems(first);
    EXPECT_EQ(Summary(), "after 4 blue");
    EXPECT_FALSE(Services().GetInserts().ArePagesInsertedBeforePageOne());
    EXPECT_EQ(observer.TakeHeard(), RecordingObserver::Lines{"FEAT_PAGE_INSERT VALUE_CHANGED"});

    SelectedSpecialPageItems last = Select({0});
    // Page 4 is the last location, so this time the insert goes with it.
    Services().DeleteItems(last);
    EXPECT_EQ(ItemsOf(FEAT_PAGE_INSERT), 0U);
}

}  // namespace
}  // namespace orvane
