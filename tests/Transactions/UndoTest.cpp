/*
 * Tests what undoing restores and which notifications it sends. The fixture sets copies=1 and two
 * page exceptions with 10 and 11 before recording starts, then attaches m_observer. A typical test
 * edits, calls HeardOnUndo and compares the lines that the undo alone caused; the last ones undo
 * while notifications are held back, while observers fail, and while an observer writes.
 */
#include <stdexcept>

#include "Transactions/TransactionFixture.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Notifications/DisableSettingsNotifications.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

SettingIdentifier CopiesOfException(std::uint32_t index) {
    return {FEAT_PAGE_EXCEPTION, index, FEAT_COPIES};
}

class Undoing : public TransactionFixture {
protected:
    Undoing() {
        m_settings.SetIntegerValue(FEAT_COPIES, 1);
        m_settings.SetIntegerValue(CopiesOfException(0), 10);
        m_settings.SetIntegerValue(CopiesOfException(1), 11);
        m_manager->StartRecording();
        ObserveAll(m_observer);
    }

    RecordingObserver::Lines HeardOnUndo() {
        // Drops what the edits caused. No Flush follows the Undo, so the undo has to deliver its
        // notifications by itself.
        m_observer.TakeHeard();
        Undo();
        return m_observer.TakeHeard();
    }

    RecordingObserver m_observer;
};

TEST_F(Undoing, RestoresAScalarTogetherWithANewSettingBesideIt) {
    Transact([&] {
        m_settings.SetIntegerValue(FEAT_COPIES, 2);
        m_settings.SetIntegerValue(FEAT_COPIES, 3);
        m_settings.SetIntegerValue({FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT}, 80);
    });
    // Two writes of copies give one line. FEAT_JOB is named because the media collection, new at
    // the top level, goes away again; a changed scalar alone does not bring it.
    EXPECT_THAT(HeardOnUndo(),
                UnorderedElementsAre("FEAT_JOB VALUE_CHANGED", "FEAT_COPIES VALUE_CHANGED",
                                     "FEAT_MEDIA_COL VALUE_CHANGED", "FEAT_MEDIA_COL/FEAT_MEDIA_WEIGHT VALUE_CHANGED"));
    EXPECT_EQ(Show(m_settings), "{copies=1, page-overrides=[{copies=10}, {copies=11}]}");
}

TEST_F(Undoing, SaysNothingOfItemsThatAreGone) {
    Transact([&] {
        Write(CopiesOfException(2), 12);
        Write(CopiesOfException(2), 13);
        Write(CopiesOfException(1), 14);
    });
    // Item 2 came with the transaction and goes with it, so the line for the list has to speak for
    // it. Item 1 remains, and its member is named.
    EXPECT_THAT(HeardOnUndo(), UnorderedElementsAre("FEAT_PAGE_EXCEPTION VALUE_CHANGED",
                                                    "FEAT_PAGE_EXCEPTION[1]/FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(Undoing, NamesARenumberedItemByItsNewPosition) {
    Transact([&] { m_settings.DeleteValue({FEAT_PAGE_EXCEPTION, 0}); });
    // Deleting item 0 moved the item with 11 to position 0, so this writes 12 over the 11.
    Write(CopiesOfException(0), 12);
    EXPECT_THAT(HeardOnUndo(), ElementsAre("FEAT_PAGE_EXCEPTION[0]/FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(Undoing, ReportsTheMembersOfACollectionThatIsSpecifiedAgain) {
    Write({FEAT_FRONT_COVER, FEAT_COPIES}, 2);
    // The transaction does not write copies, yet the undo names it, since its parent is specified
    // again.
    Transact([&] { m_settings.SetIsSpecified(FEAT_FRONT_COVER, false); });
    EXPECT_THAT(HeardOnUndo(),
                UnorderedElementsAre("FEAT_FRONT_COVER VALUE_CHANGED", "FEAT_FRONT_COVER PARENT_SPECIFIED_OR_CREATED",
                                     "FEAT_FRONT_COVER/FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(Undoing, ReportsTheMembersOfACollectionThatWasAddedWhole) {
    ListOfAttributes collection;
    collection.AddAttribute(FeatureId(FEAT_COPIES), IntegerValue(2).Clone());
    // The collection enters the tree with its member already in it, so copies had no write of its
    // own; the undo names it all the same.
    Transact(
        [&] { m_settings.GetAttributes().AddAttribute(FeatureId(FEAT_FINISHINGS_COLLECTION), collection.Clone()); });
    EXPECT_THAT(HeardOnUndo(),
                UnorderedElementsAre("FEAT_JOB VALUE_CHANGED", "FEAT_FINISHINGS_COLLECTION VALUE_CHANGED",
                                     "FEAT_FINISHINGS_COLLECTION/FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(Undoing, ReportsTheMembersThatAnImportIntoACoverHadReplaced) {
    Write({FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT}, 80);
    Transact([&] { m_settings.CopyValue({FEAT_PAGE_EXCEPTION, 0}, FEAT_FRONT_COVER); });
    // The copy brings copies=10 into the cover and drops its media collection. Undoing names what
    // goes and, down to the weight, what comes back.
    EXPECT_THAT(HeardOnUndo(),
                UnorderedElementsAre("FEAT_FRONT_COVER VALUE_CHANGED", "FEAT_FRONT_COVER/FEAT_COPIES VALUE_CHANGED",
                                     "FEAT_FRONT_COVER/FEAT_MEDIA_COL VALUE_CHANGED",
                                     "FEAT_FRONT_COVER/FEAT_MEDIA_COL/FEAT_MEDIA_WEIGHT VALUE_CHANGED"));
}

TEST_F(Undoing, LeavesAStatusFeatureAlone) {
    Write(FEAT_MEDIA_COL_DATABASE_CHANGE_COUNTER, 1);
    Transact([&] {
        m_settings.SetIntegerValue(FEAT_MEDIA_COL_DATABASE_CHANGE_COUNTER, 2);
        m_settings.SetIntegerValue(FEAT_COPIES, 2);
    });
    EXPECT_THAT(HeardOnUndo(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));
    EXPECT_EQ(Show(m_settings, FEAT_MEDIA_COL_DATABASE_CHANGE_COUNTER), "2");
}

TEST_F(Undoing, IgnoresSuppressionAndDeferralButWaitsForAMassSet) {
    Write(FEAT_COPIES, 2);
    const SettingsNotificationsDeferrer deferrer(m_settings.GetSettingsContext());
    const DisableSettingsNotifications silence(m_settings.GetSettingsContext());
    m_changes.DisableObserverNotification();
    EXPECT_THAT(HeardOnUndo(), IsEmpty());

    // The deferrer and the silence are still in force here, so it was the switch on m_changes that
    // had held the line back.
    m_changes.EnableObserverNotification();
    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(Undoing, AnObserversFailureLeavesRecordingAndFlushingOn) {
    for (const std::uint32_t priority : {OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION, OBSERVER_PRIORITY_DELAYED}) {
        Write(FEAT_COPIES, 2);
        {
            // Lives just for this block, so that it fails one undo and the write and undo after it
            // run without it.
            RecordingObserver failing;
            failing.SetReaction([] { throw std::runtime_error("observer"); });
            ObserveAll(failing, priority);
            EXPECT_THROW(Undo(), std::runtime_error);
        }
        EXPECT_EQ(Show(m_settings, FEAT_COPIES), "1");
        EXPECT_FALSE(CanUndo());

        Write(FEAT_COPIES, 3);
        EXPECT_THAT(HeardOnUndo(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));
    }
}

TEST_F(Undoing, WhatAnObserverWritesMeanwhileStaysAndLaterEditsOfItAreRecorded) {
    Write(FEAT_COPIES, 2);
    m_observer.SetReaction([&] {
        // Disarmed first, since the observer also hears its own write.
        m_observer.SetReaction([] {});
        Write(CopiesOfException(2), 12);
        Undo();
    });
    Undo();
    EXPECT_FALSE(CanUndo());

    // The 12 was written during the undo and left no step behind. This 13 does leave one, so
    // undoing it gives 12 again.
    Write(CopiesOfException(2), 13);
    Undo();
    EXPECT_EQ(Show(m_settings), "{copies=1, page-overrides=[{copies=10}, {copies=11}, {copies=12}]}");
}

}  // namespace
}  // namespace orvane
