/*
 * Checks how the host records writes to the current settings and undoes the last one. A write
 * through a handle opens and closes its own transaction, while an open group gathers several
 * writes into one step; a single step is kept, so a second undo finds nothing. Observers are told
 * when the ability to undo changes. Two tests let an observer throw during a write or an undo, to
 * show that the transactions and the rules stay usable afterwards.
 */
#include <cstdint>
#include <stdexcept>

#include <gmock/gmock.h>

#include "Testing/HostFixture.h"
#include "Testing/RecordingObserver.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Transactions/TransactionScope.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FacadeUndo : public HostFixture {
protected:
    // The result of GetValue is ignored on purpose: an unspecified setting still fills in its
    // default, so this gives 1 before the first write.
    std::int32_t Copies() {
        std::int32_t copies = 0;
        Host().GetIntegerFeature(FEAT_COPIES).GetValue(copies);
        return copies;
    }

    ValueId Sides() { return Host().GetOptionFeature(FEAT_SIDES_IMAGED).GetValue(); }
};

TEST_F(FacadeUndo, TheHostRecordsFromTheStartAndKeepsOnlyTheLastWrite) {
    RecordingObserver undoState;
    Host().RegisterObserver(undoState, EVENT_SETTINGS_UNDO_STATE_CHANGED, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    EXPECT_FALSE(Host().CanUndo());

    Host().GetIntegerFeature(FEAT_COPIES).SetValue(2);
    EXPECT_TRUE(Host().CanUndo());
    // One event, because undo goes from impossible to possible once the first write is closed.
    EXPECT_THAT(undoState.TakeHeard(), ElementsAre("EVENT_SETTINGS_UNDO_STATE_CHANGED"));
    // While a transaction is open nothing can be undone.
    Host().GetIntegerFeature(FEAT_COPIES).SetValue(3);
    // Two events for one write: the ability to undo is lost when the transaction opens and comes
    // back when it closes.
    EXPECT_THAT(undoState.TakeHeard(),
                ElementsAre("EVENT_SETTINGS_UNDO_STATE_CHANGED", "EVENT_SETTINGS_UNDO_STATE_CHANGED"));

    Host().UndoLastTransaction();
    // Only the write of 3 is taken back. The earlier write of 2 was dropped from the record when
    // the next one came, so nothing is left to undo.
    EXPECT_EQ(Copies(), 2);
    EXPECT_FALSE(Host().CanUndo());
    EXPECT_THAT(undoState.TakeHeard(), ElementsAre("EVENT_SETTINGS_UNDO_STATE_CHANGED"));
    // With nothing recorded, an undo is allowed and does nothing: the value stays 2 and no event
    // is sent.
    Host().UndoLastTransaction();
    EXPECT_EQ(Copies(), 2);
    EXPECT_THAT(undoState.Heard(), IsEmpty());
}

TEST_F(FacadeUndo, RecordingAgainChangesNothing) {
    Host().GetIntegerFeature(FEAT_COPIES).SetValue(1);
    // The host records from the start, so this call must not add a second layer of recording. The
    // undo below still takes back just the 3.
    Host().RecordTransactions();
    Host().GetIntegerFeature(FEAT_COPIES).SetValue(2);
    Host().GetIntegerFeature(FEAT_COPIES).SetValue(3);
    Host().UndoLastTransaction();
    EXPECT_EQ(Copies(), 2);
    EXPECT_FALSE(Host().CanUndo());
}

TEST_F(FacadeUndo, AGroupIsUndoneAsOneStep) {
    TransactionScope group(Host().GetOpenGroupTransactionRef());
    Host().GetIntegerFeature(FEAT_COPIES).SetValue(4);
    Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE);
    // Closing with keep makes the two writes one step. Before that the group is still open, and
    // nothing could be undone.
    group.Close(/*keep=*/true);

    Host().UndoLastTransaction();
    EXPECT_EQ(Copies(), 1);
    EXPECT_EQ(Sides(), ValueId(VAL_SIDES_ONE_SIDED));
    EXPECT_FALSE(Host().CanUndo());
}

TEST_F(FacadeUndo, ChangesToTheDefaultsAreNeverRecorded) {
    Host()
        .GetFeaturesFromSettings(Defaults().GetSettings(DEFAULT_SETTINGS_ACTIVE))
        .GetIntegerFeature(FEAT_COPIES)
        .SetValue(5);
    EXPECT_FALSE(Host().CanUndo());
    // The current copies are unspecified, so they read the active default and show 5 although no
    // current setting was written.
    EXPECT_EQ(Copies(), 5);
}

// An observer that fails on hearing of the change must not leave the transaction open.
TEST_F(FacadeUndo, AWriteWhoseObserverFailsCanStillBeUndone) {
    RecordingObserver failing;
    failing.SetReaction([&failing] {
        // Fails on the first delivery only, so the delivery that the undo causes later goes
        // through.
        if (failing.CountDeliveries() == 1) {
            throw std::runtime_error("out of toner");
        }
    });
    Host().RegisterObserver(failing, SETTINGS_CURRENT, SettingIdentifier(FEAT_COPIES),
                            OBSERVER_PRIORITY_FEATURE_DEFAULT);

    // The exception passes through SetValue to the caller, but the value is already written and
    // the transaction must still close as kept.
    EXPECT_THROW(Host().GetIntegerFeature(FEAT_COPIES).SetValue(6), std::runtime_error);
    ASSERT_TRUE(Host().CanUndo());
    Host().UndoLastTransaction();
    EXPECT_EQ(Copies(), 1);
}

// An observer ahead of the rule engine that fails while hearing of the undo ends the send, so the engine never hears
// that the bin the rule for envelopes chose is put back. Given envelopes again, the rule must still choose that bin.
TEST_F(FacadeUndo, AnUndoWhoseObserverFailsLeavesTheRulesToRunAgain) {
    const SettingIdentifier mediaType(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);
    const auto giveEnvelopes = [&] {
        Host().GetOptionFeature(mediaType).SetValue(ValueId(VAL_MEDIA_TYPE_ENVELOPE));
        Host().NotifyObservers();
    };
    // The value, or else the default.
    const auto bin = [&] {
        ValueId value;
        Host().GetOptionFeature(FEAT_OUTPUT_DESTINATION).GetValue(value);
        return value;
    };
    // Shared by reference with the reaction below, so the test can make the observer fail for the
    // undo alone.
    bool isUndoing = false;
    RecordingObserver failing;
    failing.SetReaction([&isUndoing] {
        if (isUndoing) {
            throw std::runtime_error("the panel is busy");
        }
    });
    // This priority puts the observer ahead of the rule engine, so its exception stops the send
    // before the engine's turn.
    Host().RegisterObserver(failing, SETTINGS_CURRENT, SettingIdentifier(FEAT_OUTPUT_DESTINATION),
                            OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);

    giveEnvelopes();
    ASSERT_EQ(bin(), ValueId(VAL_OUTPUT_BIN_TOP));
    isUndoing = true;
    EXPECT_THROW(Host().UndoLastTransaction(), std::runtime_error);
    isUndoing = false;
    // With the observer well again, this delivers what is still pending. The bin then reads its
    // default, so the undo did put the values back although its send failed.
    Host().NotifyObservers();
    ASSERT_EQ(bin(), ValueId(VAL_OUTPUT_BIN_AUTO));

    giveEnvelopes();
    // An engine that still took the bin for chosen from the first time would skip the rule and
    // leave the default here.
    EXPECT_EQ(bin(), ValueId(VAL_OUTPUT_BIN_TOP));
}

TEST_F(FacadeUndo, AWrongHandleOrListPositionFailsByTypeAndLeavesUndoWorking) {
    Host().GetIntegerFeature(FEAT_COPIES).SetValue(2);
    ListOfValuesRef finishings = Host().GetListOfValues(FEAT_FINISHINGS);
    // CreateOptionFeature adds an item to the list, which makes this write the second recorded
    // step, after the copies.
    finishings.CreateOptionFeature().SetValue(VAL_FIN_1_STAPLE_TL);
    EXPECT_THROW((void)Host().GetOptionFeature(FEAT_COPIES), CPExceptionFeatureIsOfADifferentType);
    // The list has one item, at position 0. The failure must neither change the list nor leave a
    // transaction open.
    EXPECT_THROW(finishings.DeleteItem(5), CPExceptionIndexOutOfBounds);
    Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);

    Host().UndoLastTransaction();
    EXPECT_EQ(Sides(), ValueId(VAL_SIDES_ONE_SIDED));
    EXPECT_FALSE(Host().CanUndo());
    // The undo took back the sides alone, as the last successful write; the staple item and the
    // copies written before it remain.
    EXPECT_EQ(finishings.GetNumItems(), 1u);
    EXPECT_EQ(Copies(), 2);
}

}  // namespace
}  // namespace orvane
