/*
 * Checks events, which reach their observers during ProcessEventNotification itself, without a
 * later call to deliver them. Observers register for one event or for EVENT_ANY with a priority,
 * and a shared log records who heard what and in which order. The other tests compare
 * notifications with each other and assign one to another, without a manager.
 */
#include "orvane/Notifications/EventObserverManager.h"

#include <gmock/gmock.h>

#include "Testing/RecordingObserver.h"

namespace orvane {
namespace {

using testing::ElementsAre;

TEST(Events, ArriveAtOnceWithTheirSettingAndParameter) {
    EventObserverManager manager("Events");
    // The log has a second use: its address is the parameter sent with the events, so the reaction
    // can tell that the very same pointer arrives.
    RecordingObserver::Lines log;
    RecordingObserver any("any", log);
    RecordingObserver exact("exact", log);
    manager.RegisterObserver(any, EVENT_ANY, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    manager.RegisterObserver(exact, EVENT_DRIVER_UI_ADD, OBSERVER_PRIORITY_EVENT_DELAYED);
    // Casting to a reference throws if the notification is of another type, so a wrong type cannot
    // go unnoticed.
    exact.SetReaction(
        [&](const INotification& event) { EXPECT_EQ(dynamic_cast<const EventNotification&>(event).GetParam(), &log); });

    // The observer of the exact event hears it before the wildcard observer, although it
    // registered later and with the delayed priority.
    manager.ProcessEventNotification(EventWithFeatureNotification(EVENT_DRIVER_UI_ADD, FEAT_COPIES, &log));
    manager.UnregisterObserver(any, EVENT_ANY, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    // The second argument decides who is told, the notification what they hear. The observer of
    // EVENT_DRIVER_UI_ADD therefore logs a load event, and the wildcard observer, just removed,
    // logs nothing.
    manager.ProcessEventNotification(EventNotification(EVENT_DRIVER_UI_LOAD, &log), EVENT_DRIVER_UI_ADD);
    EXPECT_THAT(log, ElementsAre("exact: EVENT_DRIVER_UI_ADD FEAT_COPIES", "any: EVENT_DRIVER_UI_ADD FEAT_COPIES",
                                 "exact: EVENT_DRIVER_UI_LOAD"));
}

TEST(Events, OrderByEventThenBySettingAndBeforeFeatureChanges) {
    const EventWithFeatureNotification cancel(EVENT_DRIVER_UI_MAIN_CANCEL, FEAT_MEDIA_TYPE);
    const EventNotification plain(EVENT_DRIVER_UI_DEFAULT);
    const EventWithFeatureNotification copies(EVENT_DRIVER_UI_DEFAULT, FEAT_COPIES);
    const EventWithFeatureNotification color(EVENT_DRIVER_UI_DEFAULT, FEAT_MEDIA_COLOR);
    const FeatureChangeNotification change(SETTINGS_CURRENT, FEAT_COPIES, FEAT_CHANGE_VALUE_CHANGED);
    // The event decides first, then the setting, with a plain event before the same event with a
    // setting. A feature change follows all events although its setting also occurs among them.
    const Notification* const ascending[] = {&cancel, &plain, &copies, &color, &change};
    // The loops take references to the array's own entries because their addresses serve as
    // positions below. Copies would have addresses that say nothing about the order.
    for (const auto& left : ascending) {
        for (const auto& right : ascending) {
            SCOPED_TRACE(RecordingObserver::Describe(*left) + " against " + RecordingObserver::Describe(*right));
            // Comparing with a clone keeps equality from resting on both sides being the same
            // object.
            EXPECT_EQ(left->LessThan(*right->Clone()), &left < &right);
            EXPECT_EQ(left->IsEqual(*right->Clone()), &left == &right);
        }
    }
}

TEST(Events, KeepTheirOwnParameterWhenAssignedTo) {
    int mine = 0;
    int theirs = 0;
    EventWithFeatureNotification event(EVENT_DRIVER_UI_ADD, FEAT_COPIES, &mine);
    // Assignment takes over the event and the setting but leaves the parameter pointer alone, so
    // the event still points to mine afterwards.
    event = EventWithFeatureNotification(EVENT_ANY, FEAT_MEDIA_TYPE, &theirs);
    EXPECT_EQ(RecordingObserver::Describe(event), "EVENT_ANY FEAT_MEDIA_TYPE");
    EXPECT_TRUE(event.HasWildcards());
    EXPECT_EQ(event.GetParam(), &mine);
}

}  // namespace
}  // namespace orvane
