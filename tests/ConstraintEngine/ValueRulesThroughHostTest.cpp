/*
 * Runs rules on booleans, texts, times and byte strings through a started engine and checks the
 * settled settings. Each test hands its rules to StartEngine first, then changes features through
 * Host() and reads the result from Current() or Option(). The user's own values matter as much as
 * the forced ones, since a lapsed restriction has to give them back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Services/EngineHostFixture.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/Conditions/SingleValueCondition.h"
#include "orvane/FeatureRef/BooleanFeatureRef.h"
#include "orvane/FeatureRef/BytesFeatureRef.h"
#include "orvane/FeatureRef/DateTimeFeatureRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/StringFeatureRef.h"

namespace orvane {
namespace {

const SettingIdentifier kSides(FEAT_SIDES_IMAGED);
const SettingIdentifier kUseDocumentName(FEAT_USE_DOC_NAME_AS_JOB);
const SettingIdentifier kJobName(FEAT_JOB_NAME);
const SettingIdentifier kHoldUntil(FEAT_JOB_HOLD_UNTIL_TIME);
const SettingIdentifier kPasscode(FEAT_ACCT_USER_ID_PASSCODE);
// 22 * 3600 is 79200 seconds, ten in the evening UTC on the first day of the epoch. It is one
// instant and not a time of day, so an equality rule on it matches no other date.
const UtcTime kNightShift = UtcTime::FromSecondsSinceEpoch(22 * 3600);

/// Rules between the sides and features of the simple kinds. The hold time outranks the sides, and the sides outrank
/// the job name and whether it is the document's name.
class ValueRulesThroughHost : public EngineHostFixture {
protected:
    static Condition TwoSided() { return Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE); }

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
    StartEngine({Rule(TwoSided(), Condition(FEAT_USE_DOC_NAME_AS_JOB, EQUAL_TO, false)),
                 Rule(TwoSided(), Condition(FEAT_JOB_NAME, EQUAL_TO, L"Duplex"))});
    // The user's true and Report go in while the sides are not yet two-sided; they are what has to
    // return once the trigger lapses.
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
    StartEngine({Rule(TwoSided(), Condition(FEAT_JOB_NAME, EQUAL_TO, L"Duplex"))});
    ChooseSides(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    // The target is changed while the trigger holds, so one of the two must give way. The later
    // change wins: Report stays and the sides leave two-sided. Which value they take instead is
    // left open.
    Host().GetStringFeature(kJobName).SetValue(L"Report");
    EXPECT_EQ(JobName(), "Report");
    EXPECT_NE(Option(kSides), VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
}

TEST_F(ValueRulesThroughHost, ATimeTriggersARule) {
    const SingleValueCondition atNight(FEAT_JOB_HOLD_UNTIL_TIME, EQUAL_TO, MakeShared<DateTimeValue>(kNightShift),
                                       ConditionOptions());
    StartEngine({Rule(Condition(atNight), Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED))});
    ChooseSides(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    // Eight o'clock, 28800 seconds, differs from the trigger's 79200, so setting a time must not
    // by itself turn the sides. Without this step a rule that fired on every time would pass.
    Host().GetDateTimeFeature(kHoldUntil).SetValue(UtcTime::FromSecondsSinceEpoch(8 * 3600));
    EXPECT_EQ(Option(kSides), VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);

    Host().GetDateTimeFeature(kHoldUntil).SetValue(kNightShift);
    EXPECT_EQ(Option(kSides), VAL_SIDES_ONE_SIDED);
}

TEST_F(ValueRulesThroughHost, APasscodeHoldsTheJobUntilNightAndAnotherCodeTakesTheTimeBack) {
    const ByteBuffer nightCode{7, 7};
    const SingleValueCondition night(FEAT_JOB_HOLD_UNTIL_TIME, EQUAL_TO, MakeShared<DateTimeValue>(kNightShift),
                                     ConditionOptions());
    const SingleValueCondition withCode(FEAT_ACCT_USER_ID_PASSCODE, EQUAL_TO, MakeShared<BytesValue>(nightCode),
                                        ConditionOptions());
    StartEngine({Rule(Condition(withCode), Condition(night))});
    // Without a time of its own the job goes back to having none.
    ASSERT_FALSE(Current().IsSpecified(kHoldUntil));
    Host().GetBytesFeature(kPasscode).SetValue(nightCode);
    EXPECT_TRUE(Current().IsSpecified(kHoldUntil));
    Host().GetBytesFeature(kPasscode).SetValue(ByteBuffer{1});
    EXPECT_FALSE(Current().IsSpecified(kHoldUntil));

    const UtcTime morning = UtcTime::FromSecondsSinceEpoch(8 * 3600);
    // Now the user has a time of their own, so the lapse at the end must restore morning, where
    // the first half restored an unset time.
    Host().GetDateTimeFeature(kHoldUntil).SetValue(morning);
    const auto holdUntil = [this] {
        UtcTime time;
        Current().GetDateTimeValue(kHoldUntil, time);
        return time;
    };

    // The same bytes and one more are another code.
    Host().GetBytesFeature(kPasscode).SetValue(ByteBuffer{7, 7, 0});
    EXPECT_EQ(holdUntil(), morning);
    Host().GetBytesFeature(kPasscode).SetValue(nightCode);
    EXPECT_EQ(holdUntil(), kNightShift);
    Host().GetBytesFeature(kPasscode).SetValue(ByteBuffer{1});
    EXPECT_EQ(holdUntil(), morning);
}

}  // namespace
}  // namespace orvane
