#include <cstdint>
#include <string>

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

}  // namespace
}  // namespace orvane
