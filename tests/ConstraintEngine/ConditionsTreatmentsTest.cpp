/*
 * Checks how a condition's options and its constraint's options decide whether it can be executed,
 * whether its result is forced, and whether rectifying it may change the printer's capabilities.
 * The tests edit the tables of a fake host, bind a condition straight to a feature state with
 * Bind, and then read its answers or, after Rectify, the log of what was asked of the host. Bind
 * adds one rule and one condition each time, and Rectify acts for the newest rule.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/FeatureStateFakes.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/ConstraintEngine/FeatureState/IntegerFeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/OptionFeatureInfo.h"

namespace orvane::testing_states {
namespace {

using Options = ConditionOptions;

const SettingIdentifier kSides = FEAT_SIDES_IMAGED;
const SettingIdentifier kCopies = FEAT_COPIES;
// Serves just as the other end of the rules that Bind makes; no condition here tests it.
const SettingIdentifier kOther = FEAT_OUTPUT_DESTINATION;
constexpr tagValueEnum kOne = VAL_SIDES_ONE_SIDED;
constexpr tagValueEnum kLong = VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE;
constexpr tagValueEnum kShort = VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE;

/// Conditions bound, as a constraint binds them, to feature states of a table host: the sides are one-sided and
/// required, and the printer offers nothing else.
class ConditionTreatments : public FeatureStateFixture {
protected:
    // One-sided is the sole option, the current value, and required. Equality with it therefore
    // cannot fail, which is why later cases expect a forced true and not a plain one. The tables
    // are filled before the queued constraints are run.
    ConditionTreatments() {
        host->options[kSides] = {kOne};
        host->required.insert(kSides);
        host->values[kSides] = Option(kOne);
        host->StopTakingInUserChanges();
        host->RunQueuedConstraints(OBSERVER_PRIORITY_CONSTRAINTS);
    }

    /// A copy of the condition specialised to the state, for a constraint from another feature to the state's.
    IConditionMkII& Bind(const Condition& condition, const OrvSharedPtr<FeatureInfo>& state,
                         const ConstraintMkIIOptions& options = {}) {
        // The rule comes first because Specialize takes its constraint. The condition is cloned,
        // so callers may pass a temporary, and specialised to a list of one state, read from
        // position 0.
        rules.push_back(MakeRule(kOther, state->GetSettingIdentifier(), options));
        conditions.push_back(condition.GetICondition()->CloneToPreSpecializeState());
        std::size_t position = 0;
        conditions.back()->Specialize(rules.back().constraint.get(), {state}, position, false);
        return *conditions.back();
    }

    // Uses the rule added last, so call it before the next Bind. The request is a soft one, and
    // the two output arguments are dropped.
    IConditionMkII::RectifyConditionResultEnum Rectify(IConditionMkII& condition, ConditionStateEnum requested) {
        FeaturePriority priority;
        OrvSharedPtr<IConditionMkII> actedOn;
        return condition.AttemptToRectifyCondition(requested, rules.back().get(), false, IConditionMkII::RECTIFY_SOFT,
                                                   priority, actedOn);
    }

    // These initialisers run before the constructor's body, so the states exist before the host's
    // tables are filled. The conditions are declared last and so are destroyed before the rules
    // they were specialised for.
    OrvSharedPtr<FeatureInfo> sides = MakeShared<OptionFeatureInfo>(kSides, engine);
    OrvSharedPtr<FeatureInfo> copies = MakeShared<IntegerFeatureInfo>(kCopies, engine);
    std::vector<Rule> rules;
    std::vector<OrvSharedPtr<IConditionMkII>> conditions;
};

// Without a treatment, a condition on an unsupported feature is invalid and has no forced result.
// With one, it can be executed and its result is fixed to true or false whatever the setting
// holds.
TEST_F(ConditionTreatments, AnUnsupportedFeatureIsInvalidOrForcedByItsTreatment) {
    host->unsupported.insert(kSides);
    struct Case {
        const char* name;
        Options options;
        IConditionMkII::ConditionExecutableStateEnum executable;
        IConditionMkII::ConditionEvaluationOverrideEnum override;
        bool invalid;
    };
    const Case cases[] = {
        {"no treatment", Options(), IConditionMkII::CES_INVALID_FEATURE_UNSUPPORTED, IConditionMkII::CEO_NONE, true},
        {"true", Options::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED, IConditionMkII::CES_EXECUTABLE_FEATURE_UNSUPPORTED,
         IConditionMkII::CEO_FORCE_TRUE, false},
        {"false", Options::CONDITION_FALSE_IF_FEATURE_UNSUPPORTED, IConditionMkII::CES_EXECUTABLE_FEATURE_UNSUPPORTED,
         IConditionMkII::CEO_FORCE_FALSE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Single-value and set conditions must give the same answers here.
        for (const Condition& condition : {Condition(FEAT_SIDES_IMAGED, EQUAL_TO, kOne, c.options),
                                           Condition(FEAT_SIDES_IMAGED, EQUAL_TO, ValSet{kOne, kLong}, c.options)}) {
            IConditionMkII& bound = Bind(condition, sides);
            EXPECT_EQ(bound.IsConditionInvalidDueToUnsupportedFeatures(), c.invalid);
            EXPECT_EQ(bound.GetConditionEvaluationOverrideEnum(), c.override);
            EXPECT_EQ(bound.GetConditionExecutableState(), c.executable);
            // Asked again after the executable state, to show that working that out does not
            // change the override.
            EXPECT_EQ(bound.GetConditionEvaluationOverrideEnum(), c.override);
            // Evaluation is checked just where a treatment fixes the result.
            if (c.override != IConditionMkII::CEO_NONE) {
                EXPECT_EQ(bound.EvaluateCondition(), c.override == IConditionMkII::CEO_FORCE_TRUE
                                                         ? CONDITION_STATE_FORCED_TRUE
                                                         : CONDITION_STATE_FORCED_FALSE);
            }
        }
    }
}

// One-sided is the only option offered, so "unequal to one-sided" can be met by no offered value.
// With a treatment both kinds of condition are forced to the stated result, but the single-value
// one reports itself as plainly executable, while the set one reports that its values are
// unsupported.
TEST_F(ConditionTreatments, OnlyUnsupportedValuesAreExcusedByTheSingleValueTestButReportedByTheSetTest) {
    struct Case {
        const char* name;
        Condition condition;
        IConditionMkII::ConditionExecutableStateEnum executable;
        IConditionMkII::ConditionEvaluationOverrideEnum override;
        ConditionStateEnum state;
    };
    // An impossible condition without a treatment is invalid and evaluates to a plain false. The
    // last case is the opposite: an option that is not offered can never be the value, so being
    // unequal to it is forced true and needs no treatment.
    const Case cases[] = {
        {"unequal to the only option", Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, kOne),
         IConditionMkII::CES_INVALID_VALUES_UNSUPPORTED, IConditionMkII::CEO_NONE, CONDITION_STATE_FALSE},
        {"unequal to the only option, else false",
         Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, kOne, Options::CONDITION_FALSE_IF_ALL_VALUES_UNSUPPORTED),
         IConditionMkII::CES_EXECUTABLE, IConditionMkII::CEO_FORCE_FALSE, CONDITION_STATE_FORCED_FALSE},
        {"unequal to the only option, else true",
         Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, kOne, Options::CONDITION_TRUE_IF_ALL_VALUES_UNSUPPORTED),
         IConditionMkII::CES_EXECUTABLE, IConditionMkII::CEO_FORCE_TRUE, CONDITION_STATE_FORCED_TRUE},
        {"unequal to a set of all options, else false",
         Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, ValSet{kOne}, Options::CONDITION_FALSE_IF_ALL_VALUES_UNSUPPORTED),
         IConditionMkII::CES_EXECUTABLE_VALUES_UNSUPPORTED, IConditionMkII::CEO_FORCE_FALSE,
         CONDITION_STATE_FORCED_FALSE},
        {"equal to an option not offered", Condition(FEAT_SIDES_IMAGED, EQUAL_TO, kLong),
         IConditionMkII::CES_INVALID_VALUES_UNSUPPORTED, IConditionMkII::CEO_NONE, CONDITION_STATE_FALSE},
        {"equal to an offered option", Condition(FEAT_SIDES_IMAGED, EQUAL_TO, kOne), IConditionMkII::CES_EXECUTABLE,
         IConditionMkII::CEO_NONE, CONDITION_STATE_FORCED_TRUE},
        {"unequal to an option not offered", Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, kLong),
         IConditionMkII::CES_EXECUTABLE, IConditionMkII::CEO_NONE, CONDITION_STATE_FORCED_TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IConditionMkII& bound = Bind(c.condition, sides);
        EXPECT_EQ(bound.GetConditionExecutableState(), c.executable);
        EXPECT_EQ(bound.GetConditionEvaluationOverrideEnum(), c.override);
        EXPECT_EQ(bound.EvaluateCondition(), c.state);
    }
}

TEST_F(ConditionTreatments, AnOptionNotOfferedIsStillPossibleWhileTheFeatureMayStayUnspecified) {
    // Once the sides are not required they may have no value at all. "Equal to long edge, or
    // unspecified" can then still be met although long edge is not offered; "equal to long edge,
    // and not unspecified" cannot.
    host->required.erase(kSides);
    for (const auto treatment : {Options::OR_VALUE_IS_UNSPECIFIED, Options::AND_VALUE_IS_NOT_UNSPECIFIED}) {
        SCOPED_TRACE(treatment);
        IConditionMkII& bound = Bind(Condition(FEAT_SIDES_IMAGED, EQUAL_TO, kLong, treatment), sides);
        EXPECT_EQ(bound.GetConditionExecutableState(), treatment == Options::OR_VALUE_IS_UNSPECIFIED
                                                           ? IConditionMkII::CES_EXECUTABLE
                                                           : IConditionMkII::CES_INVALID_VALUES_UNSUPPORTED);
    }
    // A number is never a case of only unsupported values, whatever it is compared with.
    EXPECT_EQ(Bind(Condition(FEAT_COPIES, NOT_EQUAL_TO, 1), copies).GetConditionExecutableState(),
              IConditionMkII::CES_EXECUTABLE);
}

// A forced request becomes a change of capabilities unless the constraint prevents removal or is a
// mere preference; a plain true never does. Each case still reports that it was rectified, so the
// log is what tells them apart.
TEST_F(ConditionTreatments, ARestrictionChangesCapabilitiesOnlyWhenItMayRemoveThem) {
    host->options[kSides] = {kOne, kLong, kShort};
    struct Case {
        const char* name;
        Condition condition;
        ConstraintMkIIOptions options;
        ConditionStateEnum requested;
        std::vector<std::string> capabilities;
    };
    // The expected log text for holding one-sided true: of the three options offered, the other
    // two go, listed as long edge and then short edge.
    const std::string removeOthers =
        "remove options of " + Name(kSides) + ": " + std::to_string(kLong) + " " + std::to_string(kShort);
    const std::string removeOne = "remove options of " + Name(kSides) + ": " + std::to_string(kOne);
    const std::string require = "require " + Name(kSides);
    // Holding a single value true also makes the feature required, while holding a set true just
    // removes the options outside it. Holding either false removes one-sided and requires nothing.
    const Case cases[] = {
        {"single value held true",
         Condition(FEAT_SIDES_IMAGED, EQUAL_TO, kOne),
         {},
         CONDITION_STATE_FORCED_TRUE,
         {removeOthers, require}},
        {"single value held false",
         Condition(FEAT_SIDES_IMAGED, EQUAL_TO, kOne),
         {},
         CONDITION_STATE_FORCED_FALSE,
         {removeOne}},
        {"set held true",
         Condition(FEAT_SIDES_IMAGED, EQUAL_TO, ValSet{kOne}),
         {},
         CONDITION_STATE_FORCED_TRUE,
         {removeOthers}},
        {"set held false",
         Condition(FEAT_SIDES_IMAGED, EQUAL_TO, ValSet{kOne}),
         {},
         CONDITION_STATE_FORCED_FALSE,
         {removeOne}},
        {"prevented",
         Condition(FEAT_SIDES_IMAGED, EQUAL_TO, kOne),
         ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL,
         CONDITION_STATE_FORCED_TRUE,
         {}},
        {"a preference",
         Condition(FEAT_SIDES_IMAGED, EQUAL_TO, kOne),
         ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE,
         CONDITION_STATE_FORCED_TRUE,
         {}},
        {"a plain request", Condition(FEAT_SIDES_IMAGED, EQUAL_TO, kOne), {}, CONDITION_STATE_TRUE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A state of its own, so that no earlier case's records stand in the way.
        sides = MakeShared<OptionFeatureInfo>(kSides, engine);
        IConditionMkII& bound = Bind(c.condition, sides, c.options);
        // Empties the log, so that what was written up to and including the binding is not counted
        // as the rectification's work.
        TakeLog();
        EXPECT_EQ(Rectify(bound, c.requested), IConditionMkII::RCR_RECTIFIED);
        std::vector<std::string> capabilities;
        for (const std::string& line : TakeLog()) {
            // Other log lines are ignored; the trailing space in each prefix makes it match a
            // whole word.
            if (line.starts_with("remove ") || line.starts_with("require ")) {
                capabilities.push_back(line);
            }
        }
        // Compares whole lists, so the order counts as well: the removal must be logged before the
        // requirement.
        EXPECT_EQ(capabilities, c.capabilities);
    }
}

}  // namespace
}  // namespace orvane::testing_states
