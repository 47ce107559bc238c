/*
 * Checks the typed handles that the facade gives out for setting paths. The syntax of whatever a
 * path names, be it a setting, a list, a list item or a capability, decides the kind of handle,
 * and a typed getter throws when asked for another kind. A handle also carries its settings
 * instance, so writes through it stay in that instance. The later tests cover the reading of
 * defaults and the question of whether a feature is supported.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Testing/HostFixture.h"
#include "orvane/FeatureRef/BooleanFeatureRef.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/ResolutionFeatureRef.h"
#include "orvane/FeatureRef/StringFeatureRef.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using testing::ThrowsMessage;

class FacadeHandles : public HostFixture {};

TEST_F(FacadeHandles, ATypedGetterRefusesASettingOfAnotherSyntaxAndNamesTheHandle) {
    struct Case {
        std::function<void()> get;
        // Compared in full, so both the class name and the dump form of the path are part of the
        // expected result.
        const char* message;
    };
    // Each entry pairs a getter with a feature of a different syntax, for example the option
    // getter with copies, which is an integer.
    const std::vector<Case> cases = {
        {[&] { (void)Host().GetOptionFeature(FEAT_COPIES); },
         "Requested a OptionFeatureRef for Feat=copies (FEAT_COPIES)"},
        {[&] { (void)Host().GetIntegerFeature(FEAT_SIDES_IMAGED); },
         "Requested a IntegerFeatureRef for Feat=sides (FEAT_SIDES_IMAGED)"},
        {[&] { (void)Host().GetBooleanFeature(FEAT_JOB_NAME); },
         "Requested a BooleanFeatureRef for Feat=job-name (FEAT_JOB_NAME)"},
        {[&] { (void)Host().GetListOfFeatures(FEAT_COPIES); },
         "Requested a ListOfFeaturesRef for Feat=copies (FEAT_COPIES)"},
        // The syntax of a list is that of its items.
        {[&] { (void)Host().GetStringFeature(FEAT_FINISHINGS); },
         "Requested a StringFeatureRef for Feat=finishings (FEAT_FINISHINGS)"},
    };
    for (const Case& test : cases) {
        EXPECT_THAT(test.get, ThrowsMessage<CPExceptionFeatureIsOfADifferentType>(test.message));
    }
}

TEST_F(FacadeHandles, AListOfValuesIsHandedOutOnlyAsAWhole) {
    EXPECT_EQ(Host().GetListOfValues(FEAT_FINISHINGS).GetFeatureIdWithContextRef(), SettingIdentifier(FEAT_FINISHINGS));
    // Index 0 names one item, whose syntax is that of an option, so the list getter refuses it
    // although the list itself is accepted.
    EXPECT_THROW((void)Host().GetListOfValues(SettingIdentifier(FEAT_FINISHINGS, 0)),
                 CPExceptionFeatureIsOfADifferentType);
    EXPECT_THROW((void)Host().GetListOfValues(FEAT_COPIES), CPExceptionFeatureIsOfADifferentType);
}

TEST_F(FacadeHandles, TheKindOfHandleFollowsTheSyntaxOfWhatThePathNames) {
    // An index moves from a list to its item: finishings is a list of values but item 0 is an
    // option, and page exceptions are a list whose item 2 is a collection. The test writes no
    // items first, so the kind comes from the path and not from stored values.
    const std::vector<std::pair<SettingIdentifier, FeatureRefEnum>> cases = {
        // A wildcard has no syntax of its own.
        {SettingIdentifier(FEAT_ANY), FEATURE_REF_OPTION_FEATURE},
        {SettingIdentifier(FEAT_MEDIA_COL, FEAT_ANY), FEATURE_REF_OPTION_FEATURE},
        {SettingIdentifier(FEAT_COPIES, CAPTYPE_ANY), FEATURE_REF_OPTION_FEATURE},
        {SettingIdentifier(FEAT_COPIES), FEATURE_REF_INTEGER_FEATURE},
        {SettingIdentifier(FEAT_SIDES_IMAGED), FEATURE_REF_OPTION_FEATURE},
        {SettingIdentifier(FEAT_JOB_NAME), FEATURE_REF_STRING_FEATURE},
        {SettingIdentifier(FEAT_USE_DOC_NAME_AS_JOB), FEATURE_REF_BOOLEAN_FEATURE},
        {SettingIdentifier(FEAT_PRINTER_RESOLUTION), FEATURE_REF_RESOLUTION_FEATURE},
        {SettingIdentifier(FEAT_MEDIA_COL), FEATURE_REF_LIST_OF_FEATURES},
        {SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_X), FEATURE_REF_DIMENSION_FEATURE},
        {SettingIdentifier(FEAT_FINISHINGS), FEATURE_REF_LIST_OF_VALUES},
        {SettingIdentifier(FEAT_FINISHINGS, 0), FEATURE_REF_OPTION_FEATURE},
        {SettingIdentifier(FEAT_PAGE_RANGE), FEATURE_REF_LIST_OF_VALUES},
        {SettingIdentifier(FEAT_PAGE_RANGE, 1), FEATURE_REF_RANGE_FEATURE},
        {SettingIdentifier(FEAT_PAGE_EXCEPTION), FEATURE_REF_LIST_OF_VALUES},
        {SettingIdentifier(FEAT_PAGE_EXCEPTION, 2), FEATURE_REF_LIST_OF_FEATURES},
        // A capability has the syntax of its own values, whatever its feature's.
        {SettingIdentifier(FEAT_COPIES, CAPTYPE_INT_RANGE), FEATURE_REF_RANGE_FEATURE},
        {SettingIdentifier(FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES), FEATURE_REF_LIST_OF_VALUES},
        {SettingIdentifier(FEAT_MEDIA_COL, CAPTYPE_SUPPORTED_FEATURES), FEATURE_REF_LIST_OF_VALUES},
    };
    for (const auto& [path, kind] : cases) {
        EXPECT_EQ(Host().GetFeatureRefTypeForFeature(path), kind) << path.GetDumpDisplayString().ToUtf8();
        // The type query and the handle that is really made must agree, or callers that choose a
        // cast by the query would get the wrong class. The path is printed because the loop alone
        // does not show which case failed.
        EXPECT_EQ(Host().GetFeature(path)->GetFeatureRefType(), kind) << path.GetDumpDisplayString().ToUtf8();
    }
}

TEST_F(FacadeHandles, TheJobIsTheEmptyPathByEitherName) {
    EXPECT_EQ(Host().GetFeatures().GetFeatureIdWithContextRef(), SettingIdentifier());
    // The job is the root, so its name adds no element to the path, while a collection such as the
    // media keeps its own.
    EXPECT_EQ(Host().GetFeatures(FeatureId(FEAT_JOB)).GetFeatureIdWithContextRef(), SettingIdentifier());
    EXPECT_EQ(Host().GetFeatures(FeatureId(FEAT_MEDIA_COL)).GetFeatureIdWithContextRef(),
              SettingIdentifier(FEAT_MEDIA_COL));
}

TEST_F(FacadeHandles, AHandleOnAnotherInstanceReadsAndWritesThatInstanceOnly) {
    Settings& standard = Defaults().GetSettings(DEFAULT_SETTINGS_STANDARD);
    const ListOfFeaturesRef defaults = Host().GetFeaturesFromSettings(standard);
    // The handle is const, but writing through the child handle it returns is still allowed.
    defaults.GetIntegerFeature(FEAT_COPIES).SetValue(7);

    // Starts at 0 so that the 7 read below can come from nowhere but the standard defaults.
    std::int32_t copies = 0;
    EXPECT_TRUE(Host().GetFeaturesFromSettings(standard).GetIntegerFeature(FEAT_COPIES).GetValue(copies));
    EXPECT_EQ(copies, 7);
    // The write reached neither the current settings nor the undo record, which covers the current
    // settings alone.
    EXPECT_FALSE(Current().IsSpecified(FEAT_COPIES));
    EXPECT_FALSE(Host().CanUndo());
}

TEST_F(FacadeHandles, ASettingReadsItsDefaultUntilItIsWritten) {
    std::int32_t copies = 0;
    // The result tells whether the setting itself is specified. It is false here, yet the argument
    // is still filled with the default, 1.
    EXPECT_FALSE(Host().GetIntegerFeature(FEAT_COPIES).GetValue(copies));
    EXPECT_EQ(copies, 1);

    Host().GetIntegerFeature(FEAT_COPIES).SetValue(3);
    EXPECT_TRUE(Host().GetIntegerFeature(FEAT_COPIES).GetValue(copies));
    EXPECT_EQ(copies, 3);
    // Still 1 after the write of 3: the default is read apart from the current value.
    EXPECT_EQ(Host().GetFeatureDefaultAttributeValue(FEAT_COPIES, UFA_USUAL_CHECK)->GetAsSemtraString().ToUtf8(), "1");
    // A setting without a default gives what its handle gives: a value that is not specified.
    const auto none = Host().GetFeatureDefaultAttributeValue(FEAT_JOB_HOLD_UNTIL, UFA_USUAL_CHECK);
    // Callers get an object and not null even without a default, and must ask it whether it is
    // specified.
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->IsSpecified());
    EXPECT_TRUE(none->IsEqual(*Host().GetFeature(FEAT_JOB_HOLD_UNTIL)->GetDefaultAttributeValue(UFA_USUAL_CHECK)));
}

TEST_F(FacadeHandles, SupportIsAskedOfTheCapabilities) {
    EXPECT_TRUE(Host().IsFeatureSupported(FEAT_COPIES));
    EXPECT_TRUE(Host().IsFeatureSupported(SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE), false));
    EXPECT_FALSE(Host().IsFeatureSupported(FEAT_JOB_HOLD_UNTIL));
    // Copies is supported by the job, as the first check shows, but not inside the media
    // collection: support depends on the whole path and not just on the last feature.
    EXPECT_FALSE(Host().IsFeatureSupported(SettingIdentifier(FEAT_MEDIA_COL, FEAT_COPIES), false));
}

}  // namespace
}  // namespace orvane
