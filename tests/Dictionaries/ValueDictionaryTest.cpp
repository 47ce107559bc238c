/*
 * Checks that a value dictionary keeps its lookups in step as values are added, replaced and
 * shared between features. The fixture numbers and adds new values, then reads them back in two
 * ways: by feature and keyword, and as a feature's ordered list of keywords. GoogleTest builds a
 * new fixture for each test, so values added in one test are not seen by the next.
 */
#include "orvane/Dictionaries/ValueDictionary.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Both numbers start without values, so a keyword list for them shows just what a test has added.
constexpr auto kFirst = static_cast<tagFeatureEnum>(3001);
constexpr auto kSecond = static_cast<tagFeatureEnum>(3002);

class ValueDefinitions : public ::testing::Test {
protected:
    const ValueDictionaryEntry& Add(const FeatureIdList& owners, const CXString& keyword) {
        // Raised before the entry is made, so a rejected entry's number is still in m_lastNumber
        // for the test to look up afterwards.
        m_lastNumber = static_cast<tagValueEnum>(m_lastNumber + 1);
        return m_values.AddEntry(std::make_unique<ValueDictionaryEntry>(m_lastNumber, owners, AVTE_OPTION, keyword));
    }

    const ValueDictionaryEntry* Find(tagFeatureEnum feature, TextKey keyword) {
        return m_values.GetValueNameIndex().Find(feature, keyword);
    }

    std::string KeywordsOf(tagFeatureEnum feature) {
        std::string keywords;
        // The index order is kept in the string, so comparing strings also checks the order of the
        // values.
        for (const ValueDictionaryEntry* value : m_values.GetValueFeatureEnumIndex().Find(feature)) {
            keywords += (keywords.empty() ? "" : " ") + value->GetKeyword().ToUtf8();
        }
        return keywords;
    }

    ValueDictionary m_values;
    tagValueEnum m_lastNumber = VAL_FIRST_DYNAMIC_ENUM_VALUE;
};

TEST_F(ValueDefinitions, AValueIsFoundUnderEachOwnerAndNoOtherFeature) {
    const ValueDictionaryEntry& matte = Add({kFirst, kSecond}, L"matte");

    EXPECT_EQ(Find(kFirst, L"matte"), &matte);
    EXPECT_EQ(Find(kSecond, L"matte"), &matte);
    EXPECT_EQ(KeywordsOf(kSecond), "matte");
    EXPECT_THAT([&] { m_values.GetValueNameIndex().GetEntryRef(FEAT_PRINT_DARKNESS_MODE, L"matte"); },
                ThrowsMessage<CPExceptionUnknownKeyRequest>(HasSubstr("key=00141matte\r\n")));
}

TEST_F(ValueDefinitions, AValueWhoseKeywordOneOwnerHasLeavesNoTrace) {
    // The clash is with the second owner in the list; the owner named before it must come out
    // without the value too.
    EXPECT_THROW(Add({kFirst, FEAT_PRINT_DARKNESS_MODE}, L"normal"), CPExceptionDuplicateDictionaryIndexEntry);

    EXPECT_FALSE(m_values.GetValueEnumIndex().Contains(m_lastNumber));
    EXPECT_EQ(Find(kFirst, L"normal"), nullptr);
}

TEST_F(ValueDefinitions, ANewValueFollowsTheBuiltInOnesOfItsFeature) {
    Add({FEAT_XPS_MIRRORED_IMAGE}, L"twice");
    EXPECT_EQ(KeywordsOf(FEAT_XPS_MIRRORED_IMAGE), "ms-off ms-on twice");
    EXPECT_EQ(KeywordsOf(FEAT_MS_PS_MIRRORED_IMAGE), "ms-off ms-on");
}

TEST_F(ValueDefinitions, ReplacingKeepsTheOldKeys) {
    const ValueDictionaryEntry& matte = Add({kFirst}, L"matte");

    m_values.ReplaceEntry(matte, {matte.GetValueEnum(), {kSecond}, AVTE_OPTION, L"dull"});

    EXPECT_EQ(matte.GetKeyword(), L"dull");
    EXPECT_EQ(Find(kFirst, L"matte"), &matte);
    EXPECT_EQ(Find(kSecond, L"dull"), nullptr);
}

TEST_F(ValueDefinitions, SharingGivesEachFeatureTheValuesOfTheOtherOnce) {
    const ValueDictionaryEntry& matte = Add({kFirst}, L"matte");
    Add({kFirst, kSecond}, L"satin");
    Add({kSecond}, L"gloss");

    // Before this, kFirst has "matte satin" and kSecond "satin gloss". Each gains at its end the
    // one it lacks, and the call with the features swapped adds nothing more.
    m_values.ShareValuesBetweenTheseFeatures(kFirst, kSecond);
    m_values.ShareValuesBetweenTheseFeatures(kSecond, kFirst);

    EXPECT_EQ(KeywordsOf(kFirst), "matte satin gloss");
    EXPECT_EQ(KeywordsOf(kSecond), "satin gloss matte");
    EXPECT_EQ(Find(kSecond, L"matte"), &matte);
    EXPECT_EQ(matte.GetOwningFeatures(), (FeatureIdList{kFirst, kSecond}));
}

TEST_F(ValueDefinitions, SharingTwoValuesWithOneKeywordChangesNothing) {
    Add({kFirst}, L"matte");
    // "matte" could be shared on its own; "normal" is what clashes, and it must keep "matte" from
    // being shared as well.
    Add({kFirst}, L"normal");

    EXPECT_THROW(m_values.ShareValuesBetweenTheseFeatures(FEAT_PRINT_DARKNESS_MODE, kFirst),
                 CPExceptionDuplicateDictionaryIndexEntry);

    EXPECT_EQ(KeywordsOf(kFirst), "matte normal");
    EXPECT_EQ(Find(FEAT_PRINT_DARKNESS_MODE, L"matte"), nullptr);
}

TEST_F(ValueDefinitions, SharingSeesAClashEvenBeforeTheFirstLookUpByKeyword) {
    // Both features have a value "none".
    EXPECT_THROW(m_values.ShareValuesBetweenTheseFeatures(FEAT_JOB_OFFSET_API, FEAT_DEV_JOB_ACCT_SYSTEM_SELECTION),
                 CPExceptionDuplicateDictionaryIndexEntry);

    EXPECT_NE(Find(FEAT_JOB_OFFSET_API, L"none"), Find(FEAT_DEV_JOB_ACCT_SYSTEM_SELECTION, L"none"));
}

}  // namespace
}  // namespace orvane
