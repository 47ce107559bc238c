/*
 * Exercises delivery in bundles: a send reaches observers of immediate priority at once, while for
 * the others it is staged and handed over as one bundle per registration when NotifyObservers()
 * runs. The tests cover the order of service, flushes inside deliveries, the cut-off of endless
 * loops, failures, revoking and replacing staged notifications, and mass sets that hold delivery
 * back. The fixture plays the part of the mass set services as well, passing begin and end on to
 * its manager. A typical test sends, flushes and compares the log as text, and each reading
 * empties the log.
 */
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "Testing/CapturedDiagnostics.h"
#include "Testing/RecordingObserver.h"
#include "orvane/ObserverManager/NotificationPostponerForMassSet.h"
#include "orvane/ObserverManager/ObserverManagerWithNotificationBundling.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr EventEnum kAdd = EVENT_DRIVER_UI_ADD;
constexpr EventEnum kHelp = EVENT_DRIVER_UI_HELP;
constexpr EventEnum kLoad = EVENT_DRIVER_UI_LOAD;
constexpr EventEnum kSave = EVENT_DRIVER_UI_SAVE;

class Staging : public testing::Test, public IMassSetServices {
protected:
    void BeginMassSet() override { manager.DisableObserverNotification(); }
    void EndMassSet() override { manager.EnableObserverNotification(); }

    void Register(IObserver& observer, EventEnum event, std::uint32_t priority = OBSERVER_PRIORITY_FEATURE_DEFAULT) {
        manager.RegisterObserver(observer.GetObserverRef(priority), EventObserverSubject(event));
    }
    void RegisterImmediate(EventEnum event) { Register(now, event, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION); }
    void Send(EventEnum event) { manager.SendNotification(EventNotification(event)); }
    void Replace(EventEnum old, EventEnum replacement) {
        manager.ReplaceNotification(EventNotification(old), EventNotification(replacement));
    }

    /// The deliveries since the last call, as "a: ADD, LOAD | b: ADD".
    std::string Deliveries() {
        const std::string prefix = "EVENT_DRIVER_UI_";
        std::string text;
        // Swapping in an empty log makes the next call start afresh, which lets a test check its
        // deliveries in stages.
        for (const std::string& line : std::exchange(log, {})) {
            text += (text.empty() ? "" : " | ") + line;
        }
        // The search restarts at the front after each erasure, so "a: EVENT_DRIVER_UI_ADD,
        // EVENT_DRIVER_UI_LOAD" shrinks to "a: ADD, LOAD" in two rounds.
        for (std::size_t at = 0; (at = text.find(prefix)) != std::string::npos;) {
            text.erase(at, prefix.size());
        }
        return text;
    }
    std::string Flush() {
        manager.NotifyObservers();
        return Deliveries();
    }

    ObserverManagerWithNotificationBundling manager{"Test", /*hashedLookup=*/true};
    RecordingObserver::Lines log;
    // At one priority they are served in this order.
    RecordingObserver a{"a", log};
    RecordingObserver b{"b", log};
    RecordingObserver c{"c", log};
    RecordingObserver now{"now", log};
};

TEST_F(Staging, GivesEachRegistrationOneBundleByPriority) {
    RegisterImmediate(kAdd);
    Register(a, kAdd, OBSERVER_PRIORITY_CONSTRAINTS);
    Register(b, kAdd, OBSERVER_PRIORITY_FEATURE_SYNC);
    Register(b, EVENT_ANY, OBSERVER_PRIORITY_FEATURE_SYNC);
    Register(b, kLoad, OBSERVER_PRIORITY_DELAYED);
    Send(kLoad);
    Send(kAdd);
    Send(kAdd);
    EXPECT_EQ(Deliveries(), "now: ADD | now: ADD");
    // Immediate deliveries were not merged, but the two staged kAdd are one entry here. b's
    // registrations for kAdd and EVENT_ANY share observer and priority and so share a bundle,
    // while its delayed one gets a bundle of its own, served last.
    EXPECT_EQ(Flush(), "b: ADD, LOAD | a: ADD | b: LOAD");
    EXPECT_EQ(Flush(), "");

    manager.SendNotification(EventNotification(kAdd), /*immediateOnly=*/true);
    // With immediateOnly nothing is staged, so the flush adds nothing to what now heard during the
    // send.
    EXPECT_EQ(Flush(), "now: ADD");
}

TEST_F(Staging, StartsAgainFromTheFrontAfterEachDelivery) {
    Register(a, kLoad);
    Register(b, kAdd);
    Register(c, EVENT_ANY);
    b.SetReaction([&] { Send(kLoad); });
    Send(kAdd);
    // b's reaction stages LOAD for a, which sorts before b, and adds it to c's waiting bundle. The
    // search then starts again from the front, so a is served before c.
    EXPECT_EQ(Flush(), "b: ADD | a: LOAD | c: ADD, LOAD");
}

TEST_F(Staging, ANestedFlushServesOnlyThoseBeforeTheObserverInDelivery) {
    Register(a, kLoad);
    Register(b, EVENT_ANY);
    Register(c, EVENT_ANY);
    b.SetReaction([&] {
        // b will be served again with the LOAD it is about to stage, so the reaction is dropped
        // first to keep it from running twice.
        b.SetReaction([] {});
        Send(kLoad);
        EXPECT_EQ(Flush(), "b: ADD | a: LOAD");
        // Bundles are now waiting for b and c, but neither comes before b, which is in delivery.
        // They are left for the outer flush, which serves them after this reaction returns.
        EXPECT_EQ(Flush(), "");
    });
    Send(kAdd);
    EXPECT_EQ(Flush(), "b: LOAD | c: ADD, LOAD");
}

TEST_F(Staging, CutsOffAnObserverThatKeepsStagingDifferentBundlesForItself) {
    Register(a, EVENT_ANY);
    Register(b, kSave);
    // Alternating the two events makes each bundle differ from the one before, so the limit
    // reached here is the one for differing bundles: a is stopped after 21 deliveries. What it
    // staged last is dropped, as the empty second flush shows, and b still gets its turn.
    a.SetReaction([&] { Send(a.CountDeliveries() % 2 == 0 ? kAdd : kLoad); });
    Send(kSave);
    Flush();
    EXPECT_EQ(a.CountDeliveries(), 21);
    EXPECT_EQ(b.CountDeliveries(), 1);
    EXPECT_EQ(Flush(), "");
}

TEST_F(Staging, CutsOffEqualBundlesSoonerAndCountsThemAcrossObservers) {
    Register(a, kAdd);
    Register(b, kLoad);
    a.SetReaction([&] { Send(kAdd); });
    b.SetReaction([&] { Send(kLoad); });
    Send(kAdd);
    Send(kLoad);
    Flush();
    // Repeating an equal bundle is stopped after 12 deliveries instead of 21. The count does not
    // start afresh for b, so b is cut off at its first repeat, after a single delivery.
    EXPECT_EQ(a.CountDeliveries(), 12);
    EXPECT_EQ(b.CountDeliveries(), 1);
}

TEST_F(Staging, NeverCutsOffObserversThatTakeTurns) {
    Register(a, kAdd);
    Register(b, kLoad);
    a.SetReaction([&] { Send(kLoad); });
    // On its 100th delivery b sends kSave, which nobody observes, and that ends the exchange. a
    // has then heard the first send and 99 from b, far beyond the limits for an observer that
    // feeds itself.
    b.SetReaction([&] { Send(b.CountDeliveries() < 100 ? kAdd : kSave); });
    Send(kAdd);
    Flush();
    EXPECT_EQ(a.CountDeliveries(), 100);
}

TEST_F(Staging, AStandardExceptionLeavesTheOtherBundlesWaitingAndAnyOtherIsAbsorbed) {
    for (RecordingObserver* observer : {&a, &b, &c}) {
        Register(*observer, kAdd);
    }
    a.SetReaction([] { throw 1; });
    b.SetReaction([] { throw std::runtime_error("jam"); });
    Send(kAdd);
    EXPECT_THROW(manager.NotifyObservers(), std::runtime_error);
    EXPECT_EQ(Deliveries(), "a: ADD | b: ADD");
    // The int thrown by a was absorbed and b was served, but b's std::runtime_error left the flush
    // before c's turn. c's bundle stayed staged and goes out now, while those of a and b are used
    // up.
    EXPECT_EQ(Flush(), "c: ADD");

    b.SetReaction([] {});
    Send(kAdd);
    // a still throws its int here and is still registered, unlike in an immediate send, where such
    // a throw costs the registration.
    EXPECT_EQ(Flush(), "a: ADD | b: ADD | c: ADD");
}

TEST_F(Staging, ABundleOutlastsItsRegistrationButNotItsObserverOrItsRemoval) {
    auto mortal = std::make_unique<RecordingObserver>("mortal", log);
    Register(a, kAdd);
    Register(b, kAdd);
    Register(*mortal, kAdd);
    a.SetReaction([&] { mortal.reset(); });
    Send(kAdd);
    manager.UnregisterObserver(a.GetObserverRef(OBSERVER_PRIORITY_FEATURE_DEFAULT), EventObserverSubject(kAdd));
    // This takes away b's waiting bundle but not its registration, while the line above ends a's
    // registration but leaves its bundle. Since a destroys mortal during its delivery, only a is
    // heard.
    manager.GetStagingArea().RemoveObserver(b.GetObserverRef(OBSERVER_PRIORITY_FEATURE_DEFAULT));
    EXPECT_EQ(Flush(), "a: ADD");
}

TEST_F(Staging, RevokingSparesTheBundleInDeliveryAndLeavesEmptiedOnesToBeDelivered) {
    Register(a, EVENT_ANY);
    Register(b, EVENT_ANY);
    Send(kAdd);
    Send(kLoad);
    Send(kSave);
    manager.RevokeNotification(EventNotification(kSave));
    a.SetReaction([&](const INotification& bundle) {
        // The wildcard matches whatever is staged. The bundle a is reading keeps its two entries,
        // while b's is emptied but not dropped, so b is still called, with nothing in it.
        manager.RevokeNotification(EventNotification(EVENT_ANY));
        EXPECT_EQ(bundle.GetNumberOfNotifications(), 2u);
    });
    EXPECT_EQ(Flush(), "a: ADD, LOAD | b:");
}

TEST_F(Staging, AReplacementIsStagedOnlyForThoseWhoHadTheOldNotification) {
    Register(a, EVENT_ANY);
    Register(b, kLoad);
    RegisterImmediate(kLoad);
    Replace(kAdd, kLoad);
    // No bundle held kAdd, so nothing is staged for a or b although both observe kLoad. Immediate
    // observers hear the replacement regardless.
    EXPECT_EQ(Flush(), "now: LOAD");

    Send(kAdd);
    Replace(kAdd, kLoad);
    // Only a had kAdd waiting, so only a gets kLoad in its place; b observes kLoad but was never
    // told of kAdd.
    EXPECT_EQ(Flush(), "now: LOAD | a: LOAD");
}

TEST_F(Staging, WhatAnImmediateObserverDoesAboutAReplacementReachesEverybody) {
    RegisterImmediate(kLoad);
    Register(a, EVENT_ANY);
    Register(b, kSave);
    Register(b, kLoad);
    Register(c, kHelp);
    // These calls run while the outer replacement is being announced, yet its restriction to
    // holders of kAdd does not apply to them. b gets SAVE without having held kAdd, and c keeps
    // HELP through the nested replacement. The outer LOAD still goes to a alone, although b
    // observes it too.
    now.SetReaction([&] {
        Send(kSave);
        Replace(kHelp, kHelp);
    });
    Send(kAdd);
    Send(kHelp);
    Replace(kAdd, kLoad);
    EXPECT_EQ(Flush(), "now: LOAD | a: HELP, LOAD, SAVE | b: SAVE | c: HELP");
}

TEST_F(Staging, AFailedReplacementHasEnded) {
    RegisterImmediate(kLoad);
    Register(a, kAdd);
    Register(b, kSave);
    now.SetReaction([] { throw std::runtime_error("jam"); });

    EXPECT_THROW(Replace(kAdd, kLoad), std::runtime_error);
    Send(kAdd);
    EXPECT_THROW(manager.ReplaceMatchingNotifications(
                     [](const Notification&) { return true; },
                     [](const Notification&) { return std::make_unique<EventNotification>(kLoad); }),
                 std::runtime_error);
    Send(kSave);
    // Had the restriction to former holders outlived either failure, SAVE would not have reached
    // b. a's bundle is empty because kAdd was taken out before now threw, and kLoad was never put
    // in.
    EXPECT_EQ(Flush(), "now: LOAD | now: LOAD | a: | b: SAVE");
}

// The notices that a replacement takes out of the bundles are gone when the replacement cannot be made, so an observer
// that keeps what it hears must learn that it may have missed one.
TEST_F(Staging, AReplacementThatCannotBeMadeCountsAsASendThatMissedObservers) {
    Register(a, kAdd);
    Send(kAdd);
    const std::uint64_t before = manager.GetIncompleteSends();

    EXPECT_THROW(manager.ReplaceMatchingNotifications(
                     [](const Notification&) { return true; },
                     [](const Notification&) -> std::unique_ptr<Notification> { throw std::bad_alloc(); }),
                 std::bad_alloc);
    EXPECT_EQ(Flush(), "a:");
    EXPECT_GT(manager.GetIncompleteSends(), before);
}

TEST_F(Staging, TheOutermostPostponerDeliversOnce) {
    Register(a, EVENT_ANY);
    {
        const NotificationPostponerForMassSet outer(*this);
        Send(kAdd);
        {
            NotificationPostponerForMassSet inner(*this);
            inner.StopPostponingNotifications();
            // Stopping twice has to count once. If the second call, or inner's destructor, ended
            // another mass set, outer's would be over and the flush below would deliver.
            inner.StopPostponingNotifications();
        }
        Send(kLoad);
        // Even an explicit flush delivers nothing while outer is alive; both sends go out together
        // when it is destroyed.
        EXPECT_EQ(Flush(), "");
    }
    EXPECT_EQ(Deliveries(), "a: ADD, LOAD");
}

TEST_F(Staging, APostponerPassesAFailureOnWhenStoppedAndReportsItWhenDestroyed) {
    const CapturedDiagnostics diagnostics;
    Register(a, kAdd);
    a.SetReaction([] { throw std::runtime_error("jam"); });
    {
        NotificationPostponerForMassSet postponer(*this);
        Send(kAdd);
        // Stopping delivers right here, where the caller can catch the failure. The destructor
        // then has nothing left to do, so no report follows.
        EXPECT_THROW(postponer.StopPostponingNotifications(), std::runtime_error);
    }
    EXPECT_THAT(diagnostics.Reports(), IsEmpty());
    {
        const NotificationPostponerForMassSet postponer(*this);
        // This time the delivery happens in the destructor, which cannot let an exception out, so
        // the failure ends up in the diagnostics.
        Send(kAdd);
    }
    EXPECT_THAT(diagnostics.Reports(), ElementsAre(HasSubstr("jam")));
}

}  // namespace
}  // namespace orvane
