#pragma once

#include <initializer_list>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/RecordingObserver.h"
#include "orvane/Notifications/EventObserverManager.h"
#include "orvane/Notifications/FeatureChangeObserverManager.h"
#include "orvane/Notifications/SettingsNotificationManager.h"

namespace orvane {

/// The notification manager of the current settings, which nobody observes yet.
class NotificationManagerFixture : public testing::Test {
protected:
    static SetOfSettingIds SetOf(std::initializer_list<SettingIdentifier> settings) {
        SetOfSettingIds set;
        for (const SettingIdentifier& setting : settings) {
            set.InsertSetting(setting);
        }
        return set;
    }

    /// Observes every change of these settings, in every instance.
    void Observe(IObserver& observer, std::initializer_list<SettingIdentifier> settings,
                 std::uint32_t priority = OBSERVER_PRIORITY_FEATURE_DEFAULT) {
        for (const SettingIdentifier& setting : settings) {
            m_changes.RegisterObserver(observer, SETTINGS_ANY, setting, FEAT_CHANGE_ANY, priority);
        }
    }

    void Report(const SettingIdentifier& setting) { m_manager.ReportSettingChange(setting, FEAT_CHANGE_VALUE_CHANGED); }

    /// What `m_observer` has heard since the last call.
    RecordingObserver::Lines Flush() {
        m_changes.NotifyObservers();
        return m_observer.TakeHeard();
    }

    FeatureChangeObserverManager m_changes{L"changes"};
    EventObserverManager m_events{L"events"};
    SettingsNotificationManager m_manager{SETTINGS_CURRENT, m_changes, m_events};
    RecordingObserver m_observer;
};

}  // namespace orvane
