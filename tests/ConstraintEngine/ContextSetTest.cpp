/*
 * Checks an ordered collection of setting paths: how a path is matched against it, how members are
 * added, erased, joined and compared, and what the predefined sets contain. Of builds small sets
 * by adding members one at a time, and Describe turns a set into text, so that contents and order
 * are compared in one step. Matching drops item indices from the query and switches to patterns
 * once a wildcard has been added, a mode that erasing or clearing does not undo. The predefined
 * sets are built per thread, so their addresses identify them within one thread only.
 */
#include "orvane/ConstraintEngine/Conditions/ContextSet.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/FreshThread.h"
#include "Testing/Printers.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

/// "job; FRONT_COVER/MEDIA_COL": each member outermost first, without the "FEAT_" of the names.
std::string Describe(const ContextSet& set) {
    std::string text;
    for (const SettingIdentifier& member : set.GetMembers()) {
        // The text is empty only before the first member, since every member adds at least "job"
        // or a feature name. The separator therefore never leads or trails.
        text += text.empty() ? "" : "; ";
        // A path without elements stands for the job itself and would otherwise leave no trace in
        // the text.
        if (member.GetElements().empty()) {
            text += "job";
        }
        const char* separator = "";
        for (const SettingPathElement& element : member.GetElements()) {
            // Drops the five characters of "FEAT_", so FEAT_FRONT_COVER becomes FRONT_COVER. The
            // separator is empty for the outermost element and a slash from then on.
            text += separator + FeatureId::GetFeatureEnumString(element.feature).ToUtf8().substr(5);
            separator = "/";
            if (element.HasItem()) {
                // Item indices are printed as they are, so item 0 of a page exception reads
                // PAGE_EXCEPTION[0] and differs visibly from the path without an item.
                text += "[" + std::to_string(element.itemIndex) + "]";
            }
        }
        if (member.IsCapabilityIdentifier()) {
            text += " (capability)";
        }
    }
    return text;
}

/// An iterator that is asked to pass the end fails in the logging category of the rule engine's iterators.
auto FailsOutOfBounds() {
    // Comparing the flags as well as the exception type makes the matcher reject an out-of-bounds
    // failure of the same type that was raised with other flags.
    constexpr std::uint64_t kIteratorFailure = 0x10000000100021;
    return testing::Throws<CPExceptionIteratorOutOfBounds>(testing::ResultOf(
        [](const CPExceptionIteratorOutOfBounds& failure) { return failure.GetDebugContext().GetFlags(); },
        kIteratorFailure));
}

// Goes through Add for each member, so order and duplicates are kept and a wildcard member
// switches the set to pattern matching, just as in direct use.
ContextSet Of(std::initializer_list<SettingIdentifier> members) {
    ContextSet set;
    for (const SettingIdentifier& member : members) {
        set.Add(member);
    }
    return set;
}

TEST(ContextSetTest, ASettingIsInASetWhenItsPathWithoutItemsIsAMember) {
    EXPECT_TRUE(ContextSet::Job().Contains(SettingIdentifier()));
    EXPECT_FALSE(ContextSet::Job().Contains(FEAT_FRONT_COVER));
    // The query FRONT_COVER[0] is reduced to FRONT_COVER, which is a member. The match is on the
    // whole path: a setting below a member is not contained, nor is one of the member's
    // capabilities.
    EXPECT_TRUE(ContextSet::AnyCover().Contains(SettingIdentifier(FEAT_FRONT_COVER, 0)));
    EXPECT_FALSE(ContextSet::AnyCover().Contains(SettingIdentifier(FEAT_FRONT_COVER, FEAT_MEDIA_COL)));
    EXPECT_FALSE(ContextSet::AnyCover().Contains(SettingIdentifier(FEAT_FRONT_COVER, CAPTYPE_SUPPORTED_VALUES)));

    // A member that names an item is never matched: the query loses its items first.
    const ContextSet firstException = Of({SettingIdentifier(FEAT_PAGE_EXCEPTION, 0)});
    EXPECT_FALSE(firstException.Contains(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0)));
}

TEST(ContextSetTest, WildcardsOnEitherSideMatchByPattern) {
    const ContextSet anyMedia = Of({SettingIdentifier(FEAT_ANY, FEAT_MEDIA_COL)});
    EXPECT_TRUE(anyMedia.ContainsWildcards());
    // The query loses its item 0 and becomes FRONT_COVER/MEDIA_COL, which fits the pattern.
    // FRONT_COVER alone does not, because the wildcard stands for one element and MEDIA_COL must
    // still follow.
    EXPECT_TRUE(anyMedia.Contains(SettingIdentifier(FEAT_FRONT_COVER, 0, FEAT_MEDIA_COL)));
    EXPECT_FALSE(anyMedia.Contains(FEAT_FRONT_COVER));

    // A wildcard in the query is enough for a pattern match, even in a set without any.
    // ContainsWildcards reports on what was added to the set, so the query does not alter it.
    EXPECT_TRUE(ContextSet::AnyCover().Contains(SettingIdentifier(FEAT_ANY)));
    EXPECT_FALSE(ContextSet::AnyCover().ContainsWildcards());
}

TEST(ContextSetTest, ASetKeepsComparingByPatternOnceAWildcardWasAdded) {
    ContextSet set = Of({SettingIdentifier(FEAT_ANY), SettingIdentifier(FEAT_BACK_COVER)});
    // The wildcard member goes, but the set still reports wildcards. The flag tells how the set
    // compares, not what it holds at the moment; after Clear it is true for a set without members.
    set.Erase(SettingIdentifier(FEAT_ANY));
    EXPECT_EQ(Describe(set), "BACK_COVER");
    EXPECT_TRUE(set.ContainsWildcards());
    // Matching by pattern gives the same answers for plain members: items are still ignored, and a
    // cover that is not a member is still refused.
    EXPECT_TRUE(set.Contains(SettingIdentifier(FEAT_BACK_COVER, 1)));
    EXPECT_FALSE(set.Contains(FEAT_FRONT_COVER));
    set.Clear();
    EXPECT_TRUE(set.ContainsWildcards());
}

TEST(ContextSetTest, MembersKeepTheirOrderAndDuplicates) {
    ContextSet set = Of({FEAT_FRONT_COVER, FEAT_BACK_COVER});
    set.Add(FEAT_FRONT_COVER);
    EXPECT_EQ(set.GetSize(), 3u);
    // Erase removes the first match only: FRONT, BACK, FRONT becomes BACK, FRONT. Code that must
    // get rid of a member completely has to allow for duplicates.
    set.Erase(FEAT_FRONT_COVER);
    EXPECT_EQ(Describe(set), "BACK_COVER; FRONT_COVER");
    // Erasing a path that is not a member leaves the set as it was.
    set.Erase(FEAT_MEDIA_COL);
    EXPECT_EQ(set.GetSize(), 2u);

    // Joining appends the right set to the left one without merging duplicates, so two members
    // joined with themselves give four.
    EXPECT_EQ(Describe(set | set), "BACK_COVER; FRONT_COVER; BACK_COVER; FRONT_COVER");
    // The wildcard state is taken over from the right side too, although the left set is empty and
    // has none.
    EXPECT_TRUE((ContextSet() | Of({SettingIdentifier(FEAT_ANY)})).ContainsWildcards());
}

TEST(ContextSetTest, SetsCompareMemberByMemberInOrder) {
    // Listed from smallest to largest. A set that is the beginning of another comes before it, and
    // the first differing member decides before length does: "job; FRONT_COVER" precedes the
    // shorter "FRONT_COVER". The same two covers in a different order make two different sets.
    const ContextSet ascending[] = {
        {},
        Of({SettingIdentifier(FEAT_BACK_COVER, CAPTYPE_SUPPORTED_VALUES)}),
        Of({SettingIdentifier()}),
        Of({SettingIdentifier(), FEAT_FRONT_COVER}),
        Of({FEAT_FRONT_COVER}),
        Of({FEAT_FRONT_COVER, FEAT_BACK_COVER}),
        Of({FEAT_BACK_COVER, FEAT_FRONT_COVER}),
    };
    for (const ContextSet& left : ascending) {
        for (const ContextSet& right : ascending) {
            SCOPED_TRACE(Describe(left) + " against " + Describe(right));
            // The elements share one array, so their addresses rise with their position and serve
            // as the expected order. Running all pairs also checks each comparison in both
            // directions and each set against itself.
            EXPECT_EQ(left < right, &left < &right);
            EXPECT_EQ(left == right, &left == &right);
        }
    }
    ContextSet wild = Of({SettingIdentifier(FEAT_ANY)});
    // The set is now empty but still compares by pattern. Equality looks at the members alone, so
    // it must equal a set that never had a wildcard.
    wild.Erase(SettingIdentifier(FEAT_ANY));
    EXPECT_EQ(wild, ContextSet());
}

TEST(ContextSetTest, TheIteratorRefusesToPassTheLastMemberAndStaysWhereItIs) {
    const ContextSet empty;
    // On an empty set the iterator starts at the end, so the very first step has to fail.
    EXPECT_THAT([&] { empty.GetIterator().GetItemThenIncrement(); }, FailsOutOfBounds());
    EXPECT_THAT([&] { empty.GetIterator().Increment(); }, FailsOutOfBounds());

    const ContextSet covers = Of({FEAT_FRONT_COVER, FEAT_BACK_COVER});
    ContextSetIterator iterator = covers.GetIterator();
    EXPECT_EQ(iterator.GetItemThenIncrement(), SettingIdentifier(FEAT_FRONT_COVER));
    // Passes the second and last member. Moving from it to the end is allowed; the next step, with
    // or without reading, is the one that fails.
    iterator.Increment();
    EXPECT_THAT([&] { iterator.GetItemThenIncrement(); }, FailsOutOfBounds());
    EXPECT_THAT([&] { iterator.Increment(); }, FailsOutOfBounds());
    // Checked after two failures, to show that neither of them moved the iterator off the end.
    EXPECT_TRUE(iterator.IsAtEnd());
}

using Accessor = const ContextSet& (*)();

TEST(ContextSetTest, TheNamedSetsHoldTheirContextsInOrder) {
    // Shared by several rows because the larger sets embed these six pages in the same order:
    // covers, inserts, then exceptions. The second string lists the same pages with the media
    // collection below each.
    const std::string specialPages =
        "FRONT_COVER; BACK_COVER; PAGE_INSERT; UI_PAGE_INSERT_TEMP_COL; PAGE_EXCEPTION; UI_PAGE_EXCEPTION_TEMP_COL";
    const std::string specialPagesMedia =
        "FRONT_COVER/MEDIA_COL; BACK_COVER/MEDIA_COL; PAGE_INSERT/MEDIA_COL; UI_PAGE_INSERT_TEMP_COL/MEDIA_COL; "
        "PAGE_EXCEPTION/MEDIA_COL; UI_PAGE_EXCEPTION_TEMP_COL/MEDIA_COL";
    const struct {
        Accessor accessor;
        std::string members;
    } cases[] = {
        {ContextSet::Job, "job"},
        {ContextSet::FrontCover, "FRONT_COVER"},
        {ContextSet::BackCover, "BACK_COVER"},
        {ContextSet::AnyCover, "FRONT_COVER; BACK_COVER"},
        {ContextSet::AnyInsert, "PAGE_INSERT; UI_PAGE_INSERT_TEMP_COL"},
        {ContextSet::AnyException, "PAGE_EXCEPTION; UI_PAGE_EXCEPTION_TEMP_COL"},
        {ContextSet::AnyUIException, "UI_PAGE_EXCEPTION_TEMP_COL"},
        {ContextSet::JobMediaCol, "MEDIA_COL"},
        {ContextSet::AnyCoverMediaCol, "FRONT_COVER/MEDIA_COL; BACK_COVER/MEDIA_COL"},
        {ContextSet::AnyInsertMediaCol, "PAGE_INSERT/MEDIA_COL; UI_PAGE_INSERT_TEMP_COL/MEDIA_COL"},
        {ContextSet::AnyJobOrSpecialPage, "job; " + specialPages},
        {ContextSet::AnySpecialPage, specialPages},
        {ContextSet::AnyJobOrUISpecialPage,
         "job; FRONT_COVER; BACK_COVER; UI_PAGE_INSERT_TEMP_COL; UI_PAGE_EXCEPTION_TEMP_COL"},
        {ContextSet::AnyJobOrSpecialPageMediaCol, "MEDIA_COL; " + specialPagesMedia},
        {ContextSet::AnyJobOrCoverOrException,
         "job; FRONT_COVER; BACK_COVER; PAGE_EXCEPTION; UI_PAGE_EXCEPTION_TEMP_COL"},
        {ContextSet::AnyJobOrException, "job; PAGE_EXCEPTION; UI_PAGE_EXCEPTION_TEMP_COL"},
        {ContextSet::AnyJobOrUIException, "job; UI_PAGE_EXCEPTION_TEMP_COL"},
        {ContextSet::AnyJobOrCover, "job; FRONT_COVER; BACK_COVER"},
        {ContextSet::AnyJobOrCoverMediaCol, "MEDIA_COL; FRONT_COVER/MEDIA_COL; BACK_COVER/MEDIA_COL"},
        {ContextSet::AnyEditableMediaColParent,
         "job; " + specialPages +
             "; PCL_TRAY_COL; UI_PCL_TRAY_TEMP_COL; NEW_EDIT_NAMED_PAPER_COL; PAD_PRINT/PAD_COVER_BACK; "
             "INPUT_TRAYS_COL; WRAP_COVER_COL; SEPARATOR_SHEETS"},
        {ContextSet::AnyColorAdjustmentsCol, "job; CUSTOM_CONFIG_COLOR_ADJUSTMENTS_COL"},
        {ContextSet::AnyAdjustCustomColorCol,
         "ADJUST_CUSTOM_COLOR_COL; CUSTOM_CONFIG_COLOR_ADJUSTMENTS_COL/ADJUST_CUSTOM_COLOR_COL"},
        {ContextSet::AnyJobSpecialPagePadPrinting, "job; " + specialPages + "; PAD_PRINT/PAD_COVER_BACK"},
        {ContextSet::AnyJobSpecialPagePadPrintingMediaCol,
         "MEDIA_COL; " + specialPagesMedia + "; PAD_PRINT/PAD_COVER_BACK/MEDIA_COL"},
        {ContextSet::AnyJobOrExceptionMediaCol,
         "MEDIA_COL; PAGE_EXCEPTION/MEDIA_COL; UI_PAGE_EXCEPTION_TEMP_COL/MEDIA_COL"},
        {ContextSet::AnyInputTrayMediaCol, "INPUT_TRAYS_COL/MEDIA_COL"},
        {ContextSet::AnyHighlightMapCustomCol,
         "HIGHLIGHT_MAP_CUSTOM_COL; PAGE_EXCEPTION/HIGHLIGHT_MAP_CUSTOM_COL; "
         "UI_PAGE_EXCEPTION_TEMP_COL/HIGHLIGHT_MAP_CUSTOM_COL"},
        {ContextSet::AnyHighlightMapCustomUICol,
         "HIGHLIGHT_MAP_CUSTOM_COL; UI_PAGE_EXCEPTION_TEMP_COL/HIGHLIGHT_MAP_CUSTOM_COL"},
        {ContextSet::AnyHighlightMapSrgbCol,
         "HIGHLIGHT_MAP_CUSTOM_COL/HIGHLIGHT_MAP_SRGB_COL; "
         "UI_PAGE_EXCEPTION_TEMP_COL/HIGHLIGHT_MAP_CUSTOM_COL/HIGHLIGHT_MAP_SRGB_COL"},
        {ContextSet::AnyHighlightMapHsvCol,
         "HIGHLIGHT_MAP_CUSTOM_COL/HIGHLIGHT_MAP_HSV_COL; "
         "UI_PAGE_EXCEPTION_TEMP_COL/HIGHLIGHT_MAP_CUSTOM_COL/HIGHLIGHT_MAP_HSV_COL"},
        {ContextSet::AnySpecialPagePadPrintingMediaColExceptJob,
         specialPagesMedia + "; PAD_PRINT/PAD_COVER_BACK/MEDIA_COL"},
        {ContextSet::AnySpecialPageMediaCol, specialPagesMedia},
    };
    // The text comparison pins order as well as content, and order matters because sets compare
    // member by member. A change to the order in a predefined set must be repeated in its row.
    for (const auto& c : cases) {
        const ContextSet& set = c.accessor();
        EXPECT_EQ(Describe(set), c.members);
        // A wildcard in a predefined set would switch it to pattern matching for every later query
        // and every set joined from it.
        EXPECT_FALSE(set.ContainsWildcards());
    }
}

TEST(ContextSetTest, TheEditableMediaCollectionSetsFollowFromTheirParents) {
    const std::vector<SettingIdentifier>& parents = ContextSet::AnyEditableMediaColParent().GetMembers();
    // One job, six special pages and seven further parents make 14. The assertion comes first so
    // that an empty or shortened parent list cannot make the derived comparisons below pass
    // trivially.
    ASSERT_EQ(parents.size(), 14u);

    ContextSet media;
    for (const SettingIdentifier& parent : parents) {
        // The media collection goes below the parent's whole path, so PAD_PRINT/PAD_COVER_BACK
        // gives three elements, while the job, having none, gives plain MEDIA_COL.
        media.Add(SettingIdentifier(parent, FEAT_MEDIA_COL));
    }
    EXPECT_EQ(ContextSet::AnyEditableMediaCol(), media);

    // A copy, because the accessor hands out a shared set that later calls on this thread return
    // again.
    ContextSet parentsExceptJob = ContextSet::AnyEditableMediaColParent();
    parentsExceptJob.Erase(SettingIdentifier());
    EXPECT_EQ(ContextSet::AnyEditableMediaColParentExceptJob(), parentsExceptJob);

    ContextSet mediaExceptJob = media;
    // The job's entry is the bare MEDIA_COL path, so that is the one to erase here, where the
    // parent set above had to lose the empty path.
    mediaExceptJob.Erase(FEAT_MEDIA_COL);
    EXPECT_EQ(ContextSet::AnyEditableMediaColExceptJob(), mediaExceptJob);

    ContextSet exceptInputTrays = ContextSet::AnyEditableMediaColParent();
    exceptInputTrays.Erase(FEAT_INPUT_TRAYS_COL);
    EXPECT_EQ(ContextSet::AnyEditableMediaColParentExceptInputTraysCol(), exceptInputTrays);
    // One fewer than the 14 parents, which shows that the erased member was really present;
    // erasing an absent one would have changed nothing.
    EXPECT_EQ(exceptInputTrays.GetSize(), 13u);
}

TEST(ContextSetTest, ANamedSetIsBuiltOncePerThread) {
    const ContextSet& here = ContextSet::AnyCover();
    EXPECT_EQ(&ContextSet::AnyCover(), &here);
    // Cast to untyped pointers so that the check is about object identity alone, not about equal
    // contents.
    EXPECT_NE(static_cast<const void*>(&ContextSet::AnyInsert()), static_cast<const void*>(&here));
    OnFreshThread([&here] {
        const ContextSet& there = ContextSet::AnyCover();
        // The other thread gets its own object with equal contents. Two threads therefore have to
        // compare these sets by value; an address comparison would call them different.
        EXPECT_NE(&there, &here);
        EXPECT_EQ(there, here);
    });
}

}  // namespace
}  // namespace orvane
