/*
 * Checks how ComplexCondition merges the answers of its children and how it picks a child to
 * change. Each test joins scripted leaves through the fixture's combining helper and then
 * evaluates, rectifies, specializes or compares the result. The leaves are shared with the
 * condition under test, so a test can alter a leaf afterwards and read from it which requests
 * arrived. Rectification reports through two fixture members, which some tests fill beforehand to
 * prove that a refused request leaves them alone.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "orvane/ConstraintEngine/Conditions/ComplexCondition.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/Identifiers/FeatureId.h"

namespace orvane {
namespace {

using testing::ElementsAre;

/// A leaf condition that answers what the test tells it and records how it was asked to change.
class ScriptedCondition final : public IConditionMkII {
public:
    ScriptedCondition(ConditionStateEnum initialState, FeaturePriority initialPriority)
        : IConditionMkII(DC_SINGLE_VALUE_CONDITION), state(initialState), priority(std::move(initialPriority)) {}

    // Returned as is by EvaluateCondition. A rectification never alters it, even when the answer
    // is RCR_RECTIFIED, so tests judge by the recorded requests and not by a new state.
    ConditionStateEnum state;
    FeaturePriority priority;
    FeaturePriority naturalPriority;
    bool unsupported = false;
    ConditionExecutableStateEnum executable = CES_EXECUTABLE;
    ValueChangeEnum change = VC_UNCHANGED;
    RectifyConditionResultEnum rectifyAnswer = RCR_RECTIFIED;
    /// Set as the out priority of a failed rectification.
    FeaturePriority blockingPriority;
    /// Answers given in turn before `rectifyAnswer` and `blockingPriority` take over.
    struct Answer {
        RectifyConditionResultEnum result;
        FeaturePriority blocking;
    };
    std::vector<Answer> answers;
    std::vector<ConditionStateEnum> requests;
    std::vector<RectifyConditionEnum> modes;
    bool specializedAsTrigger = false;

    bool DoesFeatureParticipate(const SettingIdentifier&) const override { return false; }
    bool DoesContextParticipate(const SettingIdentifier&) const override { return false; }
    bool IsConditionInvalidDueToUnsupportedFeatures() override { return unsupported; }
    bool DoesConditionReferenceUnsupportedFeatures() const override { return unsupported; }
    ConditionExecutableStateEnum GetConditionExecutableState() override { return executable; }
    bool IsConditionInvalidDueToInvolvingOnlyUnsupportedValues() override { return false; }
    bool CanCapabilityConstraintIncludeThisCondition(const ConstraintEngineMkII&) const override { return true; }
    bool AreFeaturesApplicable() const override { return true; }
    ValueChangeEnum IsValueChanged() const override { return change; }
    void GetParticipatingFeatureIds(std::vector<FeatureId>&) const override {}
    ConditionStateEnum EvaluateCondition() override { return state; }
    // Logs the request before choosing an answer, so refused requests are counted too. `out` is
    // written only on RCR_NOT_RECTIFIED. The handle for the condition acted on is never set here,
    // so whatever a test finds in it came from the complex condition.
    RectifyConditionResultEnum AttemptToRectifyCondition(ConditionStateEnum requested, const ConstraintMkII*, bool,
                                                         RectifyConditionEnum mode, FeaturePriority& out,
                                                         OrvSharedPtr<IConditionMkII>&) override {
        requests.push_back(requested);
        modes.push_back(mode);
        if (!answers.empty()) {
            // Taken by value because the erase below moves or destroys the element a reference
            // would point to.
            const Answer answer = answers.front();
            answers.erase(answers.begin());
            if (answer.result == RCR_NOT_RECTIFIED) {
                out = answer.blocking;
            }
            return answer.result;
        }
        if (rectifyAnswer == RCR_NOT_RECTIFIED) {
            out = blockingPriority;
        }
        return rectifyAnswer;
    }
    FeaturePriority GetLowestNaturalPriority() const override { return naturalPriority; }
    FeaturePriority GetLowestPriority() const override { return priority; }
    void GetRepresentedFeatures(RepresentedFeatures&) const override {}
    // Ignores the constraint and the states, so tests may pass null and an empty list. Moving
    // `position` by one lets a test count the leaves reached.
    void Specialize(ConstraintMkII*, const VecShpFeatInfoType&, std::size_t& position, bool isTrigger) override {
        specializedAsTrigger = isTrigger;
        ++position;
    }
    OrvSharedPtr<IConditionMkII> Clone() const override { return MakeShared<ScriptedCondition>(*this); }
    OrvSharedPtr<IConditionMkII> CloneToPreSpecializeState() const override { return Clone(); }
    // Identity, not content: two leaves with the same script still differ, so the equality of
    // complex conditions turns on which leaves they hold.
    bool IsEqual(const IConditionMkII& other) const override { return this == &other; }
    void ClearCachedFeatureAndValueStates(const ConstraintMkII*, bool) override {}
    CXString GetDebugDisplayString() const override { return L"leaf"; }
};

// Only the first and last parts vary; the two between are fixed. With equal first parts the larger
// `path` is the lower priority, so a leaf at 30 is asked before one at 12.
FeaturePriority Priority(std::uint32_t fixedOrChangeable, std::uint32_t path) {
    return FeaturePriority(
        {fixedOrChangeable, FeaturePriority::kNotChangedByUser, FeaturePriority::kNotQueuedEarly, path});
}

class ComplexConditions : public testing::Test {
protected:
    OrvSharedPtr<ScriptedCondition> Leaf(ConditionStateEnum state = CONDITION_STATE_TRUE,
                                         FeaturePriority leafPriority = Priority(FeaturePriority::kChangeable, 20)) {
        return MakeShared<ScriptedCondition>(state, std::move(leafPriority));
    }

    // Folds the leaves from the left, starting with an empty handle: for a, b, c it makes (empty,
    // a), then (that, b), then (that, c), and flattening leaves one condition with the children a,
    // b, c. At least one leaf is needed, because the result is read through the handle the loop
    // fills.
    static ComplexCondition Combine(const std::vector<OrvSharedPtr<ScriptedCondition>>& leaves,
                                    const ComplexConditionOptions& options = {}) {
        OrvSharedPtr<IConditionMkII> combined;
        for (const auto& leaf : leaves) {
            combined = MakeShared<ComplexCondition>(combined, OrvSharedPtr<IConditionMkII>(leaf), options);
        }
        return ComplexCondition(static_cast<const ComplexCondition&>(*combined));
    }

    // Passes a null constraint and the forcing mode. Both out arguments are fixture members, so a
    // value set before the call is still there afterwards unless the condition overwrites it.
    IConditionMkII::RectifyConditionResultEnum Rectify(ComplexCondition& condition, ConditionStateEnum requested) {
        return condition.AttemptToRectifyCondition(requested, nullptr, false, IConditionMkII::RECTIFY_FORCE, priority,
                                                   actedOn);
    }

    FeaturePriority priority;
    OrvSharedPtr<IConditionMkII> actedOn;
};

// The weakest child decides. Forced true needs all children forced, so true with forced true gives
// plain true; a false child outweighs a true one; and not applicable outweighs false.
TEST_F(ComplexConditions, StatesCombineNotApplicableFirstThenFalseThenTrue) {
    struct Case {
        std::vector<ConditionStateEnum> children;
        ConditionStateEnum combined;
    };
    // The last case pairs this value with a true child and expects forced false, so an unknown
    // state keeps the whole from holding.
    const auto unknown = static_cast<ConditionStateEnum>(7);
    const std::vector<Case> cases = {
        {{CONDITION_STATE_TRUE, CONDITION_STATE_FORCED_TRUE}, CONDITION_STATE_TRUE},
        {{CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE, CONDITION_STATE_FORCED_TRUE},
         CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE},
        {{CONDITION_STATE_FALSE, CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE}, CONDITION_STATE_FALSE},
        {{CONDITION_STATE_FORCED_FALSE, CONDITION_STATE_FALSE}, CONDITION_STATE_FORCED_FALSE},
        {{CONDITION_STATE_FALSE, CONDITION_STATE_NOT_APPLICABLE}, CONDITION_STATE_NOT_APPLICABLE},
        {{CONDITION_STATE_FORCED_TRUE, CONDITION_STATE_FORCED_TRUE}, CONDITION_STATE_FORCED_TRUE},
        {{unknown, CONDITION_STATE_TRUE}, CONDITION_STATE_FORCED_FALSE},
    };
    for (const Case& c : cases) {
        std::vector<OrvSharedPtr<ScriptedCondition>> leaves;
        for (const ConditionStateEnum state : c.children) {
            leaves.push_back(Leaf(state));
        }
        ComplexCondition condition = Combine(leaves);
        EXPECT_EQ(condition.EvaluateCondition(), c.combined) << c.children[0] << " and " << c.children[1];
    }
}

// The false child comes after the not applicable one and must not turn the result into false.
TEST_F(ComplexConditions, ANotApplicableChildEndsTheEvaluation) {
    auto second = Leaf(CONDITION_STATE_NOT_APPLICABLE);
    auto third = Leaf(CONDITION_STATE_FALSE);
    ComplexCondition condition = Combine({Leaf(), second, third});
    EXPECT_EQ(condition.EvaluateCondition(), CONDITION_STATE_NOT_APPLICABLE);
}

// An empty condition acts as a conjunction over nothing: it holds, its features apply and its
// value counts as changed, as no child says otherwise. It still cannot be rectified, since there
// is no child to ask.
TEST_F(ComplexConditions, WithoutChildrenItHoldsAsForcedAndNeverRectifies) {
    ComplexCondition empty(OrvSharedPtr<IConditionMkII>(), OrvSharedPtr<IConditionMkII>(), {});
    EXPECT_EQ(empty.EvaluateCondition(), CONDITION_STATE_FORCED_TRUE);
    EXPECT_EQ(empty.GetConditionExecutableState(), IConditionMkII::CES_EXECUTABLE);
    EXPECT_EQ(empty.IsValueChanged(), IConditionMkII::VC_CHANGED);
    EXPECT_TRUE(empty.AreFeaturesApplicable());
    EXPECT_FALSE(empty.DoesFeatureParticipate(SettingIdentifier(FEAT_COPIES)));
    EXPECT_TRUE(empty.GetLowestPriority().IsEmpty());
    EXPECT_EQ(std::wstring(empty.GetDebugDisplayString().c_str()),
              L"Empty complex condition Complex Opts: CHANGE_LOWEST_PRIORITY (Implicit)");

    // Both out arguments get recognizable values first, since an untouched default could not be
    // told from one that was reset.
    const FeaturePriority before = Priority(FeaturePriority::kChangeable, 9);
    priority = before;
    const OrvSharedPtr<IConditionMkII> marker = Leaf();
    actedOn = marker;
    EXPECT_EQ(Rectify(empty, CONDITION_STATE_TRUE), IConditionMkII::RCR_NOT_RECTIFIED);
    EXPECT_EQ(priority, before);
    EXPECT_EQ(actedOn, marker);
}

TEST_F(ComplexConditions, WhenEveryChildIsOnAnUnsupportedFeatureNoneIsAsked) {
    auto first = Leaf();
    auto second = Leaf();
    first->unsupported = true;
    second->unsupported = true;
    ComplexCondition condition = Combine({first, second});
    const FeaturePriority before = Priority(FeaturePriority::kChangeable, 9);
    priority = before;

    EXPECT_EQ(Rectify(condition, CONDITION_STATE_TRUE), IConditionMkII::RCR_NOT_RECTIFIED);
    EXPECT_TRUE(first->requests.empty());
    EXPECT_TRUE(second->requests.empty());
    EXPECT_EQ(priority, before);
    EXPECT_FALSE(actedOn);
}

// The paths are 12, 30, 30 and 90. The leaf at 90 would rank lowest but is unsupported and drops
// out, and of the two at 30 the earlier one wins.
TEST_F(ComplexConditions, OnlyTheFirstChildOfLowestPriorityIsAskedAndAlwaysSoftly) {
    auto high = Leaf(CONDITION_STATE_FALSE, Priority(FeaturePriority::kChangeable, 12));
    auto lowFirst = Leaf(CONDITION_STATE_FALSE, Priority(FeaturePriority::kChangeable, 30));
    auto lowSecond = Leaf(CONDITION_STATE_FALSE, Priority(FeaturePriority::kChangeable, 30));
    auto unsupportedLowest = Leaf(CONDITION_STATE_FALSE, Priority(FeaturePriority::kChangeable, 90));
    unsupportedLowest->unsupported = true;
    ComplexCondition condition = Combine({high, lowFirst, lowSecond, unsupportedLowest});

    EXPECT_EQ(Rectify(condition, CONDITION_STATE_TRUE), IConditionMkII::RCR_RECTIFIED);
    EXPECT_TRUE(high->requests.empty());
    EXPECT_THAT(lowFirst->requests, ElementsAre(CONDITION_STATE_TRUE));
    // The fixture asks with RECTIFY_FORCE, yet the leaf must see RECTIFY_SOFT: the caller's mode
    // is not handed down.
    EXPECT_THAT(lowFirst->modes, ElementsAre(IConditionMkII::RECTIFY_SOFT));
    EXPECT_TRUE(lowSecond->requests.empty());
    EXPECT_EQ(priority, Priority(FeaturePriority::kChangeable, 30));
}

// Path 40 ranks below 12, so the unsupported leaf supplies the natural priority even though a
// rectification would pass it over.
TEST_F(ComplexConditions, TheNaturalPrioritySearchCountsUnsupportedChildrenToo) {
    auto supported = Leaf();
    auto unsupported = Leaf();
    supported->naturalPriority = Priority(FeaturePriority::kChangeable, 12);
    unsupported->naturalPriority = Priority(FeaturePriority::kChangeable, 40);
    unsupported->unsupported = true;
    ComplexCondition condition = Combine({supported, unsupported});
    EXPECT_EQ(condition.GetLowestNaturalPriority(), Priority(FeaturePriority::kChangeable, 40));
    EXPECT_EQ(condition.GetLowestPriority(), supported->priority);
}

// The leaf at path 50 is asked in both rounds, and the head of the other leaf decides what it is
// asked. With two changeable children a forced false request is softened to false; with the other
// one fixed it is passed on as forced false.
TEST_F(ComplexConditions, ForcedFalseBecomesFalseOnceTwoChildrenAreChangeable) {
    struct Case {
        std::uint32_t secondHead;
        ConditionStateEnum asked;
    };
    for (const Case c : {Case{FeaturePriority::kChangeable, CONDITION_STATE_FALSE},
                         Case{FeaturePriority::kFixed, CONDITION_STATE_FORCED_FALSE}}) {
        auto lowest = Leaf(CONDITION_STATE_TRUE, Priority(FeaturePriority::kChangeable, 50));
        auto other = Leaf(CONDITION_STATE_TRUE, Priority(c.secondHead, 10));
        ComplexCondition condition = Combine({lowest, other});
        Rectify(condition, CONDITION_STATE_FORCED_FALSE);
        EXPECT_THAT(lowest->requests, ElementsAre(c.asked)) << "second head " << c.secondHead;
    }
}

// The empty second handle leaves one child. Its refusal is final after one request, unlike the
// repeated attempts with two children, and the child is still reported as the condition acted on.
TEST_F(ComplexConditions, ASingleChildThatCannotChangeIsAskedOnceAndNamed) {
    auto only = Leaf(CONDITION_STATE_FALSE);
    only->rectifyAnswer = IConditionMkII::RCR_NOT_RECTIFIED;
    ComplexCondition condition(OrvSharedPtr<IConditionMkII>(only), OrvSharedPtr<IConditionMkII>(), {});

    EXPECT_EQ(Rectify(condition, CONDITION_STATE_TRUE), IConditionMkII::RCR_NOT_RECTIFIED);
    EXPECT_EQ(only->requests.size(), 1u);
    EXPECT_EQ(actedOn, only);
}

// The first request is followed by kMaxFruitlessPasses more, as the leaf never reports a lower
// blocking priority. The leaf at path 10 is not tried instead, even after the last failure.
TEST_F(ComplexConditions, AChildThatKeepsFailingIsRetriedAFixedNumberOfTimes) {
    auto lowest = Leaf(CONDITION_STATE_FALSE, Priority(FeaturePriority::kChangeable, 50));
    auto other = Leaf(CONDITION_STATE_FALSE, Priority(FeaturePriority::kChangeable, 10));
    lowest->rectifyAnswer = IConditionMkII::RCR_NOT_RECTIFIED;
    ComplexCondition condition = Combine({lowest, other});

    EXPECT_EQ(Rectify(condition, CONDITION_STATE_TRUE), IConditionMkII::RCR_NOT_RECTIFIED);
    EXPECT_EQ(lowest->requests.size(), 1u + ComplexCondition::kMaxFruitlessPasses);
    EXPECT_TRUE(other->requests.empty());
    EXPECT_EQ(actedOn, lowest);
}

// A pass that finds a lower blocking priority is useful and does not count against the retries.
TEST_F(ComplexConditions, RetriesGoOnWhileTheBlockingPriorityKeepsFalling) {
    auto lowest = Leaf(CONDITION_STATE_FALSE, Priority(FeaturePriority::kChangeable, 50));
    auto other = Leaf(CONDITION_STATE_FALSE, Priority(FeaturePriority::kChangeable, 10));
    ComplexCondition condition = Combine({lowest, other});
    // One more than the limit, so the test would fail if useful passes were counted. The loop
    // scripts kUsefulPasses + 1 failures: the first blocks at path 40, and each later one is lower
    // by one step.
    constexpr std::uint32_t kUsefulPasses = ComplexCondition::kMaxFruitlessPasses + 1;
    for (std::uint32_t pass = 0; pass <= kUsefulPasses; ++pass) {
        lowest->answers.push_back(
            {IConditionMkII::RCR_NOT_RECTIFIED, Priority(FeaturePriority::kChangeable, 40 + pass)});
    }
    lowest->answers.push_back({IConditionMkII::RCR_RECTIFIED, {}});

    EXPECT_EQ(Rectify(condition, CONDITION_STATE_TRUE), IConditionMkII::RCR_RECTIFIED);
    // That is kUsefulPasses + 1 failures and one success. A limit on all repeats would stop after
    // 1 + kMaxFruitlessPasses requests, two short of this.
    EXPECT_EQ(lowest->requests.size(), kUsefulPasses + 2);
    EXPECT_TRUE(priority.IsEmpty());
    EXPECT_TRUE(other->requests.empty());
}

// The first request is blocked at path 40 and the second at the lower 41, which is progress. From
// then on each answer repeats 41, so kMaxFruitlessPasses further requests follow. The reported 41
// is the blocking priority, not the leaf's own 50.
TEST_F(ComplexConditions, AFailedRectificationReportsTheLowestPriorityThatBlockedIt) {
    auto lowest = Leaf(CONDITION_STATE_FALSE, Priority(FeaturePriority::kChangeable, 50));
    ComplexCondition condition =
        Combine({lowest, Leaf(CONDITION_STATE_FALSE, Priority(FeaturePriority::kChangeable, 10))});
    lowest->rectifyAnswer = IConditionMkII::RCR_NOT_RECTIFIED;
    lowest->answers = {{IConditionMkII::RCR_NOT_RECTIFIED, Priority(FeaturePriority::kChangeable, 40)},
                       {IConditionMkII::RCR_NOT_RECTIFIED, Priority(FeaturePriority::kChangeable, 41)}};
    lowest->blockingPriority = Priority(FeaturePriority::kChangeable, 41);

    EXPECT_EQ(Rectify(condition, CONDITION_STATE_TRUE), IConditionMkII::RCR_NOT_RECTIFIED);
    EXPECT_EQ(priority, Priority(FeaturePriority::kChangeable, 41));
    EXPECT_EQ(lowest->requests.size(), 2u + ComplexCondition::kMaxFruitlessPasses);
}

TEST_F(ComplexConditions, TheDebugTextListsTheChildrenThenTheOptions) {
    EXPECT_EQ(
        std::wstring(Combine({Leaf(), Leaf()}, ComplexConditionOptions::CHANGE_ALL).GetDebugDisplayString().c_str()),
        L"Complex condition (2): leaf leaf  Complex Opts: CHANGE_ALL");
}

TEST_F(ComplexConditions, ChangeAllAndAComplexTargetNeverRectify) {
    auto leaf = Leaf(CONDITION_STATE_FALSE);
    ComplexCondition changeAll = Combine({leaf, Leaf()}, ComplexConditionOptions::CHANGE_ALL);
    for (const ConditionStateEnum requested : {CONDITION_STATE_TRUE, CONDITION_STATE_NOT_APPLICABLE}) {
        EXPECT_EQ(Rectify(changeAll, requested), IConditionMkII::RCR_NOT_RECTIFIED);
    }
    EXPECT_TRUE(leaf->requests.empty());

    // Default options start out implicit. Specializing as a target makes them explicit, and from
    // then on the condition refuses without asking a leaf; specializing as a trigger leaves them
    // implicit.
    ComplexCondition target = Combine({leaf, Leaf()});
    std::size_t position = 0;
    target.Specialize(nullptr, {}, position, false);
    EXPECT_EQ(position, 2u);
    EXPECT_FALSE(target.GetOptions().IsImplicit());
    EXPECT_EQ(Rectify(target, CONDITION_STATE_TRUE), IConditionMkII::RCR_NOT_RECTIFIED);
    EXPECT_TRUE(leaf->requests.empty());

    ComplexCondition trigger = Combine({leaf, Leaf()});
    position = 0;
    trigger.Specialize(nullptr, {}, position, true);
    EXPECT_TRUE(trigger.GetOptions().IsImplicit());
    EXPECT_TRUE(leaf->specializedAsTrigger);
}

// The worst child decides the executable state: unsupported values outweigh executable, an
// unsupported feature outweighs those, and invalid outweighs both. Settings from earlier steps
// stay in force, so the last of these checks pits an invalid second child against an unsupported
// first one.
TEST_F(ComplexConditions, ExecutableStateAndChangeSumUpTheChildren) {
    auto first = Leaf();
    auto second = Leaf();
    ComplexCondition condition = Combine({first, second});

    second->executable = IConditionMkII::CES_EXECUTABLE_VALUES_UNSUPPORTED;
    EXPECT_EQ(condition.GetConditionExecutableState(), IConditionMkII::CES_EXECUTABLE_VALUES_UNSUPPORTED);
    first->executable = IConditionMkII::CES_EXECUTABLE_FEATURE_UNSUPPORTED;
    EXPECT_EQ(condition.GetConditionExecutableState(), IConditionMkII::CES_EXECUTABLE_FEATURE_UNSUPPORTED);
    second->executable = IConditionMkII::CES_INVALID_VALUES_UNSUPPORTED;
    EXPECT_EQ(condition.GetConditionExecutableState(), IConditionMkII::CES_INVALID_VALUES_UNSUPPORTED);

    EXPECT_EQ(condition.IsValueChanged(), IConditionMkII::VC_UNCHANGED);
    first->change = IConditionMkII::VC_CHANGED;
    EXPECT_EQ(condition.IsValueChanged(), IConditionMkII::VC_PARTLY_CHANGED);
    second->change = IConditionMkII::VC_CHANGED;
    EXPECT_EQ(condition.IsValueChanged(), IConditionMkII::VC_CHANGED);
}

TEST_F(ComplexConditions, EqualityComparesChildrenAndWhetherOptionsAreImplicit) {
    auto a = Leaf();
    auto b = Leaf();
    ComplexCondition implicit = Combine({a, b});
    EXPECT_TRUE(implicit.IsEqual(Combine({a, b})));
    // The way of changing is the same as in the default; what differs is that it was given
    // explicitly.
    EXPECT_FALSE(implicit.IsEqual(Combine({a, b}, ComplexConditionOptions::CHANGE_LOWEST_PRIORITY)));
    EXPECT_FALSE(implicit.IsEqual(Combine({b, a})));
    EXPECT_FALSE(implicit.IsEqual(Combine({a})));
}

// Joining a complex condition with a third handle must add a child and not a nested level. An
// empty handle adds nothing, so with one real operand the result is that operand itself, with no
// complex condition around it.
TEST_F(ComplexConditions, CombiningFlattensAndSkipsEmptyHandles) {
    auto a = Leaf();
    auto b = Leaf();
    auto c = Leaf();
    const Condition ab = Condition(OrvSharedPtr<IConditionMkII>(a)) | Condition(OrvSharedPtr<IConditionMkII>(b));
    const Condition abc = ab | Condition(OrvSharedPtr<IConditionMkII>(c));
    ASSERT_TRUE(abc.GetICondition()->IsDerivedClass(IConditionMkII::DC_COMPLEX_CONDITION));
    EXPECT_THAT(static_cast<const ComplexCondition&>(*abc.GetICondition()).GetChildren(), ElementsAre(a, b, c));

    const Condition single = Condition() | Condition(OrvSharedPtr<IConditionMkII>(a));
    EXPECT_EQ(single.GetICondition(), a);
    EXPECT_TRUE((Condition() | Condition()).IsEmpty());

    // A condition combined with a handle takes part as a clone of itself.
    const Condition fromCondition = *a | Condition(OrvSharedPtr<IConditionMkII>(b));
    EXPECT_THAT(static_cast<const ComplexCondition&>(*fromCondition.GetICondition()).GetChildren(),
                ElementsAre(testing::Ne(a), b));

    // The form that takes conditions by reference clones leaves but shares the children of a complex operand.
    const ComplexCondition byReference(*ab.GetICondition(), *c, {});
    EXPECT_THAT(byReference.GetChildren(), ElementsAre(a, b, testing::Ne(c)));
}

}  // namespace
}  // namespace orvane
