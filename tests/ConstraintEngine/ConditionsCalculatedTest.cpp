/*
 * Exercises arithmetic between two integer features, and conditions that compare a third feature
 * with the result. The fixture binds an expression or a whole condition to recording states, which
 * keep a log of the requests they receive. A typical test sets ranks and values, evaluates or asks
 * for a wanted outcome, then reads the log to see which feature was asked for what and evaluates
 * again. States have to be replaced before binding, because Express and Calculate hand over the
 * pointers held at that moment.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConditionFakes.h"
#include "orvane/ConstraintEngine/Conditions/CalculatedCondition.h"
#include "orvane/ConstraintEngine/Conditions/Expression.h"

namespace orvane::testing_conditions {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The extremes of the 32-bit range, used to make a sum wrap, a quotient overflow and a solution
// disappear.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

/// The expression "pages op sheets", and "copies comparison (pages op sheets)".
class CalculatedConditions : public ConditionFixture {
protected:
    // Rebuilds the shared expression and binds it to the present pages and sheets. The returned
    // reference is to a member, so the next call changes what an earlier reference sees. It also
    // sets the constraint that Satisfy passes on, so it must run first.
    Expression& Express(Expression::OperatorEnum op) {
        m_expression = Expression(FEAT_PAGE_RANGE, op, FEAT_MEDIA_WEIGHT);
        m_constraint = AddConstraint();
        // Starts at the first entry of the state list, where pages stands as the left operand and
        // sheets as the right.
        std::size_t position = 0;
        m_expression.Specialize(const_cast<ConstraintMkII*>(m_constraint), {pages, sheets}, position);
        return m_expression;
    }

    // Builds an unbound condition, clones it and binds only the clone, as the local original ends
    // with this function. The states are listed with the own feature first and then the operands
    // from left to right. Another call replaces m_condition, so a reference from an earlier call
    // must no longer be used.
    CalculatedCondition& Calculate(tagComparisonEnum comparison, Expression::OperatorEnum op,
                                   const ConditionOptions& options = {}) {
        const CalculatedCondition unbound(FEAT_COPIES, comparison, Expression(FEAT_PAGE_RANGE, op, FEAT_MEDIA_WEIGHT),
                                          options);
        m_condition = unbound.CloneToPreSpecializeState();
        Bind(*m_condition, {copies, pages, sheets});
        return static_cast<CalculatedCondition&>(*m_condition);
    }

    /// "unspecified" or the integer the expression gives.
    std::string Result(const Expression& expression) const {
        // The evaluated value is a temporary that lives until the end of this full expression,
        // long enough for its raw pointer to be turned into text.
        return OperandName(expression.EvaluateExpression().get());
    }

    // Asks for "expression comparison target" to become true. With recordOnly the operands are
    // told the values they would need but are not to change. In a call such as
    // Satisfy(Express(op), ...) the argument is evaluated before the body reads m_constraint, so
    // the constraint is the new one.
    bool Satisfy(Expression& expression, tagComparisonEnum comparison, std::int32_t target, bool recordOnly = false) {
        // The call needs somewhere to take a priority; these tests don't look at it afterwards.
        FeaturePriority priority;
        return expression.AttemptToSatisfyExpression(&engine, CONDITION_STATE_TRUE, comparison,
                                                     MakeShared<IntegerValue>(target), {}, m_constraint, recordOnly,
                                                     true, priority);
    }

    // The names given here are the ones that open each log entry, so the expected strings depend
    // on them.
    OrvSharedPtr<RecordingState> copies = State("copies", FEAT_COPIES);
    OrvSharedPtr<RecordingState> pages = State("pages", FEAT_PAGE_RANGE);
    OrvSharedPtr<RecordingState> sheets = State("sheets", FEAT_MEDIA_WEIGHT);

private:
    Expression m_expression;
    // Null until Express has run.
    const ConstraintMkII* m_constraint = nullptr;
    // Owns the clone that Calculate returns by reference.
    OrvSharedPtr<IConditionMkII> m_condition;
};

// Division rounds to the nearest integer with a half going down: 7 / 2 = 3.5 gives 3, while 8 / 3
// = 2.67 gives 3 as well. The percentage is 100 * 1 / 4 = 25. A sum past the maximum wraps around,
// but a zero divisor, or kMin / -1, whose result is one above kMax, gives no value at all.
TEST_F(CalculatedConditions, TheExpressionComputesInIntegersAndGivesUpOnWhatNoIntegerHolds) {
    struct Case {
        const char* name;
        std::int32_t pages;
        std::int32_t sheets;
        Expression::OperatorEnum op;
        std::string result;
    };
    const Case cases[] = {
        {"product", 3, 4, Expression::OPERATOR_MULTIPLY, "12"},
        {"difference", 3, 4, Expression::OPERATOR_SUBTRACT, "-1"},
        {"a half is rounded down", 7, 2, Expression::OPERATOR_DIVIDE, "3"},
        {"more than a half is rounded up", 8, 3, Expression::OPERATOR_DIVIDE, "3"},
        {"percentage", 1, 4, Expression::OPERATOR_PERCENT, "25"},
        {"a sum wraps", kMax, 1, Expression::OPERATOR_ADD, std::to_string(kMin)},
        {"a zero divisor", 7, 0, Expression::OPERATOR_DIVIDE, "unspecified"},
        {"a zero percentage base", 7, 0, Expression::OPERATOR_PERCENT, "unspecified"},
        {"zero by zero", 0, 0, Expression::OPERATOR_DIVIDE, "unspecified"},
        {"a quotient out of range", kMin, -1, Expression::OPERATOR_DIVIDE, "unspecified"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pages->Set(c.pages);
        sheets->Set(c.sheets);
        EXPECT_EQ(Result(Express(c.op)), c.result);
    }

    pages->Set(3);
    // The value is removed from the host and from the state's cache; with only one of them gone,
    // the old number could still be found.
    host->values.erase(sheets->GetSettingIdentifier());
    sheets->ClearCachedCurrentValue();
    EXPECT_EQ(Result(Express(Expression::OPERATOR_MULTIPLY)), "unspecified");
    // A present value of the wrong kind counts like a missing one: an option can't be multiplied.
    sheets->SetOption(VAL_SIDES_ONE_SIDED);
    EXPECT_EQ(Result(Express(Expression::OPERATOR_MULTIPLY)), "unspecified");
}

// The higher-ranking operand keeps its value and the equation is solved for the other. With 12
// kept and 5 wanted, 12 - sheets = 5 asks for 7 sheets, but pages - 12 = 5 asks for 17 pages. For
// the percentage, 100 * 1 / sheets = 25 asks for 4.
TEST_F(CalculatedConditions, SolvingChangesTheLowerRankingOperand) {
    struct Case {
        const char* name;
        Expression::OperatorEnum op;
        bool pagesOutrank;
        std::int32_t kept;
        std::int32_t target;
        const char* asked;
    };
    const Case cases[] = {
        {"sheets of a difference", Expression::OPERATOR_SUBTRACT, true, 12, 5, "sheets true EQUAL_TO 7"},
        {"pages of a difference", Expression::OPERATOR_SUBTRACT, false, 12, 5, "pages true EQUAL_TO 17"},
        {"sheets of a sum", Expression::OPERATOR_ADD, true, 2, 5, "sheets true EQUAL_TO 3"},
        {"sheets of a product", Expression::OPERATOR_MULTIPLY, true, 4, 12, "sheets true EQUAL_TO 3"},
        {"pages of a quotient", Expression::OPERATOR_DIVIDE, false, 4, 3, "pages true EQUAL_TO 12"},
        {"sheets of a quotient", Expression::OPERATOR_DIVIDE, true, 12, 4, "sheets true EQUAL_TO 3"},
        {"sheets of a percentage", Expression::OPERATOR_PERCENT, true, 1, 25, "sheets true EQUAL_TO 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New states for each row keep values and ranks of the previous row from leaking into this
        // one.
        pages = FreshState("pages");
        sheets = FreshState("sheets");
        // Rank takes the states from highest to lowest. The operand to be solved then gets -99, a
        // value that satisfies none of the rows, so a change is needed each time.
        c.pagesOutrank ? Rank({pages.get(), sheets.get()}) : Rank({sheets.get(), pages.get()});
        (c.pagesOutrank ? pages : sheets)->Set(c.kept);
        (c.pagesOutrank ? sheets : pages)->Set(-99);
        // Must come after the states are replaced and ranked, or the expression would stay bound
        // to those of the previous row.
        Expression& expression = Express(c.op);

        EXPECT_TRUE(Satisfy(expression, EQUAL_TO, c.target));
        const std::vector<std::string> log = TakeLog();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0], c.asked);
        EXPECT_THAT(log[1], testing::EndsWith(" record"));  // the kept operand only records
        // Evaluating again proves that the solved value was really applied and leads back to the
        // target.
        EXPECT_EQ(Result(expression), std::to_string(c.target));
    }
}

// Both operands are still told the values the result rests on, marked as record, so the log has
// two entries although nothing changes.
TEST_F(CalculatedConditions, AnOperandThatNeedNotChangeOnlyRecords) {
    Rank({pages.get(), sheets.get()});
    pages->Set(12);
    sheets->Set(7);
    Expression& expression = Express(Expression::OPERATOR_SUBTRACT);

    EXPECT_TRUE(Satisfy(expression, EQUAL_TO, 5));  // 12 - 7 already is 5
    EXPECT_THAT(TakeLog(), ElementsAre("sheets true EQUAL_TO 7 record", "pages true EQUAL_TO 12 record"));

    EXPECT_TRUE(Satisfy(expression, EQUAL_TO, 2, /*recordOnly=*/true));  // the caller only records
    EXPECT_THAT(TakeLog(), ElementsAre("sheets true EQUAL_TO 10 record", "pages true EQUAL_TO 12 record"));
    // The second request named 10, since 12 - 10 = 2, yet the stored value must still be 7.
    EXPECT_EQ(sheets->Get(), 7);
}

// Sheets rank lower and would be the operand to solve for, but no divisor or factor can be worked
// out. Each attempt still returns true, so the return value alone doesn't mean that the target was
// reached; the empty log shows that nobody was asked.
TEST_F(CalculatedConditions, NoOperandIsChangedWhenNoIntegerSolvesTheExpression) {
    Rank({pages.get(), sheets.get()});
    pages->Set(0);
    sheets->Set(5);
    EXPECT_TRUE(Satisfy(Express(Expression::OPERATOR_MULTIPLY), EQUAL_TO, 12));  // 0 times anything
    EXPECT_TRUE(Satisfy(Express(Expression::OPERATOR_DIVIDE), EQUAL_TO, 0));     // 0 divided by what is 0?
    pages->Set(kMax);
    EXPECT_TRUE(Satisfy(Express(Expression::OPERATOR_DIVIDE), EQUAL_TO, 0));  // kMax / 0
    // The log was not taken in between, so this one check covers all three attempts.
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_EQ(sheets->Get(), 5);
}

// Raising sheets lowers pages - sheets, so the comparison has to be turned round when it is passed
// to that operand: 5 > 12 - sheets holds exactly when sheets > 7.
TEST_F(CalculatedConditions, AnOperandThatLowersTheResultIsAskedForTheMirroredComparison) {
    // copies > pages - sheets: with copies 5 and pages 12 the sheets must exceed 7.
    Rank({copies.get(), pages.get(), sheets.get()});
    copies->Set(5);
    pages->Set(12);
    sheets->Set(3);
    copies->Refresh();  // the user has just set the copies: the expression gives way
    CalculatedCondition& condition = Calculate(GREATER_THAN, Expression::OPERATOR_SUBTRACT);
    ASSERT_EQ(condition.GetConditionExecutableState(), IConditionMkII::CES_EXECUTABLE);
    // Confirms the starting point: 12 - 3 = 9 and 5 > 9 is false, so there is something to
    // rectify.
    ASSERT_EQ(condition.EvaluateCondition(), CONDITION_STATE_FALSE);

    EXPECT_EQ(Rectify(condition, CONDITION_STATE_TRUE), IConditionMkII::RCR_RECTIFIED);
    const std::vector<std::string> log = TakeLog();
    ASSERT_FALSE(log.empty());
    // Only the first request is fixed here; the later entries are left open. That the copies keep
    // their 5 is checked separately.
    EXPECT_EQ(log.front(), "sheets true GREATER_THAN 7");
    EXPECT_EQ(copies->Get(), 5);
    EXPECT_EQ(condition.EvaluateCondition(), CONDITION_STATE_TRUE);
}

// The start is 5 = 6 + 2, which is false, and two repairs are possible: copies become 8, or pages
// become 5 - 2 = 3. A side the user has just changed is kept; if neither changed, the
// lower-ranking one gives way. The option that only sets the own feature overrides the ranks.
TEST_F(CalculatedConditions, WhichSideChangesFollowsChangeBehaviourAndPriority) {
    struct Case {
        const char* name;
        ConditionOptions::FeatureRelationBehaviorEnum behavior;
        bool copiesChanged;
        bool pagesChanged;
        bool copiesOutrank;
        const char* first;
    };
    const Case cases[] = {
        {"the user set the copies", ConditionOptions::FEATURE_RELATION_SET_LOWEST_PRIORITY_FEATURE, true, false, false,
         "pages true EQUAL_TO 3"},
        {"the user set the pages", ConditionOptions::FEATURE_RELATION_SET_LOWEST_PRIORITY_FEATURE, false, true, true,
         "copies true EQUAL_TO 8"},
        {"nobody, the copies outrank", ConditionOptions::FEATURE_RELATION_SET_LOWEST_PRIORITY_FEATURE, false, false,
         true, "pages true EQUAL_TO 3"},
        {"nobody, the pages outrank", ConditionOptions::FEATURE_RELATION_SET_LOWEST_PRIORITY_FEATURE, false, false,
         false, "copies true EQUAL_TO 8"},
        {"only the copies are set, whatever ranks", ConditionOptions::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE, false,
         false, true, "copies true EQUAL_TO 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copies = FreshState("copies");
        pages = FreshState("pages");
        sheets = FreshState("sheets");
        // Sheets stand above pages in both orders, so when the expression has to give way it is
        // pages that change.
        c.copiesOutrank ? Rank({copies.get(), sheets.get(), pages.get()})
                        : Rank({sheets.get(), pages.get(), copies.get()});
        copies->Set(5);
        pages->Set(6);
        sheets->Set(2);
        if (c.copiesChanged) {
            // Refresh marks the feature as just set by the user, as opposed to Set, which only
            // gives it a value. It must happen before the condition is rectified.
            copies->Refresh();
        }
        if (c.pagesChanged) {
            pages->Refresh();
        }
        // copies = pages + sheets
        CalculatedCondition& condition = Calculate(EQUAL_TO, Expression::OPERATOR_ADD, c.behavior);
        EXPECT_EQ(Rectify(condition, CONDITION_STATE_FORCED_TRUE), IConditionMkII::RCR_RECTIFIED);
        const std::vector<std::string> log = TakeLog();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), c.first);
        EXPECT_EQ(condition.EvaluateCondition(), CONDITION_STATE_TRUE);
    }
}

// The own feature is on the left, and preferring it works only while both sides are equal in
// having changed or not. If the own feature alone was changed, the expression's lowest operand,
// sheets, answers instead. With "only set left" the own feature answers even after a change.
TEST_F(CalculatedConditions, TheLowestPriorityIsTheLowerRankingSideUnlessTheOptionsPreferTheOwnFeature) {
    struct Case {
        const char* name;
        ConditionOptions::FeatureRelationBehaviorEnum behavior;
        bool copiesChanged;
        bool sheetsChanged;
        bool lowestIsOwn;
    };
    // The copies outrank the pages, which outrank the sheets: the expression answers for the sheets.
    const Case cases[] = {
        {"the lowest", ConditionOptions::FEATURE_RELATION_SET_LOWEST_PRIORITY_FEATURE, false, false, false},
        {"only the own feature", ConditionOptions::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE, true, false, true},
        {"preferred, nothing changed", ConditionOptions::FEATURE_RELATION_PREFER_SET_LEFT_FEATURE, false, false, true},
        {"preferred, both sides changed", ConditionOptions::FEATURE_RELATION_PREFER_SET_LEFT_FEATURE, true, true, true},
        {"preferred, only the own feature changed", ConditionOptions::FEATURE_RELATION_PREFER_SET_LEFT_FEATURE, true,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copies = FreshState("copies");
        pages = FreshState("pages");
        sheets = FreshState("sheets");
        Rank({copies.get(), pages.get(), sheets.get()});
        if (c.copiesChanged) {
            copies->Refresh();
        }
        if (c.sheetsChanged) {
            sheets->Refresh();
        }
        CalculatedCondition& condition = Calculate(EQUAL_TO, Expression::OPERATOR_ADD, c.behavior);
        EXPECT_EQ(condition.GetLowestPriority(), c.lowestIsOwn ? copies->GetPriority() : sheets->GetPriority());
        // The natural priority leaves recent changes out of account, and a mere preference for the
        // own feature doesn't affect it. Only the option that excludes the expression makes the
        // own feature answer.
        const bool naturalIsOwn = c.behavior == ConditionOptions::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE;
        EXPECT_EQ(condition.GetLowestNaturalPriority(),
                  naturalIsOwn ? copies->GetNaturalPriority() : sheets->GetNaturalPriority());
    }
}

// Copies rank lowest here, so they are the ones to move. The request is "not equal to 8", as 6 + 2
// = 8, and doesn't prescribe a new value; the final evaluation only checks that the equality is
// broken.
TEST_F(CalculatedConditions, AFalseRequestMakesTheConditionFalse) {
    Rank({pages.get(), sheets.get(), copies.get()});
    copies->Set(8);
    pages->Set(6);
    sheets->Set(2);
    CalculatedCondition& condition = Calculate(EQUAL_TO, Expression::OPERATOR_ADD);
    ASSERT_EQ(condition.EvaluateCondition(), CONDITION_STATE_TRUE);
    EXPECT_EQ(Rectify(condition, CONDITION_STATE_FORCED_FALSE), IConditionMkII::RCR_RECTIFIED);
    EXPECT_EQ(TakeLog().front(), "copies false EQUAL_TO 8");
    EXPECT_EQ(condition.EvaluateCondition(), CONDITION_STATE_FALSE);
}

// Withdrawing reaches the own feature first, then the left and the right operand. The own
// feature's entry carries the condition's comparison and the computed sum 6 + 2 = 8; for the
// operands just the start of the entry is fixed.
TEST_F(CalculatedConditions, AWithdrawalAsksTheOwnFeatureAndBothOperands) {
    copies->Set(8);
    pages->Set(6);
    sheets->Set(2);
    CalculatedCondition& condition = Calculate(LESS_THAN, Expression::OPERATOR_ADD);
    EXPECT_EQ(Rectify(condition, CONDITION_STATE_NOT_APPLICABLE), IConditionMkII::RCR_RECTIFIED);
    const std::vector<std::string> log = TakeLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "copies withdraw LESS_THAN 8");
    EXPECT_THAT(log[1], testing::StartsWith("pages withdraw "));
    EXPECT_THAT(log[2], testing::StartsWith("sheets withdraw "));
}

TEST_F(CalculatedConditions, OnlyIntegerFeaturesCanBeCalculated) {
    // Has to be replaced before Calculate, which binds whatever state copies points to. The
    // feature is the same, only its kind is now an option.
    copies = State("copies", FEAT_COPIES, FEATURE_INFO_OPTION);
    CalculatedCondition& condition = Calculate(EQUAL_TO, Expression::OPERATOR_ADD);
    EXPECT_EQ(condition.GetConditionExecutableState(), IConditionMkII::CES_INVALID_FEATURE_UNSUPPORTED);
    // Rectifying a condition that can't be executed must be refused without a single request
    // reaching a feature.
    EXPECT_EQ(Rectify(condition, CONDITION_STATE_TRUE), IConditionMkII::RCR_NOT_RECTIFIED);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// One unsupported operand makes the whole condition invalid by default. With a treatment that
// fixes the outcome it becomes executable again, and evaluation gives the forced result without
// needing a sum.
TEST_F(CalculatedConditions, UnsupportedOperandsFollowTheTreatmentOfUnsupportedFeatures) {
    host->unsupported.insert(sheets->GetSettingIdentifier());
    EXPECT_EQ(Calculate(EQUAL_TO, Expression::OPERATOR_ADD).GetConditionExecutableState(),
              IConditionMkII::CES_INVALID_FEATURE_UNSUPPORTED);
    CalculatedCondition& forced =
        Calculate(EQUAL_TO, Expression::OPERATOR_ADD, ConditionOptions::CONDITION_FALSE_IF_FEATURE_UNSUPPORTED);
    EXPECT_EQ(forced.GetConditionExecutableState(), IConditionMkII::CES_EXECUTABLE_FEATURE_UNSUPPORTED);
    EXPECT_EQ(forced.EvaluateCondition(), CONDITION_STATE_FORCED_FALSE);
}

// The operands are compared by position: pages + sheets and sheets + pages count as different,
// although the sums are always equal. Conditions take this over from their expressions, so a and b
// differ only through the operator.
TEST_F(CalculatedConditions, EqualityComparesTheOperator) {
    const Expression sum(FEAT_PAGE_RANGE, Expression::OPERATOR_ADD, FEAT_MEDIA_WEIGHT);
    EXPECT_TRUE(sum == Expression(FEAT_PAGE_RANGE, Expression::OPERATOR_ADD, FEAT_MEDIA_WEIGHT));
    EXPECT_FALSE(sum == Expression(FEAT_PAGE_RANGE, Expression::OPERATOR_MULTIPLY, FEAT_MEDIA_WEIGHT));
    EXPECT_FALSE(sum == Expression(FEAT_MEDIA_WEIGHT, Expression::OPERATOR_ADD, FEAT_PAGE_RANGE));

    const CalculatedCondition a(FEAT_COPIES, EQUAL_TO, sum, {});
    const CalculatedCondition b(FEAT_COPIES, EQUAL_TO,
                                Expression(FEAT_PAGE_RANGE, Expression::OPERATOR_MULTIPLY, FEAT_MEDIA_WEIGHT), {});
    // Neither side has been bound to states, so equality must work on the definition alone.
    EXPECT_TRUE(a.IsEqual(*a.CloneToPreSpecializeState()));
    EXPECT_FALSE(a.IsEqual(b));
    EXPECT_EQ(a.GetDebugDisplayString().ToUtf8().find(" EQUAL_TO ") != std::string::npos, true);
    EXPECT_THAT(sum.GetDebugDisplayString().ToUtf8(), testing::HasSubstr(" OPERATOR_ADD "));
}

}  // namespace
}  // namespace orvane::testing_conditions
