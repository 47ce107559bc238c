#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Testing/FailingAllocation.h"
#include "orvane/Attributes/Attribute.h"
#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/SetOfSettingIds.h"

namespace orvane {
namespace {

// A collection that takes in its members one at a time, as an import does, grows its sequence and its index by
// doubling, not by one member each time.
TEST(Collections, TakeInMembersOneAtATimeWithFewAllocations) {
    constexpr std::int32_t kMembers = 256;
    constexpr std::uint64_t kMostAllocations = kMembers / 8;
    std::vector<OrvSharedPtr<Attribute>> members;
    for (std::int32_t member = 1; member <= kMembers; ++member) {
        members.push_back(MakeShared<Attribute>(FeatureId(static_cast<tagFeatureEnum>(member)),
                                                std::make_unique<IntegerValue>(member)));
    }
    ListOfAttributes collection;
    const FailingAllocation counting(0);
    for (OrvSharedPtr<Attribute>& member : members) {
        collection.AddAttribute(std::move(member));
    }
    EXPECT_LE(counting.Count(), kMostAllocations);
    EXPECT_EQ(collection.GetSize(), std::uint32_t{kMembers});
}

// Batches of one, as a merge or a deferral brings them, cost what single members cost: the sequence of a list of values
// or of a set of paths still grows by doubling, and not by each batch.
TEST(Collections, TakeInManyBatchesOfOneAsTheyTakeInSingleMembers) {
    constexpr std::int32_t kMembers = 256;
    constexpr std::uint64_t kMostExtraAllocations = kMembers / 8;
    const auto countAllocations = [](const auto& takeIn) {
        const FailingAllocation counting(0);
        takeIn();
        return counting.Count();
    };

    std::vector<ListOfValues::Values> batches(kMembers);
    ListOfValues::Values all;
    for (std::int32_t member = 0; member < kMembers; ++member) {
        batches[member].push_back(std::make_unique<IntegerValue>(member));
        all.push_back(std::make_unique<IntegerValue>(member));
    }
    ListOfValues byBatch;
    ListOfValues atOnce;
    const std::uint64_t listByBatch = countAllocations([&] {
        for (ListOfValues::Values& batch : batches) {
            byBatch.AddUniquePtrAttributeValues(batch);
        }
    });
    const std::uint64_t listAtOnce = countAllocations([&] { atOnce.AddUniquePtrAttributeValues(all); });
    EXPECT_LE(listByBatch, listAtOnce + kMostExtraAllocations);
    EXPECT_EQ(byBatch.GetSize(), std::uint32_t{kMembers});
    EXPECT_TRUE(byBatch.IsEqual(atOnce));

    std::vector<SetOfSettingIds> sets(kMembers);
    for (std::int32_t member = 0; member < kMembers; ++member) {
        sets[member].InsertSetting({FEAT_PAGE_EXCEPTION, member, FEAT_MEDIA_COLOR});
    }
    SetOfSettingIds bySet = sets.front();
    SetOfSettingIds byPath = bySet;
    const std::uint64_t setBySet = countAllocations([&] {
        for (const SetOfSettingIds& set : sets) {
            bySet.InsertSettings(set);
        }
    });
    const std::uint64_t setByPath = countAllocations([&] {
        for (const SetOfSettingIds& set : sets) {
            byPath.InsertSetting(*set.begin());
        }
    });
    EXPECT_LE(setBySet, setByPath + kMostExtraAllocations);
    EXPECT_EQ(bySet.GetSize(), std::uint32_t{kMembers});
}

}  // namespace
}  // namespace orvane
