/*
 * Pins down ConditionOptions, a bundle of optional treatments and an optional alternate value, in
 * which an absent entry differs from one set to its default. The plain getters expose presence,
 * while the interpreted getters fill in defaults. Copies and clones share the stored values,
 * whereas combining with | makes copies and prefers the left side. Equality and ordering follow
 * different rules, so neither can be derived from the other.
 */
#include "orvane/ConstraintEngine/Conditions/ConditionOptions.h"

#include <type_traits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/Printers.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/Platform/Dimension.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using Options = ConditionOptions;

TEST(ConditionOptionsTest, AbsentOptionsReadAsTheirDefaultsAndShowNothing) {
    const Options options;
    // An interpreted getter answers even when nothing is stored, so it cannot tell an absent
    // option from an explicit default. The plain getters further down can, because they return
    // null.
    EXPECT_EQ(options.GetInterpretedTreatmentOfUnspecified(), Options::AND_VALUE_IS_NOT_UNSPECIFIED);
    EXPECT_EQ(options.GetInterpretedTreatmentOfUnspecifiedInSpecialPages(), Options::USE_JOB_LEVEL_VALUE);
    EXPECT_EQ(options.GetInterpretedTreatmentOfUnsupportedFeature(), Options::CONDITION_INVALID_IF_FEATURE_UNSUPPORTED);
    EXPECT_EQ(options.GetInterpretedTreatmentIfOnlyInvolvesUnsupportedValues(),
              Options::CONDITION_INVALID_IF_ALL_VALUES_UNSUPPORTED);
    EXPECT_EQ(options.GetInterpretedFeatureRelationBehavior(), Options::FEATURE_RELATION_SET_LOWEST_PRIORITY_FEATURE);
    EXPECT_EQ(options.GetInterpretedTreatmentOfMixedSizeValueEnum(), Options::MIXED_SIZE_VALUE_DEFAULT);
    EXPECT_FALSE(options.GetTreatmentOfUnspecified());
    EXPECT_FALSE(options.GetPreferredAlternateValue());
    EXPECT_EQ(options.GetDumpDisplayString(true), L"");
}

TEST(ConditionOptionsTest, TheDumpTextNamesThePresentOptions) {
    // The text follows a fixed order of kinds, not the order of combining: USE_UNSPECIFIED is
    // added third here but printed second. A mixed-size treatment and an enumerator without a
    // name, such as 7, print nothing, and then the "Opts: " prefix is left out too.
    const struct {
        Options options;
        const wchar_t* text;
    } cases[] = {
        {Options::FEATURE_RELATION_PREFER_SET_LEFT_FEATURE, L"Opts: FEATURE_RELATION_PREFER_SET_LEFT_FEATURE, "},
        {Options(Options::OR_VALUE_IS_UNSPECIFIED) | Options::CONDITION_FALSE_IF_ALL_VALUES_UNSUPPORTED |
             Options::USE_UNSPECIFIED | Options::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED,
         L"Opts: OR_VALUE_IS_UNSPECIFIED, USE_UNSPECIFIED, CONDITION_TRUE_IF_FEATURE_UNSUPPORTED, "
         L"CONDITION_FALSE_IF_ALL_VALUES_UNSUPPORTED, "},
        {Options::MIXED_SIZE_VALUE_DEFAULT, L""},
        {static_cast<Options::TreatmentOfUnsupportedFeatureEnum>(7), L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.options.GetDumpDisplayString(false), c.text);
    }
    // The alternate's text comes from the value itself, so the expectation is put together from
    // IntegerValue's own dump and holds if that format changes.
    EXPECT_EQ(Options(3).GetDumpDisplayString(false),
              L"Opts: Alt: " + IntegerValue(3).GetDumpDisplayString(false) + L", ");
}

TEST(ConditionOptionsTest, EachKindOfAlternateValueIsStoredAsItsOwnValue) {
    EXPECT_TRUE(Options(VAL_COLLATED).GetPreferredAlternateValue()->IsEqual(OptionValue(ValueId(VAL_COLLATED))));
    EXPECT_TRUE(Options(7).GetPreferredAlternateValue()->IsEqual(IntegerValue(7)));
    EXPECT_TRUE(Options(CXString(L"a")).GetPreferredAlternateValue()->IsEqual(StringValue(L"a")));
    EXPECT_TRUE(Options(false).GetPreferredAlternateValue()->IsEqual(BooleanValue(false)));
    // A literal is text, and neither a pointer nor a number becomes the boolean.
    EXPECT_TRUE(Options(L"yes").GetPreferredAlternateValue()->IsEqual(StringValue(L"yes")));
    // A pointer converts to bool by a standard conversion, which overload resolution prefers to
    // one through a class such as CXString. Without a guard, a pointer would silently select the
    // boolean constructor, so this has to fail at compile time.
    static_assert(!std::is_constructible_v<Options, const void*>);
    // An unspecified alternate is still stored: the pointer is non-null and only the value reports
    // itself as unspecified.
    EXPECT_FALSE(Options(VAL_UNSPECIFIED).GetPreferredAlternateValue()->IsSpecified());
}

TEST(ConditionOptionsTest, ASetOfAlternatesBecomesAListOfOptionsInTheSetsOrder) {
    // The set imposes its own order: uncollated, portrait, collated goes in, and portrait,
    // collated, uncollated comes out.
    const Options options(ValSet{VAL_UNCOLLATED, VAL_MS_ORIENTATION_PORTRAIT, VAL_COLLATED});
    const ListOfValues* list = options.GetPreferredAlternateValue()->As<ListOfValues>();
    // The alternate could be another kind of value, for which As gives null, so the test must stop
    // before the list is used.
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsSpecified());
    std::vector<tagValueEnum> values;
    for (std::uint32_t index = 0; index < list->GetSize(); ++index) {
        values.push_back(list->GetAttributeValueByIndex(index)->As<OptionValue>()->GetValueIdValue().GetValueEnum());
    }
    EXPECT_THAT(values, ElementsAre(VAL_MS_ORIENTATION_PORTRAIT, VAL_COLLATED, VAL_UNCOLLATED));
}

TEST(ConditionOptionsTest, CombiningPrefersThisSideAndCopiesWhatItTakes) {
    // A mixed-size treatment on the right of | is not carried over, so a holds only the
    // unsupported-feature treatment, and the combination below has no mixed-size entry either.
    const Options a =
        Options(Options::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED) | Options(Options::MIXED_SIZE_VALUE_DEFAULT);
    const Options b = Options(Options::CONDITION_FALSE_IF_FEATURE_UNSUPPORTED) | Options::OR_VALUE_IS_UNSPECIFIED;
    const Options both = a | b;
    EXPECT_EQ(both.GetInterpretedTreatmentOfUnsupportedFeature(), Options::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED);
    EXPECT_EQ(both.GetInterpretedTreatmentOfUnspecified(), Options::OR_VALUE_IS_UNSPECIFIED);
    // These are pointers to equal values. Differing addresses show that the result owns a copy of
    // what it took from b.
    EXPECT_NE(both.GetTreatmentOfUnspecified(), b.GetTreatmentOfUnspecified());
    EXPECT_FALSE(both.GetTreatmentMixedSizeValueEnum());

    // Both sides have an alternate, so the left one, 5, wins. On the next check the left side has
    // none and 6 is taken.
    const Options withAlternate = Options(5) | Options(6);
    EXPECT_TRUE(withAlternate.GetPreferredAlternateValue()->IsEqual(IntegerValue(5)));
    EXPECT_TRUE((Options() | Options(6)).GetPreferredAlternateValue()->IsEqual(IntegerValue(6)));
}

TEST(ConditionOptionsTest, OptionsArePlainOnlyWhenTheySetNothing) {
    // Presence counts, not content: the integer 0, the boolean false and treatments equal to their
    // defaults all stop the options from being plain.
    const struct {
        const char* name;
        Options options;
    } cases[] = {
        {"a value", Options(VAL_COLLATED)},
        {"a value identifier", Options(ValueId(VAL_COLLATED))},
        {"a set of values", Options(ValSet{VAL_COLLATED})},
        {"an integer", Options(std::int32_t{0})},
        {"a length", Options(Dimension(0.0, Dimension::kMillimetres))},
        {"a text", Options(CXString())},
        {"a literal", Options(L"")},
        {"a boolean", Options(false)},
        {"unspecified", Options::AND_VALUE_IS_NOT_UNSPECIFIED},
        {"special pages", Options::USE_JOB_LEVEL_VALUE},
        {"an unsupported feature", Options::CONDITION_INVALID_IF_FEATURE_UNSUPPORTED},
        {"unsupported values", Options::CONDITION_INVALID_IF_ALL_VALUES_UNSUPPORTED},
        {"a feature relation", Options::FEATURE_RELATION_SET_LOWEST_PRIORITY_FEATURE},
        {"mixed sizes", Options::MIXED_SIZE_VALUE_DEFAULT},
    };
    for (const auto& [name, options] : cases) {
        SCOPED_TRACE(name);
        // Each sets one option, even where it is the default, and every copy keeps it.
        Options assigned;
        // Assignment is a separate statement because an initialiser would run the copy
        // constructor, which is checked on its own below.
        assigned = options;
        EXPECT_FALSE(options.IsPlain());
        EXPECT_FALSE(Options(options).IsPlain());
        EXPECT_FALSE(assigned.IsPlain());
        EXPECT_FALSE(options.Clone()->IsPlain());
    }
    // Combining carries no mixed-size treatment.
    for (const Options& plain : {Options(), Options() | Options(), Options() | Options::MIXED_SIZE_VALUE_DEFAULT}) {
        EXPECT_TRUE(plain.IsPlain());
    }
}

TEST(ConditionOptionsTest, CopiesShareTheValuesAndTheSetterReplacesOnlyItsOwn) {
    Options options(Options::USE_UNSPECIFIED);
    options.SetTreatmentOfUnspecifiedEnum(Options::OR_VALUE_IS_UNSPECIFIED);
    const Options copy = options;
    const std::unique_ptr<Options> clone = options.Clone();
    // Equal addresses show that a copy shares the stored value. The same holds for a clone, in
    // contrast to combining.
    EXPECT_EQ(copy.GetTreatmentOfUnspecified(), options.GetTreatmentOfUnspecified());
    EXPECT_EQ(clone->GetTreatmentOfUnspecifiedInSpecialPages(), options.GetTreatmentOfUnspecifiedInSpecialPages());

    // The setter must install a new value and not write through the shared pointer, or this change
    // would also show in the copy, which still reads OR_VALUE_IS_UNSPECIFIED.
    options.SetTreatmentOfUnspecifiedEnum(Options::AND_VALUE_IS_NOT_UNSPECIFIED);
    EXPECT_EQ(copy.GetInterpretedTreatmentOfUnspecified(), Options::OR_VALUE_IS_UNSPECIFIED);
    EXPECT_EQ(options.GetInterpretedTreatmentOfUnspecified(), Options::AND_VALUE_IS_NOT_UNSPECIFIED);
}

// A removal read from a document must match a rule built in code, which may carry options a document cannot say.
TEST(ConditionOptionsTest, EqualityLooksAtTheFirstThreeTreatmentsAndAtAlternatesBothSidesHave) {
    // An explicit default is unequal to an absent option, although both read the same through the
    // interpreted getters. An alternate counts only when both sides have one, so equality is not
    // transitive: 4 equals none and none equals 5, but 4 does not equal 5. Do not use it to group
    // or remove duplicates.
    const struct {
        Options left;
        Options right;
        bool equal;
    } cases[] = {
        {Options(), Options(), true},
        {Options::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE, Options::FEATURE_RELATION_PREFER_SET_LEFT_FEATURE, true},
        {Options::CONDITION_TRUE_IF_ALL_VALUES_UNSUPPORTED, Options(), true},
        {Options::MIXED_SIZE_VALUE_DEFAULT, Options(), true},
        {Options(4), Options(), true},
        {Options(4), Options(4), true},
        {Options(4), Options(5), false},
        {Options::AND_VALUE_IS_NOT_UNSPECIFIED, Options(), false},
        {Options::USE_JOB_LEVEL_VALUE, Options::USE_UNSPECIFIED, false},
        {Options::CONDITION_INVALID_IF_FEATURE_UNSUPPORTED, Options(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left.GetDumpDisplayString(false) + L" against " + c.right.GetDumpDisplayString(false));
        // Checked both ways round, since a rule about what both sides have must not depend on
        // which is on the left.
        EXPECT_EQ(c.left == c.right, c.equal);
        EXPECT_EQ(c.right == c.left, c.equal);
    }
}

TEST(ConditionOptionsTest, AnAbsentOptionSortsBeforeAPresentOne) {
    // The alternate is compared before the treatment of unspecified: with 2 against 1 the answer
    // is false, although OR_VALUE_IS_UNSPECIFIED alone sorts before AND_VALUE_IS_NOT_UNSPECIFIED.
    // Empty options also sort before Options(1) while comparing equal to them, so a sorted
    // container keeps apart what == treats as the same.
    const struct {
        Options left;
        Options right;
        bool less;
    } cases[] = {
        {Options(), Options(), false},
        {Options(), Options::OR_VALUE_IS_UNSPECIFIED, true},
        {Options::OR_VALUE_IS_UNSPECIFIED, Options(), false},
        {Options(), Options::USE_JOB_LEVEL_VALUE, true},
        {Options::CONDITION_FALSE_IF_FEATURE_UNSUPPORTED, Options(), false},
        {Options(), Options(1), true},
        {Options(1), Options(), false},
        {Options(1), Options(2), true},
        {Options(Options::OR_VALUE_IS_UNSPECIFIED) | Options(2),
         Options(Options::AND_VALUE_IS_NOT_UNSPECIFIED) | Options(1), false},
        {Options::OR_VALUE_IS_UNSPECIFIED, Options::AND_VALUE_IS_NOT_UNSPECIFIED, true},
        {Options::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE, Options(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left.GetDumpDisplayString(false) + L" < " + c.right.GetDumpDisplayString(false));
        EXPECT_EQ(c.left < c.right, c.less);
    }
    const Options options(3);
    // An object must not sort before itself, as std::sort and the ordered containers require.
    EXPECT_FALSE(options < options);
}

}  // namespace
}  // namespace orvane
