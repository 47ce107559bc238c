/*
 * Checks the paths that can be derived from a path: its context, its tail, variants with other
 * items, and the parts of a split. It also checks the operator that changes an item index. Results
 * come back by value, through output arguments, or through an owning pointer that is null when
 * there is nothing to return. Inputs written with Exactly list each setting with its optional
 * item, followed by the capability type.
 */
#include <gmock/gmock.h>

#include "Identifiers/PathTesting.h"
#include "orvane/Identifiers/SettingIdWithContextIndexChanger.h"
#include "orvane/Identifiers/SettingIdentifier.h"

namespace orvane {
namespace {

using ::testing::Pointee;
using Path = SettingIdentifier;

constexpr auto kInserts = FEAT_PAGE_INSERT;
constexpr auto kExceptions = FEAT_PAGE_EXCEPTION;
constexpr auto kPages = FEAT_EXCEPTION_PAGE_RANGE;
constexpr auto kMedia = FEAT_MEDIA_COL;
constexpr auto kType = CAPTYPE_INT_RANGE;

TEST(DerivedPaths, TheContextLosesTheTypeAndTheTailKeepsIt) {
    const Path path = Exactly({{kExceptions, 2}, {kPages}}, kType);
    // The type belongs to the leaf, so dropping the leaf drops the type, and dropping the first
    // setting keeps it.
    EXPECT_EQ(path.GetContextCopy(), Path(kExceptions, 2));
    EXPECT_THAT(path.GetSettingParent(), Pointee(Path(kExceptions, 2)));
    EXPECT_THAT(path.GetCopyWithoutFirstParentSettingId(), Pointee(Path(kPages, kType)));

    // A single setting still has a parent, the empty path, but no tail. The empty path has no
    // parent at all.
    EXPECT_THAT(Path(kMedia).GetSettingParent(), Pointee(Path()));
    EXPECT_EQ(Path(kMedia).GetCopyWithoutFirstParentSettingId(), nullptr);
    EXPECT_EQ(Path().GetSettingParent(), nullptr);
    EXPECT_EQ(Path(kType).GetContextCopy(), Path());
}

TEST(DerivedPaths, ItemsAreZeroedWildcardedOrRemoved) {
    const Path path = Exactly({{kInserts}, {kExceptions, 2}, {kPages, 3}}, kType);
    // Affects the parents only: kInserts gains the item 0 it lacked, kExceptions goes from 2 to 0,
    // and the leaf keeps its 3.
    EXPECT_EQ(path.GetCopyWhereParentListOfValuesHaveItemIdsOfZero(),
              Exactly({{kInserts, 0}, {kExceptions, 0}, {kPages, 3}}, kType));
    // Changes existing items only, the leaf's included, so kInserts stays without one.
    EXPECT_EQ(path.GetCopyWithZeroedListOfValueItemIds(), Exactly({{kInserts}, {kExceptions, 0}, {kPages, 0}}, kType));
    // Each item turns into a separate FEAT_ANY step after its list.
    EXPECT_EQ(path.GetCopyWithWildcardedListOfValueItemIds(),
              Exactly({{kInserts}, {kExceptions}, {FEAT_ANY}, {kPages}, {FEAT_ANY}}, kType));
    EXPECT_EQ(path.GetCopyWithoutListOfValueItemIds(), Exactly({{kInserts}, {kExceptions}, {kPages}}, kType));

    OrvUniquePtr<ListOfValuesItemId> item;
    const Path list = path.GetWithoutLeafListOfValuesItemId(item);
    EXPECT_EQ(list, Exactly({{kInserts}, {kExceptions, 2}, {kPages}}, kType));
    EXPECT_THAT(item, Pointee(ListOfValuesItemId(3)));
    // Without an item at the leaf the path comes back unchanged and the output is reset to null,
    // so the 3 from the call above does not linger.
    EXPECT_EQ(list.GetWithoutLeafListOfValuesItemId(item), list);
    EXPECT_EQ(item, nullptr);
}

TEST(DerivedPaths, AContextFeatureGivesWayToItsParent) {
    const Path path = Exactly({{FEAT_PAGE_EXCEPTION_CONTEXT, 1}, {kPages}}, kType);
    EXPECT_TRUE(path.ContainsSemtraContextSettings());
    // Only the feature changes; its item 1 and the type at the leaf stay.
    EXPECT_EQ(path.GetWithoutSemtraContextSettings(), Exactly({{kExceptions, 1}, {kPages}}, kType));
    EXPECT_FALSE(path.GetWithoutSemtraContextSettings().ContainsSemtraContextSettings());
}

TEST(DerivedPaths, AMediaCapabilityDescribesAMemberOfTheMediaCollection) {
    // Makes a supported-values capability of the path and asks which setting it describes. A media
    // member gets kMedia as its parent unless it is already there, and in the kInserts case it
    // goes in after the item. Copies need no parent, and the job gives the empty path.
    const auto settingOf = [](const Path& path) {
        return Path(path, CAPTYPE_SUPPORTED_VALUES).GetFeatureIdWithContextFromCapability();
    };
    EXPECT_EQ(settingOf(FEAT_MEDIA_SIZE), Path(kMedia, FEAT_MEDIA_SIZE));
    EXPECT_EQ(settingOf({kMedia, FEAT_MEDIA_SIZE}), Path(kMedia, FEAT_MEDIA_SIZE));
    EXPECT_EQ(settingOf({kInserts, 0, FEAT_INPUT_TRAY}), Path(kInserts, 0, kMedia, FEAT_INPUT_TRAY));
    EXPECT_EQ(settingOf(FEAT_COPIES), Path(FEAT_COPIES));
    EXPECT_EQ(settingOf(FEAT_JOB), Path());
}

TEST(DerivedPaths, APathIsSplitAtAListOfCollections) {
    Path path = Exactly({{FEAT_FRONT_COVER}, {kInserts, 4}, {kExceptions}, {kPages, 1}}, kType);
    Path list;
    Path rest;
    OrvUniquePtr<ListOfValuesItemId> item;

    // Position 0 is the first list of collections. FEAT_FRONT_COVER is not one, so it stays in
    // front of kInserts. The type appears in neither part.
    path.SplitAtListOfValuesOfListOfAttributes(0, list, rest, item);
    EXPECT_EQ(list, Path(FEAT_FRONT_COVER, kInserts));
    EXPECT_THAT(item, Pointee(ListOfValuesItemId(4)));
    EXPECT_EQ(rest, Path(kExceptions, kPages, 1));

    // The path being split is also the output for the rest, so it must not be overwritten before
    // it has been read.
    rest.SplitAtListOfValuesOfListOfAttributes(0, list, rest, item);
    EXPECT_EQ(list, Path(kExceptions));
    EXPECT_EQ(rest, Path(kPages, 1));

    // Position 1 counts from the start of the whole path, so the list keeps everything before it,
    // item 4 included. kExceptions has no item here, which gives null.
    path.SplitAtListOfValuesOfListOfAttributes(1, list, rest, item);
    EXPECT_EQ(list, Path(FEAT_FRONT_COVER, kInserts, 4, kExceptions));
    EXPECT_EQ(item, nullptr);

    // kPages has an item but is not counted, so there is no position 2 and both paths come back
    // empty.
    path.SplitAtListOfValuesOfListOfAttributes(2, list, rest, item);
    EXPECT_EQ(list, Path());
    EXPECT_EQ(rest, Path());
}

TEST(IndexChanger, ChangesTheItemOfItsListOrElseTheInnermost) {
    const Path path = Exactly({{kExceptions, 2}, {kPages, 0}}, kType);
    OrvUniquePtr<Path> replacement;
    // Without a list the innermost item changes, here the 0 of kPages: zero is an item like any
    // other. With a list, only the item of that list changes.
    EXPECT_TRUE(SettingIdWithContextIndexChanger(5)(path, replacement));
    EXPECT_THAT(replacement, Pointee(Exactly({{kExceptions, 2}, {kPages, 5}}, kType)));
    EXPECT_TRUE(SettingIdWithContextIndexChanger(kExceptions, 5)(path, replacement));
    EXPECT_THAT(replacement, Pointee(Exactly({{kExceptions, 5}, {kPages, 0}}, kType)));
}

TEST(IndexChanger, LeavesTheReplacementAloneWhenThereIsNoSuchItem) {
    // Holds a path beforehand to show that failure leaves it alone. Callers must therefore test
    // the returned flag, not the pointer.
    OrvUniquePtr<Path> replacement = std::make_unique<Path>(kMedia);
    EXPECT_FALSE(SettingIdWithContextIndexChanger(5)({kExceptions, kPages}, replacement));
    EXPECT_FALSE(SettingIdWithContextIndexChanger(kInserts, 5)({kExceptions, 2}, replacement));
    EXPECT_FALSE(SettingIdWithContextIndexChanger(FEAT_JOB, 5)({kExceptions, 2}, replacement));
    EXPECT_THAT(replacement, Pointee(Path(kMedia)));
}

}  // namespace
}  // namespace orvane
