/*
 * Checks values that are looked up by a feature together with a keyword and that can be owned by
 * several features at once. The plain tests only read the predefined values. Tests that define,
 * rename or share values run inside OnFreshThread, because what they change would upset others:
 * after the sharing test, for example, FEAT_COLLATION knows a keyword that the next test expects
 * it not to know.
 */
#include "orvane/Identifiers/ValueId.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/FreshThread.h"
#include "Testing/Printers.h"
#include "orvane/Identifiers/FeatureIdList.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// A keyword means something only together with its feature: "normal" is a value of one feature
// here and unknown to another. The existence check reports that quietly, whereas the constructor
// throws.
TEST(ValueIdTest, IsFoundByTheKeywordOfAFeatureThatOwnsIt) {
    EXPECT_EQ(ValueId(FEAT_PRINT_DARKNESS_MODE, L"normal"), VAL_EMULATION_NONE);
    EXPECT_EQ(ValueId(FEAT_COLLATION, L"collated"), VAL_COLLATED);
    EXPECT_THAT(ValueId(VAL_COLLATED).GetAssociatedFeatures(), ElementsAre(FEAT_MS_COLLATION, FEAT_COLLATION));
    EXPECT_FALSE(ValueId::DoesValueIdExist(FEAT_SIDES_IMAGED, L"normal"));
    // The text is compared in full, including the line break at its end. The key joins a number
    // and the keyword, as both take part in the lookup.
    EXPECT_THAT([] { ValueId(FEAT_SIDES_IMAGED, L"normal"); },
                ThrowsMessage<CPExceptionUnknownKeyRequest>(
                    StrEq("Could not find the requested entry with key=00041normal\r\n")));
}

TEST(ValueIdTest, UnspecifiedBelongsToEveryFeatureAndIsNeverWritten) {
    const ValueId unspecified;
    EXPECT_TRUE(unspecified.IsAssociatedWithAnyFeature());
    EXPECT_FALSE(ValueId(VAL_COLLATED).IsAssociatedWithAnyFeature());
    EXPECT_EQ(unspecified.GetValueName(), L"unspecified");
    EXPECT_EQ(unspecified.GetAsSemtraString(), L"");
    // An unspecified value adds empty text, and a separator is written only once there is text
    // before it. So the first one leaves no trace, while the third entry leaves the gap between
    // the two commas.
    EXPECT_EQ(ValueId::GetSemtraDisplayStringForValueList({unspecified, VAL_COLLATED, unspecified, VAL_UNCOLLATED}),
              L"collated, , uncollated");
}

TEST(ValueIdThreadTest, ANewKeywordDefinesAValueOnlyForAnOptionFeature) {
    OnFreshThread([] {
        // The first call defines the value. The second finds it again without a display string and
        // must leave the stored one alone.
        const ValueId value = ValueId::GetValueIdForStringValue(FEAT_SIDES_IMAGED, L"three-sided", L"Three sides");
        EXPECT_TRUE(value.IsDynamicallyGeneratedAttributeId());
        EXPECT_EQ(ValueId::GetValueIdForStringValue(FEAT_SIDES_IMAGED, L"three-sided"), value);
        EXPECT_EQ(value.GetDisplayString(), L"Three sides");
        // A feature that is no option cannot gain values, so an unknown keyword is an error here
        // and not a definition.
        EXPECT_THROW(ValueId::GetValueIdForStringValue(FEAT_COPIES, L"many"), CPExceptionUnknownKeyRequest);
    });
}

TEST(ValueIdThreadTest, ALookUpWithADisplayStringRenamesAKnownValue) {
    OnFreshThread([] {
        // The value is predefined, yet the third argument still replaces its display string. The
        // keyword that is written out stays the same.
        const ValueId value = ValueId::GetValueIdForStringValue(FEAT_COLLATION, L"collated", L"In sets");
        EXPECT_EQ(value, VAL_COLLATED);
        EXPECT_EQ(value.GetDisplayString(), L"In sets");
        EXPECT_EQ(value.GetAsSemtraString(), L"collated");
    });
}

TEST(ValueIdThreadTest, SharingMakesEachFeatureAnOwnerOfTheOthersValuesOnce) {
    OnFreshThread([] {
        ValueId::ShareValuesBetweenTheseFeatures(FEAT_SIDES_IMAGED, FEAT_COLLATION);
        // Sharing again must not list an owner twice. New owners go to the end, so each feature
        // appears after those that had the value before.
        ValueId::ShareValuesBetweenTheseFeatures(FEAT_SIDES_IMAGED, FEAT_COLLATION);
        EXPECT_THAT(ValueId(FEAT_COLLATION, L"one-sided").GetAssociatedFeatures(),
                    ElementsAre(FEAT_SIDES_IMAGED, FEAT_COLLATION));
        EXPECT_THAT(ValueId(FEAT_SIDES_IMAGED, L"collated").GetAssociatedFeatures(),
                    ElementsAre(FEAT_MS_COLLATION, FEAT_COLLATION, FEAT_SIDES_IMAGED));
    });
}

TEST(ValueIdThreadTest, SharingChangesNothingWhenAKeywordWouldMeanTwoValues) {
    OnFreshThread([] {
        // Both features now have a value of their own for the same keyword, so after sharing it
        // would be ambiguous in either.
        const ValueId rival = ValueId::CreateNewValue(FEAT_SIDES_IMAGED, L"uncollated");
        EXPECT_THROW(ValueId::ShareValuesBetweenTheseFeatures(FEAT_SIDES_IMAGED, FEAT_COLLATION),
                     CPExceptionDuplicateDictionaryIndexEntry);
        // Neither direction may be half done: each feature still lacks the other's values, and the
        // rival keeps its keyword.
        EXPECT_FALSE(ValueId(VAL_COLLATED).IsAssociatedWithThisFeature(FEAT_SIDES_IMAGED));
        EXPECT_FALSE(ValueId::DoesValueIdExist(FEAT_COLLATION, L"one-sided"));
        EXPECT_EQ(ValueId(FEAT_SIDES_IMAGED, L"uncollated"), rival);
    });
}

TEST(ValueIdThreadTest, DumpsShowTheNameOrElseTheKeywordOrTheNumber) {
    OnFreshThread([] {
        // With true, the keyword comes first and the enumerator's name follows in brackets.
        EXPECT_EQ(ValueId(VAL_EMULATION_NONE).GetDumpDisplayString(true), L"normal (VAL_EMULATION_NONE)");
        EXPECT_EQ(ValueId::GetVectorOfValuesDumpDisplayString({VAL_COLLATED, VAL_FIRST_DYNAMIC_ENUM_VALUE}),
                  L"VAL_COLLATED, <first dynamic enum>");

        // This number has neither a name nor a keyword. The short form falls back on decimal and
        // hexadecimal, while the long form insists on a keyword and throws until one is defined
        // below.
        const ValueId unnamed = tagValueEnum{5002};
        EXPECT_EQ(unnamed.GetDumpDisplayString(false), L"5002 (0x138a)");
        EXPECT_THROW(unnamed.GetDumpDisplayString(true), CPExceptionUnknownKeyRequest);
        ValueId::CreateNewValue(FEAT_MEDIA, L"vellum", unnamed.GetValueEnum());
        EXPECT_EQ(unnamed.GetDumpDisplayString(true), L"vellum");

        const ValueId generated = ValueId::CreateNewValue(FEAT_MEDIA, L"papyrus", VAL_FIRST_DYNAMIC_ENUM_VALUE);
        EXPECT_EQ(generated.GetDumpDisplayString(false), L"papyrus");
        // A generated value shows its number after the keyword in the long form. The value defined
        // above under a chosen number shows the keyword alone.
        EXPECT_EQ(generated.GetDumpDisplayString(true), L"papyrus (11115)");
    });
}

TEST(ValueIdTest, EveryEnumeratorIsFoundByItsNumber) {
    int named = 0;
    // The loop runs one past the first dynamic value to include the edge of the table. Numbers
    // without a name give an empty string, and the exact count reveals an entry that was lost or
    // added.
    for (int number = 0; number <= VAL_FIRST_DYNAMIC_ENUM_VALUE + 1; ++number) {
        named += ValueId::GetValueEnumString(static_cast<tagValueEnum>(number)).IsEmpty() ? 0 : 1;
    }
    EXPECT_EQ(named, 2855);
    EXPECT_EQ(ValueId::GetValueEnumString(tagValueEnum{5010}), L"VAL_MS_ORIENTATION_PORTRAIT");
    // Equal addresses show that the name is a stored string returned by reference, so it outlives
    // the temporary value.
    EXPECT_EQ(&ValueId().GetValueEnumString(), &ValueId::GetValueEnumString(VAL_UNSPECIFIED));
}

}  // namespace
}  // namespace orvane
