/*
 * Checks a path of features, each with an optional item index, that can end in a capability type.
 * The tables pair a path built through one of many constructors with the same path spelled out
 * element by element through Exactly, so a row fails when an argument lands in the wrong place.
 * Later tests cover storage, order, checksum and hash, then the questions a path answers about its
 * leaf, its parents and its lists, and last the calls that change it in place. Each test builds
 * its own paths and depends on no other test.
 */
#include "orvane/Identifiers/SettingIdentifier.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "Identifiers/PathTesting.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Path = SettingIdentifier;

constexpr auto kExceptions = FEAT_PAGE_EXCEPTION;   // a list of collections
constexpr auto kPages = FEAT_EXCEPTION_PAGE_RANGE;  // a list of ranges
constexpr auto kCover = FEAT_FRONT_COVER;
constexpr auto kMedia = FEAT_MEDIA_COL;
constexpr auto kSize = FEAT_MEDIA_SIZE;
constexpr auto kColor = FEAT_MEDIA_COLOR;
constexpr auto kValues = CAPTYPE_SUPPORTED_VALUES;
constexpr auto kMembers = CAPTYPE_SUPPORTED_FEATURES;

// Unscoped enumerators convert to integers on their own, so an integer parameter for the index
// would accept a value enumerator unless the constructor rules it out.
static_assert(!std::is_constructible_v<Path, tagFeatureEnum, tagValueEnum>, "an enumerator is never an item index");
// Both can still be passed to an explicit constructor, as Path(kValues) is below. Only the silent
// conversion is barred, so a bare number or capability type cannot slip in where a function takes
// a path.
static_assert(!std::is_convertible_v<int, Path> && !std::is_convertible_v<CapabilityTypeEnum, Path>);
// A growing std::vector moves its elements only if their move constructor cannot throw; otherwise
// it copies the ones that can be copied.
static_assert(std::is_nothrow_move_constructible_v<Path>);

// Rows count from 0 in the failure message. The pair type lets each row be written as two brace
// lists, and the first list picks the constructor under test.
void ExpectEqualPairs(const std::vector<std::pair<Path, Path>>& pairs) {
    for (std::size_t row = 0; row < pairs.size(); ++row) {
        EXPECT_EQ(pairs[row].first, pairs[row].second) << "row " << row;
    }
}

// The item indexes run from 0 to length - 1, so paths of different lengths also differ in content
// and an element lost or out of place shows in a comparison. Length 0 gives a path with a
// capability type and no elements.
Path PathOfLength(int length) {
    Path path(kValues);
    for (int item = 0; item < length; ++item) {
        path.PushFeature(kExceptions, item);
    }
    return path;
}

TEST(SettingPath, TellsFeaturesFromIndexesAndCapabilityTypes) {
    // An integer or ListOfValuesItemId belongs to the feature just before it, a feature starts a
    // new element, and a capability type closes the path. So {kCover, kExceptions, 3, kMedia} has
    // three elements with index 3 on the middle one. A nested list such as {kExceptions, 1} is a
    // path of its own that the rest is appended to.
    ExpectEqualPairs({
        {{kExceptions, 0}, Exactly({{kExceptions, 0}})},
        {{kExceptions, std::size_t{2}}, Exactly({{kExceptions, 2}})},
        {{kExceptions, ListOfValuesItemId(2)}, Exactly({{kExceptions, 2}})},
        {{FeatureId(kExceptions), ListOfValuesItemId(2)}, Exactly({{kExceptions, 2}})},
        {{FeatureId(kCover), FeatureId(kMedia), FeatureId(kSize)}, Exactly({{kCover}, {kMedia}, {kSize}})},
        {{kExceptions, 0, kMedia}, Exactly({{kExceptions, 0}, {kMedia}})},
        {{kExceptions, 1U, kMedia, kSize, kColor}, Exactly({{kExceptions, 1}, {kMedia}, {kSize}, {kColor}})},
        {{kCover, kPages, 3}, Exactly({{kCover}, {kPages, 3}})},
        {{kCover, kExceptions, 3, kMedia}, Exactly({{kCover}, {kExceptions, 3}, {kMedia}})},
        {{kCover, kMedia, kSize, kColor, kPages}, Exactly({{kCover}, {kMedia}, {kSize}, {kColor}, {kPages}})},
        {{{kExceptions, 1}, kPages, 2}, Exactly({{kExceptions, 1}, {kPages, 2}})},
        {{kColor, kValues}, Exactly({{kColor}}, kValues)},
        {{kMedia, kColor, kValues}, Exactly({{kMedia}, {kColor}}, kValues)},
    });
}

TEST(SettingPath, LeavesTheJobOutOnlyWhereItLeads) {
    // This is a path and not an enumerator, which selects other constructors: {cover, FEAT_JOB}
    // adds nothing to the context, while {kCover, FEAT_JOB} keeps the job as a second element.
    const Path cover = kCover;
    // A job in front goes, with its index, once a feature follows: {FEAT_JOB, 4, kCover} is just
    // the cover. It stays when an index or a capability type is all that follows, as those need an
    // element to belong to. After a context path a closing job is dropped, but one with a further
    // feature or a capability behind it is kept. SetFeatureId stores the job as given.
    ExpectEqualPairs({
        {FEAT_JOB, Exactly({})},
        {{FEAT_JOB, kCover}, cover},
        {{FEAT_JOB, 4, kCover}, cover},
        {{kCover, FEAT_JOB}, Exactly({{kCover}, {FEAT_JOB}})},
        {{FEAT_JOB, 0}, Exactly({{FEAT_JOB, 0}})},
        {{FEAT_JOB, kMembers}, Exactly({{FEAT_JOB}}, kMembers)},
        {{Path(), kMembers}, Exactly({{FEAT_JOB}}, kMembers)},
        {{cover, CapabilityId(FEAT_JOB, kMembers)}, Exactly({{kCover}, {FEAT_JOB}}, kMembers)},
        {{cover, FEAT_JOB}, cover},
        {{cover, FEAT_JOB, 1}, cover},
        {{cover, kMedia, FEAT_JOB}, Exactly({{kCover}, {kMedia}})},
        {{cover, kMedia, FEAT_JOB, 1}, Exactly({{kCover}, {kMedia}})},
        {{cover, kMedia, FEAT_JOB, kPages}, Exactly({{kCover}, {kMedia}, {FEAT_JOB}, {kPages}})},
        {Path().SetFeatureId(FEAT_JOB), Exactly({{FEAT_JOB}})},
    });
}

TEST(SettingPath, ACapabilityBelongsToTheFirstItemOfEveryParentList) {
    // Index 3 is there to be lost: attaching a capability turns it into 0 in most rows below.
    const Path media = {kExceptions, 3, kMedia};
    const Path colors = Exactly({{kExceptions, 0}, {kMedia}, {kColor}}, kValues);
    // Parent lists end up at item 0 whether they had index 3 or none, and the leaf loses its
    // index, as {Path(kExceptions, 3), kMembers} shows. FEAT_ANY gets no index. Two ways keep
    // index 3: the call made for non-zero items, and appending a path that already carries its
    // capability type. Adding a feature to a capability path drops the type.
    ExpectEqualPairs({
        {{Path(media, kColor), kValues}, colors},
        {{media, kColor, kValues}, colors},
        {{Path(kExceptions, kMedia), CapabilityId(kColor, kValues)}, colors},
        {{Path(kExceptions, 3), kMembers}, Exactly({{kExceptions}}, kMembers)},
        {{Path(FEAT_ANY), kColor, kValues}, Exactly({{FEAT_ANY}, {kColor}}, kValues)},
        {Path::CreateCapabilityIdWithContextWithNonZeroItemIds(media, {kColor, kValues}),
         Exactly({{kExceptions, 3}, {kMedia}, {kColor}}, kValues)},
        {{media, Path(kColor, kValues)}, Exactly({{kExceptions, 3}, {kMedia}, {kColor}}, kValues)},
        {{Path(kMedia, kMembers), kColor}, Exactly({{kMedia}, {kColor}})},
    });
}

TEST(SettingPath, AnUnknownFeatureFailsOnlyWhereItsMeaningIsNeeded) {
    // Three parts are stored without looking the unknown feature up, and StartsWith needs only its
    // number. The feature with an index alone does look it up, and so throws.
    const Path path = {kNoSuchFeature, 1, kColor};
    EXPECT_TRUE(path.StartsWith(kNoSuchFeature));
    EXPECT_THROW(Path(kNoSuchFeature, 1), CPExceptionUnknownKeyRequest);
    // A capability sends its parent lists to item 0, so the constructor has to find out whether
    // each parent is a list.
    EXPECT_THROW(Path(path, kValues), CPExceptionUnknownKeyRequest);
    // The full path has a known leaf. Its context drops kColor and leaves the unknown feature as
    // the leaf that GetSetting must resolve.
    EXPECT_THROW(path.GetContextCopy().GetSetting(), CPExceptionUnknownKeyRequest);
    EXPECT_THROW(path.ContainsSemtraContextSettings(), CPExceptionUnknownKeyRequest);
}

TEST(SettingPath, KeepsFourElementsInsideItself) {
    const Path path = PathOfLength(4);
    const void* const elements = path.GetElements().data();
    // The built-in < on pointers into unrelated objects has an unspecified result. std::less gives
    // a total order, so the test also works when the elements lie elsewhere.
    EXPECT_TRUE(std::less_equal<const void*>()(&path, elements) && std::less<const void*>()(elements, &path + 1));
}

TEST(SettingPath, IsCopiedMovedAndSwappedAtEveryLength) {
    // The lengths are an empty path, the four elements that fit inside the object, and two longer
    // ones. All 16 pairings run, because swapping and assigning may have to combine different
    // kinds of storage.
    for (const int sourceLength : {0, 4, 5, 9}) {
        for (const int targetLength : {0, 4, 5, 9}) {
            Path source = PathOfLength(sourceLength);
            Path target = PathOfLength(targetLength);
            source.swap(target);
            EXPECT_EQ(source, PathOfLength(targetLength));
            // After the swap, target holds the path of sourceLength, so this copy brings source
            // back to its first content.
            source = target;
            // Changing the original after the copy shows that the two share no elements.
            target.PushFeatures(kMedia, kSize);
            EXPECT_EQ(source, PathOfLength(sourceLength));
            target = std::move(source);
            EXPECT_EQ(target, PathOfLength(sourceLength));
            // The moved-from path must be usable and empty: one push gives size 1, whatever it
            // held before.
            EXPECT_EQ(source.PushFeature(kMedia).GetSize(), 1U);
        }
    }
}

TEST(SettingPath, CanBeAppendedToItself) {
    Path path = {kExceptions, 1, kMedia, kSize};
    // The argument is the path being extended, so its elements have to stay readable while the
    // storage grows. Three elements become 6 and then 12, and the first append already passes the
    // four that fit inside.
    path.PushFullContext(path);
    path.PushFullContext(path);
    ASSERT_EQ(path.GetSize(), 12U);
    // The last three elements are the ones copied last, after the most growth.
    // CAPTYPE_NO_MORE_ENUMS here yields a path equal to one without a capability type.
    EXPECT_EQ(Path(CAPTYPE_NO_MORE_ENUMS, path.GetElements().last(3)), Path(kExceptions, 1, kMedia, kSize));
}

TEST(SettingPath, OrdersByTypeThenFeatureThenItem) {
    // Paths with a capability type come first, sorted by that type before their features. Elements
    // are then compared from the front, an element without an index sorting before the same one
    // with index 0. That is why kExceptions followed by kMedia precedes kExceptions with item 0. A
    // path also precedes its own extensions.
    const std::vector<Path> ascending = {
        Path(kMedia, kMembers),
        Path(kColor, kValues),
        Path(),
        kCover,
        Path(kCover, kMedia),
        kExceptions,
        Path(kExceptions, kMedia),
        Path(kExceptions, 0),
        Path(kExceptions, 1),
        kMedia,
    };
    for (std::size_t left = 0; left < ascending.size(); ++left) {
        // All 100 ordered pairs are compared, which also checks that no path is less than itself
        // and that no two neighbours compare equal.
        for (std::size_t right = 0; right < ascending.size(); ++right) {
            EXPECT_EQ(ascending[left] < ascending[right], left < right) << left << " and " << right;
            EXPECT_EQ(ascending[left] == ascending[right], left == right) << left << " and " << right;
        }
    }
    // This order puts the feature before the type, so the same two paths come out the other way
    // round than with operator<.
    EXPECT_TRUE(Path(kColor, kValues).ConceptuallyLessThan({kMedia, kMembers}));
}

TEST(SettingPath, HasTheSameChecksumOnEverySystem) {
    // The expected sums are literals because comparing two sums from one run would not show a
    // change in the arithmetic. A path without elements gives 0 even when it has a capability
    // type.
    EXPECT_EQ(Path().GetSettingIdWithContextChecksum(), 0U);
    EXPECT_EQ(Path(kValues).GetSettingIdWithContextChecksum(), 0U);
    EXPECT_EQ(Path(kCover).GetSettingIdWithContextChecksum(), 3025260U);
    EXPECT_EQ(Path(kPages, 0).GetSettingIdWithContextChecksum(), 92505728U);
    EXPECT_EQ(Path(kMedia, 2, kSize).GetSettingIdWithContextChecksum(), 1287575762U);
    EXPECT_EQ(Path(FEAT_PRINT_DARKNESS_MODE, CAPTYPE_INT_RANGE).GetSettingIdWithContextChecksum(), 1806850321U);
    // A negative enumerator shows that the sign is handled in the same way everywhere.
    EXPECT_EQ(Path(static_cast<tagFeatureEnum>(-1)).GetSettingIdWithContextChecksum(), 2147466840U);
}

TEST(SettingPath, AfterAMoveTheSourceHashesAsTheEmptyPath) {
    const std::hash<Path> hash;
    Path source = kCover;
    // Hashing before the move matters: a hash remembered by the source must not outlive the
    // elements it was computed from.
    const std::size_t coverHash = hash(source);
    const Path target = std::move(source);
    EXPECT_EQ(hash(target), coverHash);
    EXPECT_EQ(source, Path());
    EXPECT_EQ(hash(source), hash(Path()));
}

TEST(SettingPath, KeepsSixteenBitsOfAnIndex) {
    // 40000 does not fit a signed 16-bit number and becomes -25536, which reads as 4294941760 when
    // widened to 32 unsigned bits. Likewise 65535 becomes -1, the mark for no index, and 65537
    // wraps to 1.
    EXPECT_EQ(Path(kPages, 40000).GetLeafListOfValuesItemIdIndex(), 4294941760U);
    EXPECT_EQ(Path(kPages, 65535), Path(kPages));
    EXPECT_EQ(Path(kPages, 65537), Path(kPages, 1));
}

TEST(SettingPath, TheEmptyPathIsTheJob) {
    const Path job;
    // The pointer starts out filled so that the null check below proves GetSetting clears it when
    // the leaf has no item.
    OrvUniquePtr<ListOfValuesItemId> item = std::make_unique<ListOfValuesItemId>(1);
    // Comparing addresses shows that a reference to the shared constant is returned and not a
    // reference to a copy.
    EXPECT_EQ(&job.GetSetting(item), &FeatureId::GetConstantFeatureId(FEAT_JOB));
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(job.GetLeafFeatureEnum(), FEAT_JOB);
    EXPECT_EQ(job.GetLeafListOfValuesItemIdIndex(), 0U);
    EXPECT_EQ(job.GetLeafSettingUniqueSyntax(), AVTE_LISTOFATTRIBUTES);
    EXPECT_FALSE(job.IsLeafListOfValuesParentSetting());
    EXPECT_TRUE(job.DoAllParentListOfValuesHaveItemIds());
    // An empty path has no element to hold an index, so the push is ignored.
    EXPECT_EQ(Path().PushListOfValuesItemId(3), job);
}

TEST(SettingPath, TheLeafOfACapabilityPathIsTheCapability) {
    const Path color = {kCover, kMedia, kColor};
    const Path colors(color, kValues);
    // Both leaves are compared by address, so GetSetting has to hand out the shared identifier: a
    // feature for the plain path, a capability for the other.
    EXPECT_EQ(&color.GetSetting(), &FeatureId::GetFeatureIdRef(kColor));
    EXPECT_EQ(&colors.GetSetting(), &CapabilityId::GetCapabilityIdRef(kColor, kValues));
    EXPECT_EQ(color.GetLeafSettingUniqueSyntax(), AVTE_OPTION);
    EXPECT_EQ(colors.GetLeafSettingUniqueSyntax(), AVTE_LISTOFVALUES);
    EXPECT_FALSE(color.IsLeafListOfValuesParentSetting());
    EXPECT_TRUE(colors.IsLeafListOfValuesParentSetting());
    EXPECT_EQ(colors.GetContextFeatureEnum(), kMedia);
    EXPECT_EQ(colors.GetTopContextFeatureEnum(), kCover);
    // A single feature has no parent in the path, and the job stands in for it.
    EXPECT_EQ(Path(kCover).GetTopContextFeatureEnum(), FEAT_JOB);

    EXPECT_TRUE(color.Contains(FeatureId(kColor)));
    // The last feature counts as part of the capability and not as a feature on its own, while the
    // parents still count. The job is found although it is not stored in the path.
    EXPECT_FALSE(colors.Contains(FeatureId(kColor)));
    EXPECT_TRUE(colors.Contains(FeatureId(kCover)));
    EXPECT_TRUE(colors.Contains(FeatureId(FEAT_JOB)));
    EXPECT_TRUE(colors.Contains(CapabilityId(kColor, kValues)));
    EXPECT_FALSE(colors.Contains(CapabilityId(kColor, CAPTYPE_INT_RANGE)));
    // A capability identifier without a real type must not pass for the plain feature at the leaf.
    EXPECT_FALSE(color.Contains(CapabilityId(kColor, CAPTYPE_NO_MORE_ENUMS)));
    EXPECT_FALSE(colors.Contains(ValueId()));

    // The vector starts with an unrelated path to show that GetComponents replaces the content and
    // does not append to it.
    std::vector<Path> components = {kSize};
    colors.GetComponents(components);
    EXPECT_THAT(components, ElementsAre(Path(kCover), Path(kMedia), Path(kColor, kValues)));
    // No elements means no components, even with a capability type, and the earlier result is
    // still cleared.
    Path(kValues).GetComponents(components);
    EXPECT_THAT(components, IsEmpty());
}

TEST(SettingPath, KnowsItsItems) {
    const Path range = {Path(kExceptions, 0), kPages, 7};
    OrvUniquePtr<ListOfValuesItemId> item;
    EXPECT_EQ(range.GetFeatureIdByRef(item), FeatureId(kPages));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemIndex(), 7U);
    EXPECT_TRUE(range.Contains(ListOfValuesItemId(0)));
    EXPECT_FALSE(range.Contains(ListOfValuesItemId(1)));
    EXPECT_TRUE(range.ContainsNonZeroListOfValuesItemId());
    // The context drops the last element with its index 7 and leaves only item 0. That still
    // counts as a list item in the next check, though not as a non-zero one.
    EXPECT_FALSE(range.GetContextCopy().ContainsNonZeroListOfValuesItemId());
    EXPECT_TRUE(range.GetContextCopy().Contains(AttributeId::AttributeIdEnum::kListItem));
    EXPECT_FALSE(Path(kPages).Contains(AttributeId::AttributeIdEnum::kListItem));
}

TEST(SettingPath, KnowsItsListsOfCollections) {
    EXPECT_TRUE(Path(kExceptions).IsListOfValuesOfListOfAttributes());
    // With an index the path names one collection in the list and no longer the list. A list of
    // ranges does not qualify either way.
    EXPECT_FALSE(Path(kExceptions, 0).IsListOfValuesOfListOfAttributes());
    EXPECT_FALSE(Path(kPages).IsListOfValuesOfListOfAttributes());
    EXPECT_TRUE(Path(kExceptions, 0, kMedia).ContainsListOfValuesOfListOfAttributes());
    EXPECT_FALSE(Path(kCover, kPages).ContainsListOfValuesOfListOfAttributes());
    // Both lists of collections count although one has an index and the other does not; kMedia is
    // no list.
    EXPECT_EQ(Path(kExceptions, 0, FEAT_PAGE_INSERT, kMedia).GetNumberOfListOfValuesOfListOfAttributes(), 2U);

    const Path capability = {kExceptions, kMembers};
    // Here the two questions differ: the list that carries the capability is left out of the first
    // and counted by the second.
    EXPECT_FALSE(capability.ContainsListOfValuesOfListOfAttributes());
    EXPECT_EQ(capability.GetNumberOfListOfValuesOfListOfAttributes(), 1U);
}

TEST(SettingPath, GivesTheFirstItemToParentListsThatLackOne) {
    // Each element shows another case: a list with an index, a wildcard, a list that lacks an
    // index, a feature that is no list, and a list at the leaf. Only the third needs filling in,
    // since the leaf is not a parent.
    Path path = Exactly({{FEAT_PAGE_INSERT, 2}, {FEAT_ANY}, {kExceptions}, {kMedia}, {kPages}});
    EXPECT_FALSE(path.DoAllParentListOfValuesHaveItemIds());
    EXPECT_EQ(path.FindParentListOfValuesWithNoItemIdOrWildcard(), kExceptions);
    // A wildcard is reported too. The parent nearest the leaf wins: FEAT_ANY here, but kExceptions
    // in the path above, where it comes after the wildcard.
    EXPECT_EQ(Path(kExceptions, FEAT_ANY, kMedia).FindParentListOfValuesWithNoItemIdOrWildcard(), FEAT_ANY);

    // The result tells whether all indexes were there beforehand. The call that fills one in
    // therefore returns false, and repeating it returns true.
    EXPECT_FALSE(path.EnsureParentListOfValuesHaveItemIds());
    EXPECT_EQ(path, Exactly({{FEAT_PAGE_INSERT, 2}, {FEAT_ANY}, {kExceptions, 0}, {kMedia}, {kPages}}));
    EXPECT_TRUE(path.EnsureParentListOfValuesHaveItemIds());
    EXPECT_TRUE(path.DoAllParentListOfValuesHaveItemIds());
}

TEST(SettingPath, IsChangedInPlace) {
    Path path = Exactly({{FEAT_PAGE_INSERT, 1}, {kExceptions, 2}, {kPages}}, kValues);
    // The last element that has an index is changed, not the leaf: kPages has none, so kExceptions
    // goes from 2 to 5.
    EXPECT_TRUE(path.ChangeLastListOfValuesItemId(ListOfValuesItemId(5)));
    // The leaf takes the index and the capability type stays. SetFeatureId below replaces the leaf
    // and drops both its index and the type.
    EXPECT_EQ(path.PushListOfValuesItemId(3), Exactly({{FEAT_PAGE_INSERT, 1}, {kExceptions, 5}, {kPages, 3}}, kValues));
    EXPECT_EQ(path.SetFeatureId(kMedia), Exactly({{FEAT_PAGE_INSERT, 1}, {kExceptions, 5}, {kMedia}}));
    EXPECT_EQ(Path(kColor, kValues).ClearFullContext(), Path());
    // Without an index anywhere in the path there is nothing to change, which the result reports.
    EXPECT_FALSE(Path(kCover, kMedia).ChangeLastListOfValuesItemId(5));
}

TEST(SettingPath, ConstantsExistForTheTicketAndTheSpecialPages) {
    for (const auto feature :
         {FEAT_PRINT_JOTIF, kCover, FEAT_BACK_COVER, kExceptions, FEAT_PAGE_INSERT, FEAT_PAGE_INSERTS_AFTER}) {
        EXPECT_EQ(Path::GetConstantFeatureIdWithContext(feature), Path(feature));
    }
    // The constant for a list of ranges carries item 0. A feature without a constant gives the
    // empty path instead of an exception.
    EXPECT_EQ(Path::GetConstantFeatureIdWithContext(kPages), Path(kPages, 0));
    EXPECT_EQ(Path::GetConstantFeatureIdWithContext(kMedia), Path());
}

}  // namespace
}  // namespace orvane
