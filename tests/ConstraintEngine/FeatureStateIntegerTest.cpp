/*
 * Drives an integer feature state for the copies setting against the table host, and checks both
 * its answers and the lines it leaves in the host's log. Tests fill the host's tables and clear
 * the matching cache of the state before they ask it to choose, judge, record or withdraw a value.
 * The conditions of the rules only name settings, so comparison and operand come from the test's
 * own calls. Most expectations are worked examples, while one test compares random records with an
 * exhaustive search of a small span.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/FeatureStateFakes.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/FeatureState/IntegerFeatureInfo.h"

namespace orvane::testing_states {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const SettingIdentifier kCopies = FEAT_COPIES;
// Serves only as the trigger of rules; no test here gives it a value or ranges.
const SettingIdentifier kOther = FEAT_SIDES_IMAGED;
const SettingIdentifier kCoverCopies = {FEAT_FRONT_COVER, FEAT_COPIES};
// The minimum has no counterpart in 32 bits: its negation is 2147483648, one more than kMax. The
// "inverse of" cases use it for that reason.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

FeatureInfo::Value Int(std::int32_t value) {
    return MakeShared<IntegerValue>(value);
}

FeatureInfo::Value Range(std::int32_t a, std::int32_t b) {
    return MakeShared<RangeOfIntegerValue>(a, b);
}

class IntegerState : public FeatureStateFixture {
protected:
    // Both calls are inherited by the host, not faked in it, and run before the body of each test,
    // when the state exists but no rule has been made.
    IntegerState() {
        host->StopTakingInUserChanges();
        host->RunQueuedConstraints(OBSERVER_PRIORITY_CONSTRAINTS);
    }

    // The table is written first and the cache cleared after it, so the next question makes the
    // state read the new ranges. An empty vector stands for no ranges at all, which the choice
    // test expects to leave any integer open.
    void Supports(std::vector<RangeOfInteger> ranges) {
        host->integerRanges[kCopies] = std::move(ranges);
        state->ClearCachedSupportStates();
    }

    // Writes to the table directly instead of through SetValue, so the setup adds no line to the
    // log.
    void SetCurrent(std::int32_t value) {
        host->values[kCopies] = MakeShared<IntegerValue>(value);
        state->ClearCachedCurrentValue();
    }

    /// A restriction (or another kind of constraint) on copies whose requirement is recorded and nothing more.
    const ConstraintMkII* Record(tagComparisonEnum comparison, const FeatureInfo::Value& operand,
                                 const ConstraintMkIIOptions& options = {},
                                 FeaturePriority priority = FeaturePriority({1, 3, 5, 20})) {
        // The rule is stored because the state is handed a bare pointer to its constraint. Growth
        // of the vector moves the rules but not the constraints they own, so pointers returned
        // earlier remain good.
        rules.push_back(MakeRule(kOther, kCopies, options, std::move(priority)));
        FeaturePriority ignored;
        // The first of the three flags is what limits the call to recording; calls elsewhere in
        // these tests pass false there and expect a value to be written or a blocker to be
        // reported.
        state->AttemptToRectifyComparison(CONDITION_STATE_TRUE, comparison, operand, ConditionOptions(),
                                          rules.back().get(), true, false, false, ignored);
        return rules.back().get();
    }

    /// The value a full choice makes, or nothing; with the answer's code.
    std::pair<CandidateTestEnum, std::optional<std::int32_t>> Choose(tagComparisonEnum comparison,
                                                                     const FeatureInfo::Value& operand,
                                                                     bool withDefaults = true) {
        FeatureInfo::Value chosen;
        const CandidateTestEnum code =
            state->TryEveryValue(operand, comparison, ConditionOptions(), chosen, withDefaults);
        // An empty choice is told apart from a blocked one by the code: a blocked request still
        // brings a value, the one that meets the request alone.
        if (!chosen) {
            return {code, std::nullopt};
        }
        return {code, chosen->As<IntegerValue>()->GetValue()};
    }

    // Rebuilds the line that TableHost::SetValue writes, so a change to the wording there has to
    // be made here too.
    static std::string Written(std::int32_t value) {
        return "set " + Name(kCopies) + " " + IntegerValue(value).GetDumpDisplayString(false).ToUtf8();
    }

    // Replaced in every round of the random test, which is how the records of the round before are
    // dropped.
    OrvSharedPtr<IntegerFeatureInfo> state = MakeShared<IntegerFeatureInfo>(kCopies, engine);
    std::vector<Rule> rules;
};

TEST_F(IntegerState, AChoiceTakesZeroOrTheNearEndOfTheFirstRangeLeft) {
    struct Case {
        std::vector<RangeOfInteger> supported;
        tagComparisonEnum comparison;
        FeatureInfo::Value operand;
        // Empty where no supported integer meets the request; the loop then expects the code for a
        // failed comparison.
        std::optional<std::int32_t> chosen;
    };
    // Less than 10 leaves zero available, so 0 is taken; greater than 10 does not, so 11 is.
    // Removing 7 from 5 to 9 leaves 5 to 6 and 8 to 9, and the upper part gives 8. Of -15 to -12
    // the lower end is taken, but where the rest reaches down to kMin, the upper end, -7, is.
    // Greater than 7 empties the range 1 to 5, so the choice comes from 10 to 20.
    const std::vector<Case> cases = {
        {{}, LESS_THAN, Int(10), 0},
        {{}, GREATER_THAN, Int(10), 11},
        // The upper part of a split range comes first.
        {{{5, 9}}, NOT_EQUAL_TO, Int(7), 8},
        {{{-20, -10}}, EQUAL_TO, Range(-15, -12), -15},
        {{{kMin, -5}}, LESS_THAN_OR_EQUAL_TO, Int(-7), -7},
        {{{1, 5}, {10, 20}}, GREATER_THAN, Int(7), 10},
        {{{1, 9}}, NOT_EQUAL_TO, Range(1, 4), 5},
        {{{1, 99}}, EQUAL_TO_INVERSE_OF, Int(-7), 7},
        {{{kMin, kMax}}, NOT_EQUAL_TO_INVERSE_OF, Int(0), 1},
        // Nothing lies beyond the ends of the span, and the negated minimum is no integer of it.
        {{{kMin, kMax}}, GREATER_THAN, Int(kMax), std::nullopt},
        {{{kMin, kMax}}, LESS_THAN, Int(kMin), std::nullopt},
        {{{kMin, kMax}}, EQUAL_TO_INVERSE_OF, Int(kMin), std::nullopt},
        {{{1, 9}}, EQUAL_TO, Option(VAL_UNSPECIFIED), std::nullopt},
    };
    for (const Case& c : cases) {
        Supports(c.supported);
        const auto [code, chosen] = Choose(c.comparison, c.operand);
        EXPECT_EQ(chosen, c.chosen) << c.comparison << " " << c.operand->GetDumpDisplayString(false).ToUtf8();
        // Nothing is recorded in this test, so the code for a blocking restriction is not expected
        // in any case.
        EXPECT_EQ(code, c.chosen ? CANDIDATE_ACCEPTED : CANDIDATE_FAILS_COMPARISON);
    }
}

// Against every integer of a small span: a choice meets the records and the request whenever some value does, and
// otherwise meets the request alone whenever some value does.
TEST_F(IntegerState, RandomRecordsNeverLetAChoiceMissAValueThatMeetsThemAll) {
    // A fixed seed repeats the same rounds on each run of one build. Another standard library may
    // draw other numbers from it, because the mapping done by uniform_int_distribution is left to
    // the implementation.
    constexpr std::uint32_t kSeed = 20261228;
    constexpr int kRounds = 1000;
    // Every operand and every range bound is drawn from -12 to 12, so a search over those 25
    // integers sees each supported value.
    constexpr std::int32_t kSpan = 12;
    std::mt19937 random(kSeed);
    const auto number = [&](std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random);
    };
    const auto requirement = [&] {
        // Draws an integer between the two enumerators and casts it, so the comparisons have to be
        // numbered without gaps from the first to the last.
        const auto comparison = static_cast<tagComparisonEnum>(number(EQUAL_TO, NOT_EQUAL_TO_INVERSE_OF));
        // One operand in three is a range on average. Its bounds are drawn independently, so the
        // first may be the larger.
        const FeatureInfo::Value operand =
            number(0, 2) == 0 ? Range(number(-kSpan, kSpan), number(-kSpan, kSpan)) : Int(number(-kSpan, kSpan));
        return std::pair(comparison, operand);
    };
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", round " + std::to_string(round));
        std::vector<RangeOfInteger> supported;
        for (int i = number(1, 3); i > 0; --i) {
            supported.emplace_back(number(-kSpan, kSpan), number(-kSpan, kSpan));
        }
        // A new state starts without records. The constraints of earlier rounds stay alive in
        // `rules`, but this state has never been given them.
        state = MakeShared<IntegerFeatureInfo>(kCopies, engine);
        host->integerRanges[kCopies] = supported;
        // Mirrors what the state is told through Record, so that the search can apply the same
        // requirements by itself.
        std::vector<std::pair<tagComparisonEnum, FeatureInfo::Value>> records;
        for (int i = number(0, 3); i > 0; --i) {
            records.push_back(requirement());
            Record(records.back().first, records.back().second);
        }
        const auto [comparison, operand] = requirement();

        // The yardstick for a single integer. It uses the state's own CompareIntegers, so this
        // test checks how ranges and records are combined, not the comparison itself, which other
        // tests cover with fixed numbers.
        const auto meets = [&](std::int32_t v, bool withRecords) {
            const bool offered =
                std::ranges::any_of(supported, [v](const RangeOfInteger& r) { return r.IsInRange(v); });
            // With no records all_of is true, so both searches then give the same answer and the
            // blocked branch cannot be reached.
            const bool allowed = !withRecords || std::ranges::all_of(records, [v](const auto& record) {
                return IntegerFeatureInfo::CompareIntegers(v, record.first, *record.second);
            });
            return offered && allowed && IntegerFeatureInfo::CompareIntegers(v, comparison, *operand);
        };
        bool anyWithRecords = false;
        bool anyAlone = false;
        for (std::int32_t v = -kSpan; v <= kSpan; ++v) {
            anyWithRecords = anyWithRecords || meets(v, true);
            anyAlone = anyAlone || meets(v, false);
        }
        const auto [code, chosen] = Choose(comparison, operand);
        if (anyWithRecords) {
            ASSERT_EQ(code, CANDIDATE_ACCEPTED);
            // Accepts any value that meets everything, not one particular value; which one is
            // preferred is the subject of the test above. The pointer-like test comes first so
            // that an empty choice fails instead of being dereferenced.
            ASSERT_TRUE(chosen && meets(*chosen, true));
        } else if (anyAlone) {
            // Some value meets the request, but none meets it together with the records, so the
            // choice is checked against the request alone.
            ASSERT_EQ(code, CANDIDATE_BLOCKED_BY_RESTRICTION);
            ASSERT_TRUE(chosen && meets(*chosen, false));
        } else {
            ASSERT_EQ(code, CANDIDATE_FAILS_COMPARISON);
        }
    }
}

// The records add up over the test. Without 1 the lowest choice is 2. Adding "less than 5" leaves
// 2 to 4, which "greater than 6" cannot meet, so the request alone picks 7 from 7 to 10.
TEST_F(IntegerState, RecordsNarrowTheChoiceAndAConflictLeavesTheRequestAlone) {
    Supports({{1, 10}});
    Record(NOT_EQUAL_TO, Int(1));
    EXPECT_EQ(Choose(GREATER_THAN_OR_EQUAL_TO, Int(1)), std::pair(CANDIDATE_ACCEPTED, std::optional(2)));

    Record(LESS_THAN, Int(5));
    EXPECT_EQ(Choose(GREATER_THAN, Int(6)), std::pair(CANDIDATE_BLOCKED_BY_RESTRICTION, std::optional(7)));

    // Default restrictions count only when asked for.
    Record(NOT_EQUAL_TO, Int(2), ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    // With the default restriction counted, 3 to 4 is left and 3 is chosen; without it, 2 to 4 is
    // left and 2 is chosen.
    EXPECT_EQ(Choose(GREATER_THAN, Int(0)), std::pair(CANDIDATE_ACCEPTED, std::optional(3)));
    EXPECT_EQ(Choose(GREATER_THAN, Int(0), false), std::pair(CANDIDATE_ACCEPTED, std::optional(2)));
}

TEST_F(IntegerState, InverseComparisonsAreMetOnlyByTheNegatedOperand) {
    Supports({{-10, 10}});
    // The only integer equal to the negation of -3 is 3, so this record shuts out every other
    // value.
    Record(EQUAL_TO_INVERSE_OF, Int(-3));
    EXPECT_EQ(state->TestCandidateValue(Int(3), Int(0), GREATER_THAN, ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED),
              CANDIDATE_ACCEPTED);
    EXPECT_EQ(state->TestCandidateValue(Int(4), Int(0), GREATER_THAN, ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED),
              CANDIDATE_BLOCKED_BY_RESTRICTION);
    // 4 is the negation of -4, so the request itself is met and the record on 3 is what blocks it.
    EXPECT_EQ(
        state->TestCandidateValue(Int(4), Int(-4), EQUAL_TO_INVERSE_OF, ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED),
        CANDIDATE_BLOCKED_BY_RESTRICTION);
    // 4 is not the negation of 4, and the record forbids it as well. The failed comparison is the
    // answer that must be given when both apply.
    EXPECT_EQ(
        state->TestCandidateValue(Int(4), Int(4), EQUAL_TO_INVERSE_OF, ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED),
        CANDIDATE_FAILS_COMPARISON);
    EXPECT_EQ(Choose(GREATER_THAN, Int(0)), std::pair(CANDIDATE_ACCEPTED, std::optional(3)));
    EXPECT_FALSE(IntegerFeatureInfo::CompareIntegers(3, NOT_EQUAL_TO_INVERSE_OF, *Int(-3)));
    // The negated minimum equals no 32-bit integer, so "not equal" holds for kMax too. A negation
    // clamped to the top of the span would turn this false.
    EXPECT_TRUE(IntegerFeatureInfo::CompareIntegers(kMax, NOT_EQUAL_TO_INVERSE_OF, *Int(kMin)));
}

TEST_F(IntegerState, ABlockedRequestReportsItsBlockerOrIsForcedToAValueMeetingItAlone) {
    Supports({{1, 10}});
    // Gives the record a priority unlike the default one of MakeRule, so that the blocker reported
    // below can be recognised as this record.
    Record(LESS_THAN, Int(3), {}, FeaturePriority({3}));
    Rule request = MakeRule(kOther, kCopies);
    FeaturePriority blocking;
    TakeLog();
    // No value is both below 3 and above 5. Without the forcing flag the state answers false,
    // hands back the priority of the record in the way and writes nothing.
    EXPECT_FALSE(state->AttemptToRectifyComparison(CONDITION_STATE_TRUE, GREATER_THAN, Int(5), ConditionOptions(),
                                                   request.get(), false, false, false, blocking));
    EXPECT_EQ(blocking, FeaturePriority({3}));
    EXPECT_THAT(TakeLog(), IsEmpty());
    // The same request with the second flag set goes through despite the record: 6 is the lowest
    // supported value above 5.
    EXPECT_TRUE(state->AttemptToRectifyComparison(CONDITION_STATE_TRUE, GREATER_THAN, Int(5), ConditionOptions(),
                                                  request.get(), false, true, false, blocking));
    EXPECT_THAT(TakeLog(), testing::Contains(Written(6)));
}

TEST_F(IntegerState, AValueForbiddenOnlyByDefaultRestrictionsIsTakenWhenNothingElseIs) {
    Supports({{1, 10}});
    // Conflicts with the request just as in the test above, but as a default restriction it gives
    // way without the forcing flag, and 6 is written.
    Record(LESS_THAN, Int(3), ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    Rule request = MakeRule(kOther, kCopies);
    FeaturePriority blocking;
    TakeLog();
    EXPECT_TRUE(state->AttemptToRectifyComparison(CONDITION_STATE_TRUE, GREATER_THAN, Int(5), ConditionOptions(),
                                                  request.get(), false, false, false, blocking));
    EXPECT_THAT(TakeLog(), testing::Contains(Written(6)));
}

TEST_F(IntegerState, AWithdrawalRollsBackUnlessAnotherPreferenceWantsTheValue) {
    Supports({{1, 10}});
    // Has to be in place before the request is made, as 2 is the value the withdrawal is later
    // expected to return to.
    SetCurrent(2);
    Rule rule = MakeRule(kOther, kCopies);
    FeaturePriority blocking;
    ASSERT_TRUE(state->AttemptToRectifyComparison(CONDITION_STATE_TRUE, EQUAL_TO, Int(7), ConditionOptions(),
                                                  rule.get(), false, false, false, blocking));
    // Added only after 7 was written. The value 7 satisfies "greater than 6", which gives it a
    // second supporter besides the rule.
    const ConstraintMkII* preference =
        Record(GREATER_THAN, Int(6), ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE);
    // Repeats the request with its trigger no longer applicable. The log is emptied first so that
    // the returned lines belong to the withdrawal alone.
    const auto withdraw = [&] {
        TakeLog();
        state->AttemptToRectifyComparison(CONDITION_STATE_NOT_APPLICABLE, EQUAL_TO, Int(7), ConditionOptions(),
                                          rule.get(), false, false, false, blocking);
        return TakeLog();
    };
    // The prefix also matches the "set list" lines, so this excludes both ways of writing a value.
    EXPECT_THAT(withdraw(), testing::Not(testing::Contains(testing::StartsWith("set "))));
    state->RemoveConstraint(preference, false);
    // The first withdrawal left 7 standing and must not use up the way back: with the preference
    // gone, a second one restores 2. The superset match allows for further lines in the log.
    EXPECT_THAT(withdraw(), testing::IsSupersetOf({std::string("defer"), Written(2)}));
}

TEST_F(IntegerState, CapabilityRestrictionsMoveABoundOrLeaveTheRange) {
    struct Case {
        std::vector<RangeOfInteger> supported;
        tagComparisonEnum comparison;
        FeatureInfo::Value operand;
        // The bounds expected after the common prefix, or empty when the host must not be asked
        // for anything.
        std::string asked;
    };
    const std::string copies = "range " + Name(kCopies) + " ";
    // A request to the host carries one pair of bounds, so a restriction counts only if what is
    // left is a single, smaller range. Without 5, the range 5 to 9 becomes 6 to 9; without 7 it
    // would fall into two parts, so nothing is asked. Equal to 7 to 20 cuts it to 7 to 9, while 1
    // to 30 covers it whole and changes nothing.
    const std::vector<Case> cases = {
        {{{5, 9}}, NOT_EQUAL_TO, Int(7), ""},
        {{{5, 9}}, NOT_EQUAL_TO, Int(5), "6 to 9"},
        {{{5, 9}}, NOT_EQUAL_TO, Int(9), "5 to 8"},
        {{{5, 9}}, EQUAL_TO, Int(7), "7 to 7"},
        {{{5, 9}}, EQUAL_TO, Int(12), ""},
        {{{5, 9}}, EQUAL_TO, Range(7, 20), "7 to 9"},
        {{{5, 9}}, EQUAL_TO, Range(1, 30), ""},
        {{{5, 9}}, NOT_EQUAL_TO, Range(1, 6), "7 to 9"},
        {{{5, 9}}, NOT_EQUAL_TO, Range(8, 20), "5 to 7"},
        {{{5, 9}}, NOT_EQUAL_TO, Range(6, 8), ""},
        // The "inverse of" forms move no bound.
        {{{5, 9}}, EQUAL_TO_INVERSE_OF, Int(-7), ""},
        {{{5, 9}}, NOT_EQUAL_TO_INVERSE_OF, Int(-5), ""},
        // Nothing would be left, or the bounds would turn round: the capability stays.
        {{{5, 9}}, EQUAL_TO, Range(20, 30), ""},
        {{{5, 9}}, NOT_EQUAL_TO, Range(1, 20), ""},
        {{{7, 7}}, NOT_EQUAL_TO, Int(7), ""},
        // Several ranges have no bounds to move.
        {{{1, 3}, {5, 9}}, EQUAL_TO, Int(6), ""},
        {{}, EQUAL_TO, Int(5), "5 to 5"},
        {{{kMin, kMax}}, NOT_EQUAL_TO, Int(kMin), std::to_string(kMin + 1) + " to " + std::to_string(kMax)},
        {{{kMin, kMax}}, NOT_EQUAL_TO, Int(kMax), std::to_string(kMin) + " to " + std::to_string(kMax - 1)},
    };
    // Made with default options, with which recording a restriction also asks the host to narrow
    // the capability. One rule serves all cases, because the host only logs the request and
    // Supports sets the ranges anew each time.
    Rule removes = MakeRule(kOther, kCopies);
    for (const Case& c : cases) {
        Supports(c.supported);
        TakeLog();
        state->RecordConstraint(c.comparison, c.operand, ConditionOptions(), removes.get());
        // The whole log is compared, so an empty expectation proves that no request of any kind
        // was made.
        const std::vector<std::string> expected =
            c.asked.empty() ? std::vector<std::string>() : std::vector<std::string>{copies + c.asked};
        EXPECT_EQ(TakeLog(), expected) << c.comparison << " " << c.operand->GetDumpDisplayString(false).ToUtf8();
    }

    Supports({{5, 9}});
    // Being equal to unspecified rules out every integer, so the feature itself is removed; being
    // unequal to it means a value must be present, so the feature becomes required.
    state->RecordConstraint(EQUAL_TO, Option(VAL_UNSPECIFIED), ConditionOptions(), removes.get());
    state->RecordConstraint(NOT_EQUAL_TO, Option(VAL_UNSPECIFIED), ConditionOptions(), removes.get());
    Rule prevented = MakeRule(kOther, kCopies, ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL);
    // On 5 to 9 this would ask for "7 to 7", but the rule's option holds it back. The exact match
    // below, with two lines in order, shows that it added none.
    state->RecordConstraint(EQUAL_TO, Int(7), ConditionOptions(), prevented.get());
    EXPECT_THAT(TakeLog(), ElementsAre("remove feature " + Name(kCopies), "require " + Name(kCopies)));
}

TEST_F(IntegerState, ComparisonsAnswerByValueRangeFixednessAndJobLevel) {
    Supports({{5, 9}});
    SetCurrent(7);
    const ConditionOptions none;
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO, Int(7), none), COMPARISON_HOLDS);
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO, Int(8), none), COMPARISON_FAILS);
    EXPECT_EQ(state->EvaluateComparison(LESS_THAN, Int(8), none), COMPARISON_HOLDS);
    EXPECT_EQ(state->EvaluateComparison(GREATER_THAN_OR_EQUAL_TO, Int(8), none), COMPARISON_FAILS);
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO, Range(5, 7), none), COMPARISON_HOLDS);
    EXPECT_EQ(state->EvaluateComparison(NOT_EQUAL_TO, Range(5, 7), none), COMPARISON_FAILS);
    EXPECT_EQ(state->EvaluateComparison(LESS_THAN, Range(1, 2), none), COMPARISON_HOLDS);
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO_INVERSE_OF, Int(-7), none), COMPARISON_HOLDS);
    EXPECT_EQ(state->EvaluateComparison(NOT_EQUAL_TO_INVERSE_OF, Int(-7), none), COMPARISON_FAILS);
    // The operand is refused for its type; the digit in the string is not read as a number.
    EXPECT_FALSE(state->AcceptsOperand(StringValue(L"7")));
    EXPECT_TRUE(state->AcceptsOperand(*Range(1, 2)));

    // The current value is still 7 and now the only one supported, so equality reports a fixed
    // feature. The "inverse of" form gives the plain answer even here.
    Supports({{7, 7}});
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO, Int(7), none), COMPARISON_HOLDS_ON_FIXED_FEATURE);
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO_INVERSE_OF, Int(-7), none), COMPARISON_HOLDS);

    // A special page without a value of its own compares the job's; only equality says so.
    host->jobLevels[kCoverCopies] = state;
    IntegerFeatureInfo cover(kCoverCopies, engine);
    EXPECT_EQ(cover.EvaluateComparison(EQUAL_TO, Int(7), none), COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE);
    EXPECT_EQ(cover.EvaluateComparison(LESS_THAN, Int(8), none), COMPARISON_HOLDS);
    EXPECT_EQ(cover.EvaluateComparison(LESS_THAN, Int(7), none), COMPARISON_FAILS);
}

TEST_F(IntegerState, SatisfiabilityUsesTheTrueEndsOfTheSupportedRanges) {
    // No current value is set, so the answers rest on the ranges alone. Less than 1500000 is out
    // of reach because the lowest supported value is 2000000, and that same value meets "less than
    // 2000001".
    Supports({{2000000, 3000000}});
    EXPECT_FALSE(state->DoesValueSatisfyComparison(LESS_THAN, Int(1500000), ConditionOptions()));
    EXPECT_TRUE(state->DoesValueSatisfyComparison(LESS_THAN, Int(2000001), ConditionOptions()));
    EXPECT_FALSE(state->DoesValueSatisfyComparison(GREATER_THAN, Int(3000000), ConditionOptions()));
    EXPECT_TRUE(state->DoesValueSatisfyComparison(GREATER_THAN_OR_EQUAL_TO, Int(3000000), ConditionOptions()));
    // Not equal to a range: some supported value lies outside it.
    EXPECT_FALSE(state->DoesValueSatisfyComparison(NOT_EQUAL_TO, Range(1999999, 3000000), ConditionOptions()));
    // Moving the lower end of the operand up by one leaves 2000000 outside it, and that single
    // value is enough.
    EXPECT_TRUE(state->DoesValueSatisfyComparison(NOT_EQUAL_TO, Range(2000001, 3000000), ConditionOptions()));

    // Placed ahead of Supports, whose clearing of the support caches comes after both changes to
    // the tables.
    host->required.insert(kCopies);
    Supports({{4, 4}});
    // With 4 the only supported value and the feature required, nothing unequal to 4 is left, not
    // even being unspecified, which the last check shows to be ruled out too.
    EXPECT_FALSE(state->DoesValueSatisfyComparison(NOT_EQUAL_TO, Int(4), ConditionOptions()));
    EXPECT_TRUE(state->DoesValueSatisfyComparison(NOT_EQUAL_TO, Int(5), ConditionOptions()));
    EXPECT_FALSE(state->DoesValueSatisfyComparison(EQUAL_TO, Option(VAL_UNSPECIFIED), ConditionOptions()));
}

TEST_F(IntegerState, AllowedValuesLieInOrOverlapTheSupportedRanges) {
    Supports({{5, 9}});
    EXPECT_TRUE(state->IsValueAllowed(Int(9)));
    EXPECT_FALSE(state->IsValueAllowed(Int(10)));
    // A range needs only one integer in common with the supported ones: 9 to 12 shares 9 with 5 to
    // 9, whereas 10 to 12 shares none.
    EXPECT_TRUE(state->IsValueAllowed(Range(9, 12)));
    EXPECT_FALSE(state->IsValueAllowed(Range(10, 12)));
    // A null value counts as allowed, but a string does not, even one that spells a supported
    // number.
    EXPECT_TRUE(state->IsValueAllowed(nullptr));
    EXPECT_FALSE(state->IsValueAllowed(FeatureInfo::Value(MakeShared<StringValue>(L"5"))));
    host->required.insert(kCopies);
    // The table was changed directly, so the cache is cleared by hand before the state is asked
    // whether the setting may be unspecified.
    state->ClearCachedSupportStates();
    EXPECT_FALSE(state->IsValueAllowed(Option(VAL_UNSPECIFIED)));
}

TEST_F(IntegerState, ARangeIsWrittenAsItsLowerBoundAndAStoredListReadsAsZero) {
    FeatureInfo::MutableValue value = MakeShared<RangeOfIntegerValue>(4, 8);
    // Replaces the object behind the reference: 4 to 8 comes back as the plain integer 4.
    state->NormalizeValue(value);
    EXPECT_TRUE(value->IsEqual(IntegerValue(4)));

    // Stored before the state first reads its value, so no cache needs clearing here; the list
    // below replaces a value already read and does need it.
    host->values[kCopies] = MakeShared<RangeOfIntegerValue>(3, 6);
    EXPECT_EQ(state->GetCachedIntegerValue(), 3);
    host->values[kCopies] = MakeShared<ListOfValues>();
    state->ClearCachedCurrentValue();
    EXPECT_EQ(state->GetCachedIntegerValue(), 0);
}

}  // namespace
}  // namespace orvane::testing_states
