/*
 * Filters are built through the host that the fixture supplies, one for each feature group number,
 * and checked in two ways. Most checks compare a filter's debug text, which shows its class, its
 * two include-or-exclude choices and its policy for unspecified attributes. The others ask the
 * filter whether it exports particular features, because the text does not show how the fax mode
 * setting changes the result. The last test needs no host and looks only at the debug names of the
 * group numbers.
 */
#include "orvane/Translators/AttributeFilterFactory.h"

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Testing/HostFixture.h"
#include "orvane/Capabilities/FeatureServices.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

// Matches the exclusive defaults of Create and Describe, so a change to those defaults must be
// made here too.
constexpr const char* kGiven = "Excluding features, Excluding context features";
// Holds a whole description without a '#', so the table test compares it unchanged. Groups that
// expect it show both kinds of features as included even though Describe passes exclusive choices.
constexpr const char* kUnfiltered =
    "AllFeaturesAttributeFilter: Including features, Including context features, E_ALLOW_ANY_UNSPECIFIED <NO "
    "FILTERING!>";

class AttributeFilterFactory : public HostFixture {
protected:
    // The group is a plain int so that tables can list bare numbers; the cast to the enumeration
    // happens here. The caller owns the filter.
    std::unique_ptr<AttributeFilter> Create(int group, IncludeOrExcludeContextsEnum contexts = IOECONTEXT_EXCLUSIVE,
                                            IncludeOrExcludeFeaturesEnum features = IOEFE_EXCLUSIVE) {
        return Host().CreateAttributeFilter(static_cast<FeaturesParticipatingInFormatEnum>(group), contexts, features);
    }

    std::string Describe(int group, IncludeOrExcludeContextsEnum contexts = IOECONTEXT_EXCLUSIVE,
                         IncludeOrExcludeFeaturesEnum features = IOEFE_EXCLUSIVE) {
        // The filter is a temporary that lives until the end of this statement, so the text is
        // taken before it is destroyed.
        return Create(group, contexts, features)->GetDebugDisplayString().ToUtf8();
    }

    /// Whether the annotation filter of the group exports the fax annotations rather than the printed ones.
    bool ChoosesFaxAnnotations(int group) {
        const std::unique_ptr<AttributeFilter> filter = Create(group, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
        const bool fax = filter->IsIncludedForExport(FEAT_ANNOTATION_FAX_COL);
        const bool printed = filter->IsIncludedForExport(FEAT_ANNOTATION_COL);
        // Exactly one of the two must be exported. Without this check, a filter that exports both
        // would pass as fax and one that exports neither would pass as printed.
        EXPECT_NE(fax, printed);
        return fax;
    }
};

TEST_F(AttributeFilterFactory, EachGroupGetsTheFilterOfItsClassWithItsPolicyAndTheGivenChoices) {
    const struct {
        int group;
        // A '#' stands for the two choices in kGiven; rows that differ from it spell out their
        // whole text.
        std::string description;
    } rows[] = {
        {201, "AllFeaturesAttributeFilter: Including features, Excluding context features, E_ALLOW_ANY_UNSPECIFIED"},
        {202, "SavedSettingsAttributeFilter: #, E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN"},
        {203, "SavedSettingsAttributeFilter: #, E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN"},
        {204, "SavedSettingsAttributeFilter: #, E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN"},
        {205, "SavedSettingsAttributeFilter: #, E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN"},
        {206, "DefaultSettingsAttributeFilter: #, E_ALLOW_ANY_UNSPECIFIED"},
        {209, "DefaultSettingsAttributeFilter: #, E_ALLOW_ANY_UNSPECIFIED"},
        {210, "DriverDefaultsAttributeFilter: #, E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN"},
        {213, "DriverDefaultsAttributeFilter: #, E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN"},
        {214, "DeviceCapabilitiesAttributeFilter: #, E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN"},
        {215, "DeviceDefaultsAttributeFilter: #, E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN"},
        {216, "DevModeAttributeFilter: #, E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN"},
        {217, "JotifAttributeFilter: #, E_ALLOW_ONLY_SPECIFIED"},
        {218, "JotifAttributeFilter: #, E_ALLOW_ONLY_SPECIFIED"},
        {219, "CbrAttributeFilter: #, E_ALLOW_ONLY_SPECIFIED"},
        {220, "GetJobsAttributeFilter: #, E_ALLOW_ONLY_SPECIFIED"},
        {221, "CustomAttributeFilter: #, E_ALLOW_ONLY_SPECIFIED"},
        {222, kUnfiltered},
        {223, "DeviceSettingsAttributeFilter: #, E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN"},
        {224, "StockListAttributeFilter: #, E_ALLOW_ONLY_SPECIFIED"},
        {225, "StockListAttributeFilter: #, E_ALLOW_ONLY_SPECIFIED"},
        {226, "SettingsValidationAttributeFilter: #, E_ALLOW_ANY_UNSPECIFIED"},
        {227, "UsedBackgroundFormAttributeFilter: #, E_ALLOW_ONLY_SPECIFIED"},
        {228, "FaxPrintAttributeFilter: #, E_ALLOW_ONLY_SPECIFIED"},
        {229, "DriverVersionAttributeFilter: #, E_ALLOW_ONLY_SPECIFIED"},
        {230, "DeviceSettingsXmlAttributeFilter: #, E_ALLOW_ONLY_SPECIFIED"},
        {231, "PublicDocSettingsAttributeFilter: #, E_ALLOW_ANY_UNSPECIFIED_UNLESS_PARENT_IS_LOA_IN_LOV"},
        {232, "AnnotationDefinitionAttributeFilter: #, E_ALLOW_ONLY_SPECIFIED"},
        {233, "PresetsAttributeFilter: #, E_ALLOW_ANY_UNSPECIFIED_UNLESS_PARENT_IS_LOA_IN_LOV"},
        {234, kUnfiltered},
        {235, "SavedSettingsStoreAttributeFilter: #, E_ALLOW_ONLY_SPECIFIED"},
        {200, kUnfiltered},
        {236, kUnfiltered},
    };
    for (const auto& [group, description] : rows) {
        std::string expected = description;
        // For group 217, "JotifAttributeFilter: #, E_ALLOW_ONLY_SPECIFIED" becomes
        // "JotifAttributeFilter: Excluding features, Excluding context features,
        // E_ALLOW_ONLY_SPECIFIED". Group 201 has no mark and stays as written.
        if (const std::size_t mark = expected.find('#'); mark != std::string::npos) {
            expected.replace(mark, 1, kGiven);
        }
        EXPECT_EQ(Describe(group), expected) << group;
    }
}

TEST_F(AttributeFilterFactory, AllFeaturesFilterOnlyWhenContextsAreExcludedAndIgnoreTheFeaturesChoice) {
    // The exclusive features choice leaves no trace in the text, and the no-filtering marker
    // appears because contexts are included. Row 201 of the table above covers excluded contexts,
    // where the marker is absent.
    EXPECT_EQ(Describe(FPE_ALL_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_EXCLUSIVE),
              "AllFeaturesAttributeFilter: Including features, Including context features, E_ALLOW_ANY_UNSPECIFIED "
              "<NO FILTERING!>");
    // With both choices exclusive, copies must still be exported while the annotation context is
    // not, so the behaviour agrees with the text.
    const std::unique_ptr<AttributeFilter> filter = Create(FPE_ALL_FEATURES, IOECONTEXT_EXCLUSIVE, IOEFE_EXCLUSIVE);
    EXPECT_FALSE(filter->IsIncludedForExport(FEAT_ANNOTATION_CONTEXT));
    EXPECT_TRUE(filter->IsIncludedForExport(FEAT_COPIES));
}

// The three stages build on each other: the settings carry over, and each check creates a new
// filter that reflects them at that moment.
TEST_F(AttributeFilterFactory, AnnotationsAreThoseOfTheFaxOnlyWhenTheFaxModeIsSpecified) {
    const SettingIdentifier mode(FEAT_APPLICATION_UI_MODE);
    const int groups[] = {FPE_ORVANE_PUBLIC_DOCUMENT_FEATURES, FPE_ANNOTATION_DEFINITION_FEATURES};
    for (const int group : groups) {
        EXPECT_FALSE(ChoosesFaxAnnotations(group)) << group;
    }
    // The fax value is present but not marked as specified, which shows that the value alone does
    // not switch the annotations.
    Current().SetOptionValue(mode, ValueId(VAL_APPLICATION_MODE_FAX), /*specified=*/false);
    for (const int group : groups) {
        EXPECT_FALSE(ChoosesFaxAnnotations(group)) << group;
    }
    // Only the flag changes here; the fax value is still the one set above, so the order of the
    // two calls matters.
    Current().SetIsSpecified(mode, true);
    for (const int group : groups) {
        EXPECT_TRUE(ChoosesFaxAnnotations(group)) << group;
    }
}

TEST(FeatureGroups, HaveDebugNamesButThePresetsAndTheSavedSettingsStore) {
    // Groups 233 and 235 get filters of their own in the table test, yet their debug name is the
    // same "UNKNOWN!" as that of group 200.
    const std::pair<int, const wchar_t*> names[] = {
        {200, L"UNKNOWN!"}, {201, L"FPE_ALL_FEATURES"}, {232, L"FPE_ANNOTATION_DEFINITION_FEATURES"},
        {233, L"UNKNOWN!"}, {234, L"UNKNOWN!"},         {235, L"UNKNOWN!"},
    };
    for (const auto& [group, name] : names) {
        EXPECT_EQ(FeatureServices::GetDebugDisplayStringForParticipatingFeatures(
                      static_cast<FeaturesParticipatingInFormatEnum>(group)),
                  name)
            << group;
    }
}

}  // namespace
}  // namespace orvane
