/*
 * Checks an ordered set of shared feature identifiers and a growing row of such sets addressed by
 * index. In both types a plain copy refers to the same content as its original, so a change
 * through either is seen by both, while a deep copy has content of its own. The tests build their
 * input with SetOf and then look at order, identity of the identifiers and what an index without a
 * set leads to.
 */
#include "orvane/Identifiers/SharedFeatureIdSet.h"

#include <gmock/gmock.h>

#include "Testing/Printers.h"
#include "orvane/Identifiers/SharedFeatureIdIndexedSets.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::Pointee;

// In the order of their numbers.
constexpr auto kSize = FEAT_MEDIA_SIZE;
constexpr auto kMedia = FEAT_MEDIA_COL;
constexpr auto kUnits = FEAT_MEDIA_SIZE_UNITS;

// Features go in one by one in the order given, so a test can pass them unsorted or twice. Each
// call starts a new set that shares nothing with earlier results.
SharedFeatureIdSet SetOf(std::initializer_list<tagFeatureEnum> features) {
    SharedFeatureIdSet set;
    for (const tagFeatureEnum feature : features) {
        set.InsertFeatureId(feature);
    }
    return set;
}

TEST(FeatureSet, HoldsEachFeatureOnceInTheOrderOfTheNumbers) {
    // Three insertions leave two entries, and kSize moves to the front although it came second.
    const SharedFeatureIdSet set = SetOf({kUnits, kSize, kUnits});
    EXPECT_THAT(set, ElementsAre(Pointee(kSize), Pointee(kUnits)));
    // The lookup uses a newly made identifier, so it can succeed only by comparing values and not
    // addresses.
    EXPECT_TRUE(set.IsFeatureIdInSet(MakeShared<FeatureId>(kSize)));
    EXPECT_FALSE(set.IsFeatureIdInSet(kMedia));
    EXPECT_EQ(set, SetOf({kSize, kUnits}));
    // One set has the same size with a different member, the other is a mere beginning of this
    // one. Neither may count as equal.
    EXPECT_NE(set, SetOf({kSize, kMedia}));
    EXPECT_NE(set, SetOf({kSize}));
}

TEST(FeatureSet, ACopySharesTheSetAndADeepCopyOnlyTheIdentifiers) {
    const SharedFeatureIdSet set = SetOf({kSize});
    const SharedFeatureIdSet deep = SharedFeatureIdSet::CreateDeepCopy(set);
    // Even the deep copy points to the same identifier; only the container around it is new.
    EXPECT_EQ(deep.begin()->get(), set.begin()->get());

    SharedFeatureIdSet share = set;
    // Clearing the copy empties the original too, const or not, since both refer to one set.
    share.Clear();
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(deep, SetOf({kSize}));
}

TEST(FeatureSet, IntersectionAndDifferenceKeepThisSetsIdentifiers) {
    const SharedFeatureIdSet set = SetOf({kSize, kMedia});
    const SharedFeatureIdSet other = SetOf({kMedia, kUnits});
    // The expected entries are taken from set itself and not rebuilt from enumerators, which ties
    // the results to its own pointers. kSize is left by the difference, and the shared kMedia is
    // its second entry.
    EXPECT_THAT(set.GetDifference(other), ElementsAre(*set.begin()));
    EXPECT_THAT(set.GetIntersection(other), ElementsAre(*std::next(set.begin())));
}

TEST(IndexedFeatureSets, HaveNoSetToOfferAtFirst) {
    const SharedFeatureIdIndexedSets sets;
    EXPECT_TRUE(sets.AreAllEmpty());
    EXPECT_FALSE(sets.IsFeatureIdInAnySet(kSize));
    // Falling back on the first set needs a first set, so even index 0 throws here. The last check
    // shows that asking has created nothing.
    EXPECT_THROW(sets.GetSharedFeatureIdSetRef(0), CPExceptionIndexOutOfBounds);
    EXPECT_FALSE(sets.IsVectorMemberInitialized());
}

TEST(IndexedFeatureSets, FillAGapWithSeparateSetsAndFallBackOnTheFirst) {
    SharedFeatureIdIndexedSets sets;
    // Setting index 2 first creates empty sets at 0 and 1, hence three sets in all.
    sets.SetSharedFeatureIdSet(SetOf({kSize, kMedia}), 2);
    // Index 7 is past the end and leads to the first set, which receives kSize. Set 1 stays empty,
    // so the sets that filled the gap are not one shared set. The total is 1 + 0 + 2 = 3.
    sets.GetSharedFeatureIdSetRef(7).InsertFeatureId(kSize);
    EXPECT_EQ(sets.GetNumSharedFeatureIdSets(), 3U);
    EXPECT_EQ(sets.GetSharedFeatureIdSetRef(0), SetOf({kSize}));
    EXPECT_TRUE(sets.GetSharedFeatureIdSetRef(1).IsEmpty());
    EXPECT_EQ(sets.GetTotalSize(), 3U);
    EXPECT_TRUE(sets.IsFeatureIdInAnySet(kMedia));

    // The argument refers to a set inside the row that has to grow to 21 entries, so it must
    // survive that growth.
    sets.SetSharedFeatureIdSet(sets.GetSharedFeatureIdSetRef(2), 20);
    EXPECT_EQ(sets.GetSharedFeatureIdSetRef(20), SetOf({kSize, kMedia}));
}

TEST(IndexedFeatureSets, ACopySeesLaterSetsAndADeepCopyDoesNot) {
    const SharedFeatureIdIndexedSets sets;
    // The copy is made while there are no sets at all, and must still be tied to the original when
    // the first one is added.
    SharedFeatureIdIndexedSets share = sets;
    share.SetSharedFeatureIdSet(SetOf({kSize}), 0);
    const auto deep = SharedFeatureIdIndexedSets::CreateDeepCopy(sets);
    // This changes a set that already existed when the deep copy was made, showing that the sets
    // were copied and not just the row.
    share.GetSharedFeatureIdSetRef(0).InsertFeatureId(kMedia);
    EXPECT_EQ(sets.GetSharedFeatureIdSetRef(0), SetOf({kSize, kMedia}));
    EXPECT_EQ(deep.GetSharedFeatureIdSetRef(0), SetOf({kSize}));
}

TEST(IndexedFeatureSets, IntersectWhateverTheIndexes) {
    SharedFeatureIdIndexedSets sets(SetOf({kSize}));
    sets.SetSharedFeatureIdSet(SetOf({kMedia}), 1);
    SharedFeatureIdIndexedSets other(SetOf({kMedia}));
    other.SetSharedFeatureIdSet(SetOf({kUnits}), 1);
    // All sets of one side are matched against all of the other. kMedia is at index 1 here and at
    // index 0 there, so comparing index by index would find nothing.
    EXPECT_EQ(sets.GetIntersection(other), SetOf({kMedia}));
    EXPECT_TRUE(sets.GetIntersection({}).IsEmpty());
}

}  // namespace
}  // namespace orvane
