/*
 * Builds conditions directly from features, comparisons and operands, and checks what their
 * construction leaves behind: the class chosen for an operand, the stored value, the options,
 * equality and the debug text. Most tests go through a Condition handle, reach the object behind
 * it with GetICondition, and cast it to the class they expect in order to read its value or set.
 * Others construct single-value or disable conditions without a handle. Nothing here binds a
 * condition to feature states, so the results depend on the constructor arguments alone.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/DisableCondition.h"
#include "orvane/ConstraintEngine/Conditions/MultiValueCondition.h"
#include "orvane/ConstraintEngine/Conditions/SingleValueCondition.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// Copying into a std::wstring makes the assertions compare characters; two raw c_str pointers
// would be compared by address.
std::wstring Text(const CXString& text) {
    return text.c_str();
}

// The class check is an EXPECT, so a condition of another class fails the test but still reaches
// the cast. The returned reference points into the object behind the handle and must not outlive
// it.
const SingleValueCondition& Single(const Condition& condition) {
    EXPECT_TRUE(condition.GetICondition()->IsDerivedClass(IConditionMkII::DC_SINGLE_VALUE_CONDITION));
    return static_cast<const SingleValueCondition&>(*condition.GetICondition());
}

// Unlike Single, this doesn't check the class, so the caller must pass a condition built from a
// ValSet. The members are copied in the set's own iteration order, which the ElementsAre checks
// rely on.
std::vector<tagValueEnum> Members(const Condition& condition) {
    const auto& multi = static_cast<const MultiValueCondition&>(*condition.GetICondition());
    return {multi.GetValSet().GetMembers().begin(), multi.GetValSet().GetMembers().end()};
}

// An operand's static type picks the constructor: a plain value gives a single-value condition,
// while a ValSet gives a multi-value one even when it holds just one member. The boolean row pairs
// true with a text feature, showing that the value's type follows the operand and not the feature.
TEST(ConditionHandles, TheOperandChoosesTheConditionAndItsValue) {
    const ConstrainableFeature sides(FEAT_SIDES_IMAGED);
    struct Case {
        const char* name;
        Condition condition;
        IConditionMkII::DerivedClassEnum derivedClass;
        AttributeValueEnum syntax;  // Of the operand of a single-value condition.
    };
    const Case cases[] = {
        {"option", Condition(sides, EQUAL_TO, VAL_SIDES_ONE_SIDED), IConditionMkII::DC_SINGLE_VALUE_CONDITION,
         AVTE_OPTION},
        {"integer", Condition(FEAT_COPIES, GREATER_THAN, 1), IConditionMkII::DC_SINGLE_VALUE_CONDITION, AVTE_INTEGER},
        {"wide text", Condition(FEAT_JOB_NAME, EQUAL_TO, L"Report"), IConditionMkII::DC_SINGLE_VALUE_CONDITION,
         AVTE_STRING},
        {"narrow text", Condition(FEAT_JOB_NAME, EQUAL_TO, CXString("Report")),
         IConditionMkII::DC_SINGLE_VALUE_CONDITION, AVTE_STRING},
        {"boolean", Condition(FEAT_JOB_NAME, EQUAL_TO, true), IConditionMkII::DC_SINGLE_VALUE_CONDITION, AVTE_BOOLEAN},
        {"value set", Condition(sides, EQUAL_TO, ValSet{VAL_SIDES_ONE_SIDED}), IConditionMkII::DC_MULTI_VALUE_CONDITION,
         AVTE_OPTION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IConditionMkII& condition = *c.condition.GetICondition();
        EXPECT_EQ(condition.GetDerivedClassEnum(), c.derivedClass);
        // The syntax entry of the value-set row is never read, because a multi-value condition
        // skips this block.
        if (c.derivedClass == IConditionMkII::DC_SINGLE_VALUE_CONDITION) {
            const auto& value = *static_cast<const SingleValueCondition&>(condition).GetValue();
            EXPECT_EQ(value.GetAttributeValueType(), c.syntax);
            EXPECT_TRUE(value.IsSpecified());
        }
    }
}

// In C++ a wide literal decays to a pointer, and pointer to bool is a built-in conversion that
// overload resolution prefers to a user-defined conversion to a string class. Without an overload
// that takes wide text, L"Report" and L"Draft" could silently become the boolean true.
TEST(ConditionHandles, AWideLiteralIsTextForConditionsAndOptionsAlike) {
    const Condition condition(FEAT_JOB_NAME, EQUAL_TO, L"Report", ConditionOptions(L"Draft"));
    const auto* text = Single(condition).GetValue()->As<StringValue>();
    // Has to be an ASSERT, since As gives null for a value of another type and the next line
    // dereferences the result.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(Text(text->GetValue()), L"Report");
    const auto alternate = Single(condition).GetConditionOptions().GetPreferredAlternateValue();
    ASSERT_TRUE(alternate);
    EXPECT_EQ(alternate->GetAttributeValueType(), AVTE_STRING);
}

TEST(ConditionHandles, RangesAreStoredInAscendingOrder) {
    // The bounds are given in reverse on purpose: 10 and 3 must come back as lower 3 and upper 10.
    const Condition integers(FEAT_COPIES, EQUAL_TO, RangeOfInteger(10, 3));
    const auto* range = Single(integers).GetValue()->As<RangeOfIntegerValue>();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->GetLowerBound(), 3);
    EXPECT_EQ(range->GetUpperBound(), 10);
}

TEST(ConditionHandles, AnUnspecifiedOptionOperandIsNotSpecified) {
    // VAL_UNSPECIFIED still produces a value object, so GetValue can be dereferenced; only
    // IsSpecified tells it apart from a real option.
    const Condition condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, VAL_UNSPECIFIED);
    EXPECT_FALSE(Single(condition).GetValue()->IsSpecified());
}

// Copying a handle keeps the same object, so both handles give one address. Building a handle from
// a reference to the object clones it, which gives a new address but an equal condition.
TEST(ConditionHandles, CopiesShareTheConditionAndAHandleOfAConditionHoldsAClone) {
    const Condition original(FEAT_COPIES, GREATER_THAN, 1);
    const Condition copy = original;
    EXPECT_EQ(copy.GetICondition(), original.GetICondition());

    const Condition clone(*original.GetICondition());
    EXPECT_NE(clone.GetICondition(), original.GetICondition());
    EXPECT_TRUE(clone == original);
}

/// Options of a caller's own class, which answer the preferred alternate themselves.
class AlternateOptions final : public ConditionOptions {
public:
    using ConditionOptions::ConditionOptions;
    // Has to create the derived class. A copy made as a plain ConditionOptions would lose the
    // override below, and with it the alternate value.
    std::unique_ptr<ConditionOptions> Clone() const override { return std::make_unique<AlternateOptions>(*this); }
    // Ignores whatever the base class has stored, so the answer shows whether the override
    // survived or the base class replied.
    OrvSharedPtr<const AttributeValue> GetPreferredAlternateValue() const override {
        return MakeShared<OptionValue>(ValueId(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE));
    }
};

// The three rows differ in how much the base part of the options holds: nothing, only a treatment
// of unspecified, or a relation behaviour. In each of them the condition must keep the derived
// object, even where the base part has nothing worth storing.
TEST(ConditionHandles, AConditionKeepsTheClassOfTheOptionsItIsGiven) {
    const ConstrainableFeature sides(FEAT_SIDES_IMAGED);
    const struct {
        const char* name;
        // Held by its own type; a ConditionOptions member would slice off the override before the
        // condition ever saw it.
        AlternateOptions options;
    } cases[] = {
        {"nothing stored", AlternateOptions()},
        {"only a treatment of unspecified", AlternateOptions(ConditionOptions::OR_VALUE_IS_UNSPECIFIED)},
        {"more than a treatment", AlternateOptions(ConditionOptions::FEATURE_RELATION_PREFER_SET_LEFT_FEATURE)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SingleValueCondition condition(sides, EQUAL_TO, ValueId(VAL_SIDES_ONE_SIDED), c.options);
        const auto alternate = condition.GetConditionOptions().GetPreferredAlternateValue();
        ASSERT_TRUE(alternate);
        // The option operand is VAL_SIDES_ONE_SIDED, so the two-sided alternate can't be mistaken
        // for the condition's own value.
        EXPECT_TRUE(alternate->IsEqual(OptionValue(ValueId(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE))));
        EXPECT_NE(dynamic_cast<const AlternateOptions*>(&condition.GetConditionOptions()), nullptr);
    }
}

// Starting from one base condition, each unequal case changes a single aspect, so a failure points
// to the part that equality overlooked. The first check shows that a bare enumerator and the same
// enumerator wrapped in ValueId give equal conditions.
TEST(ConditionHandles, EqualityLooksAtClassComparisonValueAndOptions) {
    const Condition base(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED);
    EXPECT_TRUE(base == Condition(FEAT_SIDES_IMAGED, EQUAL_TO, ValueId(VAL_SIDES_ONE_SIDED)));
    EXPECT_FALSE(base == Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, VAL_SIDES_ONE_SIDED));
    EXPECT_FALSE(base == Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE));
    EXPECT_FALSE(base == Condition(FEAT_COPIES, EQUAL_TO, VAL_SIDES_ONE_SIDED));
    EXPECT_FALSE(base == Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED,
                                   ConditionOptions(ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED)));
    // The same test of one value as a set is another class of condition.
    EXPECT_FALSE(base == Condition(FEAT_SIDES_IMAGED, EQUAL_TO, ValSet{VAL_SIDES_ONE_SIDED}));
}

// The expected strings are matched whole, including the trailing comma and space after the option
// names. A change to the display format has to be made here too.
TEST(ConditionHandles, TheDescriptionNamesFeatureComparisonOperandAndOptions) {
    const ConstrainableFeature sides(FEAT_SIDES_IMAGED);
    struct Case {
        Condition condition;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {Condition(FEAT_COPIES, GREATER_THAN, 1), L"Feat=FEAT_COPIES [Contexts: - FEAT_JOB] GREATER_THAN Integer 1"},
        {Condition(sides, EQUAL_TO, VAL_SIDES_ONE_SIDED, ConditionOptions(ConditionOptions::OR_VALUE_IS_UNSPECIFIED)),
         L"Feat=FEAT_SIDES_IMAGED [Contexts: - FEAT_JOB] EQUAL_TO Option one-sided (VAL_SIDES_ONE_SIDED) "
         L"Opts: OR_VALUE_IS_UNSPECIFIED, "},
        // The set shows the unspecified value that the treatment adds to it.
        {Condition(sides, NOT_EQUAL_TO, ValSet{VAL_SIDES_ONE_SIDED},
                   ConditionOptions(ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED)),
         L"Feat=FEAT_SIDES_IMAGED [Contexts: - FEAT_JOB] NOT_EQUAL_TO {VAL_UNSPECIFIED, VAL_SIDES_ONE_SIDED} "
         L"Opts: AND_VALUE_IS_NOT_UNSPECIFIED, "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.condition.GetDebugDisplayString()), c.expected);
    }
}

// The unspecified value joins the set when the treatment has the same sense as the comparison:
// EQUAL_TO with "or unspecified", NOT_EQUAL_TO with "and not unspecified". So NOT_EQUAL_TO
// {one-sided} with the latter becomes NOT_EQUAL_TO {unspecified, one-sided}. Crossed pairs,
// CONTAINS and the copies feature leave the set as given.
TEST(MultiValueConditions, TheUnspecifiedValueJoinsWhereTheTreatmentAsksForIt) {
    const ValSet one{VAL_SIDES_ONE_SIDED};
    const auto orUnspecified = ConditionOptions(ConditionOptions::OR_VALUE_IS_UNSPECIFIED);
    const auto notUnspecified = ConditionOptions(ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED);
    struct Case {
        const char* name;
        Condition condition;
        bool withUnspecified;
    };
    const Case cases[] = {
        {"equal, or unspecified", Condition(FEAT_SIDES_IMAGED, EQUAL_TO, one, orUnspecified), true},
        {"equal, not unspecified", Condition(FEAT_SIDES_IMAGED, EQUAL_TO, one, notUnspecified), false},
        {"not equal, not unspecified", Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, one, notUnspecified), true},
        {"not equal, or unspecified", Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, one, orUnspecified), false},
        {"no treatment", Condition(FEAT_SIDES_IMAGED, EQUAL_TO, one), false},
        {"contains", Condition(FEAT_SIDES_IMAGED, CONTAINS, one, orUnspecified), false},
        {"not an option feature", Condition(FEAT_COPIES, EQUAL_TO, one, orUnspecified), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.withUnspecified) {
            // ElementsAre also checks the order, so the added value must come first.
            EXPECT_THAT(Members(c.condition), ElementsAre(VAL_UNSPECIFIED, VAL_SIDES_ONE_SIDED));
        } else {
            EXPECT_THAT(Members(c.condition), ElementsAre(VAL_SIDES_ONE_SIDED));
        }
    }
}

TEST(MultiValueConditions, APreSpecializedCopyHasItsOwnSetAndTheMultiValueClass) {
    const Condition condition(FEAT_SIDES_IMAGED, EQUAL_TO, ValSet{VAL_SIDES_ONE_SIDED});
    const auto copy = condition.GetICondition()->CloneToPreSpecializeState();
    EXPECT_EQ(copy->GetDerivedClassEnum(), IConditionMkII::DC_MULTI_VALUE_CONDITION);
    EXPECT_TRUE(copy->IsEqual(*condition.GetICondition()));
    // Compares the addresses of the two sets: equal contents are not enough, the copy must own a
    // separate set.
    EXPECT_NE(&static_cast<const MultiValueCondition&>(*copy).GetValSet(),
              &static_cast<const MultiValueCondition&>(*condition.GetICondition()).GetValSet());
}

// These conditions are compared without being bound to any state. The set counts even when it is
// empty, and the last check shows that an ordinary condition with the same feature and set is
// still unequal because its class differs.
TEST(DisableConditions, UnboundOnesCompareFeatureSenseAndSet) {
    const ValSet one{VAL_SIDES_ONE_SIDED};
    const DisableCondition include(FEAT_SIDES_IMAGED, SET_INCLUDE, one);
    EXPECT_TRUE(include.IsEqual(DisableCondition(FEAT_SIDES_IMAGED, SET_INCLUDE, one)));
    EXPECT_FALSE(include.IsEqual(DisableCondition(FEAT_SIDES_IMAGED, SET_EXCLUDE, one)));
    EXPECT_FALSE(include.IsEqual(DisableCondition(FEAT_SIDES_IMAGED, SET_INCLUDE, {})));
    EXPECT_FALSE(include.IsEqual(DisableCondition(FEAT_COPIES, SET_INCLUDE, one)));
    EXPECT_FALSE(include.IsEqual(*Condition(FEAT_SIDES_IMAGED, EQUAL_TO, one).GetICondition()));
}

TEST(DisableConditions, NeverJoinACapabilityChangeAndShowTheirSense) {
    const DisableCondition include(FEAT_SIDES_IMAGED, SET_INCLUDE, ValSet{VAL_SIDES_ONE_SIDED});
    const DisableCondition exclude(FEAT_SIDES_IMAGED, SET_EXCLUDE, ValSet{VAL_SIDES_ONE_SIDED});
    EXPECT_THAT(Text(include.GetDebugDisplayString()), testing::StartsWith(L"Disable: "));
    EXPECT_THAT(Text(include.GetDebugDisplayString()), EndsWith(L" IN_SET "));
    EXPECT_THAT(Text(exclude.GetDebugDisplayString()),
                EndsWith(L" NOT_IN_SET " + Text(ValSet{VAL_SIDES_ONE_SIDED}.GetDebugDisplayString())));

    // The copy is queried without having been bound, so this covers its answer in the unbound
    // state.
    auto copy = include.CloneToPreSpecializeState();
    EXPECT_TRUE(copy->IsEqual(include));
    EXPECT_FALSE(copy->IsConditionInvalidDueToInvolvingOnlyUnsupportedValues());
}

}  // namespace
}  // namespace orvane
