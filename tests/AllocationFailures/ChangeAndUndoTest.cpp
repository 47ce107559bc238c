#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "Testing/FailingAllocation.h"
#include "Testing/SettingsFixture.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"

namespace orvane {
namespace {

/// The two-sided job before the change.
constexpr const char* kBefore = "stationery, two-sided-long-edge, automatic";
/// What the printer's rule for envelopes makes of a two-sided job, and what undoing the envelopes gives back.
constexpr const char* kChangedAndUndone =
    "envelope, one-sided, top; undone: stationery, two-sided-long-edge, automatic";

/// The value, or else the default.
std::string Text(const OptionFeatureRef& option) {
    ValueId value;
    option.GetValue(value);
    return value.GetAsSemtraString().ToUtf8();
}

/// A two-sided job on a host that records what can be undone, to which the user gives envelopes.
class ChangeAndUndo : public testing::Test {
protected:
    ChangeAndUndo() { Restart(); }

    void Restart() {
        m_host.reset();
        m_host = std::make_unique<example::OfficePrinterHost>();
        m_started = Job();
        Choose(SettingIdentifier(FEAT_SIDES_IMAGED), VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    }

    /// The job as the host started, before the two sides were chosen.
    const std::string& Started() const { return m_started; }

    /// The job after every change there is to undo is undone.
    std::string UndoEverything() {
        while (m_host->CanUndo()) {
            UndoIt();
        }
        return Job();
    }

    /// The job after the change and after its undo.
    std::string ChangeAndUndoIt() {
        std::string changed = ChangeIt();
        return changed + "; undone: " + UndoIt();
    }

    /// The job after the user gives envelopes.
    std::string ChangeIt() {
        Choose(SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE), VAL_MEDIA_TYPE_ENVELOPE);
        return Job();
    }

    /// The job after the last change is undone.
    std::string UndoIt() {
        m_host->UndoLastTransaction();
        m_host->NotifyObservers();
        return Job();
    }

    /// Delivers what a failure left staged and undoes a change that it left in place, and answers the job then.
    std::string UndoWhatTheFailureLeft() {
        m_host->NotifyObservers();
        if (Job() != kBefore && m_host->CanUndo()) {
            m_host->UndoLastTransaction();
            m_host->NotifyObservers();
        }
        return Job();
    }

    void Choose(const SettingIdentifier& setting, tagValueEnum value) {
        m_host->GetOptionFeature(setting).SetValue(ValueId(value));
        m_host->NotifyObservers();
    }

    /// Every setting of the job, as stored.
    std::string Stored() { return Show(m_host->GetCurrentSettings()); }

    std::string Job() {
        return Text(m_host->GetOptionFeature(SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE))) + ", " +
               Text(m_host->GetOptionFeature(FEAT_SIDES_IMAGED)) + ", " +
               Text(m_host->GetOptionFeature(FEAT_OUTPUT_DESTINATION));
    }

private:
    std::unique_ptr<example::OfficePrinterHost> m_host;
    std::string m_started;
};

// A failure leaves the job as it was or leaves a change that undo takes back; from there the same change, its rule
// and its undo give what they give without a failure.
TEST_F(ChangeAndUndo, AFailedAllocationReachesTheCallerAndLeavesWhatUndoTakesBack) {
    ASSERT_EQ(ChangeAndUndoIt(), kChangedAndUndone);
    FailEachAllocation([&](std::uint64_t allocation) {
        Restart();
        std::string got;
        std::string result;
        bool hasFailed = false;
        {
            const FailingAllocation failing(allocation);
            got = Caught([&] { result = ChangeAndUndoIt(); });
            hasFailed = failing.HasFailed();
        }
        if (got.empty()) {
            EXPECT_EQ(result, kChangedAndUndone) << "with a failure absorbed";
        } else {
            EXPECT_EQ(got, "std::bad_alloc");
        }
        EXPECT_EQ(ResultOf([&] { return UndoWhatTheFailureLeft(); }), kBefore);
        EXPECT_EQ(ResultOf([&] { return ChangeAndUndoIt(); }), kChangedAndUndone);
        return hasFailed;
    });
}

// A change that runs out of memory as it notes what to undo must not leave behind a note that the undo of the change
// before takes for its own. A change that left nothing leaves the one before to undo, which gives the job as the host
// started; one that stays is the one that undo takes back.
TEST_F(ChangeAndUndo, AFailedChangeLeavesTheChangeBeforeToUndoAsItWas) {
    FailEachAllocation([&](std::uint64_t allocation) {
        Restart();
        bool hasFailed = false;
        {
            const FailingAllocation failing(allocation);
            Caught([&] { Choose(SettingIdentifier(FEAT_SIDES_IMAGED), VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE); });
            hasFailed = failing.HasFailed();
        }
        const bool leftNothing = Job() == kBefore;
        EXPECT_EQ(ResultOf([&] { return UndoEverything(); }), leftNothing ? Started() : std::string(kBefore));
        return hasFailed;
    });
}

// The same for a change that the printer's rules take further. A failure that takes back all it changed, the collection
// that it had made for the media among it, leaves the sides to undo; one that leaves a change leaves that to undo.
TEST_F(ChangeAndUndo, AFailedChangeWithItsRulesLeavesTheChangeBeforeToUndoAsItWas) {
    FailEachAllocation([&](std::uint64_t allocation) {
        Restart();
        const std::string before = Stored();
        bool hasFailed = false;
        {
            const FailingAllocation failing(allocation);
            Caught([&] { ChangeIt(); });
            hasFailed = failing.HasFailed();
        }
        const bool leftNothing = Stored() == before;
        EXPECT_EQ(ResultOf([&] { return UndoIt(); }), leftNothing ? Started() : std::string(kBefore));
        if (!leftNothing) {
            EXPECT_EQ(Stored(), before);
        }
        return hasFailed;
    });
}

// The undo puts back what the rule wrote and tells the rules' states so. A notice of that which runs out of memory on
// its way, before any observer has it or while it is staged for one, must not leave a state believing the rule's value
// still there, or the rule, given envelopes again, finds nothing to write.
TEST_F(ChangeAndUndo, AnUndoThatCannotTellOfAllItPutsBackLeavesTheRuleToRunAgain) {
    FailEachAllocation([&](std::uint64_t allocation) {
        Restart();
        EXPECT_EQ(ChangeIt(), "envelope, one-sided, top");
        bool hasFailed = false;
        {
            const FailingAllocation failing(allocation);
            Caught([&] { UndoIt(); });
            hasFailed = failing.HasFailed();
        }
        EXPECT_EQ(ResultOf([&] { return UndoWhatTheFailureLeft(); }), kBefore);
        EXPECT_EQ(ResultOf([&] { return ChangeAndUndoIt(); }), kChangedAndUndone);
        return hasFailed;
    });
}

}  // namespace
}  // namespace orvane
