// What holds of the built-in tables as a whole. Whoever adds a row raises a count here.

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "orvane/Dictionaries/CapabilityDictionary.h"
#include "orvane/Dictionaries/FeatureDictionary.h"
#include "orvane/Dictionaries/ValueDictionary.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/ValueId.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using Tally = std::map<std::int32_t, int>;

// A rule engine's host that ran earlier on this thread has added its private notifier feature; it is no row.
auto Features() {
    // The auto makes this a copy, so erasing the notifier feature leaves the shared dictionary's
    // own list alone. Without the filter the counts would depend on which tests ran earlier.
    auto entries = FeatureId::GetFeatureDictionaryInstance().GetAllEntries();
    std::erase_if(entries, [](const auto* entry) { return entry->GetFeatureEnum() == FEAT_PRIV_MKII_NOTIFIER; });
    return entries;
}

auto Values() {
    return ValueId::GetValueDictionaryInstance().GetAllEntries();
}

auto Capabilities() {
    return CapabilityId::GetCapabilityDictionaryInstance().GetAllEntries();
}

// Counts how many features have each value of one property, which is chosen by a pointer to
// member. A value met for the first time starts at 0 in the map. Comparing two tallies compares
// the keys too, so a property value that no feature had before fails the check even if the other
// counts are right.
template <typename Property>
Tally FeaturesBy(Property FeatureProperties::*property) {
    Tally tally;
    for (const auto& feature : Features()) {
        ++tally[feature->GetProperties().*property];
    }
    return tally;
}

TEST(BuiltInTables, GiveEveryRowAnEntryOfItsOwn) {
    // The entries are pointers, so the set counts different objects: two rows that ended up with
    // one entry would lower the number.
    const auto distinct = [](const auto& entries) { return std::set(entries.begin(), entries.end()).size(); };
    const auto lists = [](const auto& entries) {
        return std::count_if(entries.begin(), entries.end(), [](const auto* entry) { return entry->IsList(); });
    };
    EXPECT_EQ(distinct(Features()), 1116u);
    EXPECT_EQ(lists(Features()), 55);
    EXPECT_EQ(distinct(Values()), 2691u);
    std::set<CXString> keywords;
    for (const ValueDictionaryEntry* value : Values()) {
        keywords.insert(value->GetKeyword());
    }
    // Fewer keywords than values, 2203 against 2691, because a keyword may belong to several
    // values. It identifies a value only together with a feature, as the look-ups further down do.
    EXPECT_EQ(keywords.size(), 2203u);
    EXPECT_EQ(distinct(Capabilities()), 1355u);
    EXPECT_EQ(lists(Capabilities()), 622);
}

TEST(BuiltInTables, GiveEachPropertyToTheRightNumberOfFeatures) {
    using P = FeatureProperties;
    // clang-format off
    EXPECT_EQ(FeaturesBy(&P::syntax), (Tally{{2, 536}, {3, 121}, {4, 30}, {5, 148}, {6, 99}, {7, 5}, {10, 1}, {12, 159}, {13, 11}, {14, 6}}));
    // Every feature falls under exactly one key, so each tally adds up to the 1116 features; here
    // 822 + 135 + 159. A new feature therefore raises one count in every line of this test as well
    // as the total above.
    EXPECT_EQ(FeaturesBy(&P::mode), (Tally{{1, 822}, {2, 135}, {3, 159}}));
    EXPECT_EQ(FeaturesBy(&P::capabilitySource), (Tally{{110, 669}, {111, 447}}));
    EXPECT_EQ(FeaturesBy(&P::semtraDefined), (Tally{{161, 504}, {162, 612}}));
    EXPECT_EQ(FeaturesBy(&P::required), (Tally{{21, 387}, {22, 165}, {23, 564}}));
    EXPECT_EQ(FeaturesBy(&P::immutable), (Tally{{11, 770}, {12, 63}, {13, 283}}));
    EXPECT_EQ(FeaturesBy(&P::status), (Tally{{31, 103}, {32, 1013}}));
    EXPECT_EQ(FeaturesBy(&P::jotif), (Tally{{41, 829}, {42, 6}, {44, 1}, {45, 5}, {47, 1}, {48, 274}}));
    EXPECT_EQ(FeaturesBy(&P::codeDriven), (Tally{{51, 38}, {52, 1078}}));
    EXPECT_EQ(FeaturesBy(&P::devmode), (Tally{{61, 522}, {62, 570}, {63, 22}, {64, 2}}));
    EXPECT_EQ(FeaturesBy(&P::savedSettings), (Tally{{81, 539}, {82, 556}, {83, 19}, {84, 2}}));
    EXPECT_EQ(FeaturesBy(&P::defaultSettings), (Tally{{91, 741}, {92, 355}, {93, 19}, {94, 1}}));
    EXPECT_EQ(FeaturesBy(&P::driverDefaults), (Tally{{171, 674}, {172, 442}}));
    EXPECT_EQ(FeaturesBy(&P::stockList), (Tally{{181, 1080}, {182, 1}, {184, 2}, {185, 32}, {186, 1}}));
    EXPECT_EQ(FeaturesBy(&P::validation), (Tally{{191, 126}, {192, 853}, {193, 81}, {194, 56}}));
    EXPECT_EQ(FeaturesBy(&P::stateOnly), (Tally{{101, 1107}, {102, 9}}));
    EXPECT_EQ(FeaturesBy(&P::parentType), (Tally{{131, 957}, {132, 64}, {133, 16}, {134, 79}}));
    EXPECT_EQ(FeaturesBy(&P::defaultFlag), (Tally{{221, 984}, {222, 132}}));
    // clang-format on
}

// Each look-up goes to a new dictionary, which has to find the row without having met it.
TEST(BuiltInTables, FindEveryFeatureByEachOfItsNames) {
    for (const FeatureDictionaryEntry* feature : Features()) {
        for (const CXString& name : {feature->GetUniqueName(), feature->GetUniqueNameForDefaults()}) {
            // The temporary dictionary lives until the end of the full expression, long enough to
            // read the number from the entry it returns.
            EXPECT_EQ(FeatureDictionary().GetFeatureNameIndex().GetEntryRef(name).GetFeatureEnum(),
                      feature->GetFeatureEnum());
        }
    }
}

TEST(BuiltInTables, FindEveryCapabilityByItsKeyword) {
    for (const CapabilityDictionaryEntry* capability : Capabilities()) {
        const CXString& keyword = capability->GetUniqueName();
        EXPECT_TRUE(CapabilityDictionary().GetCapabilityNameIndex().GetEntryRef(keyword) == *capability) << keyword;
    }
}

TEST(BuiltInTables, FindEveryValueByEachOwnerAndItsKeyword) {
    // One dictionary serves all the look-ups of this test. It is separate from the shared instance
    // that Values() reads, and the search key is the owner and the keyword together.
    const ValueDictionary fresh;
    for (const ValueDictionaryEntry* value : Values()) {
        for (const FeatureId& owner : value->GetOwningFeatures()) {
            EXPECT_TRUE(fresh.GetValueNameIndex().GetEntryRef(owner.GetFeatureEnum(), value->GetKeyword()) == *value)
                << value->GetKeyword();
        }
    }
}

TEST(BuiltInTables, GiveValuesAndCapabilitiesOnlyToDefinedFeatures) {
    for (const auto& value : Values()) {
        for (const FeatureId& owner : value->GetOwningFeatures()) {
            // Comparing two truth values with NE means that exactly one may hold. For an ordinary
            // value the right side is false, so the owner has to exist; for VAL_UNSPECIFIED it is
            // true, so the owner must not exist.
            EXPECT_NE(FeatureId::DoesFeatureIdExist(owner.GetFeatureEnum()), value->GetValueEnum() == VAL_UNSPECIFIED)
                << value->GetKeyword();
        }
    }
    for (const auto& capability : Capabilities()) {
        EXPECT_TRUE(FeatureId::DoesFeatureIdExist(capability->GetFeatureEnum())) << capability->GetUniqueName();
    }
}

TEST(BuiltInTables, ShareValuesBothWaysAndOnlyBetweenOptions) {
    int sharingFeatures = 0;
    for (const auto& feature : Features()) {
        sharingFeatures += feature->GetFeaturesWithSameValues().IsEmpty() ? 0 : 1;
        for (const FeatureId& other : feature->GetFeaturesWithSameValues()) {
            // If one feature lists another, the other has to list it back. Because of that,
            // checking the syntax of the other side alone is enough: each feature with a list also
            // gets its turn as the other.
            EXPECT_TRUE(other.GetFeaturesWithSameValues().IsFeatureInList(feature->GetFeatureEnum()))
                << feature->GetUniqueName();
            EXPECT_EQ(other.GetSyntax(), AVTE_OPTION) << other.GetUniqueName();
        }
    }
    // Counts features, not pairs or groups: two that share values with each other count as 2.
    EXPECT_EQ(sharingFeatures, 198);
}

TEST(BuiltInTables, KeepTheOrderOfAGroupAndOfAFeaturesCapabilities) {
    // The list leaves out the feature that was asked.
    EXPECT_EQ(FeatureId(FEAT_MEDIA_TYPE).GetFeaturesWithSameValues(), FeatureIdList(FEAT_EFFECTIVE_MEDIA_TYPE));
    // The features of a value, by contrast, include the one it was looked up through, and the back
    // cover comes first although the look-up used the front cover.
    EXPECT_EQ(ValueId(FEAT_PRIV_UI_FRONT_COVER_TOGGLE, L"cover-on").GetAssociatedFeatures(),
              (FeatureIdList{FEAT_PRIV_UI_BACK_COVER_TOGGLE, FEAT_PRIV_UI_FRONT_COVER_TOGGLE}));
    EXPECT_THAT(CapabilityId::GetCapabilityTypes(FEAT_SAVE_LOCATION),
                ElementsAre(CAPTYPE_SUPPORTED_CHARS, CAPTYPE_INT_RANGE, CAPTYPE_SUPPORTED_VALUES));
}

// Checks the pairing from both ends. A context feature has to lead to its parent, and a parent to
// its context feature, with FEAT_JOB as the one exception. A feature that counts as both is
// checked as a context feature only.
TEST(BuiltInTables, PairEveryParentButTheJobWithAContextFeature) {
    for (const auto& entry : Features()) {
        const FeatureId feature = entry->GetFeatureEnum();
        if (feature.IsSemtraContextFeature()) {
            EXPECT_TRUE(feature.TryToGetParentFeatureCorrespondingToThisContextFeature()) << entry->GetUniqueName();
        } else if (feature.IsParentFeature() && feature.GetFeatureEnum() != FEAT_JOB) {
            EXPECT_TRUE(feature.TryToGetCorrespondingContextFeature()) << entry->GetUniqueName();
        }
    }
}

TEST(BuiltInTables, DefineNoDeprecatedFeature) {
    int deprecated = 0;
    // Walks through all numbers up to the last one, not just the rows, since a deprecated feature
    // must have no row to be found by.
    for (std::int32_t number = 0; number <= FEAT_LAST_DYNAMIC_ENUM_VALUE; ++number) {
        const auto feature = static_cast<tagFeatureEnum>(number);
        if (FeatureDictionary::IsDeprecatedFeature(feature)) {
            ++deprecated;
            EXPECT_FALSE(FeatureId::DoesFeatureIdExist(feature)) << number;
        }
    }
    // Keeps the loop from passing for nothing: if no number were recognised as deprecated, the
    // check inside it would not run at all.
    EXPECT_EQ(deprecated, 40);
}

TEST(BuiltInTables, ReadAKeywordExactlyAndAccordingToItsFeature) {
    // The same keyword gives 6430 for one feature and 9189 for the other, so the feature takes
    // part in the look-up.
    EXPECT_EQ(ValueId(FEAT_MEDIA_SIZE_OPTION, L"na-letter").GetValueEnum(), 6430);
    EXPECT_EQ(ValueId(FEAT_MEDIA, L"na-letter").GetValueEnum(), 9189);
    EXPECT_EQ(ValueId(FEAT_DEV_INSTALLABLE_MEMORY, L"1024").GetValueEnum(), 7843);
    // Upper and lower case count: the spelling with capitals exists and the same word in small
    // letters does not.
    EXPECT_TRUE(ValueId::DoesValueIdExist(FEAT_COPIES_SELECTION, L"Use-Application-Copies"));
    EXPECT_FALSE(ValueId::DoesValueIdExist(FEAT_COPIES_SELECTION, L"use-application-copies"));
    // FEAT_ANY does not stand in for every feature here; "none" is not found through it.
    EXPECT_FALSE(ValueId::DoesValueIdExist(FEAT_ANY, L"none"));
}

TEST(BuiltInTables, KeepTheUnusualFieldsOfACapability) {
    const CapabilityId resolutions(L"printer-resolution-supported");
    // The two syntaxes differ on purpose of this check: the first names a single resolution, the
    // second a set of them.
    EXPECT_EQ(resolutions.GetSyntax(), AVTE_RESOLUTION);
    EXPECT_EQ(resolutions.GetSemtraSyntax().GetSyntaxEnum(), SemtraSyntax::ESEMTRA_1SETOF_RESOLUTION);
    // Two capabilities whose keywords differ only in the ending carry opposite flags, so the flag
    // has to come from the row and cannot be derived from the feature's name.
    EXPECT_EQ(CapabilityId(L"page-ranges-range").GetSemtraDefinedFlagEnum(), E_NOT_SEMTRA_DEFINED);
    EXPECT_EQ(CapabilityId(L"page-ranges-supported").GetSemtraDefinedFlagEnum(), E_IS_SEMTRA_DEFINED);
    EXPECT_EQ(CapabilityId(L"installable-memory-possible").GetFeatureEnum(), FEAT_DEV_INSTALLABLE_MEMORY);
}

}  // namespace
}  // namespace orvane
