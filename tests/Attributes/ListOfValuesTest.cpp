/*
 * Checks how ListOfValues numbers, refuses, compares, merges, sorts and hands over its items.
 * Items appear in the expected strings as index=value, so "[0=15 1=13]" shows both order and
 * numbering. A WatchingOwner records the list as it was before each change, which also reveals
 * refused calls that left a change open or calls that opened one needlessly. Batches are built by
 * two small helpers, since the merging calls take a container that they may alter.
 */
#include "orvane/Attributes/ListOfValues.h"

#include "Attributes/AttributeTesting.h"

namespace orvane {
namespace {

template <typename... Values>
ListOfValues::Values Batch(const Values&... values) {
    // Clones each argument, so temporaries can be passed and values of different types can share
    // one batch.
    ListOfValues::Values batch;
    (batch.push_back(values.Clone()), ...);
    return batch;
}

ListOfValues::Values IntegerBatch(std::initializer_list<std::int32_t> numbers) {
    ListOfValues::Values batch;
    for (const std::int32_t number : numbers) {
        batch.push_back(std::make_unique<IntegerValue>(number));
    }
    return batch;
}

ResolutionValue Square(std::int32_t dots, std::int32_t units) {
    // Both directions get the same number of dots, so two squares can differ in their units alone,
    // which the sorting and merging tests rely on.
    return {dots, dots, units};
}

TEST(ListsOfValues, ItemsAreNumberedByPositionAfterEveryKindOfEdit) {
    ListOfValues list = Integers({10, 11, 12, 13, 14});
    const WatchingOwner owner(list);

    list.DeleteAttributeByIndex(0);
    // Item 3 is 14 by now, since deleting 10 moved the rest down by one. That leaves 11, 12 and
    // 13.
    list.DeleteAttribute(list.FindAttribute(ListOfValuesItemId(3)));
    const auto position = list.GetIterator();
    list.Increment(*position);
    // Removes 12 and leaves the iterator on 13, the item that moved into its place.
    list.DeleteAttribute(*position);
    EXPECT_EQ(Show(list.GetAttribute(*position).GetValue()), "13");
    // The incoming index 9 is not kept: the item is appended as number 2, the next free position.
    list.AddAttribute(Attribute(ListOfValuesItemId(9), IntegerValue(15)));
    list.SwapAttributes(0, 2);

    EXPECT_EQ(Show(list), "[0=15 1=13 2=11]");
    EXPECT_EQ(owner.Before(),
              "[0=10 1=11 2=12 3=13 4=14]; [0=11 1=12 2=13 3=14]; [0=11 1=12 2=13]; [0=11 1=13]; [0=11 1=13 2=15]");
}

TEST(ListsOfValues, WhatIsOutOfRangeRaisesOrIsPassedOver) {
    ListOfValues list = Integers({1, 2, 3});
    const WatchingOwner owner(list);
    // Equal in ID and value to the first item, yet not one of the list's own, so deleting it must
    // do nothing.
    const Attribute stranger(ListOfValuesItemId(0), IntegerValue(1));

    EXPECT_THAT([&] { list.GetAttributeByIndex(3); },
                ThrowsMessage<CPExceptionIndexOutOfBounds>(
                    "uiWhichOne (3, 0-based) is out of range! There are 3 members in this container."));
    EXPECT_THROW(list.GetAttributeValueByIndex(3), CPExceptionIndexOutOfBounds);
    EXPECT_THROW(list.DeleteAttributeByIndex(3), CPExceptionIndexOutOfBounds);
    EXPECT_THAT([&] { list.IsValid(ListOfAttributesIterator()); },
                ThrowsMessage<CPExceptionAttributeValueTypeMismatch>(
                    "Incoming ListValueIterator is the wrong type for this class!"));
    // Finders answer null where the accessors above raise, and swapping or deleting something the
    // list does not have is passed over without opening a change.
    EXPECT_EQ(list.FindAttributeByIndex(3), nullptr);
    EXPECT_EQ(list.FindAttribute(FeatureId(FEAT_COPIES)), nullptr);
    list.SwapAttributes(0, 3);
    list.DeleteAttribute(nullptr);
    list.DeleteAttribute(&stranger);
    EXPECT_EQ(owner.Before(), "");
}

TEST(ListsOfValues, ARefusedItemLeavesNoChangeOpen) {
    ListOfValues list = Integers({1});
    // An emptied list still remembers that it manages integers, so the boolean below is refused
    // although there is no item to compare it with.
    list.DeleteAllAttributes();
    const WatchingOwner owner(list);

    EXPECT_THAT([&] { list.AddAttributeValue(BooleanValue(true)); },
                ThrowsMessage<CPExceptionAttributeValueTypeMismatch>(
                    "The specified type of AttributeValue (AVTE_BOOLEAN) does not match the type managed by this "
                    "ListOfValues object (AVTE_INTEGER)!"));
    EXPECT_THROW(list.AddAttribute(Attribute(FeatureId(FEAT_COPIES), IntegerValue(1))),
                 CPExceptionInappropriateAttributeId);
    EXPECT_THROW(list.AddAttributeValue(nullptr), CPExceptionInvalidAttributeOperationParamter);
    EXPECT_THROW(list.AddAttribute(std::unique_ptr<Attribute>()), CPExceptionInvalidAttributeOperationParamter);
    // The type agrees with that of the list, but an integer is no list and cannot be added by this
    // call.
    EXPECT_THROW(list.AddListAttribute(ListOfValuesItemId(), AVTE_INTEGER), CPExceptionAttributeValueTypeMismatch);
    // The values are taken one by one, so 2 and 3 are already in the list when the boolean raises,
    // and they stay.
    ListOfValues::Values mixed = Batch(IntegerValue(2), IntegerValue(3), BooleanValue(true));
    EXPECT_THROW(list.AddUniquePtrAttributeValues(mixed), CPExceptionAttributeValueTypeMismatch);
    list.AddAttributeValue(IntegerValue(4));

    // The five single refusals leave no entry. The second entry proves that the failed batch
    // closed its change, as the later 4 would otherwise have been counted as part of it.
    EXPECT_EQ(owner.Before(), "[]; [0=2 1=3]");
}

TEST(ListsOfValues, ANestedListIsOwnedByItsItemAndTellsItsIndex) {
    ListOfValues list = List(ListOfAttributes(), ListOfAttributes());
    // The index passed in is overwritten: 0 goes in and 2 comes out, the position after the two
    // existing items.
    ListOfValuesItemId id(0);
    const ListValue& nested = list.AddListAttribute(id, AVTE_LISTOFATTRIBUTES);
    EXPECT_EQ(id.GetItemIndex(), 2U);
    EXPECT_EQ(nested.GetTransactor(), &list.GetAttributeByIndex(2));
}

TEST(ListsOfValues, ScalarsAreEqualInAnyOrderAndListsOnlyByPosition) {
    ListOfValues emptied = Integers({1});
    emptied.DeleteAllAttributes();
    const ListOfAttributes one = Collection({{FEAT_COPIES, IntegerValue(1)}});
    const ListOfAttributes two = Collection({{FEAT_COPIES, IntegerValue(2)}});
    // Scalars are compared as a multiset, so 1, 2, 2 equals 2, 1, 2 but not 2, 1, 1. Two
    // unspecified lists are equal whatever they hold, even with different item types, while an
    // emptied integer list differs from a default one. Lists of collections must match item by
    // item.
    const struct {
        ListOfValues a;
        ListOfValues b;
        bool equal;
    } cases[] = {
        {Integers({1, 2, 2}), Integers({2, 1, 2}), true},
        {Integers({1, 2, 2}), Integers({2, 1, 1}), false},
        {Integers({1}), Integers({1, 1}), false},
        {List(Square(600, 3), Square(600, 4)), List(Square(600, 4), Square(600, 3)), true},
        {List(Square(600, 3), Square(600, 4)), List(Square(600, 4), Square(600, 4)), false},
        {Unspecified(Integers({1})), Unspecified(List(one)), true},
        {Unspecified(Integers({1})), Integers({1}), false},
        {emptied, ListOfValues(), false},
        {List(one, two), List(one, two), true},
        {List(one, two), List(two, one), false},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(a.IsEqual(b), equal) << Show(a) << " against " << Show(b);
        EXPECT_EQ(b.IsEqual(a), equal) << Show(b) << " against " << Show(a);
    }
}

TEST(ListsOfValues, AMergeKeepsTheOrderOfFourValuesAndSortsFive) {
    ListOfValues list = Integers({5});
    const WatchingOwner owner(list);
    // A batch of four keeps its own order: 9 is added, 5 is known, the second 9 is a repeat and 7
    // is added.
    ListOfValues::Values four = IntegerBatch({9, 5, 9, 7});
    // A batch of five is sorted first to 1, 2, 7, 8, 8. The 7 is known and one 8 is a repeat, so
    // 1, 2 and 8 are appended.
    ListOfValues::Values five = IntegerBatch({8, 2, 7, 8, 1});
    ListOfValues::Values known = IntegerBatch({1, 2});

    EXPECT_TRUE(list.AddUniqueAttributeValues(four));
    EXPECT_TRUE(list.AddUniqueAttributeValues(five));
    // With nothing new to add the result is false and the owner sees no change.
    EXPECT_FALSE(list.AddUniqueAttributeValues(known));

    EXPECT_EQ(Show(list), "[0=5 1=9 2=7 3=1 4=2 5=8]");
    EXPECT_EQ(owner.Before(), "[0=5]; [0=5 1=9 2=7]");
}

TEST(ListsOfValues, ASortedMergeKeepsValuesThatOnlyTie) {
    ListOfValues list = List(Square(6, 3));
    // The sort ranks by dots and leaves units tied, giving 3x4, 3x3, 3x4, 6x4, 6x3. The repeated
    // 3x4 is not next to its twin, so looking at neighbours alone would keep it, and treating a
    // tie as equality would lose 3x3.
    ListOfValues::Values values = Batch(Square(6, 4), Square(3, 4), Square(6, 3), Square(3, 3), Square(3, 4));
    list.AddUniqueAttributeValues(values);
    EXPECT_EQ(Show(list), "[0=6x6x3 1=3x3x4 2=3x3x3 3=6x6x4]");
}

TEST(ListsOfValues, SortingIsStableAndNamesTheItemsThatMoved) {
    using Move = ListOfValues::ItemIdChanges::value_type;
    ListOfValues list = List(Square(6, 4), Square(6, 3), Square(3, 3), Square(9, 3));
    ListOfValues::ItemIdChanges changes;

    EXPECT_TRUE(list.Sort(AttributeValueLessComparison(), changes));
    // Already in order, so the result is false and the moves collected by the first call stay as
    // they were.
    EXPECT_FALSE(list.Sort(AttributeValueLessComparison(), changes));

    EXPECT_EQ(Show(list), "[0=3x3x3 1=6x6x4 2=6x6x3 3=9x9x3]");
    // Each move is the old index followed by the new one, listed by new position. The last item
    // stayed at 3 and is not named.
    EXPECT_THAT(changes, testing::ElementsAre(Move(2U, 0U), Move(0U, 1U), Move(1U, 2U)));
}

TEST(ListsOfValues, RenumberingARangeNamesTheItemsItChangedAndStopsAtTheEnd) {
    using Move = ListOfValues::ItemIdChanges::value_type;
    ListOfValues list = Integers({10, 11, 12, 13});
    const WatchingOwner owner(list);
    ListOfValues::ItemIdChanges changes;

    // Numbers from 7 onwards are given to items 1 and 2, as the end of the range, 3, is exclusive.
    EXPECT_TRUE(list.RenumberItemIds(7, 1, 3, changes));
    EXPECT_EQ(Show(list), "[0=10 7=11 8=12 3=13]");
    // The end 99 is cut to the size of the list. Item 3 gets the number it already has, so it is
    // not among the moves, which are appended to those of the earlier call.
    EXPECT_TRUE(list.RenumberItemIds(1, 1, 99, changes));
    EXPECT_FALSE(list.RenumberItemIds(0, 0, 99, changes));

    EXPECT_EQ(Show(list), "[0=10 1=11 2=12 3=13]");
    EXPECT_THAT(changes, testing::ElementsAre(Move(1U, 7U), Move(2U, 8U), Move(7U, 1U), Move(8U, 2U)));
    // The last call altered no number and returned false, yet it still counts as a change of the
    // owner.
    EXPECT_EQ(owner.Before(), "[0=10 1=11 2=12 3=13]; [0=10 7=11 8=12 3=13]; [0=10 1=11 2=12 3=13]");
}

TEST(ListsOfValues, AssignTakesItemsSyntaxAndFlagEvenFromOneOfItsOwnItems) {
    ListOfValues list = List(Unspecified(Integers({1, 2})));
    const WatchingOwner owner(list);

    EXPECT_FALSE(list.Assign(ListOfAttributes()));
    // The source lives inside the list that is being replaced, so its contents must be taken
    // before the old items go. The unspecified flag and the integer type come along with them.
    EXPECT_TRUE(list.Assign(*list.GetAttributeValueByIndex(0)));

    EXPECT_EQ(Show(list), "?[0=1 1=2]");
    EXPECT_EQ(list.GetItemSyntax(), AVTE_INTEGER);
    // The items taken over must be tied to the owner of the list, not left with the transactor of
    // the item they came from.
    EXPECT_EQ(list.GetAttributeByIndex(1).GetParentTransactorPtr(), &owner);
    EXPECT_EQ(owner.Before(), "[0=?[0=1 1=2]]");
}

TEST(ListsOfValues, AShallowCloneSharesItsItemsAndLeavesThemTheirParent) {
    ListOfValues list = Integers({1});
    const WatchingOwner owner(list);
    {
        const auto shallow = list.ShallowClone();
        // Detaching the clone must not reach the shared items, or the original would lose its tie
        // to the owner. The block ends before the checks, so the clone's destruction is covered as
        // well.
        shallow->ProcessTransactorChange(nullptr);
        // Writes through the clone, which shows in the original because both hold the same item.
        shallow->As<ListOfValues>()->GetAttributeValueByIndex(0)->Assign(IntegerValue(2));
    }
    EXPECT_EQ(Show(list), "[0=2]");
    EXPECT_EQ(list.begin()->GetParentTransactorPtr(), &owner);
}

TEST(ListsOfValues, OnlyAListOfFeaturesEmptiesItselfIntoASet) {
    const OptionValue copies(FeatureId{FEAT_COPIES});
    ListOfValues colours = List(OptionValue(ValueId(VAL_MEDIA_COLOR_BLUE)));
    ListOfValues list = List(OptionValue(FeatureId(FEAT_JOB_NAME)), copies, copies);
    // Shares its items with the list, so emptying the list into the set must leave these readable.
    const auto backup = list.ShallowClone();
    std::set<OrvSharedPtr<const FeatureId>> features;

    // Holds value IDs instead of features, so it gives nothing to the set and keeps its item.
    colours.TransferFeatureIdsToSet(features);
    list.TransferFeatureIdsToSet(features);

    // Three items yield two features, since the repeated one is merged, and the set puts copies
    // before job-name although job-name came first.
    ASSERT_EQ(features.size(), 2U);
    EXPECT_EQ((*features.begin())->GetFeatureEnum(), FEAT_COPIES);
    EXPECT_EQ(Show(colours) + Show(list), "[0=blue][]");
    EXPECT_EQ(Show(*backup), "[0=job-name 1=copies 2=copies]");
}

}  // namespace
}  // namespace orvane
