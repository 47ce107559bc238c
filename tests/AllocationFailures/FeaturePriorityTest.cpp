#include "orvane/ConstraintEngine/Conditions/FeaturePriority.h"

#include <cstdint>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/FailingAllocation.h"

namespace orvane {
namespace {

using testing::ElementsAre;

// A state's working priority is copied over from its natural one; a deep path's priority needs room of its own, and a
// copy that fails to get it leaves the priority that was there.
TEST(FeaturePriorities, ACopyOfADeepPriorityThatFailsLeavesTheOneThatWasThere) {
    const FeaturePriority deep({1, 3, 5, 12, 14, 15, 17, 20, 31});
    FailEachAllocation([&](std::uint64_t allocation) {
        FeaturePriority copy({1, 3, 5});
        const FailingAllocation failing(allocation);
        const std::string got = Caught([&] { copy = deep; });
        if (failing.HasFailed()) {
            EXPECT_EQ(got, "std::bad_alloc");
            EXPECT_THAT(copy.GetEntries(), ElementsAre(1, 3, 5));
        } else {
            EXPECT_EQ(copy, deep);
        }
        return failing.HasFailed();
    });
}

}  // namespace
}  // namespace orvane
