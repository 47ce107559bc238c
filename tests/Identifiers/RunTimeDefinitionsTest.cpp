#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/FreshThread.h"
#include "Testing/Printers.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/FeatureIdList.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::Pointee;
using testing::StartsWith;
using enum SemtraSyntax::SemtraSyntaxEnum;

constexpr tagFeatureEnum kFreeFeature{3000};
constexpr tagValueEnum kFreeValue{5002};

auto IsRefused(const std::string& messageStart) {
    return testing::ThrowsMessage<CPExceptionDuplicateDictionaryIndexEntry>(StartsWith(messageStart));
}

TEST(RunTimeDefinitionsThreadTest, ANewFeatureHasWhatItWasGivenOnItsOwnThreadOnly) {
    OnFreshThread([] {
        const CXString display = L"Foil";
        const FeatureId foil = FeatureId::CreateNewFeature(
            L"foil", AVTE_STRING, DM_MODE_DEVICE, E_CAPSOURCE_OTHER, E_IS_SEMTRA_DEFINED, E_REQUIRED_NEVER,
            E_IMMUTABLE_ALWAYS, E_IS_STATUS, E_JOTIF_PRINT_ONLY, E_IS_CODE_DRIVEN, E_DEVMODE_SAVE_ONLY,
            E_SAVED_SETTINGS_LOAD_ONLY, E_DEFAULT_SETTINGS_SAVE_ONLY, E_DRIVER_DEFAULTS_NO_PARTICIPATION,
            E_STOCK_LIST_ANY, E_CAPABILITIES_NOT_VALIDATED, E_IS_STATE_ONLY, E_NOT_A_PARENT, E_HAS_XXX_DEFAULT, {},
            ESEMTRA_URI, kFreeFeature, &display);
        EXPECT_EQ(foil, kFreeFeature);
        EXPECT_EQ(FeatureId(L"foil-default"), foil);
        EXPECT_EQ(foil.GetDisplayString(), display);
        EXPECT_EQ(foil.GetUniqueSyntax(), AVTE_STRING);
        EXPECT_EQ(foil.GetSemtraSyntax(), ESEMTRA_URI);
        EXPECT_EQ(foil.GetStockListParticipateEnum(), E_STOCK_LIST_ANY);
        EXPECT_EQ(foil.GetDumpDisplayString(true), L"Feat=foil");
        OnFreshThread([] {
            EXPECT_FALSE(FeatureId::DoesFeatureIdExist(L"foil"));
            EXPECT_FALSE(FeatureId::DoesFeatureIdExist(kFreeFeature));
        });
    });
}

TEST(RunTimeDefinitionsThreadTest, TheDocumentSyntaxFollowsFromTheValueSyntax) {
    const std::pair<AttributeValueEnum, SemtraSyntax> cases[] = {
        {AVTE_OPTION, ESEMTRA_KEYWORD},
        {AVTE_INTEGER, ESEMTRA_INTEGER},
        {AVTE_DIMENSION, ESEMTRA_DIMENSION},
        {AVTE_STRING, ESEMTRA_TEXT},
        {AVTE_BOOLEAN, ESEMTRA_BOOLEAN},
        {AVTE_RANGEOFINTEGER, ESEMTRA_RANGE},
        {AVTE_RANGEOFDIMENSION, ESEMTRA_RANGEOFDIMENSION},
        {AVTE_PAGESIZE, ESEMTRA_KEYWORD},
        {AVTE_RESOLUTION, ESEMTRA_RESOLUTION},
        {AVTE_LISTOFVALUES, ESEMTRA_1SETOF},
        {AVTE_LISTOFATTRIBUTES, ESEMTRA_COLLECTION},
        {AVTE_BYTES, ESEMTRA_OCTETSTRING},
        {AVTE_DATETIME, ESEMTRA_DATETIME},
    };
    OnFreshThread([&] {
        for (const auto& [syntax, expected] : cases) {
            const CXString keyword = GetSyntaxDebugDisplayString(syntax, false);
            EXPECT_EQ(FeatureId::CreateNewFeature(keyword, {.syntax = syntax}).GetSemtraSyntax(), expected) << keyword;
        }
    });
}

TEST(RunTimeDefinitionsThreadTest, ANewFeatureGetsTheCapabilitiesOfItsSyntax) {
    OnFreshThread([] {
        const FeatureId foil = FeatureId::CreateNewFeature(L"foil", {.syntax = AVTE_OPTION});
        CapabilityId::EnsureCapabilityIdsExistForFeature(foil);
        EXPECT_EQ(CapabilityId(L"foil-supported"), CapabilityId(foil.GetFeatureEnum(), CAPTYPE_SUPPORTED_VALUES));
    });
}

TEST(RunTimeDefinitionsThreadTest, ANewFeatureJoinsTheWholeGroupOfTheFirstFeatureItNames) {
    OnFreshThread([] {
        const FeatureId front = FeatureId::CreateNewFeature(L"front-foil", {});
        const ValueId gold = ValueId::CreateNewValue(front, L"gold");
        const FeatureId back = FeatureId::CreateNewFeature(L"back-foil", {}, {front});
        const FeatureId spine = FeatureId::CreateNewFeature(L"spine-foil", {}, {back, FEAT_COLLATION});

        EXPECT_THAT(front.GetFeaturesWithSameValues(), ElementsAre(back, spine));
        EXPECT_THAT(back.GetFeaturesWithSameValues(), ElementsAre(front, spine));
        EXPECT_THAT(spine.GetFeaturesWithSameValues(), ElementsAre(front, back));
        EXPECT_EQ(ValueId(spine, L"gold"), gold);
        EXPECT_FALSE(ValueId::DoesValueIdExist(spine, L"collated"));
        EXPECT_THAT(ValueId::CreateNewValue(back, L"silver").GetAssociatedFeatures(), ElementsAre(front, spine, back));
    });
}

TEST(RunTimeDefinitionsThreadTest, ANewParentBringsItsContextFeature) {
    OnFreshThread([] {
        const FeatureProperties parent = {.syntax = AVTE_LISTOFATTRIBUTES,
                                          .mode = DM_MODE_DEVICE,
                                          .capabilitySource = E_CAPSOURCE_OTHER,
                                          .parentType = E_MANAGED_CONTEXT_PARENT};
        FeatureProperties expected = {.syntax = AVTE_LISTOFATTRIBUTES,
                                      .mode = DM_MODE_DEVICE,
                                      .capabilitySource = E_CAPSOURCE_OTHER,
                                      .semtraDefined = E_IS_SEMTRA_DEFINED,
                                      .required = E_REQUIRED_NEVER,
                                      .immutable = E_IMMUTABLE_MAYBE,
                                      .driverDefaults = E_DRIVER_DEFAULTS_NO_PARTICIPATION,
                                      .validation = E_CAPABILITIES_ONLY_CHILDREN_VALIDATED,
                                      .parentType = E_SEMTRA_XXX_CONTEXT_PARENT,
                                      .semtraSyntax = ESEMTRA_COLLECTION};
        FeatureId::CreateNewFeature(L"wrap", parent);
        EXPECT_EQ(FeatureId(L"wrap-context").GetProperties(), expected);
        EXPECT_FALSE(FeatureId(L"wrap-context").IsPrivateFeature());
        EXPECT_FALSE(FeatureId::DoesFeatureIdExist(L"wrap-context-context"));

        expected.semtraDefined = E_NOT_SEMTRA_DEFINED;
        expected.defaultSettings = E_DEFAULT_SETTINGS_NO_PARTICIPATION;
        FeatureId::CreateNewFeature(L"qdrv-wrap", parent, {}, kFreeFeature);
        EXPECT_EQ(FeatureId(L"qdrv-wrap-context").GetProperties(), expected);
        EXPECT_TRUE(FeatureId(L"qdrv-wrap-context").IsPrivateFeature());

        const FeatureId namesake = FeatureId::CreateNewFeature(L"band-context", {});
        FeatureId::CreateNewFeature(L"band", parent);
        EXPECT_EQ(FeatureId(L"band-context"), namesake);
    });
}

TEST(RunTimeDefinitionsThreadTest, AContextFeatureWithoutTheSuffixHasNoParent) {
    OnFreshThread([] {
        const FeatureId odd = FeatureId::CreateNewFeature(L"odd", {.parentType = E_SEMTRA_XXX_CONTEXT_PARENT});
        EXPECT_EQ(odd.TryToGetParentFeatureCorrespondingToThisContextFeature(), nullptr);
        EXPECT_EQ(odd.GetUniqueNameForFeatureCorrespondingToThisSemtraContextFeature(), L"odd");
    });
}

TEST(RunTimeDefinitionsThreadTest, ContextTwinsDefinedLaterAreFoundOnceTheyExist) {
    OnFreshThread([] {
        const FeatureId context =
            FeatureId::CreateNewFeature(L"satchel-context", {.parentType = E_SEMTRA_XXX_CONTEXT_PARENT});
        EXPECT_EQ(context.TryToGetParentFeatureCorrespondingToThisContextFeature(), nullptr);
        const FeatureId parent = FeatureId::CreateNewFeature(
            L"satchel", {.syntax = AVTE_LISTOFATTRIBUTES, .parentType = E_MANAGED_CONTEXT_PARENT});
        EXPECT_THAT(context.TryToGetParentFeatureCorrespondingToThisContextFeature(), Pointee(parent));
        EXPECT_THAT(parent.TryToGetCorrespondingContextFeature(), Pointee(context));
    });
}

TEST(RunTimeDefinitionsThreadTest, ATakenKeywordOrNumberIsRefusedAndCostsNoNumber) {
    OnFreshThread([] {
        const std::string origin = "\r\n\r\nDictionary created at '";
        const tagFeatureEnum before = FeatureId::GenerateUniqueFeatureEnum(false);
        EXPECT_THAT([] { FeatureId::CreateNewFeature(L"copies", {}); },
                    IsRefused("Duplicate FeatureDictionary entry for feature 'copies'." + origin));
        EXPECT_THAT([] { FeatureId::CreateNewFeature(L"foil", {}, {}, FEAT_COPIES); },
                    IsRefused("A FeatureDictionary entry already exists with the provided enum value of 38 (0x26). "
                              "It's used by feature 'Feat=copies (FEAT_COPIES)'." +
                              origin));
        EXPECT_THAT([] { ValueId::CreateNewValue(FEAT_SIDES_IMAGED, L"one-sided"); },
                    IsRefused("Duplicate ValueDictionary entry for feature 'sides' and value 'one-sided'." + origin));
        EXPECT_THAT([] { ValueId::CreateNewValue(FEAT_SIDES_IMAGED, L"no-sides", VAL_COLLATED); },
                    IsRefused("A ValueDictionary entry already exists with the provided enum value of 5410 (0x1522). "
                              "It's used by value 'collated (VAL_COLLATED)'." +
                              origin));
        EXPECT_EQ(FeatureId::GenerateUniqueFeatureEnum(false), before + 1);
    });
}

TEST(RunTimeDefinitionsThreadTest, AClashOnTheNameForDefaultsLeavesNothingBehind) {
    OnFreshThread([] {
        FeatureId::CreateNewFeature(L"foil-default", {});
        EXPECT_THAT([] { FeatureId::CreateNewFeature(L"foil", {.defaultFlag = E_HAS_XXX_DEFAULT}, {}, kFreeFeature); },
                    IsRefused("An entry already exists in this index with the key=foil-default!"));
        EXPECT_FALSE(FeatureId::DoesFeatureIdExist(L"foil"));
        EXPECT_FALSE(FeatureId::DoesFeatureIdExist(kFreeFeature));
    });
}

TEST(RunTimeDefinitionsThreadTest, AClashWithTheKeywordOfACoOwnerLeavesNothingBehind) {
    OnFreshThread([] {
        const FeatureId front = FeatureId::CreateNewFeature(L"front-foil", {});
        const FeatureId back = FeatureId::CreateNewFeature(L"back-foil", {}, {front});
        const FeatureId spine = FeatureId::CreateNewFeature(L"spine-foil", {}, {front});
        ValueId::ShareValuesBetweenTheseFeatures(back, FEAT_COLLATION);

        EXPECT_THAT([&] { ValueId::CreateNewValue(spine, L"collated", kFreeValue); },
                    IsRefused("An entry already exists in this index"));
        EXPECT_FALSE(ValueId::DoesValueIdExist(kFreeValue));
        EXPECT_FALSE(ValueId::DoesValueIdExist(front, L"collated"));
    });
}

TEST(RunTimeDefinitionsThreadTest, NothingIsDefinedForAFeatureThatDoesNotExist) {
    OnFreshThread([] {
        EXPECT_THROW(FeatureId::CreateNewFeature(L"foil", {}, {kFreeFeature}), CPExceptionUnknownKeyRequest);
        EXPECT_FALSE(FeatureId::DoesFeatureIdExist(L"foil"));
        EXPECT_THROW(ValueId::CreateNewValue(kFreeFeature, L"gold"), CPExceptionUnknownKeyRequest);
    });
}

TEST(RunTimeDefinitionsThreadTest, GeneratedNumbersStepOverRequestedOnes) {
    OnFreshThread([] {
        const int feature = FeatureId::CreateNewFeature(L"first", {}).GetFeatureEnum();
        FeatureId::CreateNewFeature(L"second", {}, {}, static_cast<tagFeatureEnum>(feature + 1));
        EXPECT_EQ(FeatureId::CreateNewFeature(L"third", {}).GetFeatureEnum(), feature + 2);

        const int value = ValueId::CreateNewValue(FEAT_MEDIA, L"first").GetValueEnum();
        ValueId::CreateNewValue(FEAT_MEDIA, L"second", static_cast<tagValueEnum>(value + 1));
        EXPECT_EQ(ValueId::CreateNewValue(FEAT_MEDIA, L"third").GetValueEnum(), value + 2);
    });
}

TEST(RunTimeDefinitionsThreadTest, ThreadsThatDefineTheSameKeywordsGetDifferentNumbers) {
    constexpr std::size_t kThreads = 8;
    std::vector<int> features(kThreads);
    std::vector<int> values(kThreads);
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < kThreads; ++index) {
        threads.emplace_back([&, index] {
            const FeatureId foil = FeatureId::CreateNewFeature(L"foil", {});
            features[index] = foil.GetFeatureEnum();
            values[index] = ValueId::CreateNewValue(foil, L"gold").GetValueEnum();
            EXPECT_EQ(ValueId::GetValueEnumString(VAL_COLLATED), L"VAL_COLLATED");
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(std::set<int>(features.begin(), features.end()).size(), kThreads);
    EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), kThreads);
}

/// Asks for public feature numbers until there are no more, and prints the runs in which they came.
[[noreturn]] void SpendEveryFeatureNumber() {
    int last = FeatureId::GenerateUniqueFeatureEnum(false);
    std::fprintf(stderr, "from %d", last);
    try {
        for (;;) {
            const int number = FeatureId::GenerateUniqueFeatureEnum(false);
            if (number != last + 1) {
                std::fprintf(stderr, " to %d, from %d", last, number);
            }
            last = number;
        }
    } catch (const CPExceptionIndexOutOfBounds&) {
        std::fprintf(stderr, " to %d;", last);
    }
    std::fflush(stderr);
    std::_Exit(EXIT_SUCCESS);
}

// The counters belong to the process, so this runs in one of its own.
TEST(RunTimeDefinitionsDeathTest, PublicRequestsSpillIntoPrivateNumbersUntilCapabilityKeysWouldCollide) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(SpendEveryFeatureNumber(), testing::ExitedWithCode(EXIT_SUCCESS),
                "from 1085 to 1999, from 2094 to 65535;");
}

}  // namespace
}  // namespace orvane
