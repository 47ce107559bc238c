/*
 * Checks the per-setting states of the constraint engine through a table-driven host whose maps
 * and sets (values, unsupported, immutable, jobLevels) decide what a state is told. A test fills
 * these tables, fetches a state, feeds it rules and reads back its records, its interpreted state
 * or the host's log. States cache what they learn, so a table changed after the first question
 * shows only once the matching cache is cleared. Creation, item-zero sharing, priorities,
 * comparison with the unspecified value, messages, renumbering and refresh are covered in turn.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/FeatureStateFakes.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/ConstraintEngine/FeatureState/ContextFeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/OptionFeatureInfo.h"

namespace orvane::testing_states {
namespace {

using testing::ElementsAre;

const SettingIdentifier kSides = FEAT_SIDES_IMAGED;
// The same leaf one level deeper, which lets a test set the sides of a special page against the
// job-level sides in kSides.
const SettingIdentifier kPrintedSides = {FEAT_FRONT_COVER, FEAT_SIDES_IMAGED};

class FeatureStateBase : public FeatureStateFixture {
protected:
    // Repeated calls for one setting give the same state, so a test can fetch it anew and still
    // find the records it made before. The result is empty for a setting that has no state, such
    // as the printer resolution, so callers dereference it only for the others.
    OrvSharedPtr<FeatureInfo> State(const SettingIdentifier& setting) {
        return host->GetOrCreateFeatureInfo(setting, true);
    }
};

// The innermost attribute decides: the sides give an option state, while a collection such as the
// front cover and a list such as the page exceptions both give a context state.
TEST_F(FeatureStateBase, TheFactoryPicksTheClassByTheLeafSyntax) {
    EXPECT_EQ(FeatureInfo::CreateFeatureInfo(kSides, engine)->GetKind(), FEATURE_INFO_OPTION);
    EXPECT_EQ(FeatureInfo::CreateFeatureInfo(SettingIdentifier(FEAT_FRONT_COVER), engine)->GetKind(),
              FEATURE_INFO_CONTEXT);
    EXPECT_EQ(FeatureInfo::CreateFeatureInfo(SettingIdentifier(FEAT_PAGE_EXCEPTION), engine)->GetKind(),
              FEATURE_INFO_CONTEXT);
    // An empty identifier has no leaf to judge by and still yields a context state, not an empty
    // pointer.
    EXPECT_EQ(FeatureInfo::CreateFeatureInfo(SettingIdentifier(), engine)->GetKind(), FEATURE_INFO_CONTEXT);
}

TEST_F(FeatureStateBase, AResolutionHasNoStateAndTheHostRegistersNone) {
    EXPECT_FALSE(FeatureInfo::CreateFeatureInfo(SettingIdentifier(FEAT_PRINTER_RESOLUTION), engine));
    EXPECT_FALSE(State(FEAT_PRINTER_RESOLUTION));
    // The map is checked apart from the returned pointer, because an entry that held an empty
    // pointer would pass the line above and still count as registered.
    EXPECT_FALSE(host->GetFeatureInfos().contains(SettingIdentifier(FEAT_PRINTER_RESOLUTION)));
}

// Items 3 and 4 of one list put their support question to item 0 of the same path, which keeps the
// answer for both.
TEST_F(FeatureStateBase, ListItemsShareTheAnswersOfTheirItemZero) {
    const SettingIdentifier third(FEAT_PAGE_EXCEPTION, 3, FEAT_SIDES_IMAGED);
    const SettingIdentifier fourth(FEAT_PAGE_EXCEPTION, 4, FEAT_SIDES_IMAGED);
    EXPECT_TRUE(State(third)->IsSupported());
    EXPECT_TRUE(State(fourth)->IsSupported());
    // Two questions were put, yet the host was asked once and about item 0: the first call stored
    // the answer there and the second found it.
    EXPECT_THAT(host->asked,
                ElementsAre("supported " + Name(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_SIDES_IMAGED))));
    EXPECT_EQ(&State(third)->GetZeroedListItemFeatureInfo(), &State(fourth)->GetZeroedListItemFeatureInfo());

    // Without an item number there is nothing to replace by zero, so such a state serves as its
    // own item zero.
    const SettingIdentifier noItem(FEAT_PAGE_EXCEPTION, SettingPathElement::kNoItem, FEAT_SIDES_IMAGED);
    EXPECT_EQ(&State(noItem)->GetZeroedListItemFeatureInfo(), State(noItem).get());
}

TEST_F(FeatureStateBase, ItemZeroKnowsTheItemsThatAnswerThroughItUntilTheirLinkIsReset) {
    const auto third = State(SettingIdentifier(FEAT_PAGE_EXCEPTION, 3, FEAT_SIDES_IMAGED));
    const auto fourth = State(SettingIdentifier(FEAT_PAGE_EXCEPTION, 4, FEAT_SIDES_IMAGED));
    FeatureInfo& zero = third->GetZeroedListItemFeatureInfo();
    // The result is dropped on purpose: asking for item zero is what enters the fourth item in its
    // list, and without this call the list would hold the third alone.
    fourth->GetZeroedListItemFeatureInfo();
    EXPECT_THAT(zero.GetListItemStates(), ElementsAre(third.get(), fourth.get()));

    // Resetting takes the item out of the list of item zero at once. The next request links it
    // again at the end, so the order turns from third, fourth into fourth, third.
    third->ResetZeroedListItemLink();
    EXPECT_THAT(zero.GetListItemStates(), ElementsAre(fourth.get()));
    EXPECT_EQ(&third->GetZeroedListItemFeatureInfo(), &zero);
    EXPECT_THAT(zero.GetListItemStates(), ElementsAre(fourth.get(), third.get()));
}

// Support and current value sit in two caches. Both are filled by the first two checks; without
// them the later questions would reach the changed tables directly and prove nothing about
// clearing.
TEST_F(FeatureStateBase, SupportAndCurrentValueAreClearedApart) {
    host->values[kSides] = Option(VAL_SIDES_ONE_SIDED);
    const auto state = State(kSides);
    EXPECT_TRUE(state->HasCurrentValue());
    EXPECT_TRUE(state->IsSupported());

    host->values.erase(kSides);
    host->unsupported.insert(kSides);
    state->ClearCachedSupportStates();
    EXPECT_FALSE(state->IsSupported());
    // The value is already gone from the host's table, but clearing the support states must leave
    // the cached value standing until its own clear below.
    EXPECT_TRUE(state->HasCurrentValue());
    state->ClearCachedCurrentValue();
    EXPECT_FALSE(state->HasCurrentValue());
}

// A list marked as specified but holding no items is still handed out by GetCurrentValue, while
// HasCurrentValue answers no. Callers therefore can't take a non-empty pointer as proof of a
// value.
TEST_F(FeatureStateBase, ASpecifiedButEmptyListIsNoValue) {
    const SettingIdentifier list(FEAT_PAGE_EXCEPTION);
    auto empty = MakeShared<ListOfValues>();
    empty->SetIsSpecified(true);
    host->values[list] = empty;
    EXPECT_FALSE(State(list)->HasCurrentValue());
    EXPECT_TRUE(State(list)->GetCurrentValue());
    // Asked a second time because the list object has now been fetched, and having it at hand must
    // not change the answer.
    EXPECT_FALSE(State(list)->HasCurrentValue());
}

// The leading element of a natural priority is 0 for a setting in the immutable table and 1 for
// another; the last is the number the engine registered for the path. The middle elements are
// alike in both cases, so they don't separate the two.
TEST_F(FeatureStateBase, AFixedFeatureOutranksAChangeableOneOnTheSamePath) {
    const SettingIdentifier duplex = FEAT_SIDES_IMAGED;
    const std::uint32_t number = engine.RegisterSettingIdentifier(duplex);
    host->immutable.insert(duplex);
    EXPECT_EQ(State(duplex)->GetNaturalPriority(), FeaturePriority({0, 3, 5, number}));

    const SettingIdentifier free = FEAT_OUTPUT_DESTINATION;
    const std::uint32_t freeNumber = engine.RegisterSettingIdentifier(free);
    EXPECT_EQ(State(free)->GetNaturalPriority(), FeaturePriority({1, 3, 5, freeNumber}));
}

TEST_F(FeatureStateBase, ANestedPathTakesItsInnermostNumberFirst) {
    const std::uint32_t cover = engine.RegisterSettingIdentifier(SettingIdentifier(FEAT_FRONT_COVER));
    const auto& priority = State(kPrintedSides)->GetNaturalPriority();
    // Only the cover was registered by hand. A number other than 0 here shows that the sides were
    // registered on the way to the priority, which is why this lookup has to come after it.
    const std::uint32_t sides = engine.GetSettingIdentifierIndex(SettingIdentifier(FEAT_SIDES_IMAGED));
    EXPECT_NE(sides, 0U);
    // The path runs from cover to sides, but the numbers are appended from the leaf outwards:
    // sides, then cover.
    EXPECT_EQ(priority, FeaturePriority({1, 3, 5, sides, cover}));
}

// One row of the table below: whether the setting has a value and whether it is immutable, with
// the result expected when it is compared with the unspecified value. The name is printed when a
// row fails.
struct UnspecifiedCase {
    const char* name;
    tagComparisonEnum comparison;
    bool valued;
    bool fixed;
    ComparisonResultEnum expected;
};

TEST_F(FeatureStateBase, ComparingWithUnspecifiedFollowsValueAndFixedness) {
    // "Equal to unspecified" holds without a value and fails with one; "not equal" is the reverse.
    // When the setting is immutable, a failing result turns into its fixed-feature variant: no
    // value with "not equal" gives COMPARISON_FAILS_ON_FIXED_FEATURE. An order comparison such as
    // "less than" holds for a setting with a value.
    const UnspecifiedCase cases[] = {
        {"equal, valued", EQUAL_TO, true, false, COMPARISON_FAILS},
        {"equal, valued, fixed", EQUAL_TO, true, true, COMPARISON_FAILS_ON_FIXED_FEATURE},
        {"equal, no value", EQUAL_TO, false, false, COMPARISON_HOLDS},
        {"not equal, valued", NOT_EQUAL_TO, true, false, COMPARISON_HOLDS},
        {"not equal, no value, fixed", NOT_EQUAL_TO, false, true, COMPARISON_FAILS_ON_FIXED_FEATURE},
        {"less than", LESS_THAN, true, false, COMPARISON_HOLDS},
    };
    for (const UnspecifiedCase& c : cases) {
        const SettingIdentifier setting = FEAT_OUTPUT_DESTINATION;
        // Each row gets a host and an engine of its own, so that a value or an immutable entry
        // from one row can't leak into the next.
        auto fresh = MakeShared<TableHost>();
        ConstraintEngineMkII own{OrvSharedPtr<IConstraintEngineMkIIHost>(fresh)};
        if (c.valued) {
            // A sides option serves as the value of an output destination, since the rows turn on
            // whether a value exists and not on which one it is.
            fresh->values[setting] = Option(VAL_SIDES_ONE_SIDED);
        }
        if (c.fixed) {
            fresh->immutable.insert(setting);
        }
        OptionFeatureInfo state(setting, own);
        EXPECT_EQ(state.EvaluateUnspecifiedOptionComparison(c.comparison, VAL_UNSPECIFIED, ConditionOptions()),
                  c.expected)
            << c.name;
        // With an operand other than the unspecified value this method gives no verdict in any
        // row, whatever the value and fixedness, and leaves the comparison to its caller.
        EXPECT_EQ(state.EvaluateUnspecifiedOptionComparison(c.comparison, VAL_SIDES_ONE_SIDED, ConditionOptions()),
                  COMPARISON_UNDECIDED)
            << c.name;
    }
}

TEST_F(FeatureStateBase, ASpecialPageWithoutValueIsJudgedByTheJobLevelValue) {
    // The job-level state can be entered before its value is set in the table, because it fetches
    // the value only when asked.
    host->jobLevels[kPrintedSides] = State(kSides);
    host->values[kSides] = Option(VAL_SIDES_ONE_SIDED);
    OptionFeatureInfo cover(kPrintedSides, engine);
    const ConditionOptions orUnspecified(ConditionOptions::OR_VALUE_IS_UNSPECIFIED);
    // The front cover has no sides of its own, yet "not unspecified" holds, since the job level is
    // one-sided. The result names the job level so that a caller can tell it from a value on the
    // page itself.
    EXPECT_EQ(cover.EvaluateUnspecifiedOptionComparison(NOT_EQUAL_TO, VAL_UNSPECIFIED, orUnspecified),
              COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE);
    // The same job-level value makes "equal to unspecified" fail, and a failure carries no mark of
    // where the value came from.
    EXPECT_EQ(cover.EvaluateUnspecifiedOptionComparison(EQUAL_TO, VAL_UNSPECIFIED, ConditionOptions()),
              COMPARISON_FAILS);
}

TEST_F(FeatureStateBase, AddingAgainReportsOnlyWhenTheConstraintCarriesAMessage) {
    const auto state = State(kSides);
    // MakeRule takes the trigger's setting first and the target's second, so both rules act on the
    // sides.
    Rule plain = MakeRule(FEAT_OUTPUT_DESTINATION, kSides);
    Rule told = MakeRule(FEAT_OUTPUT_DESTINATION, kSides,
                         ConstraintMkIIOptions(OrvSharedPtr<IConstraintMsgRequest>(
                             MakeShared<TypedRequest>(static_cast<ConstraintMsgTypeEnum>(3)))));
    for (int k = 0; k < 2; ++k) {
        state->AddDisablingConstraint(plain.get());
        state->AddDisablingConstraint(told.get());
    }
    const std::string changed = "notify " + Name(kSides) + " " + std::to_string(FEAT_CHANGE_STATE_CHANGED);
    // The first round reports both rules. In the second the plain rule is already recorded and
    // stays silent, while the one with a message reports again, which makes three entries. TakeLog
    // also empties the log, so the next check sees the removals alone.
    EXPECT_THAT(TakeLog(), ElementsAre(changed, changed, changed));
    state->RemoveDisablingConstraint(plain.get());
    // Removing a rule that is no longer recorded is allowed and reports nothing.
    state->RemoveDisablingConstraint(plain.get());
    EXPECT_THAT(TakeLog(), ElementsAre(changed));
}

// A rule with the same setting as trigger and target is entered once for each side. The touching
// constraints keep both entries, whereas the priorities hold each value once, so a count of one
// list can't stand for the other.
TEST_F(FeatureStateBase, AConstraintNamingTheStateTwiceIsTouchingTwiceAtOnePriority) {
    const auto state = State(kSides);
    Rule rule = MakeRule(kSides, kSides);
    state->AddConstraintPriority(rule.get());
    state->AddConstraintPriority(rule.get());
    EXPECT_EQ(state->GetTouchingConstraints().size(), 2U);
    EXPECT_THAT(state->GetConstraintPriorities(), ElementsAre(OBSERVER_PRIORITY_CONSTRAINTS));
}

TEST_F(FeatureStateBase, AnUnknownComparisonIsItsOwnInverse) {
    // A number outside the known comparisons comes back unchanged instead of being mapped to some
    // default.
    EXPECT_EQ(FeatureInfo::GetInverseComparison(static_cast<tagComparisonEnum>(27011)), 27011);
    EXPECT_EQ(FeatureInfo::GetInverseComparison(LESS_THAN), GREATER_THAN_OR_EQUAL_TO);
}

// Missing support sets all three flags together without any rule being recorded, unlike a hiding
// rule, which disables and hides but doesn't clear.
TEST_F(FeatureStateBase, AnUnsupportedFeatureIsDisabledClearedAndHidden) {
    host->unsupported.insert(kSides);
    const auto interpreted = State(kSides)->GetInterpretedState();
    EXPECT_TRUE(interpreted->IsDisabled());
    EXPECT_TRUE(interpreted->IsCleared());
    EXPECT_TRUE(interpreted->IsHidden());
}

// Requests are gathered by type, each type's generator sees its whole group, and the texts land in
// one of two strings: type 0 in the restriction, the other types here in the information.
TEST_F(FeatureStateBase, MessagesAreGroupedByTypeAndJoinedByABlankLine) {
    const auto type = [](std::uint32_t t) { return static_cast<ConstraintMsgTypeEnum>(t); };
    engine.RegisterConstraintMsgGenerator(MakeShared<CountingGenerator>(type(0), "restricted"));
    engine.RegisterConstraintMsgGenerator(MakeShared<CountingGenerator>(type(3), "three"));
    engine.RegisterConstraintMsgGenerator(MakeShared<CountingGenerator>(type(4), "four"));
    const auto request = [&](std::uint32_t t) {
        return OrvSharedPtr<IConstraintMsgRequest>(MakeShared<TypedRequest>(type(t)));
    };
    const auto state = State(kSides);
    // Types 3, 0, 3, 4 and 9 come in mixed order. The two of type 3 merge into "three x2", type 4
    // follows after a blank line, and type 9 adds neither text nor separator because no generator
    // is registered for it.
    FeatureInfo::MessageRequests requests = {{type(3), request(3)},
                                             {type(0), request(0)},
                                             {type(3), request(3)},
                                             {type(4), request(4)},
                                             {type(9), request(9)}};
    CXString restriction;
    CXString info;
    state->GenerateConstraintMessages(requests, restriction, info);
    EXPECT_EQ(restriction.ToUtf8(), "restricted x1");
    EXPECT_EQ(info.ToUtf8(), "three x2\n\nfour x1");
}

TEST_F(FeatureStateBase, DisablingConstraintsDecideTheInterpretedStateByBehaviour) {
    const auto state = State(kSides);
    Rule hides = MakeRule(FEAT_OUTPUT_DESTINATION, kSides, ConstraintMkIIOptions::DBE_DISABLE_CONTROLS_AND_HIDE);
    Rule nothing = MakeRule(FEAT_OUTPUT_DESTINATION, kSides, ConstraintMkIIOptions::DBE_DISABLE_NOTHING);
    // The rule that disables nothing goes in first, so that the check after it shows that a mere
    // entry in the disabling records isn't enough to disable the setting.
    state->AddDisablingConstraint(nothing.get());
    EXPECT_FALSE(state->GetInterpretedState()->IsDisabled());
    state->AddDisablingConstraint(hides.get());
    // The interpreted state is fetched again after the second rule, so an answer kept from the
    // first check would fail here.
    EXPECT_TRUE(state->GetInterpretedState()->IsDisabled());
    EXPECT_TRUE(state->GetInterpretedState()->IsHidden());
    EXPECT_FALSE(state->GetInterpretedState()->IsCleared());
}

TEST_F(FeatureStateBase, ARestrictionDisablesItsTargetOnlyAndAnythingElseIsLeftAlone) {
    const auto state = State(kSides);
    Rule onTarget = MakeRule(FEAT_OUTPUT_DESTINATION, kSides);
    Rule onTrigger = MakeRule(kSides, FEAT_OUTPUT_DESTINATION);
    Rule preference = MakeRule(FEAT_OUTPUT_DESTINATION, kSides, ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE);
    for (const Rule* rule : {&onTarget, &onTrigger, &preference}) {
        // The qualified call runs the base class's version even where the state's own class
        // overrides it. The rule with the sides as trigger and the preference are both passed
        // over, which leaves the restriction on the target.
        state->FeatureInfo::RecordDisablingRestriction(CONDITION_STATE_TRUE, rule->get(), ValSet(), SET_INCLUDE);
    }
    EXPECT_THAT(state->GetDisablingConstraints(), ElementsAre(onTarget.get()));
    // A condition that has become false withdraws the record made under the true one, using the
    // same method.
    state->FeatureInfo::RecordDisablingRestriction(CONDITION_STATE_FALSE, onTarget.get(), ValSet(), SET_INCLUDE);
    EXPECT_TRUE(state->GetDisablingConstraints().empty());
}

TEST_F(FeatureStateBase, RenumberedListItemsKeepWhatLiesBelowTheItem) {
    // Names the item to be renumbered, item 2. A setting counts as affected when it is that item
    // or lies below it.
    const SettingIdentifier list(FEAT_PAGE_EXCEPTION, 2);
    struct Case {
        SettingIdentifier setting;
        SettingIdentifier replaced;
        SettingIdentifier shifted;
    };
    const Case cases[] = {
        {list, SettingIdentifier(FEAT_PAGE_EXCEPTION, 5), SettingIdentifier(FEAT_PAGE_EXCEPTION, 1)},
        {SettingIdentifier(FEAT_PAGE_EXCEPTION, 2, FEAT_SIDES_IMAGED),
         SettingIdentifier(FEAT_PAGE_EXCEPTION, 5, FEAT_SIDES_IMAGED),
         SettingIdentifier(FEAT_PAGE_EXCEPTION, 1, FEAT_SIDES_IMAGED)},
    };
    for (const Case& c : cases) {
        // Item 2 becomes 5 by replacement and 1 by a shift of -1, with the sides below it
        // untouched. Both calls change the state's own identifier, so each gets a new state: after
        // the replacement the path would no longer match item 2.
        OptionFeatureInfo replaced(c.setting, engine);
        replaced.ReplaceListItemId(list, ListOfValuesItemId(5));
        EXPECT_EQ(Name(replaced.GetSettingIdentifier()), Name(c.replaced)) << Name(c.setting);
        OptionFeatureInfo shifted(c.setting, engine);
        shifted.ShiftListItemId(list, -1);
        EXPECT_EQ(Name(shifted.GetSettingIdentifier()), Name(c.shifted)) << Name(c.setting);
    }
}

TEST_F(FeatureStateBase, TheUnspecifiedValueIsDisabledByWhatRulesItOut) {
    const auto type = static_cast<ConstraintMsgTypeEnum>(0);
    engine.RegisterConstraintMsgGenerator(MakeShared<CountingGenerator>(type, "needed"));
    const auto state = State(kSides);
    Rule quiet = MakeRule(FEAT_OUTPUT_DESTINATION, kSides, ConstraintMkIIOptions::DBE_DISABLE_NOTHING);
    // A recorded restriction counts against the unspecified value only if its behaviour disables
    // something, and this one's does not.
    state->AddUnspecifiedDisablingDefaultRestriction(quiet.get());
    EXPECT_FALSE(state->GetUnspecifiedInterpretedState()->IsDisabled());

    Rule told = MakeRule(FEAT_OUTPUT_DESTINATION, kSides,
                         ConstraintMkIIOptions(OrvSharedPtr<IConstraintMsgRequest>(MakeShared<TypedRequest>(type))));
    state->AddUnspecifiedDisablingRestriction(told.get());
    const auto interpreted = state->GetUnspecifiedInterpretedState();
    EXPECT_TRUE(interpreted->IsDisabled());
    // Two rules are recorded, but only the second carries a request, hence a count of one in the
    // text.
    EXPECT_EQ(interpreted->GetCbrBtnMsg().ToUtf8(), "needed x1");
}

TEST_F(FeatureStateBase, ARefreshQueuesTheSpecialPagesWithoutAValueInAnExistingContext) {
    const SettingIdentifier onBackCover = {FEAT_BACK_COVER, FEAT_SIDES_IMAGED};
    const auto jobLevel = State(kSides);
    host->jobLevels[kPrintedSides] = jobLevel;
    host->jobLevels[onBackCover] = jobLevel;
    // The front cover exists and has no sides of its own; the back cover does not exist.
    auto cover = MakeShared<ListOfAttributes>();
    cover->SetIsSpecified(true);
    host->values[SettingIdentifier(FEAT_FRONT_COVER)] = cover;
    Rule rule = MakeRule(FEAT_OUTPUT_DESTINATION, kSides);
    for (const SettingIdentifier& setting : {kPrintedSides, onBackCover}) {
        // Dependents are queued under the priorities of their constraints, so each page needs a
        // rule before the refresh can put it in a queue.
        State(setting)->AddConstraintPriority(rule.get());
    }
    // Stops the test here if the pages aren't linked to the job level, because the check that the
    // back cover is not queued would then pass for the wrong reason.
    ASSERT_EQ(jobLevel->GetDependents().size(), 2u);

    jobLevel->Refresh();

    EXPECT_TRUE(jobLevel->IsRefreshed());
    const FeatureInfoRunQueue& queue = host->GetRunQueues().at(rule->GetPriority());
    EXPECT_TRUE(queue.Contains(*State(kPrintedSides)));
    EXPECT_FALSE(queue.Contains(*State(onBackCover)));
}

TEST_F(FeatureStateBase, ARefreshForgetsThePreviousValueOnlyWhileTheUsersChangesAreTakenIn) {
    const auto state = State(kSides);
    // These two calls bring the host out of the phase in which it takes in the user's changes; a
    // previous value stored after them has to survive a refresh.
    host->StopTakingInUserChanges();
    host->RunQueuedConstraints(OBSERVER_PRIORITY_CONSTRAINTS);
    state->SetCachedPreviousValue(Option(VAL_SIDES_ONE_SIDED));
    ASSERT_TRUE(state->GetCachedPreviousValue());
    state->Refresh();
    EXPECT_TRUE(state->GetCachedPreviousValue());

    // Ending the cycle brings the host back to taking in changes, and the same refresh now drops
    // the previous value.
    host->EndConstraintCycle();
    ASSERT_TRUE(host->IsTakingInUserChanges());
    state->Refresh();
    EXPECT_FALSE(state->GetCachedPreviousValue());
}

}  // namespace
}  // namespace orvane::testing_states
