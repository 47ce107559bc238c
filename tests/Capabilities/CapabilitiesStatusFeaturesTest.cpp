#include <cstdint>

#include <gtest/gtest.h>

#include "Capabilities/CapabilitiesFixture.h"

namespace orvane {
namespace {

/// A status feature tells what the printer reports; its value is all that there is to know of it.
constexpr tagFeatureEnum kCounter = FEAT_CAPABILITIES_CHANGE_COUNTER;

class StatusFeatures : public CapabilitiesFixture {};

TEST_F(StatusFeatures, AStatusFeatureIsSupportedWhereTheConsultedSettingsSpecifyIt) {
    EXPECT_FALSE(Capabilities().IsSupported(kCounter));
    // Listing it changes nothing.
    Support({}, {kCounter});
    EXPECT_FALSE(Capabilities().IsSupported(kCounter));

    Current().SetIntegerValue(kCounter, 7);
    EXPECT_TRUE(Capabilities().IsSupported(kCounter));
    EXPECT_TRUE(Capabilities().IsSupported({}, kCounter, true, true));
    // Never from the cache: the value may go at any time.
    Current().SetIsSpecified(kCounter, false);
    EXPECT_FALSE(Capabilities().IsSupported(kCounter));
}

TEST_F(StatusFeatures, AStatusFeatureTakesItsCapabilitiesFromItsValue) {
    Current().SetIntegerValue(kCounter, 7);
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    EXPECT_TRUE(Capabilities().GetIntegerRange(kCounter, minimum, maximum));
    EXPECT_EQ(minimum, 7);
    EXPECT_EQ(maximum, 7);
    EXPECT_TRUE(Capabilities().IsReadOnly(kCounter));
    EXPECT_FALSE(Capabilities().AreUserDefinedValuesSupported(kCounter));
}

TEST_F(StatusFeatures, TheSpecifiedStatusFeaturesCanBeAddedToTheSupportedOnes) {
    Support({}, {FEAT_COPIES});
    Current().SetIntegerValue(kCounter, 7);
    const SharedFeatureIdIndexedSets stored = Capabilities().GetSupportedFeatures({}, false);
    EXPECT_EQ(stored.GetNumSharedFeatureIdSets(), 1u);
    const SharedFeatureIdIndexedSets withStatus = Capabilities().GetSupportedFeatures({}, true);
    ASSERT_EQ(withStatus.GetNumSharedFeatureIdSets(), 2u);
    EXPECT_TRUE(withStatus.GetSharedFeatureIdSetRef(0).IsFeatureIdInSet(FEAT_COPIES));
    EXPECT_TRUE(withStatus.GetSharedFeatureIdSetRef(1).IsFeatureIdInSet(kCounter));
}

}  // namespace
}  // namespace orvane
