/*
 * Runs special-page items and the exception and insert lists against the current settings that the
 * fixture holds, then reads those settings back to see what was written. Setting paths tie the two
 * together: the index after FEAT_PAGE_EXCEPTION or FEAT_PAGE_INSERT picks one stored collection,
 * and an item built on that path reads and writes there. Each edit is judged both by the item's
 * own state, such as its status and printed text, and by what the settings then hold. The last
 * test goes through the services instead, from a selected row to a temporary host collection and
 * its removal.
 */
#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "SpecialPagesFixture.h"
#include "orvane/SpecialPages/CoverItem.h"
#include "orvane/SpecialPages/ExceptionItem.h"
#include "orvane/SpecialPages/ExceptionList.h"
#include "orvane/SpecialPages/InsertList.h"

namespace orvane {
namespace {

using SpecialPageItems = SpecialPagesFixture;

TEST_F(SpecialPageItems, APageWithoutPaperOrSizeTakesTheSizeGiven) {
    AddException("1", kBlue);
    AddException("2", kYellow);
    const SettingIdentifier named(FEAT_PAGE_EXCEPTION, 0);
    const SettingIdentifier sized(FEAT_PAGE_EXCEPTION, 1);
    const SettingIdentifier width(sized, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_X);
    const SettingIdentifier height(sized, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_Y);
    // A named paper is enough to count as specified, so the call below reports true for this
    // exception and writes no dimensions beside the name.
    Current().SetOptionValue(SettingIdentifier(named, FEAT_MEDIA), VAL_MEDIA_ISO_A4_WHITE);
    // A width without a height is only half a size and does not count: the width of 1 is replaced
    // by 21000 and the missing height becomes 29700.
    Current().SetDimensionValue(width, Dimension(1, Dimension::kHundredthsOfAMillimetre));

    const Dimension a4Width(21000, Dimension::kHundredthsOfAMillimetre);
    const Dimension a4Length(29700, Dimension::kHundredthsOfAMillimetre);
    ExceptionItem first(Current(), 0U);
    ExceptionItem second(Current(), 1U);
    // The result tells whether paper or size was there before the call, so it is false for the
    // second exception although the call then writes the size.
    EXPECT_TRUE(first.Obsolete_EnsurePaperSizeIsSpecified(a4Width, a4Length));
    EXPECT_FALSE(Current().IsSpecified(SettingIdentifier(named, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_Y)));
    EXPECT_FALSE(second.Obsolete_EnsurePaperSizeIsSpecified(a4Width, a4Length));
    Dimension written;
    Current().GetDimensionValue(width, written);
    EXPECT_EQ(written, a4Width);
    Current().GetDimensionValue(height, written);
    EXPECT_EQ(written, a4Length);
}

TEST_F(SpecialPageItems, EveryExceptionAndInsertOfAListWithoutPaperOrSizeTakesTheSizeGiven) {
    AddException("1", kBlue);
    AddException("2", kYellow);
    AddInsert({3}, kBlue);
    const SettingIdentifier named(FEAT_PAGE_EXCEPTION, 0);
    Current().SetOptionValue(SettingIdentifier(named, FEAT_MEDIA), VAL_MEDIA_ISO_A4_WHITE);

    const Dimension a6Width(10500, Dimension::kHundredthsOfAMillimetre);
    const Dimension a6Length(14800, Dimension::kHundredthsOfAMillimetre);
    ExceptionList exceptions(Host(), Current());
    InsertList inserts(Host(), Current());
    // Both lists are read from the settings once the setup above is stored, so that the next calls
    // reach the two exceptions and the insert.
    exceptions.ReinitializeFromSettings();
    inserts.ReinitializeFromSettings();
    exceptions.Obsolete_EnsurePaperSizeIsSpecified(a6Width, a6Length);
    inserts.Obsolete_EnsurePaperSizeIsSpecified(a6Width, a6Length);
    // Exception 0 is left out because its named paper keeps it from taking a size; the check after
    // the loop covers it.
    for (const SettingIdentifier& page :
         {SettingIdentifier(FEAT_PAGE_EXCEPTION, 1), SettingIdentifier(FEAT_PAGE_INSERT, 0)}) {
        const SettingIdentifier size(page, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE);
        Dimension width;
        Dimension length;
        Current().GetDimensionValue(SettingIdentifier(size, FEAT_MEDIA_SIZE_X), width);
        Current().GetDimensionValue(SettingIdentifier(size, FEAT_MEDIA_SIZE_Y), length);
        EXPECT_EQ(width, a6Width) << testing::PrintToString(page);
        EXPECT_EQ(length, a6Length) << testing::PrintToString(page);
    }
    EXPECT_FALSE(Current().IsSpecified(SettingIdentifier(named, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_X)));
}

TEST_F(SpecialPageItems, ItemsAreEqualByPathAndCoversBySideToo) {
    // The source path is empty and no exception is stored yet, so the new one gets index 0. Its
    // ranges are given out of order and stored ascending.
    ExceptionItem::Shared created =
        ExceptionItem::CreateCopyButWithDifferentRanges(SettingIdentifier(), Current(), Ranges("5-6,1-2"), {});
    EXPECT_EQ(created->GetIndexInSettings(), 0U);
    EXPECT_EQ(StoredPages(0), "1-2,5-6");
    // This is a second object on the path of the created item. The path decides equality, so
    // giving this one a status of its own does not make them differ.
    ExceptionItem loaded(Current(), SettingIdentifier(FEAT_PAGE_EXCEPTION, 0));
    loaded.SetProcessingStatus(SpecialPageItem::PS_MODIFIED);
    EXPECT_TRUE(loaded == *created);
    EXPECT_NE(loaded.GetDumpDisplayString(false).ToUtf8().find("[MODIFIED]"), std::string::npos);

    const CoverItem front(Current(), FEAT_FRONT_COVER, CoverItem::WCE_FRONT_COVER);
    const CoverItem back(Current(), FEAT_BACK_COVER, CoverItem::WCE_BACK_COVER);
    // The cast gives a side other than WCE_BACK_COVER on the same path as the back cover, so the
    // two items differ by side alone.
    const CoverItem odd(Current(), FEAT_BACK_COVER, static_cast<CoverItem::Which_Cover_Enum>(2));
    EXPECT_TRUE(front.LessThan(back));
    EXPECT_FALSE(back.LessThan(front));
    EXPECT_FALSE(front.LessThan(loaded));
    EXPECT_FALSE(back.IsEqual(odd));
    // Addresses are compared, not values: different covers must hand out references to one and the
    // same path object.
    EXPECT_EQ(&odd.GetRootFeatureIdWithContext(), &back.GetRootFeatureIdWithContext());
    EXPECT_EQ(&odd.GetLocationFeatureRelativeIdWithContext(), &front.GetLocationFeatureRelativeIdWithContext());
    EXPECT_EQ(Text(CoverSummaryItem(odd).GetDumpDisplayString(false)), "CoverItem - 'Back Cover' for ");
    EXPECT_EQ(CoverSummaryItem(odd).GetStartingPage(), CoverSummaryItem::kBackCoverPage);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the text open.
    EXPECT_EQ(Text(front.GetDumpDisplayString(false)).rfind("CoverItem - 'Front Cover' for Settings Index: 0, ", 0),
              0U);
}

TEST_F(SpecialPageItems, AnItemTakesItsIndexFromItsPathAndPrintsOnlyKnownStatuses) {
    AddException("1", kBlue);
    ExceptionItem item(Current(), 0U);
    // Only one exception is stored, so an index of 5 can come from the path alone, not from a
    // lookup in the settings.
    item.SetFeatureIdWithContext(SettingIdentifier(FEAT_PAGE_EXCEPTION, 5));
    EXPECT_EQ(item.GetIndexInSettings(), 5U);
    // Handing an item its own path must keep path and index, even if the argument refers to the
    // very path being replaced.
    item.SetFeatureIdWithContext(item.GetFeatureIdWithContext());
    EXPECT_EQ(item.GetIndexInSettings(), 5U);
    // A path without an index gives 0 and does not keep the earlier 5.
    item.SetFeatureIdWithContext(SettingIdentifier(FEAT_PAGE_EXCEPTION));
    EXPECT_EQ(item.GetIndexInSettings(), 0U);

    // The values 0 and 5 lie on either side of the four statuses that print, and must add no
    // suffix.
    const std::pair<std::uint32_t, const char*> statuses[] = {
        {0, ""}, {1, " [UNCHANGED]"}, {2, " [NEW]"}, {3, " [MODIFIED]"}, {4, " [TO BE DELETED]"}, {5, ""}};
    for (const auto& [status, suffix] : statuses) {
        item.SetProcessingStatus(static_cast<SpecialPageItem::ProcessingStatus>(status));
        // The qualified call skips the override in ExceptionItem, whose text would start with the
        // page ranges instead of the settings index.
        const std::string text = Text(item.SpecialPageItem::GetDumpDisplayString(false));
        EXPECT_EQ(text.rfind("Settings Index: 0, ", 0), 0U) << text;
        const std::string expected = suffix;
        // Every string ends with the empty string, so an empty suffix needs its own check that no
        // bracket is printed.
        if (expected.empty()) {
            EXPECT_EQ(text.find(" ["), std::string::npos) << text;
        } else {
            EXPECT_TRUE(text.ends_with(expected)) << text;
        }
    }
}

TEST_F(SpecialPageItems, AnExceptionRewritesItsPagesOnlyWhenAnEditTouchesThem) {
    const SettingIdentifier pages(FEAT_PAGE_EXCEPTION, 0, FEAT_EXCEPTION_PAGE_RANGE);
    // The item joins 1-3 and 4-6 into 1-6 when it reads them, while the settings keep this
    // unsorted form until an edit writes the item's pages back.
    Current().SetListOfRangeValues(pages, {RangeOfInteger(9, 9), RangeOfInteger(1, 3), RangeOfInteger(4, 6)});
    ExceptionItem item(Current(), 0U);
    EXPECT_EQ(Text(item.GetDumpDisplayString(false))
                  .rfind("ExceptionItem - Page Range(s) { [1-6], [9],  } for Settings Index: 0, ", 0),
              0U);

    EXPECT_FALSE(item.RemovePages(Ranges("7-8")));
    EXPECT_EQ(item.GetProcessingStatus(), SpecialPageItem::PS_UNCHANGED);
    EXPECT_EQ(StoredPages(0), "9-9,1-3,4-6");  // Nothing removed, nothing written.

    item.AddPageRanges(Ranges("2-3"));
    EXPECT_EQ(item.GetProcessingStatus(), SpecialPageItem::PS_MODIFIED);
    EXPECT_EQ(StoredPages(0), "1-6,9-9");  // Already covered, and written all the same.

    // The status is put back so that the check after the removal sees what the removal sets, not
    // what the add left.
    item.SetProcessingStatus(SpecialPageItem::PS_UNCHANGED);
    EXPECT_TRUE(item.RemovePages(Ranges("2")));
    EXPECT_EQ(item.GetProcessingStatus(), SpecialPageItem::PS_MODIFIED);
    EXPECT_EQ(StoredPages(0), "1-1,3-6,9-9");
    EXPECT_TRUE(item.RemovePages(Ranges("1-10")));
    EXPECT_EQ(item.GetProcessingStatus(), SpecialPageItem::PS_TO_BE_DELETED);
    EXPECT_EQ(StoredPages(0), "");
    // Removing the last page only marks the item for deletion; the page list stays in the
    // settings, specified but empty.
    EXPECT_TRUE(Current().IsSpecified(pages));
    EXPECT_EQ(Text(item.GetDumpDisplayString(false)).rfind("ExceptionItem - Page Range(s) {  } for ", 0), 0U);
}

TEST_F(SpecialPageItems, ACoverIsBlankUnlessItsTypeIsSpecifiedAndPrints) {
    const CoverItem back(Current(), FEAT_BACK_COVER, CoverItem::WCE_BACK_COVER);
    const SettingIdentifier type(FEAT_BACK_COVER, FEAT_COVER_TYPE);
    EXPECT_TRUE(back.IsCoverBlank());
    // A stored value that is not marked as specified counts as absent, so the cover stays blank
    // although the value would print.
    Current().SetOptionValue(type, VAL_COVER_PRINT_FRONT, /*specified=*/false);
    EXPECT_TRUE(back.IsCoverBlank());
    Current().SetOptionValue(type, VAL_COVER_PRINT_NONE);
    EXPECT_TRUE(back.IsCoverBlank());
    Current().SetOptionValue(type, VAL_COVER_PRINT_FRONT);
    EXPECT_FALSE(back.IsCoverBlank());
}

TEST_F(SpecialPageItems, AnInsertEditStartsWithoutTheLocationsAndWithTheRowsSheets) {
    // Both locations belong to one insert, so row 1 is its place after page 8.
    Services().AddInserts({3, 8}, PrepareInsert(kBlue, 4));
    SelectedSpecialPageItems row = Select({1});
    // The host starts as a separate collection with the insert's paper and sheet count but none of
    // its locations. It stays in the settings until it is used or, as here, cancelled.
    const SettingIdentifier host = Services().InitializeAnInsertCollectionForAddOrEdit(row);
    EXPECT_EQ(ColorName(host), "blue");
    EXPECT_EQ(Current().GetNumberOfChildren(SettingIdentifier(host, FEAT_PAGE_INSERTS_PAGES_COL)), 0U);
    std::int32_t sheets = 0;
    EXPECT_EQ(Current().GetIntegerValue(SettingIdentifier(host, FEAT_PAGE_INSERTS_COUNT), sheets),
              Settings::SSET_SPECIFIED);
    EXPECT_EQ(sheets, 4);
    Services().RemoveInsertCollectionforAddOrEditDueToCancelOrError(host);
    EXPECT_EQ(ItemsOf(FEAT_PAGE_INSERT), 1U);
}

}  // namespace
}  // namespace orvane
