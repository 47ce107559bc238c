#include "orvane/Identifiers/FeatureId.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/FreshThread.h"
#include "Testing/Printers.h"
#include "orvane/Dictionaries/FeatureDictionary.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureIdList.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Support/DataModelPerThreadStorage.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::Pointee;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr auto kUndefined = static_cast<tagFeatureEnum>(9999);

TEST(FeatureIdTest, ReadsEachPropertyFromItsEntry) {
    const FeatureId alert = FEAT_ALERT_FUNCTIONAL_AREA;
    EXPECT_EQ(alert.GetSyntax(), AVTE_OPTION);
    EXPECT_EQ(alert.GetMode(), DM_MODE_DOC_AND_DEVICE);
    EXPECT_EQ(alert.GetRequiredPolicyEnum(), E_REQUIRED_ALWAYS);
    EXPECT_EQ(alert.GetStatusFlagEnum(), E_IS_STATUS);
    EXPECT_EQ(alert.GetSemtraSyntax(), SemtraSyntax::ESEMTRA_KEYWORD);
    EXPECT_TRUE(alert.AreDynamicallyGeneratedValuesAllowed());
    EXPECT_FALSE(FeatureId(FEAT_COPIES).AreDynamicallyGeneratedValuesAllowed());
}

TEST(FeatureIdTest, AssigningOrSwappingNeverLeavesTheOldEntryBehind) {
    FeatureId first(L"copies");
    FeatureId second(L"sides");
    first.swap(second);
    EXPECT_EQ(first.GetUniqueName(), L"sides");
    EXPECT_EQ(second.GetUniqueName(), L"copies");
    first = FEAT_MEDIA;
    EXPECT_EQ(first.GetUniqueName(), L"media");
}

TEST(FeatureIdTest, IsFoundByItsKeywordAndByTheNameOfItsDefault) {
    EXPECT_EQ(FeatureId(L"copies"), FEAT_COPIES);
    EXPECT_EQ(FeatureId(L"copies-default"), FEAT_COPIES);
    EXPECT_EQ(FeatureId(FEAT_COPIES).GetUniqueNameForDefaults(), L"copies-default");
    EXPECT_EQ(FeatureId(FEAT_JOB_NAME).GetUniqueNameForDefaults(), L"job-name");
    EXPECT_FALSE(FeatureId::DoesFeatureIdExist(L"job-name-default"));
    EXPECT_THAT([] { FeatureId(L"Copies"); }, ThrowsMessage<CPExceptionUnknownKeyRequest>(
                                                  StrEq("Could not find the requested entry with key=Copies\r\n")));
}

TEST(FeatureIdTest, ANumberWithoutAnEntryRaisesOnlyWhenTheEntryIsNeeded) {
    const FeatureId undefined = kUndefined;
    EXPECT_FALSE(FeatureId::DoesFeatureIdExist(kUndefined));
    EXPECT_EQ(undefined.GetDumpDisplayString(false), L"Feat=9999 (0x270f)");
    EXPECT_THAT([&] { undefined.GetSyntax(); }, ThrowsMessage<CPExceptionUnknownKeyRequest>(
                                                    StrEq("Could not find the requested entry with key=9999\r\n")));
    EXPECT_THROW(FeatureId::GetFeatureIdRef(kUndefined), CPExceptionUnknownKeyRequest);
    EXPECT_THROW(FeatureId().GetSyntax(), CPExceptionUnknownKeyRequest);
    EXPECT_TRUE(FeatureId::IsDeprecatedFeature(FEAT_ANY));
}

// The flags of a failure sort it into a logging category: the identifiers' own questions are general failures, while
// an index that a dictionary asks for a missing key reports a failure of the dictionaries.
TEST(FeatureIdTest, AMissingEntryIsTheIdentifiersFailureWhenTheIdentifierAsks) {
    constexpr std::uint64_t kGeneral = 0x100021;
    constexpr std::uint64_t kDictionary = 0x900021;
    const struct {
        const char* lookUp;
        std::function<void()> attempt;
        std::uint64_t flags;
    } cases[] = {
        {"feature by number", [] { FeatureId(kUndefined).GetSyntax(); }, kGeneral},
        {"feature by name", [] { FeatureId(L"Copies"); }, kGeneral},
        {"feature's identifier", [] { FeatureId::GetFeatureIdRef(kUndefined); }, kGeneral},
        {"value by number", [] { ValueId(static_cast<tagValueEnum>(99999)).GetValueName(); }, kGeneral},
        {"value by keyword", [] { ValueId(FEAT_COPIES, L"normal"); }, kGeneral},
        {"feature index",
         [] { FeatureId::GetFeatureDictionaryInstance().GetFeatureEnumIndex().GetEntryRef(kUndefined); }, kDictionary},
    };
    for (const auto& [lookUp, attempt, flags] : cases) {
        try {
            attempt();
            ADD_FAILURE() << lookUp << " found an entry";
        } catch (const CPExceptionUnknownKeyRequest& failure) {
            EXPECT_EQ(failure.GetDebugContext().GetFlags(), flags) << lookUp;
            EXPECT_THAT(failure.GetDebugContext().GetFunctionName(), testing::HasSubstr("Index")) << lookUp;
        }
    }
}

TEST(FeatureIdTest, AListFeatureIsStoredAsAListAndRootedAtItsFirstItem) {
    const FeatureId exceptions = FEAT_PAGE_EXCEPTION;
    EXPECT_TRUE(FeatureId::IsListOfValuesParentFeature(FEAT_PAGE_EXCEPTION));
    EXPECT_EQ(FeatureId::GetUniqueSyntax(FEAT_PAGE_EXCEPTION), AVTE_LISTOFVALUES);
    EXPECT_TRUE(exceptions.IsValidSyntax(AVTE_LISTOFATTRIBUTES));
    EXPECT_TRUE(exceptions.GetAttributeId().IsEqual(ListOfValuesItemId(0)));
    EXPECT_EQ(exceptions.GetAsSemtraString(), L"page-overrides");
    EXPECT_EQ(exceptions.GetFeatureLeafName(), L"value");
    EXPECT_EQ(FeatureId::GetFeatureIdRef(FEAT_PAGE_EXCEPTION), exceptions);

    EXPECT_TRUE(exceptions.IsListOfValuesOfListOfAttributes());
    EXPECT_FALSE(FeatureId(FEAT_EXCEPTION_PAGE_RANGE).IsListOfValuesOfListOfAttributes());
    EXPECT_FALSE(FeatureId(FEAT_MEDIA_COL).IsListOfValuesOfListOfAttributes());
    EXPECT_TRUE(FeatureId(FEAT_MEDIA_COL).GetAttributeId().IsEqual(FeatureId(FEAT_MEDIA_COL)));
}

TEST(FeatureIdTest, AParentAndItsContextFeatureFindEachOther) {
    const FeatureId parent(L"adjust-custom-color-col");
    const FeatureId context = FEAT_ADJUST_CUSTOM_COLOR_CONTEXT;
    EXPECT_THAT(parent.TryToGetCorrespondingContextFeature(), Pointee(context));
    EXPECT_THAT(context.TryToGetParentFeatureCorrespondingToThisContextFeature(), Pointee(parent));
    EXPECT_TRUE(parent.IsContextParentFeature() && context.IsContextParentFeature());

    const FeatureId copies = FEAT_COPIES;
    EXPECT_FALSE(copies.IsContextParentFeature());
    for (const FeatureId& feature : {copies, context}) {
        EXPECT_EQ(feature.TryToGetCorrespondingContextFeature(), nullptr);
        EXPECT_EQ(feature.GetUniqueNameForSemtraContextFeatureCorrespondingToThisFeature(), feature.GetUniqueName());
    }
    for (const FeatureId& feature : {copies, parent}) {
        EXPECT_EQ(feature.TryToGetParentFeatureCorrespondingToThisContextFeature(), nullptr);
        EXPECT_EQ(feature.GetUniqueNameForFeatureCorrespondingToThisSemtraContextFeature(), feature.GetUniqueName());
    }
}

TEST(FeatureIdTest, ANewDisplayStringReachesEveryIdentifierOfOneThread) {
    OnFreshThread([] {
        const FeatureId& held = FeatureId::GetFeatureIdRef(FEAT_PAGE_EXCEPTION);
        const FeatureId earlier(L"page-overrides");
        held.ChangeAssociatedDisplayString(L"Exceptions");
        EXPECT_EQ(earlier.GetDisplayString(), L"Exceptions");
        EXPECT_EQ(&FeatureId::GetFeatureIdRef(FEAT_PAGE_EXCEPTION), &held);
        OnFreshThread([] { EXPECT_EQ(FeatureId(FEAT_PAGE_EXCEPTION).GetDisplayString(), L"value"); });
    });
}

TEST(FeatureIdTest, ConstantsAreKeptForEachThreadAndFallBackOnTheJob) {
    const FeatureId& cover = FeatureId::GetConstantFeatureId(FEAT_FRONT_COVER);
    EXPECT_EQ(cover, FEAT_FRONT_COVER);
    EXPECT_EQ(&FeatureId::GetConstantFeatureId(FEAT_FRONT_COVER), &cover);
    OnFreshThread([&] { EXPECT_NE(&FeatureId::GetConstantFeatureId(FEAT_FRONT_COVER), &cover); });
    EXPECT_EQ(FeatureId::GetConstantFeatureId(FEAT_ANY), FEAT_ANY);
    EXPECT_EQ(FeatureId::GetConstantFeatureId(FEAT_COPIES), FEAT_JOB);
}

std::wstring g_readAtThreadEnd;

TEST(FeatureIdTest, WhatAThreadDestroysAfterItsDictionariesStillReadsDefinitions) {
    // Made before the dictionaries, so destroyed after them: each of its reads makes a dictionary again.
    struct LateReader {
        ~LateReader() {
            g_readAtThreadEnd =
                std::wstring(FeatureId(FEAT_SIDES_IMAGED).GetUniqueName().View()) + L" " +
                std::wstring(ValueId(VAL_SIDES_ONE_SIDED).GetValueName().View()) +
                (CapabilityId::DoesCapabilityIdExist(FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES) ? L" offered" : L"");
        }
    };
    g_readAtThreadEnd.clear();
    OnFreshThread([] {
        DataModelPerThreadStorage::GetInstance().Get<LateReader>();
        EXPECT_EQ(FeatureId(FEAT_SIDES_IMAGED).GetUniqueName(), L"sides");
        EXPECT_EQ(ValueId(VAL_SIDES_ONE_SIDED).GetValueName(), L"one-sided");
        EXPECT_TRUE(CapabilityId::DoesCapabilityIdExist(FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES));
    });
    EXPECT_EQ(g_readAtThreadEnd, L"sides one-sided offered");
}

// The heap in use is read from glibc; elsewhere the test has nothing to read it from.
#if defined(__GLIBC__)
TEST(FeatureIdTest, ThreadsThatHaveEndedHoldNoMemoryWhileTheIdentifiersTheyFoundLiveOn) {
    constexpr std::size_t kThreads = 200;
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    std::vector<FeatureId> found(kThreads + 1);
    const auto lookUpAndKeep = [&found](std::size_t slot) {
        OnFreshThread([&found, slot] {
            found[slot] = FeatureId(CXString(L"sides"));
            static_cast<void>(ValueId(VAL_SIDES_ONE_SIDED).GetValueName());
            static_cast<void>(CapabilityId(FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES).GetUniqueName());
        });
    };
    // The first thread makes what the process keeps once, whichever thread asks first.
    lookUpAndKeep(0);
    const std::size_t before = heapInUse();
    for (std::size_t slot = 1; slot <= kThreads; ++slot) {
        lookUpAndKeep(slot);
    }
    EXPECT_EQ(heapInUse(), before);
    for (const FeatureId& feature : found) {
        EXPECT_EQ(feature.GetUniqueName(), L"sides");
    }
}
#endif

TEST(FeatureIdTest, DumpsNameTheFeature) {
    EXPECT_EQ(FeatureId(FEAT_SIDES_IMAGED).GetDumpDisplayString(true), L"Feat=sides (FEAT_SIDES_IMAGED)");
    EXPECT_EQ(FeatureId(FEAT_JOB).GetDumpDisplayString(true), L"Feat=job-level (FEAT_JOB)");
    EXPECT_EQ(FeatureId().GetDumpDisplayString(true), L"Feat=any (FEAT_ANY)");
    EXPECT_EQ(FeatureId::GetVectorOfFeaturesDumpDisplayString({FEAT_JOB, FEAT_COPIES}),
              L"Feat=FEAT_JOB, Feat=FEAT_COPIES");
    EXPECT_EQ(FeatureId::GetSemtraDisplayStringForFeatureList({FEAT_MEDIA, FEAT_COPIES}), L"media, copies");
    EXPECT_EQ(FeatureId::GetSemtraDisplayStringForFeatureList({}), L"");
}

TEST(FeatureIdTest, EveryEnumeratorIsFoundByNumberAndByName) {
    int named = 0;
    for (int number = -1; number <= FEAT_LAST_DYNAMIC_ENUM_VALUE + 1; ++number) {
        const CXString& name = FeatureId::GetFeatureEnumString(static_cast<tagFeatureEnum>(number));
        if (!name.IsEmpty()) {
            ++named;
            ASSERT_EQ(FeatureId::GetFeatureEnumFromSymbolString(name), number) << name;
        }
    }
    EXPECT_EQ(named, 1161);
    EXPECT_EQ(FeatureId::GetFeatureEnumFromSymbolString(L"FEAT_FIRST_DYNAMIC_ENUM_VALUE"), 1085);
    EXPECT_EQ(FeatureId::GetFeatureEnumFromSymbolString(L"FEAT_"), 0);
    EXPECT_EQ(FeatureId::GetFeatureEnumFromSymbolString(L""), 0);
}

TEST(FeatureIdListTest, KeepsDistinctFeaturesInTheOrderOfAdding) {
    FeatureIdList list(FEAT_MEDIA);
    list.AddFeature(kUndefined);
    list.AddFeature(FeatureId(L"media"));
    list.AddFeature(FEAT_COPIES);
    EXPECT_THAT(list, ElementsAre(FEAT_MEDIA, kUndefined, FEAT_COPIES));
    EXPECT_EQ(list, (FeatureIdList{FEAT_MEDIA, kUndefined, FEAT_MEDIA, FEAT_COPIES}));
    EXPECT_NE(list, (FeatureIdList{FEAT_COPIES, kUndefined, FEAT_MEDIA}));
    EXPECT_EQ(list.GetFeature(2), FEAT_COPIES);
    EXPECT_THROW(list.GetFeature(3), CPExceptionIndexOutOfBounds);
}

}  // namespace
}  // namespace orvane
