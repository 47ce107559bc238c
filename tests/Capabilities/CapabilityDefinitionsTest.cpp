/*
 * Writes, merges and removes capability definitions through the manager, then reads them back
 * through its queries, through text dumps of the settings and through the host's count of flushes.
 * Much of it turns on inheritance: a context without a list of its own answers from the more
 * general one, and a change made in the narrower context must leave the general list as it was.
 * Taking the flush count resets it, so tests take it once after their preparation and again after
 * the call under test. Several tests ask a question before the change on purpose, so that a
 * remembered answer would show up as a failure afterwards.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Capabilities/BareHostFixture.h"

namespace orvane {
namespace {

using testing::ElementsAre;

const SettingIdentifier kJob;
// The same colour setting in three contexts. The last feature is the setting and those before it
// are the collections that lead to it; the covers fall back on the first path until they get lists
// of their own.
const SettingIdentifier kMediaColor(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
const SettingIdentifier kFrontMediaColor(FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
const SettingIdentifier kBackMediaColor(FEAT_BACK_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);

class Definitions : public BareHostFixture {
protected:
    /// Covers whose media inherit the media's supported features and colours.
    void SupportCoversWithMediaColors(const std::vector<ValueId>& colors) {
        // Support has to hold at each level of a path: the job lists the covers, the covers list
        // the media, and the media list the colour. Colours are written for the general media path
        // alone, so both covers inherit them.
        Support(kJob, {FEAT_FRONT_COVER, FEAT_BACK_COVER, FEAT_MEDIA_COL});
        Support(FEAT_FRONT_COVER, {FEAT_MEDIA_COL});
        Support(FEAT_BACK_COVER, {FEAT_MEDIA_COL});
        Support(FEAT_MEDIA_COL, {FEAT_MEDIA_COLOR, FEAT_MEDIA_TYPE});
        Capabilities().AddOptionsCapability(kMediaColor, colors, /*merge=*/false);
    }
};

TEST_F(Definitions, LeaveStatusFeaturesAlone) {
    const SettingIdentifier status = FEAT_CAPABILITIES_CHANGE_COUNTER;
    // The dump is compared after all the calls, so a stray entry left by any one of them fails the
    // test.
    const std::string before = Show(CapabilitySettings());
    CapabilitiesManager& capabilities = Capabilities();
    Host().TakeFlushes();

    EXPECT_FALSE(capabilities.AddListOfFeaturesSupportedCapability(status, {FEAT_COPIES}, true));
    capabilities.AddFeatureSupportedCapability(status, FEAT_COPIES, true);
    capabilities.AddListOfFeaturesRequiredCapability(status, {FEAT_COPIES}, false);
    capabilities.AddListOfFeaturesSupportingUserDefinedValuesCapability(status, {FEAT_COPIES}, false);
    capabilities.SetListOfFeaturesRestrictingPrintJotifCapability(status, {FEAT_COPIES});
    capabilities.AddIntegerRangeCapability(status, 1, 9);
    capabilities.AddListOfRangesCapability(status, {RangeOfInteger(1, 9)}, false);
    capabilities.AddOptionsCapability(status, {VAL_MEDIA_COLOR_BLUE}, false);
    capabilities.AddSupportedCharactersCapability(status, L"abc");
    capabilities.AddIsSupportedCapability(status, true);
    capabilities.RemoveOptionsCapability(status, {VAL_MEDIA_COLOR_BLUE});
    capabilities.RemoveListOfRangesCapability(status, {RangeOfInteger(1, 9)});
    capabilities.RemoveFeatureCapability(status);

    EXPECT_EQ(Show(CapabilitySettings()), before);
    // Not even an empty delivery is made, unlike the empty list for the job in the next test,
    // which counts as one flush.
    EXPECT_EQ(Host().TakeFlushes(), 0);
}

TEST_F(Definitions, ASupportedFeatureListTellsWhetherTheCollectionsOwnListChanged) {
    // The result speaks of a change in the list, not of delivery: nothing is added here, yet one
    // flush follows.
    EXPECT_FALSE(Capabilities().AddListOfFeaturesSupportedCapability(kJob, {}, true));
    EXPECT_EQ(Host().TakeFlushes(), 1) << "an empty list is delivered all the same";

    // Asked before the write so that a negative answer is already known; the same question after
    // it fails if that answer is reused.
    EXPECT_FALSE(Capabilities().IsSupported(FEAT_COPIES));
    EXPECT_TRUE(Capabilities().AddListOfFeaturesSupportedCapability(kJob, {FEAT_COPIES, FEAT_MEDIA_COL}, true));
    EXPECT_TRUE(Capabilities().IsSupported(FEAT_COPIES)) << "the answer is not taken from before";
    EXPECT_FALSE(Capabilities().AddListOfFeaturesSupportedCapability(kJob, {FEAT_COPIES}, true));

    // The cover's media inherit the media's list; a merge that adds nothing new still gives them a list of their own.
    Support(FEAT_MEDIA_COL, {FEAT_MEDIA_COLOR});
    const SettingIdentifier frontMedia(FEAT_FRONT_COVER, FEAT_MEDIA_COL);
    // The result is true although the front cover already inherited FEAT_MEDIA_COLOR, because the
    // list is now stored in its own context.
    EXPECT_TRUE(Capabilities().AddListOfFeaturesSupportedCapability(frontMedia, {FEAT_MEDIA_COLOR}, true));
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    // Reads the stored list directly, since IsSupported would also say yes through inheritance and
    // prove nothing about an own list.
    EXPECT_TRUE(CapabilitySettings()
                    .GetListOfFeatureValues(SettingIdentifier(frontMedia, CAPTYPE_SUPPORTED_FEATURES), state)
                    .IsFeatureIdInList(FEAT_MEDIA_COLOR));
}

TEST_F(Definitions, ARangeKeepsItsBoundsInAscendingOrder) {
    Support(kJob, {FEAT_COPIES});
    Capabilities().AddIntegerRangeCapability(FEAT_COPIES, 10, 2);
    EXPECT_EQ(Range(FEAT_COPIES), "2-10");
}

TEST_F(Definitions, ARemovalErasesOneEntryForEachThatItNames) {
    // One row of the table: the list before, the values named for removal, the list after, and the
    // flushes that the removal alone causes.
    struct Case {
        std::vector<ValueId> stored;
        std::vector<ValueId> removed;
        std::vector<ValueId> left;
        int flushes;
    };
    // Entries are matched one for one. In the first row blue is named twice but stored once, so
    // the second mention finds nothing and white stays. In the second, two blues less one leaves
    // one blue. In the third, pink is not stored, so nothing changes and nothing is flushed.
    const Case cases[] = {
        {{VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_WHITE},
         {VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_BLUE},
         {VAL_MEDIA_COLOR_WHITE},
         1},
        {{VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_BLUE}, {VAL_MEDIA_COLOR_BLUE}, {VAL_MEDIA_COLOR_BLUE}, 1},
        {{VAL_MEDIA_COLOR_BLUE}, {VAL_MEDIA_COLOR_PINK}, {VAL_MEDIA_COLOR_BLUE}, 0},
    };
    Support(kJob, {FEAT_MEDIA_COL});
    Support(FEAT_MEDIA_COL, {FEAT_MEDIA_COLOR});
    for (const Case& each : cases) {
        // Replacing instead of merging keeps the rows independent; the flush this write causes is
        // dropped before the removal is counted.
        Capabilities().AddOptionsCapability(kMediaColor, each.stored, /*merge=*/false);
        Host().TakeFlushes();
        Capabilities().RemoveOptionsCapability(kMediaColor, each.removed);
        EXPECT_EQ(Options(kMediaColor), each.left);
        EXPECT_EQ(Host().TakeFlushes(), each.flushes);
    }
}

// A resolution is the same only in all three of its numbers.
TEST_F(Definitions, ARemovedResolutionMustAgreeInItsUnitsToo) {
    const SettingIdentifier resolution(FEAT_PRINTER_RESOLUTION);
    // These two differ in the third number alone, so a comparison of just the two 600s would
    // remove the wrong entry.
    const Resolution dotsPerInch(600, 600, 3);
    const Resolution dotsPerCentimetre(600, 600, 4);
    Support(kJob, {FEAT_PRINTER_RESOLUTION});
    Capabilities().AddResolutionsCapability(resolution, {Resolution(300, 300, 3), dotsPerInch}, /*merge=*/false);
    // Asks the manager afresh at each call, so the checks after both removals see the current
    // list.
    const auto resolutions = [&] {
        std::vector<Resolution> listed;
        Capabilities().GetResolutions(resolution, listed);
        return listed;
    };
    Host().TakeFlushes();

    Capabilities().RemoveResolutionsCapability(resolution, {dotsPerCentimetre});
    EXPECT_THAT(resolutions(), ElementsAre(Resolution(300, 300, 3), dotsPerInch));
    EXPECT_EQ(Host().TakeFlushes(), 0);

    Capabilities().RemoveResolutionsCapability(resolution, {dotsPerInch});
    EXPECT_THAT(resolutions(), ElementsAre(Resolution(300, 300, 3)));
    EXPECT_EQ(Host().TakeFlushes(), 1);
}

TEST_F(Definitions, ARemovalFromAnInheritedListNarrowsOnlyACopy) {
    SupportCoversWithMediaColors({VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_WHITE});
    // The front cover has no colours of its own yet. The removal therefore starts from the
    // inherited blue and white and stores just white for the front cover, while the general list
    // and the back cover keep both.
    Capabilities().RemoveOptionsCapability(kFrontMediaColor, {VAL_MEDIA_COLOR_BLUE});
    EXPECT_THAT(OwnOptions(kFrontMediaColor), ElementsAre(VAL_MEDIA_COLOR_WHITE));
    EXPECT_THAT(OwnOptions(kMediaColor), ElementsAre(VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_WHITE));
    EXPECT_THAT(Options(kBackMediaColor), ElementsAre(VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_WHITE));

    const SettingIdentifier weight(FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT);
    const SettingIdentifier frontWeight(FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT);
    Support(FEAT_MEDIA_COL, {FEAT_MEDIA_WEIGHT});
    Capabilities().AddListOfRangesCapability(weight, {RangeOfInteger(60, 90), RangeOfInteger(100, 200)}, false);
    Capabilities().RemoveListOfRangesCapability(frontWeight, {RangeOfInteger(100, 200)});
    std::vector<RangeOfInteger> ranges;
    Capabilities().GetListOfRanges(frontWeight, ranges);
    EXPECT_THAT(ranges, ElementsAre(RangeOfInteger(60, 90)));
    // The same vector is passed again; the exact match holds only if the call replaces the earlier
    // contents instead of appending to them.
    Capabilities().GetListOfRanges(weight, ranges);
    EXPECT_THAT(ranges, ElementsAre(RangeOfInteger(60, 90), RangeOfInteger(100, 200)));
}

TEST_F(Definitions, ARemovedFeatureIsNoLongerSupported) {
    Support(kJob, {FEAT_COPIES, FEAT_MEDIA_COL});
    Support(FEAT_MEDIA_COL, {FEAT_MEDIA_COLOR});
    // Both questions are asked while the answer is still yes, so the later checks also show that
    // removal discards remembered answers.
    EXPECT_TRUE(Capabilities().IsSupported(FEAT_COPIES));
    EXPECT_TRUE(Capabilities().IsSupported(kMediaColor));
    Host().TakeFlushes();

    Capabilities().RemoveFeatureCapability(FEAT_COPIES);
    EXPECT_FALSE(Capabilities().IsSupported(FEAT_COPIES));
    EXPECT_EQ(Host().TakeFlushes(), 1);
    Capabilities().RemoveFeatureCapability(FEAT_COPIES);
    EXPECT_EQ(Host().TakeFlushes(), 0) << "a feature known to be unsupported is not removed again";

    Capabilities().RemoveFeatureCapability(FEAT_MEDIA_COL);
    // The colour was not removed itself; it fails because FEAT_MEDIA_COL above it is no longer
    // listed for the job.
    EXPECT_FALSE(Capabilities().IsSupported(kMediaColor)) << "what lies below a removed collection goes with it";
}

TEST_F(Definitions, ARemovalInOneContextLeavesTheMoreGeneralListWhole) {
    SupportCoversWithMediaColors({VAL_MEDIA_COLOR_BLUE});
    // The front cover inherits its media's feature list, so the removal has to narrow that list
    // for this context alone; the general path and the back cover must go on offering the colour.
    Capabilities().RemoveFeatureCapability(kFrontMediaColor);

    EXPECT_FALSE(Capabilities().IsSupported(kFrontMediaColor));
    EXPECT_TRUE(Capabilities().IsSupported(kMediaColor));
    EXPECT_TRUE(Capabilities().IsSupported(kBackMediaColor));
}

TEST_F(Definitions, ARemovalReachesEveryItemOfAList) {
    Support(kJob, {FEAT_PAGE_EXCEPTION});
    // Written for item 0 only, yet item 1 is supported straight away, which sets up the check that
    // a removal is shared in the same way.
    Support(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0), {FEAT_COPIES});
    const SettingIdentifier first(FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES);
    const SettingIdentifier second(FEAT_PAGE_EXCEPTION, 1, FEAT_COPIES);
    EXPECT_TRUE(Capabilities().IsSupported(second));

    Capabilities().RemoveFeatureCapability(first);
    EXPECT_FALSE(Capabilities().IsSupported(first));
    EXPECT_FALSE(Capabilities().IsSupported(second)) << "all items share their capabilities";
}

TEST_F(Definitions, AFeatureListWrittenBehindTheManagersBackIsSeen) {
    EXPECT_FALSE(Capabilities().IsSupported(FEAT_COPIES));
    // Goes to the settings directly, under the key where the job's supported list is kept. The
    // manager gets no call of its own, so its earlier negative answer must be dropped because the
    // settings changed.
    CapabilitySettings().SetListOfFeatureValues(SettingIdentifier(FEAT_JOB, CAPTYPE_SUPPORTED_FEATURES),
                                                std::vector<FeatureId>{FEAT_COPIES});
    EXPECT_TRUE(Capabilities().IsSupported(FEAT_COPIES));
}

TEST_F(Definitions, RequiredFeaturesAreDeliveredOnlyWhenTheyChange) {
    Support(kJob, {FEAT_COPIES, FEAT_MEDIA_COL});
    Host().TakeFlushes();

    // The empty identifier names no feature within a collection, so there is nothing to require
    // and nothing is delivered.
    Capabilities().MakeFeatureRequiredCapability(kJob);
    EXPECT_EQ(Host().TakeFlushes(), 0);

    Capabilities().AddListOfFeaturesRequiredCapability(kJob, {FEAT_COPIES}, true);
    EXPECT_EQ(Host().TakeFlushes(), 1);
    Capabilities().AddListOfFeaturesRequiredCapability(kJob, {FEAT_COPIES}, true);
    EXPECT_EQ(Host().TakeFlushes(), 0);
    EXPECT_TRUE(Capabilities().IsRequiredFeature(FEAT_COPIES));

    Capabilities().AddListOfFeaturesSupportingUserDefinedValuesCapability(kJob, {FEAT_COPIES}, true);
    Capabilities().AddListOfFeaturesSupportingUserDefinedValuesCapability(kJob, {FEAT_COPIES}, true);
    // Unlike the required list, this one is delivered on both calls, although the second adds
    // nothing new.
    EXPECT_EQ(Host().TakeFlushes(), 2);

    Support(FEAT_MEDIA_COL, {FEAT_MEDIA_COLOR});
    // Takes the full path and enters its last feature in the required list of the collection
    // before it.
    Capabilities().MakeFeatureRequiredCapability(kMediaColor);
    EXPECT_TRUE(Capabilities().IsRequiredFeature(kMediaColor));
}

TEST_F(Definitions, AUserDefinedOptionJoinsEveryContextThatTakesOne) {
    SupportCoversWithMediaColors({VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_WHITE});
    // Lists of their own make the covers' media contexts of the colour; their colours are still inherited.
    for (const tagFeatureEnum cover : {FEAT_FRONT_COVER, FEAT_BACK_COVER}) {
        Capabilities().AddListOfFeaturesSupportedCapability({cover, FEAT_MEDIA_COL},
                                                            {FEAT_MEDIA_COLOR, FEAT_MEDIA_TYPE}, false);
    }
    // With a colour list of its own, the back cover no longer follows the general colours, so a
    // value added there would not reach it by inheritance.
    Capabilities().AddOptionsCapability(kBackMediaColor, {VAL_MEDIA_COLOR_PINK}, false);
    // The front cover has no such list and inherits this permission. The back cover gets its own
    // in the next call, naming just FEAT_MEDIA_TYPE, and so does not accept new colours.
    Capabilities().AddFeatureSupportingUserDefinedValuesCapability(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR, true);
    Capabilities().AddFeatureSupportingUserDefinedValuesCapability({FEAT_BACK_COVER, FEAT_MEDIA_COL}, FEAT_MEDIA_TYPE,
                                                                   false);
    // Obtains an id for a name that is not among the built-in colours, in contrast to yellow,
    // which the next call tries first.
    const ValueId teal = Capabilities().GetValueId(FEAT_MEDIA_COLOR, L"definitions-test-teal");

    Capabilities().AddUserDefinedOptionInAllContexts(kMediaColor, VAL_MEDIA_COLOR_YELLOW);
    EXPECT_THAT(Options(kMediaColor), ElementsAre(VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_WHITE))
        << "a built-in value is never added this way";

    // The general list grows from blue and white to blue, white and teal. The front cover shows
    // the same three, not teal alone, and the back cover keeps its single pink.
    Capabilities().AddUserDefinedOptionInAllContexts(kMediaColor, teal);
    EXPECT_THAT(Options(kMediaColor), ElementsAre(VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_WHITE, teal));
    EXPECT_THAT(Options(kFrontMediaColor), ElementsAre(VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_WHITE, teal))
        << "the inherited colours stay on offer";
    EXPECT_THAT(Options(kBackMediaColor), ElementsAre(VAL_MEDIA_COLOR_PINK)) << "the back cover takes no new colours";
}

TEST_F(Definitions, WritesAreNeverMadeInTheCurrentSettings) {
    Support(kJob, {FEAT_COPIES});
    // The value 3 lies outside the range 5 to 9 written below, so adjusting it to fit would show
    // in the dump, as would dropping it when the feature is removed.
    Current().SetIntegerValue(FEAT_COPIES, 3);
    const std::string before = Show(Current());
    Capabilities().AddIntegerRangeCapability(FEAT_COPIES, 5, 9);
    Capabilities().RemoveFeatureCapability(FEAT_COPIES);
    EXPECT_EQ(Show(Current()), before);
}

}  // namespace
}  // namespace orvane
