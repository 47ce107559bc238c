#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Services/EngineHostFixture.h"
#include "orvane/FeatureRef/BooleanFeatureRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/StringFeatureRef.h"

namespace orvane {
namespace {

const SettingIdentifier kSides(FEAT_SIDES_IMAGED);
const SettingIdentifier kUseDocumentName(FEAT_USE_DOC_NAME_AS_JOB);
const SettingIdentifier kJobName(FEAT_JOB_NAME);

/// Two-sided jobs are named "Duplex" and never take the document's name; sides outrank both.
class ValueRulesThroughHost : public EngineHostFixture {
protected:
    ValueRulesThroughHost() {
        const Condition twoSided(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
        StartEngine({Rule(twoSided, Condition(FEAT_USE_DOC_NAME_AS_JOB, EQUAL_TO, false)),
                     Rule(twoSided, Condition(FEAT_JOB_NAME, EQUAL_TO, L"Duplex"))});
    }

    void ChooseSides(tagValueEnum sides) { Host().GetOptionFeature(kSides).SetValue(sides); }

    bool UsesDocumentName() {
        bool value = false;
        Current().GetBooleanValue(kUseDocumentName, value);
        return value;
    }

    std::string JobName() {
        CXString name;
        Current().GetStringValue(kJobName, name);
        return name.ToUtf8();
    }
};

TEST_F(ValueRulesThroughHost, ARestrictionWritesBooleanAndTextTargetsAndTakesThemBackWhenItLapses) {
    Host().GetBooleanFeature(kUseDocumentName).SetValue(true);
    Host().GetStringFeature(kJobName).SetValue(L"Report");

    ChooseSides(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    EXPECT_FALSE(UsesDocumentName());
    EXPECT_EQ(JobName(), "Duplex");

    ChooseSides(VAL_SIDES_ONE_SIDED);
    EXPECT_TRUE(UsesDocumentName());
    EXPECT_EQ(JobName(), "Report");
}

TEST_F(ValueRulesThroughHost, TheUsersLaterChangeOfATargetChangesTheTrigger) {
    ChooseSides(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    Host().GetStringFeature(kJobName).SetValue(L"Report");
    EXPECT_EQ(JobName(), "Report");
    EXPECT_NE(Option(kSides), VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
}

}  // namespace
}  // namespace orvane
