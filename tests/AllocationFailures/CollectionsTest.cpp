#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Testing/FailingAllocation.h"
#include "orvane/Attributes/Attribute.h"
#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Identifiers/FeatureId.h"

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

}  // namespace
}  // namespace orvane
