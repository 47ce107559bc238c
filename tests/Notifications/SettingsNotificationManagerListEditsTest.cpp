/*
 * Checks that pending changes to list items still point at the right item when the list is edited
 * before observers are told. The fixture reports one distinguishable change per item, applies a
 * deletion or reordering, flushes and compares the indexes heard, once with the changes staged in
 * the observer manager and once with them deferred. A second observer listens for the events that
 * announce an edit.
 */
#include <functional>
#include <string>
#include <vector>

#include "Notifications/NotificationManagerFixture.h"
#include "orvane/Notifications/DisableSettingsNotifications.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

constexpr tagFeatureEnum kList = FEAT_PAGE_EXCEPTION;
/// Each item of the list is told from the others by the member that has changed in it.
constexpr tagFeatureEnum kMembers[] = {FEAT_COPIES, FEAT_SIDES_IMAGED, FEAT_MS_ORIENTATION, FEAT_MEDIA_COL,
                                       FEAT_MEDIA_COLOR};
constexpr std::uint32_t kItemCount = std::size(kMembers);

std::vector<ListOfValuesItemId> Items(std::initializer_list<std::uint32_t> indexes) {
    return std::vector<ListOfValuesItemId>(indexes.begin(), indexes.end());
}

// Each pair holds an old position and a new one, so {2, 0} takes item 2 to the front.
std::vector<SettingsNotificationManager::ItemMove> Moves(
    std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> moves) {
    return std::vector<SettingsNotificationManager::ItemMove>(moves.begin(), moves.end());
}

class ListEdits : public NotificationManagerFixture {
protected:
    ListEdits() {
        // The manager drops reports while nobody observes, so this has to precede them.
        Observe(m_observer, {{kList, FEAT_ANY}});
        m_events.RegisterObserver(m_eventObserver, EventObserverSubject(EventId(EVENT_ANY)),
                                  OBSERVER_PRIORITY_EVENT_DEFAULT);
    }

    /// Changes every item, makes the edit, and expects these old items at the positions 0, 1, ... afterwards.
    void ExpectOrderAfter(const std::function<void()>& edit, std::initializer_list<int> oldItems) {
        std::vector<std::string> expected;
        for (const int oldItem : oldItems) {
            // The size is read before the push and so serves as the new index: for {0, 2, 4} the
            // second round describes position 1 with kMembers[2], FEAT_MS_ORIENTATION.
            expected.push_back(RecordingObserver::Describe({kList, expected.size(), kMembers[oldItem]}) +
                               " VALUE_CHANGED");
        }

        ReportEveryItem();
        edit();
        EXPECT_THAT(Flush(), UnorderedElementsAreArray(expected)) << "staged";

        // The edit must also renumber what is still held back. The stop has to precede the flush,
        // because deferral lives until the function ends and nothing is released while it is open.
        SettingsNotificationsDeferrer deferral(m_manager);
        ReportEveryItem();
        edit();
        deferral.StopDeferringNotifications();
        EXPECT_THAT(Flush(), UnorderedElementsAreArray(expected)) << "deferred";
    }

    void ReportEveryItem() {
        for (std::uint32_t item = 0; item < kItemCount; ++item) {
            Report({kList, item, kMembers[item]});
        }
    }

    void Delete(std::initializer_list<std::uint32_t> indexes, const SettingIdentifier& list = kList) {
        m_manager.UpdateListOfValuesNotificationsDueToDeletedItems(list, Items(indexes), kItemCount);
    }
    void DeleteAll() { m_manager.UpdateListOfValuesNotificationsDueToAllItemsDeleted(kList, kItemCount); }
    void Move(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> moves) {
        m_manager.UpdateListOfValuesNotificationsDueToReorderedItems(kList, Moves(moves));
    }

    RecordingObserver m_eventObserver;
};

TEST_F(ListEdits, ADeletionDropsTheItemsChangesAndMovesTheLaterOnesUp) {
    ExpectOrderAfter([&] { Delete({1, 3}); }, {0, 2, 4});
    // Order and repeats do not matter: item 2 loses 0 and 1 before it and lands at 0, item 4 loses
    // 0, 1 and 3 and lands at 1. Counting the second 3 as well would put item 4 at 0.
    ExpectOrderAfter([&] { Delete({3, 0, 3, 1}); }, {2, 4});
    ExpectOrderAfter([&] { Delete({4}); }, {0, 1, 2, 3});
    ExpectOrderAfter([&] { Delete({4, 3}); }, {0, 1, 2});
    ExpectOrderAfter([&] { Delete({4, 2}); }, {0, 1, 3});
    ExpectOrderAfter([&] { DeleteAll(); }, {});
}

TEST_F(ListEdits, ChangesFollowTheirReorderedItems) {
    ExpectOrderAfter([&] { Move({{0, 2}, {2, 0}}); }, {2, 1, 0, 3, 4});
    // Item 0 is listed twice. The first pair wins, so it goes to 1 and {0, 4} has no effect.
    ExpectOrderAfter([&] { Move({{0, 1}, {1, 2}, {2, 0}, {0, 4}}); }, {2, 0, 1, 3, 4});
}

// Both moves must start from the old positions. Done one after the other, the first would turn [0]
// into [1] beside the equal change already there, and one of the two would be lost.
TEST_F(ListEdits, TwoItemsWithTheSameChangeSwapWithoutMerging) {
    Report({kList, 0, FEAT_SIDES_IMAGED});
    Report({kList, 1, FEAT_SIDES_IMAGED});
    Move({{0, 1}, {1, 0}});
    EXPECT_THAT(Flush(), UnorderedElementsAre("FEAT_PAGE_EXCEPTION[0]/FEAT_SIDES_IMAGED VALUE_CHANGED",
                                              "FEAT_PAGE_EXCEPTION[1]/FEAT_SIDES_IMAGED VALUE_CHANGED"));
}

TEST_F(ListEdits, OnlyTheEditedListOfThisInstanceIsTouched) {
    ExpectOrderAfter([&] { Delete({0}, {kList, 1}); }, {0, 1, 2, 3, 4});

    SettingsNotificationManager defaults(SETTINGS_DEFAULT, m_changes, m_events);
    defaults.ReportSettingChange({kList, 0, FEAT_SIDES_IMAGED}, FEAT_CHANGE_VALUE_CHANGED);
    defaults.ReportSettingChange({kList, 1, FEAT_COPIES}, FEAT_CHANGE_VALUE_CHANGED);
    // Both managers stage into m_changes, so the edit must tell their changes apart by instance.
    // Those of the default settings keep 0 and 1.
    Delete({0});
    EXPECT_THAT(Flush(), UnorderedElementsAre("FEAT_PAGE_EXCEPTION[0]/FEAT_SIDES_IMAGED VALUE_CHANGED in DEFAULT",
                                              "FEAT_PAGE_EXCEPTION[1]/FEAT_COPIES VALUE_CHANGED in DEFAULT"));

    Report({SettingIdentifier(kList, 0), FEAT_EXCEPTION_PAGE_RANGE, 1});
    Report({SettingIdentifier(kList, 1), FEAT_EXCEPTION_PAGE_RANGE, 1});
    // The outer list has no index here, which stands for item 0. The range at [0] therefore moves
    // from 1 to 0, while the one in exception 1 keeps its index.
    Delete({0}, {kList, FEAT_EXCEPTION_PAGE_RANGE});
    EXPECT_THAT(Flush(), UnorderedElementsAre("FEAT_PAGE_EXCEPTION[0]/FEAT_EXCEPTION_PAGE_RANGE[0] VALUE_CHANGED",
                                              "FEAT_PAGE_EXCEPTION[1]/FEAT_EXCEPTION_PAGE_RANGE[1] VALUE_CHANGED"));
}

TEST_F(ListEdits, WhatAnObserverDefersOnHearingOfAMoveIsNotMovedAgain) {
    RecordingObserver immediate;
    Report({kList, 2, FEAT_SIDES_IMAGED});
    Observe(immediate, {{kList, 1, FEAT_SIDES_IMAGED}}, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    // The deletion restages [2] as [1], and this observer answers by deferring a change of the new
    // item 1. Renumbering deferred changes after that point would shift it to 0.
    immediate.SetReaction([&] { Report({kList, 1, FEAT_COPIES}); });
    {
        const SettingsNotificationsDeferrer deferral(m_manager);
        Delete({0});
    }
    EXPECT_THAT(Flush(), ElementsAre("FEAT_PAGE_EXCEPTION[1]/FEAT_SIDES_IMAGED VALUE_CHANGED",
                                     "FEAT_PAGE_EXCEPTION[1]/FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(ListEdits, TheEventsCarryTheItems) {
    // The parameter is an untyped pointer, so the cast must name the exact vector type of the
    // event. DeleteAll passes just a count, yet the event lists the indexes 0 to 4.
    m_eventObserver.SetReaction([](const INotification& event) {
        const void* items = dynamic_cast<const EventNotification&>(event).GetParam();
        EXPECT_EQ(*static_cast<const std::vector<ListOfValuesItemId>*>(items), Items({0, 1, 2, 3, 4}));
    });
    DeleteAll();
    m_eventObserver.SetReaction([](const INotification& event) {
        const void* moves = dynamic_cast<const EventNotification&>(event).GetParam();
        EXPECT_EQ(*static_cast<const std::vector<SettingsNotificationManager::ItemMove>*>(moves), Moves({{0, 1}}));
    });
    Move({{0, 1}});
    EXPECT_THAT(m_eventObserver.Heard(), ElementsAre("EVENT_SETTINGS_LIST_ITEMS_DELETED FEAT_PAGE_EXCEPTION",
                                                     "EVENT_SETTINGS_LIST_ITEMS_REORDERED FEAT_PAGE_EXCEPTION"));
}

TEST_F(ListEdits, OnlyEditsOfTheCurrentSettingsAreAnnounced) {
    SettingsNotificationManager defaults(SETTINGS_DEFAULT, m_changes, m_events);
    defaults.UpdateListOfValuesNotificationsDueToDeletedItems(kList, Items({0}), kItemCount);
    defaults.UpdateListOfValuesNotificationsDueToReorderedItems(kList, Moves({{0, 1}, {1, 0}}));
    // This edit and the next belong to the current settings yet stay silent: one concerns a list
    // of supported values, the other deletes nothing.
    Delete({0}, {FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES});
    Delete({});
    EXPECT_THAT(m_eventObserver.Heard(), IsEmpty());
}

// Applied, the edits would drop the staged change, move it to 0 or move it to 2. It is reported
// before the silence starts, since a suppressed report is lost.
TEST_F(ListEdits, SuppressedEditsRenumberNothingButAreAnnouncedUnlessTheyEmptyTheList) {
    Report({kList, 1, FEAT_SIDES_IMAGED});
    {
        const DisableSettingsNotifications silence(m_manager);
        DeleteAll();
        Delete({0});
        Move({{1, 2}, {2, 1}});
    }
    EXPECT_THAT(Flush(), ElementsAre("FEAT_PAGE_EXCEPTION[1]/FEAT_SIDES_IMAGED VALUE_CHANGED"));
    EXPECT_THAT(m_eventObserver.Heard(), ElementsAre("EVENT_SETTINGS_LIST_ITEMS_DELETED FEAT_PAGE_EXCEPTION",
                                                     "EVENT_SETTINGS_LIST_ITEMS_REORDERED FEAT_PAGE_EXCEPTION"));
}

}  // namespace
}  // namespace orvane
