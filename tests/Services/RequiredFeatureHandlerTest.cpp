/*
 * Checks how required features are filled in, on an example printer where a specified front cover
 * needs a medium and the medium needs a colour. Most tests mark a collection as specified in the
 * current settings, let the host notify its observers and compare the cover's text form. The later
 * ones call the handler directly, or build one of their own, to tell apart completing on request,
 * completing on a notification and staying idle. The fixture sets up support, requirements and the
 * blue default before a test body runs.
 */
#include "orvane/Services/RequiredFeatureHandler.h"

#include <vector>

#include <gtest/gtest.h>

#include "Testing/HostFixture.h"
#include "Testing/SettingsFixture.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"

namespace orvane {
namespace {

const SettingIdentifier kCover(FEAT_FRONT_COVER);
const SettingIdentifier kCoverMedia(FEAT_FRONT_COVER, FEAT_MEDIA_COL);
const SettingIdentifier kCoverMediaColor(FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);

/// The example printer, whose front cover needs a medium of some colour.
class RequiredFeatureHandlerTest : public HostFixture {
protected:
    // The requirements form a chain, front cover to medium to colour, so completing a cover takes
    // two steps down. The final notification round delivers the changes of this set-up before the
    // test body makes its own.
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
    // A required feature is registered as supported first. Both calls merge, so a requirement that
    // a test adds for the cover stands beside the medium required by the constructor instead of
    // replacing it.
    void Requires(const SettingIdentifier& collection, const std::vector<FeatureId>& features) {
        Supports(collection, features);
        Capabilities().AddListOfFeaturesRequiredCapability(collection, features, /*merge=*/true);
    }

    std::string Cover() { return Show(Current(), kCover); }
};

TEST_F(RequiredFeatureHandlerTest, ASpecifiedCollectionGetsItsRequiredFeaturesWithTheirDefaults) {
    // Only the cover itself is marked. The medium and its colour have to come from the completion,
    // and blue from the standard defaults set in the constructor.
    Current().SetIsSpecified(kCover, true);
    Host().NotifyObservers();
    EXPECT_EQ(Cover(), "{media-col={media-color=blue}}");
}

TEST_F(RequiredFeatureHandlerTest, ARequiredFeatureThatIsSpecifiedKeepsItsValue) {
    // Setting the leaf gives the cover a medium and a colour without marking the cover. White has
    // to survive, although the default is blue.
    Current().SetOptionValue(kCoverMediaColor, VAL_MEDIA_COLOR_WHITE);
    Host().NotifyObservers();
    EXPECT_EQ(Cover(), "{media-col={media-color=white}}");
}

TEST_F(RequiredFeatureHandlerTest, AStatusFeatureIsNeitherCreatedNorCompleted) {
    Requires(kCover, {FEAT_CAPABILITIES_CHANGE_COUNTER, FEAT_CONTEXT_COL});
    // If the context collection were completed after all, this requirement would put a medium into
    // it, which would show in the cover's text.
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
    // The cover requires itself directly, and through its medium by the next line. Following
    // either requirement without a stop would nest covers without end.
    Requires(kCover, {FEAT_FRONT_COVER});
    Requires(kCoverMedia, {FEAT_FRONT_COVER});
    Current().SetIsSpecified(kCover, true);
    Host().NotifyObservers();
    EXPECT_EQ(Cover(), "{media-col={media-color=blue}}");
}

TEST_F(RequiredFeatureHandlerTest, TheJobLevelIsCompletedOnRequestWithoutEnforcement) {
    Requires(FEAT_JOB, {FEAT_FRONT_COVER});
    // This handler is never told to start enforcing, so the cover comes into being through the
    // direct call on the job level.
    RequiredFeatureHandler handler(Host(), Capabilities(), Current());
    handler.EnsureJobLevelRequiredFeaturesAreSpecifiedInCurrentSettings();
    Host().NotifyObservers();
    EXPECT_EQ(Cover(), "{media-col={media-color=blue}}");
}

TEST_F(RequiredFeatureHandlerTest, TheCompletionCreatesNothingUnlessAsked) {
    // With notifications on, the host would complete the cover by itself. Switched off, they leave
    // an empty, specified cover on which the two direct calls can be compared.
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

TEST_F(RequiredFeatureHandlerTest, OnlyASpecifiedCollectionHeardInABundleIsCompleted) {
    const SettingIdentifier exceptions(FEAT_PAGE_EXCEPTION);
    const SettingIdentifier firstException(FEAT_PAGE_EXCEPTION, 0);
    Supports(FEAT_JOB, {FEAT_PAGE_EXCEPTION});
    // The requirement is laid on the item at index 0, not on the list, and the handler is later
    // told of both.
    Requires(firstException, {FEAT_MEDIA_COL});
    Requires({FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL}, {FEAT_MEDIA_COLOR});
    Current().DisableNotifications();
    // The cover exists but is unspecified, which its text form shows as "~{}". The exception item
    // is made by giving it two copies.
    Current().SetIsSpecified(kCover, false);
    Current().SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 2);
    Current().EnableNotifications();
    RequiredFeatureHandler handler(Host(), Capabilities(), Current());
    const auto created = [&](const SettingIdentifier& path) {
        return FeatureChangeNotification(SETTINGS_CURRENT, path, FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED);
    };

    // The very path that is completed further down, but sent on its own and not in a bundle: it
    // must change nothing.
    handler.ProcessNotification(created(firstException), OBSERVER_PRIORITY_REQUIRED_FEATURE_ENFORCEMENT);
    // A single value, an unspecified collection and the list as a whole. Each travels in a fresh
    // bundle, so none of them can be completed on account of another.
    for (const SettingIdentifier& path : {SettingIdentifier(FEAT_COPIES), kCover, exceptions}) {
        NotificationBundle bundle;
        bundle.AddNotification(created(path));
        handler.ProcessNotification(bundle, OBSERVER_PRIORITY_REQUIRED_FEATURE_ENFORCEMENT);
    }
    EXPECT_EQ(Cover(), "~{}");
    EXPECT_EQ(Show(Current(), firstException), "{media-col={media-type=stationery}, copies=2}");

    NotificationBundle bundle;
    bundle.AddNotification(created(firstException));
    handler.ProcessNotification(bundle, OBSERVER_PRIORITY_REQUIRED_FEATURE_ENFORCEMENT);
    // The media type was there before, so the bundle accounts for the blue colour and the page
    // range.
    EXPECT_EQ(Show(Current(), firstException),
              "{media-col={media-type=stationery, media-color=blue}, copies=2, pages=[1x9999]}");
}

TEST_F(RequiredFeatureHandlerTest, AHandlerHearsOfCreatedCollectionsOnlyWhileItEnforces) {
    // Counts each delivery and then passes it on, so the handler under test still behaves as
    // usual.
    class Counting final : public RequiredFeatureHandler {
    public:
        using RequiredFeatureHandler::RequiredFeatureHandler;
        void ProcessNotification(const INotification& notification, std::uint32_t priority) override {
            ++deliveries;
            RequiredFeatureHandler::ProcessNotification(notification, priority);
        }
        int deliveries = 0;
    };
    Counting handler(Host(), Capabilities(), Current());
    Current().SetIsSpecified(kCover, true);
    Host().NotifyObservers();
    EXPECT_EQ(handler.deliveries, 0);

    handler.StartEnforcingRequiredFeatures();
    Current().SetIntegerValue(FEAT_COPIES, 2);
    Host().NotifyObservers();
    EXPECT_EQ(handler.deliveries, 0) << "A value change is no creation.";
    Current().SetIsSpecified(FEAT_BACK_COVER, true);
    Host().NotifyObservers();
    // Kept as the mark for the last check. How many deliveries one creation causes is left open;
    // there must only be some.
    const int whileEnforcing = handler.deliveries;
    EXPECT_GT(whileEnforcing, 0);

    handler.StopEnforcingRequiredFeatures();
    // These paths are new to the test, so something is created here that an enforcing handler
    // could hear of.
    Current().SetIsSpecified(FEAT_PAGE_EXCEPTION, true);
    Current().SetIsSpecified({FEAT_PAGE_EXCEPTION, 0}, true);
    Host().NotifyObservers();
    EXPECT_EQ(handler.deliveries, whileEnforcing);
}

}  // namespace
}  // namespace orvane
