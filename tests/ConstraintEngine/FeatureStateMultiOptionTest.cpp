/*
 * Exercises a feature whose value is a list of options: comparing the list with a set, changing it
 * so that a condition holds or fails, and undoing that change. A test fills the host's tables,
 * makes a request of the state, then reads the returned value, the records and the log of writes
 * and notices. The host holds the stored value while the state works from cached readings, so the
 * matching cache is cleared after the host is changed. Requests that carry a constraint can also
 * record it, and such records block or redirect later requests.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/FeatureStateFakes.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/ConstraintEngine/FeatureState/MultiOptionFeatureInfo.h"

namespace orvane::testing_states {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const SettingIdentifier kFinishings = FEAT_FINISHINGS;
const SettingIdentifier kOther = FEAT_SIDES_IMAGED;
// The same setting on the front cover. As a special page it can fall back on the job-level
// kFinishings state.
const SettingIdentifier kCoverFinishings = {FEAT_FRONT_COVER, FEAT_FINISHINGS};
// An ordinary list member, not to be confused with VAL_UNSPECIFIED, which stands for having no
// value.
constexpr tagValueEnum kNone = VAL_FIN_NONE;
constexpr tagValueEnum kStaple = VAL_FIN_1_STAPLE_TL;
constexpr tagValueEnum kPunch = VAL_FIN_HOLEPUNCH_2HOLE;

OrvSharedPtr<ListOfValues> ListOf(const std::vector<tagValueEnum>& options) {
    auto list = MakeShared<ListOfValues>();
    for (const tagValueEnum option : options) {
        list->AddAttributeValue(OptionValue(ValueId(option)));
    }
    return list;
}

// GoogleTest builds a new fixture for each test, so host tables, records and `blocking` do not
// carry over from one test to the next.
class MultiOptionState : public FeatureStateFixture {
protected:
    // Member initialisers run before this body, so `state` already exists when the options are
    // filled in and the queued observer constraints run.
    MultiOptionState() {
        host->options[kFinishings] = {kNone, kStaple, kPunch};
        host->StopTakingInUserChanges();
        host->RunQueuedConstraints(OBSERVER_PRIORITY_CONSTRAINTS);
    }

    // Puts the list straight into the host's table, past rectification, so no constraint is
    // recorded. Without the cache reset the state could go on answering from the list it read
    // before.
    void SetCurrent(const std::vector<tagValueEnum>& options) {
        host->values[kFinishings] = ListOf(options);
        state->ClearCachedCurrentValue();
    }

    ComparisonResultEnum Evaluate(tagComparisonEnum comparison, const ValSet& values) {
        return state->EvaluateConditionForValSet(comparison, values, ConditionOptions());
    }

    // A refused request returns false and, when a record stands in its way, leaves that record's
    // priority in `blocking`. Since `blocking` is a shared member, read it before the next call.
    // The flag fixed at false after `constraint` is the one Require sets to record without
    // writing.
    bool Rectify(ConditionStateEnum requested, tagComparisonEnum comparison, const ValSet& values,
                 const ConstraintMkII* constraint, bool forced = false,
                 const ConditionOptions& options = ConditionOptions()) {
        return state->AttemptToRectifyForValSet(requested, comparison, values, options, constraint, false, forced,
                                                false, blocking);
    }

    /// A restriction whose requirement of the finishings is recorded and nothing more.
    const ConstraintMkII* Require(tagComparisonEnum comparison, const ValSet& values, FeaturePriority priority,
                                  const ConstraintMkIIOptions& options = {}) {
        // The state gets a raw pointer and its records are looked up by that pointer, so the rule
        // is stored in `rules` to stay alive after this helper returns.
        rules.push_back(MakeRule(kOther, kFinishings, options, std::move(priority)));
        // A slot of its own keeps the set-up from touching `blocking`, which the tests inspect
        // later.
        FeaturePriority ignored;
        state->AttemptToRectifyForValSet(CONDITION_STATE_TRUE, comparison, values, ConditionOptions(),
                                         rules.back().get(), true, false, false, ignored);
        return rules.back().get();
    }

    // Options appear as numbers in list order, so the same options in another order make a
    // different line. An empty vector gives a line that ends at the colon, which is still a list
    // write and not an "unspecify" entry.
    static std::string Written(const std::vector<tagValueEnum>& options) {
        std::string line = "set list " + Name(kFinishings) + ":";
        for (const tagValueEnum option : options) {
            line += " " + std::to_string(option);
        }
        return line;
    }

    OrvSharedPtr<MultiOptionFeatureInfo> state = MakeShared<MultiOptionFeatureInfo>(kFinishings, engine);
    std::vector<Rule> rules;
    FeaturePriority blocking;
};

// Equality needs the same set on both sides, while containment needs the operand's options to be
// among the current ones. With {none, staple} current, {none} is contained but not equal, and
// {none, punch} is not contained because punch is missing.
TEST_F(MultiOptionState, ComparisonsJudgeTheWholeSet) {
    SetCurrent({kNone, kStaple});
    EXPECT_EQ(Evaluate(EQUAL_TO, ValSet({kNone, kStaple})), COMPARISON_HOLDS);
    EXPECT_EQ(Evaluate(EQUAL_TO, ValSet({kNone})), COMPARISON_FAILS);
    EXPECT_EQ(Evaluate(NOT_EQUAL_TO, ValSet({kNone})), COMPARISON_HOLDS);
    EXPECT_EQ(Evaluate(CONTAINS, ValSet({kNone})), COMPARISON_HOLDS);
    EXPECT_EQ(Evaluate(CONTAINS, ValSet({kNone, kPunch})), COMPARISON_FAILS);
    EXPECT_EQ(Evaluate(DOES_NOT_CONTAIN, ValSet({kPunch})), COMPARISON_HOLDS);
    EXPECT_EQ(Evaluate(LESS_THAN, ValSet({kPunch})), COMPARISON_HOLDS);
    // A single option as operand behaves like a set of one, and an empty operand is accepted too:
    // containment of it holds against this list.
    EXPECT_EQ(state->EvaluateComparison(CONTAINS, Option(kStaple), ConditionOptions()), COMPARISON_HOLDS);
    EXPECT_EQ(state->EvaluateComparison(CONTAINS, FeatureInfo::Value(), ConditionOptions()), COMPARISON_HOLDS);

    // Without a value, and with an empty list, the feature holds the unspecified value alone.
    host->values.erase(kFinishings);
    state->ClearCachedCurrentValue();
    EXPECT_EQ(Evaluate(EQUAL_TO, ValSet({VAL_UNSPECIFIED})), COMPARISON_HOLDS);
    // Having no value is not the same as having the option kNone, so containment of kNone fails
    // here.
    EXPECT_EQ(Evaluate(CONTAINS, ValSet({kNone})), COMPARISON_FAILS);
    SetCurrent({});
    EXPECT_EQ(Evaluate(EQUAL_TO, ValSet({VAL_UNSPECIFIED})), COMPARISON_HOLDS);
    // An empty list is stored, yet for comparisons and for this question it counts the same as no
    // value.
    EXPECT_FALSE(state->HasCurrentValue());

    // A value of another kind reads as no value.
    host->values[kFinishings] = MakeShared<IntegerValue>(3);
    // The stored integer is neither converted to an option nor reported as an error.
    state->ClearCachedCurrentValue();
    EXPECT_EQ(Evaluate(EQUAL_TO, ValSet({VAL_UNSPECIFIED})), COMPARISON_HOLDS);
}

TEST_F(MultiOptionState, ASpecialPageWithoutValueIsJudgedByTheJobsSet) {
    SetCurrent({kPunch});
    // The cover has no value of its own in the host, so its comparison falls through to the
    // job-level state registered here. Punch is found there, and the result code tells that the
    // job level decided.
    host->jobLevels[kCoverFinishings] = state;
    MultiOptionFeatureInfo cover(kCoverFinishings, engine);
    EXPECT_EQ(cover.EvaluateConditionForValSet(CONTAINS, ValSet({kPunch}), ConditionOptions()),
              COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE);
    // USE_UNSPECIFIED switches the fallback off: the cover is judged as having no value, which
    // does not contain punch.
    EXPECT_EQ(cover.EvaluateConditionForValSet(CONTAINS, ValSet({kPunch}),
                                               ConditionOptions(ConditionOptions::USE_UNSPECIFIED)),
              COMPARISON_FAILS);

    // Once the host marks the feature as immutable, a comparison that holds gets a result code of
    // its own, so a caller can tell that the answer cannot change.
    host->immutable.insert(kFinishings);
    EXPECT_EQ(Evaluate(EQUAL_TO, ValSet({kPunch})), COMPARISON_HOLDS_ON_FIXED_FEATURE);
}

TEST_F(MultiOptionState, ContainingAnOptionAddsItToTheCurrentSet) {
    Rule rule = MakeRule(kOther, kFinishings);
    SetCurrent({kNone});
    // TakeLog hands over the entries and empties the log, so what is checked next comes from the
    // request alone.
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, CONTAINS, ValSet({kPunch}), rule.get()));
    // Punch joins the current {none} and does not replace it, giving {none, punch}.
    EXPECT_THAT(TakeLog(), Contains(Written({kNone, kPunch})));
    EXPECT_TRUE(state->GetRestrictionRecords().contains(rule.get()));
    EXPECT_TRUE(state->GetDisablingConstraints().contains(rule.get()));
    // A feature without a value cannot contain punch, so the rule is also recorded as ruling out
    // the unspecified value.
    EXPECT_TRUE(state->GetUnspecifiedDisablingRestrictions().contains(rule.get()));

    // With no current value there is nothing to add to, so the written list is {punch} alone; the
    // unspecified value does not become a list member.
    host->values.erase(kFinishings);
    state->ClearCachedCurrentValue();
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, CONTAINS, ValSet({kPunch}), rule.get()));
    EXPECT_THAT(TakeLog(), Contains(Written({kPunch})));
}

// VAL_UNSPECIFIED is never written as a list entry here: asking for equality with it turns into an
// "unspecify" on the host.
TEST_F(MultiOptionState, EqualToTheUnspecifiedValueUnspecifiesTheFeature) {
    Rule rule = MakeRule(kOther, kFinishings);
    SetCurrent({kStaple});
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, ValSet({VAL_UNSPECIFIED}), rule.get()));
    EXPECT_THAT(TakeLog(), Contains("unspecify " + Name(kFinishings)));
}

TEST_F(MultiOptionState, ASingleOptionIsBroughtAboutOnlyForContainment) {
    Rule rule = MakeRule(kOther, kFinishings);
    SetCurrent({kStaple});
    TakeLog();
    // Equality with one option is refused without a write, whereas the containment request below
    // can be met by extending the current list.
    EXPECT_FALSE(state->AttemptToRectifyComparison(CONDITION_STATE_TRUE, EQUAL_TO, Option(kNone), ConditionOptions(),
                                                   rule.get(), false, false, false, blocking));
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_TRUE(state->AttemptToRectifyComparison(CONDITION_STATE_TRUE, CONTAINS, Option(kNone), ConditionOptions(),
                                                  rule.get(), false, false, false, blocking));
    // kNone comes first although it joined after the staple, so the written order does not follow
    // the order of arrival.
    EXPECT_THAT(TakeLog(), Contains(Written({kNone, kStaple})));
}

// The recorded "does not contain punch" stands against {none, punch}. A plain request therefore
// fails and reports priority 3, while a forced one writes that same set regardless of the record.
TEST_F(MultiOptionState, ABlockedSetReportsItsBlockerOrIsForced) {
    Require(DOES_NOT_CONTAIN, ValSet({kPunch}), FeaturePriority({3}));
    Rule rule = MakeRule(kOther, kFinishings);
    SetCurrent({kNone});
    TakeLog();
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, CONTAINS, ValSet({kPunch}), rule.get()));
    EXPECT_EQ(blocking, FeaturePriority({3}));
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, CONTAINS, ValSet({kPunch}), rule.get(), true));
    EXPECT_THAT(TakeLog(), Contains(Written({kNone, kPunch})));
}

// Being required rules out having no value, and the current {staple} is the very set to avoid, so
// the plain request finds nothing to write. Force then falls back on unspecifying, in spite of the
// requirement.
TEST_F(MultiOptionState, ForcedWithoutAnyCandidateEvenARequiredFeatureIsUnspecified) {
    host->required.insert(kFinishings);
    Rule rule = MakeRule(kOther, kFinishings);
    SetCurrent({kStaple});
    TakeLog();
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, ValSet({kStaple}), rule.get()));
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, ValSet({kStaple}), rule.get(), true));
    EXPECT_THAT(TakeLog(), Contains("unspecify " + Name(kFinishings)));
}

TEST_F(MultiOptionState, ADefaultRestrictionThatARestrictionBlocksOnlyRecordsItself) {
    Require(DOES_NOT_CONTAIN, ValSet({kPunch}), FeaturePriority({3}));
    Rule byDefault = MakeRule(kOther, kFinishings, ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    SetCurrent({kNone});
    TakeLog();
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, CONTAINS, ValSet({kPunch}), byDefault.get()));
    // Recording may add other entries to the log, so the check is for the absence of a list write
    // and not for an empty log.
    EXPECT_THAT(TakeLog(), Not(Contains(testing::StartsWith("set list"))));
    EXPECT_TRUE(state->GetDefaultRestrictionRecords().contains(byDefault.get()));
    // What it would have made is kept as the value from before.
    ASSERT_TRUE(state->GetCachedPreviousValue());
    EXPECT_TRUE(state->GetCachedPreviousValue()->IsEqual(*ListOf({kNone, kPunch})));
}

// The order of candidates is the alternate value from the condition options, then a recorded
// preference, then the current set without the option. The three rounds add them from last to
// first, so each new one has to win over those before it.
TEST_F(MultiOptionState, MakingContainmentFailTakesTheFirstAcceptableCandidate) {
    Rule rule = MakeRule(kOther, kFinishings);
    SetCurrent({kNone, kPunch});
    TakeLog();
    // The current set without the option.
    EXPECT_TRUE(Rectify(CONDITION_STATE_FALSE, CONTAINS, ValSet({kPunch}), rule.get()));
    EXPECT_THAT(TakeLog(), Contains(Written({kNone})));

    // A preferred set comes before it, and the preferred alternate value before both.
    Rule preference = MakeRule(kOther, kFinishings, ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE);
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, ValSet({kStaple}), preference.get()));
    ASSERT_TRUE(state->GetPreferenceRecords().contains(preference.get()));
    // Back to {none, punch}, so that the next round starts from the same current set.
    SetCurrent({kNone, kPunch});
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_FALSE, CONTAINS, ValSet({kPunch}), rule.get()));
    // The preferred {staple} already lacks punch, so it is written as it stands and kNone is not
    // merged into it.
    EXPECT_THAT(TakeLog(), Contains(Written({kStaple})));
    SetCurrent({kNone, kPunch});
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_FALSE, CONTAINS, ValSet({kPunch}), rule.get(), false,
                        ConditionOptions(ValSet({kNone, kStaple}))));
    EXPECT_THAT(TakeLog(), Contains(Written({kNone, kStaple})));
}

// Removing punch from {punch} leaves {}, which goes out as a list write without entries. It must
// not turn into "unspecify", which is a different operation on the host.
TEST_F(MultiOptionState, TakingAwayTheLastOptionLeavesAnEmptyListThatIsStillSpecified) {
    Rule rule = MakeRule(kOther, kFinishings);
    SetCurrent({kPunch});
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, DOES_NOT_CONTAIN, ValSet({kPunch}), rule.get()));
    const std::vector<std::string> log = TakeLog();
    EXPECT_THAT(log, Contains(Written({})));
    EXPECT_THAT(log, Not(Contains("unspecify " + Name(kFinishings))));
}

TEST_F(MultiOptionState, WhenEveryCandidateSetIsBlockedTheWeakestBlockerIsReportedOrOverridden) {
    // Making "contains punch" fail tries {none} (the current set without punch), then no value. The restriction on
    // one blocks the first, the restriction on the other the second; the set whose blocker is weaker is kept.
    struct Case {
        // Priority of the restriction that rules out {none}, the first candidate.
        std::uint32_t onSet;
        // Priority of the restriction that rules out having no value, the second candidate.
        std::uint32_t onNoValue;
        std::uint32_t reported;
        // True where force writes {none}, false where it unspecifies the feature.
        bool forcedKeepsTheSet;
    };
    // The larger number is the weaker priority. With 3 on the set and 5 on no value, 5 is reported
    // and force unspecifies; swapped, 5 is still reported but force writes {none}. At 4 and 4 the
    // earlier candidate, the set, stays.
    const Case cases[] = {
        {3, 5, 5, false},
        {5, 3, 5, true},
        {4, 4, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.onSet) + " " + std::to_string(c.onNoValue));
        Require(DOES_NOT_CONTAIN, ValSet({kNone}), FeaturePriority({c.onSet}));
        Require(NOT_EQUAL_TO, ValSet({VAL_UNSPECIFIED}), FeaturePriority({c.onNoValue}));
        Rule rule = MakeRule(kOther, kFinishings);
        SetCurrent({kNone, kPunch});
        TakeLog();
        EXPECT_FALSE(Rectify(CONDITION_STATE_FALSE, CONTAINS, ValSet({kPunch}), rule.get()));
        EXPECT_EQ(blocking, FeaturePriority({c.reported}));
        EXPECT_THAT(TakeLog(), IsEmpty());
        EXPECT_TRUE(Rectify(CONDITION_STATE_FALSE, CONTAINS, ValSet({kPunch}), rule.get(), true));
        EXPECT_THAT(TakeLog(), Contains(c.forcedKeepsTheSet ? Written({kNone}) : "unspecify " + Name(kFinishings)));
        // These records have to be withdrawn before their rules are destroyed, and before the next
        // case, which would otherwise meet the old blockers as well. Passing false removes them
        // without asking whether the trigger still holds.
        for (const Rule& required : rules) {
            state->RemoveConstraint(required.get(), false);
        }
        rules.clear();
    }
}

// For a preference, CONDITION_STATE_FORCED_TRUE has the same effect as a plain true request: the
// staple is added to {none} and the rule lands among the preference records.
TEST_F(MultiOptionState, APreferenceAskedWithForceAddsItsOptionAsOneAskedPlainly) {
    Rule preference = MakeRule(kOther, kFinishings, ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE);
    SetCurrent({kNone});
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_FORCED_TRUE, CONTAINS, ValSet({kStaple}), preference.get()));
    EXPECT_THAT(TakeLog(), Contains(Written({kNone, kStaple})));
    EXPECT_TRUE(state->GetPreferenceRecords().contains(preference.get()));
}

TEST_F(MultiOptionState, WithdrawalWritesBackThePreviousSetUnderDeferral) {
    Rule rule = MakeRule(kOther, kFinishings);
    SetCurrent({kNone});
    ASSERT_TRUE(Rectify(CONDITION_STATE_TRUE, CONTAINS, ValSet({kPunch}), rule.get()));
    // The request above wrote a new list, so the cached reading is dropped before the withdrawal
    // looks at the current value.
    state->ClearCachedCurrentValue();
    TakeLog();
    // CONDITION_STATE_NOT_APPLICABLE is the withdrawal. It restores {none}, the set in place
    // before punch was added, and takes the rule out of the records without a separate
    // RemoveConstraint call.
    EXPECT_TRUE(Rectify(CONDITION_STATE_NOT_APPLICABLE, CONTAINS, ValSet({kPunch}), rule.get()));
    EXPECT_THAT(TakeLog(), Contains(Written({kNone})));
    EXPECT_FALSE(state->GetRestrictionRecords().contains(rule.get()));
    EXPECT_FALSE(state->GetDisablingConstraints().contains(rule.get()));
}

// No SetCurrent here: the feature starts without a value, and that absence is what has to come
// back. Restoring it as an empty list would be wrong, hence the check that no list write appears.
TEST_F(MultiOptionState, AWithdrawalFromNoValueUnspecifiesTheFeatureAgain) {
    Rule rule = MakeRule(kOther, kFinishings);
    ASSERT_TRUE(Rectify(CONDITION_STATE_TRUE, CONTAINS, ValSet({kPunch}), rule.get()));
    state->ClearCachedCurrentValue();
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_NOT_APPLICABLE, CONTAINS, ValSet({kPunch}), rule.get()));
    const std::vector<std::string> log = TakeLog();
    EXPECT_THAT(log, Contains("unspecify " + Name(kFinishings)));
    EXPECT_THAT(log, testing::Not(Contains(testing::StartsWith("set list"))));
}

TEST_F(MultiOptionState, AWithdrawalGivesWayToTheSetADefaultRestrictionAsksFor) {
    Rule rule = MakeRule(kOther, kFinishings);
    SetCurrent({kNone});
    ASSERT_TRUE(Rectify(CONDITION_STATE_TRUE, CONTAINS, ValSet({kPunch}), rule.get()));
    // The previous set {none} is now ruled out by a default restriction alone.
    Require(EQUAL_TO, ValSet({kStaple}), FeaturePriority({3}),
            ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    state->ClearCachedCurrentValue();
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_NOT_APPLICABLE, CONTAINS, ValSet({kPunch}), rule.get()));
    // The default restriction asks for equality with {staple}, so that set is written in place of
    // the remembered {none}.
    EXPECT_THAT(TakeLog(), Contains(Written({kStaple})));
}

// The blocker must be sought for the merged set. Checking the operand {punch} by itself would find
// no conflict with the recorded rule.
TEST_F(MultiOptionState, ABlockedSetReportsWhatBlocksTheWholeSetItWouldWrite) {
    // {punch} alone meets the restriction; the set it would make, {none, punch}, does not.
    Require(NOT_EQUAL_TO, ValSet({kNone, kPunch}), FeaturePriority({3}));
    Rule rule = MakeRule(kOther, kFinishings);
    SetCurrent({kNone});
    TakeLog();
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, CONTAINS, ValSet({kPunch}), rule.get()));
    EXPECT_EQ(blocking, FeaturePriority({3}));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(MultiOptionState, ACheckedWithdrawalKeepsTheRequirementWhileTheTriggerHolds) {
    // Require stores the rule last, so rules.back() below is this same rule and its trigger can be
    // switched by hand.
    const ConstraintMkII* rule = Require(CONTAINS, ValSet({kPunch}), FeaturePriority({3}));
    rules.back().trigger->state = CONDITION_STATE_TRUE;
    // With true as second argument the removal looks at the trigger first. While that holds, the
    // call returns its state and leaves the record in place.
    EXPECT_EQ(state->RemoveConstraint(rule, true), CONDITION_STATE_TRUE);
    EXPECT_TRUE(state->GetRestrictionRecords().contains(rule));

    rules.back().trigger->state = CONDITION_STATE_FALSE;
    TakeLog();
    // The trigger has failed, so the rule leaves the restriction, disabling and
    // unspecified-disabling records together, and the host hears that option states changed.
    state->RemoveConstraint(rule, true);
    EXPECT_FALSE(state->GetRestrictionRecords().contains(rule));
    EXPECT_FALSE(state->GetDisablingConstraints().contains(rule));
    EXPECT_FALSE(state->GetUnspecifiedDisablingRestrictions().contains(rule));
    EXPECT_THAT(TakeLog(),
                Contains("notify " + Name(kFinishings) + " " + std::to_string(FEAT_CHANGE_OPTIONS_STATE_CHANGED)));
}

// Three rules but two kinds: two restrictions and one default restriction. Two notices are
// expected, one per kind and not per rule, and a second clearing finds nothing left to report.
TEST_F(MultiOptionState, ForgettingSupportReportsEachKindOfRestrictionOnce) {
    Require(DOES_NOT_CONTAIN, ValSet({kPunch}), FeaturePriority({3}));
    Require(DOES_NOT_CONTAIN, ValSet({kStaple}), FeaturePriority({3}));
    Require(CONTAINS, ValSet({kNone}), FeaturePriority({3}),
            ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    ASSERT_EQ(state->GetRestrictionRecords().size(), 2U);
    TakeLog();
    state->ClearCachedSupportStates();
    const std::string notice = "notify " + Name(kFinishings) + " " + std::to_string(FEAT_CHANGE_OPTIONS_STATE_CHANGED);
    EXPECT_THAT(TakeLog(), ElementsAre(notice, notice));
    state->ClearCachedSupportStates();
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(MultiOptionState, SetQuestionsAskAboutOfferedAndCurrentValues) {
    SetCurrent({kNone, kPunch});
    EXPECT_TRUE(state->ValSetContainsAllValues(ValSet({VAL_UNSPECIFIED, kNone, kStaple, kPunch})));
    // Punch is no longer offered but is still in the current list, so a set without it does not
    // cover all values.
    host->options[kFinishings] = {kNone, kStaple};
    state->ClearCachedSupportStates();
    EXPECT_FALSE(state->ValSetContainsAllValues(ValSet({VAL_UNSPECIFIED, kNone, kStaple})));

    // Lies in the dynamic range, outside the options the host offers, so it is accepted only after
    // the host allows user-defined values below.
    const auto userDefined = static_cast<tagValueEnum>(VAL_FIRST_DYNAMIC_ENUM_VALUE + 2);
    EXPECT_TRUE(state->AreAllValSetValuesSupported(ValSet({kNone, VAL_UNSPECIFIED})));
    EXPECT_FALSE(state->AreAllValSetValuesSupported(ValSet({kNone, userDefined})));
    EXPECT_FALSE(state->IsValSetComparisonSatisfiable(CONTAINS, ValSet({kPunch})));
    // Satisfiable although both offered options are excluded, whereas containing punch is not,
    // since punch has left the offer.
    EXPECT_TRUE(state->IsValSetComparisonSatisfiable(DOES_NOT_CONTAIN, ValSet({kNone, kStaple})));
    EXPECT_FALSE(state->IsValueAllowed(Option(userDefined)));
    host->userDefined.insert(kFinishings);
    host->required.insert(kFinishings);
    state->ClearCachedSupportStates();
    EXPECT_TRUE(state->AreAllValSetValuesSupported(ValSet({kNone, userDefined})));
    EXPECT_TRUE(state->IsValueAllowed(Option(userDefined)));
    // Once the feature is required, neither the unspecified value nor a null value will do any
    // more.
    EXPECT_FALSE(state->IsValSetComparisonSatisfiable(EQUAL_TO, ValSet({VAL_UNSPECIFIED})));
    EXPECT_FALSE(state->IsValueAllowed(nullptr));
}

}  // namespace
}  // namespace orvane::testing_states
