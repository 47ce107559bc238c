/*
 * Checks in which collections, called contexts, a feature lies. One query answers from the
 * capabilities and names a list of collections once, without an index; the other also looks at the
 * current settings and gives one context for each item that exists. The tests change capabilities
 * or settings, call NotifyObservers so that the host learns of it, and then compare the contexts
 * as texts.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/HostFixture.h"
#include "Testing/RecordingObserver.h"

namespace orvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// A feature that the example printer itself offers nowhere.
constexpr tagFeatureEnum kSpace = FEAT_CUSTOM_SOURCE_SPACE;

/// The example printer, which here offers a space on the front cover and on each page that is an exception.
class FeatureContextTrackerTest : public HostFixture {
protected:
    FeatureContextTrackerTest() {
        // The job must offer the collections and the collections must offer the feature; both
        // links are set up before the one notification.
        Supports(FEAT_JOB, {FEAT_FRONT_COVER, FEAT_PAGE_EXCEPTION});
        Supports(FEAT_FRONT_COVER, {kSpace});
        Supports(FEAT_PAGE_EXCEPTION, {kSpace});
        Host().NotifyObservers();
    }

    void Supports(const SettingIdentifier& collection, const std::vector<FeatureId>& features) {
        // Merging keeps the features a collection already offers, so a test can add to the printer
        // without listing everything again.
        Capabilities().AddListOfFeaturesSupportedCapability(collection, features, /*merge=*/true);
    }

    void SetExceptionPages(std::uint32_t count) {
        for (std::uint32_t page = 0; page < count; ++page) {
            // Writing a value inside an item is what makes the item exist, so a count of 3 gives
            // items 0, 1 and 2.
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

    // Removing items 1 and 2 must take their contexts away too and leave item 0 under its old
    // index.
    Current().DeleteSpecificValues(FEAT_PAGE_EXCEPTION, {ListOfValuesItemId(1), ListOfValuesItemId(2)});
    Host().NotifyObservers();
    EXPECT_THAT(Contexts(kSpace), ElementsAre("FEAT_FRONT_COVER", "FEAT_PAGE_EXCEPTION[0]"));
}

TEST_F(FeatureContextTrackerTest, CollectionsThatComeToSupportAFeatureAreLearntFromTheCapabilities) {
    EXPECT_THAT(SupportedContexts(kSpace), ElementsAre("FEAT_FRONT_COVER", "FEAT_PAGE_EXCEPTION"));

    Supports(FEAT_BACK_COVER, {kSpace});
    // The back cover counts as a context once the job offers it as well, since a collection is
    // reached from the job downwards.
    Supports(FEAT_JOB, {FEAT_BACK_COVER});
    Host().NotifyObservers();
    // The back cover was added last but is listed before the page exceptions, so the order does
    // not follow the order of learning.
    EXPECT_THAT(SupportedContexts(kSpace), ElementsAre("FEAT_FRONT_COVER", "FEAT_BACK_COVER", "FEAT_PAGE_EXCEPTION"));
    // No exception page has been set in this test, so the list has no items and gives no context
    // here, although it is supported.
    EXPECT_THAT(Contexts(kSpace), ElementsAre("FEAT_FRONT_COVER", "FEAT_BACK_COVER"));
}

TEST_F(FeatureContextTrackerTest, AnyFeatureAsksForEveryKnownCollection) {
    SetExceptionPages(2);
    // A superset is enough because the example printer brings further collections of its own.
    EXPECT_THAT(SupportedContexts(FEAT_ANY), IsSupersetOf({"FEAT_JOB", "FEAT_FRONT_COVER", "FEAT_PAGE_EXCEPTION"}));
    EXPECT_THAT(Contexts(FEAT_ANY),
                IsSupersetOf({"FEAT_JOB", "FEAT_FRONT_COVER", "FEAT_PAGE_EXCEPTION[0]", "FEAT_PAGE_EXCEPTION[1]"}));
    // The bare list is a supported context but not a real one, as values lie in its items.
    EXPECT_THAT(Contexts(FEAT_ANY), Not(Contains("FEAT_PAGE_EXCEPTION")));
}

}  // namespace
}  // namespace orvane
