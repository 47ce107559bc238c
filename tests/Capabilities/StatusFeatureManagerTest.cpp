#include "orvane/Capabilities/StatusFeatureManager.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/HostFixture.h"
#include "Testing/RecordingObserver.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/Notifications/EventObserverManager.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"
#include "orvane/Platform/UtcTime.h"

namespace orvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const SettingIdentifier kCounter(FEAT_CAPABILITIES_CHANGE_COUNTER);
const SettingIdentifier kAdministrator(FEAT_ADMINISTRATOR_NAME);
constexpr std::int64_t kNoon = 43200;

/// The level of the colorant in one housing.
SettingIdentifier Level(std::int32_t housing) {
    return SettingIdentifier(FEAT_COLORANT_HOUSING_COL, housing, FEAT_COLORANT_LEVEL);
}

/// A manager of its own, on defaults and current settings of its own, beside the example host's.
class StatusFeatureManagerTest : public HostFixture {
protected:
    StatusFeatureManagerTest() { m_current.GetSettingsContext().SetStatusFeatureManagerForSettings(nullptr); }

    Settings& ActiveDefaults() { return m_defaults.GetSettings(DEFAULT_SETTINGS_ACTIVE); }

    /// "5..9", or "none".
    std::string Range(const SettingIdentifier& path) {
        std::int32_t lower = -1;
        std::int32_t upper = -1;
        if (!m_status.GetIntegerRange(path, lower, upper)) {
            return lower == -1 && upper == -1 ? "none" : "none, with the bounds changed";
        }
        return std::to_string(lower) + ".." + std::to_string(upper);
    }

    FeatureChangeObserverManager m_changes{L"Changes"};
    EventObserverManager m_events{L"Events"};
    DefaultSettings m_defaults{Host(), Capabilities(), m_changes, m_events};
    Settings m_current{Current().GetSettingsContext()};
    StatusFeatureManager m_status{Capabilities(), Capabilities(), m_current.GetSettingsContext(), m_defaults,
                                  m_current};
};

TEST_F(StatusFeatureManagerTest, AStatusFeatureIsSupportedWhereTheConsultedSettingsSpecifyIt) {
    ActiveDefaults().SetIntegerValue(kCounter, 1);
    m_current.SetStringValue(kAdministrator, L"Ann");
    SharedFeatureIdSet features;

    EXPECT_TRUE(m_status.IsSupported(kCounter));
    EXPECT_TRUE(m_status.IsSupported(SettingIdentifier(), FeatureId(FEAT_CAPABILITIES_CHANGE_COUNTER)));
    EXPECT_FALSE(m_status.IsSupported(kAdministrator));
    m_status.GetSupportedFeatures(SettingIdentifier(), features);
    EXPECT_TRUE(features.IsFeatureIdInSet(FeatureId(FEAT_CAPABILITIES_CHANGE_COUNTER)));

    m_status.SetOkToCheckCurrentSettingsForFeatures();
    EXPECT_FALSE(m_status.IsSupported(kCounter));
    EXPECT_TRUE(m_status.IsSupported(kAdministrator));
    m_status.GetSupportedFeatures(SettingIdentifier(), features);
    EXPECT_FALSE(features.IsFeatureIdInSet(FeatureId(FEAT_CAPABILITIES_CHANGE_COUNTER)));
    EXPECT_TRUE(features.IsFeatureIdInSet(FeatureId(FEAT_ADMINISTRATOR_NAME)));
}

TEST_F(StatusFeatureManagerTest, OnlyTheConsultedInstanceSupportsStatusFeatures) {
    struct Case {
        SettingsEnum instance;
        DefaultSettingsEnum which;
        bool before;
        bool after;
    };
    const std::vector<Case> cases = {
        {SETTINGS_CURRENT, DEFAULT_SETTINGS_ACTIVE, false, true},
        {SETTINGS_DEFAULT, DEFAULT_SETTINGS_ACTIVE, true, false},
        {SETTINGS_DEFAULT, DEFAULT_SETTINGS_STANDARD, true, false},
        {SETTINGS_DEFAULT, DEFAULT_SETTINGS_OVERRIDDEN, false, false},
        {SETTINGS_DEFAULT, DEFAULT_SETTINGS_SUPPLEMENTAL, false, false},
        {SETTINGS_SUPPLEMENTAL_DEFAULT, DEFAULT_SETTINGS_SUPPLEMENTAL, false, false},
        {SETTINGS_CAPABILITIES, DEFAULT_SETTINGS_ACTIVE, false, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(m_status.StatusFeaturesAreSupportedIfSpecifiedInTheseSettings(test.instance, test.which), test.before)
            << test.instance << " " << test.which;
    }
    m_defaults.MakeTheseDefaultsActive(DEFAULT_SETTINGS_OVERRIDDEN);
    EXPECT_TRUE(
        m_status.StatusFeaturesAreSupportedIfSpecifiedInTheseSettings(SETTINGS_DEFAULT, DEFAULT_SETTINGS_OVERRIDDEN));
    EXPECT_FALSE(
        m_status.StatusFeaturesAreSupportedIfSpecifiedInTheseSettings(SETTINGS_DEFAULT, DEFAULT_SETTINGS_STANDARD));

    m_status.SetOkToCheckCurrentSettingsForFeatures();
    m_defaults.MakeTheseDefaultsActive(DEFAULT_SETTINGS_STANDARD);
    for (const Case& test : cases) {
        EXPECT_EQ(m_status.StatusFeaturesAreSupportedIfSpecifiedInTheseSettings(test.instance, test.which), test.after)
            << test.instance << " " << test.which;
    }
}

TEST_F(StatusFeatureManagerTest, TheOptionsAreTheDistinctValuesInAllItems) {
    for (const std::int32_t housing : {0, 1, 2}) {
        ActiveDefaults().SetIntegerValue(Level(housing), 40);
    }
    bool found = false;
    EXPECT_EQ(m_status.GetOptions(Level(1), &found).GetSize(), 1U);
    EXPECT_TRUE(found);

    ActiveDefaults().SetIntegerValue(Level(2), 70);
    EXPECT_EQ(m_status.GetOptions(Level(0)).GetSize(), 2U);
    EXPECT_EQ(m_status.GetOptions(kCounter, &found).GetSize(), 0U);
    EXPECT_FALSE(found);
}

TEST_F(StatusFeatureManagerTest, TheRangeSpansTheIntegersAndTheLengthsOfTexts) {
    const SettingIdentifier brief(FEAT_ALERT_STATUS_COL, 0, FEAT_ALERT_TEXT_BRIEF);
    const SettingIdentifier otherBrief(FEAT_ALERT_STATUS_COL, 1, FEAT_ALERT_TEXT_BRIEF);
    const SettingIdentifier status(FEAT_COLORANT_HOUSING_COL, 0, FEAT_COLORANT_STATUS);
    const SettingIdentifier otherStatus(FEAT_COLORANT_HOUSING_COL, 1, FEAT_COLORANT_STATUS);
    ActiveDefaults().SetIntegerValue(Level(0), 9);
    ActiveDefaults().SetIntegerValue(Level(1), 5);
    ActiveDefaults().SetStringValue(brief, L"ab");
    ActiveDefaults().SetStringValue(otherBrief, L"abcd");
    ActiveDefaults().SetOptionValue(status, VAL_COLORANT_STATUS_READY);
    ActiveDefaults().SetOptionValue(otherStatus, VAL_COLORANT_STATUS_NOT_IN_POSITION);

    EXPECT_EQ(Range(Level(0)), "5..9");
    EXPECT_EQ(Range(brief), "0..4");
    EXPECT_EQ(Range(status), "0..15");
    EXPECT_EQ(Range(kCounter), "none");
}

TEST_F(StatusFeatureManagerTest, TheRangeTakesInRangesAndPassesOverValuesWithoutALength) {
    const SettingIdentifier periods(FEAT_DAY_TIME_PERIODS, 0);
    ActiveDefaults().SetValue(periods, RangeOfIntegerValue(2, 7));
    ActiveDefaults().SetValue({FEAT_DAY_TIME_PERIODS, 1}, RangeOfIntegerValue(4, 9));
    EXPECT_EQ(Range(periods), "2..9");

    const SettingIdentifier created(FEAT_DATE_TIME_AT_CREATION);
    ActiveDefaults().SetDateTimeValue(created, UtcTime::FromSecondsSinceEpoch(kNoon));
    EXPECT_EQ(Range(created), "2147483647..-2147483648");
}

// Reporting, through the example host, whose manager serves its current settings.

class StatusFeatureReports : public HostFixture {
protected:
    StatusFeatureReports() {
        Host().RegisterObserver(m_current, SETTINGS_CURRENT, SettingIdentifier(FEAT_ANY), FEAT_CHANGE_ANY,
                                OBSERVER_PRIORITY_FEATURE_DEFAULT);
        Host().RegisterObserver(m_capabilities, SETTINGS_CAPABILITIES, SettingIdentifier(FEAT_ANY), FEAT_CHANGE_ANY,
                                OBSERVER_PRIORITY_FEATURE_DEFAULT);
    }
    ~StatusFeatureReports() override {
        Host().UnregisterObserver(m_current, SETTINGS_CURRENT, SettingIdentifier(FEAT_ANY), FEAT_CHANGE_ANY,
                                  OBSERVER_PRIORITY_FEATURE_DEFAULT);
        Host().UnregisterObserver(m_capabilities, SETTINGS_CAPABILITIES, SettingIdentifier(FEAT_ANY), FEAT_CHANGE_ANY,
                                  OBSERVER_PRIORITY_FEATURE_DEFAULT);
    }

    RecordingObserver m_current;
    RecordingObserver m_capabilities;
};

TEST_F(StatusFeatureReports, ANewStatusValueIsReportedAsACapabilityAndAsAValueOnce) {
    Current().SetIntegerValue(kCounter, 4);
    Host().NotifyObservers();

    EXPECT_THAT(m_capabilities.Heard(), Contains("FEAT_CAPABILITIES_CHANGE_COUNTER SUPPORTED_CHANGED in CAPABILITIES"));
    EXPECT_THAT(m_current.Heard(), Contains("FEAT_CAPABILITIES_CHANGE_COUNTER VALUE_CHANGED").Times(1));
    EXPECT_TRUE(Capabilities().IsSupported(kCounter));
}

TEST_F(StatusFeatureReports, AChangeInAListItemIsReportedForItsFirstItem) {
    const SettingIdentifier nested(FEAT_COLORANT_HOUSING_COL, 2, FEAT_CONTEXT_COL, FEAT_COLORANT_LEVEL);
    for (const std::int32_t housing : {0, 1}) {
        Current().SetIntegerValue(Level(housing), 10);
    }
    Host().NotifyObservers();
    m_current.TakeHeard();
    m_capabilities.TakeHeard();

    Current().SetIntegerValue(nested, 30);
    Current().SetIntegerValue(Level(2), 20);
    Host().NotifyObservers();
    EXPECT_THAT(m_capabilities.Heard(),
                Contains("FEAT_COLORANT_HOUSING_COL[0]/FEAT_CONTEXT_COL/FEAT_COLORANT_LEVEL SUPPORTED_CHANGED in "
                         "CAPABILITIES"));
    EXPECT_THAT(m_capabilities.Heard(),
                Contains("FEAT_COLORANT_HOUSING_COL[0]/FEAT_COLORANT_LEVEL SUPPORTED_CHANGED in "
                         "CAPABILITIES"));
    EXPECT_THAT(m_current.Heard(), Contains("FEAT_COLORANT_HOUSING_COL[2]/FEAT_CONTEXT_COL/FEAT_COLORANT_LEVEL "
                                            "VALUE_CHANGED"));
    EXPECT_THAT(m_current.Heard(), Contains("FEAT_COLORANT_HOUSING_COL[0]/FEAT_CONTEXT_COL/FEAT_COLORANT_LEVEL "
                                            "VALUE_CHANGED"));
}

TEST_F(StatusFeatureReports, AStatusValueWrittenWhileAnotherIsReportedIsReportedToo) {
    const SettingIdentifier mediaCounter(FEAT_MEDIA_COL_DATABASE_CHANGE_COUNTER);
    // Whether it hears the value or the capability, the first change is still being reported when it writes.
    struct Case {
        SettingsEnum instance;
        FeatureChangeEnum change;
        const char* line;
    };
    for (const Case& heard :
         {Case{SETTINGS_CURRENT, FEAT_CHANGE_VALUE_CHANGED, "FEAT_CAPABILITIES_CHANGE_COUNTER VALUE_CHANGED"},
          Case{SETTINGS_CAPABILITIES, FEAT_CHANGE_SUPPORTED_CHANGED,
               "FEAT_CAPABILITIES_CHANGE_COUNTER SUPPORTED_CHANGED in CAPABILITIES"}}) {
        RecordingObserver immediate;
        immediate.SetReaction([&] {
            if (!Current().IsSpecified(mediaCounter)) {
                Current().SetIntegerValue(mediaCounter, 1);
            }
        });
        Host().RegisterObserver(immediate, heard.instance, kCounter, heard.change,
                                OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);

        Current().SetIntegerValue(kCounter, 4);
        Host().NotifyObservers();
        Host().UnregisterObserver(immediate, heard.instance, kCounter, heard.change,
                                  OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);

        EXPECT_THAT(immediate.Heard(), ElementsAre(heard.line));
        EXPECT_THAT(m_capabilities.TakeHeard(),
                    Contains("FEAT_MEDIA_COL_DATABASE_CHANGE_COUNTER SUPPORTED_CHANGED in CAPABILITIES"))
            << heard.line;
        EXPECT_THAT(m_current.TakeHeard(), Contains("FEAT_MEDIA_COL_DATABASE_CHANGE_COUNTER VALUE_CHANGED"))
            << heard.line;
        Current().SetIsSpecified(kCounter, false);
        Current().SetIsSpecified(mediaCounter, false);
        Host().NotifyObservers();
        m_capabilities.TakeHeard();
        m_current.TakeHeard();
    }
}

TEST_F(StatusFeatureReports, AChangeOfAnotherFeatureReportsNoCapability) {
    Current().SetIntegerValue(FEAT_COPIES, 2);
    Host().NotifyObservers();
    EXPECT_THAT(m_capabilities.Heard(), IsEmpty());
}

}  // namespace
}  // namespace orvane
