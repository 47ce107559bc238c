/*
 * Checks how paths are compared: with wildcards on both sides or only on the right, without regard
 * to items, and by prefix. It also looks up the item that follows a list. Most rules are rows of a
 * table, and the wildcard table runs each row in both directions, so a row states more than one
 * expectation.
 */
#include <gtest/gtest.h>

#include "Identifiers/PathTesting.h"
#include "orvane/Identifiers/SettingIdentifier.h"

namespace orvane {
namespace {

using ::testing::PrintToString;
using Path = SettingIdentifier;

constexpr auto kAny = FEAT_ANY;
constexpr auto kList = FEAT_PAGE_EXCEPTION;
constexpr auto kMedia = FEAT_MEDIA_COL;
constexpr auto kSize = FEAT_MEDIA_SIZE;
constexpr auto kValues = CAPTYPE_SUPPORTED_VALUES;

TEST(PathMatching, AWildcardStandsForAnyRunOfSteps) {
    const struct {
        Path plain;
        Path pattern;
        bool matches;
    } cases[] = {
        {{}, {}, true},
        {{}, {kAny, kAny}, true},
        {{}, {kAny, kSize}, false},
        {{kSize, kValues}, kAny, true},
        {{kList, 5, kSize}, {kList, kAny, kSize}, true},
        {{kList, kSize}, {kList, kAny, kSize}, true},
        {{kList, 5, kMedia, kSize}, {kAny, kSize}, true},
        {{kList, 5, kMedia, kSize}, {kAny, kMedia, kAny}, true},
        {{kList, 5, kMedia}, {kAny, kSize}, false},
        {kList, {kList, kAny}, true},
        {{kList, 5, kSize}, {kList, 5, kAny}, true},
        {{kList, 4, kSize}, {kList, 5, kAny}, false},
        {{kList, 5}, Exactly({{kAny, 5}}), true},
        // "No item" is not a wildcard.
        {{kList, 5, kSize}, {kList, kSize}, false},
        {{kList, 5}, kList, false},
        // The run ends at the first match, although a later one would succeed.
        {{kMedia, kSize, kMedia}, {kAny, kMedia}, false},
        // The type counts wherever a leaf is matched, and `CAPTYPE_ANY` matches only itself.
        {Exactly({{kMedia}, {kSize}}, kValues), Exactly({{kAny}, {kSize}}, kValues), true},
        {Exactly({{kMedia}, {kSize}}, kValues), {kAny, kSize}, false},
        {Exactly({{kMedia}, {kSize}}, kValues), {kMedia, kAny}, true},
        {{kSize, kValues}, {kSize, CAPTYPE_ANY}, false},
        // The leaf of one particular capability is no wildcard.
        {{kSize, kValues}, {kAny, kValues}, false},
        {{kSize, kValues}, {kAny, CAPTYPE_ANY}, true},
    };
    for (const auto& [plain, pattern, matches] : cases) {
        SCOPED_TRACE(PrintToString(plain) + " and " + PrintToString(pattern));
        EXPECT_EQ(plain.IsEqualWithWildcards(pattern), matches);
        // The order of the operands makes no difference when wildcards count on both sides.
        EXPECT_EQ(pattern.IsEqualWithWildcards(plain), matches);
        EXPECT_EQ(plain.IsEqualWithWildcardsOnlyOnRight(pattern), matches);
        // Now the pattern is on the left, where its wildcards are ordinary steps. It matches only
        // if both paths are equal, as in the first row.
        EXPECT_EQ(pattern.IsEqualWithWildcardsOnlyOnRight(plain), plain == pattern);
    }
}

TEST(PathMatching, WildcardsOnBothSidesTakeTurns) {
    // The left wildcard takes kList, then the right one takes kSize.
    EXPECT_TRUE(Path(kAny, kSize).IsEqualWithWildcards({kList, kAny}));
    EXPECT_TRUE(Path(kAny, kSize).IsEqualWithWildcards({kList, kAny, kSize}));
    // Whatever the wildcards take, one path ends in kSize and the other in kMedia.
    EXPECT_FALSE(Path(kAny, kSize).IsEqualWithWildcards({kList, kAny, kMedia}));
    // On the left FEAT_ANY is an ordinary step, and it differs from kList.
    EXPECT_FALSE(Path(kAny, kSize).IsEqualWithWildcardsOnlyOnRight({kList, kAny}));
    EXPECT_TRUE(Path(kAny).IsEqualWithWildcardsOnlyOnRight(kAny));
}

TEST(PathMatching, ItemsCanBeIgnoredButTheTypeCannot) {
    EXPECT_TRUE(Path(kList, 1, kMedia).IsEqualIgnoringListOfValuesItemIds({kList, kMedia}));
    // Ignoring items does not shorten the path: kMedia is still left over.
    EXPECT_FALSE(Path(kList, 1, kMedia).IsEqualIgnoringListOfValuesItemIds(kList));
    EXPECT_FALSE(Path(kSize).IsEqualIgnoringListOfValuesItemIds({kSize, kValues}));
}

TEST(PathMatching, APrefixCoversItselfAndWhatLiesBelowIt) {
    const struct {
        Path path;
        Path prefix;
        bool startsWith;
    } cases[] = {
        {{}, {}, true},
        {{kSize, kValues}, {}, true},
        {{}, kList, false},
        {kList, {kList, kMedia}, false},
        {{kList, 2, kMedia}, kList, true},
        {{kList, 2, kMedia}, {kList, 2}, true},
        {{kList, 2, kMedia}, {kList, 1}, false},
        {{kList, kMedia}, {kList, 0}, false},
        {Exactly({{kMedia}, {kSize}}, kValues), kMedia, true},
        {Exactly({{kMedia}, {kSize}}, kValues), {kMedia, kValues}, false},
        {{kSize, kValues}, {kSize, kValues}, true},
        {{kSize, kValues}, kSize, false},
    };
    // A prefix without an item at its end covers every item of that list, so kList covers {kList,
    // 2, kMedia}, but {kList, 1} does not. A missing item is not item 0 either. The type counts
    // only at the leaf: kMedia covers a typed path below it, while kSize does not cover kSize with
    // a type.
    for (const auto& [path, prefix, startsWith] : cases) {
        EXPECT_EQ(path.StartsWith(prefix), startsWith) << PrintToString(path) << " and " << PrintToString(prefix);
    }
}

TEST(PathMatching, EveryParentOfAPrefixMustBeEqual) {
    EXPECT_TRUE(Path(FEAT_FRONT_COVER, kMedia, kSize).StartsWith({FEAT_FRONT_COVER, kMedia}));
    EXPECT_FALSE(Path(FEAT_BACK_COVER, kMedia, kSize).StartsWith({FEAT_FRONT_COVER, kMedia}));
    EXPECT_FALSE(Path(kList, 1, kMedia).StartsWith({kList, 0, kMedia}));
    // A missing item is tolerated only at the last step of the prefix. Here kList is a parent, so
    // its lack of item 1 is a difference.
    EXPECT_FALSE(Path(kList, 1, kMedia).StartsWith({kList, kMedia}));
}

TEST(PathMatching, FindsTheItemOfAListThatThePathGoesThrough) {
    const Path path = {kList, 2, kMedia};
    // Starts at a value that the path does not contain, which shows that failed lookups leave it
    // untouched.
    std::uint32_t index = 9;
    // None of these is followed by an item: the empty path, a path that already includes the item,
    // the whole path, and a list that the path does not go through.
    for (const Path& noList : {Path(), Path(kList, 2), path, Path(FEAT_PAGE_INSERT)}) {
        EXPECT_FALSE(path.GetIndexIfOneExistsAfterThis(noList, index)) << PrintToString(noList);
    }
    EXPECT_EQ(index, 9U);
    EXPECT_TRUE(path.GetIndexIfOneExistsAfterThis(kList, index));
    EXPECT_EQ(index, 2U);
}

}  // namespace
}  // namespace orvane
