/*
 * Drives the example printer host through changes of its settings and checks how the constraint
 * engine answers: rules take effect within a delivery, cycles are counted, replaced values are
 * remembered or forgotten, and feature states follow capabilities and list items. The tests that
 * rely on a rule add it to the test's source first, since the host starts at its first use and
 * takes in the rules then. Values set through a feature reference are checked right after the
 * call. Values set on the settings directly are checked after a delivery, started by
 * NotifyObservers or by the end of a postponement.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Services/EngineHostFixture.h"
#include "Testing/RecordingObserver.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Notifications/EventNotification.h"
#include "orvane/ObserverManager/NotificationPostponerForMassSet.h"

namespace orvane {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const SettingIdentifier kSides(FEAT_SIDES_IMAGED);
const SettingIdentifier kBin(FEAT_OUTPUT_DESTINATION);

/// Two-sided printing cannot go to the top bin. Sides outrank the bin, so the bin gives way.
class EngineHostCycle : public EngineHostFixture {
protected:
    // Has to come before anything that touches the host, such as Choose, Current or EngineHost,
    // because it only fills the source. The first condition is the trigger and the second is what
    // must then hold. The options also accept a bare observer priority, which some tests pass to
    // decide where the rule is queued.
    void StartWithTwoSidedAvoidingTheTopBin(const ConstraintMkIIOptions& options = {}) {
        Source().rules.push_back(Rule(Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE),
                                      Condition(FEAT_OUTPUT_DESTINATION, NOT_EQUAL_TO, VAL_OUTPUT_BIN_TOP), options));
    }

    void Choose(const SettingIdentifier& setting, tagValueEnum value) {
        Host().GetOptionFeature(setting).SetValue(value);
    }

    // Looks into each queue instead of asking whether the map is empty, because a priority can
    // keep its entry after its queue has been worked off. With no queues at all the answer is
    // true.
    bool AreQueuesEmpty() {
        for (const auto& [priority, queue] : EngineHost().GetRunQueues()) {
            if (!queue.IsEmpty()) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(EngineHostCycle, AUserChangeRunsTheRulesWithinTheSameDelivery) {
    StartWithTwoSidedAvoidingTheTopBin();
    Choose(kBin, VAL_OUTPUT_BIN_TOP);
    Choose(kSides, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    // No further notification is sent before these checks, so a rule that waited for a later
    // delivery would still leave the bin at the top.
    EXPECT_EQ(Option(kSides), VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    EXPECT_NE(Option(kBin), VAL_OUTPUT_BIN_TOP);
    EXPECT_TRUE(AreQueuesEmpty());
    EXPECT_TRUE(EngineHost().IsTakingInUserChanges());
}

TEST_F(EngineHostCycle, EveryCycleEndsArmedForTheNext) {
    StartWithTwoSidedAvoidingTheTopBin();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Going back to one-sided lifts the trigger, so the top bin can be chosen again and stays.
        // Without this step the second round would start with the rule already in force.
        Choose(kSides, VAL_SIDES_ONE_SIDED);
        Choose(kBin, VAL_OUTPUT_BIN_TOP);
        EXPECT_EQ(Option(kBin), VAL_OUTPUT_BIN_TOP);
        Choose(kSides, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
        EXPECT_NE(Option(kBin), VAL_OUTPUT_BIN_TOP);
    }
}

TEST_F(EngineHostCycle, ChangesMadeBeforeAnyDeliveryMakeOneCycle) {
    StartWithTwoSidedAvoidingTheTopBin();
    // Asking for the number starts the host, so whatever cycles the start itself takes are already
    // in it. If it is 5 here, the postponed pair must give 6 and the later single choice 7.
    const std::uint32_t firstCycle = EngineHost().GetCycleNumber();
    {
        // Holds back delivery until the block ends. Both changes are then delivered together,
        // which is why they count as one cycle and not two.
        const auto postponed = Host().PostponeNotificationsForMassSet();
        Current().SetOptionValue(kBin, VAL_OUTPUT_BIN_TOP);
        Current().SetOptionValue(kSides, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    }
    EXPECT_NE(Option(kBin), VAL_OUTPUT_BIN_TOP);
    EXPECT_EQ(EngineHost().GetCycleNumber(), firstCycle + 1);

    // The finisher bin already satisfies the test's rule, yet the change still counts as a cycle.
    Choose(kBin, VAL_OUTPUT_BIN_FINISHER);
    EXPECT_EQ(EngineHost().GetCycleNumber(), firstCycle + 2);
}

TEST_F(EngineHostCycle, AnExplicitPriorityIsVisitedInTheDeliveryThatFirstQueuesIt) {
    StartWithTwoSidedAvoidingTheTopBin(OBSERVER_PRIORITY_CONSTRAINTS_LOW);
    Choose(kBin, VAL_OUTPUT_BIN_TOP);
    Choose(kSides, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    EXPECT_NE(Option(kBin), VAL_OUTPUT_BIN_TOP);
    // Shows that the rule really went through the queue of its own priority. The entry is enough
    // here, whether or not the queue is empty by now.
    EXPECT_TRUE(EngineHost().GetRunQueues().contains(OBSERVER_PRIORITY_CONSTRAINTS_LOW));
}

// The parameter is the priority given to the rule. The body runs once for each value listed in the
// instantiation below.
class EngineHostOwnBranch : public EngineHostCycle, public testing::WithParamInterface<ObserverPriorityEnum> {};

// At the immediate priority the notifier would wake the host again and again; at the others the delivery does only
// what its branch says.
TEST_P(EngineHostOwnBranch, NeverRunsTheConstraintsOfItsPriority) {
    StartWithTwoSidedAvoidingTheTopBin(GetParam());
    Choose(kBin, VAL_OUTPUT_BIN_TOP);
    Choose(kSides, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    // The same two choices move the bin away under the low constraints priority. Here the rule is
    // broken and the bin stays, since the rule is never run.
    EXPECT_EQ(Option(kBin), VAL_OUTPUT_BIN_TOP);
    EXPECT_TRUE(EngineHost().IsTakingInUserChanges());
}

// Adding a priority to this list claims that constraints queued under it are not run.
INSTANTIATE_TEST_SUITE_P(Priorities, EngineHostOwnBranch,
                         testing::Values(OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION,
                                         OBSERVER_PRIORITY_MKII_FEATUREINFO_CACHE_DIRTY,
                                         OBSERVER_PRIORITY_CONSTRAINTS_USER_INTENDED_CHANGES_COMPLETE,
                                         OBSERVER_PRIORITY_FEATURE_READ_ONLY, OBSERVER_PRIORITY_EVENT_PRIVILEGED,
                                         OBSERVER_PRIORITY_EVENT_DEFAULT, OBSERVER_PRIORITY_EVENT_DELAYED));

TEST_F(EngineHostCycle, TheNotifierReachesOnlyThoseWhoAskForIt) {
    StartWithTwoSidedAvoidingTheTopBin();
    RecordingObserver bin;
    RecordingObserver notifier;
    RecordingObserver everyFeature;
    Host().RegisterObserver(bin, SETTINGS_CURRENT, kBin, FEAT_CHANGE_ANY, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    Host().RegisterObserver(notifier, SETTINGS_CURRENT, SettingIdentifier(ConstraintEngineMkIIHost::kNotifierFeature),
                            FEAT_CHANGE_STATE_CHANGED, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    Host().RegisterObserver(everyFeature, SETTINGS_CURRENT, FEAT_ANY, FEAT_CHANGE_ANY,
                            OBSERVER_PRIORITY_FEATURE_DEFAULT);
    Choose(kBin, VAL_OUTPUT_BIN_TOP);
    EXPECT_THAT(bin.TakeHeard(), ElementsAre("FEAT_OUTPUT_DESTINATION VALUE_CHANGED"));
    // Each alone would also accept an empty list, so the list must be non-empty as well. How often
    // the notifier is heard is left open here.
    EXPECT_THAT(notifier.TakeHeard(), AllOf(Not(IsEmpty()), Each("FEAT_PRIV_MKII_NOTIFIER STATE_CHANGED")));
    // The notifier is a feature like any other: whoever observes every feature hears it as well.
    EXPECT_THAT(everyFeature.TakeHeard(), testing::UnorderedElementsAre("FEAT_OUTPUT_DESTINATION VALUE_CHANGED",
                                                                        "FEAT_PRIV_MKII_NOTIFIER STATE_CHANGED"));
}

TEST_F(EngineHostCycle, LoadingResettingOrImportingForgetsTheValuesARuleReplaced) {
    StartWithTwoSidedAvoidingTheTopBin();
    for (const EventEnum event :
         {EVENT_DRIVER_UI_LOAD, EVENT_DRIVER_UI_DEFAULT_ALL, EVENT_PRE_IMPORT_JOTIF, EVENT_POST_IMPORT_JOTIF}) {
        SCOPED_TRACE(EventId::GetDebugDisplayString(event).ToUtf8());
        // Each round lifts the trigger and sets it again, so the rule replaces the top bin anew
        // and there is a value to forget for every event.
        Choose(kSides, VAL_SIDES_ONE_SIDED);
        Choose(kBin, VAL_OUTPUT_BIN_TOP);
        Choose(kSides, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
        // The pointer is kept across the event, so the same state object is asked before and after
        // it.
        const OrvSharedPtr<FeatureInfo> bin = EngineHost().GetOrCreateFeatureInfo(kBin, false);
        ASSERT_NE(bin, nullptr);
        // Without a remembered value at this point, the check after the event would pass without
        // proving anything.
        ASSERT_NE(bin->GetCachedPreviousValue(), nullptr) << "The rule moved the bin away from the top.";

        Host().ProcessEvent(EventNotification(event));
        EXPECT_EQ(bin->GetCachedPreviousValue(), nullptr);
    }
}

TEST_F(EngineHostCycle, ACapabilityChangeOfAListMemberReachesTheStateOfEveryItem) {
    const SettingIdentifier second(FEAT_PAGE_EXCEPTION, 1, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);
    Current().SetOptionValue(second, VAL_MEDIA_TYPE_BOND);
    Host().NotifyObservers();
    const OrvSharedPtr<FeatureInfo> state = EngineHost().GetOrCreateFeatureInfo(second, true);
    // Asks the one state object fetched above each time, so a capability change has to reach a
    // state that already exists.
    const auto isAllowed = [&](tagValueEnum value) {
        return state->IsValueAllowed(MakeShared<OptionValue>(ValueId(value)));
    };
    // Both values must be allowed beforehand, so that a later refusal can only come from the
    // removal.
    ASSERT_TRUE(isAllowed(VAL_MEDIA_TYPE_LABELS));
    ASSERT_TRUE(isAllowed(VAL_MEDIA_TYPE_ENVELOPE));

    // Named through item 0, and through the list without an item.
    Capabilities().RemoveOptionsCapability({FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE},
                                           {VAL_MEDIA_TYPE_LABELS});
    Host().NotifyObservers();
    // The capability was removed through item 0, but the state asked belongs to item 1.
    EXPECT_FALSE(isAllowed(VAL_MEDIA_TYPE_LABELS));
    Capabilities().RemoveOptionsCapability({FEAT_PAGE_EXCEPTION, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE},
                                           {VAL_MEDIA_TYPE_ENVELOPE});
    Host().NotifyObservers();
    EXPECT_FALSE(isAllowed(VAL_MEDIA_TYPE_ENVELOPE));
    // Only the removed values are lost; the value the item holds is still allowed.
    EXPECT_TRUE(isAllowed(VAL_MEDIA_TYPE_BOND));
    EXPECT_TRUE(AreQueuesEmpty());
}

TEST_F(EngineHostCycle, TheStatesOfListItemsFollowTheirItemsWhenTheListChanges) {
    const SettingIdentifier list(FEAT_PAGE_EXCEPTION);
    const auto type = [](std::int32_t item) {
        return SettingIdentifier(FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);
    };
    for (const tagValueEnum value : {VAL_MEDIA_TYPE_BOND, VAL_MEDIA_TYPE_LABELS, VAL_MEDIA_TYPE_ENVELOPE}) {
        // The number of items is also the index of the next one, so bond goes to item 0, labels to
        // item 1 and envelope to item 2.
        const auto item = static_cast<std::int32_t>(Current().GetNumberOfChildren(list));
        Current().SetOptionValue(type(item), value);
    }
    Host().NotifyObservers();
    const OrvSharedPtr<FeatureInfo> labels = EngineHost().GetOrCreateFeatureInfo(type(1), true);
    const OrvSharedPtr<FeatureInfo> envelope = EngineHost().GetOrCreateFeatureInfo(type(2), true);

    Current().SwapListOfValuesItems(list, ListOfValuesItemId(1), ListOfValuesItemId(2));
    Host().NotifyObservers();
    // Compares pointers, not contents: the state objects themselves must have changed places with
    // their items.
    EXPECT_EQ(EngineHost().GetOrCreateFeatureInfo(type(1), false), envelope);
    EXPECT_EQ(EngineHost().GetOrCreateFeatureInfo(type(2), false), labels);

    // Removing item 0 moves the others down by one: envelope from 1 to 0 and labels from 2 to 1,
    // each with its state.
    Current().DeleteSpecificValues(list, {ListOfValuesItemId(0)});
    Host().NotifyObservers();
    EXPECT_EQ(EngineHost().GetOrCreateFeatureInfo(type(0), false), envelope);
    EXPECT_EQ(EngineHost().GetOrCreateFeatureInfo(type(1), false), labels);
}

}  // namespace
}  // namespace orvane
