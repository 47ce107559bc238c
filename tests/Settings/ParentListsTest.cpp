/*
 * Checks what a lookup reports when it has to create attributes inside a list, and how the chain
 * of parent lists guards its index. The helper turns each result into one string, so a single
 * comparison covers the records, their marks and an appended item. The lookups change the
 * collection they are given, so a repeated call sees what the earlier one left behind.
 */
#include "orvane/Settings/ParentLists.h"

#include <gmock/gmock.h>

#include "Testing/SettingsFixture.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

/// Finds or creates an integer, and tells what was met: "+" marks what has to be reported.
std::string FindOrCreate(tagFeatureEnum feature, std::uint32_t item, ListValue& container) {
    bool containerUnspecified = false;
    const ParentLists::LeafAttribute leaf = ParentLists::FindOrCreateLeafAttribute(
        FeatureId(feature).GetNestedAttributeId(), container, item, AVTE_INTEGER, containerUnspecified);
    std::string text;
    for (const ParentLists::CreatedAttribute& record : leaf.records) {
        text += (record.isNewlySpecified ? "+" : "") + record.id->GetDumpDisplayString(false).ToUtf8() + " ";
    }
    // The flag and the records must agree: it is set exactly when at least one record carries the
    // mark.
    EXPECT_EQ(leaf.createdWhileSpecified, text.find('+') != std::string::npos);
    return text + (leaf.itemAppended ? "appended" : "");
}

TEST(ParentListsTest, WhatIsCreatedInASpecifiedCollectionIsRecordedForReporting) {
    ListOfAttributes collection;
    EXPECT_EQ(FindOrCreate(FEAT_COPIES, 0, collection), "+Feat=FEAT_COPIES ");
    EXPECT_EQ(FindOrCreate(FEAT_COPIES, 0, collection), "");
    // Item 5 of a list that does not exist yet creates the list and one item at [0]; no gap is
    // filled up to 5.
    EXPECT_EQ(FindOrCreate(FEAT_PAGES_PER_SUBSET_SEMTRA, 5, collection),
              "+Feat=FEAT_PAGES_PER_SUBSET_SEMTRA +[0] appended");
    // Item 0 exists by now, so nothing is appended, but the list is still recorded, without the
    // mark.
    EXPECT_EQ(FindOrCreate(FEAT_PAGES_PER_SUBSET_SEMTRA, 0, collection), "Feat=FEAT_PAGES_PER_SUBSET_SEMTRA ");
    EXPECT_EQ(Show(collection), "{~copies=0, pages-per-subset=[~0]}");
}

TEST(ParentListsTest, WhatIsCreatedInAnUnspecifiedCollectionNeedsNoReport) {
    ListOfAttributes collection;
    collection.SetIsSpecified(false);
    EXPECT_EQ(FindOrCreate(FEAT_PAGES_PER_SUBSET_SEMTRA, 0, collection),
              "Feat=FEAT_PAGES_PER_SUBSET_SEMTRA [0] appended");
}

TEST(ParentListsTest, AParentBeyondTheLastIsOutOfBounds) {
    ListOfAttributes collection;
    ParentLists parents;
    parents.Append(collection, {});
    parents.Append(collection, FEAT_FRONT_COVER);

    EXPECT_EQ(parents.GetParentInformationByIndex(1).path, FEAT_FRONT_COVER);
    EXPECT_THAT([&] { parents.GetParentInformationByIndex(2); },
                testing::ThrowsMessage<CPExceptionIndexOutOfBounds>(
                    "uiWhichParent (2, 0-based) is out of range! There are 2 members in this container."));
}

}  // namespace
}  // namespace orvane
