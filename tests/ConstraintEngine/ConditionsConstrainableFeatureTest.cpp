/*
 * Checks which settings and contexts a ConstrainableFeature stands for. The plain tests look at
 * paths alone: a feature is represented in the contexts it was given, and comparison and debug
 * text follow those contexts in order. The two fixtures bind a feature to an engine first and then
 * ask for the feature states it resolves to on a host whose answers are tables. There a context
 * can change after binding, and a context that names a list is spread over items of that list,
 * chosen by the treatment of unsupported features.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/HostBaseFakes.h"
#include "Testing/Printers.h"
#include "orvane/ConstraintEngine/Conditions/ConstrainableFeature.h"
#include "orvane/ConstraintEngine/Conditions/ContextSet.h"

namespace orvane {
namespace {

using testing::ElementsAre;

const SettingIdentifier kJob;
const SettingIdentifier kFrontCoverMedia(FEAT_FRONT_COVER, FEAT_MEDIA_COL);
const SettingIdentifier kBackCoverMedia(FEAT_BACK_COVER, FEAT_MEDIA_COL);

// Without a context nothing is represented, not even the job, although the feature number reads
// FEAT_JOB.
TEST(ConstrainableFeatures, TheDefaultOneStandsForNothing) {
    const ConstrainableFeature nothing;
    EXPECT_EQ(nothing.GetFeatureEnum(), FEAT_JOB);
    EXPECT_EQ(nothing.GetNumberOfContexts(), 0u);
    EXPECT_FALSE(nothing.IsRepresented(kJob));
    EXPECT_FALSE(nothing.IsRepresented(SettingIdentifier(FEAT_COPIES)));
    EXPECT_FALSE(nothing.IsContextInvolved(kJob));
}

// A bare number is given one context, the job. The same feature inside the front cover is a
// different setting and must not match.
TEST(ConstrainableFeatures, AFeatureNumberMeansTheJobLevelOnly) {
    const ConstrainableFeature media(FEAT_MEDIA_TYPE);
    EXPECT_TRUE(media.IsRepresented(SettingIdentifier(FEAT_MEDIA_TYPE)));
    EXPECT_FALSE(media.IsRepresented(SettingIdentifier(FEAT_FRONT_COVER, FEAT_MEDIA_TYPE)));
    EXPECT_FALSE(media.IsRepresented(SettingIdentifier(FEAT_COPIES)));
    EXPECT_TRUE(media.IsContextInvolved(kJob));
    EXPECT_FALSE(media.IsContextInvolved(SettingIdentifier(FEAT_FRONT_COVER)));
}

TEST(ConstrainableFeatures, ASettingGivesItsLeafInTheContextOfItsPath) {
    const ConstrainableFeature media(SettingIdentifier(FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE));
    EXPECT_EQ(media.GetFeatureEnum(), FEAT_MEDIA_TYPE);
    ASSERT_EQ(media.GetNumberOfContexts(), 1u);
    EXPECT_EQ(media.GetContextSet()->GetMembers()[0], kFrontCoverMedia);

    EXPECT_TRUE(media.IsRepresented(SettingIdentifier(FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE)));
    EXPECT_FALSE(media.IsRepresented(SettingIdentifier(FEAT_MEDIA_TYPE)));
    // A context is involved when some context of the feature lies at or below it.
    EXPECT_TRUE(media.IsContextInvolved(kJob));
    EXPECT_TRUE(media.IsContextInvolved(SettingIdentifier(FEAT_FRONT_COVER)));
    EXPECT_TRUE(media.IsContextInvolved(kFrontCoverMedia));
    EXPECT_FALSE(media.IsContextInvolved(kBackCoverMedia));
}

TEST(ConstrainableFeatures, EqualityAndOrderFollowFeatureThenContextsInOrder) {
    ContextSet frontThenBack;
    frontThenBack.Add(kFrontCoverMedia);
    frontThenBack.Add(kBackCoverMedia);
    ContextSet backThenFront;
    backThenFront.Add(kBackCoverMedia);
    backThenFront.Add(kFrontCoverMedia);

    const ConstrainableFeature a(FeatureId(FEAT_MEDIA_TYPE), frontThenBack, SET_INCLUDE);
    // Holds the same two contexts as `a`, added in the other order, which is enough to make the
    // two unequal.
    const ConstrainableFeature b(FeatureId(FEAT_MEDIA_TYPE), backThenFront, SET_INCLUDE);
    EXPECT_TRUE(a == ConstrainableFeature(FeatureId(FEAT_MEDIA_TYPE), frontThenBack, SET_INCLUDE));
    EXPECT_FALSE(a == b);
    // Exactly one of the two must come first, whichever it is, so the test does not depend on how
    // contexts are ordered.
    EXPECT_NE(a < b, b < a);
    EXPECT_FALSE(a < a);

    // The feature number decides first.
    const ConstrainableFeature copies(FEAT_COPIES);
    EXPECT_EQ(copies < a, FEAT_COPIES < FEAT_MEDIA_TYPE);
    EXPECT_EQ(a < copies, FEAT_MEDIA_TYPE < FEAT_COPIES);
}

TEST(ConstrainableFeatures, ExcludingIsNotKept) {
    ContextSet contexts;
    contexts.Add(kFrontCoverMedia);
    const ConstrainableFeature feature(FeatureId(FEAT_MEDIA_TYPE), contexts, SET_EXCLUDE);
    // The constructor got SET_EXCLUDE, yet the feature reports inclusion and still represents its
    // setting in the listed context.
    EXPECT_EQ(feature.GetIncludeOrExcludeEnum(), SET_INCLUDE);
    EXPECT_TRUE(feature.IsRepresented(SettingIdentifier(kFrontCoverMedia, FEAT_MEDIA_TYPE)));
}

TEST(ConstrainableFeatures, ASharedContextSetIsSeenChangingACopiedOneIsNot) {
    auto shared = MakeShared<ContextSet>();
    shared->Add(kFrontCoverMedia);
    const ConstrainableFeature sharing(FeatureId(FEAT_MEDIA_TYPE), shared, SET_INCLUDE);
    // Takes the set by value and must be made before the second context is added; made later, it
    // would hold both and the last check would fail.
    const ConstrainableFeature copying(FeatureId(FEAT_MEDIA_TYPE), *shared, SET_INCLUDE);
    const ConstrainableFeature copyOfSharing = sharing;

    shared->Add(kBackCoverMedia);
    const SettingIdentifier backCoverType(kBackCoverMedia, FEAT_MEDIA_TYPE);
    EXPECT_TRUE(sharing.IsRepresented(backCoverType));
    EXPECT_TRUE(copyOfSharing.IsRepresented(backCoverType));
    EXPECT_FALSE(copying.IsRepresented(backCoverType));
}

TEST(ConstrainableFeatures, TheDebugTextListsEveryContext) {
    ContextSet contexts;
    contexts.Add(kFrontCoverMedia);
    contexts.Add(kBackCoverMedia);
    const ConstrainableFeature feature(FeatureId(FEAT_MEDIA_TYPE), contexts, SET_INCLUDE);
    // Each context is led by a dash and a space, with no separator after the one before it. The
    // names come from the same dump functions, so only the frame is spelled out here.
    const std::wstring expected = std::wstring(FeatureId(FEAT_MEDIA_TYPE).GetDumpDisplayString(false).c_str()) +
                                  L" [Contexts: - " + kFrontCoverMedia.GetDumpDisplayString().c_str() + L"- " +
                                  kBackCoverMedia.GetDumpDisplayString().c_str() + L"]";
    EXPECT_EQ(std::wstring(feature.GetDebugDisplayString().c_str()), expected);
}

/// Constrainable features bound to an engine whose host's settings are tables.
class ConstrainableFeaturesOnTheHost : public testing_host::HostFixture {
protected:
    VecShpFeatInfoType Represented(const ConstrainableFeature& feature) const {
        VecShpFeatInfoType states;
        feature.GetAllRepresentedFeatures(states, ConditionOptions::CONDITION_INVALID_IF_FEATURE_UNSUPPORTED);
        return states;
    }
};

TEST_F(ConstrainableFeaturesOnTheHost, ASoleContextStandsForTheStateOfTheContextItHoldsNow) {
    auto contexts = MakeShared<ContextSet>();
    contexts->Add(kFrontCoverMedia);
    ConstrainableFeature type(FeatureId(FEAT_MEDIA_TYPE), contexts, SET_INCLUDE);
    type.Initialize(&engine);
    const SettingIdentifier frontCoverType(kFrontCoverMedia, FEAT_MEDIA_TYPE);
    const SettingIdentifier backCoverType(kBackCoverMedia, FEAT_MEDIA_TYPE);

    const VecShpFeatInfoType first = Represented(type);
    EXPECT_THAT(first, ElementsAre(State(frontCoverType)));
    EXPECT_THAT(Represented(type), ElementsAre(State(frontCoverType)));

    // The feature holds this set by handle, so the swap reaches it without a new Initialize call.
    // A state remembered from the first two calls must not be returned for the new context.
    contexts->Clear();
    contexts->Add(kBackCoverMedia);
    const VecShpFeatInfoType moved = Represented(type);
    EXPECT_THAT(moved, ElementsAre(State(backCoverType)));
    EXPECT_NE(moved.front(), first.front());
}

SettingIdentifier ExceptionMediaCol(std::int32_t item) {
    return SettingIdentifier(FEAT_PAGE_EXCEPTION, PathItemIndex(item), FEAT_MEDIA_COL);
}

SettingIdentifier ExceptionMediaType(std::int32_t item) {
    return SettingIdentifier(FEAT_PAGE_EXCEPTION, PathItemIndex(item), FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);
}

/// The media type of the exception pages, bound to an engine whose host's settings are tables.
class ConstrainableFeaturesInAList : public testing_host::HostFixture {
protected:
    // The default initializer of `media` has already run when this body starts, so the feature is
    // complete before it is bound.
    ConstrainableFeaturesInAList() { media.Initialize(&engine); }

    std::vector<SettingIdentifier> Represented(ConditionOptions::TreatmentOfUnsupportedFeatureEnum treatment) const {
        VecShpFeatInfoType states;
        media.GetAllRepresentedFeatures(states, treatment);
        std::vector<SettingIdentifier> settings;
        for (const OrvSharedPtr<FeatureInfo>& state : states) {
            settings.push_back(state->GetSettingIdentifier());
        }
        return settings;
    }

    // The context names the list without an index, which leaves the choice of items to
    // GetAllRepresentedFeatures.
    ConstrainableFeature media{FeatureId(FEAT_MEDIA_TYPE), SettingIdentifier(FEAT_PAGE_EXCEPTION, FEAT_MEDIA_COL)};
};

TEST_F(ConstrainableFeaturesInAList, UnlessUnsupportedMeansInvalidEveryItemTheListHasIsMeant) {
    // The count is kept under the path of the list. Three children give the items 0, 1 and 2, and
    // item 7 reported below must not show up.
    host->children[SettingIdentifier(FEAT_PAGE_EXCEPTION)] = 3;
    host->featureContexts = {ExceptionMediaCol(7)};  // Not asked under these treatments.
    EXPECT_THAT(Represented(ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED),
                ElementsAre(ExceptionMediaType(0), ExceptionMediaType(1), ExceptionMediaType(2)));
    EXPECT_THAT(Represented(ConditionOptions::CONDITION_FALSE_IF_FEATURE_UNSUPPORTED),
                ElementsAre(ExceptionMediaType(0), ExceptionMediaType(1), ExceptionMediaType(2)));
}

// No child count is entered for the list, and the result is still item 0 rather than nothing.
TEST_F(ConstrainableFeaturesInAList, AnEmptyListStillStandsForItsFirstItem) {
    EXPECT_THAT(Represented(ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED),
                ElementsAre(ExceptionMediaType(0)));
}

// Under "invalid if unsupported" only the items in which the feature exists are meant: the contexts the host reports
// for it that lie in further items of the same list. The items of one list are reported one after the other.
TEST_F(ConstrainableFeaturesInAList, WhenUnsupportedMeansInvalidTheItemsTheHostReportsAreMeant) {
    host->children[SettingIdentifier(FEAT_PAGE_EXCEPTION)] = 9;  // Not counted under this treatment.
    // The front cover lies outside the list and is passed over. Items 0, 2 and 1 are taken in the
    // order reported, not sorted. The next context belongs to item 3 but to another member, and
    // the result ends there: item 3 is left out although its media context follows.
    host->featureContexts = {
        SettingIdentifier(FEAT_FRONT_COVER, FEAT_MEDIA_COL),
        ExceptionMediaCol(0),
        ExceptionMediaCol(2),
        ExceptionMediaCol(1),
        SettingIdentifier(FEAT_PAGE_EXCEPTION, PathItemIndex(3), FEAT_HIGHLIGHT_MAP_CUSTOM_COL),
        ExceptionMediaCol(3),
    };
    EXPECT_THAT(Represented(ConditionOptions::CONDITION_INVALID_IF_FEATURE_UNSUPPORTED),
                ElementsAre(ExceptionMediaType(0), ExceptionMediaType(2), ExceptionMediaType(1)));
}

}  // namespace
}  // namespace orvane
