/*
 * Checks the page range type and the list that keeps ranges ascending and apart. A table gives the
 * exact text after single edits, and then random edits run side by side with a plain set of pages,
 * both sides being printed in the same form for comparison. The list carries its own cursor, which
 * reading and most edits move, so the order of reset, edit, cursor check and printing matters.
 */
#include "orvane/SpecialPages/PageRange.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpecialPagesFixture.h"
#include "orvane/Platform/CPException.h"
#include "orvane/SpecialPages/ExceptionItemPageRangeList.h"

namespace orvane {
namespace {

// The highest page number, where adding one would wrap round to 0.
constexpr std::uint32_t kLastPage = std::numeric_limits<std::uint32_t>::max();
constexpr int kSeeds = 20;
constexpr int kEditsPerSeed = 200;
/// Few enough pages that ranges often meet, overlap and split.
constexpr std::uint32_t kModelPages = 40;
// Drawing below 6 adds 0 to 5 to the first page, so an edit covers one to six pages and reaches
// page 44 at most.
constexpr std::uint32_t kLongestEdit = 6;

// Walks the list with its own cursor, which works on a const list too but leaves the cursor at the
// end; check the cursor before calling this.
std::string Text(const ExceptionItemPageRangeList& list) {
    std::string text;
    for (list.ResetIterator(); list.HasMorePageRanges();) {
        text += (text.empty() ? "" : ",") + list.GetNextPageRange().GetRange().ToUtf8();
    }
    return text;
}

TEST(PageRanges, PrintAsASinglePageOrAsFirstAndLast) {
    EXPECT_EQ(PageRange(5, 5).GetRange().ToUtf8(), "5");
    EXPECT_EQ(PageRange(1, 3).GetRange().ToUtf8(), "1-3");
    EXPECT_EQ(PageRange(0, kLastPage).GetRange().ToUtf8(), "0-4294967295");
}

TEST(PageRanges, AReversedRangeFailsAndChangesNothing) {
    EXPECT_THROW(PageRange(5, 4), CPExceptionFromGreaterThanToRange);
    PageRange range(2, 6);
    EXPECT_THROW(range.SetFrom(7), CPExceptionFromGreaterThanToRange);
    EXPECT_THROW(range.SetTo(1), CPExceptionFromGreaterThanToRange);
    EXPECT_THROW(range.SetRange(kLastPage, 0), CPExceptionFromGreaterThanToRange);
    // One comparison covers all three failed setters: none may have stored an end before it threw.
    EXPECT_EQ(range, PageRange(2, 6));
}

TEST(PageRanges, OverlapOnlyWhenTheyShareAPage) {
    EXPECT_TRUE(PageRange(1, 3).Overlaps(PageRange(3, 8)));
    // Ranges that merely touch do not overlap, yet the list joins them, so Overlaps alone cannot
    // tell it what to merge.
    EXPECT_FALSE(PageRange(1, 3).Overlaps(PageRange(4, 8)));
    // Combine spans from the lowest to the highest page and takes in the gap 4-6, which neither
    // range holds.
    EXPECT_EQ(PageRange(1, 3).Combine(PageRange(7, 8)), PageRange(1, 8));
}

// One edit of a list in text form, where empty text means no ranges. The last field is read for
// removals only.
struct Edit {
    const char* before;
    bool add;
    const char* range;
    const char* after;
    bool removedAPage;
};

// Names each row by what it does, so that the test's name is readable and the same on every run.
void PrintTo(const Edit& edit, std::ostream* stream) {
    *stream << (*edit.before != '\0' ? edit.before : "nothing") << (edit.add ? " + " : " - ") << edit.range;
}

class PageRangeEdits : public testing::TestWithParam<Edit> {};

TEST_P(PageRangeEdits, KeepTheRangesAscendingApartAndUntouched) {
    const Edit& edit = GetParam();
    ExceptionItemPageRangeList list(*edit.before != '\0' ? Ranges(edit.before) : std::vector<PageRange>{});
    if (edit.add) {
        // Only the first range of the text is used, so a row must give a single range.
        list.AddPageRange(Ranges(edit.range).front());
    } else {
        EXPECT_EQ(list.RemovePageRange(Ranges(edit.range).front()), edit.removedAPage);
    }
    EXPECT_EQ(Text(list), edit.after);
}

// In the row that adds 3 to "7-9,4,1-2", the list is first sorted to 1-2, 4, 7-9, and then 3
// closes the gap to give 1-4. The rows at 0 and 4294967295 guard the limits: the two must not be
// joined as neighbours through wrap-around.
INSTANTIATE_TEST_SUITE_P(
    Table, PageRangeEdits,
    testing::Values(Edit{"1-3,7-9", true, "4-6", "1-9", false}, Edit{"1-3", true, "5", "1-3,5", false},
                    Edit{"1-5", true, "2-3", "1-5", false}, Edit{"1-2,6-7", true, "3-5", "1-7", false},
                    Edit{"2,4,6", true, "1-9", "1-9", false}, Edit{"7-9,4,1-2", true, "3", "1-4,7-9", false},
                    Edit{"0-5", true, "0-3", "0-5", false}, Edit{"0", true, "4294967295", "0,4294967295", false},
                    Edit{"4294967290-4294967294", true, "4294967295", "4294967290-4294967295", false},
                    Edit{"1-9", false, "5", "1-4,6-9", true}, Edit{"3-4,8-9", false, "1-20", "", true},
                    Edit{"1-3", false, "5-6", "1-3", false}, Edit{"0-4294967295", false, "0", "1-4294967295", true},
                    Edit{"0-4294967295", false, "4294967295", "0-4294967294", true}));

/// The pages as maximal runs, in the list's text form.
std::string Text(const std::set<std::uint32_t>& pages) {
    std::string text;
    for (auto page = pages.begin(); page != pages.end();) {
        auto end = page;
        // The end moves on while the next page follows directly, so the pages 1, 2, 3, 5 give
        // "1-3,5".
        while (std::next(end) != pages.end() && *std::next(end) == *end + 1) {
            ++end;
        }
        text += (text.empty() ? "" : ",") + PageRange(*page, *end).GetRange().ToUtf8();
        page = std::next(end);
    }
    return text;
}

TEST(PageRanges, AddsAndRemovesAgreeWithASetOfPages) {
    for (int seed = 1; seed <= kSeeds && !testing::Test::HasFailure(); ++seed) {
        // The engine's sequence is fixed by the standard and reduced with a plain remainder, so
        // the seed and edit number in a message are enough to repeat a failure.
        std::mt19937 random(static_cast<std::uint32_t>(seed));
        const auto below = [&random](std::uint32_t bound) { return static_cast<std::uint32_t>(random() % bound); };
        ExceptionItemPageRangeList list;
        std::set<std::uint32_t> model;
        for (int edit = 0; edit < kEditsPerSeed && !testing::Test::HasFailure(); ++edit) {
            const std::uint32_t from = below(kModelPages);
            const PageRange range(from, from + below(kLongestEdit));
            const bool add = below(2) == 0;
            bool covered = true;
            bool removedAPage = false;
            // This loop relies on the small pages of the model: with a last page of 4294967295 the
            // counter would wrap and never pass it.
            for (std::uint32_t page = range.GetFrom(); page <= range.GetTo(); ++page) {
                // The page is looked up before it is inserted, so this stays true only if the
                // model held the whole range before the edit.
                covered = model.contains(page) && covered;
                if (add) {
                    model.insert(page);
                } else {
                    // The erase stands first so that it runs for every page; after the "or" it
                    // would be skipped once one page had been removed.
                    removedAPage = model.erase(page) != 0 || removedAPage;
                }
            }
            // With the cursor at the start, the check after the edit can tell whether the edit
            // moved it to the end.
            list.ResetIterator();
            if (add) {
                list.AddPageRange(range);
            } else {
                EXPECT_EQ(list.RemovePageRange(range), removedAPage) << "seed " << seed << ", edit " << edit;
            }
            // Only adding pages that are there already leaves the cursor where it was.
            EXPECT_EQ(list.HasMorePageRanges(), add && covered) << "seed " << seed << ", edit " << edit;
            // Printing moves the cursor, so this comes after the cursor check.
            ASSERT_EQ(Text(list), Text(model)) << "seed " << seed << ", edit " << edit;
        }
    }
}

TEST(PageRanges, ACursorStandsAtTheEndUntilItIsReset) {
    const ExceptionItemPageRangeList list(Ranges("1-2,5"));
    EXPECT_FALSE(list.HasMorePageRanges());
    const ExceptionItemPageRangeList copy(list);
    EXPECT_FALSE(copy.HasMorePageRanges());
    EXPECT_EQ(Text(copy), "1-2,5");
    EXPECT_EQ(copy.GetCount(), 2U);
}

TEST(PageRanges, IntegerRangesWithReversedPagesStopTheAdd) {
    ExceptionItemPageRangeList list;
    // As an unsigned page, -1 becomes 4294967295, which is greater than 5. The range before it has
    // been added by then and stays, as nothing is rolled back.
    EXPECT_THROW(list.AddPageRanges(std::vector<RangeOfInteger>{RangeOfInteger(1, 2), RangeOfInteger(-1, 5)}),
                 CPExceptionFromGreaterThanToRange);
    EXPECT_EQ(Text(list), "1-2");
}

}  // namespace
}  // namespace orvane
