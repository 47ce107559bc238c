#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Capabilities/BareHostFixture.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/ISupportedFeatureNotifier.h"

namespace orvane {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

const SettingIdentifier kJob;

/// Keeps the store from reporting, by itself, the supported members of a collection that becomes specified.
class SilentNotifier : public ISupportedFeatureNotifier {
public:
    void IdentifyParticipatingSupportedFeaturesInThisParent(const SettingIdentifier&, bool, const FindList&,
                                                            const AttributeFilter&, SetOfSettingIds&, bool&) override {}
    void PrepareForTranslatorImport(SettingsContext&, const AttributeFilter&) override {}
    void CleanUpFollowingTranslatorImport(SettingsContext&, const AttributeFilter&) override {}
};

class SupportedFeatures : public BareHostFixture {
protected:
    void SetUp() override {
        Support(kJob, {FEAT_COPIES, FEAT_LIGHTNESS, FEAT_FRONT_COVER, FEAT_PAGE_EXCEPTION});
        Support(FEAT_FRONT_COVER, {FEAT_MEDIA_COL});
        Support(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0), {FEAT_LIGHTNESS});
        ObserveAll(m_current, SETTINGS_CURRENT);
    }

    SupportedFeatureNotificationManager& Manager() { return Host().GetSupportedFeatureNotificationManager(); }

    /// What the current settings' observer hears once the changes so far have been delivered.
    RecordingObserver::Lines Heard() {
        Host().NotifyObservers();
        return m_current.TakeHeard();
    }

    RecordingObserver m_current;
};

TEST_F(SupportedFeatures, SettingsThatAreSupportedButMissingAreReportedOnce) {
    Current().SetIntegerValue(FEAT_COPIES, 3);
    Heard();

    Manager().AddNotificationsForSupportedFeaturesThatAreMissingFromSettings(SETTINGS_CURRENT);
    // The presence flag of exceptions is supported with them.
    EXPECT_THAT(Heard(),
                UnorderedElementsAre("FEAT_LIGHTNESS VALUE_CHANGED", "FEAT_FRONT_COVER VALUE_CHANGED",
                                     "FEAT_PAGE_EXCEPTION VALUE_CHANGED", "FEAT_ONE_OR_MORE_EXCEPTIONS VALUE_CHANGED"));
}

TEST_F(SupportedFeatures, ACollectionThatIsNotSpecifiedShowsNothingOfItsOwn) {
    Current().SetIsSpecified(FEAT_FRONT_COVER, false);
    Current().SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 2);
    Heard();
    Manager().AddNotificationsForSupportedFeaturesThatAreMissingFromSettings(SETTINGS_CURRENT);
    EXPECT_THAT(Heard(), UnorderedElementsAre("FEAT_COPIES VALUE_CHANGED", "FEAT_LIGHTNESS VALUE_CHANGED",
                                              "FEAT_PAGE_EXCEPTION[0]/FEAT_LIGHTNESS VALUE_CHANGED",
                                              "FEAT_ONE_OR_MORE_EXCEPTIONS VALUE_CHANGED"));

    Current().SetIsSpecified(FEAT_FRONT_COVER, true);
    Heard();
    Manager().AddNotificationsForSupportedFeaturesThatAreMissingFromSettings(SETTINGS_CURRENT);
    EXPECT_THAT(Heard(), testing::Contains("FEAT_FRONT_COVER/FEAT_MEDIA_COL VALUE_CHANGED"));
}

TEST_F(SupportedFeatures, ANewMemberOfAListOfCollectionsIsReportedInEveryItem) {
    for (const PathItemIndex item : {0, 1, 2}) {
        Current().SetIntegerValue({FEAT_PAGE_EXCEPTION, item, FEAT_LIGHTNESS}, 1);
    }
    Heard();

    Support(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0), {FEAT_COPIES});
    EXPECT_THAT(Heard(), UnorderedElementsAre("FEAT_PAGE_EXCEPTION[0]/FEAT_COPIES VALUE_CHANGED",
                                              "FEAT_PAGE_EXCEPTION[1]/FEAT_COPIES VALUE_CHANGED",
                                              "FEAT_PAGE_EXCEPTION[2]/FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(SupportedFeatures, ANewMemberOfNestedListsOfCollectionsIsReportedInEveryItemThatExists) {
    const auto colors = [](PathItemIndex page, PathItemIndex color) {
        return SettingIdentifier(SettingIdentifier(FEAT_PAGE_EXCEPTION, page), FEAT_ADJUST_CUSTOM_COLOR_COL, color);
    };
    for (const auto& [page, color] : {std::pair<PathItemIndex, PathItemIndex>{0, 0}, {0, 1}, {1, 0}}) {
        Current().SetIntegerValue(SettingIdentifier(colors(page, color), FEAT_COPIES), 1);
    }
    Heard();

    Support(colors(0, 0), {FEAT_LIGHTNESS});
    EXPECT_THAT(Heard(), UnorderedElementsAre(
                             "FEAT_PAGE_EXCEPTION[0]/FEAT_ADJUST_CUSTOM_COLOR_COL[0]/FEAT_LIGHTNESS VALUE_CHANGED",
                             "FEAT_PAGE_EXCEPTION[0]/FEAT_ADJUST_CUSTOM_COLOR_COL[1]/FEAT_LIGHTNESS VALUE_CHANGED",
                             "FEAT_PAGE_EXCEPTION[1]/FEAT_ADJUST_CUSTOM_COLOR_COL[0]/FEAT_LIGHTNESS VALUE_CHANGED"));
}

TEST_F(SupportedFeatures, AContextFeatureIsNeitherLookedIntoNorCountedAsPresent) {
    Support(kJob, {FEAT_FRONT_COVER_CONTEXT});
    Current().SetIntegerValue(FEAT_COPIES, 1);
    Current().SetIntegerValue(FEAT_LIGHTNESS, 1);
    Current().SetIntegerValue({FEAT_FRONT_COVER, FEAT_COPIES}, 1);
    Current().SetIsSpecified({FEAT_PAGE_EXCEPTION, 0}, true);
    Current().SetIsSpecified(FEAT_ONE_OR_MORE_EXCEPTIONS, true);
    Current().SetIsSpecified(FEAT_FRONT_COVER_CONTEXT, true);
    Heard();

    Manager().AddNotificationsForSupportedFeaturesThatAreMissingFromSettings(SETTINGS_CURRENT);
    EXPECT_THAT(Heard(), UnorderedElementsAre("FEAT_FRONT_COVER_CONTEXT VALUE_CHANGED",
                                              "FEAT_FRONT_COVER/FEAT_MEDIA_COL VALUE_CHANGED",
                                              "FEAT_PAGE_EXCEPTION[0]/FEAT_LIGHTNESS VALUE_CHANGED"));
}

TEST_F(SupportedFeatures, OnlyTheCurrentSettingsAndTheDefaultsAreServed) {
    RecordingObserver defaults;
    ObserveAll(defaults, SETTINGS_DEFAULT);
    Heard();
    Manager().AddNotificationsForSupportedFeaturesThatAreMissingFromSettings(SETTINGS_DEFAULT);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(defaults.TakeHeard(), testing::Contains("FEAT_COPIES VALUE_CHANGED in DEFAULT"));

    for (const SettingsEnum instance : {SETTINGS_PRINTER_DEFAULT, SETTINGS_CAPABILITIES}) {
        Manager().EnableNotificationsForSupportedFeaturesInExistingContexts(instance);
        Manager().AddNotificationsForSupportedFeaturesThatAreMissingFromSettings(instance);
    }
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(defaults.TakeHeard(), IsEmpty());
    EXPECT_EQ(CapabilitySettings().GetSettingsContext().GetSupportedFeatureNotificationManagerPtr(), nullptr);
}

TEST_F(SupportedFeatures, AFilteredImportReportsTheMembersOfTheManagedParentsItSpecifies) {
    const std::unique_ptr<AttributeFilter> everything =
        Host().CreateAttributeFilter(FPE_ALL_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
    const std::unique_ptr<AttributeFilter> some =
        Host().CreateAttributeFilter(FPE_CUSTOM_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_EXCLUSIVE);
    ASSERT_TRUE(everything->IsNoFiltering());
    ASSERT_FALSE(some->IsNoFiltering());
    SettingsContext& current = Current().GetSettingsContext();
    SilentNotifier silent;
    current.SetSupportedFeatureNotificationManagerForSettings(silent);
    Heard();

    Manager().PrepareForTranslatorImport(current, *everything);
    Current().SetIsSpecified(FEAT_FRONT_COVER, true);
    EXPECT_THAT(Heard(), testing::Not(testing::Contains("FEAT_FRONT_COVER/FEAT_MEDIA_COL VALUE_CHANGED")))
        << "an unfiltered import needs no help";
    Manager().CleanUpFollowingTranslatorImport(current, *everything);

    Current().SetIsSpecified(FEAT_FRONT_COVER, false);
    Heard();
    Manager().PrepareForTranslatorImport(current, *some);
    Current().SetIsSpecified(FEAT_FRONT_COVER, true);
    EXPECT_THAT(Heard(), testing::Contains("FEAT_FRONT_COVER/FEAT_MEDIA_COL VALUE_CHANGED"));
    Manager().CleanUpFollowingTranslatorImport(current, *some);

    Current().SetIsSpecified(FEAT_FRONT_COVER, false);
    Heard();
    Current().SetIsSpecified(FEAT_FRONT_COVER, true);
    EXPECT_THAT(Heard(), testing::Not(testing::Contains("FEAT_FRONT_COVER/FEAT_MEDIA_COL VALUE_CHANGED")));
    current.SetSupportedFeatureNotificationManagerForSettings(Manager());
}

TEST_F(SupportedFeatures, AFilteredImportReportsTheMembersOfEveryItemOfAManagedList) {
    Support(kJob, {FEAT_FORMS_COL});
    Support(SettingIdentifier(FEAT_FORMS_COL, 0), {FEAT_COPIES, FEAT_LIGHTNESS});
    const std::unique_ptr<AttributeFilter> some =
        Host().CreateAttributeFilter(FPE_CUSTOM_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_EXCLUSIVE);
    SettingsContext& current = Current().GetSettingsContext();
    SilentNotifier silent;
    current.SetSupportedFeatureNotificationManagerForSettings(silent);
    Heard();

    Manager().PrepareForTranslatorImport(current, *some);
    Current().SetIntegerValue({FEAT_FORMS_COL, 0, FEAT_COPIES}, 1);
    Current().SetIntegerValue({FEAT_FORMS_COL, 1, FEAT_COPIES}, 1);
    const RecordingObserver::Lines heard = Heard();
    Manager().CleanUpFollowingTranslatorImport(current, *some);
    current.SetSupportedFeatureNotificationManagerForSettings(Manager());

    // The members that the import did not write show their defaults in each item.
    EXPECT_THAT(heard, testing::IsSupersetOf({"FEAT_FORMS_COL[0]/FEAT_LIGHTNESS VALUE_CHANGED",
                                              "FEAT_FORMS_COL[1]/FEAT_LIGHTNESS VALUE_CHANGED"}));
}

}  // namespace
}  // namespace orvane
