#include "orvane/Services/RequiredFeatureHandler.h"

#include <vector>

#include <gtest/gtest.h>

#include "Testing/HostFixture.h"
#include "Testing/SettingsFixture.h"
#include "orvane/Capabilities/DefaultSettings.h"

namespace orvane {
namespace {

const SettingIdentifier kCover(FEAT_FRONT_COVER);
const SettingIdentifier kCoverMedia(FEAT_FRONT_COVER, FEAT_MEDIA_COL);
const SettingIdentifier kCoverMediaColor(FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);

/// The example printer, whose front cover needs a medium of some colour.
class RequiredFeatureHandlerTest : public HostFixture {
protected:
    RequiredFeatureHandlerTest() {
        Supports(FEAT_JOB, {FEAT_FRONT_COVER});
        Requires(kCover, {FEAT_MEDIA_COL});
        Requires(kCoverMedia, {FEAT_MEDIA_COLOR});
        Defaults()
            .GetSettings(DEFAULT_SETTINGS_STANDARD)
            .SetOptionValue({FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}, VAL_MEDIA_COLOR_BLUE);
        Host().NotifyObservers();
    }

    void Supports(const SettingIdentifier& collection, const std::vector<FeatureId>& features) {
        Capabilities().AddListOfFeaturesSupportedCapability(collection, features, /*merge=*/true);
    }
    void Requires(const SettingIdentifier& collection, const std::vector<FeatureId>& features) {
        Supports(collection, features);
        Capabilities().AddListOfFeaturesRequiredCapability(collection, features, /*merge=*/true);
    }

    std::string Cover() { return Show(Current(), kCover); }
};

TEST_F(RequiredFeatureHandlerTest, ASpecifiedCollectionGetsItsRequiredFeaturesWithTheirDefaults) {
    Current().SetIsSpecified(kCover, true);
    Host().NotifyObservers();
    EXPECT_EQ(Cover(), "{media-col={media-color=blue}}");
}

TEST_F(RequiredFeatureHandlerTest, ARequiredFeatureThatIsSpecifiedKeepsItsValue) {
    Current().SetOptionValue(kCoverMediaColor, VAL_MEDIA_COLOR_WHITE);
    Host().NotifyObservers();
    EXPECT_EQ(Cover(), "{media-col={media-color=white}}");
}

TEST_F(RequiredFeatureHandlerTest, AStatusFeatureIsNeitherCreatedNorCompleted) {
    Requires(kCover, {FEAT_CAPABILITIES_CHANGE_COUNTER, FEAT_CONTEXT_COL});
    Requires({FEAT_FRONT_COVER, FEAT_CONTEXT_COL}, {FEAT_MEDIA_COL});
    Current().SetIsSpecified(kCover, true);
    Host().NotifyObservers();
    EXPECT_EQ(Cover(), "{media-col={media-color=blue}}");
}

TEST_F(RequiredFeatureHandlerTest, ARequiredListOfValuesIsCreatedAsItsFirstItem) {
    Requires(kCover, {FEAT_FINISHINGS});
    Current().SetIsSpecified(kCover, true);
    Host().NotifyObservers();
    EXPECT_EQ(Current().GetNumberOfChildren({FEAT_FRONT_COVER, FEAT_FINISHINGS}), 1U);
}

TEST_F(RequiredFeatureHandlerTest, ACollectionThatRequiresItselfIsNotCreatedWithinItself) {
    Requires(kCover, {FEAT_FRONT_COVER});
    Requires(kCoverMedia, {FEAT_FRONT_COVER});
    Current().SetIsSpecified(kCover, true);
    Host().NotifyObservers();
    EXPECT_EQ(Cover(), "{media-col={media-color=blue}}");
}

TEST_F(RequiredFeatureHandlerTest, TheJobLevelIsCompletedOnRequestWithoutEnforcement) {
    Requires(FEAT_JOB, {FEAT_FRONT_COVER});
    RequiredFeatureHandler handler(Host(), Capabilities(), Current());
    handler.EnsureJobLevelRequiredFeaturesAreSpecifiedInCurrentSettings();
    Host().NotifyObservers();
    EXPECT_EQ(Cover(), "{media-col={media-color=blue}}");
}

TEST_F(RequiredFeatureHandlerTest, TheCompletionCreatesNothingUnlessAsked) {
    Current().DisableNotifications();
    Current().SetIsSpecified(kCover, true);
    Current().EnableNotifications();

    RequiredFeatureHandler::RequiredFeaturesSettingsValidation(Current(), Capabilities(), kCover, kCover,
                                                               /*createMissing=*/false);
    EXPECT_EQ(Cover(), "{}");
    RequiredFeatureHandler::RequiredFeaturesSettingsValidation(Current(), Capabilities(), kCover, kCover,
                                                               /*createMissing=*/true);
    EXPECT_EQ(Cover(), "{media-col={media-color=blue}}");
}

}  // namespace
}  // namespace orvane
