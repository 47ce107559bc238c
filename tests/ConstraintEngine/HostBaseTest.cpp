/*
 * Checks how the engine host queues feature states, runs their constraints in order of rank,
 * creates states on demand and moves from one constraint cycle to the next. Queueing puts a state
 * into one queue for each priority its constraints have and posts an event; `RunQueuedConstraints`
 * then empties the queue of one priority, including what joins it during the run. Probes write
 * each run and withdrawal into the host's log, which the tests compare with the expected order. A
 * randomised test repeats the ordering checks against a simple model of the queues.
 */
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/HostBaseFakes.h"
#include "orvane/ConstraintEngine/Conditions/ConstrainableFeature.h"

namespace orvane::testing_host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The log shows these two as 26007 and 26012. Running the first keeps the host in its early phase;
// running the second ends that phase.
constexpr ObserverPriorityEnum kSync = OBSERVER_PRIORITY_FEATURE_SYNC;
constexpr ObserverPriorityEnum kRestrictions = OBSERVER_PRIORITY_CONSTRAINTS;

const SettingIdentifier kCopies = FEAT_COPIES;
const SettingIdentifier kSides = FEAT_SIDES_IMAGED;
const SettingIdentifier kBin = FEAT_OUTPUT_DESTINATION;
const SettingIdentifier kMediaType = FEAT_MEDIA_TYPE;
const SettingIdentifier kExceptions = FEAT_PAGE_EXCEPTION;

// Paths that differ only in `item` share one setting number, because `MakeProbe` registers the
// path without its item index.
SettingIdentifier ExceptionMember(std::int32_t item, tagFeatureEnum member) {
    return SettingIdentifier(FEAT_PAGE_EXCEPTION, PathItemIndex(item), member);
}

std::vector<std::uint32_t> Entries(FeatureInfo& state) {
    const auto entries = state.GetPriority().GetEntries();
    return {entries.begin(), entries.end()};
}

using Queueing = HostFixture;

// Queueing twice leaves one entry per queue but posts four times, and "first" appears only when a
// priority is used for the first time. The posts go by priority number, 26007 before 26012,
// although the constraints were added the other way round.
TEST_F(Queueing, AStateIsQueuedOncePerPriorityAndEveryQueueingPosts) {
    auto a = MakeProbe("a", kCopies);
    Touch(*a, kRestrictions);
    Touch(*a, kSync);

    host->QueueFeatureInfo(a);
    host->QueueFeatureInfo(a);

    EXPECT_THAT(TakeLog(), ElementsAre("post 26007 first", "post 26012 first", "post 26007", "post 26012"));
    EXPECT_EQ(host->GetRunQueues().at(kRestrictions).GetSize(), 1u);
    EXPECT_EQ(host->GetRunQueues().at(kSync).GetSize(), 1u);
}

// Only the constraint at `kRestrictions` leads to a post and a queue; the five others leave no
// trace in either.
TEST_F(Queueing, PrioritiesWithABranchOfTheirOwnAreNeverQueued) {
    auto a = MakeProbe("a", kCopies);
    for (const ObserverPriorityEnum own :
         {OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION, OBSERVER_PRIORITY_MKII_FEATUREINFO_CACHE_DIRTY,
          OBSERVER_PRIORITY_CONSTRAINTS_USER_INTENDED_CHANGES_COMPLETE, OBSERVER_PRIORITY_FEATURE_READ_ONLY,
          OBSERVER_PRIORITY_EVENT_DEFAULT}) {
        Touch(*a, own);
    }
    Touch(*a, kRestrictions);

    host->QueueFeatureInfo(a);

    EXPECT_THAT(TakeLog(), ElementsAre("post 26012 first"));
    EXPECT_EQ(host->GetRunQueues().size(), 1u);
}

// The third entry carries the phase: 4 while the early queueing counts, 5 afterwards. As the
// smaller entry ranks higher, {1, 3, 4, path} comes before any {1, 3, 5, ...}, whatever the path
// number.
TEST_F(Queueing, AnEarlyQueueRaisesTheStateUntilTheFirstLateRun) {
    auto a = MakeProbe("a", kCopies);
    Touch(*a, kSync);
    const std::uint32_t path = engine.GetSettingIdentifierIndex(kCopies);

    host->QueueFeatureInfo(a);
    EXPECT_THAT(Entries(*a), ElementsAre(1, 3, 4, path));

    host->RunQueuedConstraints(kSync);
    EXPECT_TRUE(host->IsRunningEarly());
    EXPECT_TRUE(host->IsTakingInUserChanges());
    EXPECT_THAT(Entries(*a), ElementsAre(1, 3, 4, path));

    // This priority has no queue, so the call runs no constraint; it ends the early phase, and the
    // state drops from 4 back to 5.
    host->RunQueuedConstraints(OBSERVER_PRIORITY_CONSTRAINTS_USER_INTENDED_CHANGES_COMPLETE);
    EXPECT_FALSE(host->IsRunningEarly());
    EXPECT_FALSE(host->IsTakingInUserChanges());
    EXPECT_THAT(Entries(*a), ElementsAre(1, 3, 5, path));
}

using Running = HostFixture;

// The path numbers follow the order of creation: `first`, then the two items with one shared
// number, then `last`. The setting breaks the tie between the items, so item 0 runs before item 1.
// States are queued in nearly the reverse order to show that joining order does not decide here.
TEST_F(Running, TheHighestWorkingPriorityRunsFirstAndTiesGoBySetting) {
    auto first = MakeProbe("first", kCopies);
    auto item1 = MakeProbe("item 1", ExceptionMember(1, FEAT_MEDIA_TYPE));
    auto item0 = MakeProbe("item 0", ExceptionMember(0, FEAT_MEDIA_TYPE));  // the same path number as item 1
    auto last = MakeProbe("last", kBin);
    for (const auto& state : {last, item1, item0, first}) {
        Touch(*state, kRestrictions);
        host->QueueFeatureInfo(state);
    }
    TakeLog();

    host->RunQueuedConstraints(kRestrictions);

    EXPECT_THAT(TakeLog(), ElementsAre("run first", "run item 0", "run item 1", "run last"));
    EXPECT_TRUE(host->GetRunQueues().at(kRestrictions).IsEmpty());
}

TEST_F(Running, StatesQueuedByARunAreTakenInTheSameCallInPriorityOrder) {
    auto a = MakeProbe("a", kCopies);
    auto b = MakeProbe("b", kSides);
    auto c = MakeProbe("c", kBin);
    auto late = MakeProbe("late", kMediaType);
    for (const auto& state : {a, b, c, late}) {
        Touch(*state, kRestrictions);
    }
    host->QueueFeatureInfo(a);
    host->QueueFeatureInfo(b);
    host->QueueFeatureInfo(c);
    // From inside a's run: c is queued early as well, which raises it above b while it waits at this priority; and
    // a state not queued before joins the queue.
    a->beforeRun = [&] {
        // The extra constraint changes the third entry of `c` from 5 to 4, which puts it ahead of
        // `b` despite its later path number. `late` stays at 5 and has the last path number, so it
        // runs last. The queue therefore has to be ordered by the ranks at the time of each take,
        // not by those at queueing.
        Touch(*c, kSync);
        host->QueueFeatureInfo(c);
        host->QueueFeatureInfo(late);
    };
    TakeLog();

    host->RunQueuedConstraints(kRestrictions);

    EXPECT_THAT(TakeLog(),
                ElementsAre("run a", "post 26007 first", "post 26012", "post 26012", "run c", "run b", "run late"));
}

TEST_F(Running, PendingWithdrawalsAreCarriedOutBeforeAndAfterTheRuns) {
    auto a = MakeProbe("a", kCopies);
    Touch(*a, kRestrictions);
    Touch(*a, kSync);  // not run at the other priority
    a->AddPendingWithdrawal(constraints.front().get());
    // The capture is by reference, so the probe does not hold an owning pointer to itself. This
    // withdrawal is added while the state is running and is carried out after the run, in the same
    // call.
    a->beforeRun = [&] { a->AddPendingWithdrawal(constraints.back().get()); };
    host->QueueFeatureInfo(a);
    TakeLog();

    host->RunQueuedConstraints(kRestrictions);

    EXPECT_THAT(TakeLog(), ElementsAre("withdraw a", "run a", "withdraw a"));
    EXPECT_FALSE(a->IsRunning());
}

TEST_F(Running, TwoStatesThatClaimOneSettingRunInTheOrderTheyJoined) {
    // A state renumbered onto a position whose own state stays leaves the map but not the queue.
    auto x = MakeProbe("x", kCopies);
    // The path is already registered, so `y` gets the same number as `x`. Neither rank nor setting
    // can then tell the two apart.
    auto y = MakeProbe("y", kCopies);
    Touch(*x, kRestrictions);
    Touch(*y, kRestrictions);
    struct Order {
        OrvSharedPtr<ProbeFeatureInfo> first;
        OrvSharedPtr<ProbeFeatureInfo> second;
        std::vector<std::string> runs;
    };
    // Whichever of the two objects lies lower in memory, one of the orders puts it second.
    for (const Order& order : {Order{x, y, {"run x", "run y"}}, Order{y, x, {"run y", "run x"}}}) {
        host->QueueFeatureInfo(order.first);
        host->QueueFeatureInfo(order.second);
        TakeLog();

        host->RunQueuedConstraints(kRestrictions);

        EXPECT_EQ(TakeLog(), order.runs);
    }
}

// Looking for a missing queue must not create one, so the map of queues is still empty afterwards.
TEST_F(Running, APriorityWithoutAQueueOnlySwitchesThePhase) {
    host->RunQueuedConstraints(kRestrictions);
    EXPECT_FALSE(host->IsTakingInUserChanges());
    EXPECT_FALSE(host->IsRunningEarly());
    EXPECT_TRUE(host->GetRunQueues().empty());
    EXPECT_THAT(TakeLog(), IsEmpty());
}

/// Probes queued, re-queued, raised and cleared at random, also from inside runs; a plain model of the queues says
/// which member must run next: the one of highest working priority, ties by setting.
class QueueModel : public HostFixture {
protected:
    static constexpr std::uint32_t kSeed = 20261228;
    static constexpr int kRounds = 200;
    static constexpr int kStepsPerRound = 30;
    // An exclusive bound: a run performs 0, 1 or 2 actions, 1 on average. Three of the five kinds
    // queue a probe, so each take removes one member and adds at most about 0.6 at the same
    // priority, which lets a run come to its end.
    static constexpr int kActionsPerRunLimit = 3;
    /// Clearing, gaining an early constraint, and three kinds of queueing.
    static constexpr std::uint32_t kKindsOfAction = 5;

    QueueModel() {
        const std::vector<SettingIdentifier> settings = {kCopies,
                                                         kSides,
                                                         kBin,
                                                         ExceptionMember(0, FEAT_MEDIA_TYPE),
                                                         ExceptionMember(1, FEAT_MEDIA_TYPE),
                                                         ExceptionMember(2, FEAT_MEDIA_TYPE),
                                                         kMediaType,
                                                         SettingIdentifier(FEAT_COLLATION)};
        for (const SettingIdentifier& setting : settings) {
            auto probe = MakeProbe(std::to_string(probes.size()), setting);
            // Half of them run early from the start; the others may gain an early constraint later.
            for (const ObserverPriorityEnum priority : kPriorities) {
                if (priority != kSync || probes.size() % 2 == 0) {
                    Touch(*probe, priority);
                }
            }
            // `index` is copied before the probe joins the list, when `probes.size()` is still the
            // position it will get.
            probe->onEveryRun = [this, index = probes.size()](const ConstraintMkII& constraint) {
                TookOut(index, constraint.GetPriority());
            };
            probes.push_back(std::move(probe));
        }
    }

    // Gives 0 to `bound` - 1; `bound` must not be zero. The standard fixes the sequence of
    // `std::minstd_rand`, and plain modulo keeps the numbers the same with every library, so a
    // reported seed can be replayed.
    std::uint32_t Next(std::uint32_t bound) { return static_cast<std::uint32_t>(random() % bound); }

    void Queue(std::size_t index) {
        host->QueueFeatureInfo(probes[index]);
        // Mirrors the host: one membership per priority, and queueing again changes nothing in the
        // set.
        for (const ObserverPriorityEnum priority : probes[index]->GetConstraintPriorities()) {
            members[priority].insert(index);
        }
    }

    /// Something that a run or the settings may do to the states.
    void Act() {
        const std::size_t index = Next(static_cast<std::uint32_t>(probes.size()));
        switch (Next(kKindsOfAction)) {
            // The model is left alone here: clearing a state's caches must not take it out of a
            // queue.
            case 0: probes[index]->ClearCachedStates(); break;
            case 1:
                // One constraint per priority keeps a take equal to one call of `TookOut`. The new
                // one does not enter `members` until the probe is queued again.
                if (!probes[index]->GetConstraintPriorities().contains(kSync)) {
                    Touch(*probes[index], kSync);
                }
                break;
            default: Queue(index); break;
        }
    }

    bool Outranks(std::size_t a, std::size_t b) {
        // Ranks are read afresh for each comparison, since a probe may have been raised after it
        // was queued.
        const FeaturePriority& left = probes[a]->GetPriority();
        const FeaturePriority& right = probes[b]->GetPriority();
        if (left != right) {
            return FeaturePriority::LexicographicallyLess(left, right);
        }
        return probes[a]->GetSettingIdentifier() < probes[b]->GetSettingIdentifier();
    }

    void TookOut(std::size_t index, ObserverPriorityEnum priority) {
        std::set<std::size_t>& queued = members[priority];
        ASSERT_TRUE(queued.contains(index)) << "probe " << index << " ran without being queued";
        for (const std::size_t other : queued) {
            EXPECT_FALSE(other != index && Outranks(other, index))
                << "probe " << other << " should run before " << index;
        }
        // The probe leaves the model before the actions start. One of them may queue the same
        // probe again, and erasing afterwards would lose that entry.
        queued.erase(index);
        for (std::uint32_t actions = Next(kActionsPerRunLimit); actions > 0; --actions) {
            Act();
        }
    }

    void Run(ObserverPriorityEnum priority) {
        host->RunQueuedConstraints(priority);
        EXPECT_TRUE(members[priority].empty());
        EXPECT_TRUE(host->GetRunQueues().at(priority).IsEmpty());
    }

    static constexpr ObserverPriorityEnum kPriorities[] = {kSync, kRestrictions,
                                                           OBSERVER_PRIORITY_CONSTRAINTS_DEFAULT_RESTRICTION};
    std::minstd_rand random{kSeed};
    std::vector<OrvSharedPtr<ProbeFeatureInfo>> probes;
    std::map<ObserverPriorityEnum, std::set<std::size_t>> members;
};

TEST_F(QueueModel, EveryTakeIsTheMemberThatAPlainModelChooses) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "seed " << kSeed << ", round " << round);
        for (int step = 0; step < kStepsPerRound; ++step) {
            Act();
        }
        // A run may queue at an earlier priority again; the next round takes that in.
        for (const ObserverPriorityEnum priority : kPriorities) {
            Run(priority);
        }
        // After a mismatch model and host may differ for good, so later rounds would only repeat
        // the failure.
        if (HasFailure()) {
            return;
        }
        // The later priorities have ended the early phase; a new cycle brings it back, so the next
        // round covers both phases again.
        host->EndConstraintCycle();
    }
}

using Creating = HostFixture;

TEST_F(Creating, AStateIsMadeOnlyOnRequestAndOnlyOnce) {
    EXPECT_EQ(State(kSides), nullptr);
    const auto state = Create(kSides);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(Create(kSides), state);
    EXPECT_EQ(State(kSides), state);
    EXPECT_EQ(state->GetSettingIdentifier(), kSides);
}

TEST_F(Creating, ASyntaxWithoutAKindOfStateRegistersNothing) {
    const SettingIdentifier resolution = FEAT_PRINTER_RESOLUTION;
    EXPECT_EQ(Create(resolution), nullptr);
    EXPECT_FALSE(host->GetFeatureInfos().contains(resolution));
    EXPECT_THAT(host->observed, IsEmpty());
}

// Creating one member of item 2 also creates its item 0 twin, the item and the list feature. Those
// three are registered for observation, while the member itself is not.
TEST_F(Creating, ListItemsShareTheObservationOfTheirItemZeroTwin) {
    const auto member = Create(ExceptionMember(2, FEAT_MEDIA_TYPE));
    ASSERT_NE(member, nullptr);

    const SettingIdentifier twin = ExceptionMember(0, FEAT_MEDIA_TYPE);
    const SettingIdentifier item(FEAT_PAGE_EXCEPTION, PathItemIndex(2));
    EXPECT_NE(State(twin), nullptr);
    EXPECT_NE(State(item), nullptr);
    EXPECT_NE(State(kExceptions), nullptr);
    EXPECT_THAT(host->observed, testing::Contains(Name(twin)));
    EXPECT_THAT(host->observed, testing::Contains(Name(item)));
    EXPECT_THAT(host->observed, testing::Contains(Name(kExceptions)));
    EXPECT_THAT(host->observed, testing::Not(testing::Contains(Name(member->GetSettingIdentifier()))));
}

TEST_F(Creating, ASpecialPageStateIsListedOnceAmongItsJobLevelStatesDependents) {
    const auto jobLevel = Create(kMediaType);
    const SettingIdentifier onCover(FEAT_FRONT_COVER, FEAT_MEDIA_TYPE);
    const SettingIdentifier onBackCover(FEAT_BACK_COVER, FEAT_MEDIA_TYPE);
    host->jobLevels[onCover] = jobLevel;
    host->jobLevels[onBackCover] = jobLevel;
    // `onCover` is listed before its state exists, so creating it must not add a second entry;
    // `onBackCover` is added by its creation.
    jobLevel->AddDependent(onCover);

    Create(onCover);
    Create(onBackCover);

    std::vector<std::string> dependents;
    for (const auto& dependent : jobLevel->GetDependents()) {
        dependents.push_back(Name(*dependent));
    }
    EXPECT_THAT(dependents, ElementsAre(Name(onCover), Name(onBackCover)));
}

TEST_F(Creating, EqualConstrainableFeaturesShareOneObjectBoundToTheEngine) {
    auto first = MakeShared<ConstrainableFeature>(FEAT_MEDIA_TYPE);
    auto equal = MakeShared<ConstrainableFeature>(FEAT_MEDIA_TYPE);
    auto other = MakeShared<ConstrainableFeature>(FEAT_SIDES_IMAGED);
    const ConstrainableFeature* original = first.get();

    // The call may replace the caller's pointer: `equal` ends up pointing to the object registered
    // through `first`.
    host->InternConstrainableFeature(first);
    host->InternConstrainableFeature(equal);
    host->InternConstrainableFeature(other);

    EXPECT_EQ(first.get(), original);
    EXPECT_EQ(equal.get(), original);
    EXPECT_NE(other.get(), original);
    EXPECT_EQ(first->GetConstraintEngine(), &engine);
    EXPECT_EQ(other->GetConstraintEngine(), &engine);
}

using Cycle = HostFixture;

TEST_F(Cycle, StatesCreatedInACycleAreNumberedAtItsEndInSettingOrder) {
    // `std::minmax` returns references here, which stay valid because both arguments are constants
    // at namespace level.
    const auto [low, high] = std::minmax(kSides, kBin);
    Create(high);  // created against setting order; nothing asked for their priorities yet
    Create(low);
    // Index 0 means that a setting has no number yet. Without this check, numbers given at
    // creation could go unnoticed.
    ASSERT_EQ(engine.GetSettingIdentifierIndex(low), 0u);

    host->EndConstraintCycle();

    EXPECT_NE(engine.GetSettingIdentifierIndex(low), 0u);
    EXPECT_LT(engine.GetSettingIdentifierIndex(low), engine.GetSettingIdentifierIndex(high));
}

TEST_F(Cycle, TheEndStartsACycleThatTakesInTheUsersChangesAgain) {
    const auto state = Create(kSides);
    state->Refresh();
    host->RunQueuedConstraints(kRestrictions);
    // Makes sure that the mark survives the run, so that its absence later is the work of
    // `EndConstraintCycle`.
    ASSERT_TRUE(state->IsRefreshed());
    const std::uint32_t cycle = host->GetCycleNumber();

    host->EndConstraintCycle();

    EXPECT_EQ(host->GetCycleNumber(), cycle + 1);
    EXPECT_FALSE(state->IsRefreshed());
    EXPECT_TRUE(host->IsTakingInUserChanges());
}

TEST_F(Cycle, ClearingPreviousValuesReachesEveryRegisteredState) {
    host->RunQueuedConstraints(kRestrictions);  // previous values are kept only once the user's changes are in
    const auto copies = Create(kSides);
    const auto media = Create(kMediaType);
    copies->SetCachedPreviousValue(MakeShared<ListOfAttributes>());
    media->SetCachedPreviousValue(MakeShared<ListOfAttributes>());

    host->ClearAllCachedPreviousValues();

    EXPECT_EQ(copies->GetCachedPreviousValue(), nullptr);
    EXPECT_EQ(media->GetCachedPreviousValue(), nullptr);
}

}  // namespace
}  // namespace orvane::testing_host
