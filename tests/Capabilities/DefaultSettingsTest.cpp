#include "orvane/Capabilities/DefaultSettings.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/CapturedDiagnostics.h"
#include "Testing/HostFixture.h"
#include "Testing/RecordingObserver.h"
#include "Testing/SettingsFixture.h"
#include "orvane/Notifications/EventObserverManager.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"

namespace orvane {

// The host's own kinds; the library only passes them on.
class IPrintTicketAccess {};
class PrintTicketDataSource {};

namespace {

using testing::Contains;
using testing::HasSubstr;

const SettingIdentifier kMediaColor(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
const SettingIdentifier kCoverMediaColor(FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);

/// A device feature that the defaults of the device hold.
const SettingIdentifier kBooklet(FEAT_DEV_INSTALLABLE_BOOKLET_MODULE);

/// Defaults of their own beside those of the example host, which serves them as facade.
class DefaultSettingsTest : public HostFixture {
protected:
    /// Starts again with fresh defaults.
    void Renew() { m_own = std::make_unique<DefaultSettings>(Host(), Capabilities(), m_changes, m_events); }

    DefaultSettings& Own() { return *m_own; }
    Settings& Of(DefaultSettingsEnum which) { return Own().GetSettings(which); }
    bool IsReadOnly(DefaultSettingsEnum which) { return Of(which).GetSettingsContext().IsReadOnly(); }
    bool IsInactive(DefaultSettingsEnum which) { return Of(which).GetSettingsContext().IsInactive(); }

    void SetUnspecified(DefaultSettingsEnum which, const SettingIdentifier& path, std::int32_t value) {
        Of(which).SetIntegerValue(path, value);
        Of(which).SetIsSpecified(path, false);
    }

    /// "~5 from DEFAULT_SETTINGS_PRINTER at FEAT_COPIES", or "none".
    std::string Default(const SettingIdentifier& path) {
        DefaultSettingsEnum which = kUntouched;
        std::unique_ptr<SettingIdentifier> foundAt;
        const std::unique_ptr<AttributeValue> value = Own().GetFeatureDefaultAttributeValue(path, which, foundAt);
        if (value == nullptr) {
            return which == kUntouched && foundAt == nullptr ? "none" : "none, with the out-arguments changed";
        }
        return Show(*value) + " from " + DefaultSettings::GetDebugDisplayString(which).ToUtf8() + " at " +
               RecordingObserver::Describe(*foundAt);
    }

    static constexpr auto kUntouched = static_cast<DefaultSettingsEnum>(99);

    FeatureChangeObserverManager m_changes{L"Changes"};
    EventObserverManager m_events{L"Events"};
    std::unique_ptr<DefaultSettings> m_own =
        std::make_unique<DefaultSettings>(Host(), Capabilities(), m_changes, m_events);
};

TEST_F(DefaultSettingsTest, AFreshObjectHasTheStandardDefaultsActiveAndTheOverriddenOnesInactive) {
    EXPECT_EQ(Own().GetActiveDefaults(), DEFAULT_SETTINGS_STANDARD);
    EXPECT_EQ(Own().GetActiveTypeDebugDisplayString().ToUtf8(), "DEFAULT_SETTINGS_STANDARD");
    EXPECT_FALSE(Own().AreOverriddenDefaultsTemporarilyInactive());
    EXPECT_EQ(&Of(DEFAULT_SETTINGS_ACTIVE), &Of(DEFAULT_SETTINGS_STANDARD));
    EXPECT_EQ(&Of(static_cast<DefaultSettingsEnum>(7)), &Of(DEFAULT_SETTINGS_STANDARD));
    EXPECT_TRUE(IsInactive(DEFAULT_SETTINGS_OVERRIDDEN));
    EXPECT_FALSE(IsInactive(DEFAULT_SETTINGS_STANDARD));

    const std::vector<std::pair<DefaultSettingsEnum, SettingsEnum>> instances = {
        {DEFAULT_SETTINGS_STANDARD, SETTINGS_DEFAULT},
        {DEFAULT_SETTINGS_OVERRIDDEN, SETTINGS_DEFAULT},
        {DEFAULT_SETTINGS_SUPPLEMENTAL, SETTINGS_SUPPLEMENTAL_DEFAULT},
        {DEFAULT_SETTINGS_PRINTER, SETTINGS_PRINTER_DEFAULT},
    };
    for (const auto& [which, instance] : instances) {
        const SettingsContext& context = Of(which).GetSettingsContext();
        EXPECT_EQ(context.GetSettingsInstanceId(), instance) << which;
        EXPECT_EQ(context.GetDefaultSettingsType(), which);
    }
}

TEST_F(DefaultSettingsTest, OnlyTheDefaultsThatAreNotActiveCanBeMadeActive) {
    for (const DefaultSettingsEnum refused : {DEFAULT_SETTINGS_ACTIVE, DEFAULT_SETTINGS_STANDARD,
                                              DEFAULT_SETTINGS_SUPPLEMENTAL, DEFAULT_SETTINGS_PRINTER}) {
        Own().MakeTheseDefaultsActive(refused);
        Own().TemporarilyMakeTheseDefaultsActive(refused);
        EXPECT_EQ(Own().GetActiveDefaults(), DEFAULT_SETTINGS_STANDARD) << refused;
        EXPECT_TRUE(IsInactive(DEFAULT_SETTINGS_OVERRIDDEN));
    }

    Own().MakeTheseDefaultsActive(DEFAULT_SETTINGS_OVERRIDDEN);
    EXPECT_EQ(Own().GetActiveDefaults(), DEFAULT_SETTINGS_OVERRIDDEN);
    EXPECT_EQ(&Of(DEFAULT_SETTINGS_ACTIVE), &Of(DEFAULT_SETTINGS_OVERRIDDEN));
    EXPECT_FALSE(IsInactive(DEFAULT_SETTINGS_OVERRIDDEN));
}

TEST_F(DefaultSettingsTest, TheDefaultsThatAreNotActiveAreReadOnlyOnceTheStandardOnesAreComplete) {
    Own().MakeTheseDefaultsActive(DEFAULT_SETTINGS_OVERRIDDEN);
    EXPECT_FALSE(IsReadOnly(DEFAULT_SETTINGS_STANDARD));
    EXPECT_FALSE(IsReadOnly(DEFAULT_SETTINGS_OVERRIDDEN));

    Own().SetStandardDefaultsInitializationComplete();
    EXPECT_TRUE(IsReadOnly(DEFAULT_SETTINGS_STANDARD));
    EXPECT_FALSE(IsReadOnly(DEFAULT_SETTINGS_OVERRIDDEN));

    Own().MakeTheseDefaultsActive(DEFAULT_SETTINGS_STANDARD);
    EXPECT_FALSE(IsReadOnly(DEFAULT_SETTINGS_STANDARD));
    EXPECT_TRUE(IsReadOnly(DEFAULT_SETTINGS_OVERRIDDEN));
}

TEST_F(DefaultSettingsTest, ATemporarySwitchMarksTheDefaultsThatItLeaves) {
    Own().TemporarilyMakeTheseDefaultsActive(DEFAULT_SETTINGS_OVERRIDDEN);
    EXPECT_TRUE(IsReadOnly(DEFAULT_SETTINGS_STANDARD));
    EXPECT_FALSE(IsInactive(DEFAULT_SETTINGS_STANDARD));
    EXPECT_FALSE(Own().AreOverriddenDefaultsTemporarilyInactive());

    Own().TemporarilyMakeTheseDefaultsActive(DEFAULT_SETTINGS_STANDARD);
    EXPECT_FALSE(IsReadOnly(DEFAULT_SETTINGS_STANDARD));
    EXPECT_TRUE(IsReadOnly(DEFAULT_SETTINGS_OVERRIDDEN));
    EXPECT_TRUE(IsInactive(DEFAULT_SETTINGS_OVERRIDDEN));
    EXPECT_TRUE(Own().AreOverriddenDefaultsTemporarilyInactive());

    // Only a temporary switch changes the flag.
    Own().MakeTheseDefaultsActive(DEFAULT_SETTINGS_OVERRIDDEN);
    EXPECT_FALSE(IsReadOnly(DEFAULT_SETTINGS_OVERRIDDEN));
    EXPECT_FALSE(IsInactive(DEFAULT_SETTINGS_OVERRIDDEN));
    EXPECT_TRUE(Own().AreOverriddenDefaultsTemporarilyInactive());
}

TEST_F(DefaultSettingsTest, ForcingTheInactiveFlagTellsItsPreviousState) {
    EXPECT_TRUE(Own().TemporarilyForceInactiveStatusOfTheseDefaultSettings_ForDebugLoggingOnly(
        DEFAULT_SETTINGS_OVERRIDDEN, false));
    EXPECT_FALSE(IsInactive(DEFAULT_SETTINGS_OVERRIDDEN));
    EXPECT_FALSE(
        Own().TemporarilyForceInactiveStatusOfTheseDefaultSettings_ForDebugLoggingOnly(DEFAULT_SETTINGS_PRINTER, true));
    EXPECT_TRUE(IsInactive(DEFAULT_SETTINGS_PRINTER));
}

// Finding a default.

TEST_F(DefaultSettingsTest, TheActiveDefaultsWinAndTheOthersStandInUnspecified) {
    struct Case {
        const char* name;
        std::function<void()> fill;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"standard", [&] { Of(DEFAULT_SETTINGS_STANDARD).SetIntegerValue(FEAT_COPIES, 3); },
         "3 from DEFAULT_SETTINGS_STANDARD at FEAT_COPIES"},
        {"unspecified standard", [&] { SetUnspecified(DEFAULT_SETTINGS_STANDARD, FEAT_COPIES, 3); },
         "~3 from DEFAULT_SETTINGS_STANDARD at FEAT_COPIES"},
        {"printer", [&] { Of(DEFAULT_SETTINGS_PRINTER).SetIntegerValue(FEAT_COPIES, 5); },
         "~5 from DEFAULT_SETTINGS_PRINTER at FEAT_COPIES"},
        {"supplemental before printer",
         [&] {
             Of(DEFAULT_SETTINGS_SUPPLEMENTAL).SetIntegerValue(FEAT_COPIES, 4);
             Of(DEFAULT_SETTINGS_PRINTER).SetIntegerValue(FEAT_COPIES, 5);
         },
         "~4 from DEFAULT_SETTINGS_SUPPLEMENTAL at FEAT_COPIES"},
        {"overridden",
         [&] {
             Own().MakeTheseDefaultsActive(DEFAULT_SETTINGS_OVERRIDDEN);
             Of(DEFAULT_SETTINGS_STANDARD).SetIntegerValue(FEAT_COPIES, 3);
             Of(DEFAULT_SETTINGS_OVERRIDDEN).SetIntegerValue(FEAT_COPIES, 2);
         },
         "2 from DEFAULT_SETTINGS_OVERRIDDEN at FEAT_COPIES"},
        {"standard behind the overridden",
         [&] {
             Own().MakeTheseDefaultsActive(DEFAULT_SETTINGS_OVERRIDDEN);
             Of(DEFAULT_SETTINGS_STANDARD).SetIntegerValue(FEAT_COPIES, 3);
         },
         "3 from DEFAULT_SETTINGS_STANDARD at FEAT_COPIES"},
        {"specified standard behind unspecified overridden",
         [&] {
             Own().MakeTheseDefaultsActive(DEFAULT_SETTINGS_OVERRIDDEN);
             Of(DEFAULT_SETTINGS_STANDARD).SetIntegerValue(FEAT_COPIES, 3);
             SetUnspecified(DEFAULT_SETTINGS_OVERRIDDEN, FEAT_COPIES, 2);
         },
         "~3 from DEFAULT_SETTINGS_STANDARD at FEAT_COPIES"},
        {"unspecified overridden before unspecified standard",
         [&] {
             Own().MakeTheseDefaultsActive(DEFAULT_SETTINGS_OVERRIDDEN);
             SetUnspecified(DEFAULT_SETTINGS_STANDARD, FEAT_COPIES, 3);
             SetUnspecified(DEFAULT_SETTINGS_OVERRIDDEN, FEAT_COPIES, 2);
         },
         "~2 from DEFAULT_SETTINGS_OVERRIDDEN at FEAT_COPIES"},
        {"nothing", [] {}, "none"},
    };
    for (const Case& test : cases) {
        Renew();
        test.fill();
        EXPECT_EQ(Default(FEAT_COPIES), test.expected) << test.name;
    }
}

TEST_F(DefaultSettingsTest, ADefaultFromAMoreGeneralContextIsUnspecifiedAndSaysWhereItWasFound) {
    Of(DEFAULT_SETTINGS_STANDARD).SetOptionValue(kMediaColor, VAL_MEDIA_COLOR_BLUE);
    EXPECT_EQ(Default(kCoverMediaColor), "~blue from DEFAULT_SETTINGS_STANDARD at FEAT_MEDIA_COL/FEAT_MEDIA_COLOR");

    Of(DEFAULT_SETTINGS_STANDARD).SetOptionValue(kCoverMediaColor, VAL_MEDIA_COLOR_WHITE);
    EXPECT_EQ(Default(kCoverMediaColor),
              "white from DEFAULT_SETTINGS_STANDARD at FEAT_FRONT_COVER/FEAT_MEDIA_COL/FEAT_MEDIA_COLOR");
}

TEST_F(DefaultSettingsTest, AFallbackAtTheSettingItselfIsTakenBeforeAMoreGeneralContext) {
    Of(DEFAULT_SETTINGS_STANDARD).SetOptionValue(kMediaColor, VAL_MEDIA_COLOR_BLUE);
    Of(DEFAULT_SETTINGS_PRINTER).SetOptionValue(kCoverMediaColor, VAL_MEDIA_COLOR_WHITE);
    EXPECT_EQ(Default(kCoverMediaColor),
              "~white from DEFAULT_SETTINGS_PRINTER at FEAT_FRONT_COVER/FEAT_MEDIA_COL/FEAT_MEDIA_COLOR");
}

// A fallback held at the setting itself gives way, in the first rewritten form of its context, only to a value that
// is specified or comes from defaults nearer the active ones.
TEST_F(DefaultSettingsTest, AHeldFallbackGivesWayOnlyToABetterValueOfTheSameContext) {
    const SettingIdentifier rewritten(FEAT_FRONT_COVER, FEAT_MEDIA_CONTEXT, FEAT_MEDIA_COLOR);
    Of(DEFAULT_SETTINGS_PRINTER).SetOptionValue(kCoverMediaColor, VAL_MEDIA_COLOR_WHITE);
    Of(DEFAULT_SETTINGS_SUPPLEMENTAL).SetOptionValue(rewritten, VAL_MEDIA_COLOR_YELLOW);
    EXPECT_EQ(Default(kCoverMediaColor),
              "~yellow from DEFAULT_SETTINGS_SUPPLEMENTAL at FEAT_FRONT_COVER/FEAT_MEDIA_CONTEXT/FEAT_MEDIA_COLOR");

    Of(DEFAULT_SETTINGS_SUPPLEMENTAL).SetOptionValue(kCoverMediaColor, VAL_MEDIA_COLOR_WHITE);
    EXPECT_EQ(Default(kCoverMediaColor),
              "~white from DEFAULT_SETTINGS_SUPPLEMENTAL at FEAT_FRONT_COVER/FEAT_MEDIA_COL/FEAT_MEDIA_COLOR")
        << "from the same defaults, the setting itself stays first";

    Of(DEFAULT_SETTINGS_STANDARD).SetOptionValue(rewritten, VAL_MEDIA_COLOR_BLUE);
    EXPECT_EQ(Default(kCoverMediaColor),
              "blue from DEFAULT_SETTINGS_STANDARD at FEAT_FRONT_COVER/FEAT_MEDIA_CONTEXT/FEAT_MEDIA_COLOR");
}

TEST_F(DefaultSettingsTest, WithoutADefaultTheOutArgumentsAreLeftAlone) {
    EXPECT_EQ(Default(kCoverMediaColor), "none");
    EXPECT_EQ(Own().GetFeatureDefaultAttributeValue(FEAT_COPIES), nullptr);
}

// Overriding the standard defaults.

TEST_F(DefaultSettingsTest, TheFunctionFormCopiesTheStandardDefaultsOnceAndRunsEveryChange) {
    Own().SetStandardDefaultsInitializationComplete();
    Of(DEFAULT_SETTINGS_STANDARD).SetIntegerValue(FEAT_COPIES, 3);
    int changes = 0;
    const auto change = [&] {
        ++changes;
        return false;
    };

    Own().ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive(change);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Own().GetActiveDefaults(), DEFAULT_SETTINGS_OVERRIDDEN);
    EXPECT_EQ(Show(Of(DEFAULT_SETTINGS_OVERRIDDEN), FEAT_COPIES), "3");
    EXPECT_TRUE(IsReadOnly(DEFAULT_SETTINGS_STANDARD));

    Of(DEFAULT_SETTINGS_STANDARD).SetIntegerValue(FEAT_COPIES, 4);
    Own().ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive(change);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Show(Of(DEFAULT_SETTINGS_OVERRIDDEN), FEAT_COPIES), "3");

    EXPECT_THROW(Own().ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive(std::function<bool()>()),
                 std::bad_function_call);
}

TEST_F(DefaultSettingsTest, APrintTicketThatFailsIsReportedAndTheDefaultsAreOverriddenAllTheSame) {
    Own().SetStandardDefaultsInitializationComplete();
    Of(DEFAULT_SETTINGS_STANDARD).SetIntegerValue(FEAT_COPIES, 3);
    IPrintTicketAccess ticket;
    PrintTicketDataSource source;
    const CapturedDiagnostics diagnostics;

    Own().ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive(ticket, source);
    EXPECT_THAT(diagnostics.Reports(), Contains(HasSubstr("This printer takes no print tickets.")));
    EXPECT_EQ(Own().GetActiveDefaults(), DEFAULT_SETTINGS_OVERRIDDEN);
    EXPECT_EQ(Show(Of(DEFAULT_SETTINGS_OVERRIDDEN), FEAT_COPIES), "3");
}

TEST_F(DefaultSettingsTest, TheOverriddenDefaultsOfADeviceGroupKeepTheirOwnValuesAndTakeTheRest) {
    Own().SetStandardDefaultsInitializationComplete();
    Of(DEFAULT_SETTINGS_STANDARD).SetIntegerValue(FEAT_COPIES, 3);
    Of(DEFAULT_SETTINGS_STANDARD).SetOptionValue(kBooklet, VAL_BOOKLET_MODULE_NOT_INSTALLED);
    Current().SetOptionValue(kBooklet, VAL_BOOKLET_MODULE_INSTALLED);

    Own().MakeCurrentSettingsTheActiveDefaults(FPE_DEFAULT_SETTINGS_DEVICE_FEATURES);
    EXPECT_EQ(Show(Of(DEFAULT_SETTINGS_OVERRIDDEN), kBooklet), "installed");
    EXPECT_EQ(Show(Of(DEFAULT_SETTINGS_OVERRIDDEN), FEAT_COPIES), "3");
}

TEST_F(DefaultSettingsTest, AGroupSuppliedBeforeStartUpIsCompletedWhenStartUpIs) {
    Of(DEFAULT_SETTINGS_STANDARD).SetIntegerValue(FEAT_COPIES, 3);
    Current().SetOptionValue(kBooklet, VAL_BOOKLET_MODULE_INSTALLED);
    Own().MakeCurrentSettingsTheActiveDefaults(FPE_DEFAULT_SETTINGS_DEVICE_FEATURES);
    EXPECT_EQ(Show(Of(DEFAULT_SETTINGS_OVERRIDDEN), FEAT_COPIES), "missing");

    Own().SetStandardDefaultsInitializationComplete();
    EXPECT_EQ(Show(Of(DEFAULT_SETTINGS_OVERRIDDEN), FEAT_COPIES), "3");
    EXPECT_TRUE(IsReadOnly(DEFAULT_SETTINGS_STANDARD));
}

TEST_F(DefaultSettingsTest, OverriddenDefaultsOfAllFeaturesAreNotWipedOutLater) {
    Own().SetStandardDefaultsInitializationComplete();
    Of(DEFAULT_SETTINGS_STANDARD).SetIntegerValue(FEAT_COPIES, 3);
    Current().SetIntegerValue(FEAT_COPIES, 7);
    Own().MakeCurrentSettingsTheActiveDefaults(FPE_ALL_FEATURES);
    EXPECT_EQ(Show(Of(DEFAULT_SETTINGS_OVERRIDDEN), FEAT_COPIES), "7");

    // A second call changes nothing while the overridden defaults are active.
    Current().SetIntegerValue(FEAT_COPIES, 8);
    Own().MakeCurrentSettingsTheActiveDefaults(FPE_ALL_FEATURES);
    EXPECT_EQ(Show(Of(DEFAULT_SETTINGS_OVERRIDDEN), FEAT_COPIES), "7");

    Own().MakeTheseDefaultsActive(DEFAULT_SETTINGS_STANDARD);
    Own().ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive([] { return true; });
    EXPECT_EQ(Show(Of(DEFAULT_SETTINGS_OVERRIDDEN), FEAT_COPIES), "7");
}

TEST_F(DefaultSettingsTest, CollectionDefaultsAreCopiedIntoAllButThePrinterDefaults) {
    const SettingIdentifier front(FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
    const SettingIdentifier back(FEAT_BACK_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
    for (const DefaultSettingsEnum which :
         {DEFAULT_SETTINGS_STANDARD, DEFAULT_SETTINGS_SUPPLEMENTAL, DEFAULT_SETTINGS_PRINTER}) {
        Of(which).SetOptionValue(front, VAL_MEDIA_COLOR_BLUE);
    }

    Own().CopyAllListOfFeaturesDefaultValues(FEAT_FRONT_COVER, FEAT_BACK_COVER);
    EXPECT_EQ(Show(Of(DEFAULT_SETTINGS_STANDARD), back), "blue");
    EXPECT_EQ(Show(Of(DEFAULT_SETTINGS_SUPPLEMENTAL), back), "blue");
    EXPECT_EQ(Show(Of(DEFAULT_SETTINGS_PRINTER), back), "missing");
}

TEST_F(DefaultSettingsTest, TheSupportedFeatureNotificationsFollowTheActiveDefaults) {
    const auto notifierOf = [&](DefaultSettingsEnum which) {
        return Defaults().GetSettings(which).GetSettingsContext().GetSupportedFeatureNotificationManagerPtr();
    };
    const ISupportedFeatureNotifier* hostNotifier = &Host().GetSupportedFeatureNotificationManager();
    EXPECT_EQ(notifierOf(DEFAULT_SETTINGS_STANDARD), hostNotifier);
    EXPECT_EQ(notifierOf(DEFAULT_SETTINGS_OVERRIDDEN), nullptr);

    Defaults().MakeTheseDefaultsActive(DEFAULT_SETTINGS_OVERRIDDEN);
    EXPECT_EQ(notifierOf(DEFAULT_SETTINGS_OVERRIDDEN), hostNotifier);

    // Defaults that had none get none.
    Own().MakeTheseDefaultsActive(DEFAULT_SETTINGS_OVERRIDDEN);
    EXPECT_FALSE(Of(DEFAULT_SETTINGS_OVERRIDDEN).GetSettingsContext().HasSupportedFeatureNotificationManager());
}

TEST_F(DefaultSettingsTest, TheContextFeatureOfACollectionTakesTheDefaultsOfTheOtherOneAndObserversHearAtOnce) {
    const SettingIdentifier frontContext(FEAT_FRONT_COVER_CONTEXT, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
    const SettingIdentifier backContext(FEAT_BACK_COVER_CONTEXT, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
    Settings& standard = Defaults().GetSettings(DEFAULT_SETTINGS_STANDARD);
    standard.SetOptionValue(frontContext, VAL_MEDIA_COLOR_PINK);
    Host().NotifyObservers();
    RecordingObserver observer;
    Host().RegisterObserver(observer, SETTINGS_DEFAULT, SettingIdentifier(FEAT_ANY), FEAT_CHANGE_ANY,
                            OBSERVER_PRIORITY_FEATURE_DEFAULT);

    Defaults().CopyAllListOfFeaturesDefaultValues(FEAT_FRONT_COVER, FEAT_BACK_COVER);
    EXPECT_EQ(Show(standard, backContext), "pink");
    EXPECT_THAT(observer.Heard(), Contains(HasSubstr("FEAT_BACK_COVER_CONTEXT")));
    Host().UnregisterObserver(observer, SETTINGS_DEFAULT, SettingIdentifier(FEAT_ANY), FEAT_CHANGE_ANY,
                              OBSERVER_PRIORITY_FEATURE_DEFAULT);
}

}  // namespace
}  // namespace orvane
