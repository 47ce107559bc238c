#include <memory>

#include <gtest/gtest.h>

#include "SpecialPagesFixture.h"

namespace orvane {
namespace {

using Summaries = SpecialPagesFixture;

TEST_F(Summaries, RowsFollowThePageAndOnOnePageTheKind) {
    AddException("1-2", kBlue);
    AddException("4", kBlue);
    AddInsert({0}, kWhite);
    AddInsert({2}, kYellow);
    AddInsert({2}, kBlue);
    Current().SetIsSpecified(FEAT_FRONT_COVER, true, true);
    Current().SetIsSpecified(FEAT_BACK_COVER, true, true);
    Host().NotifyObservers();
    EXPECT_EQ(Summary(), "front cover, after 0 white, 1-2 blue, after 2 yellow, after 2 blue, 4 blue, back cover");
    EXPECT_EQ(Summary(), Summary());
    EXPECT_TRUE(Select({0, 6}).AreItemsOfOneType());  // Front and back are both cover rows.
    EXPECT_FALSE(Select({0, 1}).AreItemsOfOneType());

    SpecialPagesSummaryItemList list;
    list.PopulateFromSpecialPages(Services(), true, true, true);
    EXPECT_EQ(list.GetNumberOfCoverSummaryItems(), 2U);
    EXPECT_EQ(list.GetNumberOfExceptionSummaryItems(), 2U);
    EXPECT_EQ(list.GetNumberOfInsertSummaryItems(), 3U);
    list.PopulateFromSpecialPages(Services(), false, false, false);
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(Summaries, ASelectionJoinsItsPagesAndKnowsWhetherItIsOfOneKind) {
    AddException("1-3", kBlue);
    AddException("5", kYellow);
    AddInsert({9}, kWhite);
    AddInsert({0}, kWhite);
    SelectedSpecialPageItems rows = Select({1, 2, 3});
    EXPECT_EQ(Text(rows.GetPagesControlString()), "1-3, 5, 9");
    EXPECT_FALSE(rows.AreItemsOfOneType());
    EXPECT_EQ(Text(Select({1, 0}).GetPagesControlString()), "1-3, ");      // After page 0 has no text.
    EXPECT_EQ(Text(Select({0, 1, 3}).GetPagesControlString()), "1-3, 9");  // Nor a separator after it.
    EXPECT_TRUE(Select({1, 2}).AreItemsOfOneType());
    EXPECT_TRUE(Select({}).AreItemsOfOneType());

    SelectedSpecialPageItems copy(rows);
    rows.Empty();
    EXPECT_EQ(copy.GetNumberSelected(), 3U);
    EXPECT_TRUE(copy.GetFirstSelectedItem().IsEqual(Select({1}).GetFirstSelectedItem()));
}

TEST_F(Summaries, ThePopulatedListOfOneKindKeepsItsServicesAlive) {
    AddException("2", kBlue);
    AddInsert({3}, kYellow);
    SpecialPagesSummaryItemList list;
    std::unique_ptr<const SpecialPagesServices> exceptions =
        SpecialPagesServices::PopulateSummaryList(Services(), Current(), SpecialPageSummaryItem::OE_EXCEPTION, list);
    EXPECT_EQ(list.GetSize(), 1U);
    EXPECT_EQ(list.GetNumberOfExceptionSummaryItems(), 1U);

    std::unique_ptr<const SpecialPagesServices> none =
        SpecialPagesServices::PopulateSummaryList(Services(), Current(), SpecialPageSummaryItem::OE_FRONT_COVER, list);
    EXPECT_EQ(list.GetSize(), 1U);
    EXPECT_EQ(Summary(*none), "2 blue, after 3 yellow");
}

}  // namespace
}  // namespace orvane
