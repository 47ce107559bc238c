/*
 * Builds collections of attributes and checks lookup, editing, comparison and search for specified
 * values. The helpers Collection, List and Unspecified make the inputs, and Show turns a result
 * into text such as "{copies=1}", where a leading question mark means unspecified. A WatchingOwner
 * attached to a collection lists the state before each change, so one string shows how many
 * changes were made and in what order. It has to be attached after the collection is filled, or
 * the filling would be listed too.
 */
#include "orvane/Attributes/ListOfAttributes.h"

#include "Attributes/AttributeTesting.h"
#include "orvane/Identifiers/CapabilityId.h"

namespace orvane {
namespace {

const IntegerValue kOne(1);
const IntegerValue kTwo(2);

TEST(Collections, WalkInTheOrderOfAdditionAndFindEveryMember) {
    constexpr std::int32_t kCount = 101;
    // 37 and 101 share no factor, so the 101 positions give 101 different features in scattered
    // order: 0, 37, 74, 10, 47 and so on. A container that sorted by feature would fail the walk
    // below.
    const auto featureAt = [](std::int32_t position) { return static_cast<tagFeatureEnum>(position * 37 % kCount); };
    ListOfAttributes built;
    for (std::int32_t position = 0; position < kCount; ++position) {
        built.AddAttribute(FeatureId(featureAt(position)), std::make_unique<IntegerValue>(position));
        // Each feature is followed by a capability of the same feature, so the two kinds of ID
        // alternate and must not be mistaken for one another.
        built.AddAttribute(CapabilityId(featureAt(position), CAPTYPE_INT_RANGE), kOne.Clone());
    }

    ListOfAttributes copy = built;
    // Starts on a feature, steps to its capability and deletes that. Deleting through the iterator
    // leaves it on the next member, which is why the loop has no step of its own.
    for (const auto position = copy.GetIterator(); copy.IsValid(*position);) {
        copy.Increment(*position);
        copy.DeleteAttribute(*position);
    }

    ASSERT_EQ(copy.GetSize(), std::uint32_t{kCount});
    std::int32_t position = 0;
    for (const Attribute& member : copy) {
        const tagFeatureEnum feature = featureAt(position);
        EXPECT_EQ(member.GetValue()->As<IntegerValue>()->GetValue(), position++);
        EXPECT_EQ(copy.FindAttribute(feature), &member);
        EXPECT_EQ(copy.FindAttribute(FeatureId(feature)), &member);
        EXPECT_EQ(copy.FindAttribute(ValueId(static_cast<tagValueEnum>(feature))), nullptr);
        EXPECT_EQ(copy.FindAttribute(CapabilityId(feature, CAPTYPE_INT_RANGE)), nullptr);
        // The source still has what was deleted from the copy, so the two share no member list.
        EXPECT_NE(built.FindAttribute(CapabilityId(feature, CAPTYPE_INT_RANGE)), nullptr);
    }
}

TEST(Collections, EveryEditIsOneChangeOfTheOwner) {
    ListOfAttributes collection;
    const WatchingOwner owner(collection);
    const FeatureId copies(FEAT_COPIES);

    // Seven statements give six entries below, because a null value adds nothing and opens no
    // change. The result tells whether the ID was already there: false for the first real value,
    // true when 2 replaces 1.
    EXPECT_FALSE(collection.AddAttribute(copies, nullptr));
    EXPECT_FALSE(collection.AddAttribute(copies, kOne.Clone()));
    EXPECT_TRUE(collection.AddAttribute(copies, kTwo.Clone()));
    collection.DeleteAttribute(*collection.GetIterator());
    collection = Unspecified(Collection({{FEAT_JOB_NAME, kOne}, {FEAT_COPIES, kTwo}}));
    collection.DeleteAttribute(collection.FindAttribute(FEAT_JOB_NAME));
    collection.DeleteAllAttributes();

    EXPECT_EQ(owner.Before(), "{}; {copies=1}; {copies=2}; {}; ?{job-name=1 copies=2}; ?{copies=2}");
    EXPECT_EQ(collection.FindAttribute(copies), nullptr);
}

TEST(Collections, ARefusedMemberChangesNothing) {
    ListOfAttributes collection = Collection({{FEAT_COPIES, kOne}});
    const WatchingOwner owner(collection);
    // Has the ID of the existing member but is a separate object. Adding it raises instead of
    // replacing, and deleting by its address removes nothing, as members are matched by identity
    // there.
    const Attribute namesake(FeatureId(FEAT_COPIES), kTwo);

    EXPECT_THAT([&] { collection.AddAttribute(namesake); },
                ThrowsMessage<CPExceptionDuplicateAttributeId>(
                    "An entry already exists in this index with the key=Feat=copies (FEAT_COPIES)! Insertion failed! "
                    "Perhaps you should be using a Set...() method.\r\n"));
    EXPECT_THAT([&] { collection.AddAttribute(ListOfValuesItemId(0), kOne.Clone()); },
                ThrowsMessage<CPExceptionInappropriateAttributeId>(
                    "Attributes with a ListOfValuesItemId AttributeId are not allowed in this list!"));
    collection.DeleteAttribute(&namesake);

    EXPECT_EQ(Show(collection), "{copies=1}");
    EXPECT_EQ(owner.Before(), "");
}

TEST(Collections, CompareOnlyTheirSpecifiedMembers) {
    const ListOfAttributes base = Collection({{FEAT_COPIES, kOne}, {FEAT_JOB_NAME, kTwo}});
    // Order does not count and an unspecified extra member is ignored, but a missing member,
    // another value, another type of value or an unspecified flag on the whole collection makes
    // the two unequal.
    const struct {
        ListOfAttributes other;
        bool equal;
    } cases[] = {
        {Collection({{FEAT_JOB_NAME, kTwo}, {FEAT_COPIES, kOne}}), true},
        {Collection({{FEAT_COPIES, kOne}, {FEAT_JOB_NAME, kTwo}, {FEAT_MEDIA_COLOR, OptionValue()}}), true},
        {Collection({{FEAT_COPIES, kOne}}), false},
        {Collection({{FEAT_COPIES, kOne}, {FEAT_JOB_NAME, Unspecified(kTwo)}}), false},
        {Collection({{FEAT_COPIES, kOne}, {FEAT_JOB_NAME, kOne}}), false},
        {Collection({{FEAT_COPIES, kOne}, {FEAT_JOB_NAME, List(kTwo)}}), false},
        {Unspecified(base), false},
    };
    for (const auto& [other, equal] : cases) {
        EXPECT_EQ(base.IsEqual(other), equal) << Show(other);
        EXPECT_EQ(other.IsEqual(base), equal) << Show(other);
    }
}

TEST(Collections, IgnoreAMemberAtTheTopOrAtEveryDepth) {
    const ListValue::IgnoredSettings copies{MakeShared<FeatureId>(FEAT_COPIES)};
    const ListOfAttributes one = Collection({{FEAT_COPIES, kOne}});
    const ListOfAttributes none;
    const ListOfAttributes nestedOne = Collection({{FEAT_PAGE_EXCEPTION, List(one)}});
    const ListOfAttributes nestedNone = Collection({{FEAT_PAGE_EXCEPTION, List(none)}});

    EXPECT_TRUE(one.IsEquivalent(none, copies, true));
    // The members of a list's own items still count as the top level here, whereas a list held by
    // a member of a collection, as in the next check, does not.
    EXPECT_TRUE(List(none).IsEquivalent(List(one), copies, true));
    EXPECT_FALSE(nestedOne.IsEquivalent(nestedNone, copies, true));
    EXPECT_TRUE(nestedOne.IsEquivalent(nestedNone, copies, false));
}

TEST(Collections, FindASpecifiedValueInsideAnUnspecifiedList) {
    EXPECT_FALSE(ListOfAttributes().HasAnySpecifiedValue());
    // The flag of the list is not what decides: an unspecified list with an unspecified integer
    // has nothing to find, while the same list holding 1 does.
    EXPECT_FALSE(Collection({{FEAT_FINISHINGS, Unspecified(List(IntegerValue()))}}).HasAnySpecifiedValue());
    EXPECT_TRUE(Collection({{FEAT_FINISHINGS, Unspecified(List(kOne))}}).HasAnySpecifiedValue());
}

}  // namespace
}  // namespace orvane
