#include <cstddef>
#include <cstdint>
#include <exception>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "OfficePrinterHost.h"
#include "Testing/OfficeJob.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/SingleValueCondition.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"

namespace orvane {
namespace {

constexpr std::size_t kThreads = 8;
constexpr std::int32_t kJobsPerThread = 3;
constexpr std::int32_t kFewestCopies = 2;
constexpr int kCopiesOfARule = 1000;

/// Each thread's jobs, in the order it ran them; a job that threw says what.
std::vector<std::vector<std::string>> RunJobsOnThreadsAtOnce() {
    std::vector<std::vector<std::string>> seen(kThreads);
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < kThreads; ++i) {
        threads.emplace_back([&start, &mine = seen[i], copies = kFewestCopies + static_cast<std::int32_t>(i)] {
            start.arrive_and_wait();
            for (std::int32_t job = 0; job < kJobsPerThread; ++job) {
                try {
                    mine.push_back(RunOfficeJob(copies));
                } catch (const std::exception& failure) {
                    mine.push_back(std::string("threw: ") + failure.what());
                }
            }
        });
    }
    threads.clear();
    return seen;
}

TEST(HostsOnThreads, EightThreadsWithAHostEachWorkAtOnceAsOneWouldAlone) {
    EXPECT_EQ(RunOfficeJob(kFewestCopies),
              "2 copies, two-sided-long-edge; on labels one-sided, 2 of 3 sides greyed; the ticket reads back the "
              "same; undone to 2 copies, two-sided-long-edge");

    const std::vector<std::vector<std::string>> seen = RunJobsOnThreadsAtOnce();
    for (std::size_t i = 0; i < kThreads; ++i) {
        const std::string alone = RunOfficeJob(kFewestCopies + static_cast<std::int32_t>(i));
        EXPECT_THAT(seen[i], testing::Each(alone)) << "on thread " << i;
    }
}

// A rule built on this thread outside any host's start-up shares no count with a host that then works and ends on
// another thread; ThreadSanitizer, in the lane that runs this test, would report the two threads' counting.
TEST(HostsOnThreads, AHostBuiltOnOneThreadWorksOnAnotherWhileTheFirstCopiesItsOwnRules) {
    const Condition mine(FEAT_OUTPUT_DESTINATION, EQUAL_TO, VAL_OUTPUT_BIN_TOP);
    auto moved = std::make_unique<example::OfficePrinterHost>();
    std::jthread elsewhere([host = std::move(moved)]() mutable {
        host->GetOptionFeature(FEAT_OUTPUT_DESTINATION).SetValue(VAL_OUTPUT_BIN_TOP);
        host->NotifyObservers();
        host.reset();
    });
    for (int copy = 0; copy < kCopiesOfARule; ++copy) {
        static_cast<void>(mine.GetICondition()->Clone());
    }
    elsewhere.join();
    EXPECT_TRUE(static_cast<const SingleValueCondition&>(*mine.GetICondition())
                    .GetValue()
                    ->IsEqual(OptionValue(ValueId(VAL_OUTPUT_BIN_TOP))));
}

}  // namespace
}  // namespace orvane
