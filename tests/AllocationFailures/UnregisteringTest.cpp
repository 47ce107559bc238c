#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "Testing/FailingAllocation.h"
#include "Testing/RecordingObserver.h"
#include "orvane/ObserverManager/ObserverManager.h"

namespace orvane {
namespace {

constexpr EventEnum kAdd = EVENT_DRIVER_UI_ADD;

/// Observer `a` alone on its subject, and `b` on every event.
class Unregistering : public testing::Test {
protected:
    Unregistering() {
        manager.RegisterObserver(a.GetObserverRef(kPriority), EventObserverSubject(kAdd));
        manager.RegisterObserver(b.GetObserverRef(kPriority), EventObserverSubject(EVENT_ANY));
    }

    void UnregisterA() { manager.UnregisterObserver(a.GetObserverRef(kPriority), EventObserverSubject(kAdd)); }

    /// The initials of those who hear of it, in their order.
    std::string Send() {
        const std::size_t start = log.size();
        manager.SendNotification(EventNotification(kAdd));
        std::string initials;
        for (std::size_t line = start; line < log.size(); ++line) {
            initials += log[line].front();
        }
        return initials;
    }

    static constexpr std::uint32_t kPriority = 1;
    ObserverManager manager{"Test", /*hashedLookup=*/true};
    RecordingObserver::Lines log;
    RecordingObserver a{"a", log};
    RecordingObserver b{"b", log};
};

// Leaving its subject deserted during a send, an observer that cannot be unregistered for want of memory stays
// registered; one that can hears no more.
TEST_F(Unregistering, DuringASendLeavesTheObserverRegisteredOrGone) {
    FailEachAllocation([&](std::uint64_t allocation) {
        std::string got;
        bool hasFailed = false;
        a.SetReaction([&] {
            const FailingAllocation failing(allocation);
            got = Caught([&] { UnregisterA(); });
            hasFailed = failing.HasFailed();
        });
        EXPECT_EQ(Send(), "ab");
        a.SetReaction([] {});
        EXPECT_EQ(got, hasFailed ? "std::bad_alloc" : "");
        EXPECT_EQ(Send(), hasFailed ? "ab" : "b");
        UnregisterA();
        EXPECT_EQ(Send(), "b");
        manager.RegisterObserver(a.GetObserverRef(kPriority), EventObserverSubject(kAdd));
        return hasFailed;
    });
}

}  // namespace
}  // namespace orvane
