#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Testing/HostFixture.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/FeatureRelationCondition.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/Services/ConstraintEngineMkIIHost.h"

namespace orvane {
namespace {

/// Relations bound, as a constraint binds them, to the states of the example printer's current settings.
class RelationsOnTheExamplePrinter : public HostFixture {
protected:
    RelationsOnTheExamplePrinter()
        : m_engineHost(MakeShared<ConstraintEngineMkIIHost>(Host())),
          m_engine(MakeShared<ConstraintEngineMkII>(m_engineHost)) {
        m_engine->Initialize();
        Current().SetIntegerValue(FEAT_COPIES, 1);
        Current().SetIntegerValue(kWeight, 80);
    }

    FeatureRelationCondition& Bind(const Condition& relation) {
        IConditionMkII& condition = *relation.GetICondition();
        condition.Initialize(m_engine.get(), OBSERVER_PRIORITY_CONSTRAINTS);
        RepresentedFeatures features;
        condition.GetRepresentedFeatures(features);
        VecShpFeatInfoType states;
        for (const RepresentedFeature& feature : features) {
            EXPECT_FALSE(feature.states.empty());
            states.push_back(feature.states.front());
        }
        const Condition target(FEAT_COLLATION, EQUAL_TO, VAL_COLLATED);
        states.push_back(m_engineHost->GetOrCreateFeatureInfo(FEAT_COLLATION, true));
        m_constraints.push_back(MakeShared<ConstraintMkII>(*m_engine, condition, *target.GetICondition(),
                                                           ConstraintMkIIOptions(), L"", L"", L"", states));
        return static_cast<FeatureRelationCondition&>(m_constraints.back()->GetTriggerCondition());
    }

    IConditionMkII::RectifyConditionResultEnum Rectify(IConditionMkII& condition) {
        FeaturePriority priority;
        OrvSharedPtr<IConditionMkII> actedOn;
        return condition.AttemptToRectifyCondition(CONDITION_STATE_TRUE, m_constraints.back().get(), false,
                                                   IConditionMkII::RECTIFY_FORCE, priority, actedOn);
    }

    /// The user has just changed the setting.
    void ChangeByUser(const SettingIdentifier& setting, std::int32_t value) {
        Current().SetIntegerValue(setting, value);
        m_engineHost->GetOrCreateFeatureInfo(setting, true)->Refresh();
    }

    std::int32_t Integer(const SettingIdentifier& setting) {
        std::int32_t value = 0;
        Current().GetIntegerValue(setting, value);
        return value;
    }

    inline static const SettingIdentifier kWeight{FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT};
    inline static const ConstrainableFeature kWeightFeature{FeatureId(FEAT_MEDIA_WEIGHT),
                                                            SettingIdentifier(FEAT_MEDIA_COL)};

private:
    OrvSharedPtr<ConstraintEngineMkIIHost> m_engineHost;
    OrvSharedPtr<ConstraintEngineMkII> m_engine;
    std::vector<OrvSharedPtr<ConstraintMkII>> m_constraints;
};

TEST_F(RelationsOnTheExamplePrinter, TheIntegerFeatureThatGivesWayMovesTowardsTheRelation) {
    // No more copies than the paper weighs: more copies call for heavier paper, lighter paper for fewer copies.
    FeatureRelationCondition& relation = Bind(Condition(FEAT_COPIES, LESS_THAN_OR_EQUAL_TO, kWeightFeature));
    ChangeByUser(FEAT_COPIES, 120);
    ASSERT_EQ(relation.GetConditionExecutableState(), IConditionMkII::CES_EXECUTABLE);
    ASSERT_EQ(relation.EvaluateCondition(), CONDITION_STATE_FALSE);

    EXPECT_EQ(Rectify(relation), IConditionMkII::RCR_RECTIFIED);
    EXPECT_EQ(Integer(FEAT_COPIES), 120);
    EXPECT_GE(Integer(kWeight), 120);
    EXPECT_EQ(relation.EvaluateCondition(), CONDITION_STATE_TRUE);
}

TEST_F(RelationsOnTheExamplePrinter, ARelationOfFeaturesOfDifferentKindsStaysInert) {
    FeatureRelationCondition& relation = Bind(Condition(FEAT_COPIES, EQUAL_TO, FEAT_SIDES_IMAGED));
    ChangeByUser(FEAT_COPIES, 3);
    EXPECT_EQ(relation.GetConditionExecutableState(), IConditionMkII::CES_INVALID_FEATURE_UNSUPPORTED);
    EXPECT_EQ(Rectify(relation), IConditionMkII::RCR_NOT_RECTIFIED);
    EXPECT_EQ(Integer(FEAT_COPIES), 3);
    EXPECT_EQ(Current().GetOptionValueAsSimpleValueEnum(FEAT_SIDES_IMAGED), VAL_SIDES_ONE_SIDED);
}

}  // namespace
}  // namespace orvane
