/*
 * Checks how the state of one string feature reacts when rules from another feature are satisfied,
 * denied or withdrawn. A satisfied rule is recorded by kind, as restriction, default restriction
 * or preference, and a full run may also choose a value and write it to the host. A withdrawn rule
 * loses its record and may bring back the remembered previous value. Tests read writes and
 * notifications from the host's log and the records from the state's getters. Where the log
 * matters, `TakeLog` is called shortly before the step under test, so that setup leaves nothing in
 * it.
 */
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/FeatureStateFakes.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/FeatureState/SimpleValueFeatureInfo.h"

namespace orvane::testing_states {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Options = ConstraintMkIIOptions;
using Value = FeatureInfo::Value;

const SettingIdentifier kName = FEAT_FILENAME;
const SettingIdentifier kOther = FEAT_SIDES_IMAGED;

Value Text(const wchar_t* text) {
    return Value(MakeShared<StringValue>(CXString(text)));
}

// The tests compare the result with lists of one rule, so the order in which the map yields its
// keys does not matter.
std::vector<const ConstraintMkII*> Keys(const ValueRecords& records) {
    std::vector<const ConstraintMkII*> keys;
    for (const auto& entry : records) {
        keys.push_back(entry.first);
    }
    return keys;
}

/// The chain, the records and the rollback, seen on a string feature whose rules come from another feature.
class ValueState : public FeatureStateFixture {
protected:
    // Ends the phase in which the host takes in the user's changes. The state keeps previous
    // values only after that phase, and the rollback tests depend on them.
    ValueState() {
        host->StopTakingInUserChanges();
        host->RunQueuedConstraints(OBSERVER_PRIORITY_CONSTRAINTS);
    }

    // The host gets a clone, so the table shares no object with the test. The state caches the
    // current value; without the clearing it could go on judging rules by the value it read
    // earlier.
    void SetCurrent(const Value& value) {
        host->values[kName] = OrvSharedPtr<AttributeValue>(value->Clone());
        state->ClearCachedCurrentValue();
    }

    static std::string Written(const Value& value) {
        return "set " + Name(kName) + " " + value->GetDumpDisplayString(false).ToUtf8();
    }

    // `rules` owns the rule and the returned pointer is borrowed; the records use that pointer as
    // their key. Making a rule does not record it. Priorities compare entry by entry and the
    // smaller entry ranks higher, so the default {1, 3, 5, 20} outranks the {2} or {4} that some
    // tests give to their records: 1 < 2.
    const ConstraintMkII* AddRule(const ConstraintMkIIOptions& options = {},
                                  FeaturePriority priority = FeaturePriority({1, 3, 5, 20})) {
        rules.push_back(MakeRule(kOther, kName, options, std::move(priority)));
        return rules.back().get();
    }

    /// What a satisfied target of the given kind asks, recorded without choosing a value.
    const ConstraintMkII* Record(tagComparisonEnum comparison, const Value& operand, FeaturePriority priority,
                                 const ConstraintMkIIOptions& options = {}) {
        const ConstraintMkII* rule = AddRule(options, std::move(priority));
        RecordOnly(CONDITION_STATE_TRUE, comparison, operand, rule);
        return rule;
    }

    // A full run: `requested` says whether the comparison must become true, become false, or no
    // longer applies. After a refusal `blocking` holds the priority of the restriction in the way,
    // or is empty if none was. `forced` overrides such a blocker.
    bool Rectify(ConditionStateEnum requested, tagComparisonEnum comparison, const Value& operand,
                 const ConstraintMkII* rule, const ConditionOptions& options = {}, bool forced = false) {
        return state->AttemptToRectifyComparison(requested, comparison, operand, options, rule, false, forced, false,
                                                 blocking);
    }

    /// Only the bookkeeping: no value is chosen.
    bool RecordOnly(ConditionStateEnum requested, tagComparisonEnum comparison, const Value& operand,
                    const ConstraintMkII* rule, const ConditionOptions& options = {}) {
        return state->AttemptToRectifyComparison(requested, comparison, operand, options, rule, true, false, false,
                                                 blocking);
    }

    OrvSharedPtr<StringFeatureInfo> state = MakeShared<StringFeatureInfo>(kName, engine);
    std::vector<Rule> rules;
    FeaturePriority blocking;
};

// "Equal to b" names its one acceptable value, so "b" is written without a search for candidates.
// The replaced "a" is remembered for a later rollback.
TEST_F(ValueState, ARestrictionWritesItsValueDirectlyAndStaysRecorded) {
    SetCurrent(Text(L"a"));
    const ConstraintMkII* rule = AddRule();
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, Text(L"b"), rule));
    EXPECT_THAT(TakeLog(), Contains(Written(Text(L"b"))));
    EXPECT_THAT(Keys(state->GetRestrictionRecords()), ElementsAre(rule));
    // Held to one value, the feature is disabled, and may not be left unspecified.
    EXPECT_THAT(state->GetDisablingConstraints(), ElementsAre(rule));
    EXPECT_THAT(state->GetUnspecifiedDisablingRestrictions(), ElementsAre(rule));
    EXPECT_TRUE(state->GetCachedPreviousValue()->IsEqual(*Text(L"a")));
}

// All rows share one state, so each row's closing false target also clears the way for the next
// row.
TEST_F(ValueState, RecordsFollowTheComparisonTheTreatmentAndTheDisableBehaviour) {
    const ConditionOptions orUnspecified(ConditionOptions::OR_VALUE_IS_UNSPECIFIED);
    const Value unspecified = Option(VAL_UNSPECIFIED);
    struct Case {
        const char* name;
        tagComparisonEnum comparison;
        Value operand;
        ConditionOptions options;
        std::optional<Options::DisableBehaviorEnum> behavior;
        bool recorded, disabling, unspecifiedRuledOut;
    };
    // A rule disables the feature when it leaves a single possibility: "equal to x" does, "equal
    // to x or unspecified" leaves two and does not. Unspecified is ruled out where it would fail
    // the comparison: it fails "equal to x" and "less than x" but meets "not equal to x". "Not
    // equal to unspecified" limits no actual value, so it gets no value record.
    const Case cases[] = {
        {"equal to a value", EQUAL_TO, Text(L"x"), {}, {}, true, true, true},
        {"equal or unspecified", EQUAL_TO, Text(L"x"), orUnspecified, {}, true, false, false},
        {"not equal", NOT_EQUAL_TO, Text(L"x"), {}, {}, true, false, false},
        {"not equal, controls disabled",
         NOT_EQUAL_TO,
         Text(L"x"),
         {},
         Options::DBE_DISABLE_CONTROLS,
         true,
         true,
         false},
        {"equal to unspecified", EQUAL_TO, unspecified, {}, {}, true, true, false},
        // A text operand whose flag is clear is still a text, not the unspecified value.
        {"equal to a text without a value", EQUAL_TO, Value(MakeShared<StringValue>()), {}, {}, true, true, true},
        {"not equal to unspecified", NOT_EQUAL_TO, unspecified, {}, {}, false, false, true},
        {"ordering", LESS_THAN, Text(L"x"), {}, {}, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConstraintMkIIOptions options;
        if (c.behavior) {
            options.SetDisableBehaviorEnum(*c.behavior);
        }
        const ConstraintMkII* rule = AddRule(options);
        RecordOnly(CONDITION_STATE_TRUE, c.comparison, c.operand, rule, c.options);
        EXPECT_EQ(state->GetRestrictionRecords().contains(rule), c.recorded);
        EXPECT_EQ(state->GetDisablingConstraints().contains(rule), c.disabling);
        EXPECT_EQ(state->GetUnspecifiedDisablingRestrictions().contains(rule), c.unspecifiedRuledOut);

        // A false target takes back all of it.
        RecordOnly(CONDITION_STATE_FALSE, c.comparison, c.operand, rule, c.options);
        EXPECT_FALSE(state->GetRestrictionRecords().contains(rule));
        EXPECT_FALSE(state->GetDisablingConstraints().contains(rule));
        EXPECT_FALSE(state->GetUnspecifiedDisablingRestrictions().contains(rule));
    }
}

// The second call brings "y" for a rule that is already recorded, so the record stays at "x" and
// no second notification goes out.
TEST_F(ValueState, ARecordIsReportedOnceAndKeptAsFirstRecorded) {
    const ConstraintMkII* rule = AddRule();
    TakeLog();
    RecordOnly(CONDITION_STATE_TRUE, NOT_EQUAL_TO, Text(L"x"), rule);
    RecordOnly(CONDITION_STATE_TRUE, NOT_EQUAL_TO, Text(L"y"), rule);
    const std::string optionsChanged =
        "notify " + Name(kName) + " " + std::to_string(FEAT_CHANGE_OPTIONS_STATE_CHANGED);
    EXPECT_THAT(TakeLog(), ElementsAre(optionsChanged));
    EXPECT_TRUE(state->GetRestrictionRecords().at(rule).operand->IsEqual(*Text(L"x")));
}

TEST_F(ValueState, APreferenceIsRecordedWhileItsTargetIsWanted) {
    const ConstraintMkII* rule = AddRule(Options::CT_INTERATTRIBUTE_PREFERENCE);
    TakeLog();
    EXPECT_TRUE(RecordOnly(CONDITION_STATE_TRUE, EQUAL_TO, Text(L"p"), rule));
    EXPECT_THAT(Keys(state->GetPreferenceRecords()), ElementsAre(rule));
    EXPECT_THAT(state->GetRestrictionRecords(), IsEmpty());
    EXPECT_THAT(TakeLog(), IsEmpty());  // record only: nothing written, nothing reported

    EXPECT_TRUE(RecordOnly(CONDITION_STATE_FALSE, EQUAL_TO, Text(L"p"), rule));
    EXPECT_THAT(state->GetPreferenceRecords(), IsEmpty());

    // "Or unspecified" lets the preference accept no value as well.
    const ConditionOptions orUnspecified(ConditionOptions::OR_VALUE_IS_UNSPECIFIED);
    RecordOnly(CONDITION_STATE_FORCED_TRUE, EQUAL_TO, Text(L"p"), rule, orUnspecified);
    EXPECT_THAT(state->GetUnspecifiedPreferences(), ElementsAre(rule));
    RecordOnly(CONDITION_STATE_FALSE, EQUAL_TO, Text(L"p"), rule, orUnspecified);
    EXPECT_THAT(state->GetUnspecifiedPreferences(), IsEmpty());

    // Wanting some value is a record; wanting none is a preference for no value, and replaces the record.
    RecordOnly(CONDITION_STATE_TRUE, NOT_EQUAL_TO, Option(VAL_UNSPECIFIED), rule);
    EXPECT_THAT(Keys(state->GetPreferenceRecords()), ElementsAre(rule));
    EXPECT_THAT(state->GetUnspecifiedPreferences(), IsEmpty());
    RecordOnly(CONDITION_STATE_TRUE, EQUAL_TO, Option(VAL_UNSPECIFIED), rule);
    EXPECT_THAT(state->GetPreferenceRecords(), IsEmpty());
    EXPECT_THAT(state->GetUnspecifiedPreferences(), ElementsAre(rule));
}

// The first acceptable candidate wins. Each step takes the leading candidate away: the alternate
// belongs to the first call's options alone, and the preference is removed before the third call.
TEST_F(ValueState, TheChainTriesThePreferredAlternateThenPreferencesThenThePreviousValue) {
    // A required feature cannot meet "not equal to a" by having no value, so the chain has to find
    // a text.
    host->required.insert(kName);
    SetCurrent(Text(L"a"));
    state->SetCachedPreviousValue(Text(L"previous"));
    Record(EQUAL_TO, Text(L"preferred"), FeaturePriority({2}), Options::CT_INTERATTRIBUTE_PREFERENCE);
    const ConstraintMkII* rule = AddRule();

    // Making "equal to a" false runs the chain for "not equal to a".
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_FALSE, EQUAL_TO, Text(L"a"), rule, ConditionOptions(L"alt")));
    EXPECT_THAT(TakeLog(), Contains(Written(Text(L"alt"))));

    SetCurrent(Text(L"a"));
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, Text(L"a"), rule));
    EXPECT_THAT(TakeLog(), Contains(Written(Text(L"preferred"))));

    // `rules.front()` is the preference, because `Record` made it before `rule` was added.
    state->RemoveConstraint(rules.front().get(), false);
    SetCurrent(Text(L"a"));
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, Text(L"a"), rule));
    // "previous" has survived both earlier writes. Had one of them stored "a" in its place, "not
    // equal to a" would have refused it.
    EXPECT_THAT(TakeLog(), Contains(Written(Text(L"previous"))));
}

// Of the blockers at {3}, {5} and {2}, the one at {5} ranks lowest and is the one reported. The
// forced run then writes "d", the candidate which that blocker held back, and not the first
// candidate in the chain.
TEST_F(ValueState, WhenEveryCandidateIsBlockedTheWeakestBlockerIsReportedOrOverridden) {
    host->required.insert(kName);
    host->defaults[kName] = MakeShared<StringValue>(CXString(L"d"));
    SetCurrent(Text(L"a"));
    state->SetCachedPreviousValue(Text(L"p"));
    Record(NOT_EQUAL_TO, Text(L"p"), FeaturePriority({3}));
    Record(NOT_EQUAL_TO, Text(L"d"), FeaturePriority({5}));
    Record(NOT_EQUAL_TO, Text(L""), FeaturePriority({2}));
    const ConstraintMkII* rule = AddRule();
    TakeLog();
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, Text(L"a"), rule));
    EXPECT_EQ(blocking, FeaturePriority({5}));
    EXPECT_THAT(TakeLog(), IsEmpty());

    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, Text(L"a"), rule, {}, true));
    EXPECT_THAT(TakeLog(), Contains(Written(Text(L"d"))));
}

// No other rule is recorded, so the refusal has no blocker to name. With nothing to override, the
// forced run falls back to unspecified, even though the feature is required.
TEST_F(ValueState, AForcedRunWithoutAnyBlockedCandidateLeavesTheFeatureUnspecified) {
    host->required.insert(kName);
    SetCurrent(Text(L"a"));
    const ConstraintMkII* rule = AddRule();
    TakeLog();
    // Required and not the empty text: no candidate meets the comparison at all.
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, Text(L""), rule));
    EXPECT_TRUE(blocking.IsEmpty());
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, Text(L""), rule, {}, true));
    EXPECT_THAT(TakeLog(), Contains(Written(Option(VAL_UNSPECIFIED))));
}

// "z" breaks the rule for "w" and the other way round. A conflict among default restrictions is
// not reported in `blocking`, so an empty priority after a refusal does not mean that the state
// holds no records.
TEST_F(ValueState, WhatOnlyTheLastStepFindsBlockedLeavesNothingToWrite) {
    // Required, the feature cannot be left unspecified; the two default restrictions rule out each other's text.
    host->required.insert(kName);
    SetCurrent(Text(L"a"));
    Record(EQUAL_TO, Text(L"z"), FeaturePriority({2}), Options::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    Record(EQUAL_TO, Text(L"w"), FeaturePriority({3}), Options::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    const ConstraintMkII* rule = AddRule();
    TakeLog();
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, Text(L""), rule));
    EXPECT_TRUE(blocking.IsEmpty());
    EXPECT_THAT(TakeLog(), Not(Contains(testing::StartsWith("set "))));
}

// Making "not equal to v" false is the same request as making "equal to v" true, so "v" is written
// directly and no chain of candidates is needed.
TEST_F(ValueState, AValueRefusedDirectlyIsWrittenAllTheSame) {
    SetCurrent(Text(L"a"));
    const ConstraintMkII* rule = AddRule();
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_FALSE, NOT_EQUAL_TO, Text(L"v"), rule));
    EXPECT_THAT(TakeLog(), Contains(Written(Text(L"v"))));
}

// A plain restriction blocks whatever its rank: the new rule at {1, 3, 5, 20} outranks {4}, yet
// "b" is refused because the record demands "a". It takes the forced run to get past it.
TEST_F(ValueState, ADirectValueThatARestrictionForbidsReportsItsBlockerOrIsForced) {
    SetCurrent(Text(L"a"));
    Record(EQUAL_TO, Text(L"a"), FeaturePriority({4}));
    const ConstraintMkII* rule = AddRule();
    TakeLog();
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, Text(L"b"), rule));
    EXPECT_EQ(blocking, FeaturePriority({4}));
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, Text(L"b"), rule, {}, true));
    EXPECT_THAT(TakeLog(), Contains(Written(Text(L"b"))));
}

// The call returns false and writes nothing, but the rule is recorded all the same. A plain
// restriction refused in this way reports nothing at all.
TEST_F(ValueState, ADefaultRestrictionThatARestrictionForbidsOnlyRecordsItself) {
    SetCurrent(Text(L"a"));
    Record(EQUAL_TO, Text(L"a"), FeaturePriority({4}));
    const ConstraintMkII* rule = AddRule(Options::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    TakeLog();
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, Text(L"b"), rule));
    EXPECT_THAT(TakeLog(), Not(Contains(Written(Text(L"b")))));
    EXPECT_THAT(Keys(state->GetDefaultRestrictionRecords()), ElementsAre(rule));
    EXPECT_THAT(state->GetUnspecifiedDisablingDefaultRestrictions(), ElementsAre(rule));
    // What it wanted is kept as the value to come back to.
    EXPECT_TRUE(state->GetCachedPreviousValue()->IsEqual(*Text(L"b")));
}

// Between default restrictions rank decides. The first three entries are equal, so the last one
// counts: 9 > 2 makes the weaker rule yield to the record for "a", while 1 < 2 lets the stronger
// one write "b".
TEST_F(ValueState, ADefaultRestrictionYieldsOnlyToStrongerDefaultRestrictions) {
    SetCurrent(Text(L"a"));
    Record(EQUAL_TO, Text(L"a"), FeaturePriority({1, 3, 5, 2}), Options::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    const ConstraintMkII* weaker =
        AddRule(Options::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION, FeaturePriority({1, 3, 5, 9}));
    TakeLog();
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, Text(L"b"), weaker));
    EXPECT_THAT(TakeLog(), Not(Contains(Written(Text(L"b")))));

    const ConstraintMkII* stronger =
        AddRule(Options::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION, FeaturePriority({1, 3, 5, 1}));
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, Text(L"b"), stronger));
    EXPECT_THAT(TakeLog(), Contains(Written(Text(L"b"))));
}

// The first run replaces "a" by "b" and remembers "a". The withdrawal takes the rule's record back
// and restores "a", a value that the rule refused while it held.
TEST_F(ValueState, AWithdrawnRestrictionRollsBackToThePreviousValueUnderDeferral) {
    SetCurrent(Text(L"a"));
    const ConstraintMkII* rule = AddRule();
    ASSERT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, Text(L"b"), rule));
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_NOT_APPLICABLE, EQUAL_TO, Text(L"b"), rule));
    EXPECT_THAT(TakeLog(), Contains(Written(Text(L"a"))));
    EXPECT_THAT(state->GetRestrictionRecords(), IsEmpty());
    EXPECT_THAT(state->GetDisablingConstraints(), IsEmpty());
}

TEST_F(ValueState, NoRollbackAfterTheUsersChangeOrWhenTheRuleForbidsIt) {
    const ConstraintMkII* plain = AddRule();
    const ConstraintMkII* noRollback = AddRule(Options::RB_PREVENT_ROLLBACK);
    // The refreshed mark lasts for the cycle, so the rule that forbids rollback goes first.
    for (const ConstraintMkII* rule : {noRollback, plain}) {
        SetCurrent(Text(L"a"));
        // A write does not replace a value that is already remembered, so the one left from the
        // round before is dropped and this round's run stores its own.
        state->ClearCachedPreviousValue();
        ASSERT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, Text(L"b"), rule));
        if (rule == plain) {
            state->Refresh();
        }
        TakeLog();
        // Withdrawing succeeds with or without a rollback, so the log has to show that "b" was
        // left in place.
        EXPECT_TRUE(Rectify(CONDITION_STATE_NOT_APPLICABLE, EQUAL_TO, Text(L"b"), rule));
        EXPECT_THAT(TakeLog(), Not(Contains(testing::StartsWith("set "))));
    }
}

// Both wishes accept the "b" that is in place: equal to "b", and not equal to "c". A recorded
// preference is enough to stop the rollback; no restriction is needed.
TEST_F(ValueState, NoRollbackWhileAnotherRuleWantsWhatIsThere) {
    const ConstraintMkII* rule = AddRule();
    const ConstraintMkII* preference = AddRule(Options::CT_INTERATTRIBUTE_PREFERENCE);
    for (const tagComparisonEnum wants : {EQUAL_TO, NOT_EQUAL_TO}) {
        SetCurrent(Text(L"a"));
        state->ClearCachedPreviousValue();
        ASSERT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, Text(L"b"), rule));
        RecordOnly(CONDITION_STATE_TRUE, wants, Text(wants == EQUAL_TO ? L"b" : L"c"), preference);
        TakeLog();
        EXPECT_TRUE(Rectify(CONDITION_STATE_NOT_APPLICABLE, EQUAL_TO, Text(L"b"), rule));
        EXPECT_THAT(TakeLog(), Not(Contains(testing::StartsWith("set "))));
    }
}

// Withdrawing "equal to b" looks for a value under the inverse, "not equal to b". In the first
// half "a" meets the inverse but breaks the default restriction to "c", and the rollback ends
// there. In the second half "b" fails the inverse itself, and the default restriction supplies
// "c".
TEST_F(ValueState, ARollbackGivesWayToTheDefaultRestrictions) {
    // Ruled out by a default restriction only, the previous value stays away, and nothing else is tried.
    SetCurrent(Text(L"b"));
    state->SetCachedPreviousValue(Text(L"a"));
    Record(EQUAL_TO, Text(L"c"), FeaturePriority({2}), Options::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    const ConstraintMkII* rule = AddRule();
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_NOT_APPLICABLE, EQUAL_TO, Text(L"b"), rule));
    EXPECT_THAT(TakeLog(), IsEmpty());

    // A previous value that the withdrawn rule's inverse refuses leads to what the default restrictions ask for.
    state->ClearCachedPreviousValue();
    state->SetCachedPreviousValue(Text(L"b"));
    EXPECT_TRUE(Rectify(CONDITION_STATE_NOT_APPLICABLE, EQUAL_TO, Text(L"b"), rule));
    EXPECT_THAT(TakeLog(), ElementsAre("defer", Written(Text(L"c"))));
}

// With `true`, `RemoveConstraint` evaluates the rule's trigger first and leaves the record alone
// while the trigger holds. With `false`, as in the chain test, it removes the record without
// asking.
TEST_F(ValueState, ACheckedWithdrawalKeepsTheRecordsWhileTheTriggerHolds) {
    const ConstraintMkII* restriction = Record(NOT_EQUAL_TO, Text(L"x"), FeaturePriority({2}));
    const ConstraintMkII* preference =
        Record(EQUAL_TO, Text(L"y"), FeaturePriority({2}), Options::CT_INTERATTRIBUTE_PREFERENCE);
    // `rules.front()` is the restriction, which was recorded before the preference.
    rules.front().trigger->state = CONDITION_STATE_TRUE;
    EXPECT_EQ(state->RemoveConstraint(restriction, true), CONDITION_STATE_TRUE);
    EXPECT_THAT(Keys(state->GetRestrictionRecords()), ElementsAre(restriction));

    rules.front().trigger->state = CONDITION_STATE_FALSE;
    state->RemoveConstraint(restriction, true);
    EXPECT_THAT(state->GetRestrictionRecords(), IsEmpty());

    // Clearing support drops every record; only the restriction kinds are worth a report.
    Record(NOT_EQUAL_TO, Text(L"x"), FeaturePriority({2}));
    EXPECT_THAT(Keys(state->GetPreferenceRecords()), ElementsAre(preference));
    TakeLog();
    state->ClearCachedSupportStates();
    EXPECT_THAT(state->GetRestrictionRecords(), IsEmpty());
    EXPECT_THAT(state->GetPreferenceRecords(), IsEmpty());
    EXPECT_EQ(TakeLog().size(), 1U);
}

}  // namespace
}  // namespace orvane::testing_states
