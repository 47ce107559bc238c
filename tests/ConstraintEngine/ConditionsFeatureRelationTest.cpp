#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConditionFakes.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/FeatureRelationCondition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"

namespace orvane::testing_conditions {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// "copies" on the left, "weight" on the right, both integer states.
class FeatureRelations : public ConditionFixture {
protected:
    FeatureRelationCondition& Relate(tagComparisonEnum comparison, const ConditionOptions& options = {},
                                     const ConstraintMkIIOptions& constraint = {}) {
        const Condition made(FEAT_COPIES, comparison, FEAT_MEDIA_WEIGHT, options);
        m_condition = made.GetICondition()->CloneToPreSpecializeState();
        Bind(*m_condition, {left, right}, constraint);
        return static_cast<FeatureRelationCondition&>(*m_condition);
    }

    OrvSharedPtr<RecordingState> left = State("left", FEAT_COPIES);
    OrvSharedPtr<RecordingState> right = State("right", FEAT_MEDIA_WEIGHT);

private:
    OrvSharedPtr<IConditionMkII> m_condition;
};

TEST_F(FeatureRelations, TheHandleMakesARelationOfTwoFeatures) {
    const Condition byFeature(FEAT_COPIES, LESS_THAN, ConstrainableFeature(FEAT_MEDIA_WEIGHT));
    const Condition byNumber(FEAT_COPIES, LESS_THAN, FEAT_MEDIA_WEIGHT);
    ASSERT_TRUE(byFeature.GetICondition()->IsDerivedClass(IConditionMkII::DC_FEATURE_RELATION_CONDITION));
    EXPECT_TRUE(byFeature == byNumber);
    EXPECT_FALSE(byFeature == Condition(FEAT_COPIES, LESS_THAN, FEAT_MEDIA_TYPE));
    EXPECT_TRUE((byFeature | byNumber).GetICondition()->IsDerivedClass(IConditionMkII::DC_COMPLEX_CONDITION));
}

TEST_F(FeatureRelations, TheLeftValueIsComparedWithTheRightOne) {
    left->Set(3);
    right->Set(5);
    EXPECT_EQ(Relate(LESS_THAN).EvaluateCondition(), CONDITION_STATE_TRUE);
    EXPECT_EQ(Relate(GREATER_THAN).EvaluateCondition(), CONDITION_STATE_FALSE);
    EXPECT_EQ(left->lastOperand, "5");

    host->values.erase(right->GetSettingIdentifier());
    right->ClearCachedCurrentValue();
    EXPECT_EQ(Relate(NOT_EQUAL_TO).EvaluateCondition(), CONDITION_STATE_FALSE);
    EXPECT_EQ(left->lastOperand, "unspecified");  // the unspecified option stands in for the missing value
}

TEST_F(FeatureRelations, AnUnsupportedRightFeatureFollowsTheTreatmentOfUnsupportedFeatures) {
    host->unsupported.insert(right->GetSettingIdentifier());
    EXPECT_EQ(Relate(EQUAL_TO).GetConditionExecutableState(), IConditionMkII::CES_INVALID_FEATURE_UNSUPPORTED);

    FeatureRelationCondition& forcedTrue = Relate(EQUAL_TO, ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED);
    EXPECT_EQ(forcedTrue.GetConditionExecutableState(), IConditionMkII::CES_EXECUTABLE_FEATURE_UNSUPPORTED);
    EXPECT_EQ(forcedTrue.EvaluateCondition(), CONDITION_STATE_FORCED_TRUE);
    EXPECT_EQ(left->lastOperand, "");  // no value was looked at
}

TEST_F(FeatureRelations, FeaturesOfDifferentKindsCannotBeRelated) {
    const OrvSharedPtr<RecordingState> sides = State("sides", FEAT_SIDES_IMAGED, FEATURE_INFO_OPTION);
    sides->SetOption(VAL_SIDES_ONE_SIDED);
    left->Set(2);
    left->Refresh();
    FeatureRelationCondition relation(FEAT_COPIES, EQUAL_TO, FEAT_SIDES_IMAGED, {});
    Bind(relation, {left, sides});

    EXPECT_EQ(relation.GetConditionExecutableState(), IConditionMkII::CES_INVALID_FEATURE_UNSUPPORTED);
    EXPECT_EQ(Rectify(relation, CONDITION_STATE_TRUE), IConditionMkII::RCR_NOT_RECTIFIED);
    EXPECT_THAT(host->log, IsEmpty());  // nothing was written into the option feature
}

TEST_F(FeatureRelations, TheFeatureThatGivesWayIsAskedForTheRelationAsSeenFromItself) {
    left->Set(5);
    right->Set(3);
    left->Refresh();  // the user has just changed the copies
    FeatureRelationCondition& relation = Relate(LESS_THAN);
    ASSERT_EQ(relation.EvaluateCondition(), CONDITION_STATE_FALSE);

    EXPECT_EQ(Rectify(relation, CONDITION_STATE_TRUE), IConditionMkII::RCR_RECTIFIED);
    EXPECT_THAT(TakeLog(), ElementsAre("right true GREATER_THAN 5", "left true LESS_THAN 5 record"));
    EXPECT_EQ(right->Get(), 6);
    EXPECT_EQ(relation.EvaluateCondition(), CONDITION_STATE_TRUE);
}

TEST_F(FeatureRelations, WithTheDefaultBehaviourTheSideThatDidNotJustChangeGivesWay) {
    struct Case {
        const char* name;
        bool leftChanged;
        bool rightChanged;
        bool leftOutranks;
        const char* asked;
    };
    const Case cases[] = {
        {"only the left changed", true, false, false, "right true EQUAL_TO 4"},
        {"only the right changed", false, true, true, "left true EQUAL_TO 9"},
        {"neither, the left outranks", false, false, true, "right true EQUAL_TO 4"},
        {"neither, the right outranks", false, false, false, "left true EQUAL_TO 9"},
        {"both, the left outranks", true, true, true, "right true EQUAL_TO 4"},
        {"both, the right outranks", true, true, false, "left true EQUAL_TO 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        left = FreshState("left");
        right = FreshState("right");
        left->Set(4);
        right->Set(9);
        c.leftOutranks ? Rank({left.get(), right.get()}) : Rank({right.get(), left.get()});
        if (c.leftChanged) {
            left->Refresh();
        }
        if (c.rightChanged) {
            right->Refresh();
        }
        FeatureRelationCondition& relation = Relate(EQUAL_TO);
        EXPECT_EQ(Rectify(relation, CONDITION_STATE_TRUE), IConditionMkII::RCR_RECTIFIED);
        ASSERT_FALSE(host->log.empty());
        EXPECT_EQ(TakeLog().front(), c.asked);
        EXPECT_EQ(relation.EvaluateCondition(), CONDITION_STATE_TRUE);
    }
}

TEST_F(FeatureRelations, PreferringTheLeftFeatureChangesTheRightOnlyAfterAChangeOfTheLeftAlone) {
    struct Case {
        const char* name;
        bool leftChanged;
        bool rightChanged;
        const char* asked;
        bool lowestIsLeft;
    };
    // The left feature outranks the right in every case: the priorities do not decide.
    const Case cases[] = {
        {"only the left changed", true, false, "right true EQUAL_TO 4", false},
        {"only the right changed", false, true, "left true EQUAL_TO 9", true},
        {"neither changed", false, false, "left true EQUAL_TO 9", true},
        {"both changed", true, true, "left true EQUAL_TO 9", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        left = FreshState("left");
        right = FreshState("right");
        Rank({left.get(), right.get()});
        left->Set(4);
        right->Set(9);
        if (c.leftChanged) {
            left->Refresh();
        }
        if (c.rightChanged) {
            right->Refresh();
        }
        FeatureRelationCondition& relation =
            Relate(EQUAL_TO, ConditionOptions::FEATURE_RELATION_PREFER_SET_LEFT_FEATURE);
        EXPECT_EQ(relation.GetLowestPriority(), c.lowestIsLeft ? left->GetPriority() : right->GetPriority());
        EXPECT_EQ(Rectify(relation, CONDITION_STATE_TRUE), IConditionMkII::RCR_RECTIFIED);
        ASSERT_FALSE(host->log.empty());
        EXPECT_EQ(TakeLog().front(), c.asked);
    }
}

TEST_F(FeatureRelations, OnlyTheLeftFeatureIsSetWhenTheOptionsSaySo) {
    left->Set(4);
    right->Set(9);
    Rank({left.get(), right.get()});
    left->Refresh();
    const ConditionOptions onlyLeft(ConditionOptions::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE);

    EXPECT_EQ(Rectify(Relate(EQUAL_TO, onlyLeft), CONDITION_STATE_TRUE), IConditionMkII::RCR_RECTIFIED);
    EXPECT_THAT(TakeLog(), ElementsAre("left true EQUAL_TO 9", "right true EQUAL_TO 9 record"));

    // A preference leaves the user's own change of the left feature alone.
    left->Set(4);
    left->Refresh();
    FeatureRelationCondition& preference =
        Relate(EQUAL_TO, onlyLeft, ConstraintMkIIOptions(ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE));
    EXPECT_EQ(Rectify(preference, CONDITION_STATE_TRUE), IConditionMkII::RCR_NOT_RECTIFIED);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(FeatureRelations, WhenTheChosenSideCannotAgreeTheOtherIsNotTried) {
    left->Set(4);
    right->Set(9);
    left->Refresh();
    right->rectifies = false;
    EXPECT_EQ(Rectify(Relate(EQUAL_TO), CONDITION_STATE_FORCED_TRUE), IConditionMkII::RCR_NOT_RECTIFIED);
    EXPECT_THAT(TakeLog(), ElementsAre("right true EQUAL_TO 4"));
}

TEST_F(FeatureRelations, AWithdrawalAsksBothSides) {
    left->Set(4);
    right->Set(9);
    EXPECT_EQ(Rectify(Relate(LESS_THAN_OR_EQUAL_TO), CONDITION_STATE_NOT_APPLICABLE), IConditionMkII::RCR_RECTIFIED);
    EXPECT_THAT(TakeLog(),
                ElementsAre("left withdraw LESS_THAN_OR_EQUAL_TO 4", "right withdraw GREATER_THAN_OR_EQUAL_TO 9"));
}

TEST_F(FeatureRelations, PrioritiesAndChangeReportTheLowerRankingOrChangedSide) {
    Rank({left.get(), right.get()});
    FeatureRelationCondition& relation = Relate(EQUAL_TO);
    EXPECT_EQ(relation.GetLowestNaturalPriority(), right->GetNaturalPriority());
    EXPECT_EQ(relation.GetLowestPriority(), right->GetPriority());
    EXPECT_EQ(relation.IsValueChanged(), IConditionMkII::VC_UNCHANGED);
    right->Refresh();
    EXPECT_EQ(relation.IsValueChanged(), IConditionMkII::VC_PARTLY_CHANGED);
    left->Refresh();
    EXPECT_EQ(relation.IsValueChanged(), IConditionMkII::VC_CHANGED);

    // With "only set left", the left one's.
    EXPECT_EQ(Relate(EQUAL_TO, ConditionOptions::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE).GetLowestNaturalPriority(),
              left->GetNaturalPriority());
}

TEST_F(FeatureRelations, ASpecialisedRelationNamesItsTwoSettings) {
    FeatureRelationCondition& relation = Relate(GREATER_THAN);
    EXPECT_TRUE(relation.DoesFeatureParticipate(SettingIdentifier(FEAT_MEDIA_WEIGHT)));
    EXPECT_TRUE(relation.DoesFeatureParticipate(SettingIdentifier(FEAT_COPIES)));
    EXPECT_FALSE(relation.DoesFeatureParticipate(SettingIdentifier(FEAT_MEDIA_TYPE)));
    std::vector<FeatureId> features;
    relation.GetParticipatingFeatureIds(features);
    EXPECT_THAT(features, ElementsAre(FeatureId(FEAT_COPIES), FeatureId(FEAT_MEDIA_WEIGHT)));
    EXPECT_THAT(relation.GetDebugDisplayString().ToUtf8(), testing::HasSubstr(" GREATER_THAN "));
}

}  // namespace
}  // namespace orvane::testing_conditions
