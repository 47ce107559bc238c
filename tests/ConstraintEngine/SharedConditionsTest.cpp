/*
 * Checks that rule definitions whose triggers are built from the same parts hold one condition
 * object between them once a host has started. Each test builds definitions with `Rule()`, starts
 * an engine on them and compares the triggers by identity, since equal content alone would not
 * show sharing. The definitions must be handed over before the host is made, because its start is
 * what swaps the conditions.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Services/EngineHostFixture.h"
#include "orvane/ConstraintEngine/Conditions/ConditionOptions.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"

namespace orvane {
namespace {

/// As a driver does, each feature is made constrainable once and serves all its rules.
const ConstrainableFeature& Sides() {
    // The object has to be the same on each call: a condition on the same feature made
    // constrainable separately is not shared, as a case below shows.
    static const ConstrainableFeature sides(FEAT_SIDES_IMAGED);
    return sides;
}

// Each call makes a condition of its own, as a driver does for each rule.
Condition TwoSided() {
    return Condition(Sides(), EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
}
// This target and the next one differ, so definitions with the same trigger are still different
// rules.
Condition NotTopBin() {
    return Condition(FEAT_OUTPUT_DESTINATION, NOT_EQUAL_TO, VAL_OUTPUT_BIN_TOP);
}
Condition NotFinisher() {
    return Condition(FEAT_OUTPUT_DESTINATION, NOT_EQUAL_TO, VAL_OUTPUT_BIN_FINISHER);
}

/// Definitions that a driver builds each from conditions of its own, on the example printer.
class SharedConditions : public EngineHostFixture {};

TEST_F(SharedConditions, ADefinitionGivesUpItsConditionOnlyForOneMadeOfTheSameParts) {
    struct Case {
        std::string name;
        /// Makes the second definition's trigger; the first definition's is `TwoSided()`.
        Condition (*make)();
        bool shared;
    };
    const std::vector<Case> cases = {
        {"the same test", &TwoSided, true},
        {"another value", [] { return Condition(Sides(), EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE); }, false},
        {"another comparison", [] { return Condition(Sides(), NOT_EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE); },
         false},
        {"other options",
         [] {
             return Condition(Sides(), EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE,
                              ConditionOptions(ConditionOptions::OR_VALUE_IS_UNSPECIFIED));
         },
         false},
        {"a feature made constrainable apart",
         [] { return Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE); }, false},
        {"another context",
         [] {
             return Condition(ConstrainableFeature(FeatureId(FEAT_SIDES_IMAGED), SettingIdentifier(FEAT_MEDIA_COL)),
                              EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
         },
         false},
    };
    for (const Case& c : cases) {
        // A new source and host for each case keep the conditions of one case apart from those of
        // the next.
        TestRuleSource source;
        const auto first = Rule(TwoSided(), NotTopBin());
        const auto second = Rule(c.make(), NotFinisher());
        source.rules = {first, second};
        const example::OfficePrinterHost host({&source});

        EXPECT_EQ(first->GetTriggerCondition() == second->GetTriggerCondition(), c.shared) << c.name;
        // A newly made condition serves as the reference, so the second definition must still mean
        // the same whether or not its trigger was swapped.
        EXPECT_EQ(second->GetTriggerCondition()->GetDebugDisplayString().ToUtf8(),
                  c.make().GetDebugDisplayString().ToUtf8())
            << c.name;
        EXPECT_TRUE(second->GetTriggerCondition()->IsEqual(*c.make().GetICondition())) << c.name;
    }
}

TEST_F(SharedConditions, AConditionThatTheDriverStillHoldsIsBoundAndKept) {
    const Condition held = TwoSided();
    const auto first = Rule(TwoSided(), NotTopBin());
    // `held` keeps a reference to this condition, so the definition retains that object instead of
    // taking over the first one's equal trigger.
    const auto second = Rule(held, NotFinisher());
    StartEngine({first, second});

    EXPECT_EQ(second->GetTriggerCondition(), held.GetICondition());
    EXPECT_EQ(held.GetICondition()->GetConstraintEngineMkII(), &Engine());
}

TEST_F(SharedConditions, EachDefinitionOfASharedConditionStillHasItsWay) {
    const auto first = Rule(TwoSided(), NotTopBin());
    const auto second = Rule(TwoSided(), NotFinisher());
    StartEngine({first, second});
    ASSERT_EQ(first->GetTriggerCondition(), second->GetTriggerCondition());

    // The bin is chosen first and the shared trigger comes true afterwards. One rule forbids the
    // top bin and the other the finisher, so both must act for the output to end at neither.
    Host().GetOptionFeature(FEAT_OUTPUT_DESTINATION).SetValue(VAL_OUTPUT_BIN_TOP);
    Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);

    EXPECT_EQ(Option(FEAT_SIDES_IMAGED), VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    EXPECT_EQ(Option(FEAT_OUTPUT_DESTINATION), VAL_OUTPUT_BIN_AUTO);
}

}  // namespace
}  // namespace orvane
