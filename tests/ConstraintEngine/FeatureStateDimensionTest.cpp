/*
 * Checks the state of a setting whose value is a length, with a supported range of 10 to 20
 * millimetres unless a test changes it. Lengths are compared with a tolerance, and that carries
 * through everything else: choosing a value, judging operands, meeting a demand and narrowing the
 * range. Restrictions recorded on the state cut down what may be chosen, while capability
 * restrictions ask the host for a smaller range. The helpers that alter the host's tables also
 * clear the matching cache, without which the state would go on answering from the old numbers.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/FeatureStateFakes.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/FeatureState/DimensionFeatureInfo.h"

namespace orvane::testing_states {
namespace {

const SettingIdentifier kWidth = FEAT_MEDIA_SIZE_X;
const SettingIdentifier kOther = FEAT_SIDES_IMAGED;
// The width of a special page, used to reach the job's width through the host's job-level table.
const SettingIdentifier kCoverWidth = {FEAT_FRONT_COVER, FEAT_MEDIA_SIZE_X};

Dimension Millimetres(double value) {
    return Dimension(value, Dimension::kMillimetres);
}

FeatureInfo::Value Mm(double value) {
    return MakeShared<DimensionValue>(Millimetres(value));
}

// Both ends belong to the range: excluding 10 to 12 makes 13 the next choice.
FeatureInfo::Value MmRange(double a, double b) {
    return MakeShared<RangeOfDimensionValue>(Millimetres(a), Millimetres(b));
}

class DimensionState : public FeatureStateFixture {
protected:
    // Members are initialised before this body runs, so Supports can already use the state.
    DimensionState() {
        host->StopTakingInUserChanges();
        host->RunQueuedConstraints(OBSERVER_PRIORITY_CONSTRAINTS);
        Supports(10, 20);
    }

    // Clearing the support states also drops the effect of restrictions recorded so far, so a test
    // records them after calling this and not before.
    void Supports(double lower, double upper) {
        host->dimensionRanges[kWidth] = {Millimetres(lower), Millimetres(upper)};
        state->ClearCachedSupportStates();
    }

    void SetCurrent(double value) {
        host->values[kWidth] = MakeShared<DimensionValue>(Millimetres(value));
        state->ClearCachedCurrentValue();
    }

    /// A restriction on the width whose requirement is recorded and nothing more.
    void Record(tagComparisonEnum comparison, const FeatureInfo::Value& operand) {
        // The state is handed a raw pointer, so the rule is kept in the fixture; a local one would
        // be gone when the test next questions the state.
        rules.push_back(MakeRule(kOther, kWidth));
        FeaturePriority ignored;
        state->AttemptToRectifyComparison(CONDITION_STATE_TRUE, comparison, operand, ConditionOptions(),
                                          rules.back().get(), true, false, false, ignored);
    }

    /// The code of a full choice and the length chosen, in millimetres.
    std::pair<CandidateTestEnum, std::optional<double>> Choose(tagComparisonEnum comparison,
                                                               const FeatureInfo::Value& operand) {
        FeatureInfo::Value chosen;
        // The code and the chosen length are separate results: a request blocked by a restriction
        // still yields a length, while one that no supported length meets yields none.
        const CandidateTestEnum code = state->TryEveryValue(operand, comparison, ConditionOptions(), chosen, true);
        if (!chosen) {
            return {code, std::nullopt};
        }
        return {code, chosen->As<DimensionValue>()->GetValue().GetValue(Dimension::kMillimetres).GetDoubleValue()};
    }

    OrvSharedPtr<DimensionFeatureInfo> state = MakeShared<DimensionFeatureInfo>(kWidth, engine);
    std::vector<Rule> rules;
};

TEST_F(DimensionState, LengthsWithinTheToleranceAreEqualAndNeitherLessNorGreater) {
    struct Case {
        double a;
        tagComparisonEnum comparison;
        double b;
        bool holds;
    };
    // In millimetres a gap of 0.4 counts as equal and one of 0.6 does not. So 10 is not less than
    // 10.4, yet 10.4 is "at most" 10 because the two are equal. The last row fails since the
    // inverse of 10 is -10.
    const Case cases[] = {
        {10, EQUAL_TO, 10.4, true},
        {10, NOT_EQUAL_TO, 10.4, false},
        {10, LESS_THAN, 10.4, false},
        {10.4, GREATER_THAN, 10, false},
        {10, LESS_THAN_OR_EQUAL_TO, 10.4, true},
        {10.4, GREATER_THAN_OR_EQUAL_TO, 10, true},
        {10.4, LESS_THAN_OR_EQUAL_TO, 10, true},
        {10, EQUAL_TO, 10.6, false},
        {10, LESS_THAN, 10.6, true},
        {10, EQUAL_TO_INVERSE_OF, 10, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DimensionFeatureInfo::CompareDimensions(Millimetres(c.a), c.comparison, Millimetres(c.b),
                                                          Dimension::kMillimetres),
                  c.holds)
            << c.a << " " << c.comparison << " " << c.b;
    }
    // In a coarser unit the tolerance is wider.
    EXPECT_TRUE(
        DimensionFeatureInfo::CompareDimensions(Millimetres(10), EQUAL_TO, Millimetres(15), Dimension::kInches));
}

TEST_F(DimensionState, AChoiceStepsWholeUnitsPastWhatTheRecordsExclude) {
    struct Case {
        std::vector<std::pair<tagComparisonEnum, FeatureInfo::Value>> records;
        tagComparisonEnum comparison;
        FeatureInfo::Value operand;
        CandidateTestEnum code;
        std::optional<double> chosen;
    };
    // Excluding 10 moves "at most 15" from 10 on to 11, and "more than 15.2" gives 16, the next
    // whole millimetre. "At least 20.3" still finds 20, which equals it within the tolerance, and
    // for the same reason nothing supported is less than 10.3. With "less than 12" recorded, "more
    // than 15" can't be met; the request alone then gives 16, marked as blocked. Excluding 10 to
    // 19.6 leaves 20.
    const std::vector<Case> cases = {
        {{}, EQUAL_TO, Mm(15), CANDIDATE_ACCEPTED, 15},
        {{{NOT_EQUAL_TO, Mm(10)}}, LESS_THAN_OR_EQUAL_TO, Mm(15), CANDIDATE_ACCEPTED, 11},
        {{{NOT_EQUAL_TO, MmRange(10, 12)}}, GREATER_THAN_OR_EQUAL_TO, Mm(10), CANDIDATE_ACCEPTED, 13},
        {{}, GREATER_THAN, Mm(15.2), CANDIDATE_ACCEPTED, 16},
        // The bounds themselves satisfy "at most" and "at least".
        {{}, LESS_THAN_OR_EQUAL_TO, Mm(10), CANDIDATE_ACCEPTED, 10},
        {{}, GREATER_THAN_OR_EQUAL_TO, Mm(20.3), CANDIDATE_ACCEPTED, 20},
        {{}, LESS_THAN, Mm(10), CANDIDATE_FAILS_COMPARISON, std::nullopt},
        {{}, LESS_THAN, Mm(10.3), CANDIDATE_FAILS_COMPARISON, std::nullopt},
        {{}, EQUAL_TO, Mm(25), CANDIDATE_FAILS_COMPARISON, std::nullopt},
        // Records that leave nothing: the request alone decides.
        {{{LESS_THAN, Mm(12)}}, GREATER_THAN, Mm(15), CANDIDATE_BLOCKED_BY_RESTRICTION, 16},
        // Stepping past the end leaves no choice, so the request alone decides too.
        {{{NOT_EQUAL_TO, MmRange(10, 20)}}, GREATER_THAN_OR_EQUAL_TO, Mm(10), CANDIDATE_BLOCKED_BY_RESTRICTION, 10},
        {{{NOT_EQUAL_TO, MmRange(10, 19.6)}}, GREATER_THAN_OR_EQUAL_TO, Mm(10), CANDIDATE_ACCEPTED, 20},
    };
    for (const Case& c : cases) {
        // Frees each row from the records of those before it: 10 is excluded in the second row and
        // must be on offer again further down.
        state->ClearCachedSupportStates();
        for (const auto& [comparison, operand] : c.records) {
            Record(comparison, operand);
        }
        EXPECT_EQ(Choose(c.comparison, c.operand), std::pair(c.code, c.chosen))
            << c.comparison << " " << c.operand->GetDumpDisplayString(false).ToUtf8();
    }

    // Excluding the only length there is leaves nothing.
    Supports(10, 10.4);
    // 10 and 10.4 are equal within the tolerance, so this range counts as a single length. Setting
    // it has also dropped the exclusion left by the last row.
    EXPECT_EQ(Choose(NOT_EQUAL_TO, Mm(10)), std::pair(CANDIDATE_FAILS_COMPARISON, std::optional<double>()));
}

TEST_F(DimensionState, ARangeOperandIsAnIntervalForEqualityAndItsLowerBoundForOrder) {
    SetCurrent(15);
    const ConditionOptions none;
    // With 15 as the value, equality asks whether it lies between 12 and 18. The order comparisons
    // look at 12 alone, so 15 is greater than this range and not less, although 18 lies above it.
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO, MmRange(12, 18), none), COMPARISON_HOLDS);
    EXPECT_EQ(state->EvaluateComparison(NOT_EQUAL_TO, MmRange(12, 18), none), COMPARISON_FAILS);
    EXPECT_EQ(state->EvaluateComparison(NOT_EQUAL_TO, MmRange(16, 18), none), COMPARISON_HOLDS);
    EXPECT_EQ(state->EvaluateComparison(GREATER_THAN, MmRange(12, 18), none), COMPARISON_HOLDS);
    EXPECT_EQ(state->EvaluateComparison(LESS_THAN, MmRange(12, 18), none), COMPARISON_FAILS);
    // The operand is negated before comparing, so -15 matches a width of 15.
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO_INVERSE_OF, Mm(-15), none), COMPARISON_HOLDS);

    const auto strict = ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED;
    EXPECT_EQ(state->TestCandidateValue(Mm(15), MmRange(12, 18), EQUAL_TO, strict), CANDIDATE_ACCEPTED);
    EXPECT_EQ(state->TestCandidateValue(Mm(15), MmRange(12, 18), NOT_EQUAL_TO, strict), CANDIDATE_FAILS_COMPARISON);
    // The candidate equals the operand, but 25 lies outside the supported 10 to 20, and that
    // counts as a failed comparison and not as a restriction.
    EXPECT_EQ(state->TestCandidateValue(Mm(25), Mm(25), EQUAL_TO, strict), CANDIDATE_FAILS_COMPARISON);
    Record(NOT_EQUAL_TO, MmRange(14, 16));
    // The same candidate was accepted above. It still meets the request, and now the recorded
    // exclusion of 14 to 16 gives the blocked code, so this check has to stay after the recording.
    EXPECT_EQ(state->TestCandidateValue(Mm(15), MmRange(12, 18), EQUAL_TO, strict), CANDIDATE_BLOCKED_BY_RESTRICTION);

    // A range of one length makes the setting fixed, which the result then reports; 15.2 still
    // equals 15.
    Supports(15, 15);
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO, Mm(15.2), none), COMPARISON_HOLDS_ON_FIXED_FEATURE);

    // Every comparison met through the job's value says so.
    host->jobLevels[kCoverWidth] = state;
    DimensionFeatureInfo cover(kCoverWidth, engine);
    // The cover has no width of its own and is judged by the job's 15. "At most 15" holds and
    // names the job level, while "less than 15" simply fails.
    EXPECT_EQ(cover.EvaluateComparison(LESS_THAN_OR_EQUAL_TO, Mm(15), none), COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE);
    EXPECT_EQ(cover.EvaluateComparison(LESS_THAN, Mm(15), none), COMPARISON_FAILS);
}

TEST_F(DimensionState, AWantedLengthThatARestrictionForbidsReportsItsBlockerOrIsForced) {
    SetCurrent(12);
    Record(NOT_EQUAL_TO, MmRange(14, 16));
    // Taken from the trigger of the rule just recorded: this is the priority that a refusal is
    // expected to report.
    const FeaturePriority blocker = rules.back().trigger->lowest;
    Rule wants = MakeRule(kOther, kWidth);
    // Starts each attempt with a new priority, so a blocker found by the first can't show up in
    // the second.
    const auto rectify = [&](bool forced) {
        FeaturePriority priority;
        const bool rectified = state->AttemptToRectifyComparison(
            CONDITION_STATE_TRUE, EQUAL_TO, Mm(15), ConditionOptions(), wants.get(), false, forced, false, priority);
        return std::pair(rectified, priority);
    };
    TakeLog();
    // 15 lies inside the excluded 14 to 16, so the unforced attempt gives up and leaves the width
    // at 12. The forced one sets 15 in spite of the record.
    EXPECT_EQ(rectify(false), std::pair(false, blocker));
    EXPECT_THAT(TakeLog(), testing::IsEmpty());
    EXPECT_TRUE(rectify(true).first);
    EXPECT_THAT(TakeLog(),
                testing::Contains("set " + Name(kWidth) + " " + Mm(15)->GetDumpDisplayString(false).ToUtf8()));
}

TEST_F(DimensionState, CapabilityRestrictionsMoveABoundByAWholeUnitOrLeaveTheRange) {
    struct Case {
        tagComparisonEnum comparison;
        FeatureInfo::Value operand;
        std::optional<std::pair<double, double>> asked;
    };
    // A supported range can shrink only from its ends. Excluding 10 gives 11 to 20, and excluding
    // 20.2 gives 10 to 19, as 20.2 equals the upper bound. Excluding 15 or 12 to 18 would leave a
    // hole, so nothing is asked. Requiring 12 to 30 is cut to 12 to 20, and requiring 10.2 to 19.8
    // changes neither bound beyond the tolerance.
    const std::vector<Case> cases = {
        {EQUAL_TO, Mm(15), std::pair(15, 15)},
        {EQUAL_TO, Mm(25), std::nullopt},
        {NOT_EQUAL_TO, Mm(10), std::pair(11, 20)},
        {NOT_EQUAL_TO, Mm(20.2), std::pair(10, 19)},
        {NOT_EQUAL_TO, Mm(15), std::nullopt},
        {EQUAL_TO, MmRange(12, 30), std::pair(12, 20)},
        {EQUAL_TO, MmRange(10.2, 19.8), std::nullopt},
        {NOT_EQUAL_TO, MmRange(5, 12), std::pair(13, 20)},
        {NOT_EQUAL_TO, MmRange(18, 25), std::pair(10, 17)},
        {NOT_EQUAL_TO, MmRange(12, 18), std::nullopt},
        // Nothing would be left, or the bounds would turn round: the capability stays.
        {EQUAL_TO, MmRange(25, 30), std::nullopt},
        {NOT_EQUAL_TO, MmRange(5, 25), std::nullopt},
    };
    Rule removes = MakeRule(kOther, kWidth);
    const auto line = [](double lower, double upper) {
        return "range " + Name(kWidth) + " " + Millimetres(lower).GetDumpDisplayString(false).ToUtf8() + " to " +
               Millimetres(upper).GetDumpDisplayString(false).ToUtf8();
    };
    // The rows are independent: each expectation counts from 10 to 20, whatever range an earlier
    // row asked for.
    for (const Case& c : cases) {
        TakeLog();
        state->RecordConstraint(c.comparison, c.operand, ConditionOptions(), removes.get());
        // A row without a range expects an empty log, so a needless request to the host fails as
        // well.
        const std::vector<std::string> expected =
            c.asked ? std::vector<std::string>{line(c.asked->first, c.asked->second)} : std::vector<std::string>();
        EXPECT_EQ(TakeLog(), expected) << c.comparison << " " << c.operand->GetDumpDisplayString(false).ToUtf8();
    }
    // With 15 as the only length, excluding it would leave no range, so the capability is kept as
    // it is.
    Supports(15, 15);
    TakeLog();
    state->RecordConstraint(NOT_EQUAL_TO, Mm(15), ConditionOptions(), removes.get());
    EXPECT_THAT(TakeLog(), testing::IsEmpty());

    // The bound itself moves by a unit, not the operand near it.
    Supports(10.3, 20);
    TakeLog();
    state->RecordConstraint(NOT_EQUAL_TO, Mm(10.6), ConditionOptions(), removes.get());
    EXPECT_THAT(TakeLog(), testing::ElementsAre(line(11, 20)));
}

TEST_F(DimensionState, OnlyACapabilityOfOneLengthCannotBeMadeUnequal) {
    host->required.insert(kWidth);
    // The bounds differ by 0.3, which is within the tolerance, so the capability counts as one
    // length.
    Supports(15, 15.3);
    EXPECT_FALSE(state->DoesValueSatisfyComparison(NOT_EQUAL_TO, Mm(15), ConditionOptions()));
    EXPECT_TRUE(state->DoesValueSatisfyComparison(NOT_EQUAL_TO, Mm(16), ConditionOptions()));
    // No supported length is less than 1, yet the answer is yes: this check refuses "not equal" to
    // the only length but doesn't weigh order comparisons against the range.
    EXPECT_TRUE(state->DoesValueSatisfyComparison(LESS_THAN, Mm(1), ConditionOptions()));
    EXPECT_FALSE(state->DoesValueSatisfyComparison(EQUAL_TO, Option(VAL_UNSPECIFIED), ConditionOptions()));
    EXPECT_FALSE(state->IsValueAllowed(MmRange(15, 16)));
    EXPECT_TRUE(state->IsValueAllowed(Mm(15.3)));
}

}  // namespace
}  // namespace orvane::testing_states
