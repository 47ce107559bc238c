/*
 * Checks how a constraint host keeps its per-setting states in step when list items are deleted or
 * moved and when settings change. The `ListUpkeep` fixture fills a fake host with a list of
 * exception pages and remembers the original states. A test then alters the fake's `children` or
 * `present`, or passes edits, calls one of the host's Process functions, and looks up which
 * remembered state now stands under each setting. States are made before the edit, so that the
 * outcome can be told by their identity.
 */
#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/HostBaseFakes.h"
#include "orvane/ConstraintEngine/FeatureState/ContextFeatureInfo.h"

namespace orvane::testing_host {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr ObserverPriorityEnum kRestrictions = OBSERVER_PRIORITY_CONSTRAINTS;

const SettingIdentifier kExceptions = FEAT_PAGE_EXCEPTION;
const SettingIdentifier kSides = FEAT_SIDES_IMAGED;

SettingIdentifier Item(std::int32_t item) {
    return SettingIdentifier(FEAT_PAGE_EXCEPTION, PathItemIndex(item));
}

SettingIdentifier Media(std::int32_t item) {
    return SettingIdentifier(FEAT_PAGE_EXCEPTION, PathItemIndex(item), FEAT_MEDIA_TYPE);
}

/// A list of exception pages with a state for each item and for each item's media type.
class ListUpkeep : public HostFixture {
protected:
    // Each item gets one state in `itemStates` and one in `media` at the same index, so an index
    // names the original item even after the host has renumbered its states.
    void MakeList(std::uint32_t items) {
        host->children[kExceptions] = items;
        list = Create(kExceptions);
        // Asks for the count while `children` still holds the original number, so the list state
        // has an earlier count to compare with when a test changes `children`.
        static_cast<ContextFeatureInfo&>(*list).GetNumberOfItems();
        for (std::uint32_t item = 0; item < items; ++item) {
            // Marks the item itself as present but not its media type, so item states have a
            // current value and media states have none.
            host->present.insert(Item(static_cast<std::int32_t>(item)));
            itemStates.push_back(Create(Item(static_cast<std::int32_t>(item))));
            media.push_back(Create(Media(static_cast<std::int32_t>(item))));
        }
    }

    /// For each position, which of the original items' media states now stands there.
    std::vector<std::string> MediaByPosition() {
        std::vector<std::string> order;
        for (std::size_t position = 0; position < media.size(); ++position) {
            const auto state = State(Media(static_cast<std::int32_t>(position)));
            // Compares states by identity. After item 1 of three is deleted, position 1 holds
            // `media[2]` and yields "item 2"; a position without a remembered state yields "-".
            const auto found = std::ranges::find(media, state);
            order.push_back(found == media.end() ? "-" : "item " + std::to_string(found - media.begin()));
        }
        return order;
    }

    // The flags follow the original items, not their present positions: index 1 tells of
    // `media[1]` wherever it now stands.
    std::vector<bool> MediaRefreshed() const {
        std::vector<bool> refreshed;
        for (const auto& state : media) {
            refreshed.push_back(state->IsRefreshed());
        }
        return refreshed;
    }

    /// Every item answers through the state that now stands at item 0, never through one renumbered away from it.
    void ExpectLinksToItemZero() {
        for (const auto& state : media) {
            state->IsSupported();  // links again where a link was forgotten
        }
        for (const auto& [setting, state] : host->GetFeatureInfos()) {
            for (const FeatureInfo* item : state->GetListItemStates()) {
                // With its item indexes set to zero, the linked state's path must name the setting
                // of the state that holds the link. Links left on a state that moved to item 2
                // would fail here.
                EXPECT_EQ(Name(item->GetSettingIdentifier().GetCopyWithZeroedListOfValueItemIds()), Name(setting));
            }
        }
    }

    OrvSharedPtr<FeatureInfo> list;
    std::vector<OrvSharedPtr<FeatureInfo>> itemStates;
    std::vector<OrvSharedPtr<FeatureInfo>> media;
};

// Item 2 closes up to position 1, and the deleted item 1's state takes position 2, now past the
// end of the list. The media state that merely moved is not refreshed.
TEST_F(ListUpkeep, ADeletedItemsStatesMoveToTheVacatedEndAndAreRefreshedAndQueued) {
    MakeList(3);
    Touch(*media[1], kRestrictions);
    Touch(*media[2], kRestrictions);
    // Item 2 is queued before the deletion and item 1 is not, so the queue size of 2 expected
    // below shows that one survived renumbering and the other was added.
    host->QueueFeatureInfo(media[2]);
    host->children[kExceptions] = 2;
    TakeLog();

    host->ProcessListItemsDeleted(kExceptions, {ListOfValuesItemId(1)});

    EXPECT_THAT(MediaByPosition(), ElementsAre("item 0", "item 2", "item 1"));
    EXPECT_THAT(MediaRefreshed(), ElementsAre(false, true, false));
    EXPECT_EQ(State(Item(2)), itemStates[1]);
    ExpectMapConsistent();
    // Both wait at their priority under their new settings.
    EXPECT_EQ(host->GetRunQueues().at(kRestrictions).GetSize(), 2u);
    ExpectLinksToItemZero();
}

TEST_F(ListUpkeep, DeletingSeveralItemsClosesUpTheRest) {
    MakeList(5);

    // Both indexes refer to the list before the call. Survivors 1, 2 and 4 close up to positions 0
    // to 2, and the deleted 3 and 0 fill positions 3 and 4.
    host->ProcessListItemsDeleted(kExceptions, {ListOfValuesItemId(3), ListOfValuesItemId(0)});

    EXPECT_THAT(MediaByPosition(), ElementsAre("item 1", "item 2", "item 4", "item 3", "item 0"));
    EXPECT_THAT(MediaRefreshed(), ElementsAre(true, false, false, true, false));
    ExpectMapConsistent();
    ExpectLinksToItemZero();
}

TEST_F(ListUpkeep, AListWithoutAKnownCountOrAStateIsLeftAlone) {
    host->children[kExceptions] = 2;
    for (std::int32_t item = 0; item < 2; ++item) {
        media.push_back(Create(Media(item)));
    }
    // Making the media states must also have brought a state for the list, because it is
    // dereferenced here without being created. With its count at 0, the deletion moves nothing.
    static_cast<ContextFeatureInfo&>(*State(kExceptions)).SetLastKnownNumberOfItems(0);

    host->ProcessListItemsDeleted(kExceptions, {ListOfValuesItemId(0)});

    EXPECT_THAT(MediaByPosition(), ElementsAre("item 0", "item 1"));
}

TEST_F(ListUpkeep, AnEditThatNamesNoItemStillRecountsTheList) {
    MakeList(2);
    host->children[kExceptions] = 3;  // an item came that no change has told of yet

    // The empty list of deletions moves no state, but the count that `MakeList` took as 2 still
    // becomes 3.
    host->ProcessListItemsDeleted(kExceptions, {});

    EXPECT_EQ(static_cast<ContextFeatureInfo&>(*list).GetLastKnownNumberOfItems(), 3u);
    EXPECT_THAT(MediaByPosition(), ElementsAre("item 0", "item 1"));
}

struct MoveCase {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> moves;
    std::vector<std::string> expected;

    friend void PrintTo(const MoveCase& c, std::ostream* out) {
        for (const auto& [from, to] : c.moves) {
            *out << from << "->" << to << " ";
        }
    }
};

class ListMoves : public ListUpkeep, public testing::WithParamInterface<MoveCase> {};

// Each `from` means a position before the whole reorder. Thus 0->1 with 1->0 is a swap; done one
// after the other, the second move would pick up the state just put at 1.
TEST_P(ListMoves, ApplyAsOnePermutation) {
    MakeList(3);
    Touch(*media[0], kRestrictions);
    // Queued before the moves, so the checks at the end show that a queued state keeps its place
    // in the queue even when it drops out of the map.
    host->QueueFeatureInfo(media[0]);
    std::vector<ListItemMove> moves;
    for (const auto& [from, to] : GetParam().moves) {
        moves.emplace_back(ListOfValuesItemId(from), ListOfValuesItemId(to));
    }

    host->ProcessListItemsReordered(kExceptions, moves);

    EXPECT_THAT(MediaByPosition(), ElementsAreArray(GetParam().expected));
    ExpectMapConsistent();
    ExpectLinksToItemZero();
    EXPECT_TRUE(host->GetRunQueues().at(kRestrictions).Contains(*media[0]));
    host->RunQueuedConstraints(kRestrictions);
    EXPECT_TRUE(host->GetRunQueues().at(kRestrictions).IsEmpty());
}

// In the rotation, position 0 receives item 1, position 1 item 2 and position 2 item 0. The last
// case names item 0 twice: its first move, to 2, counts, and item 1 stays.
INSTANTIATE_TEST_SUITE_P(SwapsAndRotations, ListMoves,
                         testing::Values(MoveCase{{{0, 1}, {1, 0}}, {"item 1", "item 0", "item 2"}},
                                         MoveCase{{{2, 1}, {1, 2}}, {"item 0", "item 2", "item 1"}},
                                         MoveCase{{{0, 2}, {1, 0}, {2, 1}}, {"item 1", "item 2", "item 0"}},
                                         // Item 1 keeps its own states; item 0's leave the map, not the queue.
                                         MoveCase{{{0, 1}}, {"-", "item 1", "item 2"}},
                                         MoveCase{{{0, 2}, {0, 1}, {2, 0}}, {"item 2", "item 1", "item 0"}}));

struct DeletionCase {
    const char* name;
    std::uint32_t count;
    /// The items that have states; some may lie past the end.
    std::vector<std::int32_t> itemsWithStates;
    std::vector<std::uint32_t> deleted;
    /// For each position, which item's media state stands there after the deletion.
    std::vector<std::string> expected;

    friend void PrintTo(const DeletionCase& c, std::ostream* out) { *out << c.name; }
};

class ListDeletions : public ListUpkeep, public testing::WithParamInterface<DeletionCase> {};

TEST_P(ListDeletions, CloseUpFromTheFirstDeletedItemToTheOldEnd) {
    const DeletionCase& c = GetParam();
    host->children[kExceptions] = c.count;
    static_cast<ContextFeatureInfo&>(*Create(kExceptions)).GetNumberOfItems();
    // Items with states can have gaps here, so a map from state to name replaces `media`, whose
    // index must equal the item number.
    std::map<const FeatureInfo*, std::string> names;
    std::int32_t positions = 0;
    for (const std::int32_t item : c.itemsWithStates) {
        names[Create(Media(item)).get()] = "item " + std::to_string(item);
        positions = std::max(positions, item + 1);
    }
    std::vector<ListOfValuesItemId> deleted;
    for (const std::uint32_t item : c.deleted) {
        deleted.emplace_back(item);
    }

    host->ProcessListItemsDeleted(kExceptions, deleted);

    std::vector<std::string> byPosition;
    for (std::int32_t position = 0; position < positions; ++position) {
        const auto found = names.find(State(Media(position)).get());
        byPosition.push_back(found == names.end() ? "-" : found->second);
    }
    EXPECT_THAT(byPosition, ElementsAreArray(c.expected));
    ExpectMapConsistent();
}

// In the first case item 2 closes up to position 1, and position 2 stays empty because the deleted
// item 1 had no state to put there.
INSTANTIATE_TEST_SUITE_P(
    GapsAndStatesPastTheEnd, ListDeletions,
    testing::Values(
        DeletionCase{"a deleted item without states", 3, {0, 2}, {1}, {"item 0", "item 2", "-"}},
        DeletionCase{"states past the old end stay", 3, {0, 1, 2, 3}, {1}, {"item 0", "item 2", "item 1", "item 3"}},
        // Item 3 closes up onto position 1, where item 0's states would go: the one registered first
        // stays.
        DeletionCase{"a closed-up state keeps its position", 2, {0, 1, 3}, {0, 1}, {"item 1", "item 3", "-", "-"}}));

using ChangeUpkeep = ListUpkeep;

TEST_F(ChangeUpkeep, AChangedSettingGetsAStateThatIsRefreshedAndRaisedUntilTheCycleEnds) {
    ASSERT_EQ(State(kSides), nullptr);

    host->ProcessChangesInCurrentSettings({kSides});

    const auto state = State(kSides);
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->IsRefreshed());
    EXPECT_EQ(state->GetPriority()[FeaturePriority::kUserChangeEntry], FeaturePriority::kChangedByUser);

    host->EndConstraintCycle();
    EXPECT_EQ(state->GetPriority()[FeaturePriority::kUserChangeEntry], FeaturePriority::kNotChangedByUser);
}

TEST_F(ChangeUpkeep, AfterTheUsersChangesAChangedSettingIsNotRaised) {
    // Running a queue ends the stage in which changes count as the user's, so the change that
    // follows leaves the mark unset.
    host->RunQueuedConstraints(kRestrictions);

    host->ProcessChangesInCurrentSettings({kSides});

    EXPECT_EQ(State(kSides)->GetPriority()[FeaturePriority::kUserChangeEntry], FeaturePriority::kNotChangedByUser);
}

TEST_F(ChangeUpkeep, AListThatLostItsTailWithNoItemChangingIsADeletionOfTheTail) {
    MakeList(3);
    // The count drops while all three items stay in `present`, so no item reads as changed and the
    // tail is taken as deleted. Item 2's state already stands at the vacated position and is
    // refreshed there.
    host->children[kExceptions] = 2;

    host->ProcessChangesInCurrentSettings({kExceptions});

    EXPECT_THAT(MediaRefreshed(), ElementsAre(false, false, true));
    EXPECT_THAT(MediaByPosition(), ElementsAre("item 0", "item 1", "item 2"));
}

TEST_F(ChangeUpkeep, AListThatLostAnItemsValueIsNotADeletionButForgetsWhatLiesBelow) {
    MakeList(3);
    for (const auto& state : itemStates) {
        // Each state answers once before `present` changes. The answer is kept until the host
        // makes the state forget it, so a different answer later proves that it was forgotten.
        ASSERT_TRUE(state->HasCurrentValue());
    }
    for (const auto& state : media) {
        ASSERT_FALSE(state->HasCurrentValue());
        host->present.insert(state->GetSettingIdentifier());
    }
    // Item 1's own value vanishes along with the drop in count, which tells this apart from a lost
    // tail: no media state moves or is refreshed.
    host->present.erase(Item(1));
    host->children[kExceptions] = 2;

    host->ProcessChangesInCurrentSettings({kExceptions});

    EXPECT_THAT(MediaRefreshed(), ElementsAre(false, false, false));
    EXPECT_THAT(MediaByPosition(), ElementsAre("item 0", "item 1", "item 2"));
    EXPECT_FALSE(itemStates[1]->HasCurrentValue());
    for (const auto& state : media) {
        EXPECT_TRUE(state->HasCurrentValue());
    }
}

TEST_F(ChangeUpkeep, AContextChangeReachesTheStatesBelowIt) {
    const SettingIdentifier cover = FEAT_FRONT_COVER;
    const SettingIdentifier coverMedia(FEAT_FRONT_COVER, FEAT_MEDIA_TYPE);
    const SettingIdentifier jobMedia = FEAT_MEDIA_TYPE;
    const auto below = Create(coverMedia);
    const auto outside = Create(jobMedia);
    Touch(*below, kRestrictions);
    ASSERT_FALSE(below->HasCurrentValue());
    ASSERT_FALSE(outside->HasCurrentValue());
    // All three settings now have values, yet `outside` goes on giving its earlier answer, because
    // the change of the cover does not reach a state that lies elsewhere.
    host->present = {cover, coverMedia, jobMedia};
    TakeLog();

    host->ProcessChangesInCurrentSettings({cover});

    EXPECT_TRUE(below->HasCurrentValue());
    EXPECT_TRUE(below->IsRefreshed());
    EXPECT_FALSE(outside->HasCurrentValue());
    EXPECT_THAT(TakeLog(), ElementsAre("post 26012 first"));
}

}  // namespace
}  // namespace orvane::testing_host
