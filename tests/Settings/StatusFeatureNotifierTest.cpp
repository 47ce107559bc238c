/*
 * Feeds settings to a notifier and reads back the map it was built over, which groups them by
 * parent feature.
 */
#include "orvane/Settings/StatusFeatureNotifier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/PlainFeaturePolicies.h"
#include "Testing/RecordingObserver.h"

namespace orvane {
namespace {

TEST(StatusFeatureNotifier, FilesStatusFeaturesUnderTheirParentWithoutItems) {
    const PlainFeaturePolicies policies;
    StatusFeatureNotifier::FeaturesByParent changed;
    const StatusFeatureNotifier notifier(policies, changed);

    notifier({FEAT_CBRS, 3, FEAT_SIDES_IMAGED});
    notifier({FEAT_CBRS, 1, FEAT_COPIES});
    notifier(FEAT_PRINTER_URI);
    notifier(FEAT_SIDES_IMAGED);
    notifier({FEAT_CONTEXT_COL, CAPTYPE_SUPPORTED_FEATURES});

    std::vector<std::string> lines;
    for (const auto& [parent, features] : changed) {
        for (const auto& feature : features) {
            lines.push_back(RecordingObserver::Describe(parent) + ": " + RecordingObserver::Describe(*feature));
        }
    }
    // Items 3 and 1 of FEAT_CBRS share one key, so the index is dropped. A setting without a
    // parent goes under FEAT_JOB. The top-level FEAT_SIDES_IMAGED and the FEAT_CONTEXT_COL setting
    // leave no line.
    EXPECT_THAT(lines, testing::UnorderedElementsAre("FEAT_JOB: FEAT_PRINTER_URI", "FEAT_CBRS: FEAT_SIDES_IMAGED",
                                                     "FEAT_CBRS: FEAT_COPIES"));
}

}  // namespace
}  // namespace orvane
