/*
 * Checks a DisableCondition after it has been bound to a setting, the way a constraint uses it.
 * Binding clones the condition, initializes the clone with the engine, collects the states it
 * represents and specializes it on them as trigger or target. The tests then evaluate, rectify or
 * compare the bound clone.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/HostBaseFakes.h"
#include "orvane/ConstraintEngine/Conditions/DisableCondition.h"

namespace orvane::testing_host {
namespace {

const ConstrainableFeature kExceptionMedia(FeatureId(FEAT_MEDIA_TYPE),
                                           SettingIdentifier(FEAT_PAGE_EXCEPTION, FEAT_MEDIA_COL));

/// Disable conditions bound, as a constraint binds them, to the first state their feature stands for, on a host whose
/// settings are tables: no exception page exists.
class BoundDisableConditions : public HostFixture {
protected:
    // The order matters: the clone gets the engine before its states are collected, and Specialize
    // takes those states. `position` starts at 0 and must end at 1, so one state was used up. The
    // original stays unbound and can be bound again in another role.
    OrvSharedPtr<IConditionMkII> Bind(const DisableCondition& condition, bool isTrigger) {
        OrvSharedPtr<IConditionMkII> copy = condition.CloneToPreSpecializeState();
        copy->Initialize(&engine, OBSERVER_PRIORITY_CONSTRAINTS);
        RepresentedFeatures features;
        copy->GetRepresentedFeatures(features);
        EXPECT_EQ(features.size(), 1u);
        std::size_t position = 0;
        copy->Specialize(&NewConstraint(), features.at(0).states, position, isTrigger);
        EXPECT_EQ(position, 1u);
        return copy;
    }

    // Uses the constraint made by the latest Bind call, so bind first, and rectify a condition
    // before binding the next one.
    IConditionMkII::RectifyConditionResultEnum Rectify(IConditionMkII& condition, ConditionStateEnum requested) {
        FeaturePriority priority;
        OrvSharedPtr<IConditionMkII> actedOn;
        return condition.AttemptToRectifyCondition(requested, constraints.back().get(), false,
                                                   IConditionMkII::RECTIFY_FORCE, priority, actedOn);
    }

private:
    // The container holds owning pointers, so the constraint returned keeps its address when later
    // ones are added.
    ConstraintMkII& NewConstraint() {
        auto script = std::make_shared<testing_states::NamingCondition::Script>();
        constraints.push_back(std::make_unique<ConstraintMkII>(
            engine, testing_states::NamingCondition(script), testing_states::NamingCondition(script),
            ConstraintMkIIOptions(), CXString(), CXString(), CXString(), VecShpFeatInfoType{}));
        return *constraints.back();
    }
};

// Only option features tell which of their values are disabled; for every other feature a set of values is disabled.
TEST_F(BoundDisableConditions, ValuesOfAFeatureWithoutOptionsAlwaysCountAsDisabled) {
    for (const tagSetIncludeOrExcludeEnum sense : {SET_INCLUDE, SET_EXCLUDE}) {
        SCOPED_TRACE(sense);
        const OrvSharedPtr<IConditionMkII> target =
            Bind(DisableCondition(FEAT_COPIES, sense, ValSet{VAL_COLLATED}), false);
        EXPECT_EQ(target->EvaluateCondition(), CONDITION_STATE_TRUE);
        // Both requests report success, even the one for false, while the state stays true: for
        // such a feature RCR_RECTIFIED does not mean that the state has changed.
        for (const ConditionStateEnum requested : {CONDITION_STATE_FALSE, CONDITION_STATE_TRUE}) {
            EXPECT_EQ(Rectify(*target, requested), IConditionMkII::RCR_RECTIFIED);
            EXPECT_EQ(target->EvaluateCondition(), CONDITION_STATE_TRUE);
        }
    }
}

TEST_F(BoundDisableConditions, AsATriggerItAlsoNeedsItsEnclosingContextToExist) {
    // The same condition gives opposite answers by role: with no exception page on the host it
    // does not apply as a trigger but does as a target.
    const DisableCondition inAbsentPage(kExceptionMedia, SET_INCLUDE, ValSet{});
    EXPECT_FALSE(Bind(inAbsentPage, true)->AreFeaturesApplicable());
    EXPECT_TRUE(Bind(inAbsentPage, false)->AreFeaturesApplicable());

    // The job always exists.
    EXPECT_TRUE(Bind(DisableCondition(FEAT_COPIES, SET_INCLUDE, ValSet{}), true)->AreFeaturesApplicable());
}

TEST_F(BoundDisableConditions, BoundOnesCompareTheirSettingsSensesAndSets) {
    const DisableCondition copies(FEAT_COPIES, SET_INCLUDE, ValSet{});
    const OrvSharedPtr<IConditionMkII> bound = Bind(copies, false);
    EXPECT_TRUE(bound->IsEqual(*Bind(copies, true)));
    EXPECT_FALSE(bound->IsEqual(*Bind(DisableCondition(FEAT_COPIES, SET_EXCLUDE, ValSet{}), false)));
    EXPECT_FALSE(bound->IsEqual(*Bind(DisableCondition(FEAT_COPIES, SET_INCLUDE, ValSet{VAL_COLLATED}), false)));
    // Features that differ in their contexts are the same condition once bound to the same setting.
    ContextSet jobAndCover;
    // The job context goes in first, so binding takes the copies setting of the job, the same one
    // `bound` has. Before binding, the context lists differ and so do the conditions.
    jobAndCover.Add(SettingIdentifier());
    jobAndCover.Add(SettingIdentifier(FEAT_FRONT_COVER));
    const DisableCondition alsoInTheCover(ConstrainableFeature(FeatureId(FEAT_COPIES), jobAndCover, SET_INCLUDE),
                                          SET_INCLUDE, ValSet{});
    EXPECT_FALSE(copies.IsEqual(alsoInTheCover));
    EXPECT_TRUE(bound->IsEqual(*Bind(alsoInTheCover, false)));
    EXPECT_THAT(std::wstring(bound->GetDebugDisplayString().c_str()),
                testing::StartsWith(L"Disable: " +
                                    std::wstring(SettingIdentifier(FEAT_COPIES).GetDumpDisplayString().c_str())));
}

}  // namespace
}  // namespace orvane::testing_host
