/*
 * Pins down how a registration relates to the observer that issued it: how registrations sort and
 * compare, and that one whose observer has died delivers nothing, even when the death comes in the
 * middle of a delivery. Ping offers a hook that runs just before the observer is called, and
 * Listener runs a reaction chosen by the test, so a test can destroy things at either moment. The
 * Registrations fixture collects what its named listeners heard, with the priority they were
 * given.
 */
#include "orvane/ObserverManager/ObserverRef.h"

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "orvane/ObserverManager/IObserver.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

/// The least that can be delivered, with a hook that a test can fill.
struct Ping : INotification {
    std::uint32_t GetNumberOfNotifications() const override { return 1; }
    bool HasWildcards() const override { return false; }
    bool IsEqual(const INotification&) const override { return true; }
    bool LessThan(const INotification&) const override { return false; }
    std::unique_ptr<INotification> Clone() const override { return std::make_unique<Ping>(*this); }
    CXString GetDebugDisplayStringForPriority(std::uint32_t) const override { return {}; }
    void AboutToBeDeliveredTo(const ObserverRef&, std::uint32_t) const override { beforeDelivery(); }

    // Starts as a lambda that does nothing because calling an empty std::function would throw
    // std::bad_function_call.
    std::function<void()> beforeDelivery = [] {};
};

struct Listener : IObserver {
    using Reaction = std::function<void(std::uint32_t)>;

    // A Listener made without a reaction can be created, compared and destroyed, but react has to
    // be set before anything is delivered to it.
    explicit Listener(Reaction reaction = {}) : react(std::move(reaction)) {}

    void ProcessNotification(const INotification&, std::uint32_t priority) override {
        // The reaction may destroy this Listener and react with it. Running a copy keeps the
        // lambda and its captures alive until it returns.
        const Reaction survivor = react;
        survivor(priority);
    }

    Reaction react;
};

class Registrations : public testing::Test {
protected:
    std::unique_ptr<Listener> Listen(const std::string& name) {
        return std::make_unique<Listener>(
            [this, name](std::uint32_t priority) { m_heard.push_back(name + " " + std::to_string(priority)); });
    }

    std::vector<std::string> m_heard;
};

TEST_F(Registrations, SortByPriorityThenAgeAndDeliverTheirOwnPriority) {
    const auto older = Listen("older");
    const auto younger = Listen("younger");
    const std::set<ObserverRef> registrations = {
        younger->GetObserverRef(OBSERVER_PRIORITY_CONSTRAINTS),
        older->GetObserverRef(OBSERVER_PRIORITY_DELAYED),
        older->GetObserverRef(OBSERVER_PRIORITY_CONSTRAINTS),
        younger->GetObserverRef(OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION),
        older->GetObserverRef(OBSERVER_PRIORITY_CONSTRAINTS),
    };
    for (const ObserverRef& registration : registrations) {
        registration.Deliver(Ping());
    }
    // Five registrations go in, but older's two at OBSERVER_PRIORITY_CONSTRAINTS are equal, so the
    // set keeps four. Priority 0 wins over age, and at 26012 the older observer goes first.
    EXPECT_THAT(m_heard, ElementsAre("younger 0", "older 26012", "younger 26012", "older 26021"));
}

TEST_F(Registrations, GoInertWithTheirObserverAndKeepTheirPlace) {
    auto first = Listen("first");
    const ObserverRef dead = first->GetObserverRef(0);
    EXPECT_TRUE(dead.DoesObserverExist());
    first.reset();
    const auto second = Listen("second");

    Ping ping;
    ping.beforeDelivery = [this] { m_heard.push_back("hook"); };
    dead.Deliver(ping);
    // Not even the hook ran, so a dead registration is noticed before the notification is told of
    // a delivery.
    EXPECT_THAT(m_heard, IsEmpty());
    EXPECT_FALSE(dead.DoesObserverExist());
    // The new observer may occupy the memory the first one left, so equality cannot rest on the
    // address. The dead registration also keeps sorting as the older one, which an ordered
    // container holding it depends on.
    EXPECT_NE(dead, second->GetObserverRef(0));
    EXPECT_LT(dead, second->GetObserverRef(0));
}

TEST_F(Registrations, MayBeDestroyedWithTheirObserverInsideADelivery) {
    auto observer = std::make_unique<Listener>();
    auto registration = std::make_unique<ObserverRef>(observer->GetObserverRef(0));
    observer->react = [&](std::uint32_t) {
        observer.reset();
        // This destroys the ObserverRef whose Deliver is still running, so Deliver must not touch
        // its own members once the observer has been called.
        registration.reset();
    };
    registration->Deliver(Ping());
    EXPECT_EQ(observer, nullptr);
}

TEST_F(Registrations, SkipAnObserverThatTheNotificationDestroys) {
    auto observer = Listen("doomed");
    Ping ping;
    // The hook runs after the observer was found alive, so Deliver has to look again before
    // calling it.
    ping.beforeDelivery = [&] { observer.reset(); };
    observer->GetObserverRef(0).Deliver(ping);
    EXPECT_THAT(m_heard, IsEmpty());
}

TEST_F(Registrations, StayWithTheObjectWhenItIsCopiedOrAssigned) {
    auto original = Listen("original");
    const ObserverRef ofOriginal = original->GetObserverRef(0);
    Listener copy = *original;
    const ObserverRef ofCopy = copy.GetObserverRef(0);
    // Neither copying nor assigning carries the identity over: copy keeps the registrations it
    // issued itself, and those of original die with original.
    copy = *original;
    original.reset();

    EXPECT_NE(ofCopy, ofOriginal);
    EXPECT_EQ(ofCopy, copy.GetObserverRef(0));
    EXPECT_TRUE(ofCopy.DoesObserverExist());
    EXPECT_FALSE(ofOriginal.DoesObserverExist());
}

TEST_F(Registrations, LetAnObserversExceptionThrough) {
    Listener observer([](std::uint32_t) { throw std::runtime_error("refused"); });
    EXPECT_THROW(observer.GetObserverRef(0).Deliver(Ping()), std::runtime_error);
}

TEST(Observers, AreShownByTheirConcreteClass) {
    // Only the ending is compared, since compilers spell the unnamed namespace in front of it
    // differently.
    EXPECT_THAT(Listener().GetDumpDisplayString(false).ToUtf8(), EndsWith("::Listener"));
}

TEST(Observers, OfDifferentThreadsHaveDifferentNumbers) {
    constexpr std::size_t kEach = 1000;
    // Each thread fills a set of its own, so no lock is needed, and the sets are combined only
    // after the join.
    std::array<std::set<std::uint64_t>, 2> ids;
    const auto create = [](std::set<std::uint64_t>* seen) {
        for (std::size_t i = 0; i < kEach; ++i) {
            seen->insert(Listener().GetObserverId());
        }
    };
    std::thread other(create, &ids[0]);
    create(&ids[1]);
    other.join();
    // A number found in both sets stays behind in ids[1], and one reused within a thread is stored
    // once. Either way ids[0] would end up with fewer than 2000 entries.
    ids[0].merge(ids[1]);
    EXPECT_EQ(ids[0].size(), 2 * kEach);
}

}  // namespace
}  // namespace orvane
