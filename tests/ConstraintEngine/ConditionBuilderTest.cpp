/*
 * Checks how ConditionBuilder turns a feature, an operation keyword, a value syntax and parsed
 * values into a condition object. The fixture writes the builder's members directly, so no
 * document is read, and then either runs the whole choice through BuildCondition or calls a single
 * step. The tests then look at the class tag of the built condition, its comparison and its
 * operands. The downcasts that reach those operands are unchecked and rely on that class. The last
 * two tests cover the UI states and the contexts, which need no condition to be built.
 */
#include "orvane/ConstraintEngine/Xml/ConditionBuilder.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "XmlConstraintFakes.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/Conditions/MediaSizeTypeCondition.h"
#include "orvane/ConstraintEngine/Conditions/MultiValueCondition.h"
#include "orvane/ConstraintEngine/Conditions/SingleValueCondition.h"

namespace orvane::testing_xml {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ConditionBuilding : public XmlConstraintFixture {
protected:
    // Leaves the syntax at kNoSyntax unless one is given, which sends BuildCondition to the
    // operation keyword and the media sizes instead of a value. The builder comes back by value,
    // so a test can still fill in operands before it builds.
    ConditionBuilder MakeBuilder(tagFeatureEnum feature, const wchar_t* operation,
                                 SemtraSyntax::SemtraSyntaxEnum syntax = ConditionBuilder::kNoSyntax) {
        ConditionBuilder builder(Integrator(), RangeHandler(), TypeHandler());
        builder.m_feature = FeatureId(feature);
        builder.m_operation = operation;
        builder.m_valueSyntax = syntax;
        return builder;
    }

    // The pointer starts out null and is returned as BuildCondition leaves it, so a null result
    // means that the members gave no condition.
    static OrvSharedPtr<Condition> Build(ConditionBuilder& builder) {
        OrvSharedPtr<Condition> condition;
        builder.BuildCondition(condition);
        return condition;
    }
};

// The cast is unchecked, so the condition must be non-null and of a class derived from
// SimpleCondition. The reference is valid only as long as the condition lives.
const SimpleCondition& Simple(const OrvSharedPtr<Condition>& condition) {
    return static_cast<const SimpleCondition&>(*condition->GetICondition());
}

// Valid only for a multi-value condition, as the cast is unchecked. The members are copied out in
// the set's own order, so expectations on them depend on that order and not on the order of
// insertion.
std::vector<tagValueEnum> Members(const OrvSharedPtr<Condition>& condition) {
    const ValSet& values = static_cast<const MultiValueCondition&>(*condition->GetICondition()).GetValSet();
    return {values.GetMembers().begin(), values.GetMembers().end()};
}

TEST_F(ConditionBuilding, TheOperationKeywordGivesTheComparisonAndAnUnknownOneIsEqualTo) {
    struct Case {
        const wchar_t* operation;
        tagComparisonEnum comparison;
    };
    // With no operand of their own, absent and present become comparisons with the unspecified
    // value: absent is EQUAL_TO and present is NOT_EQUAL_TO. Matching is case-sensitive, so
    // "Not-Equal-To" is an unknown keyword and falls back to EQUAL_TO, the opposite of what it
    // spells.
    const Case cases[] = {
        {L"equal-to", EQUAL_TO},
        {L"not-equal-to", NOT_EQUAL_TO},
        {L"less-than", LESS_THAN},
        {L"greater-than", GREATER_THAN},
        {L"less-than-or-equal-to", LESS_THAN_OR_EQUAL_TO},
        {L"greater-than-or-equal-to", GREATER_THAN_OR_EQUAL_TO},
        {L"equal-to-inverse-of", EQUAL_TO_INVERSE_OF},
        {L"not-equal-to-inverse-of", NOT_EQUAL_TO_INVERSE_OF},
        {L"contains", CONTAINS},
        {L"does-not-contain", DOES_NOT_CONTAIN},
        {L"absent", EQUAL_TO},
        {L"present", NOT_EQUAL_TO},
        {L"Not-Equal-To", EQUAL_TO},
        {L"", EQUAL_TO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CXString(c.operation).ToUtf8());
        ConditionBuilder builder = MakeBuilder(FEAT_COPIES, c.operation, SemtraSyntax::ESEMTRA_INTEGER);
        EXPECT_EQ(builder.GetComparisonEnum(), c.comparison);
        // These keywords give a comparison and nothing else. The compound ones in the next test
        // also add a value or an option.
        EXPECT_THAT(builder.m_values, IsEmpty());
        EXPECT_FALSE(builder.m_conditionOptions.GetTreatmentOfUnspecified());
    }
}

TEST_F(ConditionBuilding, AbsentOrPresentWithAValueAddsTheUnspecifiedValueOrTheTreatmentOfIt) {
    // A keyword operand can share a set with the unspecified value, so "absent-or-equal-to" with
    // one value gives the two members unspecified and one-sided. That makes a multi-value
    // condition, where the same single value under "equal-to" gives a single-value one.
    ConditionBuilder keyword = MakeBuilder(FEAT_SIDES_IMAGED, L"absent-or-equal-to", SemtraSyntax::ESEMTRA_KEYWORD);
    keyword.m_values = {VAL_SIDES_ONE_SIDED};
    const OrvSharedPtr<Condition> set = Build(keyword);
    EXPECT_EQ(set->GetICondition()->GetDerivedClassEnum(), IConditionMkII::DC_MULTI_VALUE_CONDITION);
    EXPECT_EQ(Simple(set).GetComparisonEnum(), EQUAL_TO);
    EXPECT_THAT(Members(set), ElementsAre(VAL_UNSPECIFIED, VAL_SIDES_ONE_SIDED));

    struct Case {
        const wchar_t* operation;
        tagComparisonEnum comparison;
        ConditionOptions::TreatmentOfUnspecifiedEnum treatment;
    };
    // An integer operand stays a single value, so the absent or present part travels as a
    // treatment option. With 4, the first case accepts 4 or unspecified, and the second accepts a
    // specified value other than 4.
    for (const Case& c :
         {Case{L"absent-or-equal-to", EQUAL_TO, ConditionOptions::OR_VALUE_IS_UNSPECIFIED},
          Case{L"present-and-not-equal-to", NOT_EQUAL_TO, ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED}}) {
        ConditionBuilder integer = MakeBuilder(FEAT_COPIES, c.operation, SemtraSyntax::ESEMTRA_INTEGER);
        integer.m_integerValue = 4;
        const OrvSharedPtr<Condition> single = Build(integer);
        EXPECT_EQ(single->GetICondition()->GetDerivedClassEnum(), IConditionMkII::DC_SINGLE_VALUE_CONDITION);
        EXPECT_EQ(Simple(single).GetComparisonEnum(), c.comparison);
        // Stops the test on a missing treatment, because the next line dereferences it.
        ASSERT_TRUE(Simple(single).GetConditionOptions().GetTreatmentOfUnspecified());
        EXPECT_EQ(*Simple(single).GetConditionOptions().GetTreatmentOfUnspecified(), c.treatment);
    }
}

TEST_F(ConditionBuilding, KeywordsMakeASingleValueOnlyForOneValueOfAFeatureWithoutSets) {
    struct Case {
        const char* name;
        tagFeatureEnum feature;
        std::vector<tagValueEnum> values;
        IConditionMkII::DerivedClassEnum derivedClass;
    };
    // A single-value condition needs both exactly one value and a feature that does not hold sets.
    // FEAT_FINISHINGS therefore gets a multi-value condition even for one value, and an empty list
    // gives a multi-value condition with no members, not a null pointer.
    const Case cases[] = {
        {"one value", FEAT_SIDES_IMAGED, {VAL_SIDES_ONE_SIDED}, IConditionMkII::DC_SINGLE_VALUE_CONDITION},
        {"two values",
         FEAT_SIDES_IMAGED,
         {VAL_SIDES_ONE_SIDED, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE},
         IConditionMkII::DC_MULTI_VALUE_CONDITION},
        {"no value", FEAT_SIDES_IMAGED, {}, IConditionMkII::DC_MULTI_VALUE_CONDITION},
        {"a feature of sets", FEAT_FINISHINGS, {VAL_FIN_BOUND}, IConditionMkII::DC_MULTI_VALUE_CONDITION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConditionBuilder builder = MakeBuilder(c.feature, L"equal-to", SemtraSyntax::ESEMTRA_KEYWORD);
        builder.m_values = c.values;
        const OrvSharedPtr<Condition> condition = Build(builder);
        ASSERT_TRUE(condition);
        EXPECT_EQ(condition->GetICondition()->GetDerivedClassEnum(), c.derivedClass);
        if (c.derivedClass == IConditionMkII::DC_MULTI_VALUE_CONDITION) {
            EXPECT_EQ(Members(condition).size(), c.values.size());
        }
    }
}

TEST_F(ConditionBuilding, WithoutASyntaxTheOperationOrTheMediaSizesDecideAndNothingMakesNoCondition) {
    for (const auto& [operation, comparison] : {std::pair{L"present", NOT_EQUAL_TO}, std::pair{L"absent", EQUAL_TO}}) {
        // With neither syntax nor values, the keyword alone supplies the operand: present becomes
        // "not equal to unspecified" and absent becomes "equal to unspecified".
        ConditionBuilder builder = MakeBuilder(FEAT_SIDES_IMAGED, operation);
        const OrvSharedPtr<Condition> condition = Build(builder);
        ASSERT_TRUE(condition);
        EXPECT_EQ(Simple(condition).GetComparisonEnum(), comparison);
        const auto& value = static_cast<const SingleValueCondition&>(*condition->GetICondition()).GetValue();
        EXPECT_EQ(static_cast<const OptionValue&>(*value).GetValueIdValue().GetValueEnum(), VAL_UNSPECIFIED);
    }

    ConditionBuilder range = MakeBuilder(FEAT_MEDIA_SIZE_OPTION, L"equal-to");
    // One bound is enough to ask for a size range; the other limits are left as the builder sets
    // them.
    range.m_maxY = 5;
    EXPECT_EQ(Build(range)->GetICondition()->GetDerivedClassEnum(), IConditionMkII::DC_MEDIA_SIZE_RANGE_CONDITION);

    ConditionBuilder types = MakeBuilder(FEAT_MEDIA_SIZE_OPTION, L"equal-to");
    // PAGE_SIZE_TYPE_ANY_CUSTOM is a group and is replaced by its three custom types, so two
    // entries become four in the condition. Code that reads the types back must not look for the
    // group itself.
    types.m_pageSizeTypes = {PAGE_SIZE_TYPE_ORV_STD, PAGE_SIZE_TYPE_ANY_CUSTOM};
    const OrvSharedPtr<Condition> typeCondition = Build(types);
    ASSERT_EQ(typeCondition->GetICondition()->GetDerivedClassEnum(), IConditionMkII::DC_MEDIA_SIZE_TYPE_CONDITION);
    EXPECT_THAT(static_cast<const MediaSizeTypeCondition&>(*typeCondition->GetICondition()).GetPageSizeTypes(),
                ElementsAre(PAGE_SIZE_TYPE_ORV_STD, PAGE_SIZE_TYPE_ORV_CUSTOM, PAGE_SIZE_TYPE_TRANSIENT,
                            PAGE_SIZE_TYPE_MS_CUSTOM));

    // A media-size feature with neither bounds nor types has nothing to compare, and "equal-to"
    // supplies no operand as present and absent do.
    ConditionBuilder nothing = MakeBuilder(FEAT_MEDIA_SIZE_OPTION, L"equal-to");
    EXPECT_FALSE(Build(nothing));
    // A syntax can also rule a condition out: a URI value gives null here, so callers of
    // BuildCondition have to allow for an empty pointer.
    ConditionBuilder unusable = MakeBuilder(FEAT_JOB_NAME, L"equal-to", SemtraSyntax::ESEMTRA_URI);
    EXPECT_FALSE(Build(unusable));
}

TEST_F(ConditionBuilding, EachKindOfConditionCanBeBuiltOnItsOwnIntoAPointer) {
    using KindBuild = OrvSharedPtr<Condition> (ConditionBuilder::*)();
    struct Case {
        const char* name;
        tagFeatureEnum feature;
        KindBuild build;
        IConditionMkII::DerivedClassEnum derivedClass;
    };
    const Case cases[] = {
        {"keyword", FEAT_SIDES_IMAGED, &ConditionBuilder::BuildKeywordCondition,
         IConditionMkII::DC_SINGLE_VALUE_CONDITION},
        {"feature relation", FEAT_COPIES, &ConditionBuilder::BuildFeatureRelationCondition,
         IConditionMkII::DC_FEATURE_RELATION_CONDITION},
        {"media-size range", FEAT_MEDIA_SIZE_OPTION, &ConditionBuilder::BuildMediaSizeRangeCondition,
         IConditionMkII::DC_MEDIA_SIZE_RANGE_CONDITION},
        {"media-size type", FEAT_MEDIA_SIZE_OPTION, &ConditionBuilder::BuildMediaSizeTypeCondition,
         IConditionMkII::DC_MEDIA_SIZE_TYPE_CONDITION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The operands of all four kinds are set at once, so the result shows that each method
        // reads its own and ignores the rest. The syntax stays unset, since calling a method
        // directly bypasses the choice in BuildCondition.
        ConditionBuilder builder = MakeBuilder(c.feature, L"equal-to");
        builder.m_values = {VAL_SIDES_ONE_SIDED};
        builder.m_otherFeature = FeatureId(FEAT_COPIES);
        builder.m_maxY = 5;
        builder.m_pageSizeTypes = {PAGE_SIZE_TYPE_ORV_STD};
        // The parentheses are required, because a function call binds tighter than the
        // pointer-to-member operator.
        const OrvSharedPtr<Condition> condition = (builder.*c.build)();
        ASSERT_TRUE(condition);
        EXPECT_EQ(condition->GetICondition()->GetDerivedClassEnum(), c.derivedClass);
    }
}

TEST_F(ConditionBuilding, TheLastUiStateThatNamesABehaviourDecides) {
    struct Case {
        std::vector<CXString> states;
        std::optional<ConstraintMkIIOptions::DisableBehaviorEnum> behavior;
    };
    // States are read in order and a later behaviour replaces an earlier one, so hide then disable
    // gives DBE_DISABLE_CONTROLS. "not-restricted" names no behaviour and does not reset one
    // already found. "Hide-Controls" is ignored because of its capitals, which leaves the option
    // absent.
    const Case cases[] = {
        {{L"hide-controls", L"disable-controls"}, ConstraintMkIIOptions::DBE_DISABLE_CONTROLS},
        {{L"disable-all-values", L"not-restricted", L"disable-restricted-values"},
         ConstraintMkIIOptions::DBE_DISABLE_VALUES_ONLY},
        {{L"not-restricted", L"Hide-Controls"}, std::nullopt},
    };
    for (const Case& c : cases) {
        ConditionBuilder builder = MakeBuilder(FEAT_COPIES, L"equal-to");
        builder.m_uiStates = c.states;
        // Fresh options for each case, so that nullopt proves nothing was written.
        ConstraintMkIIOptions options;
        builder.ApplyUiStates(options);
        EXPECT_EQ(options.GetDisableBehaviorIfPresent(), c.behavior);
    }
}

TEST_F(ConditionBuilding, WithoutContextsAFeatureIsMeantAtTheJobLevelOnly) {
    // An empty context list is a restriction and not a wildcard: the media type inside the front
    // cover is not represented.
    const ConstrainableFeature job = ConditionBuilder::MakeConstrainableFeature(FEAT_MEDIA_TYPE, {});
    EXPECT_TRUE(job.IsRepresented(SettingIdentifier(FEAT_MEDIA_TYPE)));
    EXPECT_FALSE(job.IsRepresented(SettingIdentifier(FEAT_FRONT_COVER, FEAT_MEDIA_TYPE)));

    const std::vector<SettingIdentifier> contexts = {SettingIdentifier(FEAT_MEDIA_COL),
                                                     SettingIdentifier(FEAT_FRONT_COVER, FEAT_MEDIA_COL)};
    // Given contexts become an include set in their original order. The job-level media type then
    // drops out, as it lies in neither the job's media collection nor the front cover's.
    const ConstrainableFeature inMedia = ConditionBuilder::MakeConstrainableFeature(FEAT_MEDIA_TYPE, contexts);
    EXPECT_EQ(inMedia.GetIncludeOrExcludeEnum(), SET_INCLUDE);
    ASSERT_TRUE(inMedia.GetContextSet());
    EXPECT_EQ(inMedia.GetContextSet()->GetMembers(), contexts);
    EXPECT_FALSE(inMedia.IsRepresented(SettingIdentifier(FEAT_MEDIA_TYPE)));
}

}  // namespace
}  // namespace orvane::testing_xml
