/*
 * Checks a set of option values: how it is built and changed, how sets compare, how they print and
 * how the iterator walks them. Most tests read the result through `Members`, which keeps the set's
 * own order, so that uniqueness and ordering are checked together with content. The iterator tests
 * use a matcher that looks at the exception's type as well as the flags in its debug context.
 */
#include "orvane/ConstraintEngine/Conditions/ValSet.h"

#include <cstdint>
#include <type_traits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/FreshThread.h"
#include "Testing/Printers.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr tagValueEnum kPortrait = VAL_MS_ORIENTATION_PORTRAIT;
constexpr tagValueEnum kLandscape = VAL_MS_ORIENTATION_LANDSCAPE;
constexpr tagValueEnum kRotated = VAL_MS_ORIENTATION_ROTATED_LANDSCAPE;

/// An iterator that is asked to pass the end fails in the logging category of the rule engine's iterators.
auto FailsOutOfBounds() {
    constexpr std::uint64_t kIteratorFailure = 0x10000000100021;
    // `Throws` runs the callable it is given and matches the exception type first; `ResultOf` then
    // compares the flags, so a failure of the same type with other flags does not pass.
    return testing::Throws<CPExceptionIteratorOutOfBounds>(testing::ResultOf(
        [](const CPExceptionIteratorOutOfBounds& failure) { return failure.GetDebugContext().GetFlags(); },
        kIteratorFailure));
}

std::vector<tagValueEnum> Members(const ValSet& set) {
    return {set.GetMembers().begin(), set.GetMembers().end()};
}

TEST(ValSetTest, MembersAreUniqueAndOrderedByNumberWhateverTheOrderOfAdding) {
    ValSet set{kRotated, kPortrait, kRotated};
    set.Add(ValueId(kLandscape));
    set.Add(kPortrait);
    EXPECT_THAT(Members(set), ElementsAre(kPortrait, kLandscape, kRotated));
    EXPECT_EQ(set.GetSize(), 3u);

    // This value was never added, so erasing it must leave the set unchanged rather than fail.
    set.Erase(ValueId(VAL_COLLATED));
    set.Remove(ValueId(kLandscape));
    EXPECT_THAT(Members(set), ElementsAre(kPortrait, kRotated));
    EXPECT_THAT(Members(ValSet(std::vector<ValueId>{kRotated, kLandscape, kRotated})),
                ElementsAre(kLandscape, kRotated));
}

// The mark and whatever follows it are dropped, so a list that starts with the mark gives an empty
// set. The rule holds for numbers in braces and for numbers passed as separate arguments.
TEST(ValSetTest, AListOfNumbersEndsAtTheFirstEndMark) {
    EXPECT_THAT(Members(ValSet{kPortrait, ValSet::kEndOfList, kLandscape}), ElementsAre(kPortrait));
    EXPECT_THAT(Members(ValSet{ValSet::kEndOfList, kLandscape}), IsEmpty());
    EXPECT_THAT(Members(ValSet(kRotated, kPortrait, ValSet::kEndOfList, kLandscape)), ElementsAre(kPortrait, kRotated));
    EXPECT_THAT(Members(ValSet(kLandscape)), ElementsAre(kLandscape));
    // A single value becomes a set only when the code says so explicitly; it cannot slip in where
    // a set is expected.
    static_assert(!std::is_convertible_v<tagValueEnum, ValSet>);
}

TEST(ValSetTest, AListOfMoreNumbersThanItTakesIsRefused) {
    const std::initializer_list<std::int32_t> tooMany = {
        5010, 5011, 5012, 5020, 5021, 5022, 5023, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5050, 5051, 5052, 5410,
        5411, 5010, 5011, 5012, 5020, 5021, 5022, 5023, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5050, 5051, 5052};
    // The list has 36 numbers, 19 of them distinct. It is refused as a whole with an exception
    // instead of being cut short.
    EXPECT_THROW(ValSet{tooMany}, CPExceptionInvalidArgument);
}

TEST(ValSetTest, AListValueGivesItsOptionsAndAnUnspecifiedListGivesTheUnspecifiedValue) {
    ListOfValues list;
    EXPECT_THAT(Members(ValSet(list)), IsEmpty());

    list.AddAttributeValue(OptionValue(ValueId(kRotated)));
    list.AddAttributeValue(OptionValue(ValueId(kPortrait)));
    EXPECT_THAT(Members(ValSet(list)), ElementsAre(kPortrait, kRotated));

    // Once the list is unspecified, the options added above no longer show: the set holds the
    // unspecified value alone.
    list.SetIsSpecified(false);
    EXPECT_THAT(Members(ValSet(list)), ElementsAre(VAL_UNSPECIFIED));
    EXPECT_TRUE(ValSet(list).IsUnspecified());
}

TEST(ValSetTest, SetRelations) {
    const ValSet empty;
    const ValSet both{kPortrait, kLandscape};
    const ValSet portrait{kPortrait};
    const ValSet rotated{kRotated};
    struct Case {
        const ValSet& left;
        const ValSet& right;
        bool contains;
        bool common;
    };
    // The empty set is contained in each set, itself included, but has no value in common with
    // any, so the two relations differ even for the pair of empty sets.
    const Case cases[] = {
        {both, portrait, true, true}, {portrait, both, false, true}, {both, rotated, false, false},
        {both, empty, true, false},   {empty, empty, true, false},   {empty, portrait, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left.GetDumpDisplayString(false) + L" and " + c.right.GetDumpDisplayString(false));
        EXPECT_EQ(c.left.Contains(c.right), c.contains);
        EXPECT_EQ(c.left.AreAnyValuesCommon(c.right), c.common);
    }

    ValSet all{kPortrait, kLandscape, kRotated};
    // Removing a value that is not a member has no effect, and adding `both` back restores
    // landscape without doubling portrait.
    all.RemoveSet(ValSet{kLandscape, VAL_COLLATED});
    // The parentheses around the braced set keep the preprocessor from reading its comma as a
    // separator of macro arguments.
    EXPECT_EQ(all, (ValSet{kPortrait, kRotated}));
    all.AddSet(both);
    EXPECT_EQ(all, (ValSet{kPortrait, kLandscape, kRotated}));
}

TEST(ValSetTest, SetsOrderLexicographicallyByTheirMembers) {
    // A set comes before any longer set that begins with its members, and otherwise the first
    // differing member decides: {5001, 5002, 5003} precedes {5001, 5003} because 5002 is less than
    // 5003, despite being longer.
    const ValSet ascending[] = {{}, {5001}, {5001, 5002}, {5001, 5002, 5003}, {5001, 5003}, {5002}};
    for (const ValSet& left : ascending) {
        for (const ValSet& right : ascending) {
            SCOPED_TRACE(left.GetDumpDisplayString(false) + L" < " + right.GetDumpDisplayString(false));
            // The sets lie in one array in ascending order, so comparing their addresses gives the
            // expected result for each pair, and a set equals itself alone.
            EXPECT_EQ(left < right, &left < &right);
            EXPECT_EQ(left == right, &left == &right);
        }
    }
}

TEST(ValSetTest, TextsNameTheMembers) {
    EXPECT_EQ(ValSet().GetDumpDisplayString(false), L"{}");
    EXPECT_EQ(ValSet().GetDebugDisplayString(), L"");
    // Built with landscape first, yet both texts name portrait first, because they follow the
    // order of the members.
    const ValSet set{kLandscape, kPortrait};
    EXPECT_EQ(set.GetDumpDisplayString(false), L"{VAL_MS_ORIENTATION_PORTRAIT, VAL_MS_ORIENTATION_LANDSCAPE}");
    EXPECT_EQ(set.GetDebugDisplayString(), L"ValSet (2): [" + ValueId(kPortrait).GetDumpDisplayString(true) + L" " +
                                               ValueId(kLandscape).GetDumpDisplayString(true) + L" ]");
}

TEST(ValSetTest, AValueDefinedAtRunTimeIsNamedByItsDictionary) {
    OnFreshThread([] {
        const ValueId gold = ValueId::CreateNewValue(FEAT_COLLATION, L"gold");
        // The new value is shown by the string it was created with, while the built-in one is
        // shown by its enumerator's name.
        EXPECT_EQ((ValSet{VAL_COLLATED, gold.GetValueEnum()}).GetDumpDisplayString(true), L"{VAL_COLLATED, gold}");
    });
}

TEST(ValSetTest, TheIteratorWalksInOrderAndRefusesToPassTheEnd) {
    const ValSet set{kRotated, kPortrait};
    ValSetIterator iterator = set.GetIterator();
    EXPECT_EQ(iterator.GetItemThenIncrement(), ValueId(kPortrait));
    EXPECT_EQ(iterator.GetItemThenIncrement(), ValueId(kRotated));
    EXPECT_TRUE(iterator.IsAtEnd());
    // Both members have been taken, so the iterator stands at the end and a further step must
    // throw. An iterator of an empty set is there from the start and fails on its first step.
    EXPECT_THAT([&] { iterator.GetItemThenIncrement(); }, FailsOutOfBounds());

    const ValSet empty;
    EXPECT_THAT([&] { empty.GetIterator().GetItemThenIncrement(); }, FailsOutOfBounds());
    EXPECT_THAT(*set.GetValuesAsVectorOfValueId(), ElementsAre(ValueId(kPortrait), ValueId(kRotated)));
}

}  // namespace
}  // namespace orvane
