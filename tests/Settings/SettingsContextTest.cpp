/*
 * Checks which properties of a settings context survive copying and assignment, what a path gets
 * when its default cannot be used, and how the defaults are named in debug text. The contexts come
 * from the fixture, and a test names just the options in which it differs from the fixture's usual
 * ones.
 */
#include "orvane/Settings/SettingsContext.h"

#include "Testing/SettingsFixture.h"
#include "orvane/Attributes/ScalarValues.h"

namespace orvane {
namespace {

using SettingsContextTest = SettingsFixture;

TEST_F(SettingsContextTest, ACopyIsWritableAndActiveAndAssignmentKeepsTheTargetsOwnRules) {
    SettingsContext source = MakeContext({.instance = SETTINGS_TEMP, .contexts = IOECONTEXT_EXCLUSIVE});
    source.SetIsReadOnly(true);
    source.SetIsInactive(true);
    source.SetAllowCreationOfNewAttributes(false);

    // Copying drops the read-only and inactive flags but carries over the ban on creating
    // attributes.
    const SettingsContext copy = source;
    EXPECT_FALSE(copy.IsReadOnly());
    EXPECT_FALSE(copy.IsInactive());
    EXPECT_FALSE(copy.AllowsCreationOfNewAttributes());

    // Assignment takes the instance, the filter type and the creation flag from the right side.
    // The target stays read-only and keeps its own rule for unspecified parents and its own
    // policies pointer.
    source = MakeContext({.allowParentsToBeUnspecifiedOnImport = false, .hasPolicies = false});
    EXPECT_EQ(source.GetSettingsInstanceId(), SETTINGS_CURRENT);
    EXPECT_EQ(source.GetContextParentFilterType(), IOECONTEXT_INCLUSIVE);
    EXPECT_TRUE(source.AllowsCreationOfNewAttributes());
    EXPECT_TRUE(source.IsReadOnly());
    EXPECT_TRUE(source.AllowParentFeaturesToBeUnspecifiedOnImport());
    EXPECT_EQ(source.GetFeaturePoliciesPtr(), &m_policies);
}

TEST_F(SettingsContextTest, ASettingWithoutAUsableDefaultStartsEmpty) {
    const SettingIdentifier capability(FEAT_MEDIA_COLOR, CAPTYPE_SUPPORTED_VALUES);
    ListOfAttributes unspecified;
    unspecified.AddAttribute(FeatureId(FEAT_COPIES), std::make_unique<IntegerValue>(1));
    unspecified.SetIsSpecified(false);
    m_defaults.Set(FEAT_FRONT_COVER, unspecified);
    m_defaults.Set(capability, IntegerValue(1));

    // The same unspecified default comes back as stored or as an empty list, depending on the
    // flag. The capability has an integer stored where a list belongs, so it starts as "[]"; an
    // item of a list without a default becomes an unspecified 0.
    const struct {
        SettingIdentifier path;
        bool replaceUnspecifiedList;
        const char* expected;
    } cases[] = {
        {FEAT_FRONT_COVER, false, "~{copies=1}"},
        {FEAT_FRONT_COVER, true, "{}"},
        {capability, true, "[]"},
        {FEAT_CHAPTERSTARTS_PAGE_VALUE, true, "[]"},
        {{FEAT_CHAPTERSTARTS_PAGE_VALUE, 0}, true, "~0"},
    };
    for (const auto& [path, replaceUnspecifiedList, expected] : cases) {
        EXPECT_EQ(Show(*MakeContext().GetSettingsDefaultAttributeValue(path, replaceUnspecifiedList)), expected);
    }
}

TEST_F(SettingsContextTest, TheNameOfTheDefaultsSaysWhichTheyAre) {
    EXPECT_EQ(MakeContext().GetSettingsInstanceDebugDisplayString(), L"SETTINGS_CURRENT");
    EXPECT_EQ(MakeContext({.instance = SETTINGS_DEFAULT, .defaultSettingsType = DEFAULT_SETTINGS_OVERRIDDEN})
                  .GetSettingsInstanceDebugDisplayString(),
              L"SETTINGS_DEFAULT (DEFAULT_SETTINGS_OVERRIDDEN)");
    EXPECT_EQ(GetDefaultSettingsDebugDisplayString(DEFAULT_SETTINGS_PRINTER), L"DEFAULT_SETTINGS_PRINTER");
    EXPECT_EQ(GetDefaultSettingsDebugDisplayString(static_cast<DefaultSettingsEnum>(5)), L"UNKNOWN!");
}

}  // namespace
}  // namespace orvane
