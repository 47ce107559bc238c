/*
 * Tests when the transaction manager records, keeps, rolls back and undoes changes, and when it
 * raises the event that undo has become possible or impossible. The fixture writes copies=1 and
 * then starts recording, so 1 is the value an undo can fall back to. Its m_undoButton observes the
 * event and stores what CanUndo says at that moment; some tests swap its reaction to make it fail
 * or to call Undo in the middle of a closing.
 */
#include "orvane/Transactions/TransactionManager.h"

#include <stdexcept>
#include <vector>

#include "Testing/CapturedDiagnostics.h"
#include "Transactions/TransactionFixture.h"
#include "orvane/Transactions/TransactionStatus.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Transactions : public TransactionFixture {
protected:
    Transactions() {
        m_settings.SetIntegerValue(FEAT_COPIES, 1);
        m_events.RegisterObserver(m_undoButton, EventObserverSubject(EVENT_SETTINGS_UNDO_STATE_CHANGED),
                                  OBSERVER_PRIORITY_EVENT_DEFAULT);
        m_undoButton.SetReaction([&] { m_undoStates.push_back(CanUndo()); });
        m_manager->StartRecording();
    }

    std::string Copies() const { return Show(m_settings, FEAT_COPIES); }
    std::vector<bool> TakeUndoStates() { return std::exchange(m_undoStates, {}); }
    std::uint32_t CountBackups(tagFeatureEnum feature) const {
        return m_settings.GetAttributes().FindAttribute(feature)->GetNumberOfPreviousVersionsRecorded();
    }
    void FailOnNextEvent() {
        m_undoButton.SetReaction([&] {
            // Disarms itself before it throws, so one event fails and later ones pass. Undo states
            // are no longer collected from here on.
            m_undoButton.SetReaction([] {});
            throw std::runtime_error("observer");
        });
    }

    RecordingObserver m_undoButton;
    std::vector<bool> m_undoStates;
};

TEST_F(Transactions, NothingIsRecordedBeforeRecordingStarts) {
    CreateManager();
    Write(FEAT_COPIES, 2);
    const auto group = OpenGroup();
    const auto transaction = Open();
    m_settings.SetIntegerValue(FEAT_COPIES, 3);
    // Recording begins with a group and a transaction still open. The changes to 2 and 3 came
    // before it, so closing both with false has nothing to take back.
    m_manager->StartRecording();
    transaction->Close(false);
    group->Close(false);
    Undo();

    EXPECT_EQ(Copies(), "3");
    EXPECT_EQ(CountBackups(FEAT_COPIES), 0U);
    EXPECT_THAT(TakeUndoStates(), IsEmpty());
}

TEST_F(Transactions, TheEventIsRaisedWheneverUndoBecomesPossibleOrImpossible) {
    const auto rolledBack = Open();
    m_settings.SetIntegerValue(FEAT_COPIES, 9);
    // CanUndo is false while a transaction is open, so both states come from this call: true
    // before the changes are taken back, false after.
    rolledBack->Close(false);
    EXPECT_THAT(TakeUndoStates(), ElementsAre(true, false));

    Write(FEAT_COPIES, 2);
    EXPECT_THAT(TakeUndoStates(), ElementsAre(true));
    // Starting again drops the log, hence the false. The write of 2 is then out of reach, so two
    // undos end at 2 and the second raises nothing.
    m_manager->StartRecording();
    Write(FEAT_COPIES, 3);
    EXPECT_THAT(TakeUndoStates(), ElementsAre(false, true));

    Undo();
    Undo();
    EXPECT_THAT(TakeUndoStates(), ElementsAre(false));
    EXPECT_EQ(Copies(), "2");
}

TEST_F(Transactions, AScalarIsBackedUpOnceAndAListAtEveryChangeUntilTheNextTransactionIsKept) {
    constexpr tagFeatureEnum kList = FEAT_PAGES_PER_SUBSET_SEMTRA;
    // Item 0 goes in before the transaction opens and does not count: three appended items make 3
    // backups, three writes of copies make 1.
    m_settings.SetIntegerValue({kList, 0}, 1);
    Transact([&] {
        for (const std::int32_t number : {1, 2, 3}) {
            m_settings.SetIntegerValue(FEAT_COPIES, 10 + number);
            m_settings.SetIntegerValue({kList, number}, number);
        }
    });
    EXPECT_EQ(CountBackups(FEAT_COPIES), 1U);
    EXPECT_EQ(CountBackups(kList), 3U);

    Write(FEAT_COPIES, 2);
    EXPECT_EQ(CountBackups(FEAT_COPIES), 1U);
    EXPECT_EQ(CountBackups(kList), 0U);
}

TEST_F(Transactions, AReferenceClosesOnceAndNeverByBeingDestroyed) {
    // The reference dies at once but leaves its transaction open, so EndTransaction below has to
    // close it.
    Open();
    const auto inner = Open();
    m_settings.SetIntegerValue(FEAT_COPIES, 2);
    inner->Close(true);
    inner->Close(false);
    EXPECT_FALSE(CanUndo());

    m_manager->EndTransaction(true);
    EXPECT_TRUE(CanUndo());
    EXPECT_EQ(Copies(), "2");
}

TEST_F(Transactions, AGroupStaysOpenWhileATransactionInItIs) {
    m_manager->BeginGroupTransaction();
    Write(FEAT_COPIES, 2);
    const auto transaction = Open();
    m_settings.SetIntegerValue(FEAT_COPIES, 3);
    // The transaction inside is still open, so this call does not roll back. The second one does,
    // and takes the kept write of 2 with it.
    m_manager->EndGroupTransaction(false);
    transaction->Close(true);
    EXPECT_EQ(Copies(), "3");

    m_manager->EndGroupTransaction(false);
    EXPECT_EQ(Copies(), "1");
}

TEST_F(Transactions, AScopeKeepsWhatAFailedWriteHasChanged) {
    const auto failHalfWay = [&] {
        m_settings.SetIntegerValue(FEAT_COPIES, 2);
        throw std::logic_error("write");
    };
    const CapturedDiagnostics diagnostics;
    FailOnNextEvent();
    // Both the write and the observer fail. The write's exception has to come out, and its change
    // to 2 must remain as a step that can be undone.
    EXPECT_THROW(Transact(failHalfWay), std::logic_error);
    EXPECT_EQ(Copies(), "2");

    Undo();
    EXPECT_EQ(Copies(), "1");
}

TEST_F(Transactions, AnOpeningThatAnObserverFailsLeavesNothingOpen) {
    Write(FEAT_COPIES, 2);
    FailOnNextEvent();
    // Opening makes undo impossible, which raises the event and meets the armed observer. An
    // opening still counted as open would keep the Undo below from working.
    EXPECT_THROW(Open(), std::runtime_error);
    FailOnNextEvent();
    EXPECT_THROW(OpenGroup(), std::runtime_error);

    Undo();
    EXPECT_EQ(Copies(), "1");
}

TEST_F(Transactions, ARollbackTakesBackItsOwnChangesWhateverAnObserverOfTheEventDoes) {
    Write(FEAT_COPIES, 2);
    const auto meddledWith = Open();
    m_settings.SetIntegerValue(FEAT_COPIES, 3);
    // This Undo runs inside Close(false). Together they may take back just the 3; ending at 1
    // would mean that the earlier write was undone as well.
    m_undoButton.SetReaction([&] { Undo(); });
    meddledWith->Close(false);
    EXPECT_EQ(Copies(), "2");

    const auto failing = Open();
    m_settings.SetIntegerValue(FEAT_COPIES, 4);
    FailOnNextEvent();
    EXPECT_THROW(failing->Close(false), std::runtime_error);
    EXPECT_EQ(Copies(), "2");
    EXPECT_TRUE(CanUndo());
}

TEST_F(Transactions, AnItemThatWasEditedAndThenDeletedLeavesTheLog) {
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 1);
    Write({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 2);
    const auto group = OpenGroup();
    // Removes the item whose edit is in the log, so 3 and 4 go into a new item at position 0. The
    // undo removes that one and does not bring the old one back.
    m_settings.DeleteValue({FEAT_PAGE_EXCEPTION, 0});
    Write({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 3);
    Write({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 4);
    group->Close(true);

    Undo();
    EXPECT_EQ(Show(m_settings, FEAT_PAGE_EXCEPTION), "[]");
}

TEST_F(Transactions, TheManagerAndTheSettingsMayDieInEitherOrder) {
    Write({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 2);
    m_manager.reset();
    m_settings.SetIntegerValue(FEAT_COPIES, 3);
    m_settings.DeleteAllValues(FEAT_PAGE_EXCEPTION);

    std::optional<Settings> shortLived(m_settings);
    m_manager.emplace(*shortLived, m_policies, m_changes, EventProcessor());
    m_manager->StartRecording();
    Transact([&] { shortLived->SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 4); });
    // The settings go first here, while the manager still has a change of theirs on record.
    shortLived.reset();
    m_manager.reset();
    EXPECT_EQ(Show(m_settings), "{copies=3, page-overrides=[]}");
}

TEST(TransactionStatus, DescribesItself) {
    EXPECT_THAT(TransactionStatus().GetDumpDisplayString().ToUtf8(),
                testing::EndsWith("): Transaction is CLOSED with 0 BeginTransaction calls still in play. Expecting to "
                                  "KEEP changes"));
    EXPECT_THAT((TransactionStatus{2, false}.GetDumpDisplayString().ToUtf8()),
                testing::EndsWith("is OPEN with 2 BeginTransaction calls still in play. Expecting to UNDO changes"));
}

}  // namespace
}  // namespace orvane
