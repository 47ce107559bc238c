/*
 * Checks the features and option values that are defined while the program runs. A definition
 * first looks for an entry with the given name or keyword, then for one with the given number, and
 * makes a new one only if both fail; the tests show this by defining again and comparing the ids.
 * The other checks read the properties the result carries, whether capabilities can be stored for
 * it and whether the job supports it.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Capabilities/BareHostFixture.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

// The definitions last as long as the thread's dictionaries, so each test uses names of its own.

using RunTimeFeatures = BareHostFixture;

// Flattens the job's supported features into a vector that can be compared as a whole; the empty
// braces stand for the job. The call needs two variables to write its flags to, but their outcome
// is not used.
std::vector<FeatureId> JobFeatures(CapabilitiesManager& capabilities) {
    std::vector<FeatureId> features;
    bool foundElsewhere = false;
    bool copied = false;
    capabilities.GetSupportedFeaturesHelper({}, foundElsewhere, copied, false, false, false)
        .GetVectorOfFeatures(features);
    return features;
}

TEST_F(RunTimeFeatures, AnUnknownFeatureIsDefinedOnce) {
    const FeatureId first = Capabilities().DefineUnknownFeature(L"run-time-test-tray-count", AVTE_INTEGER,
                                                                SemtraSyntax::ESEMTRA_INTEGER, DM_MODE_DEVICE, true);
    const FeatureId second = Capabilities().DefineUnknownFeature(L"run-time-test-tray-count", AVTE_INTEGER,
                                                                 SemtraSyntax::ESEMTRA_INTEGER, DM_MODE_DEVICE, true);
    EXPECT_EQ(first, second);
    // The match is exact: one entry, although the feature was defined twice. Nothing here calls
    // Support, so the definition itself put the feature in the job's list.
    EXPECT_THAT(JobFeatures(Capabilities()), testing::ElementsAre(first));
    EXPECT_TRUE(Capabilities().IsSupported(first));
    EXPECT_EQ(first.GetCapabilitySourceEnum(), E_CAPSOURCE_DEVICE);
    EXPECT_EQ(first.GetJotifParticipationEnum(), E_JOTIF_PRINT_EXPORT_AND_IMPORT);
    EXPECT_TRUE(CapabilityId::DoesCapabilityIdExist(first, CAPTYPE_INT_RANGE)) << "its capabilities can be stored";
}

TEST_F(RunTimeFeatures, AStateOnlyFeatureHoldsAnIntegerAndTakesPartInNothing) {
    const FeatureId feature =
        Capabilities().DefineStateOnlyFeature(L"run-time-test-button-state", FEAT_ANY, DM_MODE_DOC_AND_DEVICE, true);
    // The properties below are worth reading only on a feature that was really made, hence an
    // assertion that stops the test.
    ASSERT_NE(feature, FeatureId(FEAT_ANY)) << "the feature made, not the number asked for";
    EXPECT_EQ(feature.GetSyntax(), AVTE_INTEGER);
    EXPECT_EQ(feature.GetStateOnlyFlagEnum(), E_IS_STATE_ONLY);
    EXPECT_EQ(feature.GetImmutablePolicyEnum(), E_IMMUTABLE_ALWAYS);
    EXPECT_EQ(feature.GetJotifParticipationEnum(), E_JOTIF_NO_PARTICIPATION);
    // No type of capability exists for the feature, unlike the unknown feature above with its
    // integer range, and still the job supports it.
    EXPECT_TRUE(CapabilityId::GetCapabilityTypes(feature.GetFeatureEnum()).empty());
    EXPECT_TRUE(Capabilities().IsSupported(feature));
}

TEST_F(RunTimeFeatures, AnExistingFeatureIsTakenByNameOrElseByNumber) {
    const FeatureId named =
        Capabilities().DefineStateOnlyFeature(L"run-time-test-named-state", FEAT_ANY, DM_MODE_DOC_AND_DEVICE, false);
    // FEAT_COPIES exists too, but the name is already known and settles the matter before the
    // number is looked at.
    EXPECT_EQ(
        Capabilities().DefineStateOnlyFeature(L"run-time-test-named-state", FEAT_COPIES, DM_MODE_DOC_AND_DEVICE, false),
        named)
        << "the name comes first, whatever number is asked for";

    // Now the name is new and the number is in use. The existing FEAT_COPIES is taken as it is,
    // and the new name is not registered for it.
    Capabilities().DefineStateOnlyFeatures({{L"run-time-test-other-name", FEAT_COPIES}}, DM_MODE_DOC_AND_DEVICE, true);
    EXPECT_FALSE(FeatureId::DoesFeatureIdExist(CXString(L"run-time-test-other-name")));
    EXPECT_EQ(FeatureId(FEAT_COPIES).GetSyntax(), AVTE_INTEGER);
    EXPECT_TRUE(Capabilities().IsSupported(FEAT_COPIES)) << "the feature taken is supported by the job";

    // As the name was not kept, asking again finds FEAT_COPIES by its number once more.
    EXPECT_EQ(
        Capabilities().DefineStateOnlyFeature(L"run-time-test-other-name", FEAT_COPIES, DM_MODE_DOC_AND_DEVICE, false),
        FeatureId(FEAT_COPIES));
}

TEST_F(RunTimeFeatures, APrivateFeatureHasTheGivenProperties) {
    // Only the number varies; the name is fixed, so a second call has to find the feature that the
    // first one made.
    const auto define = [&](tagFeatureEnum number) {
        return Capabilities().DefinePrivateFeature(
            L"run-time-test-private", number, AVTE_OPTION, E_DRIVER_DEFAULTS_NO_PARTICIPATION,
            SemtraSyntax::ESEMTRA_KEYWORD, E_REQUIRED_NEVER, E_IMMUTABLE_NEVER, E_IS_CODE_DRIVEN, E_DEVMODE_SAVE_ONLY,
            E_SAVED_SETTINGS_NO_PARTICIPATION, E_DEFAULT_SETTINGS_NO_PARTICIPATION, E_STOCK_LIST_NO_PARTICIPATION,
            E_CAPABILITIES_NOT_VALIDATED, E_NOT_A_PARENT, E_DOES_NOT_HAVE_XXX_DEFAULT, FeatureIdList(), DM_MODE_DEVICE,
            nullptr);
    };
    const FeatureId feature = define(FEAT_ANY);
    EXPECT_EQ(define(FEAT_ANY), feature);
    EXPECT_TRUE(feature.IsPrivateFeature());
    EXPECT_EQ(feature.GetCodeDrivenFlagEnum(), E_IS_CODE_DRIVEN);
    EXPECT_EQ(feature.GetDevmodeParticipationEnum(), E_DEVMODE_SAVE_ONLY);
    // DefineUnknownFeature was given DM_MODE_DEVICE as well and its feature has
    // E_CAPSOURCE_DEVICE, so the mode alone does not decide the source.
    EXPECT_EQ(feature.GetCapabilitySourceEnum(), E_CAPSOURCE_OTHER);
    EXPECT_EQ(feature.GetJotifParticipationEnum(), E_JOTIF_NO_PARTICIPATION);
    // The kind of capability goes with the syntax: supported values for this AVTE_OPTION feature,
    // an integer range for the AVTE_INTEGER one above.
    EXPECT_TRUE(CapabilityId::DoesCapabilityIdExist(feature, CAPTYPE_SUPPORTED_VALUES));
}

TEST_F(RunTimeFeatures, APrivateValueIsFoundBeforeItIsMade) {
    const CXString keyword = L"run-time-test-glossy";
    const ValueId value = Capabilities().DefinePrivateValue(FEAT_MEDIA_TYPE, keyword, VAL_UNSPECIFIED, nullptr);
    // No number was asked for, so the new value gets one from the dynamic range.
    EXPECT_GE(value.GetValueEnum(), VAL_FIRST_DYNAMIC_ENUM_VALUE);
    EXPECT_EQ(Capabilities().DefinePrivateValue(FEAT_MEDIA_TYPE, keyword, VAL_UNSPECIFIED, nullptr), value);
    // The keyword is new but the number belongs to a media colour, and that value comes back
    // although a media type was asked for.
    EXPECT_EQ(Capabilities().DefinePrivateValue(FEAT_MEDIA_TYPE, L"run-time-test-matte", VAL_MEDIA_COLOR_BLUE, nullptr),
              ValueId(VAL_MEDIA_COLOR_BLUE))
        << "a number in use is taken, whatever its feature";
}

TEST_F(RunTimeFeatures, AKeywordNamesAValueOfAnOptionFeatureOnly) {
    const ValueId made = Capabilities().GetValueId(FEAT_MEDIA_TYPE, L"run-time-test-recycled");
    // The second call finds the same value and still gives it a display string. The id obtained
    // earlier shows the new text, so ids share one definition.
    EXPECT_EQ(Capabilities().GetValueId(FEAT_MEDIA_TYPE, L"run-time-test-recycled", L"Recycled"), made);
    EXPECT_EQ(made.GetDisplayString(), CXString(L"Recycled"));
    Capabilities().ChangeValueDisplayString(made, L"Recycled paper");
    EXPECT_EQ(made.GetDisplayString(), CXString(L"Recycled paper"));

    // FEAT_COPIES holds an integer, so a keyword cannot become one of its values and the request
    // throws.
    EXPECT_THROW(Capabilities().GetValueId(FEAT_COPIES, L"run-time-test-many"), CPExceptionUnknownKeyRequest);
}

}  // namespace
}  // namespace orvane
