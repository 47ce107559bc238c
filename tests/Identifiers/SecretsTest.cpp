/*
 * Checks which features count as secret. One test walks the whole feature range and judges by how
 * a name ends, and the other names features on both sides for which the ending is no guide.
 */
#include "orvane/Identifiers/Secrets.h"

#include <gtest/gtest.h>

#include "orvane/Identifiers/FeatureId.h"

namespace orvane {
namespace {

/// Catches a new password feature that nobody has marked.
TEST(SecretsTest, EveryFeatureNamedAsAPasswordIsSecret) {
    for (int number = FEAT_ANY; number <= FEAT_LAST_DYNAMIC_ENUM_VALUE; ++number) {
        const auto feature = static_cast<tagFeatureEnum>(number);
        const CXString& name = FeatureId::GetFeatureEnumString(feature);
        // Only the end of the name counts, so FEAT_JOB_PASSWORD_OVERRIDE and
        // FEAT_JOB_PASSWORD_BACKUP are skipped here and need the list in the next test.
        if (name.EndsWith(L"_PASSWORD") || name.EndsWith(L"_PASSCODE") || name.EndsWith(L"_COMMUNITY_NAME")) {
            EXPECT_TRUE(IsSecretFeature(feature)) << name;
        }
    }
}

TEST(SecretsTest, CopiesOfAPasswordAndChargeNumbersAreSecretButTheirSettingsAreNot) {
    for (const tagFeatureEnum feature :
         {FEAT_JOB_PASSWORD_OVERRIDE, FEAT_JOB_PASSWORD_BACKUP, FEAT_MS_PIN_PRINTING_STRING, FEAT_FAX_CREDIT_CARD,
          FEAT_LANFAX_CHARGE_NUMBER}) {
        EXPECT_TRUE(IsSecretFeature(feature)) << FeatureId::GetFeatureEnumString(feature);
    }
    // These share words with secret features but hold settings, not the secret itself.
    for (const tagFeatureEnum feature : {FEAT_JOB_PASSWORD_ENCRYPTION, FEAT_MS_PIN_PRINTING, FEAT_JOB_NAME, FEAT_ANY}) {
        EXPECT_FALSE(IsSecretFeature(feature)) << FeatureId::GetFeatureEnumString(feature);
    }
}

}  // namespace
}  // namespace orvane
