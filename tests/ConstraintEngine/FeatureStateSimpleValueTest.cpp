/*
 * Runs one set of typed tests over four feature states that hold a single plain value (boolean,
 * bytes, date-time, string), then a few tests of the boolean state alone. A traits struct per kind
 * supplies the state class, the feature and sample values, and the fixture builds a state from it
 * on the fake host and engine it inherits. Tests fill the host's tables, ask the state to compare,
 * record or pick values, and check the answer, the host's log or the blocking priority. Because
 * the state caches what it reads, a table changed after first use needs the matching cache cleared
 * or a new state built.
 */
#include <type_traits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/FeatureStateFakes.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/FeatureState/BooleanFeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/SimpleValueFeatureInfo.h"

namespace orvane::testing_states {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Options = ConstraintMkIIOptions;
using Value = FeatureInfo::Value;

template <typename ValueClass, typename Content>
Value Make(Content content) {
    // The content is taken by value and moved into the new object, and the result is returned as
    // the base pointer type, so all kinds can share the same test bodies.
    return Value(MakeShared<ValueClass>(std::move(content)));
}

UtcTime At(std::int64_t seconds) {
    return UtcTime::FromSecondsSinceEpoch(seconds);
}

/// The present moment while a test runs.
constexpr std::int64_t kNow = 1'700'000'000;

// Per kind: a feature, two values that the kind tells apart, the specified value with empty contents, and the first
// value the kind offers that is not "unspecified" (none for date-times).

struct Booleans {
    using State = BooleanFeatureInfo;
    static constexpr tagFeatureEnum kFeature = FEAT_ACCESS_AND_VERIFICATION;
    static Value A() { return Make<BooleanValue>(true); }
    static Value B() { return Make<BooleanValue>(false); }
    // The empty contents equal B() here, so tests that need something different from empty use
    // A(), which must differ from Empty() in every kind.
    static Value Empty() { return Make<BooleanValue>(false); }
    static Value FirstOffered() { return A(); }
};
struct Bytes {
    using State = BytesFeatureInfo;
    static constexpr tagFeatureEnum kFeature = FEAT_ENCRYPTION_SALT;
    // The pair differs only by a trailing zero byte, so an equality that looked at the common
    // prefix alone would fail the tests.
    static Value A() { return Make<BytesValue>(ByteBuffer{1, 2}); }
    /// The same bytes and one more.
    static Value B() { return Make<BytesValue>(ByteBuffer{1, 2, 0}); }
    static Value Empty() { return Make<BytesValue>(ByteBuffer()); }
    static Value FirstOffered() { return Empty(); }
};
struct DateTimes {
    using State = DateTimeFeatureInfo;
    static constexpr tagFeatureEnum kFeature = FEAT_JOB_HOLD_UNTIL_TIME;
    // Both moments lie far from kNow, so neither can be mistaken for the value built empty.
    static Value A() { return Make<DateTimeValue>(At(1000)); }
    static Value B() { return Make<DateTimeValue>(At(2000)); }
    /// A moment built empty is the present one.
    static Value Empty() { return Make<DateTimeValue>(At(kNow)); }
    // Null tells ExpectSame that no candidate may be offered at all.
    static Value FirstOffered() { return nullptr; }
};
struct Strings {
    using State = StringFeatureInfo;
    static constexpr tagFeatureEnum kFeature = FEAT_FILENAME;
    static Value A() { return Make<StringValue>(CXString(L"a")); }
    /// Texts compare with their case.
    static Value B() { return Make<StringValue>(CXString(L"A")); }
    static Value Empty() { return Make<StringValue>(CXString()); }
    static Value FirstOffered() { return Empty(); }
};

// The first feature named in every rule built here. No test gives it a value; the conditions are
// passed to the state as already decided.
const SettingIdentifier kOther = FEAT_SIDES_IMAGED;

// The base class depends on the kind, so typed test bodies must reach inherited members through
// "this->".
template <typename Kind>
class SimpleValueState : public FeatureStateFixture {
protected:
    using State = typename Kind::State;

    SimpleValueState() {
        // User changes are closed before the queued constraints run, and both happen before any
        // test body, so each test starts from the same phase of the host.
        host->StopTakingInUserChanges();
        host->RunQueuedConstraints(OBSERVER_PRIORITY_CONSTRAINTS);
    }
    // The clock is shared by the whole process; without this, later tests would keep reading kNow.
    ~SimpleValueState() override { UtcTime::SetClock(m_clock); }

    void SetCurrent(const Value& value) {
        // The host gets its own copy, so the caller's value stays independent of what is stored.
        // The value is dereferenced and must not be null.
        host->values[kSetting] = OrvSharedPtr<AttributeValue>(value->Clone());
        // Without this, a second call within one test would leave comparisons running against the
        // earlier value.
        state->ClearCachedCurrentValue();
    }

    ComparisonResultEnum Evaluate(tagComparisonEnum comparison, const Value& operand,
                                  const ConditionOptions& options = {}) {
        return state->EvaluateComparison(comparison, operand, options);
    }

    /// Records what a satisfied target asks, as a restriction or a default restriction.
    void Record(tagComparisonEnum comparison, const Value& operand, const ConstraintMkIIOptions& options = {}) {
        // The vector keeps the rule alive, because the state is handed only a raw pointer and
        // consults the restriction in later calls.
        rules.push_back(MakeRule(kOther, kSetting, options));
        // The first flag asks for recording; tests that want the value written pass false there.
        // The second flag is the one that forces a write.
        state->AttemptToRectifyComparison(CONDITION_STATE_TRUE, comparison, operand, ConditionOptions(),
                                          rules.back().get(), true, false, false, blocking);
    }

    /// What the kind offers when every other candidate has failed, or null.
    Value Offered(tagComparisonEnum comparison, const Value& operand, const ConditionOptions& options = {}) {
        Value chosen;
        const CandidateTestEnum code = state->TryEveryValue(operand, comparison, options, chosen, true);
        // Ties the two results together: a value comes back exactly when the code says accepted.
        // This must be an EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(code == CANDIDATE_ACCEPTED, chosen != nullptr);
        return chosen;
    }

    static void ExpectSame(const Value& actual, const Value& expected) {
        if (!expected) {
            EXPECT_FALSE(actual);
            return;
        }
        // Guards the dereference below. It leaves only this helper, so the calling test carries on
        // after the failure.
        ASSERT_TRUE(actual);
        EXPECT_TRUE(actual->IsEqual(*expected)) << actual->GetDumpDisplayString(false).ToUtf8();
    }

    // Installs the fixed clock and keeps the former one for the destructor. It is declared before
    // the state, so the state is already built under the fixed time.
    const UtcTime::Clock m_clock = UtcTime::SetClock([] { return kNow; });
    const SettingIdentifier kSetting = Kind::kFeature;
    OrvSharedPtr<State> state = MakeShared<State>(kSetting, engine);
    std::vector<Rule> rules;
    // Filled in by a failed attempt with the priority of the restriction that stood in the way.
    FeaturePriority blocking;
};

using Kinds = testing::Types<Booleans, Bytes, DateTimes, Strings>;
// Each typed test runs once per listed kind. A new kind needs a struct with the same members as
// the others and an entry in the list.
TYPED_TEST_SUITE(SimpleValueState, Kinds);

TYPED_TEST(SimpleValueState, ComparesValuesByTheKindsEqualityOnly) {
    const auto A = TypeParam::A;
    const auto B = TypeParam::B;
    this->SetCurrent(A());
    EXPECT_EQ(this->Evaluate(EQUAL_TO, A()), COMPARISON_HOLDS);
    EXPECT_EQ(this->Evaluate(EQUAL_TO, B()), COMPARISON_FAILS);
    EXPECT_EQ(this->Evaluate(NOT_EQUAL_TO, B()), COMPARISON_HOLDS);
    EXPECT_EQ(this->Evaluate(NOT_EQUAL_TO, A()), COMPARISON_FAILS);
    // The kinds have no order here, however their values could be ordered.
    EXPECT_EQ(this->Evaluate(LESS_THAN, B()), COMPARISON_HOLDS);
    // The current value is A() itself, yet "greater than A()" holds: an ordering comparison does
    // not tell values apart here.
    EXPECT_EQ(this->Evaluate(GREATER_THAN, A()), COMPARISON_HOLDS);
    EXPECT_EQ(this->Evaluate(EQUAL_TO, this->Option(VAL_UNSPECIFIED)), COMPARISON_FAILS);

    // No operand counts as the empty contents.
    this->SetCurrent(TypeParam::Empty());
    // For date-times this relies on the fixed clock: the stored moment and the one built for the
    // missing operand are both kNow.
    EXPECT_EQ(this->Evaluate(EQUAL_TO, nullptr), COMPARISON_HOLDS);
    EXPECT_EQ(this->Evaluate(EQUAL_TO, A()), COMPARISON_FAILS);

    // The feature is marked before a new state is built, so no answer cached earlier can
    // interfere. The current value is still Empty(), hence "not equal to A()" holds, with the code
    // reserved for fixed features.
    this->host->immutable.insert(this->kSetting);
    typename TypeParam::State fixed(this->kSetting, this->engine);
    EXPECT_EQ(fixed.EvaluateComparison(NOT_EQUAL_TO, A(), ConditionOptions()), COMPARISON_HOLDS_ON_FIXED_FEATURE);
}

TYPED_TEST(SimpleValueState, AStoredValueOfAnotherKindReadsAsTheEmptyContents) {
    // The stored integer is not converted: for booleans, 1 does not read as true, so the
    // comparison with A() fails. No cache needs clearing because the state has not read a value
    // yet.
    this->host->values[this->kSetting] = MakeShared<IntegerValue>(1);
    EXPECT_EQ(this->Evaluate(EQUAL_TO, TypeParam::Empty()), COMPARISON_HOLDS);
    EXPECT_EQ(this->Evaluate(EQUAL_TO, TypeParam::A()), COMPARISON_FAILS);
}

TYPED_TEST(SimpleValueState, ASpecialPageWithoutValueComparesTheJobLevelValueUnlessRequired) {
    this->SetCurrent(TypeParam::A());
    const SettingIdentifier cover = {FEAT_FRONT_COVER, TypeParam::kFeature};
    // The page has no value of its own; its job level is the fixture's state, which holds A(). The
    // plain comparison therefore holds through that state, while USE_UNSPECIFIED keeps to the
    // page's missing value and fails.
    this->host->jobLevels[cover] = this->state;
    typename TypeParam::State page(cover, this->engine);
    EXPECT_EQ(page.EvaluateComparison(EQUAL_TO, TypeParam::A(), ConditionOptions()),
              COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE);
    EXPECT_EQ(page.EvaluateComparison(EQUAL_TO, TypeParam::A(), ConditionOptions(ConditionOptions::USE_UNSPECIFIED)),
              COMPARISON_FAILS);

    // A required page compares its own, empty, contents.
    this->host->required.insert(cover);
    typename TypeParam::State required(cover, this->engine);
    EXPECT_EQ(required.EvaluateComparison(EQUAL_TO, TypeParam::Empty(), ConditionOptions()), COMPARISON_HOLDS);
    EXPECT_EQ(required.EvaluateComparison(EQUAL_TO, TypeParam::A(), ConditionOptions()), COMPARISON_FAILS);
}

TYPED_TEST(SimpleValueState, AllowsAndAcceptsItsOwnKindAndTheUnspecifiedValue) {
    const Value other = MakeShared<IntegerValue>(1);
    const Value unspecified = this->Option(VAL_UNSPECIFIED);
    EXPECT_TRUE(this->state->AcceptsOperand(*TypeParam::A()));
    EXPECT_TRUE(this->state->AcceptsOperand(*unspecified));
    EXPECT_FALSE(this->state->AcceptsOperand(*other));
    // This is an option value like the unspecified one, so acceptance depends on which option it
    // is, not merely on the operand's type.
    EXPECT_FALSE(this->state->AcceptsOperand(*this->Option(VAL_SIDES_ONE_SIDED)));

    EXPECT_TRUE(this->state->IsValueAllowed(TypeParam::A()));
    EXPECT_TRUE(this->state->IsValueAllowed(unspecified));
    EXPECT_FALSE(this->state->IsValueAllowed(other));
    this->host->required.insert(this->kSetting);
    // The checks above may have cached support for the unspecified value, so the new requirement
    // counts only after clearing. A null value is then refused as well.
    this->state->ClearCachedSupportStates();
    EXPECT_FALSE(this->state->IsValueAllowed(unspecified));
    EXPECT_FALSE(this->state->IsValueAllowed(nullptr));
}

TYPED_TEST(SimpleValueState, ACapabilityRestrictionOnTheUnspecifiedValueRemovesOrRequiresTheFeature) {
    const Value unspecified = this->Option(VAL_UNSPECIFIED);
    const auto removes = this->MakeRule(kOther, this->kSetting);
    const auto prevented = this->MakeRule(kOther, this->kSetting, Options::CRE_PREVENT_CAPABILITY_REMOVAL);
    // Empties the log, so that the checks below see only what RecordConstraint causes.
    this->TakeLog();
    this->state->RecordConstraint(EQUAL_TO, unspecified, ConditionOptions(), prevented.get());
    this->state->RecordConstraint(NOT_EQUAL_TO, unspecified, ConditionOptions(), prevented.get());
    EXPECT_THAT(this->TakeLog(), IsEmpty());

    const std::string name = Name(this->kSetting);
    // Forbidding the unspecified value requires the feature, and demanding it removes the feature.
    // The expected log follows the order of these two calls.
    this->state->RecordConstraint(NOT_EQUAL_TO, unspecified, ConditionOptions(), removes.get());
    this->state->RecordConstraint(EQUAL_TO, unspecified, ConditionOptions(), removes.get());
    EXPECT_THAT(this->TakeLog(), ElementsAre("require " + name, "remove feature " + name));
}

TYPED_TEST(SimpleValueState, EveryValueMeansUnspecifiedThenTheKindsOwnThenWhatDefaultRestrictionsAskFor) {
    const Value unspecified = this->Option(VAL_UNSPECIFIED);
    // Booleans try their own values before the unspecified one, while the other kinds begin with
    // unspecified. "Not equal to false" thus offers true for booleans.
    const bool isBoolean = std::is_same_v<TypeParam, Booleans>;
    this->ExpectSame(this->Offered(NOT_EQUAL_TO, TypeParam::B()), isBoolean ? TypeParam::A() : unspecified);

    // A required feature cannot be unspecified, so the offer moves on to the kind's own values:
    // empty contents for bytes and strings, nothing for date-times.
    this->host->required.insert(this->kSetting);
    this->state->ClearCachedSupportStates();
    this->ExpectSame(this->Offered(NOT_EQUAL_TO, TypeParam::B()), TypeParam::FirstOffered());

    // The value a default restriction asks for is acceptable where the kind's own values are not.
    this->Record(EQUAL_TO, TypeParam::B(), Options::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION);
    // For strings, neither the empty text nor "a" is offered; the recorded default supplies "A".
    this->ExpectSame(this->Offered(LESS_THAN, TypeParam::A()), TypeParam::B());
}

TYPED_TEST(SimpleValueState, ValueWrittenOverNoValueLeavesTheUnspecifiedValueOfTheKindToComeBackTo) {
    this->rules.push_back(this->MakeRule(kOther, this->kSetting));
    // The host holds no value beforehand, so the state must make up the previous value itself when
    // it writes A().
    ASSERT_TRUE(this->state->AttemptToRectifyComparison(CONDITION_STATE_TRUE, EQUAL_TO, TypeParam::A(),
                                                        ConditionOptions(), this->rules.back().get(), false, false,
                                                        false, this->blocking));
    const Value& previous = this->state->GetCachedPreviousValue();
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->GetAttributeValueType(), TypeParam::A()->GetAttributeValueType());
    EXPECT_FALSE(previous->IsSpecified());
    // It holds what a value of the kind built empty holds: for a date-time, the present moment.
    auto empty = TypeParam::Empty()->Clone();
    // Values from Make are specified, so the copy has to be marked unspecified to match the
    // previous value.
    empty->SetIsSpecified(false);
    EXPECT_TRUE(previous->IsEqual(*empty)) << previous->GetDumpDisplayString(false).ToUtf8();
}

TYPED_TEST(SimpleValueState, AWantedValueThatARestrictionForbidsReportsItsBlockerOrIsForced) {
    this->SetCurrent(TypeParam::B());
    // An explicit priority lets the later check on "blocking" recognise this restriction as the
    // source.
    const FeaturePriority strong({1, 3, 5, 12});
    this->rules.push_back(this->MakeRule(kOther, this->kSetting, {}, strong));
    this->state->AttemptToRectifyComparison(CONDITION_STATE_TRUE, NOT_EQUAL_TO, TypeParam::A(), ConditionOptions(),
                                            this->rules.back().get(), true, false, false, this->blocking);
    this->rules.push_back(this->MakeRule(kOther, this->kSetting));
    const ConstraintMkII* wants = this->rules.back().get();
    // Both attempts are identical except for the force flag, so any difference in outcome comes
    // from it. Unforced, the attempt fails, reports the blocker and logs nothing; forced, it
    // writes despite the restriction.
    const auto rectify = [&](bool forced) {
        return this->state->AttemptToRectifyComparison(CONDITION_STATE_TRUE, EQUAL_TO, TypeParam::A(),
                                                       ConditionOptions(), wants, false, forced, false, this->blocking);
    };
    const std::string written =
        "set " + Name(this->kSetting) + " " + TypeParam::A()->GetDumpDisplayString(false).ToUtf8();
    this->TakeLog();
    EXPECT_FALSE(rectify(false));
    EXPECT_EQ(this->blocking, strong);
    EXPECT_THAT(this->TakeLog(), IsEmpty());
    EXPECT_TRUE(rectify(true));
    // Contains is used because only the write itself matters here, not whatever else the host may
    // log with it.
    EXPECT_THAT(this->TakeLog(), testing::Contains(written));
}

// What only the boolean state does: per-value capability sets.

class BooleanState : public SimpleValueState<Booleans> {
protected:
    // With the kind fixed, the base class no longer depends on a template parameter, so these
    // tests use its members without "this->".
    const Value kTrue = Booleans::A();
    const Value kFalse = Booleans::B();
};

TEST_F(BooleanState, ACapabilityRestrictionRemovesTheValueItRulesOut) {
    const Rule rule = MakeRule(kOther, kSetting);
    TakeLog();
    // "Equal to false" rules out true, and it also requires the feature because unspecified is not
    // false.
    state->RecordConstraint(EQUAL_TO, kFalse, ConditionOptions(), rule.get());
    EXPECT_THAT(TakeLog(), ElementsAre("require " + Name(kSetting)));
    EXPECT_THAT(state->GetTrueRemovedBy(), ElementsAre(rule.get()));
    EXPECT_FALSE(state->IsValueAllowed(kTrue));
    EXPECT_TRUE(state->IsValueAllowed(kFalse));
    // These calls ask whether a value that is still allowed could meet the comparison. With true
    // removed, "equal to true" cannot be met, "not equal to true" is met by false, and "not equal
    // to false" has nothing left to meet it.
    EXPECT_FALSE(state->DoesValueSatisfyComparison(EQUAL_TO, kTrue, ConditionOptions()));
    EXPECT_TRUE(state->DoesValueSatisfyComparison(EQUAL_TO, kTrue, ConditionOptions::OR_VALUE_IS_UNSPECIFIED));
    EXPECT_TRUE(state->DoesValueSatisfyComparison(NOT_EQUAL_TO, kTrue, ConditionOptions()));
    EXPECT_FALSE(state->DoesValueSatisfyComparison(NOT_EQUAL_TO, kFalse, ConditionOptions()));
    EXPECT_TRUE(state->DoesValueSatisfyComparison(NOT_EQUAL_TO, Option(VAL_UNSPECIFIED), ConditionOptions()));
    EXPECT_FALSE(state->DoesValueSatisfyComparison(LESS_THAN, kTrue, ConditionOptions()));

    // "Or unspecified" removes the value without requiring the feature; removing both leaves only unspecified.
    const Rule other = MakeRule(kOther, kSetting);
    state->RecordConstraint(NOT_EQUAL_TO, kFalse, ConditionOptions::OR_VALUE_IS_UNSPECIFIED, other.get());
    // Both calls rule out false under the same rule, and the set of removers lists that rule once.
    state->RecordConstraint(EQUAL_TO, kTrue, ConditionOptions::OR_VALUE_IS_UNSPECIFIED, other.get());
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_THAT(state->GetFalseRemovedBy(), ElementsAre(other.get()));
    EXPECT_FALSE(state->IsValueAllowed(kFalse));
    // No specified value remains, so nothing can differ from unspecified, though unspecified
    // itself is still allowed.
    EXPECT_FALSE(state->DoesValueSatisfyComparison(NOT_EQUAL_TO, Option(VAL_UNSPECIFIED), ConditionOptions()));
    EXPECT_TRUE(state->IsValueAllowed(Option(VAL_UNSPECIFIED)));

    // Clearing drops the recorded removals for both values, not just cached answers, so true and
    // false are allowed again.
    state->ClearCachedSupportStates();
    EXPECT_TRUE(state->IsValueAllowed(kTrue));
    EXPECT_TRUE(state->IsValueAllowed(kFalse));
}

TEST_F(BooleanState, EveryValueMeansTrueThenFalseThenUnspecified) {
    // No boolean satisfies "less than" when values are picked, so this option lets candidates
    // through and leaves order and restrictions to decide the offer.
    const ConditionOptions orUnspecified(ConditionOptions::OR_VALUE_IS_UNSPECIFIED);
    ExpectSame(Offered(LESS_THAN, kTrue, orUnspecified), kTrue);
    Record(NOT_EQUAL_TO, kTrue);  // blocks true only
    ExpectSame(Offered(LESS_THAN, kTrue, orUnspecified), kFalse);
    // Restrictions add up: the one against true still stands, and this one rules out false too,
    // leaving only the last candidate.
    Record(EQUAL_TO, Option(VAL_UNSPECIFIED));  // blocks every value
    ExpectSame(Offered(LESS_THAN, kTrue, orUnspecified), Option(VAL_UNSPECIFIED));
}

}  // namespace
}  // namespace orvane::testing_states
