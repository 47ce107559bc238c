/*
 * Exercises a set of paths that drops duplicates and iterates in insertion order, which is why the
 * expectations are ordered sequences. SetOf builds the inputs by inserting one path after another.
 * The tests cover single and bulk changes, copies and moves, rewriting of members, and visitors
 * that may remove or replace what they see. Several pass a set to itself or let an operation
 * throw, and then check that the members are still the expected ones.
 */
#include "orvane/Identifiers/SetOfSettingIds.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>

#include "Identifiers/PathTesting.h"
#include "orvane/Identifiers/SettingIdWithContextIndexChanger.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Path = SettingIdentifier;

constexpr auto kList = FEAT_PAGE_EXCEPTION;
constexpr auto kMedia = FEAT_MEDIA_COL;

SetOfSettingIds SetOf(std::initializer_list<Path> paths) {
    SetOfSettingIds set;
    for (const Path& path : paths) {
        set.InsertSetting(path);
    }
    return set;
}

/// Removes the paths whose leaf is an item, and fails at the job.
class ItemRemover : public SettingIdWithContextOperator {
public:
    using SettingIdWithContextOperator::operator();
    void operator()(const Path& path, bool& remove) const override {
        if (path.IsFeatJob()) {
            throw std::runtime_error("the job");
        }
        remove = path.IsLeafAListOfValuesItemId();
    }
};

TEST(SetOfPaths, BehavesAsAListWithoutDuplicatesWhileItGrowsAndShrinks) {
    // The fixed seed repeats the same sequence on each run.
    constexpr std::uint32_t kSeed = 20417;
    SCOPED_TRACE(testing::Message() << "seed " << kSeed);
    std::mt19937 random(kSeed);
    SetOfSettingIds set;
    std::vector<Path> model;
    // Each number is how many steps in ten try to insert; the others try to remove. The set thus
    // fills at 9, churns at 5, drains at 0, and then goes through a second round.
    for (const std::uint32_t insertionsInTen : {9U, 5U, 0U, 1U, 8U, 0U}) {
        for (int step = 0; step < 1500; ++step) {
            // With just 200 possible items in 1500 steps, repeated insertions and removals of
            // absent paths both occur often.
            const Path path = {kList, random() % 200};
            const bool isMember = std::ranges::count(model, path) != 0;
            ASSERT_EQ(set.Contains(path), isMember);
            if (random() % 10 >= insertionsInTen) {
                ASSERT_EQ(set.RemoveSetting(path), isMember);
                std::erase(model, path);
            } else if (set.InsertSetting(path)) {
                ASSERT_FALSE(isMember);
                model.push_back(path);
            }
            ASSERT_EQ(set.GetSize(), model.size());
        }
        ASSERT_THAT(set, ElementsAreArray(model));
    }
}

TEST(SetOfPaths, TellsApartPathsWithOneChecksum) {
    // The second Path() is dropped, while the path that differs only in its type stays a member.
    // Contains gives CAPTYPE_ANY no wildcard meaning, so it does not find CAPTYPE_INT_RANGE.
    const SetOfSettingIds set = SetOf({Path(), Path(CAPTYPE_INT_RANGE), Path()});
    EXPECT_THAT(set, ElementsAre(Path(), Path(CAPTYPE_INT_RANGE)));
    EXPECT_FALSE(set.Contains(Path(CAPTYPE_ANY)));
}

TEST(SetOfPaths, ACopyIsIndependentAndAMoveEmptiesItsSource) {
    SetOfSettingIds source = SetOf({kMedia, kList});
    // Starts with a member of its own, which the assignment has to discard.
    SetOfSettingIds copy = SetOf({FEAT_COPIES});
    copy = source;
    copy.RemoveSetting(kMedia);
    const SetOfSettingIds moved = std::move(source);
    EXPECT_THAT(copy, ElementsAre(kList));
    EXPECT_THAT(moved, ElementsAre(kMedia, kList));
    // The source must be empty and usable after the move, which is more than the standard library
    // promises for most of its own types.
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_TRUE(source.InsertSetting(kMedia));
}

TEST(SetOfPaths, TakesInAndGivesUpTheMembersOfAnySetEvenItself) {
    SetOfSettingIds set = SetOf({kMedia, kList});
    SetOfSettingIds other = SetOf({FEAT_COPIES, kMedia});
    // The argument is an rvalue, but its members must survive, because the removal below still
    // reads FEAT_COPIES and kMedia from it.
    set.InsertSettings(std::move(other));
    set.InsertSettings(set);
    EXPECT_THAT(set, ElementsAre(kMedia, kList, FEAT_COPIES));
    set.RemoveSettingsIfInThisSet(other);
    EXPECT_THAT(set, ElementsAre(kList));
    // The set shrinks while it is also the list of what to remove, and still no member may be
    // skipped.
    set.RemoveSettingsIfInThisSet(set);
    EXPECT_TRUE(set.IsEmpty());
}

TEST(SetOfPaths, AnEmptySetTakesInALargeOneWithItsGapsAndGrowsOnFromIt) {
    constexpr std::uint32_t kTakenIn = 100;
    constexpr std::uint32_t kGapEvery = 3;
    constexpr std::uint32_t kGrownTo = 150;
    SetOfSettingIds other;
    std::vector<Path> model;
    for (std::uint32_t item = 0; item < kTakenIn; ++item) {
        other.InsertSetting({kList, item});
        model.push_back({kList, item});
    }
    // Removes the items 0, 3, 6 up to 99, which is 34 of 100 and leaves 66.
    for (std::uint32_t item = 0; item < kTakenIn; item += kGapEvery) {
        other.RemoveSetting({kList, item});
        std::erase(model, Path(kList, item));
    }
    SetOfSettingIds set;
    set.InsertSettings(other);
    EXPECT_THAT(set, ElementsAreArray(model));
    // Puts back the 34 missing items and adds 50 new ones, so 66 grows to 150. The items put back
    // go to the end, not to their old places.
    for (std::uint32_t item = 0; item < kGrownTo; ++item) {
        const bool isMember = std::ranges::count(model, Path(kList, item)) != 0;
        ASSERT_EQ(set.InsertSetting({kList, item}), !isMember) << item;
        if (!isMember) {
            model.push_back({kList, item});
        }
    }
    EXPECT_THAT(set, ElementsAreArray(model));
    EXPECT_EQ(set.GetSize(), kGrownTo);
    // The division rounds up: (100 + 3 - 1) / 3 is 34. The source keeps its 66 members while the
    // other set grows.
    EXPECT_EQ(other.GetSize(), kTakenIn - (kTakenIn + kGapEvery - 1) / kGapEvery);
}

TEST(SetOfPaths, DropsThePathsWithWildcards) {
    // A wildcard may be a feature step or the capability type; either one gets the path dropped.
    SetOfSettingIds set = SetOf({{kList, FEAT_ANY}, kList, {kMedia, CAPTYPE_ANY}});
    EXPECT_TRUE(set.ContainsWildcards());
    set.RemoveEachThatContainsWildcards();
    EXPECT_THAT(set, ElementsAre(kList));
    EXPECT_FALSE(set.ContainsWildcards());
}

TEST(SetOfPaths, CompletedPathsMergeWithTheirEquals) {
    SetOfSettingIds set = SetOf({{kList, FEAT_COPIES}, {kList, kMedia}, {kList, 0, kMedia}, kList});
    // Returns false when some path had to be completed. The first path gets item 0 and moves to
    // the end, the second becomes equal to the third and merges with it, and the last stays
    // because its list is the leaf, not a parent.
    EXPECT_FALSE(set.EnsureParentListOfValuesHaveItemIds());
    EXPECT_THAT(set, ElementsAre(Path(kList, 0, kMedia), kList, Path(kList, 0, FEAT_COPIES)));
    EXPECT_TRUE(set.EnsureParentListOfValuesHaveItemIds());
}

TEST(SetOfPaths, LosesNoMemberWhenCompletingFails) {
    SetOfSettingIds set = SetOf({{kList, kMedia}, {kNoSuchFeature, kMedia}});
    // The unknown feature makes the call throw. The first path could have been completed, but it
    // too must stay as it was.
    EXPECT_THROW(set.EnsureParentListOfValuesHaveItemIds(), CPExceptionUnknownKeyRequest);
    EXPECT_THAT(set, ElementsAre(Path(kList, kMedia), Path(kNoSuchFeature, kMedia)));
}

TEST(SetOfPaths, AVisitorSeesEveryMemberInOrder) {
    struct Recorder : SettingIdWithContextOperator {
        using SettingIdWithContextOperator::operator();
        void operator()(const Path& path) const override { seen.push_back(path); }
        mutable std::vector<Path> seen;
    } recorder;
    const SetOfSettingIds set = SetOf({kMedia, kList});
    set.ForEach(recorder);
    // Without std::ref a copy of the recorder would collect the paths, and the expectation below
    // would miss them.
    set.ForEachCallWithConstIdentifier(std::ref(recorder));
    EXPECT_THAT(recorder.seen, ElementsAre(kMedia, kList, kMedia, kList));

    // An empty function is harmless until it is called, and an empty set never calls it.
    EXPECT_NO_THROW(SetOfSettingIds().ForEachCallWithConstIdentifier({}));
    EXPECT_THROW(set.ForEachCallWithConstIdentifier({}), std::bad_function_call);
}

TEST(SetOfPaths, WhatAVisitorRemovedBeforeItFailedStaysRemoved) {
    SetOfSettingIds set = SetOf({{kList, 1}, kMedia, FEAT_JOB, {kList, 2}});
    // The first path is removed, kMedia is kept, and the job throws. The last path is an item as
    // well but stays, because the visitor never reaches it.
    EXPECT_THROW(set.ForEachConditionallyRemove(ItemRemover()), std::runtime_error);
    EXPECT_THAT(set, ElementsAre(kMedia, FEAT_JOB, Path(kList, 2)));
    EXPECT_EQ(set.GetSize(), 3U);
}

TEST(SetOfPaths, ReplacementsGoToAnotherSet) {
    const SettingIdWithContextIndexChanger toItemFive(kList, 5);
    SetOfSettingIds set = SetOf({{kList, 1, kMedia}, kMedia, {kList, 2, kMedia}, {kList, 2}});
    // With the set as its own target nothing is replaced. Otherwise the two paths that end in
    // kMedia would both get item 5 and merge, leaving 3 members.
    set.ForEach(toItemFive, set);
    EXPECT_EQ(set.GetSize(), 4U);

    SetOfSettingIds replacements;
    // A replaced path leaves the set, and its replacement goes to the target, where equal ones
    // merge. kMedia has no item to change and stays behind.
    set.ForEach(toItemFive, replacements);
    EXPECT_THAT(set, ElementsAre(kMedia));
    EXPECT_THAT(replacements, ElementsAre(Path(kList, 5, kMedia), Path(kList, 5)));
}

}  // namespace
}  // namespace orvane
