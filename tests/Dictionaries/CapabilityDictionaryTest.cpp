/*
 * Checks which capability entries a dictionary derives from a feature and how it answers for pairs
 * and names it does or does not hold. Define registers a feature under a chosen number,
 * EnsureCapabilityIdsExistForFeature adds its entries, and Summary flattens those into one string
 * for comparison. The tests that define a feature run inside OnFreshThread, as they use the number
 * 3000 again and again. The last two tests work on built-in features and define nothing, so they
 * run on the test's own thread.
 */
#include "orvane/Dictionaries/CapabilityDictionary.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/FreshThread.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureIdList.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using enum SemtraSyntax::SemtraSyntaxEnum;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Features are given their numbers, which leaves the counters of the process alone.
FeatureId Define(std::int32_t number, const CXString& keyword, const FeatureProperties& properties) {
    return FeatureId::CreateNewFeature(keyword, properties, FeatureIdList(), static_cast<tagFeatureEnum>(number));
}

/// "f-supported values 419, f-length range 408": the keyword, type and Semtra syntax of each capability.
std::string Summary(const CapabilityDictionary& capabilities, const FeatureId& feature) {
    // The entries come in the order in which the enum index returns them, so an expected string
    // fixes the order as well as the content. A feature without entries gives an empty string.
    std::string summary;
    for (const CapabilityDictionaryEntry* entry :
         capabilities.GetCapabilityEnumIndex().Find(feature.GetFeatureEnum())) {
        summary += (summary.empty() ? "" : ", ") + entry->GetUniqueName().ToUtf8() + " " +
                   entry->GetCapabilityIdRef().GetCapabilityTypeString().ToUtf8() + " " +
                   std::to_string(entry->GetSemtraSyntax().GetSyntaxEnum());
    }
    return summary;
}

// One row holds the properties of a new feature and the Summary text expected from them. For
// example, AVTE_INTEGER with ESEMTRA_INTEGER yields one range capability, while AVTE_INTEGER with
// ESEMTRA_KEYWORD yields none.
struct Derivation {
    AttributeValueEnum syntax;
    SemtraSyntax::SemtraSyntaxEnum semtraSyntax;
    const char* capabilities;
    // The defaults of the last two fields let a row name them only where they differ. The three
    // ESEMTRA_COLLECTION rows show the parent type deciding: E_MANAGED_CONTEXT_PARENT gets a
    // capability, the other two get none.
    SemtraDefinedFlagEnum semtraDefined = E_NOT_SEMTRA_DEFINED;
    ParentTypeEnum parentType = E_NOT_A_PARENT;
};

// clang-format off
constexpr Derivation kDerivations[] = {
    {AVTE_OPTION, ESEMTRA_INTEGER, "f-supported values 424"},
    {AVTE_OPTION, ESEMTRA_KEYWORD, "f-supported values 419"},
    {AVTE_OPTION, ESEMTRA_1SETOF_ENUM, "f-supported values 420"},
    {AVTE_OPTION, ESEMTRA_MIMEMEDIA, "f-supported values 425"},
    {AVTE_OPTION, ESEMTRA_NAME, "f-supported values 421, f-characters-supported characters 405, f-length range 408"},
    {AVTE_OPTION, ESEMTRA_URI, "f-supported values 422, f-length range 408"},
    {AVTE_OPTION, ESEMTRA_TEXT, ""},
    {AVTE_INTEGER, ESEMTRA_INTEGER, "f-supported range 408"},
    {AVTE_INTEGER, ESEMTRA_KEYWORD, ""},
    {AVTE_INTEGER, ESEMTRA_KEYWORD_OR_NAME, "f-supported values 431, f-characters-supported characters 405, f-range range 408"},
    {AVTE_DIMENSION, ESEMTRA_INTEGER, "f-supported dimension-range 414"},
    {AVTE_DIMENSION, ESEMTRA_DIMENSION, "f-supported dimension-range 414"},
    {AVTE_STRING, ESEMTRA_URI, "f-characters-supported characters 405, f-supported range 408"},
    {AVTE_STRING, ESEMTRA_TEXT, "f-supported is-supported 402, f-characters-supported characters 405, f-length range 408", E_IS_SEMTRA_DEFINED},
    {AVTE_BOOLEAN, ESEMTRA_BOOLEAN, ""},
    {AVTE_RANGEOFINTEGER, ESEMTRA_RANGE, "f-supported range 408"},
    {AVTE_RANGEOFDIMENSION, ESEMTRA_RANGE, "f-supported dimension-range 414"},
    {AVTE_RANGEOFDIMENSION, ESEMTRA_RANGEOFDIMENSION, "f-supported dimension-range 414"},
    {AVTE_RESOLUTION, ESEMTRA_RESOLUTION, "f-supported values 426"},
    {AVTE_BYTES, ESEMTRA_OCTETSTRING, "f-characters-supported characters 405, f-length range 408"},
    {AVTE_DATETIME, ESEMTRA_DATETIME, "f-supported range 408"},
    {AVTE_LISTOFVALUES, ESEMTRA_1SETOF, ""},
    {AVTE_LISTOFATTRIBUTES, ESEMTRA_COLLECTION, ""},
    {AVTE_LISTOFATTRIBUTES, ESEMTRA_COLLECTION, "", E_NOT_SEMTRA_DEFINED, E_SEMTRA_XXX_CONTEXT_PARENT},
    {AVTE_LISTOFATTRIBUTES, ESEMTRA_COLLECTION, "f-supported features 419", E_NOT_SEMTRA_DEFINED, E_MANAGED_CONTEXT_PARENT},
};
// clang-format on

TEST(CapabilitiesOnAFreshThread, FollowFromTheSyntaxOfANewFeatureAndAreAddedOnce) {
    // Each row defines number 3000 with the keyword f anew, so each needs a thread of its own.
    // Sharing one thread would make a row depend on the feature defined by the row before it.
    for (const Derivation& row : kDerivations) {
        OnFreshThread([&] {
            const FeatureId feature = Define(3000, L"f",
                                             {.syntax = row.syntax,
                                              .semtraDefined = row.semtraDefined,
                                              .parentType = row.parentType,
                                              .semtraSyntax = row.semtraSyntax});
            CapabilityDictionary capabilities;
            capabilities.EnsureCapabilityIdsExistForFeature(feature);
            // The second call must find the entries of the first. If it added them again, they
            // would collide in an index or show up twice in the summary.
            capabilities.EnsureCapabilityIdsExistForFeature(feature);

            EXPECT_EQ(Summary(capabilities, feature), row.capabilities) << row.syntax << ' ' << row.semtraSyntax;
        });
    }
}

TEST(CapabilitiesOnAFreshThread, TakeTheFlagOfTheirFeatureAndOnlyValuesAreAList) {
    OnFreshThread([] {
        CapabilityDictionary capabilities;
        // The syntax stays at its default here, and the entries looked up below, f-supported and
        // f-length, are the ones that the table lists for AVTE_OPTION with ESEMTRA_URI.
        capabilities.EnsureCapabilityIdsExistForFeature(
            Define(3000, L"f", {.semtraDefined = E_IS_SEMTRA_DEFINED, .semtraSyntax = ESEMTRA_URI}));

        const CapabilityDictionaryEntry& values = capabilities.GetCapabilityNameIndex().GetEntryRef(L"f-supported");
        EXPECT_EQ(values.GetSemtraDefinedFlagEnum(), E_IS_SEMTRA_DEFINED);
        // GetSyntax describes a single value and GetUniqueSyntax the capability as a whole. A
        // values capability is therefore an option that is unique as a list, while the length
        // range keeps a range syntax.
        EXPECT_EQ(values.GetSyntax(), AVTE_OPTION);
        EXPECT_EQ(values.GetUniqueSyntax(), AVTE_LISTOFVALUES);
        EXPECT_EQ(capabilities.GetCapabilityNameIndex().GetEntryRef(L"f-length").GetUniqueSyntax(),
                  AVTE_RANGEOFINTEGER);
    });
}

TEST(CapabilitiesOnAFreshThread, AreNotGivenToAFeatureThatIsItselfACapability) {
    OnFreshThread([] {
        // The keyword already ends in -supported, the ending that derived capabilities carry. The
        // call must then add nothing, or names such as f-supported-supported would arise.
        const FeatureId feature = Define(3000, L"f-supported", {});
        CapabilityDictionary capabilities;
        capabilities.EnsureCapabilityIdsExistForFeature(feature);
        EXPECT_FALSE(capabilities.AnyEntryForFeature(feature.GetFeatureEnum()));
    });
}

// The derived name would be job-creation-attributes-supported, which a built-in entry of FEAT_JOB
// already holds, so the name index refuses it. The exception does not take back the pair of
// feature and type: DoesEntryExist still finds it, while the name goes on leading to FEAT_JOB. A
// caller that catches the exception has to reckon with both.
TEST(CapabilitiesOnAFreshThread, AreFoundByTheirPairOnlyWhenTheKeywordIsTaken) {
    OnFreshThread([] {
        const FeatureId feature = Define(3000, L"job-creation-attributes", {});
        CapabilityDictionary capabilities;

        EXPECT_THROW(capabilities.EnsureCapabilityIdsExistForFeature(feature),
                     CPExceptionDuplicateDictionaryIndexEntry);

        EXPECT_TRUE(capabilities.DoesEntryExist(feature.GetFeatureEnum(), CAPTYPE_SUPPORTED_VALUES));
        EXPECT_EQ(
            capabilities.GetCapabilityNameIndex().GetEntryRef(L"job-creation-attributes-supported").GetFeatureEnum(),
            FEAT_JOB);
    });
}

TEST(CapabilityDefinitions, BuiltInOnesAreNeitherReplacedNorAddedTo) {
    CapabilityDictionary capabilities;
    for (const FeatureId feature : {FEAT_MEDIA_WEIGHT, FEAT_PAGE_RANGE, FEAT_DEV_INSTALLABLE_MEMORY, FEAT_JOB}) {
        // The summary is taken by value before the call, so it cannot change along with the
        // dictionary.
        const std::string before = Summary(capabilities, feature);
        capabilities.EnsureCapabilityIdsExistForFeature(feature);
        EXPECT_EQ(Summary(capabilities, feature), before);
    }
    // Adding a capability to a built-in feature is ignored silently: no exception is thrown, and
    // the pair is still absent afterwards.
    capabilities.AddCapabilityEntryForFeature(FEAT_JOB, CAPTYPE_IS_SUPPORTED, AVTE_BOOLEAN, ESEMTRA_BOOLEAN,
                                              CapabilityDictionary::Naming::kByFeature, E_IS_SEMTRA_DEFINED);
    EXPECT_FALSE(capabilities.DoesEntryExist(FEAT_JOB, CAPTYPE_IS_SUPPORTED));
}

TEST(CapabilityDefinitions, AnUnknownPairIsNamedByItsChecksumValue) {
    const CapabilityDictionary capabilities;
    // The message gives one number for the pair of feature and type. Matching from "key=" through
    // the line end pins the whole number, so a longer one with the same leading digits would fail.
    EXPECT_THAT([&] { capabilities.GetEntryRef(FEAT_PRINT_DARKNESS_MODE, CAPTYPE_DIMENSION_RANGE); },
                ThrowsMessage<CPExceptionUnknownKeyRequest>(HasSubstr("key=1573060749\r\n")));
}

}  // namespace
}  // namespace orvane
