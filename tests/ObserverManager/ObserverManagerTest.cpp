/*
 * Pins down who hears a notification sent through the manager and in which order, and what happens
 * when observers register, unregister, die, throw or revise the send from inside a delivery. The
 * recording observers write to one shared log, and Send() turns the lines added by a send into a
 * string of initials, so an expectation such as "bca" is both the audience and its order.
 * HasObservers() is used to see whether dropped registrations have really been cleared away.
 */
#include "orvane/ObserverManager/ObserverManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "Testing/RecordingObserver.h"
#include "orvane/ObserverManager/ObserverManagerWithNotificationBundling.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr EventEnum kAdd = EVENT_DRIVER_UI_ADD;
constexpr EventEnum kLoad = EVENT_DRIVER_UI_LOAD;

class RegisteredObservers : public testing::Test {
protected:
    // Observer, priority and event together name a registration, so Unregister has to be given the
    // same three values to remove it.
    void Register(IObserver& observer, EventEnum event = kAdd, std::uint32_t priority = 1) {
        manager.RegisterObserver(observer.GetObserverRef(priority), EventObserverSubject(event));
    }
    void Unregister(IObserver& observer, EventEnum event = kAdd, std::uint32_t priority = 1) {
        manager.UnregisterObserver(observer.GetObserverRef(priority), EventObserverSubject(event));
    }
    /// The initials of those who hear of it, in their order.
    std::string Send(EventEnum event = kAdd) {
        // Only lines added after this point are read, so a nested Send reports just its own
        // deliveries, while the outer one also includes those of the sends nested in it.
        const std::size_t start = log.size();
        manager.SendNotification(EventNotification(event));
        std::string initials;
        for (std::size_t line = start; line < log.size(); ++line) {
            initials += log[line].front();
        }
        return initials;
    }

    ObserverManager manager{"Test", /*hashedLookup=*/true};
    RecordingObserver::Lines log;
    // Creation order matters: at equal priority the older observer is served first, whatever the
    // order of registration. The log is declared above them because they write to it.
    RecordingObserver a{"a", log};
    RecordingObserver b{"b", log};
    RecordingObserver c{"c", log};
};

TEST_F(RegisteredObservers, OfTheExactSubjectHearFirstThenThoseOfWildcardsEachByPriority) {
    Register(a, EVENT_ANY, 5);
    Register(c, EVENT_ANY, 0);
    Register(c, kAdd, 9);
    Register(a, kAdd, 9);
    Register(b, kAdd, 7);
    Register(b, kAdd, 7);
    // The exact subject comes first: b at 7, heard once although registered twice, then a and c,
    // tied at 9 and settled by age. The wildcards follow with c at 0 and a at 5, even though their
    // priorities are lower numbers than those already served.
    EXPECT_EQ(Send(kAdd), "bacca");
    EXPECT_EQ(Send(kLoad), "ca");
    // Here the wildcard is itself the subject sent, and its observers still hear it once, not once
    // as exact and again as wildcard.
    EXPECT_EQ(Send(EVENT_ANY), "ca");
}

TEST_F(RegisteredObservers, LeaveOnlyTheRegistrationThatIsNamed) {
    Register(a);
    Register(a, EVENT_ANY);
    // None of these three calls names an existing registration, as the priority, the event or the
    // observer differs, so both of a's registrations have to survive.
    Unregister(a, kAdd, 2);
    Unregister(a, kLoad);
    Unregister(b);
    EXPECT_EQ(Send(), "aa");

    Unregister(a);
    EXPECT_EQ(Send(), "a");
    Unregister(a, EVENT_ANY);
    EXPECT_FALSE(manager.HasObservers());
}

TEST_F(RegisteredObservers, ShareOneCopyOfTheNotification) {
    const EventNotification sent(kAdd);
    const INotification* first = nullptr;
    a.SetReaction([&](const INotification& delivery) { first = &delivery; });
    // The exact subject is served before the wildcard, so a has filled in first by the time b
    // compares. The delivery count below guards against this check never having run.
    b.SetReaction([&](const INotification& delivery) { EXPECT_TRUE(&delivery == first && &delivery != &sent); });
    Register(a);
    Register(b, EVENT_ANY);
    manager.SendNotification(sent);
    EXPECT_EQ(b.CountDeliveries(), 1);
}

TEST_F(RegisteredObservers, UnregisteredDuringASendHearNoMoreButCountUntilItEnds) {
    Register(a);
    Register(b);
    Register(c, EVENT_ANY);
    // While a is being served it removes everybody. The nested send already finds nobody and the
    // outer one stops after a, yet HasObservers() stays true until the outer send has finished.
    a.SetReaction([&] {
        Unregister(a);
        Unregister(b);
        Unregister(c, EVENT_ANY);
        EXPECT_EQ(Send(), "");
        EXPECT_TRUE(manager.HasObservers());
    });
    EXPECT_EQ(Send(), "a");
    EXPECT_FALSE(manager.HasObservers());
}

TEST_F(RegisteredObservers, RegisteredAgainDuringASendStay) {
    Register(a);
    a.SetReaction([&] {
        Unregister(a);
        // The new registration takes back the place of the removed one. It must neither be swept
        // away when the send ends nor be served a second time in the same send.
        Register(a);
    });
    EXPECT_EQ(Send(), "a");
    EXPECT_EQ(Send(), "a");
}

TEST_F(RegisteredObservers, RegisteredDuringASendHearItIfTheirTurnIsStillToCome) {
    Register(b);
    b.SetReaction([&] {
        // The older a sorts before b, whose turn has come, so this send has already passed that
        // place. c sorts after b and the wildcards come last, so both are still reached: "bca".
        // The next send finds a in front as well: "abca".
        Register(a);
        Register(c);
        Register(a, EVENT_ANY);
        // Enough subjects to make the table grow under the send.
        for (std::int32_t event = kLoad; event < EVENT_NO_MORE_EVENTS; ++event) {
            Register(c, static_cast<EventEnum>(event));
        }
    });
    EXPECT_EQ(Send(), "bca");
    EXPECT_EQ(Send(), "abca");
}

TEST_F(RegisteredObservers, MayDieDuringASendAndAreForgottenByTheNext) {
    auto first = std::make_unique<RecordingObserver>("1", log);
    auto second = std::make_unique<RecordingObserver>("2", log);
    Register(*first);
    Register(*second);
    Register(a, kAdd, 2);
    // The observer being served destroys itself and the next in line. The walk has to get past
    // both dead registrations and still reach a.
    first->SetReaction([&] {
        first.reset();
        second.reset();
    });
    EXPECT_EQ(Send(), "1a");

    Unregister(a, kAdd, 2);
    // Only the registrations of the two dead observers remain, and it takes this send to clear
    // them; HasObservers() is false afterwards.
    EXPECT_EQ(Send(), "");
    EXPECT_FALSE(manager.HasObservers());
}

TEST_F(RegisteredObservers, ThatDiedUnheardGiveWayToASecondOfTheirSubject) {
    auto gone = std::make_unique<RecordingObserver>("1", log);
    Register(*gone);
    gone.reset();
    // Registering b clears the dead registration of the same subject without any send. Otherwise
    // it would remain after b is unregistered and HasObservers() would stay true.
    Register(b);
    Unregister(b);
    EXPECT_FALSE(manager.HasObservers());
}

TEST_F(RegisteredObservers, ThatDiedUnheardAfterTheirSubjectEmptiedUnderASendCountUntilTheNext) {
    auto gone = std::make_unique<RecordingObserver>("1", log);
    Register(a);
    Register(b);
    a.SetReaction([&] {
        Unregister(a);
        Unregister(b);
        Register(*gone, kAdd, 0);  // before the walk's place, so this send passes it by
        gone.reset();
        Register(c);
    });
    EXPECT_EQ(Send(), "ac");
    Unregister(c);
    // The dead registration sits at priority 0, before the place the walk had reached, and c's
    // arrival during the send did not clear it. It therefore counts until the next send comes
    // across it.
    EXPECT_TRUE(manager.HasObservers());
    EXPECT_EQ(Send(), "");
    EXPECT_FALSE(manager.HasObservers());
}

TEST_F(RegisteredObservers, ThatThrowAStandardExceptionEndTheSendAndNothingElse) {
    Register(a);
    Register(b);
    Register(c, kLoad);
    a.SetReaction([&] {
        // Removing c in the reaction that throws shows that clean-up also happens when a send ends
        // by exception. If c's registration stayed behind, the last HasObservers() in this test
        // would be true.
        Unregister(c, kLoad);
        throw std::runtime_error("jam");
    });
    EXPECT_THROW(Send(), std::runtime_error);
    EXPECT_THAT(b.Heard(), IsEmpty());

    a.SetReaction([&] { Unregister(a); });
    b.SetReaction([&] { Unregister(b); });
    EXPECT_EQ(Send(), "ab");
    EXPECT_FALSE(manager.HasObservers());
}

TEST_F(RegisteredObservers, ThatThrowAnythingElseLoseThatRegistration) {
    Register(a, EVENT_ANY);
    Register(a, kLoad);
    Register(b, EVENT_ANY);
    // An int is not a std::exception, so the send swallows it and goes on to b. The wildcard
    // registration that threw is dropped, hence "b" the second time, but a's separate kLoad
    // registration is untouched and still hears the third send.
    a.SetReaction([] { throw 1; });
    EXPECT_EQ(Send(kAdd), "ab");
    EXPECT_EQ(Send(kAdd), "b");
    EXPECT_EQ(Send(kLoad), "ab");
}

TEST_F(RegisteredObservers, OfAManagerHearWhatThatManagerHears) {
    ObserverManagerWithNotificationBundling source("Source", /*hashedLookup=*/true);
    source.RegisterObserver(manager.GetObserverRef(0), EventObserverSubject(kLoad));
    // At priority 0 the manager hears kLoad at once, while this registration waits for
    // NotifyObservers() and gets one bundle. The manager passes the bundle on one notification at
    // a time, in event order, so the log reads LOAD, then ADD, LOAD.
    source.RegisterObserver(manager.GetObserverRef(1), EventObserverSubject(EVENT_ANY));
    Register(a, EVENT_ANY);

    source.SendNotification(EventNotification(kLoad));
    source.SendNotification(EventNotification(kAdd));
    source.NotifyObservers();
    EXPECT_THAT(log, ElementsAre("a: EVENT_DRIVER_UI_LOAD", "a: EVENT_DRIVER_UI_ADD", "a: EVENT_DRIVER_UI_LOAD"));
}

TEST_F(RegisteredObservers, AreFoundWithoutAUsefulHashWhenTheLookupIsNotHashed) {
    struct BadlyHashed : EventObserverSubject {
        using EventObserverSubject::EventObserverSubject;
        // A constant says nothing about the event, so a lookup relying on hashes could miss a's
        // registration. The unhashed manager has to find it by comparing subjects.
        std::uint32_t GetHashValue() const override { return 1; }
    };
    ObserverManager unhashed("Unhashed", /*hashedLookup=*/false);
    unhashed.RegisterObserver(a.GetObserverRef(1), EventObserverSubject(kAdd));
    unhashed.RegisterObserver(b.GetObserverRef(1), EventObserverSubject(kLoad));
    unhashed.SendNotification(EventNotification(kAdd), BadlyHashed(kAdd), /*immediateOnly=*/false);
    EXPECT_THAT(log, ElementsAre("a: EVENT_DRIVER_UI_ADD"));
}

/// An observer that makes what it hears untrue: those after it in the send hear only what is true now.
TEST_F(RegisteredObservers, ARevisedSendReachesTheRestAsItsReplacement) {
    Register(a, kAdd, 1);
    Register(b, kAdd, 2);
    Register(c, kAdd, 3);
    Register(a, kLoad, 1);
    Register(c, kLoad, 3);
    const auto reviseTo = [this](std::optional<EventEnum> replacement) {
        return [this, replacement] {
            manager.ReviseSendsInProgress([&](const Notification&, std::unique_ptr<Notification>& instead) {
                // Returning true with instead left empty ends the send for those still waiting,
                // which gives "ab" below.
                if (replacement) {
                    instead = std::make_unique<EventNotification>(*replacement);
                }
                return true;
            });
        };
    };

    b.SetReaction(reviseTo(std::nullopt));
    EXPECT_EQ(Send(kAdd), "ab");
    b.SetReaction(reviseTo(kLoad));
    // a and b hear kAdd, then b's revision turns the rest of the send into kLoad. That goes to the
    // observers of kLoad from the start, so a hears again although it precedes b, and c hears
    // kLoad in place of kAdd.
    EXPECT_EQ(Send(kAdd), "abac");
    b.SetReaction(RecordingObserver::Reaction{});
    EXPECT_EQ(Send(kAdd), "abc");
}

}  // namespace
}  // namespace orvane
