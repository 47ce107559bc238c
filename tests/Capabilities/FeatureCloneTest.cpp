/*
 * Checks how one setting takes its capabilities from another, either as a clone that keeps
 * following its master or as a copy made once. Each test starts from the three integer ranges that
 * SetUp writes. A capability written before BeginFeatureClone shows what the clone takes when it
 * begins, and one written afterwards shows what it follows, so the order of the calls is what a
 * test is about. Tests on colours, texts or lengths first widen the supported features through
 * SupportCoverMedia or Support.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Capabilities/BareHostFixture.h"

namespace orvane {
namespace {

using testing::ElementsAre;

// Left without a feature, the identifier stands for the job as a whole, the context whose list
// Support fills in SetUp.
const SettingIdentifier kJob;
const SettingIdentifier kMaster = FEAT_LIGHTNESS;
const SettingIdentifier kClone = FEAT_CONTRAST;
const SettingIdentifier kSecondClone = FEAT_SATURATION;
// The job's own colour has a path of two features, while the cover colours put the cover in front
// and have three. The pattern tests depend on that difference in length.
const SettingIdentifier kMediaColor(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
const SettingIdentifier kFrontMediaColor(FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
const SettingIdentifier kBackMediaColor(FEAT_BACK_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);

class Clones : public BareHostFixture {
protected:
    void SetUp() override {
        Support(kJob, {FEAT_LIGHTNESS, FEAT_CONTRAST, FEAT_SATURATION});
        // The three ranges all differ, so the text that Range gives tells whose capabilities a
        // setting holds at that moment.
        Capabilities().AddIntegerRangeCapability(kMaster, 0, 100);
        Capabilities().AddIntegerRangeCapability(kClone, -5, 5);
        Capabilities().AddIntegerRangeCapability(kSecondClone, -9, 9);
    }

    // Lists every step of the paths to the three colours: the job lists the covers and its own
    // media, each cover lists its media, and the loop adds the colour to all three collections.
    // The tests call it before they write or clone a colour.
    void SupportCoverMedia() {
        Support(kJob, {FEAT_FRONT_COVER, FEAT_BACK_COVER, FEAT_MEDIA_COL});
        Support(FEAT_FRONT_COVER, {FEAT_MEDIA_COL});
        Support(FEAT_BACK_COVER, {FEAT_MEDIA_COL});
        // Each media collection has a list of its own, which makes it a context of the colour.
        for (const SettingIdentifier& media :
             {SettingIdentifier(FEAT_MEDIA_COL), SettingIdentifier(FEAT_FRONT_COVER, FEAT_MEDIA_COL),
              SettingIdentifier(FEAT_BACK_COVER, FEAT_MEDIA_COL)}) {
            Support(media, {FEAT_MEDIA_COLOR});
        }
    }
};

TEST_F(Clones, ACloneTakesItsMastersCapabilitiesAndFollowsThem) {
    // The clone has -5 to 5 from SetUp. Beginning replaces that with 0 to 100 at once, without
    // waiting for a write to the master.
    Capabilities().BeginFeatureClone(kClone, kMaster);
    EXPECT_EQ(Range(kClone), "0-100");

    Capabilities().AddIntegerRangeCapability(kMaster, 1, 50);
    EXPECT_EQ(Range(kClone), "1-50");

    // The link carries writes both ways: 2 to 20 goes to the master and is read back from both
    // settings. A clone that is to differ from its master has to be ended first.
    Capabilities().AddIntegerRangeCapability(kClone, 2, 20);
    EXPECT_EQ(Range(kMaster), "2-20") << "a write to the clone changes its master";
    EXPECT_EQ(Range(kClone), "2-20");

    // Starts out empty, so being equal to kMaster afterwards shows that the call filled it in.
    SettingIdentifier master;
    EXPECT_TRUE(Capabilities().IsFeatureAClone(kClone, master));
    EXPECT_EQ(master, kMaster);
}

TEST_F(Clones, AnEndedCloneKeepsItsOwnCapabilities) {
    Capabilities().BeginFeatureClone(kClone, kMaster);
    Capabilities().EndFeatureClone(kClone);

    // The clone is written first and the master last. Were the clone still following, the later 1
    // to 2 would have replaced its 3 to 4.
    Capabilities().AddIntegerRangeCapability(kClone, 3, 4);
    Capabilities().AddIntegerRangeCapability(kMaster, 1, 2);
    EXPECT_EQ(Range(kClone), "3-4");

    // Filled with an unrelated feature beforehand, to show that an answer of false leaves the
    // caller's variable as it was.
    SettingIdentifier master = FEAT_COPIES;
    EXPECT_FALSE(Capabilities().IsFeatureAClone(kClone, master));
    EXPECT_EQ(master, SettingIdentifier(FEAT_COPIES));
}

TEST_F(Clones, AMasterIsFollowedUntilItsLastCloneEnds) {
    Capabilities().BeginFeatureClone(kClone, kMaster);
    Capabilities().BeginFeatureClone(kSecondClone, kMaster);
    Capabilities().AddIntegerRangeCapability(kMaster, 1, 50);
    EXPECT_EQ(Range(kClone), "1-50");
    EXPECT_EQ(Range(kSecondClone), "1-50") << "every clone follows in the same delivery";

    // Ending one clone does not release the master from the other. The ended clone stays at 1 to
    // 50, the range it last followed, and does not go back to the -5 to 5 it had before it was a
    // clone.
    Capabilities().EndFeatureClone(kClone);
    Capabilities().AddIntegerRangeCapability(kMaster, 1, 60);
    EXPECT_EQ(Range(kClone), "1-50");
    EXPECT_EQ(Range(kSecondClone), "1-60");
}

TEST_F(Clones, DeclaringTheSamePairAgainKeepsTheCloneFollowing) {
    Capabilities().BeginFeatureClone(kClone, kMaster);
    // Repeating a declaration neither ends the link nor sets up a second one that has to be ended.
    Capabilities().BeginFeatureClone(kClone, kMaster);
    Capabilities().AddIntegerRangeCapability(kMaster, 7, 8);
    EXPECT_EQ(Range(kClone), "7-8");
}

TEST_F(Clones, APairThatWouldMakeASettingFollowItselfIsIgnored) {
    // The first pair is a setting with itself. The next two build a chain from kSecondClone over
    // kClone to kMaster, and the last would close it into a ring, leaving no outermost master for
    // a write to go to.
    Capabilities().BeginFeatureClone(kClone, kClone);
    Capabilities().BeginFeatureClone(kClone, kMaster);
    Capabilities().BeginFeatureClone(kSecondClone, kClone);
    Capabilities().BeginFeatureClone(kMaster, kSecondClone);

    SettingIdentifier master;
    EXPECT_FALSE(Capabilities().IsFeatureAClone(kMaster, master));
    // Written at the far end of the chain, 4 to 6 has to climb two links to kMaster and come back
    // down to kSecondClone, which had -9 to 9.
    Capabilities().AddIntegerRangeCapability(kSecondClone, 4, 6);
    EXPECT_EQ(Range(kMaster), "4-6") << "the write goes to the outermost master";
    EXPECT_EQ(Range(kSecondClone), "4-6") << "and reaches a clone of a clone";
}

TEST_F(Clones, OptionsFollowTheMasterInEveryCloneOfAPattern) {
    SupportCoverMedia();
    Capabilities().AddOptionsCapability(kMediaColor, {VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_WHITE}, false);
    Capabilities().AddOptionsCapability(kFrontMediaColor, {VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_WHITE}, false);
    // Pink is in neither of the other lists, so the back cover can only show blue and white by
    // taking them from the master.
    Capabilities().AddOptionsCapability(kBackMediaColor, {VAL_MEDIA_COLOR_PINK}, false);

    // The front cover already agrees with the master; the back cover, after it, must still be brought up to date.
    Capabilities().BeginFeatureClone(SettingIdentifier(FEAT_ANY, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR), kMediaColor);
    EXPECT_THAT(OwnOptions(kFrontMediaColor), ElementsAre(VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_WHITE));
    EXPECT_THAT(OwnOptions(kBackMediaColor), ElementsAre(VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_WHITE));
    // The master's own options have to come through the start of its clones unchanged.
    EXPECT_THAT(OwnOptions(kMediaColor), ElementsAre(VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_WHITE));
}

TEST_F(Clones, APatternMasterIsTheFirstSupportedContextThatMatches) {
    SupportCoverMedia();
    Capabilities().AddOptionsCapability(kFrontMediaColor, {VAL_MEDIA_COLOR_YELLOW}, false);
    // Here the pattern is on the master's side. Under the front cover only the media collection
    // has a colour, so the pattern leads to kFrontMediaColor and the back cover takes its yellow.
    Capabilities().BeginFeatureClone(kBackMediaColor, SettingIdentifier(FEAT_FRONT_COVER, FEAT_ANY, FEAT_MEDIA_COLOR));
    EXPECT_THAT(OwnOptions(kBackMediaColor), ElementsAre(VAL_MEDIA_COLOR_YELLOW));

    // Changes name concrete settings, never the pattern: the clone was synchronised when it began, and only then.
    Capabilities().AddOptionsCapability(kFrontMediaColor, {VAL_MEDIA_COLOR_BLUE}, false);
    EXPECT_THAT(OwnOptions(kBackMediaColor), ElementsAre(VAL_MEDIA_COLOR_YELLOW));

    // A pattern that no supported context matches gives nothing to copy.
    Capabilities().BeginFeatureClone(kBackMediaColor,
                                     SettingIdentifier(FEAT_PAGE_EXCEPTION, FEAT_ANY, FEAT_MEDIA_COLOR));
    // Finding nothing to copy does not empty the clone: the yellow from the earlier declaration
    // stays.
    EXPECT_THAT(OwnOptions(kBackMediaColor), ElementsAre(VAL_MEDIA_COLOR_YELLOW));
}

TEST_F(Clones, ACollectionIsCopiedOnlyOnRequest) {
    SupportCoverMedia();
    Capabilities().AddOptionsCapability(kFrontMediaColor, {VAL_MEDIA_COLOR_YELLOW}, false);
    const SettingIdentifier frontMedia(FEAT_FRONT_COVER, FEAT_MEDIA_COL);
    const SettingIdentifier backMedia(FEAT_BACK_COVER, FEAT_MEDIA_COL);
    // Without merging, this leaves the media type as the only feature of the back cover's media.
    // Whether the colour is supported there then tells whether the front cover's list has been
    // copied.
    Capabilities().AddListOfFeaturesSupportedCapability(backMedia, {FEAT_MEDIA_TYPE}, false);

    Capabilities().BeginFeatureClone(backMedia, frontMedia);
    EXPECT_FALSE(Capabilities().IsSupported(kBackMediaColor)) << "a clone of a collection copies nothing";
    // Writes to a clone go to its master, so the link is ended before the back cover's media
    // becomes the target of a copy.
    Capabilities().EndFeatureClone(backMedia);

    // The copy names its source first and its target second, the reverse of BeginFeatureClone,
    // which names the clone first. It brings the list of features as well as the options of the
    // colour beneath it.
    Capabilities().CopyListOfAttributesCapabilities(frontMedia, backMedia);
    EXPECT_TRUE(Capabilities().IsSupported(kBackMediaColor));
    EXPECT_THAT(OwnOptions(kBackMediaColor), ElementsAre(VAL_MEDIA_COLOR_YELLOW));
}

TEST_F(Clones, WhatACloneTakesFollowsTheSyntaxOfItsMaster) {
    const SettingIdentifier account = FEAT_ACCT_ACCOUNT_ID;
    const SettingIdentifier billing = FEAT_ACCT_BILLING_ID;
    const SettingIdentifier shiftAcross = FEAT_FORM_X_IMAGE_SHIFT;
    const SettingIdentifier shiftAlong = FEAT_FORM_Y_IMAGE_SHIFT;
    // Gives both ends as one pair, so that a single comparison with what millimetres builds covers
    // the lower and the upper.
    const auto lengths = [&](const SettingIdentifier& setting) {
        Dimension lower;
        Dimension upper;
        Capabilities().GetDimensionRange(setting, lower, upper);
        return std::pair(lower, upper);
    };
    const auto millimetres = [](double lower, double upper) {
        return std::pair(Dimension(lower, Dimension::kMillimetres), Dimension(upper, Dimension::kMillimetres));
    };
    Support(kJob, {FEAT_ACCT_ACCOUNT_ID, FEAT_ACCT_BILLING_ID, FEAT_FORM_X_IMAGE_SHIFT, FEAT_FORM_Y_IMAGE_SHIFT});

    // A text takes its length, its characters and whether it is supported at all.
    Capabilities().AddIntegerRangeCapability(account, 1, 12);
    Capabilities().AddSupportedCharactersCapability(account, L"0123");
    Capabilities().AddIsSupportedCapability(account, true);
    // All three capabilities are in place by now, so this one call has to bring the range, the
    // characters and the flag together.
    Capabilities().BeginFeatureClone(billing, account);
    EXPECT_EQ(Range(billing), "1-12");
    EXPECT_EQ(Capabilities().GetSupportedCharacters(billing), L"0123");
    EXPECT_TRUE(Capabilities().GetIsSupportedCapabilityValue_ThisIsNotATestForIsSupported(billing));

    // A length takes its range, and follows it.
    Capabilities().AddDimensionRangeCapability(shiftAcross, Dimension(1.0, Dimension::kMillimetres),
                                               Dimension(5.0, Dimension::kMillimetres));
    Capabilities().BeginFeatureClone(shiftAlong, shiftAcross);
    EXPECT_EQ(lengths(shiftAlong), millimetres(1.0, 5.0));
    Capabilities().AddDimensionRangeCapability(shiftAcross, Dimension(2.0, Dimension::kMillimetres),
                                               Dimension(6.0, Dimension::kMillimetres));
    EXPECT_EQ(lengths(shiftAlong), millimetres(2.0, 6.0));
}

TEST_F(Clones, EachOneTimeCopyTakesItsOwnKindOfCapabilityAndNoOther) {
    const SettingIdentifier account = FEAT_ACCT_ACCOUNT_ID;
    const SettingIdentifier billing = FEAT_ACCT_BILLING_ID;
    const SettingIdentifier shiftAcross = FEAT_FORM_X_IMAGE_SHIFT;
    const SettingIdentifier shiftAlong = FEAT_FORM_Y_IMAGE_SHIFT;
    Support(kJob, {FEAT_ACCT_ACCOUNT_ID, FEAT_ACCT_BILLING_ID, FEAT_FORM_X_IMAGE_SHIFT, FEAT_FORM_Y_IMAGE_SHIFT});
    SupportCoverMedia();
    Capabilities().AddSupportedCharactersCapability(account, L"abc");
    Capabilities().AddIsSupportedCapability(account, true);
    Capabilities().AddDimensionRangeCapability(shiftAcross, Dimension(1.0, Dimension::kMillimetres),
                                               Dimension(5.0, Dimension::kMillimetres));
    Capabilities().AddOptionsCapability(kMediaColor, {VAL_MEDIA_COLOR_BLUE}, /*merge=*/false);
    // Starts as true, so that the false expected below must have been written by the getter.
    bool found = true;

    // The account has both characters and a flag. Only the characters may arrive here; the flag
    // needs the call of its own further down.
    Capabilities().CopySupportedCharactersCapabilities(account, billing);
    EXPECT_EQ(Capabilities().GetSupportedCharacters(billing), L"abc");
    Capabilities().GetIsSupportedCapabilityValue_ThisIsNotATestForIsSupported(billing, &found);
    EXPECT_FALSE(found) << "the characters come alone";
    Capabilities().CopyIsSupportedCapabilities(account, billing);
    EXPECT_TRUE(Capabilities().GetIsSupportedCapabilityValue_ThisIsNotATestForIsSupported(billing, &found));
    EXPECT_TRUE(found);

    Capabilities().CopyRangeOfDimensionCapabilities(shiftAcross, shiftAlong);
    Dimension lower;
    Dimension upper;
    // The two ends are worth comparing only if a range was found, so the test stops here
    // otherwise.
    ASSERT_TRUE(Capabilities().GetDimensionRange(shiftAlong, lower, upper));
    EXPECT_EQ(lower, Dimension(1.0, Dimension::kMillimetres));
    EXPECT_EQ(upper, Dimension(5.0, Dimension::kMillimetres));

    // The job's media colour is already blue, yet the front cover has no options of its own, so
    // the blue read below comes from the copy.
    EXPECT_TRUE(OwnOptions(kFrontMediaColor).empty());
    Capabilities().CopyOptionCapabilities(kMediaColor, kFrontMediaColor);
    EXPECT_THAT(OwnOptions(kFrontMediaColor), ElementsAre(VAL_MEDIA_COLOR_BLUE));
}

TEST_F(Clones, AStatusFeatureIsNeitherCloneNorMasterNorSourceOfACopy) {
    const SettingIdentifier status = FEAT_CAPABILITIES_CHANGE_COUNTER;
    SettingIdentifier master;
    // The status feature is tried on both sides, as master and then as clone, and neither
    // declaration may leave a link behind.
    Capabilities().BeginFeatureClone(kClone, status);
    Capabilities().BeginFeatureClone(status, kMaster);
    EXPECT_FALSE(Capabilities().IsFeatureAClone(kClone, master));
    EXPECT_FALSE(Capabilities().IsFeatureAClone(status, master));

    Capabilities().CopyRangeOfIntegerCapabilities(status, kClone);
    // Range joins the two ends with a hyphen, so this reads as -5 to 5, the range from SetUp.
    EXPECT_EQ(Range(kClone), "-5-5");

    // The same call with an ordinary source does copy, so it was the status feature that kept the
    // one above from having an effect.
    Capabilities().CopyRangeOfIntegerCapabilities(kMaster, kClone);
    Capabilities().AddIntegerRangeCapability(kMaster, 1, 2);
    EXPECT_EQ(Range(kClone), "0-100") << "a copy does not follow";
}

}  // namespace
}  // namespace orvane
