/*
 * Checks how collections are ordered by one of their members, comparing every pair from a ranked
 * table, in both directions and with itself, against the ranks.
 */
#include "orvane/Settings/ListOfAttributesLessThanComparator.h"

#include <gtest/gtest.h>

#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Attributes/ScalarValues.h"

namespace orvane {
namespace {

ListOfAttributes WithCopies(const IntegerValue& copies) {
    ListOfAttributes collection;
    collection.AddAttribute(FeatureId(FEAT_COPIES), copies.Clone());
    return collection;
}

TEST(ListOfAttributesLessThanComparatorTest, CollectionsWithoutTheValueComeFirstAndTie) {
    const ListOfAttributesLessThanComparator isLess(FEAT_COPIES);
    // Rank 0 appears twice: a missing copies and an empty one tie, below even -1.
    const std::pair<int, ListOfAttributes> ranked[] = {
        {0, ListOfAttributes()},
        {0, WithCopies(IntegerValue())},
        {1, WithCopies(IntegerValue(-1))},
        {2, WithCopies(IntegerValue(3))},
    };
    for (const auto& [leftRank, left] : ranked) {
        for (const auto& [rightRank, right] : ranked) {
            EXPECT_EQ(isLess(left, right), leftRank < rightRank) << leftRank << " < " << rightRank;
        }
        // A left operand that is no collection is never less.
        EXPECT_FALSE(isLess(IntegerValue(1), left));
    }
}

}  // namespace
}  // namespace orvane
