/*
 * Runs one constraint between two scripted conditions, a trigger and a target, and checks what the
 * constraint asks of them and which flags it keeps. A typical test sets up the two scripts, builds
 * the constraint with Make, runs it with RunOnce and compares the returned log with the expected
 * requests. An entry such as "target true soft record" names the side, the requested state, how
 * hard it is pressed and whether it is a mere record. The scripts stay connected to the
 * constraint, so changing one between runs steers the next run, while flags and run counts build
 * up in the constraint until Make replaces it.
 */
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/RuleFakes.h"

namespace orvane::testing_rules {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The smaller number ranks higher: kHigh and kLow differ in the last place alone, and 11 outranks
// 12. The tests below depend on this order, not on the exact values.
const FeaturePriority kHigh({1, 3, 5, 11});
const FeaturePriority kLow({1, 3, 5, 12});
// Differs from the other two in its first number, 0 instead of 1. That lets a constraint run
// although its target's values are unsupported; see RunOnlyWhenTheirConditionsAreExecutable.
const FeaturePriority kFixed({0, 3, 5, 13});

/// One concrete constraint between a trigger and a target, run as the tests say.
class Constraints : public RuleFixture {
protected:
    // The default is a violated constraint: the trigger holds and the target does not. A run
    // therefore has something to ask for unless a test changes the scripts, which is what makes an
    // empty log meaningful. The scripts are member initialisers and exist before this body runs.
    Constraints() {
        trigger->state = CONDITION_STATE_TRUE;
        target->state = CONDITION_STATE_FALSE;
    }

    // Builds a fresh constraint, with clear flags and no runs, and destroys the one made before. A
    // reference from an earlier call dangles from then on, so a test that needs two constraints at
    // once has to own them itself, as OrderedSetsGoByNumberNotByAddress does.
    ConstraintMkII& Make(const ConstraintMkIIOptions& options = {},
                         IConditionMkII::DerivedClassEnum targetKind = IConditionMkII::DC_SINGLE_VALUE_CONDITION) {
        const ScriptedCondition triggerCondition(trigger);
        const ScriptedCondition targetCondition(target, targetKind);
        m_constraint =
            std::make_unique<ConstraintMkII>(engine, triggerCondition, targetCondition, options, CXString(),
                                             CXString(L"ADD_CONSTRAINT( a, b );"), CXString(), VecShpFeatInfoType{});
        // Construction itself asks both conditions for their natural priorities and logs that.
        // Dropping those entries leaves the log empty for tests that call Run directly and count
        // what it adds.
        log.clear();
        return *m_constraint;
    }

    /// Runs the constraint once and hands back what the conditions were asked.
    Log RunOnce() {
        // Without this, the entries of the previous run would show up again in the result, and a
        // check such as "withdrawn once" could not tell a second request from the first.
        log.clear();
        m_constraint->Run();
        return log;
    }

    // Held by shared pointer because the ScriptedCondition objects in Make are locals, while tests
    // go on changing these scripts after Make has returned and expect the next run to notice.
    std::shared_ptr<ConditionScript> trigger = Script("trigger");
    std::shared_ptr<ConditionScript> target = Script("target");

private:
    // Declared after both scripts and therefore destroyed before them.
    std::unique_ptr<ConstraintMkII> m_constraint;
};

TEST_F(Constraints, AreNumberedInCreationOrder) {
    // The number is copied out rather than read later through the reference, since the second Make
    // destroys the first constraint.
    const std::uint32_t first = Make().GetConstraintNumber();
    EXPECT_EQ(Make().GetConstraintNumber(), first + 1);
}

TEST_F(Constraints, AskTheTriggerForItsNaturalPriorityFirst) {
    // Asking numbers the paths not yet numbered, so the order decides the priorities.
    const ScriptedCondition triggerCondition(trigger);
    const ScriptedCondition targetCondition(target);
    // Built by hand instead of through Make, because Make clears the very entries this test
    // examines.
    const ConstraintMkII constraint(engine, triggerCondition, targetCondition, {}, {}, {}, {}, {});
    EXPECT_THAT(log, ElementsAre("trigger natural priority", "target natural priority"));
}

// With the trigger at kLow and the target at kHigh, priorities alone would say that the target
// outranks. The table shows what cancels that for a restriction: a disable target, an unsupported
// feature or a changed target. A preference still reports true with an unsupported and changed
// target.
TEST_F(Constraints, KnowWhenTheirTargetOutranksTheTrigger) {
    struct Case {
        const char* what;
        ConstraintMkIIOptions options;
        IConditionMkII::DerivedClassEnum targetKind;
        bool invalid;
        IConditionMkII::ValueChangeEnum change;
        bool outranks;
    };
    const Case cases[] = {
        {"restriction", {}, IConditionMkII::DC_SINGLE_VALUE_CONDITION, false, IConditionMkII::VC_UNCHANGED, true},
        {"default restriction", ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION,
         IConditionMkII::DC_SINGLE_VALUE_CONDITION, false, IConditionMkII::VC_UNCHANGED, true},
        {"disable target", {}, IConditionMkII::DC_DISABLE_CONDITION, false, IConditionMkII::VC_UNCHANGED, false},
        {"unsupported feature",
         {},
         IConditionMkII::DC_SINGLE_VALUE_CONDITION,
         true,
         IConditionMkII::VC_UNCHANGED,
         false},
        {"changed target", {}, IConditionMkII::DC_SINGLE_VALUE_CONDITION, false, IConditionMkII::VC_CHANGED, false},
        {"preference", ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE, IConditionMkII::DC_SINGLE_VALUE_CONDITION,
         true, IConditionMkII::VC_CHANGED, true},
    };
    trigger->natural = kLow;
    target->natural = kHigh;
    for (const Case& c : cases) {
        target->invalidDueToUnsupported = c.invalid;
        target->change = c.change;
        EXPECT_EQ(Make(c.options, c.targetKind).DoesTargetOutrankTrigger(), c.outranks) << c.what;
    }
    // Now the trigger has the higher natural priority, so the answer must be false.
    target->natural = kLow;
    trigger->natural = kHigh;
    // The last table row left the target unsupported and changed, and either would already give
    // false for a restriction. Resetting both leaves the priorities as the sole reason for the
    // expected answer.
    target->invalidDueToUnsupported = false;
    target->change = IConditionMkII::VC_UNCHANGED;
    EXPECT_FALSE(Make().DoesTargetOutrankTrigger());
}

TEST_F(Constraints, EnforceARestrictionByTheSideOfLowerPriority) {
    struct Case {
        const char* what;
        FeaturePriority triggerPriority;
        FeaturePriority targetPriority;
        // Scripted answers to a soft attempt: true lets the side take the requested state, false
        // makes the attempt fail, after which blockedBy decides how the run goes on.
        bool targetGivesWay;
        bool triggerGivesWay;
        // The priority reported as the obstacle, given to both sides alike.
        // ForceTheSideWhoseBlockerHasTheLowerPriority covers blockers that differ.
        FeaturePriority blockedBy;
        std::vector<std::string> expected;
        // True where the target ended up enforced; false where the trigger was turned off instead
        // and the target cleared.
        bool applied;
    };
    // Take the row where neither gives way. Both sides are at kLow, so the target is tried first
    // and fails. Its blocker, kHigh, outranks the trigger's kLow, so the target is not forced and
    // the trigger is asked to become false. That fails too, and as both blockers are kHigh, the
    // tie goes against the trigger, which is forced. With a kHigh trigger and a kLow blocker the
    // run would instead force the target straight after its failed soft attempt.
    const Case cases[] = {
        {"equal priorities: the target first", kHigh, kHigh, true, true, {}, {"target true soft"}, true},
        {"no priorities: the target first", {}, {}, true, true, {}, {"target true soft"}, true},
        {"a higher trigger: the target first", kHigh, kLow, true, true, {}, {"target true soft"}, true},
        {"a higher target: the trigger first",
         kLow,
         kHigh,
         true,
         true,
         {},
         {"trigger false soft", "target clear"},
         false},
        {"a blocked target whose blocker does not outrank the trigger is forced",
         kHigh,
         kHigh,
         false,
         true,
         kLow,
         {"target true soft", "target true force"},
         true},
        {"a target blocked by more than the trigger: the trigger gives way",
         kLow,
         kLow,
         false,
         true,
         kHigh,
         {"target true soft", "trigger false soft", "target clear"},
         false},
        {"neither gives way, the trigger's blocker ties: the trigger is forced",
         kLow,
         kLow,
         false,
         false,
         kHigh,
         {"target true soft", "trigger false soft", "trigger false force", "target clear"},
         false},
        {"a blocked trigger without a priority is forced",
         kLow,
         kHigh,
         true,
         false,
         {},
         {"trigger false soft", "trigger false force", "target clear"},
         false},
    };
    for (const Case& c : cases) {
        trigger->lowest = c.triggerPriority;
        target->lowest = c.targetPriority;
        // Each side is scripted for the one state it can be asked to take here: the target to
        // become true, the trigger to become false.
        target->rectifies = {{CONDITION_STATE_TRUE, c.targetGivesWay}};
        trigger->rectifies = {{CONDITION_STATE_FALSE, c.triggerGivesWay}};
        target->blockedBy = trigger->blockedBy = c.blockedBy;
        // A new constraint per row, so that IsApplied and HasRun cannot carry over from the row
        // before.
        ConstraintMkII& constraint = Make();
        EXPECT_EQ(RunOnce(), c.expected) << c.what;
        EXPECT_EQ(constraint.IsApplied(), c.applied) << c.what;
        EXPECT_TRUE(constraint.HasRun()) << c.what;
    }
}

TEST_F(Constraints, ForceTheSideWhoseBlockerHasTheLowerPriority) {
    // Both soft attempts fail; the trigger's blocker outranks the target's, so the target is forced.
    trigger->lowest = kLow;
    // The target ranks higher, so the trigger is tried first and the soft attempts come in the
    // opposite order to the equal-priority rows of the table above.
    target->lowest = kHigh;
    trigger->rectifies = {{CONDITION_STATE_FALSE, false}};
    target->rectifies = {{CONDITION_STATE_TRUE, false}};
    trigger->blockedBy = kHigh;
    target->blockedBy = kLow;
    ConstraintMkII& constraint = Make();
    // The trigger's blocker is kHigh and the target's is kLow, so forcing the target overrides the
    // weaker obstacle. The trigger keeps its state, which is why no "target clear" follows and the
    // constraint counts as applied.
    EXPECT_THAT(RunOnce(), ElementsAre("trigger false soft", "target true soft", "target true force"));
    EXPECT_TRUE(constraint.IsApplied());
    EXPECT_TRUE(constraint.HasChangedTarget());
}

TEST_F(Constraints, TryADisableTargetFirstWhateverThePriorities) {
    // With these priorities an ordinary target would have to wait, and the trigger would be asked
    // to become false first.
    trigger->lowest = kLow;
    target->lowest = kHigh;
    Make({}, IConditionMkII::DC_DISABLE_CONDITION);
    EXPECT_THAT(RunOnce(), ElementsAre("target true soft"));
}

TEST_F(Constraints, RecordATargetThatAlreadyHolds) {
    // A target that holds already still gets a request, marked as a record, and the constraint
    // counts it as a changed target. Later runs rely on that flag just as after a real change.
    target->state = CONDITION_STATE_TRUE;
    ConstraintMkII& constraint = Make();
    EXPECT_THAT(RunOnce(), ElementsAre("target true soft record"));
    EXPECT_TRUE(constraint.HasChangedTarget());
    // The request follows the trigger's state: a trigger true by the job-level value passes that
    // same state on to the target instead of plain true.
    trigger->state = CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE;
    EXPECT_THAT(RunOnce(), ElementsAre("target job-level soft record"));
}

TEST_F(Constraints, NeverChangeTheTriggerOfADefaultRestriction) {
    const ConstraintMkIIOptions options = ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION;
    // The target refuses, yet neither a forced attempt nor a request to the trigger follows. An
    // ordinary restriction would go on to one of them.
    target->rectifies = {{CONDITION_STATE_TRUE, false}};
    Make(options);
    EXPECT_THAT(RunOnce(), ElementsAre("target true soft"));

    // Here the trigger would have to give way first. As a default restriction must leave it alone,
    // the run asks for nothing, not even a soft attempt on the target.
    trigger->lowest = kLow;
    target->lowest = kHigh;
    Make(options);
    EXPECT_THAT(RunOnce(), IsEmpty());

    // A forced trigger counts as holding.
    trigger->state = CONDITION_STATE_FORCED_TRUE;
    // Clears the priorities set above; with the target still ranked higher, the log would stay
    // empty whatever the trigger's state. The request remains soft even for a forced trigger,
    // unlike the ordinary restriction in the next test.
    trigger->lowest = target->lowest = {};
    Make(options);
    EXPECT_THAT(RunOnce(), ElementsAre("target true soft"));
}

TEST_F(Constraints, LetAForcedTriggerRemoveCapabilitiesWhereAllowed) {
    struct Case {
        const char* what;
        ConstraintMkIIOptions options;
        IConditionMkII::DerivedClassEnum targetKind;
        ConditionStateEnum target;
        std::vector<std::string> expected;
    };
    const auto value = IConditionMkII::DC_SINGLE_VALUE_CONDITION;
    // A forced trigger presses the target with force from the start, without a soft attempt. The
    // requested state is forced-true, which drops to plain true when the options prevent
    // capability removal or the target is a disable condition. An already forced target gets no
    // request at all.
    const Case cases[] = {
        {"violated", {}, value, CONDITION_STATE_FALSE, {"target forced-true force"}},
        {"holding", {}, value, CONDITION_STATE_TRUE, {"target forced-true force record"}},
        {"already forced", {}, value, CONDITION_STATE_FORCED_TRUE, {}},
        {"removal prevented",
         ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL,
         value,
         CONDITION_STATE_FALSE,
         {"target true force"}},
        {"disable target", {}, IConditionMkII::DC_DISABLE_CONDITION, CONDITION_STATE_FALSE, {"target true force"}},
    };
    trigger->state = CONDITION_STATE_FORCED_TRUE;
    for (const Case& c : cases) {
        target->state = c.target;
        ConstraintMkII& constraint = Make(c.options, c.targetKind);
        EXPECT_EQ(RunOnce(), c.expected) << c.what;
        // Holds for the "already forced" row as well, so the flag does not prove that the run sent
        // a request.
        EXPECT_TRUE(constraint.HasChangedTarget()) << c.what;
    }
}

TEST_F(Constraints, TurnTheTriggerOffWhenTheTargetCannotHold) {
    // A target forced false cannot be made true, so the only way to satisfy the constraint is to
    // force the trigger off. The run then leaves the constraint unevaluated.
    target->state = CONDITION_STATE_FORCED_FALSE;
    ConstraintMkII& constraint = Make();
    EXPECT_THAT(RunOnce(), ElementsAre("trigger forced-false force"));
    EXPECT_FALSE(constraint.IsEvaluated());

    // A trigger that is merely false is still asked for forced-false, now as a record, because the
    // state it needs is already there.
    trigger->state = CONDITION_STATE_FALSE;
    EXPECT_THAT(RunOnce(), ElementsAre("trigger forced-false force record"));

    // A forced trigger wins over a target that cannot hold.
    trigger->state = CONDITION_STATE_FORCED_TRUE;
    EXPECT_THAT(RunOnce(), ElementsAre("target forced-true force record"));
}

TEST_F(Constraints, WithdrawARestrictionWhenItsTriggerNoLongerHolds) {
    ConstraintMkII& constraint = Make();
    trigger->state = CONDITION_STATE_FALSE;
    // The constraint has not been applied yet, so a trigger that does not hold leaves nothing to
    // take back.
    EXPECT_THAT(RunOnce(), IsEmpty()) << "nothing to withdraw before the first run";
    EXPECT_FALSE(constraint.IsApplied());

    trigger->state = CONDITION_STATE_TRUE;
    RunOnce();
    ASSERT_TRUE(constraint.IsApplied());
    trigger->state = CONDITION_STATE_FALSE;
    EXPECT_THAT(RunOnce(), ElementsAre("target withdraw soft"));
    // The first withdrawal clears the applied state, so repeating the run with the same scripts
    // must not ask the target again.
    EXPECT_THAT(RunOnce(), IsEmpty()) << "withdrawn once";
}

TEST_F(Constraints, WithdrawARestrictionWhoseFeaturesBecomeInapplicable) {
    ConstraintMkII& constraint = Make();
    RunOnce();
    ASSERT_TRUE(constraint.IsEvaluated());
    // One side being inapplicable is enough to take the constraint back, even though the trigger
    // still holds.
    target->applicable = false;
    EXPECT_THAT(RunOnce(), ElementsAre("target withdraw soft"));
    EXPECT_FALSE(constraint.IsEvaluated());
    EXPECT_FALSE(constraint.IsApplied());
    EXPECT_THAT(RunOnce(), IsEmpty());

    // A trigger forced false counts as not evaluable.
    target->applicable = true;
    trigger->state = CONDITION_STATE_FORCED_FALSE;
    // The log is empty because the previous withdrawal left nothing applied; the unevaluated flag
    // is what shows how the forced-false trigger was treated.
    EXPECT_THAT(RunOnce(), IsEmpty());
    EXPECT_FALSE(constraint.IsEvaluated());
}

TEST_F(Constraints, RunOnlyWhenTheirConditionsAreExecutable) {
    struct Case {
        const char* what;
        IConditionMkII::ConditionExecutableStateEnum trigger;
        IConditionMkII::ConditionExecutableStateEnum target;
        FeaturePriority triggerPriority;
        bool runs;
    };
    // Values that are unsupported but excused count as executable. Unsupported target values stop
    // a run at kHigh but not at kFixed. The rows with unsupported trigger values and with an
    // unsupported target feature also use kFixed, to show that this priority does not rescue them.
    const Case cases[] = {
        {"both executable", IConditionMkII::CES_EXECUTABLE, IConditionMkII::CES_EXECUTABLE, kHigh, true},
        {"excused values", IConditionMkII::CES_EXECUTABLE_VALUES_UNSUPPORTED, IConditionMkII::CES_EXECUTABLE, kHigh,
         true},
        {"unsupported trigger", IConditionMkII::CES_INVALID_FEATURE_UNSUPPORTED, IConditionMkII::CES_EXECUTABLE, kHigh,
         false},
        {"unsupported trigger values", IConditionMkII::CES_INVALID_VALUES_UNSUPPORTED, IConditionMkII::CES_EXECUTABLE,
         kFixed, false},
        {"unsupported target", IConditionMkII::CES_EXECUTABLE, IConditionMkII::CES_INVALID_FEATURE_UNSUPPORTED, kFixed,
         false},
        {"unsupported target values", IConditionMkII::CES_EXECUTABLE, IConditionMkII::CES_INVALID_VALUES_UNSUPPORTED,
         kHigh, false},
        {"unsupported target values, fixed trigger", IConditionMkII::CES_EXECUTABLE,
         IConditionMkII::CES_INVALID_VALUES_UNSUPPORTED, kFixed, true},
    };
    for (const Case& c : cases) {
        trigger->executable = c.trigger;
        target->executable = c.target;
        trigger->lowest = target->lowest = c.triggerPriority;
        ConstraintMkII& constraint = Make();
        // An empty log can stand for "did not run" because the fixture's defaults describe a
        // violated constraint, for which an actual run makes at least one request. HasRun confirms
        // it independently.
        EXPECT_EQ(!RunOnce().empty(), c.runs) << c.what;
        EXPECT_EQ(constraint.HasRun(), c.runs) << c.what;
    }
}

TEST_F(Constraints, WithdrawOnceWhenTheTriggerBecomesUnsupported) {
    ConstraintMkII& constraint = Make();
    RunOnce();
    // Not being executable normally means no run, but a constraint applied earlier must first give
    // its target back. The second run finds nothing left to withdraw.
    trigger->executable = IConditionMkII::CES_INVALID_FEATURE_UNSUPPORTED;
    EXPECT_THAT(RunOnce(), ElementsAre("target withdraw soft"));
    EXPECT_FALSE(constraint.IsApplied());
    EXPECT_THAT(RunOnce(), IsEmpty());
}

TEST_F(Constraints, NeverEnforceARestrictionWhoseTargetOutranksItsTrigger) {
    trigger->natural = kLow;
    target->natural = kHigh;
    // Needed for the precondition asserted below: a changed target would no longer count as
    // outranking the trigger.
    target->change = IConditionMkII::VC_UNCHANGED;
    ConstraintMkII& constraint = Make();
    ASSERT_TRUE(constraint.DoesTargetOutrankTrigger());
    EXPECT_THAT(RunOnce(), IsEmpty());

    // Outranking blocks enforcement on the target alone. Turning the trigger off because the
    // target cannot hold still works.
    target->state = CONDITION_STATE_FORCED_FALSE;
    EXPECT_THAT(RunOnce(), ElementsAre("trigger forced-false force"));

    target->state = CONDITION_STATE_FALSE;
    // The target is asked to withdraw although no earlier run in this test made it take a value:
    // the first asked nothing and the second addressed the trigger.
    trigger->executable = IConditionMkII::CES_INVALID_VALUES_UNSUPPORTED;
    EXPECT_THAT(RunOnce(), ElementsAre("target withdraw soft"));
}

TEST_F(Constraints, FallSilentAfterFiftyRunsInACycle) {
    // A target that already holds produces exactly one record per run, so the size of the log
    // equals the number of runs that did something.
    target->state = CONDITION_STATE_TRUE;
    ConstraintMkII& constraint = Make();
    for (std::uint32_t run = 0; run < ConstraintMkII::kMaxRunsPerCycle + 1; ++run) {
        // Called directly because RunOnce would clear the log on each pass and the total would be
        // lost.
        constraint.Run();
    }
    EXPECT_EQ(log.size(), ConstraintMkII::kMaxRunsPerCycle);
    // The run beyond the limit is still counted although it asks for nothing, so the count may
    // exceed kMaxRunsPerCycle by as many runs as were attempted.
    EXPECT_EQ(constraint.GetRunCount(quietHost->GetCycleNumber()), ConstraintMkII::kMaxRunsPerCycle + 1);

    // The count belongs to a cycle number. Ending the cycle makes it read 0 for the new one, and
    // the constraint responds again.
    quietHost->EndConstraintCycle();
    EXPECT_EQ(constraint.GetRunCount(quietHost->GetCycleNumber()), 0u);
    EXPECT_THAT(RunOnce(), ElementsAre("target true soft record"));
}

TEST_F(Constraints, KeepTheirFlagsWhenARunFails) {
    ConstraintMkII& constraint = Make();
    RunOnce();
    ASSERT_TRUE(constraint.IsApplied());
    trigger->state = CONDITION_STATE_FALSE;
    // The failure strikes during the withdrawal. Had the flags been cleared before the target was
    // asked, the constraint would forget a change that is still in place and never try to withdraw
    // it again.
    target->throwOnRectify = true;
    EXPECT_THROW(constraint.Run(), std::runtime_error);
    EXPECT_TRUE(constraint.IsApplied());
    EXPECT_TRUE(constraint.HasChangedTarget());
    // The failed run counts as well: one successful run plus one that threw makes 2.
    EXPECT_EQ(constraint.GetRunCount(quietHost->GetCycleNumber()), 2u);
}

TEST_F(Constraints, ApplyAPreferenceOnlyWhereSomethingMoved) {
    struct Case {
        const char* what;
        IConditionMkII::ValueChangeEnum triggerChange;
        IConditionMkII::ValueChangeEnum targetChange;
        ConditionStateEnum target;
        const char* expected;
    };
    // A real request needs a moved trigger and a target that neither holds nor was fully changed;
    // a partly changed target does not stand in the way. In the other rows the preference just
    // records the target, even when the target does not hold.
    const Case cases[] = {
        {"the trigger moved", IConditionMkII::VC_CHANGED, IConditionMkII::VC_UNCHANGED, CONDITION_STATE_FALSE,
         "target true soft"},
        {"the trigger moved partly", IConditionMkII::VC_PARTLY_CHANGED, IConditionMkII::VC_PARTLY_CHANGED,
         CONDITION_STATE_FALSE, "target true soft"},
        {"the target holds", IConditionMkII::VC_CHANGED, IConditionMkII::VC_UNCHANGED, CONDITION_STATE_TRUE,
         "target true soft record"},
        {"the user moved the target", IConditionMkII::VC_CHANGED, IConditionMkII::VC_CHANGED, CONDITION_STATE_FALSE,
         "target true soft record"},
        {"nothing moved", IConditionMkII::VC_UNCHANGED, IConditionMkII::VC_UNCHANGED, CONDITION_STATE_FALSE,
         "target true soft record"},
    };
    for (const Case& c : cases) {
        trigger->change = c.triggerChange;
        target->change = c.targetChange;
        target->state = c.target;
        ConstraintMkII& preference = Make(ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE);
        EXPECT_THAT(RunOnce(), ElementsAre(c.expected)) << c.what;
        EXPECT_TRUE(preference.IsEvaluated()) << c.what;
    }
}

TEST_F(Constraints, WithdrawAPreferenceWhoseTriggerChangedAway) {
    ConstraintMkII& preference = Make(ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE);
    // An unchanged target is what permits the withdrawal below. KeepAPreferenceThatTheUserOverrode
    // shows the opposite case.
    target->change = IConditionMkII::VC_UNCHANGED;
    RunOnce();
    ASSERT_TRUE(preference.IsApplied());

    // The job-level value does not count as holding for a preference.
    trigger->state = CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE;
    EXPECT_THAT(RunOnce(), ElementsAre("target withdraw soft"));
    EXPECT_FALSE(preference.IsApplied());
    EXPECT_THAT(RunOnce(), IsEmpty());

    // Applies the preference again, so that the inapplicable trigger in the next step has
    // something to withdraw.
    trigger->state = CONDITION_STATE_TRUE;
    RunOnce();
    trigger->applicable = false;
    EXPECT_THAT(RunOnce(), ElementsAre("target withdraw soft"));
    EXPECT_FALSE(preference.IsEvaluated());
}

TEST_F(Constraints, KeepAPreferenceThatTheUserOverrode) {
    ConstraintMkII& preference = Make(ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE);
    RunOnce();
    trigger->state = CONDITION_STATE_FALSE;
    // A changed target belongs to the user, so the preference stops being applied without asking
    // the target to give the value up.
    target->change = IConditionMkII::VC_CHANGED;
    EXPECT_THAT(RunOnce(), IsEmpty());
    EXPECT_FALSE(preference.IsApplied());
}

TEST_F(Constraints, SynchroniseTheTargetWhenEitherSideMoved) {
    const ConstraintMkIIOptions options = ConstraintMkIIOptions::CT_INTERATTRIBUTE_SYNCHRONIZATION;
    ConstraintMkII& synchronization = Make(options);
    // A synchronisation forces the target at once, with no soft attempt before it, unlike a
    // restriction or a preference.
    EXPECT_THAT(RunOnce(), ElementsAre("target true force"));

    // With neither side moved the target is left alone although it was scripted as not holding;
    // the constraint still counts as evaluated.
    trigger->change = target->change = IConditionMkII::VC_UNCHANGED;
    EXPECT_THAT(RunOnce(), IsEmpty());
    EXPECT_TRUE(synchronization.IsEvaluated());

    trigger->change = IConditionMkII::VC_CHANGED;
    trigger->state = CONDITION_STATE_FALSE;
    // A trigger that stops holding ends the applied state silently, where a restriction would ask
    // its target to withdraw.
    EXPECT_THAT(RunOnce(), IsEmpty());
    EXPECT_FALSE(synchronization.IsApplied());

    // Never rolled back.
    trigger->applicable = false;
    EXPECT_THAT(RunOnce(), IsEmpty());
    EXPECT_FALSE(synchronization.IsEvaluated());
}

TEST_F(Constraints, OrderedSetsGoByNumberNotByAddress) {
    std::vector<std::unique_ptr<ConstraintMkII>> made;
    for (int k = 0; k < 4; ++k) {
        made.push_back(std::make_unique<ConstraintMkII>(engine, ScriptedCondition(trigger), ScriptedCondition(target),
                                                        ConstraintMkIIOptions(), CXString(), CXString(), CXString(),
                                                        VecShpFeatInfoType{}));
    }
    // Inserted as 3, 1, 0, 2, so insertion order cannot produce the expected result by chance.
    // Iterating in creation order keeps the sequence repeatable from run to run, which heap
    // addresses would not guarantee.
    const ConstraintSet set = {made[3].get(), made[1].get(), made[0].get(), made[2].get()};
    std::vector<const ConstraintMkII*> order(set.begin(), set.end());
    EXPECT_THAT(order, ElementsAre(made[0].get(), made[1].get(), made[2].get(), made[3].get()));
}

}  // namespace
}  // namespace orvane::testing_rules
