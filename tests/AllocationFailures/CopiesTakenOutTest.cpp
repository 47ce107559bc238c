/// The copies that reads make of the job's media, and a printer's answer that takes them out, each allocation failed
/// in turn.

#include <string>

#include <gmock/gmock.h>

#include "OfficePrinterHost.h"
#include "Testing/AnswerReading.h"
#include "Testing/FailingAllocation.h"

namespace orvane {
namespace {

// Names copies alone, so the answer that fails brings no media types of its own.
const std::string kCopiesOnly =
    "<tolvic><capabilities-attributes>"
    "<copies-supported syntax=\"rangeOfInteger\"><lower-bound syntax=\"integer\">1</lower-bound>"
    "<upper-bound syntax=\"integer\">9</upper-bound></copies-supported>"
    "</capabilities-attributes></tolvic>";
// Gives types for the job's media and does not mention the back cover, which can follow only if it
// holds no copy of the older types.
const std::string kTransparencies =
    "<tolvic><capabilities-attributes>"
    "<media-col-context syntax=\"collection\">"
    "<media-type-supported syntax=\"1setOf\"><value syntax=\"keyword\">stationery</value>"
    "<value syntax=\"keyword\">transparency</value></media-type-supported></media-col-context>"
    "</capabilities-attributes></tolvic>";
const SettingIdentifier kBackCoverMedia(SettingIdentifier(FEAT_BACK_COVER), FEAT_MEDIA_COL);

using testing_printers_answer::MediaTypesOffered;
using testing_printers_answer::ReadAnswer;

/// After a failure in the first answer, a second answer still reaches the back cover, whose types a read copied.
TEST(CopiesTakenOutFailures, AnAnswerThatFailsLeavesTheCopiesToBeTakenOutByTheNext) {
    FailEachAllocation([&](std::uint64_t allocation) {
        example::OfficePrinterHost model;
        // This read is what makes the copy, so it must come before the failure. It also pins the
        // four types that a copy left behind would go on giving.
        EXPECT_EQ(MediaTypesOffered(model, kBackCoverMedia), "stationery bond labels envelope");
        bool hasFailed = false;
        {
            const FailingAllocation failing(allocation);
            // The text from Caught is dropped, because the check is on what the next answer
            // achieves, whether the failure came out or was absorbed.
            Caught([&] { ReadAnswer(model, kCopiesOnly); });
            hasFailed = failing.HasFailed();
        }
        ReadAnswer(model, kTransparencies);
        // Compared with the job's own media and not with a fixed list: a stale copy would still
        // say "stationery bond labels envelope" here.
        EXPECT_EQ(MediaTypesOffered(model, kBackCoverMedia),
                  MediaTypesOffered(model, SettingIdentifier(FEAT_MEDIA_COL)));
        return hasFailed;
    });
}

/// The same, failing inside the taking out itself.
TEST(CopiesTakenOutFailures, TakingOutTheCopiesThatFailsLeavesThemToBeTakenOutByTheNext) {
    FailEachAllocation([&](std::uint64_t allocation) {
        example::OfficePrinterHost model;
        EXPECT_EQ(MediaTypesOffered(model, kBackCoverMedia), "stationery bond labels envelope");
        // Fetched before the guard is set, so that the allocations counted are those of the taking
        // out and not of reaching the settings.
        Settings& capabilities = model.GetCapabilitiesManager().GetCapabilitiesSettingsRef();
        bool hasFailed = false;
        std::string got;
        {
            const FailingAllocation failing(allocation);
            got = Caught([&] { capabilities.TakeOutCopiesFromMoreGeneralContexts(); });
            hasFailed = failing.HasFailed();
        }
        ReadAnswer(model, kTransparencies);
        // The caught text is printed with a mismatch, to tell whether the taking out threw or
        // ended quietly.
        EXPECT_EQ(MediaTypesOffered(model, kBackCoverMedia),
                  MediaTypesOffered(model, SettingIdentifier(FEAT_MEDIA_COL)))
            << got;
        return hasFailed;
    });
}

/// A read whose copy fails, then an answer.
TEST(CopiesTakenOutFailures, AReadThatFailsLeavesNoCopyThatHidesTheNextAnswer) {
    FailEachAllocation([&](std::uint64_t allocation) {
        // A new host each round, with no read before the guard: on a host already read, the copy
        // would exist and the read below would not have to make it.
        example::OfficePrinterHost model;
        bool hasFailed = false;
        {
            const FailingAllocation failing(allocation);
            Caught([&] { MediaTypesOffered(model, kBackCoverMedia); });
            hasFailed = failing.HasFailed();
        }
        // Runs after the guard's scope has closed, so this answer has all the memory it needs.
        ReadAnswer(model, kTransparencies);
        EXPECT_EQ(MediaTypesOffered(model, kBackCoverMedia),
                  MediaTypesOffered(model, SettingIdentifier(FEAT_MEDIA_COL)));
        return hasFailed;
    });
}

}  // namespace
}  // namespace orvane
