#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Testing/FailingAllocation.h"
#include "Testing/FreshThread.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ValueId.h"

namespace orvane {
namespace {

/// A look-up in each of the three dictionaries, by number and by name, as a dialog makes them for the media.
std::string LookUpTheMedia() {
    const FeatureId media(FEAT_MEDIA);
    const ValueId a4 = ValueId::GetValueIdForStringValue(media, L"iso-a4");
    const CapabilityId& supported = CapabilityId::GetCapabilityIdRef(FEAT_MEDIA, CAPTYPE_SUPPORTED_VALUES);
    return media.GetUniqueName().ToUtf8() + (FeatureId::DoesFeatureIdExist(FEAT_MEDIA) ? " exists" : " is unknown") +
           ", " + a4.GetValueName().ToUtf8() + " is " + std::to_string(a4.GetValueEnum()) + ", " +
           supported.GetUniqueName().ToUtf8();
}

TEST(FirstLookUps, AFailedAllocationLeavesTheDictionariesToBeBuiltByTheNextLookUp) {
    FailEachAllocation([](std::uint64_t allocation) {
        bool hasFailed = false;
        OnFreshThread([&] {
            std::string got;
            {
                const FailingAllocation failing(allocation);
                got = Caught([] { LookUpTheMedia(); });
                hasFailed = failing.HasFailed();
            }
            EXPECT_EQ(got, hasFailed ? "std::bad_alloc" : "");
            EXPECT_EQ(ResultOf(LookUpTheMedia), "media exists, iso-a4 is 9170, media-supported");
        });
        return hasFailed;
    });
}

/// A dictionary's first look-up, the question whether the entry that it finds exists, and the entry's name.
struct FirstLookUp {
    const char* dictionary;
    std::string (*lookUp)();
    bool (*exists)();
    const char* found;
};

const FirstLookUp kFirstLookUps[] = {
    {"features", [] { return FeatureId(FEAT_MEDIA).GetUniqueName().ToUtf8(); },
     [] { return FeatureId::DoesFeatureIdExist(FEAT_MEDIA); }, "media"},
    {"values", [] { return ValueId(VAL_MEDIA_ISO_A4).GetValueName().ToUtf8(); },
     [] { return ValueId::DoesValueIdExist(VAL_MEDIA_ISO_A4); }, "iso-a4"},
    {"capabilities",
     [] { return CapabilityId::GetCapabilityIdRef(FEAT_MEDIA, CAPTYPE_SUPPORTED_VALUES).GetUniqueName().ToUtf8(); },
     [] { return CapabilityId::DoesCapabilityIdExist(FeatureId(FEAT_MEDIA), CAPTYPE_SUPPORTED_VALUES); },
     "media-supported"},
};

void PrintTo(const FirstLookUp& first, std::ostream* out) {
    *out << first.dictionary;
}

/// Whether the entry exists, asked before anything else looks for it, and then what the look-up finds.
std::pair<bool, std::string> AfterwardsOf(const FirstLookUp& first) {
    const bool exists = first.exists();
    return {exists, ResultOf(first.lookUp)};
}

// One dictionary at a time, so that all of its load comes among the allocations that are each failed: in a look-up of
// the three together, the values come first and take thousands.
class FirstLookUpOfOneDictionary : public testing::TestWithParam<FirstLookUp> {};

TEST_P(FirstLookUpOfOneDictionary, AFailedAllocationLeavesTheEntryThereForTheNextLookUp) {
    const FirstLookUp& first = GetParam();
    const std::pair<bool, std::string> found(true, first.found);
    FailEachAllocation([&](std::uint64_t allocation) {
        bool hasFailed = false;
        OnFreshThread([&] {
            std::string got;
            {
                const FailingAllocation failing(allocation);
                got = Caught(first.lookUp);
                hasFailed = failing.HasFailed();
            }
            EXPECT_EQ(got, hasFailed ? "std::bad_alloc" : "");
            EXPECT_EQ(AfterwardsOf(first), found);
        });
        return hasFailed;
    });
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, FirstLookUpOfOneDictionary, testing::ValuesIn(kFirstLookUps),
                         [](const testing::TestParamInfo<FirstLookUp>& row) { return row.param.dictionary; });

}  // namespace
}  // namespace orvane
