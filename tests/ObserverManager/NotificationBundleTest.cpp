/*
 * Checks that a bundle acts as an ordered set of notifications: duplicates merge, reading follows
 * the order of the event numbers, comparison is lexicographic, and removal leaves a clone as it
 * was. Bundle() makes a bundle from a list of events and Read() turns a delivery back into such a
 * list, so most checks come down to comparing short event sequences.
 */
#include "orvane/ObserverManager/NotificationBundle.h"

#include <initializer_list>
#include <vector>

#include <gmock/gmock.h>

#include "orvane/Notifications/EventNotification.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using testing::ElementsAre;

// In the order of their numbers.
constexpr EventEnum kOk = EVENT_DRIVER_UI_MAIN_OK;
constexpr EventEnum kAdd = EVENT_DRIVER_UI_ADD;
constexpr EventEnum kLoad = EVENT_DRIVER_UI_LOAD;

NotificationBundle Bundle(std::initializer_list<EventEnum> events) {
    NotificationBundle bundle;
    for (const EventEnum event : events) {
        bundle.AddNotification(EventNotification(event));
    }
    return bundle;
}

std::vector<EventEnum> Read(const INotification& delivery) {
    std::vector<EventEnum> events;
    ForEachNotification<EventNotification>(
        delivery, [&](const EventNotification& event) { events.push_back(event.GetEventId().GetEventEnum()); });
    return events;
}

TEST(NotificationBundle, HoldsEachNotificationOnceInTheirOwnOrder) {
    const NotificationBundle bundle = Bundle({kLoad, kOk, kLoad, kAdd});
    EXPECT_THAT(Read(bundle), ElementsAre(kOk, kAdd, kLoad));
    EXPECT_EQ(bundle.GetNumberOfNotifications(), 3u);
    EXPECT_TRUE(bundle == Bundle({kAdd, kLoad, kOk}));
    EXPECT_FALSE(bundle == Bundle({kOk, kAdd}));
    // Holding just one notification does not make a bundle equal to that notification.
    EXPECT_FALSE(Bundle({kOk}).IsEqual(EventNotification(kOk)));
    EXPECT_FALSE(bundle.HasWildcards());
    EXPECT_TRUE(Bundle({kOk, EVENT_ANY}).HasWildcards());
}

TEST(NotificationBundle, OrdersLexicographically) {
    // An empty bundle is a prefix of any other, so it comes first. {kOk, kAdd, kLoad} precedes the
    // shorter {kOk, kLoad} because kAdd is below kLoad at the second place; length decides only
    // when one is a prefix of the other.
    const NotificationBundle ascending[] = {Bundle({}), Bundle({kOk}), Bundle({kOk, kAdd, kLoad}), Bundle({kOk, kLoad}),
                                            Bundle({kAdd})};
    for (const NotificationBundle& left : ascending) {
        for (const NotificationBundle& right : ascending) {
            // Array position supplies the expected answer, so all 25 pairs are tried, including
            // each bundle against itself, where less-than has to be false.
            EXPECT_EQ(left < right, &left < &right) << &left - ascending << " against " << &right - ascending;
        }
    }
    EXPECT_TRUE(Bundle({}) < EventNotification(kOk));
    // A lone notification compares like a bundle of one: kOk is below kAdd, so the kLoad behind it
    // no longer matters.
    EXPECT_TRUE(Bundle({kOk, kLoad}) < EventNotification(kAdd));
    EXPECT_FALSE(Bundle({kAdd}) < EventNotification(kAdd));
}

TEST(NotificationBundle, DiscardsWithoutTouchingItsClones) {
    NotificationBundle bundle = Bundle({kOk, kAdd, kLoad});
    const auto clone = bundle.Clone();
    const auto isAdd = [](const OrvSharedPtr<Notification>& held) { return held->IsEqual(EventNotification(kAdd)); };

    EXPECT_TRUE(bundle.DiscardAnyMatching(isAdd));
    // The return value tells whether anything was removed; the first call took the only kAdd, so
    // the second finds none.
    EXPECT_FALSE(bundle.DiscardAnyMatching(isAdd));
    EXPECT_THAT(Read(bundle), ElementsAre(kOk, kLoad));
    EXPECT_THAT(Read(*clone), ElementsAre(kOk, kAdd, kLoad));
}

TEST(NotificationBundle, RefusesToBeReadPastItsEnd) {
    const NotificationBundle bundle = Bundle({kOk});
    NotificationBundleIterator iterator = bundle.GetIterator();
    iterator.GetNext();
    EXPECT_FALSE(iterator.MoreNotifications());
    EXPECT_THROW(iterator.GetNext(), CPExceptionIteratorOutOfBounds);
}

}  // namespace
}  // namespace orvane
