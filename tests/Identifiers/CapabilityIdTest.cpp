#include "orvane/Identifiers/CapabilityId.h"

#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

TEST(CapabilityIdTest, IsFoundByItsKeyword) {
    EXPECT_EQ(CapabilityId(L"job-name-length"), CapabilityId(FEAT_JOB_NAME, CAPTYPE_INT_RANGE));
    EXPECT_EQ(CapabilityId(L"sides-supported"), CapabilityId(FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES));
    EXPECT_TRUE(CapabilityId::DoesCapabilityIdExist(L"sides-supported"));
    EXPECT_FALSE(CapabilityId::DoesCapabilityIdExist(L"sides"));
    EXPECT_THROW(CapabilityId(L"sides"), CPExceptionUnknownKeyRequest);
    EXPECT_THROW(CapabilityId(L"no-such-feature", L"values"), CPExceptionUnknownKeyRequest);
}

TEST(CapabilityIdTest, TypesAreReadAndWrittenAsKeywords) {
    const std::pair<const wchar_t*, int> keywords[] = {
        {L"any", 24001},          {L"range", 24002},          {L"dimension-range", 24003}, {L"features", 24004},
        {L"values", 24005},       {L"characters", 24006},     {L"required", 24007},        {L"user-definable", 24008},
        {L"is-supported", 24009}, {L"list-of-ranges", 24010},
    };
    for (const auto& [keyword, type] : keywords) {
        const CapabilityId capability(L"copies", keyword);
        EXPECT_EQ(capability.GetFeatureEnum(), FEAT_COPIES);
        EXPECT_EQ(capability.GetCapabilityTypeEnum(), type);
        EXPECT_EQ(capability.GetCapabilityTypeString(), keyword);
    }
    EXPECT_EQ(CapabilityId::GetCapabilityTypeFromString(L"Range"), CAPTYPE_SUPPORTED_FEATURES);
    EXPECT_EQ(CapabilityId(FEAT_COPIES, CAPTYPE_UNSPECIFIED_STATE).GetCapabilityTypeString(), L"UNKNOWN!");
}

TEST(CapabilityIdTest, SupportedValuesAreAListAndARangeIsNot) {
    const CapabilityId sides(FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES);
    EXPECT_TRUE(CapabilityId::IsListOfValuesParentCapability(FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES));
    EXPECT_EQ(sides.GetSyntax(), AVTE_OPTION);
    EXPECT_EQ(sides.GetUniqueSyntax(), AVTE_LISTOFVALUES);
    EXPECT_EQ(sides.GetSemtraSyntax(), SemtraSyntax::ESEMTRA_1SETOF_KEYWORD);
    EXPECT_TRUE(sides.GetAttributeId().IsEqual(ListOfValuesItemId(0)));

    const CapabilityId& copies = CapabilityId::GetCapabilityIdRef(FEAT_COPIES, CAPTYPE_INT_RANGE);
    EXPECT_FALSE(copies.IsListOfValuesParentCapability());
    EXPECT_EQ(CapabilityId::GetUniqueSyntax(FEAT_COPIES, CAPTYPE_INT_RANGE), AVTE_RANGEOFINTEGER);
    EXPECT_EQ(copies.GetSemtraDefinedFlagEnum(), E_IS_SEMTRA_DEFINED);
    EXPECT_EQ(&copies.GetAttributeId(), &copies);
}

TEST(CapabilityIdTest, ListsTheTypesOfAFeature) {
    EXPECT_THAT(CapabilityId::GetCapabilityTypes(FEAT_JOB_NAME),
                UnorderedElementsAre(CAPTYPE_INT_RANGE, CAPTYPE_SUPPORTED_CHARS, CAPTYPE_IS_SUPPORTED));
    EXPECT_THAT(CapabilityId::GetCapabilityTypes(tagFeatureEnum{9999}), IsEmpty());
}

TEST(CapabilityIdTest, APairWithoutAnEntryHasOnlyAVerboseDump) {
    const CapabilityId missing(FEAT_COPIES, CAPTYPE_ANY);
    EXPECT_EQ(missing.GetDumpDisplayString(true), L"Cap=Feat=copies (FEAT_COPIES) & CAPTYPE_ANY");
    EXPECT_THAT([&] { missing.GetDumpDisplayString(false); },
                ThrowsMessage<CPExceptionUnknownKeyRequest>(
                    StrEq("Could not find the requested entry with key=1572929574\r\n")));

    const CapabilityId range(FEAT_COPIES, CAPTYPE_INT_RANGE);
    EXPECT_EQ(range.GetDumpDisplayString(true), L"Cap=copies-supported for FEAT_COPIES & CAPTYPE_INT_RANGE");
    EXPECT_EQ(range.GetDumpDisplayString(false), L"Cap=copies-supported & CAPTYPE_INT_RANGE");
}

TEST(CapabilityIdTest, ConstantsFallBackOnTheFeaturesOfTheJob) {
    EXPECT_EQ(CapabilityId::GetConstantCapabilityId(FEAT_MEDIA, CAPTYPE_SUPPORTED_VALUES),
              CapabilityId(FEAT_MEDIA, CAPTYPE_SUPPORTED_VALUES));
    EXPECT_EQ(CapabilityId::GetConstantCapabilityId(FEAT_MEDIA, CAPTYPE_INT_RANGE),
              CapabilityId(FEAT_JOB, CAPTYPE_SUPPORTED_FEATURES));
}

}  // namespace
}  // namespace orvane
