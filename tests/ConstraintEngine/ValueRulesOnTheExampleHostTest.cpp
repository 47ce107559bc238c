#include <cstdint>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Services/EngineHostFixture.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/FeatureRef/DimensionFeatureRef.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"

namespace orvane {
namespace {

const SettingIdentifier kSides(FEAT_SIDES_IMAGED);
const SettingIdentifier kWidth(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_X);
const SettingIdentifier kLength(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_Y);

Dimension Millimetres(double value) {
    return Dimension(value, Dimension::kMillimetres);
}

/// Rules on numbers, lengths and sets of options, run by the example printer's engine. Each trigger outranks its
/// target: sides come before copies and finishings, a sheet's width before its length.
class ValueRulesOnTheExampleHost : public EngineHostFixture {
protected:
    void TwoSided() { Host().GetOptionFeature(kSides).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE); }

    std::int32_t Copies() {
        std::int32_t copies = 0;
        Current().GetIntegerValue(FEAT_COPIES, copies);
        return copies;
    }

    Dimension Length() {
        Dimension length;
        Current().GetDimensionValue(kLength, length);
        return length;
    }

    std::vector<tagValueEnum> Finishings() {
        std::vector<ValueId> values;
        Current().GetListOfOptionValues(FEAT_FINISHINGS, values);
        std::vector<tagValueEnum> numbers;
        for (const ValueId& value : values) {
            numbers.push_back(value.GetValueEnum());
        }
        return numbers;
    }
};

TEST_F(ValueRulesOnTheExampleHost, AnIntegerOutOfBoundsGoesBackToItsDefault) {
    StartEngine({Rule(Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE),
                      Condition(FEAT_COPIES, LESS_THAN_OR_EQUAL_TO, 5))});
    Host().GetIntegerFeature(FEAT_COPIES).SetValue(10);
    EXPECT_EQ(Copies(), 10);
    TwoSided();
    EXPECT_EQ(Copies(), 1);
    Host().GetOptionFeature(kSides).SetValue(VAL_SIDES_ONE_SIDED);
    EXPECT_EQ(Copies(), 10);
}

TEST_F(ValueRulesOnTheExampleHost, ALengthAskedForIsWrittenAndHolds) {
    StartEngine({Rule(Condition(ConstrainableFeature(kWidth), GREATER_THAN, Millimetres(250)),
                      Condition(ConstrainableFeature(kLength), EQUAL_TO, Millimetres(200)))});
    Host().GetDimensionFeature(kWidth).SetValue(Millimetres(280));
    EXPECT_EQ(Length(), Millimetres(200));
    // The length the rule keeps counts as held: nothing runs again when the width changes within the trigger.
    Host().GetDimensionFeature(kWidth).SetValue(Millimetres(290));
    EXPECT_EQ(Length(), Millimetres(200));
}

TEST_F(ValueRulesOnTheExampleHost, ASetOfOptionsTakesTheOptionItMustContain) {
    StartEngine({Rule(Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE),
                      Condition(FEAT_FINISHINGS, CONTAINS, ValSet{VAL_FIN_1_STAPLE_TL}))});
    TwoSided();
    EXPECT_THAT(Finishings(), testing::Contains(VAL_FIN_1_STAPLE_TL));
}

TEST_F(ValueRulesOnTheExampleHost, ASetOfOptionsGoesBackWhenItsRuleNoLongerApplies) {
    StartEngine({Rule(Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE),
                      Condition(FEAT_FINISHINGS, CONTAINS, ValSet{VAL_FIN_1_STAPLE_TL}))});
    ASSERT_FALSE(Current().IsSpecified(FEAT_FINISHINGS));
    TwoSided();
    ASSERT_TRUE(Current().IsSpecified(FEAT_FINISHINGS));
    ASSERT_THAT(Finishings(), testing::Contains(VAL_FIN_1_STAPLE_TL));
    // The finishings had no value of their own before the rule gave them one, and have none again.
    Host().GetOptionFeature(kSides).SetValue(VAL_SIDES_ONE_SIDED);
    EXPECT_FALSE(Current().IsSpecified(FEAT_FINISHINGS));
}

}  // namespace
}  // namespace orvane
