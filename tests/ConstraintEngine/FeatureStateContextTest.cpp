/*
 * Checks the state of a collection, or of a list of collections, for which the one meaningful
 * question is whether it exists. "Equal to unspecified" therefore demands its absence and "not
 * equal" its presence. Most tests put such a demand to AttemptToRectifyComparison and read the
 * outcome from the returned flag, the blocking priority, the record lists and the host's log. The
 * log is emptied just before the step under test, so that notices from the preparation don't mix
 * in. Withdrawing, operands and capability changes follow the same pattern.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/FeatureStateFakes.h"
#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/FeatureState/ContextFeatureInfo.h"

namespace orvane::testing_states {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

const SettingIdentifier kCover = FEAT_FRONT_COVER;
const SettingIdentifier kCovers = FEAT_PAGE_EXCEPTION;
// Stands for the unrelated setting on the trigger side of a rule; its own value plays no part.
const SettingIdentifier kOther = FEAT_OUTPUT_DESTINATION;

class ContextState : public FeatureStateFixture {
protected:
    ContextState() {
        // Previous values are kept only once the user's own changes are taken in.
        host->StopTakingInUserChanges();
        host->RunQueuedConstraints(OBSERVER_PRIORITY_CONSTRAINTS);
    }

    // Gives the front cover a collection without members. Being specified is enough for it to
    // exist, unlike a list, which needs an item. The cache is cleared because the state may
    // already have noted that there was none.
    void GiveCover() {
        auto collection = MakeShared<ListOfAttributes>();
        collection->SetIsSpecified(true);
        host->values[kCover] = collection;
        state->ClearCachedCurrentValue();
    }

    // Puts the demand in earnest: the first flag after the rule is false, whereas the tests that
    // only want a record call the method directly with true. The priority of whatever stands in
    // the way lands in the member `blocking`.
    bool Rectify(ConditionStateEnum requested, tagComparisonEnum comparison, const Rule& rule, bool forced = false) {
        return state->AttemptToRectifyComparison(requested, comparison, Option(VAL_UNSPECIFIED), ConditionOptions(),
                                                 rule.get(), false, forced, false, blocking);
    }

    // Built directly and not fetched from the host, so a test can replace it by a new one to start
    // without records or a previous value.
    OrvSharedPtr<ContextFeatureInfo> state = MakeShared<ContextFeatureInfo>(kCover, engine);
    FeaturePriority blocking;
};

TEST_F(ContextState, ARestrictionThatWouldRemoveARequiredCollectionYieldsUnlessForced) {
    GiveCover();
    Rule demandsCover = MakeRule(kOther, kCover, {}, FeaturePriority({1, 3, 5, 11}));
    // Records that the unspecified value is ruled out, which amounts to requiring the collection.
    // Its priority ends in 11, that of the rule tried against it in 30.
    state->AddUnspecifiedDisablingRestriction(demandsCover.get());
    Rule removesCover = MakeRule(FEAT_SIDES_IMAGED, kCover, {}, FeaturePriority({1, 3, 5, 30}));
    TakeLog();

    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, removesCover));
    // The priority reported belongs to the rule in the way, not to the one that was refused, and
    // the refusal leaves the host untouched.
    EXPECT_EQ(blocking, FeaturePriority({1, 3, 5, 11}));
    EXPECT_THAT(TakeLog(), IsEmpty());

    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, removesCover, true));
    EXPECT_THAT(TakeLog(), testing::Contains("unspecify " + Name(kCover)));
}

TEST_F(ContextState, ARestrictionThatWouldCreateACollectionAnotherKeepsAbsentYieldsUnlessForced) {
    Rule keepsAbsent = MakeRule(kOther, kCover, {}, FeaturePriority({1, 3, 5, 11}));
    // Recorded only, without touching the collection: the rule now holds the cover absent and
    // becomes the obstacle for the next one.
    ASSERT_TRUE(state->AttemptToRectifyComparison(CONDITION_STATE_TRUE, EQUAL_TO, Option(VAL_UNSPECIFIED),
                                                  ConditionOptions(), keepsAbsent.get(), true, false, false, blocking));
    Rule createsCover = MakeRule(FEAT_SIDES_IMAGED, kCover, {}, FeaturePriority({1, 3, 5, 30}));
    TakeLog();
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, createsCover));
    EXPECT_EQ(blocking, FeaturePriority({1, 3, 5, 11}));
    EXPECT_THAT(TakeLog(), IsEmpty());

    // A default restriction in its place records itself and creates nothing.
    Rule byDefault = MakeRule(FEAT_SIDES_IMAGED, kCover, ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    // Even when forced, the default restriction returns false here, as it enters itself in the
    // records instead of bringing the collection about.
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, byDefault, true));
    EXPECT_TRUE(state->GetUnspecifiedDisablingDefaultRestrictions().contains(byDefault.get()));
    EXPECT_THAT(TakeLog(), testing::Not(testing::Contains("specify " + Name(kCover))));

    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, createsCover, true));
    EXPECT_THAT(TakeLog(), testing::Contains("specify " + Name(kCover)));
}

// The comparison picks the list: "not equal to unspecified" goes to the preferences for a value,
// "equal" to those for its absence. Forced true counts like true.
TEST_F(ContextState, APreferenceRemembersWhetherItWantsTheCollectionOrItsAbsence) {
    Rule wantsCover = MakeRule(kOther, kCover, ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE);
    Rule wantsNone = MakeRule(FEAT_SIDES_IMAGED, kCover, ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE);
    const auto record = [this](ConditionStateEnum requested, tagComparisonEnum comparison, const Rule& rule) {
        state->AttemptToRectifyComparison(requested, comparison, Option(VAL_UNSPECIFIED), ConditionOptions(),
                                          rule.get(), true, false, false, blocking);
    };
    record(CONDITION_STATE_FORCED_TRUE, NOT_EQUAL_TO, wantsCover);
    record(CONDITION_STATE_TRUE, EQUAL_TO, wantsNone);
    EXPECT_THAT(state->GetPreferenceRecords(), ElementsAre(wantsCover.get()));
    EXPECT_THAT(state->GetUnspecifiedPreferences(), ElementsAre(wantsNone.get()));

    // Withdrawal has to name the same comparison as the recording, since that is what leads to the
    // list holding the rule.
    record(CONDITION_STATE_FALSE, NOT_EQUAL_TO, wantsCover);
    record(CONDITION_STATE_FALSE, EQUAL_TO, wantsNone);
    EXPECT_THAT(state->GetPreferenceRecords(), IsEmpty());
    EXPECT_THAT(state->GetUnspecifiedPreferences(), IsEmpty());
}

TEST_F(ContextState, ABlockedDefaultRestrictionRecordsItselfAndKeepsTheCollection) {
    GiveCover();
    Rule demandsCover = MakeRule(kOther, kCover);
    state->AddUnspecifiedDisablingRestriction(demandsCover.get());
    Rule byDefault = MakeRule(FEAT_SIDES_IMAGED, kCover, ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    TakeLog();

    // False means that the collection was not removed, but the rule isn't lost: it is found among
    // the default restrictions.
    EXPECT_FALSE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, byDefault));
    EXPECT_THAT(state->GetDefaultRestrictionRecords(), ElementsAre(byDefault.get()));
    // The way back keeps a copy of the collection as it was.
    const FeatureInfo::Value& previous = state->GetCachedPreviousValue();
    ASSERT_TRUE(previous);
    EXPECT_NE(previous->As<ListOfAttributes>(), nullptr);
    // Another object with equal content: were it the live collection itself, later changes to it
    // would alter what is to be put back.
    EXPECT_NE(previous.get(), state->GetCurrentValue().get());
    EXPECT_TRUE(previous->IsEqual(*state->GetCurrentValue()));
    EXPECT_TRUE(host->values.contains(kCover));
}

// A rule that no longer applies is undone from what was there before it acted: a collection it
// removed is specified again, and one it created is unspecified.
TEST_F(ContextState, WithdrawingPutsBackWhatExistedAndRemovesWhatDidNot) {
    GiveCover();
    Rule removes = MakeRule(kOther, kCover);
    ASSERT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, removes));
    // The rule is taken out of the records before the undoing, so it doesn't stand in the way of
    // its own reversal.
    state->RemoveConstraint(removes.get(), false);
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_NOT_APPLICABLE, EQUAL_TO, removes));
    // The deferral comes first and the change second; the order is part of what is checked.
    EXPECT_THAT(TakeLog(), ElementsAre("defer", "specify " + Name(kCover)));

    // A new state forgets the rule and the previous value of the first half, which would otherwise
    // make the cover look as if it had existed.
    state = MakeShared<ContextFeatureInfo>(kCover, engine);
    host->values.erase(kCover);
    Rule creates = MakeRule(kOther, kCover);
    ASSERT_TRUE(Rectify(CONDITION_STATE_TRUE, NOT_EQUAL_TO, creates));
    state->RemoveConstraint(creates.get(), false);
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_NOT_APPLICABLE, NOT_EQUAL_TO, creates));
    EXPECT_THAT(TakeLog(), ElementsAre("defer", "unspecify " + Name(kCover)));
}

TEST_F(ContextState, AConstraintThatPreventsRollbackIsNotUndone) {
    GiveCover();
    Rule removes = MakeRule(kOther, kCover, ConstraintMkIIOptions::RB_PREVENT_ROLLBACK);
    ASSERT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, removes));
    state->RemoveConstraint(removes.get(), false);
    TakeLog();
    // Still answers true, as though settled, though nothing is put back and the log stays empty.
    EXPECT_TRUE(Rectify(CONDITION_STATE_NOT_APPLICABLE, EQUAL_TO, removes));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ContextState, AListOfCollectionsIsEmptiedRatherThanUnspecified) {
    auto list = MakeShared<ListOfValues>();
    // One collection without members is enough to make the list count as a value, so that there is
    // something to remove.
    list->AddAttributeValue(ListOfAttributes());
    list->SetIsSpecified(true);
    host->values[kCovers] = list;
    state = MakeShared<ContextFeatureInfo>(kCovers, engine);
    Rule removes = MakeRule(kOther, kCovers);
    TakeLog();
    EXPECT_TRUE(Rectify(CONDITION_STATE_TRUE, EQUAL_TO, removes));
    const Log log = TakeLog();
    // Guards the next line, since front() must not be called on an empty log.
    ASSERT_FALSE(log.empty());
    EXPECT_THAT(log.front(), StartsWith("set " + Name(kCovers)));
    EXPECT_EQ(host->values[kCovers]->GetListValue().GetSize(), 0U);
}

TEST_F(ContextState, OnlyTheUnspecifiedOperandFitsAndAnOpenDecisionHolds) {
    EXPECT_TRUE(state->AcceptsOperand(*Option(VAL_UNSPECIFIED)));
    EXPECT_FALSE(state->AcceptsOperand(*Option(VAL_SIDES_ONE_SIDED)));
    EXPECT_FALSE(state->AcceptsOperand(IntegerValue(3)));

    GiveCover();
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO, Option(VAL_UNSPECIFIED), ConditionOptions()), COMPARISON_FAILS);
    EXPECT_EQ(state->EvaluateComparison(NOT_EQUAL_TO, Option(VAL_UNSPECIFIED), ConditionOptions()), COMPARISON_HOLDS);
    // An option other than unspecified can't be weighed against a collection. The base comparison
    // leaves it open, and this state turns that into "holds".
    EXPECT_EQ(state->EvaluateComparison(EQUAL_TO, Option(VAL_SIDES_ONE_SIDED), ConditionOptions()), COMPARISON_HOLDS);
}

// Here the demand changes what the device offers and not the current setting: absence removes the
// feature, presence makes it required. A rule that forbids capability removal asks the host for
// nothing.
TEST_F(ContextState, ACapabilityRestrictionRemovesOrRequiresTheCollection) {
    Rule removes = MakeRule(kOther, kCover);
    Rule prevented = MakeRule(kOther, kCover, ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL);
    TakeLog();
    state->RecordConstraint(EQUAL_TO, Option(VAL_UNSPECIFIED), ConditionOptions(), prevented.get());
    EXPECT_THAT(TakeLog(), IsEmpty());
    state->RecordConstraint(EQUAL_TO, Option(VAL_UNSPECIFIED), ConditionOptions(), removes.get());
    state->RecordConstraint(NOT_EQUAL_TO, Option(VAL_UNSPECIFIED), ConditionOptions(), removes.get());
    EXPECT_THAT(TakeLog(), ElementsAre("remove feature " + Name(kCover), "require " + Name(kCover)));
}

TEST_F(ContextState, ATargetOnlyRestrictionIsRecordedAsADemandAndWithdrawnWithANotice) {
    Rule removes = MakeRule(kOther, kCover);
    EXPECT_TRUE(state->AttemptToRectifyComparison(CONDITION_STATE_TRUE, EQUAL_TO, Option(VAL_UNSPECIFIED),
                                                  ConditionOptions(), removes.get(), true, false, false, blocking));
    EXPECT_THAT(state->GetRestrictionRecords(), ElementsAre(removes.get()));
    TakeLog();
    // Withdrawing a demand changes which options are open, so the host is notified even though the
    // collection itself never changed.
    state->RemoveConstraint(removes.get(), false);
    EXPECT_TRUE(state->GetRestrictionRecords().empty());
    EXPECT_THAT(TakeLog(),
                ElementsAre("notify " + Name(kCover) + " " + std::to_string(FEAT_CHANGE_OPTIONS_STATE_CHANGED)));
}

}  // namespace
}  // namespace orvane::testing_states
