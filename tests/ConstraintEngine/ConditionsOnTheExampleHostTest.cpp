#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "Services/EngineHostFixture.h"
#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/ConstraintEngine/Conditions/CalculatedCondition.h"
#include "orvane/ConstraintEngine/Conditions/MediaSizeConditionHandler.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Rules/IConstraintsIntegratorMkII.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"

namespace orvane {
namespace {

const SettingIdentifier kWeight(FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT);
const SettingIdentifier kMediaType(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);
const SettingIdentifier kSizeOption(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION);
const ConstrainableFeature kWeightFeature{FeatureId(FEAT_MEDIA_WEIGHT), SettingIdentifier(FEAT_MEDIA_COL)};
const ConstrainableFeature kMediaTypeFeature{FeatureId(FEAT_MEDIA_TYPE), SettingIdentifier(FEAT_MEDIA_COL)};
const ConstrainableFeature kSizeOptionFeature{FeatureId(FEAT_MEDIA_SIZE_OPTION), SettingIdentifier(FEAT_MEDIA_COL)};

/// Rules between features, on a calculated value and on kinds of media size, run by the example printer's engine.
class ConditionsOnTheExampleHost : public EngineHostFixture {
protected:
    /// The integer the current settings hold; none while they hold no value there.
    std::optional<std::int32_t> Integer(const SettingIdentifier& setting) {
        std::int32_t value = 0;
        return Current().GetIntegerValue(setting, value) == Settings::SSET_SPECIFIED
                   ? std::optional<std::int32_t>(value)
                   : std::nullopt;
    }
    void SetInteger(const SettingIdentifier& setting, std::int32_t value) {
        Host().GetIntegerFeature(setting).SetValue(value);
    }

    /// The printer also offers lightness and contrast, and a two-sided job keeps its contrast at copies `op` lightness.
    void StartWithContrastOf(Expression::OperatorEnum op) {
        Source().prepare = [](SourceDataIntegratorInterfaces& integrator) {
            ICapabilitiesIntegrator& capabilities = integrator.GetCapabilitiesIntegratorRef();
            capabilities.AddListOfFeaturesSupportedCapability(FEAT_JOB, {FEAT_LIGHTNESS, FEAT_CONTRAST},
                                                              /*merge=*/true);
            capabilities.AddIntegerRangeCapability(FEAT_LIGHTNESS, -kLevels, kLevels);
            capabilities.AddIntegerRangeCapability(FEAT_CONTRAST, -kLevels, kLevels);
        };
        const CalculatedCondition contrast(FEAT_CONTRAST, EQUAL_TO, Expression(FEAT_COPIES, op, FEAT_LIGHTNESS), {});
        StartEngine(
            {Rule(Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE), Condition(contrast))});
    }
    void TwoSided() { Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE); }

    /// Lightness and contrast run from -kLevels to kLevels.
    static constexpr std::int32_t kLevels = 100;
};

TEST_F(ConditionsOnTheExampleHost, APreferenceBetweenTwoFeaturesWaitsForTheCollectionThatHoldsOne) {
    // Long runs go on heavy paper: above 100 copies, the paper should weigh no fewer grams than there are copies.
    StartEngine(
        {Rule(Condition(FEAT_COPIES, GREATER_THAN, 100), Condition(FEAT_COPIES, LESS_THAN_OR_EQUAL_TO, kWeightFeature),
              ConstraintMkIIOptions(ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE))});

    // The job still takes the default media: the current settings hold no media collection, so the weight's state is
    // not applicable and the rule neither acts nor records.
    SetInteger(FEAT_COPIES, 150);
    EXPECT_EQ(Integer(FEAT_COPIES), 150);
    EXPECT_EQ(Integer(kWeight), std::nullopt);

    // Choosing a weight brings the collection in. The copies did not change, so the preference lets the user's own
    // weight stand.
    SetInteger(kWeight, 90);
    EXPECT_EQ(Integer(kWeight), 90);

    // From now on a change of the copies moves the weight within the same cycle.
    SetInteger(FEAT_COPIES, 160);
    EXPECT_EQ(Integer(FEAT_COPIES), 160);
    EXPECT_EQ(Integer(kWeight), 160);

    // The user's latest change wins over a preference.
    SetInteger(kWeight, 100);
    EXPECT_EQ(Integer(kWeight), 100);
    EXPECT_EQ(Integer(FEAT_COPIES), 160);
}

TEST_F(ConditionsOnTheExampleHost, ACalculatedFeatureAndItsOperandsFollowEachOther) {
    // A two-sided job keeps its contrast at copies times lightness.
    StartWithContrastOf(Expression::OPERATOR_MULTIPLY);
    SetInteger(FEAT_LIGHTNESS, 10);
    SetInteger(FEAT_CONTRAST, 5);
    SetInteger(FEAT_COPIES, 3);
    EXPECT_EQ(Integer(FEAT_CONTRAST), 5);  // one-sided: no rule

    TwoSided();
    EXPECT_EQ(Integer(FEAT_CONTRAST), 30);

    // An operand changed: the calculated feature follows.
    SetInteger(FEAT_COPIES, 4);
    EXPECT_EQ(Integer(FEAT_CONTRAST), 40);
    SetInteger(FEAT_LIGHTNESS, 7);
    EXPECT_EQ(Integer(FEAT_CONTRAST), 28);

    // The calculated feature changed: an operand is solved for, and the user's contrast stands.
    SetInteger(FEAT_CONTRAST, 80);
    EXPECT_EQ(Integer(FEAT_CONTRAST), 80);
    ASSERT_TRUE(Integer(FEAT_COPIES) && Integer(FEAT_LIGHTNESS));
    EXPECT_EQ(*Integer(FEAT_COPIES) * *Integer(FEAT_LIGHTNESS), 80);
}

TEST_F(ConditionsOnTheExampleHost, AZeroDivisorLeavesTheQuotientUnspecifiedUntilItIsNonZero) {
    StartWithContrastOf(Expression::OPERATOR_DIVIDE);
    SetInteger(FEAT_LIGHTNESS, 0);
    SetInteger(FEAT_CONTRAST, 5);
    SetInteger(FEAT_COPIES, 6);

    // No number is copies divided by nothing: the calculated feature is left without a value, and no operand moves.
    TwoSided();
    EXPECT_EQ(Integer(FEAT_CONTRAST), std::nullopt);
    EXPECT_EQ(Integer(FEAT_LIGHTNESS), 0);
    EXPECT_EQ(Integer(FEAT_COPIES), 6);

    SetInteger(FEAT_LIGHTNESS, 2);
    EXPECT_EQ(Integer(FEAT_CONTRAST), 3);
}

TEST_F(ConditionsOnTheExampleHost, AMediaSizeTypeRuleFollowsTheSizesThePrinterOffers) {
    // The printer also names its media sizes; an envelope size makes the media an envelope.
    Source().prepare = [](SourceDataIntegratorInterfaces& integrator) {
        ICapabilitiesIntegrator& capabilities = integrator.GetCapabilitiesIntegratorRef();
        capabilities.AddListOfFeaturesSupportedCapability(SettingIdentifier(FEAT_MEDIA_COL), {FEAT_MEDIA_SIZE_OPTION},
                                                          /*merge=*/true);
        capabilities.AddOptionsCapability(
            kSizeOption, {ValueId(VAL_MEDIA_SIZE_OPTIONS_A4_210X297), ValueId(VAL_MEDIA_SIZE_OPTIONS_ENV_DL_110X220)},
            /*merge=*/false);
        const MediaSizeTypeCondition envelopes(kSizeOptionFeature, EQUAL_TO, PAGE_SIZE_TYPE_ORV_ENV,
                                               integrator.GetMediaSizeTypeConditionHandler(), {});
        integrator.GetConstraintsIntegrator().AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
            Condition(envelopes), Condition(kMediaTypeFeature, EQUAL_TO, VAL_MEDIA_TYPE_ENVELOPE),
            ConstraintMkIIOptions()));
    };
    StartEngine();
    Host().GetOptionFeature(kSizeOption).SetValue(VAL_MEDIA_SIZE_OPTIONS_ENV_DL_110X220);
    EXPECT_EQ(Option(kMediaType), VAL_MEDIA_TYPE_ENVELOPE);

    Host().GetOptionFeature(kSizeOption).SetValue(VAL_MEDIA_SIZE_OPTIONS_A4_210X297);
    Host().GetOptionFeature(kMediaType).SetValue(VAL_MEDIA_TYPE_BOND);
    EXPECT_EQ(Option(kMediaType), VAL_MEDIA_TYPE_BOND);

    // A size offered later joins the rule's set, which the rule reads at its next run.
    Capabilities().AddOptionsCapability(
        kSizeOption,
        {ValueId(VAL_MEDIA_SIZE_OPTIONS_A4_210X297), ValueId(VAL_MEDIA_SIZE_OPTIONS_ENV_DL_110X220),
         ValueId(VAL_MEDIA_SIZE_OPTIONS_ENV_10_4_125X9_5)},
        /*merge=*/false);
    Host().NotifyObservers();
    Host().GetOptionFeature(kSizeOption).SetValue(VAL_MEDIA_SIZE_OPTIONS_ENV_10_4_125X9_5);
    EXPECT_EQ(Option(kMediaType), VAL_MEDIA_TYPE_ENVELOPE);
}

}  // namespace
}  // namespace orvane
