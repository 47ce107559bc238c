/*
 * Checks which feature paths the engine's host tracks, and which number each gets. The rows come
 * from a built-in table or, when the source supplies readable lists, from those lists, and the
 * engine numbers them in row order. Tests that supply lists do so before they first ask for the
 * rows. They then compare the rows in keyword form with the numbers that the engine gives.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Services/EngineHostFixture.h"
#include "Testing/FreshThread.h"

namespace orvane {
namespace {

using testing::ElementsAre;

/// A path in keyword form, "a | b | c", as the rows of the list are written.
std::string Keywords(const SettingIdentifier& path) {
    return path.GetDumpDisplayString(false, true).ToUtf8();
}

std::vector<std::string> KeywordRows(const ConstraintEngineMkIIHost& host) {
    std::vector<std::string> rows;
    for (const SettingIdentifier& path : host.GetTrackedPaths()) {
        rows.push_back(Keywords(path));
    }
    return rows;
}

// Gives the first match when a row is listed twice, and the number of rows when it is missing.
std::ptrdiff_t RowPosition(const std::vector<std::string>& rows, const std::string& row) {
    return std::ranges::find(rows, row) - rows.begin();
}

class TrackedFeaturePaths : public EngineHostFixture {
protected:
    std::vector<std::string> Tracked() { return KeywordRows(EngineHost()); }
    std::uint32_t NumberOf(const SettingIdentifier& path) { return Engine().GetSettingIdentifierIndex(path); }
    std::ptrdiff_t PositionOf(const std::string& row) { return RowPosition(Tracked(), row); }
};

TEST_F(TrackedFeaturePaths, TheBuiltInRowsTakeTheFirstNumbersInTableOrder) {
    const std::vector<std::string> rows = Tracked();
    // Twenty of the rows name features that only a host defines.
    ASSERT_EQ(rows.size(), 541U);
    EXPECT_THAT(std::vector(rows.begin(), rows.begin() + 3),
                ElementsAre("qdrv-xml-config-trigger", "qdrv-ui-auto-config-status", "qdrv-driver-pdl"));
    EXPECT_EQ(rows[7], "installable-options-actual-col | installable-hard-drive-actual");
    EXPECT_EQ(rows.back(), "qdrv-sizes-to-rotate");

    // A number is the first setting number plus the row's position: the last of 541 rows, at
    // position 540, gets the first number plus 540.
    EXPECT_EQ(NumberOf(FEAT_XML_CONFIG_TRIGGER), ConstraintEngineMkII::kFirstSettingNumber);
    EXPECT_EQ(NumberOf(FEAT_UI_AUTO_CONFIG_STATUS), ConstraintEngineMkII::kFirstSettingNumber + 1);
    EXPECT_EQ(NumberOf(FEAT_SIZES_TO_ROTATE), ConstraintEngineMkII::kFirstSettingNumber + 540);
    // An unknown row leaves no gap: "media-col | media-type" follows "qdrv-effective-col | media-col | media-type".
    EXPECT_EQ(PositionOf("media-col | media-type-api") + 1, PositionOf("media-col | media-type"));
    // The position equals the number of rows, which means that this row is not tracked.
    EXPECT_EQ(PositionOf("qdrv-bypass-tray-media-type"), std::ssize(rows));
}

TEST_F(TrackedFeaturePaths, ARowOfAFeatureTheHostDefinesCountsOnceItIsDefined) {
    // Defined features belong to the thread, so another thread defines it.
    std::vector<std::string> rows;
    // Only strings leave the thread. The host, the engine and the defined feature stay inside it.
    OnFreshThread([&rows] {
        constexpr auto kDraftMode = static_cast<tagFeatureEnum>(29999);
        example::OfficePrinterHost host;
        // The feature has to be defined before the tracked features are initialized below, or its
        // row would still name something unknown.
        host.GetCapabilitiesManager().DefineStateOnlyFeature(L"qdrv-draft-mode", kDraftMode, DM_MODE_DOC_AND_DEVICE,
                                                             /*supportedByJob=*/false);
        const auto engineHost = MakeShared<ConstraintEngineMkIIHost>(host);
        ConstraintEngineMkII engine{OrvSharedPtr<IConstraintEngineMkIIHost>(engineHost)};
        engineHost->InitializeTrackedFeatures(engine);
        rows = KeywordRows(*engineHost);
    });
    // One more than the 541 rows of a plain host. The added row stands at its place in the table,
    // between its neighbours, and not at the end.
    EXPECT_EQ(rows.size(), 542U);
    EXPECT_EQ(RowPosition(rows, "finishings") + 1, RowPosition(rows, "qdrv-draft-mode"));
    EXPECT_EQ(RowPosition(rows, "qdrv-draft-mode") + 1, RowPosition(rows, "toner-saver"));
}

TEST_F(TrackedFeaturePaths, AListFromTheHostReplacesTheTableAndStartsWithTheTrigger) {
    // Of the six rows, the one below an unknown root is dropped. The one below the job loses that
    // prefix and its blanks, and the trigger is put in front.
    Source().trackedPaths.emplace_back(
        "<tracked><row>media-col/media-type</row><row>job-unknown/sides</row><row> qdrv-job / copies </row>"
        "<row>sides</row><row>media-col/media-type</row><row>sheet-collate</row></tracked>");
    EXPECT_THAT(Tracked(), ElementsAre("qdrv-xml-config-trigger", "media-col | media-type", "copies", "sides",
                                       "media-col | media-type", "sheet-collate"));
    EXPECT_EQ(NumberOf(FEAT_XML_CONFIG_TRIGGER), 11U);
    // A path that is listed twice answers with the number of its first listing: 12, not 15.
    EXPECT_EQ(NumberOf(SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE)), 12U);
    EXPECT_EQ(NumberOf(FEAT_COPIES), 13U);
    EXPECT_EQ(NumberOf(FEAT_SIDES_IMAGED), 14U);
    // The second listing of the media type used up a number of its own.
    EXPECT_EQ(NumberOf(FEAT_COLLATION), 16U);
}

TEST_F(TrackedFeaturePaths, ATriggerRowGivenFirstIsNotRepeated) {
    // The rule holds for each list by itself. The first brings its own trigger and gets no second
    // one, while the empty second list still contributes one, which ends up last.
    Source().trackedPaths = {"<tracked><row>qdrv-xml-config-trigger</row><row>sides</row></tracked>", "<tracked/>"};
    EXPECT_THAT(Tracked(), ElementsAre("qdrv-xml-config-trigger", "sides", "qdrv-xml-config-trigger"));
}

TEST_F(TrackedFeaturePaths, AListThatCannotBeReadAddsNothingAndTheTableStays) {
    // One text lacks its closing tag and the other is empty. Neither contributes even a trigger,
    // so all 541 built-in rows remain.
    Source().trackedPaths = {"<tracked><row>sides</row>", ""};
    EXPECT_EQ(Tracked().size(), 541U);
}

}  // namespace
}  // namespace orvane
