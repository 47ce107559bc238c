/*
 * Exercises a feature that holds one option at a time: what it offers, how it answers comparisons,
 * which value it writes to meet a condition, and which options it shows as greyed. Restrictions
 * are recorded against the entries of an option table, and those records steer both the choice of
 * a new value and the greyed states. Tests alter the host's tables or the records, clear the
 * state's cached readings where needed, and judge by returned values and by the log. TakeLog
 * empties that log, so a call to it before an action separates set-up from result.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/FeatureStateFakes.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/ConstraintEngine/FeatureState/OptionFeatureInfo.h"

namespace orvane::testing_states {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const SettingIdentifier kSides = FEAT_SIDES_IMAGED;
const SettingIdentifier kOther = FEAT_OUTPUT_DESTINATION;
// The front cover's own sides setting, used to show the fallback from a special page to the job
// level.
const SettingIdentifier kCoverSides = {FEAT_FRONT_COVER, FEAT_SIDES_IMAGED};
constexpr tagValueEnum kOne = VAL_SIDES_ONE_SIDED;
constexpr tagValueEnum kLong = VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE;
constexpr tagValueEnum kShort = VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE;
// A value from the dynamic range that appears in none of the option lists offered here, so it is
// accepted only where the host allows user-defined values.
constexpr auto kUserDefined = static_cast<tagValueEnum>(VAL_FIRST_DYNAMIC_ENUM_VALUE + 4);

// Each test gets a fresh fixture, and with it an option table without the records of earlier
// tests.
class OptionState : public FeatureStateFixture {
protected:
    // `state` is constructed before this body runs, so the host's options are filled in after the
    // state exists and before the queued observer constraints run.
    OptionState() {
        host->options[kSides] = {kOne, kLong, kShort};
        host->StopTakingInUserChanges();
        host->RunQueuedConstraints(OBSERVER_PRIORITY_CONSTRAINTS);
    }

    // Stores the value directly in the host, so no rule is recorded, and drops the cached reading
    // so that the state looks at the host again.
    void SetCurrent(tagValueEnum value) {
        host->values[kSides] = Option(value);
        state->ClearCachedCurrentValue();
    }

    // Takes just the keys of the option table, in table order. The records held against an option
    // are ignored, so a ruled-out option is still listed as long as it is offered.
    std::vector<tagValueEnum> Offered() {
        std::vector<tagValueEnum> options;
        for (const auto& entry : state->GetAvailableOptions()) {
            options.push_back(entry.first);
        }
        return options;
    }

    /// Rules the option out by a restriction whose trigger has the given priority.
    const ConstraintMkII* Block(tagValueEnum option, FeaturePriority priority,
                                const ConstraintMkIIOptions& options = {}) {
        // The restriction is recorded as "must not equal the option", without a rectification, so
        // the current value stays as the test set it. `rules` keeps the rule alive because the
        // state is handed a raw pointer to it.
        rules.push_back(MakeRule(kOther, kSides, options, std::move(priority)));
        state->RecordRestrictionForValSet(CONDITION_STATE_TRUE, NOT_EQUAL_TO, ValSet({option}), rules.back().get());
        return rules.back().get();
    }

    // Uses the option's display text and not its number, which is how the log shows a single value
    // being set.
    std::string Written(tagValueEnum value) {
        return "set " + Name(kSides) + " " + OptionValue(ValueId(value)).GetDumpDisplayString(false).ToUtf8();
    }

    // When records rule out what was asked for, the call returns false and `blocking` receives the
    // priority of the blocker. `blocking` is shared between calls, so it has to be read before the
    // next request.
    bool Rectify(ConditionStateEnum requested, tagComparisonEnum comparison, const ValSet& values,
                 const ConstraintMkII* constraint, bool forced = false,
                 const ConditionOptions& options = ConditionOptions()) {
        return state->AttemptToRectifyForValSet(requested, comparison, values, options, constraint, false, forced,
                                                false, blocking);
    }

    OrvSharedPtr<OptionFeatureInfo> state = MakeShared<OptionFeatureInfo>(kSides, engine);
    std::vector<Rule> rules;
    FeaturePriority blocking;
};

TEST_F(OptionState, TheUnspecifiedValueIsOfferedUnlessTheFeatureIsRequired) {
    // The comparison is sensitive to order: the unspecified value comes first, then the options as
    // the table orders them.
    EXPECT_THAT(Offered(), ElementsAre(VAL_UNSPECIFIED, kOne, kLong, kShort));
    host->required.insert(kSides);
    // The offer was already read above, so the new requirement becomes visible after the cached
    // support is cleared.
    state->ClearCachedSupportStates();
    EXPECT_THAT(Offered(), ElementsAre(kOne, kLong, kShort));
}

TEST_F(OptionState, AllowedValuesAreTheOfferedOnesAndUserDefinedOnesWhereAllowed) {
    host->options[kSides] = {kOne};
    // Null means no value, which is allowed as long as the feature is not required; the last check
    // shows the opposite.
    EXPECT_TRUE(state->IsValueAllowed(nullptr));
    EXPECT_TRUE(state->IsValueAllowed(Option(kOne)));
    EXPECT_FALSE(state->IsValueAllowed(Option(kLong)));
    EXPECT_FALSE(state->IsValueAllowed(Option(kUserDefined)));
    // An integer is refused for its kind, whatever its number.
    EXPECT_FALSE(state->IsValueAllowed(FeatureInfo::Value(MakeShared<IntegerValue>(1))));
    host->userDefined.insert(kSides);
    host->required.insert(kSides);
    state->ClearCachedSupportStates();
    EXPECT_TRUE(state->IsValueAllowed(Option(kUserDefined)));
    EXPECT_FALSE(state->IsValueAllowed(nullptr));
}

// With one-sided as the sole option of a required feature, "not equal to one-sided" leaves nothing
// to choose. "Not equal to long edge" is met by one-sided itself.
TEST_F(OptionState, NotEqualCanBeMetOnlyWhenSomethingElseIsOffered) {
    host->required.insert(kSides);
    host->options[kSides] = {kOne};
    EXPECT_FALSE(state->DoesValueSatisfyComparison(NOT_EQUAL_TO, Option(kOne), ConditionOptions()));
    EXPECT_TRUE(state->DoesValueSatisfyComparison(NOT_EQUAL_TO, Option(kLong), ConditionOptions()));
    EXPECT_TRUE(state->DoesValueSatisfyComparison(EQUAL_TO, Option(kOne), ConditionOptions()));
    EXPECT_FALSE(state->DoesValueSatisfyComparison(EQUAL_TO, Option(VAL_UNSPECIFIED), ConditionOptions()));
}

TEST_F(OptionState, ComparisonsAnswerByValueFixednessAndOperandKind) {
    SetCurrent(kOne);
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO, Option(kOne), ConditionOptions()), COMPARISON_HOLDS);
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO, Option(kLong), ConditionOptions()), COMPARISON_FAILS);
    // Options are ordered as well as compared for equality; one-sided ranks below two-sided long
    // edge.
    EXPECT_EQ(state->EvaluateComparison(LESS_THAN, Option(kLong), ConditionOptions()), COMPARISON_HOLDS);

    // An operand of another kind is never taken for an option.
    const FeatureInfo::Value number(MakeShared<IntegerValue>(static_cast<std::int32_t>(kOne)));
    EXPECT_FALSE(state->AcceptsOperand(*number));
    EXPECT_TRUE(state->AcceptsOperand(*Option(VAL_UNSPECIFIED)));
    // An operand of the wrong kind gives a definite answer: equality fails and inequality holds.
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO, number, ConditionOptions()), COMPARISON_FAILS);
    EXPECT_EQ(state->EvaluateComparison(NOT_EQUAL_TO, number, ConditionOptions()), COMPARISON_HOLDS);

    // Required and with one option on offer, the feature cannot take another value. It therefore
    // counts as fixed even though the host does not list it as immutable.
    host->required.insert(kSides);
    host->options[kSides] = {kOne};
    state->ClearCachedSupportStates();
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO, Option(kOne), ConditionOptions()), COMPARISON_HOLDS_ON_FIXED_FEATURE);
}

TEST_F(OptionState, ASpecialPageWithoutValueHoldsThroughTheJobLevelValue) {
    SetCurrent(kOne);
    // The cover has no stored value, so its comparison is answered by this job-level state, and
    // the result code says so. USE_UNSPECIFIED suppresses that fallback, and the same comparison
    // then fails.
    host->jobLevels[kCoverSides] = state;
    OptionFeatureInfo cover(kCoverSides, engine);
    EXPECT_EQ(cover.EvaluateComparison(EQUAL_TO, Option(kOne), ConditionOptions()),
              COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE);
    EXPECT_EQ(cover.EvaluateComparison(EQUAL_TO, Option(kOne), ConditionOptions(ConditionOptions::USE_UNSPECIFIED)),
              COMPARISON_FAILS);
}

TEST_F(OptionState, AStoredValueOfAnotherKindReadsAsNoValue) {
    auto list = MakeShared<ListOfValues>();
    list->AddAttributeValue(OptionValue(ValueId(kOne)));
    // Marked as specified, so the list's kind is what makes it read as no value, not a missing
    // flag. The kOne inside it is not unpacked.
    list->SetIsSpecified(true);
    host->values[kSides] = list;
    EXPECT_EQ(state->GetCurrentOptionId().GetValueEnum(), VAL_UNSPECIFIED);
    EXPECT_FALSE(state->HasCurrentValue());
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO, Option(kOne), ConditionOptions()), COMPARISON_FAILS);
}

TEST_F(OptionState, APreferredAlternateValueWinsOverThePreviousValue) {
    SetCurrent(kShort);
    // A remembered value that would also satisfy the condition, so the first round shows the
    // alternate winning over it and the second shows it being used.
    state->SetCachedPreviousValue(Option(kOne));
    Rule rule = MakeRule(kOther, kSides);
    TakeLog();
    EXPECT_TRUE(
        Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, ValSet({kShort}), rule.get(), false, ConditionOptions(kLong)));
    EXPECT_THAT(TakeLog(), testing::Contains(Written(kLong)));
    SetCurrent(kShort);
    TakeLog();
    // Without an alternate the remembered one-sided value is chosen. It is still remembered
    // although the first round moved the feature away from the short edge.
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, ValSet({kShort}), rule.get()));
    EXPECT_THAT(TakeLog(), testing::Contains(Written(kOne)));
}

TEST_F(OptionState, WhenEveryCandidateIsBlockedTheWeakestBlockerIsReportedOrOverridden) {
    // Rules out the unspecified value, which would otherwise be an unblocked candidate besides
    // long and short.
    host->required.insert(kSides);
    SetCurrent(kOne);
    Block(kLong, FeaturePriority({3}));
    Block(kShort, FeaturePriority({5}));
    Rule rule = MakeRule(kOther, kSides);
    TakeLog();
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, ValSet({kOne}), rule.get()));
    // Long is blocked at 3 and short at 5. The larger number is the weaker priority, so 5 is
    // reported and the forced request below overrides that blocker by writing short.
    EXPECT_EQ(blocking, FeaturePriority({5}));
    EXPECT_THAT(TakeLog(), IsEmpty());

    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, ValSet({kOne}), rule.get(), true));
    EXPECT_THAT(TakeLog(), testing::Contains(Written(kShort)));
}

// Both blockers have priority 4, so neither is weaker. The candidate met first, long, must not be
// displaced by an equal one.
TEST_F(OptionState, EqualBlockersLeaveTheEarlierCandidate) {
    host->required.insert(kSides);
    SetCurrent(kOne);
    Block(kLong, FeaturePriority({4}));
    Block(kShort, FeaturePriority({4}));
    Rule rule = MakeRule(kOther, kSides);
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, ValSet({kOne}), rule.get(), true));
    EXPECT_THAT(TakeLog(), testing::Contains(Written(kLong)));
}

TEST_F(OptionState, ASingleWantedOptionThatARestrictionRulesOutReportsItsBlockerOrIsForced) {
    SetCurrent(kOne);
    Block(kLong, FeaturePriority({3}));
    Rule rule = MakeRule(kOther, kSides);
    TakeLog();
    // Equality with a set of one leaves long as the single candidate, so the state reports its
    // blocker at 3 and does not turn to another option.
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, ValSet({kLong}), rule.get()));
    EXPECT_EQ(blocking, FeaturePriority({3}));
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, ValSet({kLong}), rule.get(), true));
    EXPECT_THAT(TakeLog(), testing::Contains(Written(kLong)));
}

TEST_F(OptionState, ADefaultRestrictionWhoseOptionARestrictionRulesOutOnlyRecordsItself) {
    SetCurrent(kOne);
    Block(kLong, FeaturePriority({3}));
    Rule byDefault = MakeRule(kOther, kSides, ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    TakeLog();
    // Even with force a default restriction does not override an ordinary one: long is not written
    // and the call returns false.
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, ValSet({kLong}), byDefault.get(), true));
    EXPECT_THAT(TakeLog(), testing::Not(testing::Contains(Written(kLong))));
    // Records sit under the options they rule out. Asking for long rules out one-sided, so the
    // rule is found under kOne.
    EXPECT_TRUE(state->GetDefaultRestrictionRecords().at(kOne).contains(byDefault.get()));
    // What it asked for is kept as the value from before.
    ASSERT_TRUE(state->GetCachedPreviousValue());
    EXPECT_TRUE(state->GetCachedPreviousValue()->IsEqual(*Option(kLong)));
}

TEST_F(OptionState, AnOptionRuledOutOnlyByADefaultRestrictionIsShownDisabledWhileItsTargetHolds) {
    Rule byDefault = MakeRule(kOther, kSides, ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    state->RecordRestrictionForValSet(CONDITION_STATE_TRUE, NOT_EQUAL_TO, ValSet({kLong}), byDefault.get());
    // Asks anew on each call, so a change of the target's state shows without clearing any cache
    // in between.
    const auto longIsDisabled = [this] {
        std::vector<InterpretedState> states;
        state->GetOptionInterpretedStates({ValueId(kLong)}, states, false);
        return states.at(0).IsDisabled();
    };
    // The record stays in the table throughout; the state of the rule's target condition decides
    // whether it counts for display.
    byDefault.target->state = CONDITION_STATE_TRUE;
    EXPECT_TRUE(longIsDisabled());
    byDefault.target->state = CONDITION_STATE_FALSE;
    EXPECT_FALSE(longIsDisabled());
}

TEST_F(OptionState, DisablingValuesOnlyGreysTheChosenOptionsAndNotTheControl) {
    // Collects the greyed options in the order of `all`, which matches the table's order. States
    // come back one per option asked, so index i links the two vectors.
    const auto disabledOptions = [this] {
        std::vector<InterpretedState> states;
        const std::vector<ValueId> all = {ValueId(VAL_UNSPECIFIED), ValueId(kOne), ValueId(kLong), ValueId(kShort)};
        state->GetOptionInterpretedStates(all, states, false);
        std::vector<tagValueEnum> disabled;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (states[i].IsDisabled()) {
                disabled.push_back(all[i].GetValueEnum());
            }
        }
        return disabled;
    };
    Rule valuesOnly = MakeRule(kOther, kSides, ConstraintMkIIOptions::DBE_DISABLE_VALUES_ONLY);
    TakeLog();
    state->RecordDisablingRestriction(CONDITION_STATE_TRUE, valuesOnly.get(), ValSet({kLong}), SET_INCLUDE);
    EXPECT_THAT(disabledOptions(), ElementsAre(kLong));
    // The feature's own state stays enabled: under DBE_DISABLE_VALUES_ONLY the options are greyed,
    // not the control.
    EXPECT_FALSE(state->GetInterpretedState()->IsDisabled());
    EXPECT_THAT(TakeLog(),
                ElementsAre("notify " + Name(kSides) + " " + std::to_string(FEAT_CHANGE_OPTIONS_STATE_CHANGED)));
    // The same call with a false condition takes the record away again.
    state->RecordDisablingRestriction(CONDITION_STATE_FALSE, valuesOnly.get(), ValSet({kLong}), SET_INCLUDE);
    EXPECT_THAT(disabledOptions(), IsEmpty());

    // Excluding a set greys every other option, the unspecified value among them.
    state->RecordDisablingRestriction(CONDITION_STATE_TRUE, valuesOnly.get(), ValSet({kLong}), SET_EXCLUDE);
    EXPECT_THAT(disabledOptions(), ElementsAre(VAL_UNSPECIFIED, kOne, kShort));
    EXPECT_TRUE(state->GetUnspecifiedDisablingRestrictions().contains(valuesOnly.get()));
    // With SET_EXCLUDE the question concerns the options outside the set. Those other than long
    // are greyed, so this holds; excluding an empty set asks about long as well, which is free.
    EXPECT_TRUE(state->AreValSetValuesDisabled(ValSet({kLong}), SET_EXCLUDE));
    EXPECT_FALSE(state->AreValSetValuesDisabled(ValSet(), SET_EXCLUDE));

    // Disabling the controls greys the control itself.
    Rule controls = MakeRule(kOther, kSides, ConstraintMkIIOptions::DBE_DISABLE_CONTROLS);
    state->RecordDisablingRestriction(CONDITION_STATE_TRUE, controls.get(), ValSet({kShort}), SET_INCLUDE);
    EXPECT_TRUE(state->GetInterpretedState()->IsDisabled());
    // Same list as before: short was already greyed by the values-only rule, and long is not named
    // by the new one.
    EXPECT_THAT(disabledOptions(), ElementsAre(VAL_UNSPECIFIED, kOne, kShort));
}

// Options that are not offered are passed over when the state picks a replacement by itself, but
// an explicit equality request names its value. Short is therefore written although the host
// offers just one-sided and long.
TEST_F(OptionState, AValueAskedForDirectlyIsWrittenEvenWhenNotOffered) {
    host->options[kSides] = {kOne, kLong};
    SetCurrent(kOne);
    Rule rule = MakeRule(kOther, kSides);
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, ValSet({kShort}), rule.get()));
    EXPECT_THAT(TakeLog(), testing::Contains(Written(kShort)));
}

TEST_F(OptionState, WithdrawalWritesBackAnAcceptablePreviousValueUnderDeferral) {
    SetCurrent(kOne);
    Rule rule = MakeRule(kOther, kSides);
    ASSERT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, ValSet({kLong}), rule.get()));
    // Writing long made the state remember one-sided, the value it replaced.
    ASSERT_TRUE(state->GetCachedPreviousValue());
    // Drops the record first, so that the rule's own demand for long cannot rule out the return to
    // one-sided.
    state->RemoveConstraint(rule.get(), false);
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_NOT_APPLICABLE, EQUAL_TO, ValSet({kLong}), rule.get()));
    // The exact order matters: deferral has to begin before the remembered value is written back.
    EXPECT_THAT(TakeLog(), ElementsAre("defer", Written(kOne)));
}

TEST_F(OptionState, CapabilityRestrictionsRemoveOptionsOrRequireTheFeature) {
    Rule removes = MakeRule(kOther, kSides);
    // Recording this rule leaves the host's capabilities alone, which the empty log below
    // confirms.
    Rule prevented = MakeRule(kOther, kSides, ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL);
    TakeLog();
    state->RecordConstraint(EQUAL_TO, Option(kOne), ConditionOptions(), prevented.get());
    EXPECT_THAT(TakeLog(), IsEmpty());

    // Equality with one-sided makes long and short impossible, so they are removed. Having no
    // value would not equal one-sided either, so the feature also becomes required.
    state->RecordConstraint(EQUAL_TO, Option(kOne), ConditionOptions(), removes.get());
    const std::string sides = Name(kSides);
    EXPECT_THAT(TakeLog(),
                ElementsAre("remove options of " + sides + ": " + std::to_string(kLong) + " " + std::to_string(kShort),
                            "require " + sides));
    // Ruling out just the unspecified value costs no option and makes the feature required.
    state->RemoveOptionsCapabilityForValSet(NOT_EQUAL_TO, ValSet({VAL_UNSPECIFIED}));
    EXPECT_THAT(TakeLog(), ElementsAre("require " + sides));
    // The set includes the unspecified value, so no requirement follows, and short is the one
    // option outside it.
    state->RemoveOptionsCapabilityForValSet(EQUAL_TO, ValSet({kOne, kLong, VAL_UNSPECIFIED}));
    EXPECT_THAT(TakeLog(), ElementsAre("remove options of " + sides + ": " + std::to_string(kShort)));
}

TEST_F(OptionState, OptionStatesShowWhatRestrictionsRuleOut) {
    const ConstraintMkII* restriction = Block(kLong, FeaturePriority({3}));
    // DBE_DISABLE_NOTHING still rules short out, but its option state is not shown as disabled.
    Block(kShort, FeaturePriority({3}), ConstraintMkIIOptions::DBE_DISABLE_NOTHING);
    std::vector<InterpretedState> states;
    state->GetOptionInterpretedStates({ValueId(kOne), ValueId(kLong), ValueId(kShort), ValueId(kUserDefined)}, states,
                                      true);
    ASSERT_EQ(states.size(), 4U);
    EXPECT_FALSE(states[0].IsDisabled());
    EXPECT_TRUE(states[1].IsDisabled());
    EXPECT_FALSE(states[2].IsDisabled());
    // An option outside the table gets a state too, free and with the unconstrained priority, so
    // the result keeps one entry per option asked.
    EXPECT_FALSE(states[3].IsDisabled());
    EXPECT_EQ(states[3].GetMaxConstrainingFeatPriority(), kUnconstrainedPriority);

    // This question goes by what is ruled out, not by what is shown: short counts here though its
    // state above is not greyed. The unconstrained user-defined value makes the next answer false,
    // and an empty set is trivially disabled.
    EXPECT_TRUE(state->AreValSetValuesDisabled(ValSet({kLong, kShort}), SET_INCLUDE));
    EXPECT_FALSE(state->AreValSetValuesDisabled(ValSet({kLong, kUserDefined}), SET_INCLUDE));
    EXPECT_TRUE(state->AreValSetValuesDisabled(ValSet(), SET_INCLUDE));

    TakeLog();
    state->RemoveConstraint(restriction, false);
    EXPECT_THAT(TakeLog(),
                ElementsAre("notify " + Name(kSides) + " " + std::to_string(FEAT_CHANGE_OPTIONS_STATE_CHANGED)));
}

/// For each of `options`, "x" where a snapshot of them that `state` interprets greys it, else "-".
std::string GreyedInSnapshot(OptionBaseFeatureInfo& state, const std::vector<ValueId>& options) {
    // Entries start with a default state, and InterpretOptions fills them in place, so the vector
    // keeps its length and order.
    std::vector<OptionWithState> snapshot;
    for (const ValueId& option : options) {
        snapshot.emplace_back(option, InterpretedState());
    }
    state.InterpretOptions(snapshot);
    std::string greyed;
    for (const OptionWithState& option : snapshot) {
        greyed += option.GetInterpretedState().IsDisabled() ? "x" : "-";
    }
    return greyed;
}

// The options' states come in the order asked for, whatever the order of the option table, and the options of a
// snapshot take the same states.
TEST_F(OptionState, EachOptionHasItsOwnStateInWhateverOrderTheOptionsAreAsked) {
    Block(kLong, FeaturePriority({3}));
    // The third row asks for long three times, and each occurrence must be greyed. The fourth
    // mixes in a value outside the table and the unspecified value, neither of which has a record.
    const struct {
        std::vector<ValueId> asked;
        std::string greyed;
    } cases[] = {
        {{kOne, kLong, kShort}, "-x-"},
        {{kShort, kLong, kOne}, "-x-"},
        {{kLong, kOne, kLong, kLong}, "x-xx"},
        {{ValueId(kUserDefined), kLong, VAL_UNSPECIFIED, kShort}, "-x--"},
    };
    for (const auto& [asked, greyed] : cases) {
        std::vector<InterpretedState> states;
        state->GetOptionInterpretedStates(asked, states, true);
        std::string fromStates;
        for (const InterpretedState& option : states) {
            fromStates += option.IsDisabled() ? "x" : "-";
        }
        EXPECT_EQ(fromStates, greyed);
        // The snapshot is a second way to the same answer, so it is held against the same string.
        EXPECT_EQ(GreyedInSnapshot(*state, asked), greyed);
    }
}

// A snapshot's options skip the walk over the table while nothing rules any of them out, so every record that comes
// or goes, by whichever path, must show in the next snapshot.
TEST_F(OptionState, ASnapshotSeesEveryRecordThatRulesAnOptionOutComeAndGo) {
    Rule first = MakeRule(kOther, kSides);
    Rule second = MakeRule(kOther, kSides);
    Rule valuesOnly = MakeRule(kOther, kSides, ConstraintMkIIOptions::DBE_DISABLE_VALUES_ONLY);
    Rule byDefault = MakeRule(kOther, kSides, ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    // A default restriction counts for display while its target holds, so this has to be set for
    // its step below to grey anything.
    byDefault.target->state = CONDITION_STATE_TRUE;
    // Builds a step that records or withdraws a "not equal" restriction. The rule is captured by
    // reference and must outlive the steps, while the option set is copied because the argument is
    // a temporary that is gone when the step runs.
    const auto restrict = [this](const Rule& rule, ConditionStateEnum requested, const ValSet& options) {
        return [this, &rule, requested, options] {
            state->RecordRestrictionForValSet(requested, NOT_EQUAL_TO, options, rule.get());
        };
    };
    // Steps build on each other, so their order matters. Withdrawing the first rule leaves "-xx",
    // because the second still rules out long and short; they are freed when that one is removed.
    const struct {
        const char* step;
        std::function<void()> change;
        std::string greyed;
    } steps[] = {
        {"nothing yet", [] {}, "---"},
        {"a restriction", restrict(first, CONDITION_STATE_TRUE, ValSet({kLong})), "-x-"},
        {"a second one", restrict(second, CONDITION_STATE_TRUE, ValSet({kLong, kShort})), "-xx"},
        {"the first withdrawn", restrict(first, CONDITION_STATE_FALSE, ValSet({kLong})), "-xx"},
        {"the second removed", [&] { state->RemoveConstraint(second.get(), false); }, "---"},
        {"values only",
         [&] {
             state->RecordDisablingRestriction(CONDITION_STATE_TRUE, valuesOnly.get(), ValSet({kOne}), SET_INCLUDE);
         },
         "x--"},
        {"values only withdrawn",
         [&] {
             state->RecordDisablingRestriction(CONDITION_STATE_FALSE, valuesOnly.get(), ValSet({kOne}), SET_INCLUDE);
         },
         "---"},
        {"a default restriction", restrict(byDefault, CONDITION_STATE_TRUE, ValSet({kLong})), "-x-"},
        {"the feature fixed on it",
         [&] {
             // Fixing the feature rebuilds the offer, and the default restriction's record against
             // long has to survive that.
             host->immutable.insert(kSides);
             SetCurrent(kLong);
             state->InvalidateDependents();
         },
         "-x-"},
        {"the support cleared", [&] { state->ClearCachedSupportStates(); }, "---"},
        {"a restriction afresh", restrict(first, CONDITION_STATE_TRUE, ValSet({kShort})), "--x"},
    };
    // A snapshot follows each step at once, so a change that goes unnoticed fails under the name
    // of the step that made it.
    for (const auto& [step, change, greyed] : steps) {
        change();
        EXPECT_EQ(GreyedInSnapshot(*state, {ValueId(kOne), ValueId(kLong), ValueId(kShort)}), greyed)
            << "after " << step;
    }
}

// A state of another kind that rules an option out through the one way its base leaves it to change the table.
class TableWritingState final : public OptionBaseFeatureInfo {
public:
    TableWritingState(const SettingIdentifier& setting, ConstraintEngineMkII& engine)
        : OptionBaseFeatureInfo(FEATURE_INFO_OPTION, setting, engine) {}
    // Works on a copy and hands the whole table back, so the base learns that an entry now has a
    // record. A snapshot may skip the table when nothing is ruled out, and would otherwise miss
    // this one. operator[] creates the entry if the option was absent.
    void RuleOut(tagValueEnum option, const ConstraintMkII* rule) {
        OptionTable table = GetAvailableOptions();
        table[option].insert(rule);
        ReplaceAvailableOptions(std::move(table));
    }
    // This and the overrides below return fixed answers and leave the table alone, so RuleOut is
    // the sole source of records in this class.
    ComparisonResultEnum EvaluateComparison(tagComparisonEnum, const Value&, const ConditionOptions&) override {
        return COMPARISON_HOLDS;
    }
    bool AttemptToRectifyComparison(ConditionStateEnum, tagComparisonEnum, const Value&, const ConditionOptions&,
                                    const ConstraintMkII*, bool, bool, bool, FeaturePriority&) override {
        return true;
    }
    std::uint32_t RecordConstraint(tagComparisonEnum, const Value&, const ConditionOptions&,
                                   const ConstraintMkII*) override {
        return 0;
    }
    bool IsDefaultRestrictionActive(const ConstraintMkII*) override { return true; }
};

TEST_F(OptionState, ASnapshotGreysWhatADerivedStateRulesOutThroughItsTable) {
    // Separate from the fixture's `state`, with a table of its own, so the greyed option can come
    // only from RuleOut.
    TableWritingState own(kSides, engine);
    const Rule rule = MakeRule(kOther, kSides);
    own.RuleOut(kLong, rule.get());
    EXPECT_EQ(GreyedInSnapshot(own, {ValueId(kLong)}), "x");
}

// A preference rules no option out, so taking it away changes no option's state and there is
// nothing to announce.
TEST_F(OptionState, AWithdrawnPreferenceSendsNoNotice) {
    Rule preference = MakeRule(kOther, kSides, ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE);
    state->RecordPreferenceForValSet(CONDITION_STATE_TRUE, EQUAL_TO, ValSet({kLong}), preference.get());
    EXPECT_TRUE(state->GetPreferenceRecords().contains(kLong));
    TakeLog();
    state->RemoveConstraint(preference.get(), false);
    EXPECT_THAT(TakeLog(), IsEmpty());
    // The entry for long stays behind with an empty set of rules; at() would throw if the key had
    // been erased.
    EXPECT_TRUE(state->GetPreferenceRecords().at(kLong).empty());
}

TEST_F(OptionState, AllValuesAreNotContainedWhileAUserDefinedValueIsCurrent) {
    EXPECT_TRUE(state->ValSetContainsAllValues(ValSet({VAL_UNSPECIFIED, kOne, kLong, kShort})));
    // The unspecified value is on offer here, so a set lacking it does not cover all values.
    EXPECT_FALSE(state->ValSetContainsAllValues(ValSet({kOne, kLong, kShort})));
    host->userDefined.insert(kSides);
    state->ClearCachedSupportStates();
    // The current value lies outside the offered options, so even a set that names all of those
    // falls short.
    SetCurrent(kUserDefined);
    EXPECT_FALSE(state->ValSetContainsAllValues(ValSet({VAL_UNSPECIFIED, kOne, kLong, kShort})));
}

TEST_F(OptionState, ADefaultRestrictionYieldsToAStrongerOneOnTheOptionItWants) {
    SetCurrent(kOne);
    const ConstraintMkIIOptions byDefault = ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION;
    // Priorities are lists compared at their first difference. The three here share 1, 3, 5, so
    // the last number decides, and the smaller one is stronger.
    Rule stronger = MakeRule(FEAT_MEDIA_COL, kSides, byDefault, FeaturePriority({1, 3, 5, 12}));
    state->RecordRestrictionForValSet(CONDITION_STATE_TRUE, NOT_EQUAL_TO, ValSet({kLong}), stronger.get());
    ASSERT_TRUE(state->GetDefaultRestrictionRecords().contains(kLong));

    Rule weaker = MakeRule(kOther, kSides, byDefault, FeaturePriority({1, 3, 5, 40}));
    TakeLog();
    // 40 is weaker than the 12 recorded against long, so the default restriction gives way and
    // long is not written.
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, ValSet({kLong}), weaker.get()));
    EXPECT_THAT(TakeLog(), testing::Not(testing::Contains(Written(kLong))));

    // 11 is stronger than 12, so the same request now goes through.
    Rule higher = MakeRule(kOther, kSides, byDefault, FeaturePriority({1, 3, 5, 11}));
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, ValSet({kLong}), higher.get()));
    EXPECT_THAT(TakeLog(), testing::Contains(Written(kLong)));
}

TEST_F(OptionState, AFixedFeatureOffersOnlyItsCurrentOptionAfterAChange) {
    host->immutable.insert(kSides);
    SetCurrent(kLong);
    // Has the offer worked out again now that the feature is immutable. It shrinks to the current
    // long, and the unspecified value goes with the rest.
    state->InvalidateDependents();
    EXPECT_THAT(Offered(), ElementsAre(kLong));
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO, Option(kLong), ConditionOptions()),
              COMPARISON_HOLDS_ON_FIXED_FEATURE);
}

TEST_F(OptionState, ASetComparisonIsSatisfiableByWhatIsStillOffered) {
    host->required.insert(kSides);
    host->options[kSides] = {kOne, kLong};
    // One member that is still offered is enough: short is gone, but long can be chosen. The next
    // set fails because short is not offered and the requirement excludes the unspecified value.
    EXPECT_TRUE(state->IsValSetComparisonSatisfiable(EQUAL_TO, ValSet({kShort, kLong})));
    EXPECT_FALSE(state->IsValSetComparisonSatisfiable(EQUAL_TO, ValSet({kShort, VAL_UNSPECIFIED})));
    EXPECT_TRUE(state->IsValSetComparisonSatisfiable(NOT_EQUAL_TO, ValSet({kOne})));
    // Excluding both offered options leaves a required feature nothing to take.
    EXPECT_FALSE(state->IsValSetComparisonSatisfiable(NOT_EQUAL_TO, ValSet({kOne, kLong})));
    // Containment cannot be satisfied by a feature with a single value, even for an option it
    // offers.
    EXPECT_FALSE(state->IsValSetComparisonSatisfiable(CONTAINS, ValSet({kOne})));
}

}  // namespace
}  // namespace orvane::testing_states
