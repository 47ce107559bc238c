#include "orvane/Services/FeatureContextTracker.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/HostFixture.h"
#include "Testing/RecordingObserver.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/NotificationBundle.h"

namespace orvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// A feature that the example printer itself offers nowhere.
constexpr tagFeatureEnum kSpace = FEAT_CUSTOM_SOURCE_SPACE;

/// The example printer, which here offers a space on the front cover and on each page that is an exception.
class FeatureContextTrackerTest : public HostFixture {
protected:
    FeatureContextTrackerTest() {
        Supports(FEAT_JOB, {FEAT_FRONT_COVER, FEAT_PAGE_EXCEPTION});
        Supports(FEAT_FRONT_COVER, {kSpace});
        Supports(FEAT_PAGE_EXCEPTION, {kSpace});
        Host().NotifyObservers();
    }

    void Supports(const SettingIdentifier& collection, const std::vector<FeatureId>& features) {
        Capabilities().AddListOfFeaturesSupportedCapability(collection, features, /*merge=*/true);
    }

    void SetExceptionPages(std::uint32_t count) {
        for (std::uint32_t page = 0; page < count; ++page) {
            Current().SetIntegerValue({FEAT_PAGE_EXCEPTION, page, FEAT_COPIES}, 2);
        }
        Host().NotifyObservers();
    }

    std::vector<std::string> Contexts(tagFeatureEnum feature) {
        std::vector<SettingIdentifier> contexts;
        Host().GetAllContextsForFeature(feature, contexts);
        return Describe(contexts);
    }

    std::vector<std::string> SupportedContexts(tagFeatureEnum feature) {
        std::vector<SettingIdentifier> contexts;
        Host().GetAllSupportedContextsForFeature(feature, contexts);
        return Describe(contexts);
    }

    static std::vector<std::string> Describe(const std::vector<SettingIdentifier>& contexts) {
        std::vector<std::string> texts;
        for (const SettingIdentifier& context : contexts) {
            texts.push_back(RecordingObserver::Describe(context));
        }
        return texts;
    }
};

TEST_F(FeatureContextTrackerTest, ACollectionInAListLiesInEveryItemOfIt) {
    SetExceptionPages(3);
    EXPECT_THAT(Contexts(kSpace), ElementsAre("FEAT_FRONT_COVER", "FEAT_PAGE_EXCEPTION[0]", "FEAT_PAGE_EXCEPTION[1]",
                                              "FEAT_PAGE_EXCEPTION[2]"));
    EXPECT_THAT(SupportedContexts(kSpace), ElementsAre("FEAT_FRONT_COVER", "FEAT_PAGE_EXCEPTION"));

    Current().DeleteSpecificValues(FEAT_PAGE_EXCEPTION, {ListOfValuesItemId(1), ListOfValuesItemId(2)});
    Host().NotifyObservers();
    EXPECT_THAT(Contexts(kSpace), ElementsAre("FEAT_FRONT_COVER", "FEAT_PAGE_EXCEPTION[0]"));
}

TEST_F(FeatureContextTrackerTest, CollectionsThatComeToSupportAFeatureAreLearntFromTheCapabilities) {
    EXPECT_THAT(SupportedContexts(kSpace), ElementsAre("FEAT_FRONT_COVER", "FEAT_PAGE_EXCEPTION"));

    Supports(FEAT_BACK_COVER, {kSpace});
    Supports(FEAT_JOB, {FEAT_BACK_COVER});
    Host().NotifyObservers();
    EXPECT_THAT(SupportedContexts(kSpace), ElementsAre("FEAT_FRONT_COVER", "FEAT_BACK_COVER", "FEAT_PAGE_EXCEPTION"));
    EXPECT_THAT(Contexts(kSpace), ElementsAre("FEAT_FRONT_COVER", "FEAT_BACK_COVER"));
}

TEST_F(FeatureContextTrackerTest, AnyFeatureAsksForEveryKnownCollection) {
    SetExceptionPages(2);
    EXPECT_THAT(SupportedContexts(FEAT_ANY), IsSupersetOf({"FEAT_JOB", "FEAT_FRONT_COVER", "FEAT_PAGE_EXCEPTION"}));
    EXPECT_THAT(Contexts(FEAT_ANY),
                IsSupersetOf({"FEAT_JOB", "FEAT_FRONT_COVER", "FEAT_PAGE_EXCEPTION[0]", "FEAT_PAGE_EXCEPTION[1]"}));
    EXPECT_THAT(Contexts(FEAT_ANY), Not(Contains("FEAT_PAGE_EXCEPTION")));
}

TEST_F(FeatureContextTrackerTest, OnlyBundlesAboutTheCapabilitiesOrTheCurrentSettingsTeachIt) {
    SetExceptionPages(2);
    FeatureContextTracker tracker;
    tracker.RegisterForIntegrateSourceDataChanges(Host());
    tracker.IntegrateSourceData(Host());
    tracker.UpdateCurrentSettings(Host());
    const auto contexts = [&] {
        std::vector<SettingIdentifier> found;
        tracker.GetAllContextsForFeature(kSpace, found);
        return Describe(found);
    };
    const auto hear = [&](SettingsEnum instance, const SettingIdentifier& path, FeatureChangeEnum change) {
        NotificationBundle bundle;
        bundle.AddNotification(FeatureChangeNotification(instance, path, change));
        tracker.ProcessNotification(bundle, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    };
    const SettingIdentifier exceptions(FEAT_PAGE_EXCEPTION);
    EXPECT_THAT(contexts(), IsEmpty());

    tracker.ProcessNotification(
        FeatureChangeNotification(SETTINGS_CAPABILITIES, exceptions, FEAT_CHANGE_SUPPORTED_FEATURES_CHANGED),
        OBSERVER_PRIORITY_FEATURE_DEFAULT);
    hear(SETTINGS_CAPABILITIES, exceptions, FEAT_CHANGE_SUPPORTED_CHANGED);
    hear(SETTINGS_DEFAULT, exceptions, FEAT_CHANGE_SUPPORTED_FEATURES_CHANGED);
    EXPECT_THAT(contexts(), IsEmpty());
    hear(SETTINGS_CAPABILITIES, exceptions, FEAT_CHANGE_SUPPORTED_FEATURES_CHANGED);
    EXPECT_THAT(contexts(), ElementsAre("FEAT_PAGE_EXCEPTION[0]", "FEAT_PAGE_EXCEPTION[1]"));

    Current().DisableNotifications();
    Current().SetIntegerValue({FEAT_PAGE_EXCEPTION, 2, FEAT_COPIES}, 2);
    Current().EnableNotifications();
    hear(SETTINGS_DEFAULT, exceptions, FEAT_CHANGE_VALUE_CHANGED);
    tracker.ProcessNotification(FeatureChangeNotification(SETTINGS_CURRENT, exceptions, FEAT_CHANGE_VALUE_CHANGED),
                                OBSERVER_PRIORITY_FEATURE_DEFAULT);
    EXPECT_EQ(contexts().size(), 2U);
    hear(SETTINGS_CURRENT, exceptions, FEAT_CHANGE_VALUE_CHANGED);
    EXPECT_EQ(contexts().size(), 3U);
}

}  // namespace
}  // namespace orvane
