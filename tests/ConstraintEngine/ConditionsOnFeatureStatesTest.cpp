/*
 * Checks how conditions behave once bound to the feature states of an engine running on the
 * example printer: whether they can be executed, what they evaluate to, what rectifying them
 * changes, and which option treatments and operands they hold. A test builds a Condition and
 * passes it to Bind or Constrain, which initialise it against the engine, collect the features it
 * represents, make a constraint from the first state of each, and give back the constraint or its
 * trigger. The fixture's constructor fills in the job and starts the engine first. Constraints
 * pile up in the fixture, which keeps the returned references valid for the whole test, and
 * Rectify acts for the newest one.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/HostFixture.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/ConditionOperandSharing.h"
#include "orvane/ConstraintEngine/Conditions/DisableCondition.h"
#include "orvane/ConstraintEngine/Conditions/SimpleCondition.h"
#include "orvane/ConstraintEngine/Conditions/SingleValueCondition.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Services/ConstraintEngineMkIIHost.h"

namespace orvane {
namespace {

/// Conditions bound, as a constraint binds them, to the feature states of the example printer's current settings:
/// one copy, one-sided, collated, finishings "none".
class ConditionsOnFeatureStates : public HostFixture {
protected:
    // The job's values are set and announced before the engine is built, so Initialize starts from
    // a job that already has them. The host wrapper is made before the engine because the engine's
    // constructor takes it.
    ConditionsOnFeatureStates() {
        // The printer's start-up completes only the required features (the sides); the rest of this job is the
        // user's.
        Host().GetIntegerFeature(FEAT_COPIES).SetValue(1);
        Host().GetOptionFeature(FEAT_COLLATION).SetValue(VAL_COLLATED);
        // Finishings are a list, so an item is created first and the value goes into that item.
        Host().GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(VAL_FIN_NONE);
        Host().NotifyObservers();
        m_engineHost = MakeShared<ConstraintEngineMkIIHost>(Host());
        m_engine = MakeShared<ConstraintEngineMkII>(m_engineHost);
        m_engine->Initialize();
    }

    /// The trigger of a new constraint, specialised to the first state of each feature; the target is `target`.
    IConditionMkII& Bind(const Condition& trigger,
                         const Condition& target = Condition(FEAT_COLLATION, EQUAL_TO, VAL_COLLATED)) {
        // The result is the trigger held by the constraint, not `trigger` itself. Callers can
        // therefore pass a temporary Condition and go on using the reference, and can compare the
        // constraint's copy with the original.
        return Constrain(*trigger.GetICondition(), *target.GetICondition()).GetTriggerCondition();
    }

    // Both conditions are initialised against the engine before they are asked for their features.
    // The trigger and then the target add to the same collection, and the constraint gets one
    // state for each feature in it.
    ConstraintMkII& Constrain(IConditionMkII& trigger, IConditionMkII& target,
                              const ConstraintMkIIOptions& options = ConstraintMkIIOptions()) {
        trigger.Initialize(m_engine.get(), OBSERVER_PRIORITY_CONSTRAINTS);
        target.Initialize(m_engine.get(), OBSERVER_PRIORITY_CONSTRAINTS);
        RepresentedFeatures features;
        trigger.GetRepresentedFeatures(features);
        target.GetRepresentedFeatures(features);
        VecShpFeatInfoType states;
        for (const RepresentedFeature& feature : features) {
            // The next line takes front(), which needs at least one state. The fatal ASSERT form
            // cannot be used in a function that returns a value.
            EXPECT_FALSE(feature.states.empty());
            states.push_back(feature.states.front());
        }
        // The vector holds shared pointers, so when it grows only the pointers move and references
        // handed out earlier stay valid.
        m_constraints.push_back(MakeShared<ConstraintMkII>(*m_engine, trigger, target, options, L"", L"", L"", states));
        return *m_constraints.back();
    }

    // The cast is unchecked, so the condition must be a SimpleCondition. The state is returned by
    // reference and changes through it are seen by the condition too.
    static FeatureInfo& StateOf(IConditionMkII& condition) {
        return *static_cast<SimpleCondition&>(condition).GetFeatureInfo();
    }

    // Asks the condition to reach `requested` on behalf of the constraint made last, so call it
    // before binding another condition. The priority and the condition acted on are output
    // arguments that these tests do not look at.
    IConditionMkII::RectifyConditionResultEnum Rectify(IConditionMkII& condition, ConditionStateEnum requested) {
        FeaturePriority priority;
        OrvSharedPtr<IConditionMkII> actedOn;
        return condition.AttemptToRectifyCondition(requested, m_constraints.back().get(), false,
                                                   IConditionMkII::RECTIFY_FORCE, priority, actedOn);
    }

    ConstraintEngineMkII& Engine() { return *m_engine; }

private:
    // Members are destroyed in reverse order: the constraints go before the engine they were built
    // on, and the engine before its host.
    OrvSharedPtr<ConstraintEngineMkIIHost> m_engineHost;
    OrvSharedPtr<ConstraintEngineMkII> m_engine;
    std::vector<OrvSharedPtr<ConstraintMkII>> m_constraints;
};

// A mismatch between the kind of operand and the kind of feature is reported as an unsupported
// feature, not as unsupported values. For example, copies greater than 1 can be executed, but
// copies greater than an option cannot. The unspecified value is the exception among operands: an
// option feature accepts it.
TEST_F(ConditionsOnFeatureStates, AnOperandOfAnotherKindThanItsFeatureCannotBeExecuted) {
    struct Case {
        const char* name;
        Condition condition;
        IConditionMkII::ConditionExecutableStateEnum executable;
    };
    const Case cases[] = {
        {"option", Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED), IConditionMkII::CES_EXECUTABLE},
        {"number for an option", Condition(FEAT_SIDES_IMAGED, EQUAL_TO, 2),
         IConditionMkII::CES_INVALID_FEATURE_UNSUPPORTED},
        {"unspecified for an option", Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, VAL_UNSPECIFIED),
         IConditionMkII::CES_EXECUTABLE},
        {"number", Condition(FEAT_COPIES, GREATER_THAN, 1), IConditionMkII::CES_EXECUTABLE},
        {"option for a number", Condition(FEAT_COPIES, GREATER_THAN, VAL_SIDES_ONE_SIDED),
         IConditionMkII::CES_INVALID_FEATURE_UNSUPPORTED},
        {"number for a text", Condition(FEAT_JOB_NAME, EQUAL_TO, 2), IConditionMkII::CES_INVALID_FEATURE_UNSUPPORTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IConditionMkII& condition = Bind(c.condition);
        EXPECT_EQ(condition.GetConditionExecutableState(), c.executable);
        // No case states a treatment for unsupported features, so even the conditions that cannot
        // be executed carry no forced result.
        EXPECT_EQ(condition.GetConditionEvaluationOverrideEnum(), IConditionMkII::CEO_NONE);
    }
}

TEST_F(ConditionsOnFeatureStates, SingleAndMultiValueConditionsReadTheCurrentSettings) {
    // The set contains the current value, one-sided, so equality with the set is true and
    // inequality is false.
    const ValSet oneOrLongEdge{VAL_SIDES_ONE_SIDED, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE};
    struct Case {
        const char* name;
        Condition condition;
        ConditionStateEnum state;
        /// A set that an equality can take none of involves only unsupported values: an empty one, or any set for a
        /// feature without options.
        IConditionMkII::ConditionExecutableStateEnum executable = IConditionMkII::CES_EXECUTABLE;
    };
    // With copies at 1, "above 1" is false and "below 2" is true. Nothing can equal a member of an
    // empty set, so that equality is forced false and cannot be executed, while the inequality is
    // forced true and can. A set compared with a number evaluates to true and yet cannot be
    // executed, so the two answers have to be checked separately.
    const Case cases[] = {
        {"sides equal to its value", Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED), CONDITION_STATE_TRUE},
        {"sides equal to another", Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE),
         CONDITION_STATE_FALSE},
        {"copies above one", Condition(FEAT_COPIES, GREATER_THAN, 1), CONDITION_STATE_FALSE},
        {"copies below two", Condition(FEAT_COPIES, LESS_THAN, 2), CONDITION_STATE_TRUE},
        {"sides one of a set", Condition(FEAT_SIDES_IMAGED, EQUAL_TO, oneOrLongEdge), CONDITION_STATE_TRUE},
        {"sides none of a set", Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, oneOrLongEdge), CONDITION_STATE_FALSE},
        {"sides equal to no value", Condition(FEAT_SIDES_IMAGED, EQUAL_TO, ValSet{}), CONDITION_STATE_FORCED_FALSE,
         IConditionMkII::CES_INVALID_VALUES_UNSUPPORTED},
        {"sides unequal to no value", Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, ValSet{}),
         CONDITION_STATE_FORCED_TRUE},
        {"a set for a number", Condition(FEAT_COPIES, EQUAL_TO, oneOrLongEdge), CONDITION_STATE_TRUE,
         IConditionMkII::CES_INVALID_VALUES_UNSUPPORTED},
        {"finishings contain none", Condition(FEAT_FINISHINGS, CONTAINS, ValSet{VAL_FIN_NONE}), CONDITION_STATE_TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IConditionMkII& condition = Bind(c.condition);
        EXPECT_EQ(condition.GetConditionExecutableState(), c.executable);
        EXPECT_EQ(condition.EvaluateCondition(), c.state);
    }
}

// The condition evaluates to true, so asking for false would seem to call for a change. Rectifying
// reports success and the copies stay at 1.
TEST_F(ConditionsOnFeatureStates, ASetForANumberNeverChangesIt) {
    IConditionMkII& condition = Bind(Condition(FEAT_COPIES, EQUAL_TO, ValSet{VAL_SIDES_ONE_SIDED}));
    EXPECT_EQ(Rectify(condition, CONDITION_STATE_FALSE), IConditionMkII::RCR_RECTIFIED);
    // Starting from 0, a value different from the expected 1, means a read that stored nothing
    // would fail the check below.
    std::int32_t copies = 0;
    Current().GetIntegerValue(FEAT_COPIES, copies);
    EXPECT_EQ(copies, 1);
}

// Equality with a set holding just the unspecified value means "finishings are absent". Forcing
// that false says they must be present, which shows up as the feature becoming required while it
// stays supported.
TEST_F(ConditionsOnFeatureStates, ARestrictionThatFinishingsBePresentMakesThemRequired) {
    IConditionMkII& absent = Bind(Condition(FEAT_FINISHINGS, EQUAL_TO, ValSet{VAL_UNSPECIFIED}));
    FeatureInfo& state = StateOf(absent);
    ASSERT_TRUE(state.IsSupported());

    EXPECT_EQ(Rectify(absent, CONDITION_STATE_FORCED_FALSE), IConditionMkII::RCR_RECTIFIED);
    // Support was already asked for above, so the cached answers are dropped and both checks below
    // look at the state after the restriction.
    state.ClearCachedStates();
    EXPECT_TRUE(state.IsSupported());
    EXPECT_TRUE(state.IsRequired());
}

// The same condition as in the test before, forced the other way: if absence must hold, the
// feature stops being supported.
TEST_F(ConditionsOnFeatureStates, ARestrictionThatFinishingsBeAbsentRemovesThem) {
    IConditionMkII& absent = Bind(Condition(FEAT_FINISHINGS, EQUAL_TO, ValSet{VAL_UNSPECIFIED}));
    FeatureInfo& state = StateOf(absent);
    ASSERT_TRUE(state.IsSupported());

    EXPECT_EQ(Rectify(absent, CONDITION_STATE_FORCED_TRUE), IConditionMkII::RCR_RECTIFIED);
    // Read without clearing cached states, although support was asked for before the
    // rectification, so the removal itself has to make the new answer visible.
    EXPECT_FALSE(state.IsSupported());
}

// A disable target evaluates to whether its disabling is on record, not to a comparison with the
// current setting. It starts false, turns true once rectified to true, and turns false again when
// rectified to not applicable.
TEST_F(ConditionsOnFeatureStates, ADisableTargetHoldsWhileItsRecordStands) {
    Condition trigger(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED);
    DisableCondition disable(FEAT_COLLATION, SET_INCLUDE, ValSet{});
    // What a definition with a disable target and no disable behaviour of its own is given: the whole control.
    ConstraintMkII& constraint = Constrain(*trigger.GetICondition(), disable,
                                           ConstraintMkIIOptions(ConstraintMkIIOptions::DBE_DISABLE_CONTROLS));
    // The target is taken from the constraint, since that is the bound condition whose record
    // changes; `disable` is just what it was made from.
    IConditionMkII& target = constraint.GetTargetCondition();
    ASSERT_TRUE(target.IsDerivedClass(IConditionMkII::DC_DISABLE_CONDITION));
    EXPECT_TRUE(target.AreFeaturesApplicable());
    EXPECT_EQ(target.GetConditionExecutableState(), IConditionMkII::CES_EXECUTABLE);

    EXPECT_EQ(target.EvaluateCondition(), CONDITION_STATE_FALSE);
    EXPECT_EQ(Rectify(target, CONDITION_STATE_TRUE), IConditionMkII::RCR_RECTIFIED);
    EXPECT_EQ(target.EvaluateCondition(), CONDITION_STATE_TRUE);
    // Not applicable is the request that withdraws the record; the evaluation below returns to its
    // starting value.
    EXPECT_EQ(Rectify(target, CONDITION_STATE_NOT_APPLICABLE), IConditionMkII::RCR_RECTIFIED);
    EXPECT_EQ(target.EvaluateCondition(), CONDITION_STATE_FALSE);
    // The set is empty, so the text ends right after the operator and its trailing space.
    EXPECT_THAT(std::wstring(target.GetDebugDisplayString().c_str()), testing::EndsWith(L" IN_SET "));
}

// A feature inside a list is named without an item index, but its state needs one. With no
// exception pages in the job, a single state is still returned and its identifier carries index 0,
// so a constraint has something to bind to.
TEST_F(ConditionsOnFeatureStates, AFeatureInsideAListStandsForItsFirstItemAtLeast) {
    ConstrainableFeature exceptionMedia(FeatureId(FEAT_MEDIA_TYPE),
                                        SettingIdentifier(FEAT_PAGE_EXCEPTION, FEAT_MEDIA_COL));
    exceptionMedia.Initialize(&Engine());
    // Both treatments of an unsupported feature must give the same single state.
    for (const auto treatment : {ConditionOptions::CONDITION_INVALID_IF_FEATURE_UNSUPPORTED,
                                 ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED}) {
        SCOPED_TRACE(treatment);
        VecShpFeatInfoType states;
        exceptionMedia.GetAllRepresentedFeatures(states, treatment);
        // Fatal on failure, because states[0] is read next.
        ASSERT_EQ(states.size(), 1u);  // The job has no exception pages.
        EXPECT_EQ(states[0]->GetSettingIdentifier(),
                  SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE));
    }

    // For contrast, a feature outside any list is represented by one state with its own plain
    // identifier and no index.
    ConstrainableFeature copies(FEAT_COPIES);
    copies.Initialize(&Engine());
    VecShpFeatInfoType states;
    copies.GetAllRepresentedFeatures(states, ConditionOptions::CONDITION_INVALID_IF_FEATURE_UNSUPPORTED);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]->GetSettingIdentifier(), SettingIdentifier(FEAT_COPIES));
}

// A treatment that is not stated follows from the operator: equality takes "and the value is not
// unspecified", inequality takes "or the value is unspecified". A stated one wins, as in the third
// case, where an inequality keeps the treatment that equality would get by default.
TEST_F(ConditionsOnFeatureStates, EachConstraintsCopyTakesItsTreatmentOfUnspecifiedAndTheOriginalKeepsNone) {
    using Treatment = ConditionOptions::TreatmentOfUnspecifiedEnum;
    struct Case {
        const char* name;
        Condition condition;
        Treatment treatment;
    };
    const Case cases[] = {
        {"equal to an option", Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED),
         ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED},
        {"not equal to an option", Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, VAL_SIDES_ONE_SIDED),
         ConditionOptions::OR_VALUE_IS_UNSPECIFIED},
        {"stated",
         Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, VAL_SIDES_ONE_SIDED,
                   ConditionOptions(ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED)),
         ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED},
        {"options beyond a treatment of unspecified, which the original keeps as they were",
         Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED,
                   ConditionOptions(ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED)),
         ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& original = static_cast<const SimpleCondition&>(*c.condition.GetICondition());
        // Read before the first binding, so that the last check of the loop can tell whether
        // binding altered the original.
        const OrvSharedPtr<Treatment> stated = original.GetConditionOptions().GetTreatmentOfUnspecified();
        // Binding twice shows that the second copy gets the same treatment as the first, whatever
        // the first binding did.
        for (int copy = 0; copy < 2; ++copy) {
            const auto& bound = static_cast<const SimpleCondition&>(Bind(c.condition));
            ASSERT_TRUE(bound.GetConditionOptions().GetTreatmentOfUnspecified());
            EXPECT_EQ(*bound.GetConditionOptions().GetTreatmentOfUnspecified(), c.treatment);
        }
        EXPECT_EQ(original.GetConditionOptions().GetTreatmentOfUnspecified(), stated);
    }
}

/// Options of a caller's own class; a copy that takes a treatment of unspecified keeps the class.
class MarkedOptions final : public ConditionOptions {
public:
    // Copying through the base class would cut the object down to a ConditionOptions; overriding
    // Clone makes the copy a MarkedOptions again.
    std::unique_ptr<ConditionOptions> Clone() const override { return std::make_unique<MarkedOptions>(*this); }
};

// The marked options state no treatment, so binding the inequality has to add one to the
// constraint's copy. The dynamic casts show that adding it did not replace the options by a plain
// ConditionOptions, and the last check that the original still has none.
TEST_F(ConditionsOnFeatureStates, AConstraintsCopyThatTakesATreatmentKeepsTheClassOfItsOptions) {
    const Condition condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, VAL_SIDES_ONE_SIDED, MarkedOptions());
    const auto& bound = static_cast<const SimpleCondition&>(Bind(condition));
    ASSERT_TRUE(bound.GetConditionOptions().GetTreatmentOfUnspecified());
    EXPECT_EQ(*bound.GetConditionOptions().GetTreatmentOfUnspecified(), ConditionOptions::OR_VALUE_IS_UNSPECIFIED);
    EXPECT_NE(dynamic_cast<const MarkedOptions*>(&bound.GetConditionOptions()), nullptr);
    const auto& original = static_cast<const SimpleCondition&>(*condition.GetICondition());
    EXPECT_NE(dynamic_cast<const MarkedOptions*>(&original.GetConditionOptions()), nullptr);
    EXPECT_FALSE(original.GetConditionOptions().GetTreatmentOfUnspecified());
}

TEST_F(ConditionsOnFeatureStates, ConditionsOnOneOptionShareItsValueOnceBound) {
    // Returns a bare address for comparison. The fixture keeps the constraint made by Bind, so the
    // operand stays alive and its address cannot be reused by a later one.
    const auto value = [this](const Condition& condition) {
        return static_cast<const SingleValueCondition&>(Bind(condition)).GetValue().get();
    };
    const AttributeValue* oneSided = value(Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED));
    EXPECT_EQ(value(Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, VAL_SIDES_ONE_SIDED)), oneSided);
    // Sharing depends on the option and not on the feature: another value of the same feature has
    // its own operand.
    EXPECT_NE(value(Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE)), oneSided);
    EXPECT_TRUE(value(Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED))
                    ->IsEqual(OptionValue(ValueId(VAL_SIDES_ONE_SIDED))));
}

/// The operand a condition compares with; the same pointer for two conditions means one shared count.
const AttributeValue* OperandOf(const IConditionMkII& condition) {
    // The cast is unchecked, so the condition must be a SingleValueCondition. The pointer does not
    // own the operand and is good only while some condition holds it.
    return static_cast<const SingleValueCondition&>(condition).GetValue().get();
}

TEST_F(ConditionsOnFeatureStates, ConditionsBuiltOnOneOptionShareItsValueOnlyWhileASharingScopeIsOpen) {
    // For a temporary Condition the pointer is valid until the end of the full expression, so each
    // such comparison is made within one statement.
    const auto value = [](const Condition& condition) { return OperandOf(*condition.GetICondition()); };
    const Condition before(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED);
    EXPECT_NE(value(Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, VAL_SIDES_ONE_SIDED)), value(before));
    const AttributeValue* shared = nullptr;
    {
        const ConditionOperandSharing sharing;
        // A named condition keeps the shared operand alive for the rest of the scope, so the later
        // comparisons with `shared` are against a live object.
        const Condition first(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED);
        shared = value(first);
        EXPECT_EQ(value(Condition(FEAT_SIDES_IMAGED, NOT_EQUAL_TO, VAL_SIDES_ONE_SIDED)), shared);
        {
            // A nested scope starts afresh: the same option gets an operand different from the
            // outer scope's.
            const ConditionOperandSharing inner;
            EXPECT_NE(value(Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED)), shared);
        }
        // Closing the inner scope brings the outer one back, with the operand it already held.
        EXPECT_EQ(value(Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED)), shared);
    }
    const Condition after(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED);
    EXPECT_NE(value(after), value(before));
    // Without sharing the operands are separate objects but still equal in value.
    EXPECT_TRUE(value(after)->IsEqual(*value(before)));
}

// The first host's engine has started; a condition built for it afterwards and a second printer built on the same
// thread must not share a count, for the two may then be used on two threads at once.
TEST_F(ConditionsOnFeatureStates, NoOperandIsSharedBetweenTwoHostsBuiltOnOneThread) {
    // Kept alive to the end of the test, so that its operand's address cannot be given to one of
    // the second printer's operands and look like sharing.
    const Condition firstHosts(ConstrainableFeature(SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE)), EQUAL_TO,
                               VAL_MEDIA_TYPE_ENVELOPE);
    example::OfficePrinterHost second;
    const auto& definitions = static_cast<ConstraintEngineMkII&>(second.GetConstraintsIntegrator()).GetDefinitions();
    const AttributeValue* const firstHostsOperand = OperandOf(*firstHosts.GetICondition());
    int onEnvelopes = 0;
    int sharedWithTheFirstHost = 0;
    for (const auto& definition : definitions) {
        for (const auto* condition :
             {definition->GetTriggerCondition().get(), definition->GetTargetCondition().get()}) {
            // A definition's condition may be of another class; the cast then gives null, as it
            // does for a null pointer, and the condition is skipped.
            const auto* single = dynamic_cast<const SingleValueCondition*>(condition);
            if (single != nullptr && single->GetValue()->IsEqual(OptionValue(ValueId(VAL_MEDIA_TYPE_ENVELOPE)))) {
                ++onEnvelopes;
                sharedWithTheFirstHost += OperandOf(*single) == firstHostsOperand ? 1 : 0;
            }
        }
    }
    // The zero expected below would prove nothing if the second printer had no condition on
    // envelopes, so at least one must have been found.
    ASSERT_GT(onEnvelopes, 0);
    EXPECT_EQ(sharedWithTheFirstHost, 0);
}

}  // namespace
}  // namespace orvane
