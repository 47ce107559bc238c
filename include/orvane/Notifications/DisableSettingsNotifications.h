#pragma once

#include "orvane/Notifications/SettingsNotificationManager.h"

namespace orvane {

/// Silences one settings instance for as long as it lives. Changes made meanwhile are never reported. Guards nest.
class DisableSettingsNotifications {
public:
    [[nodiscard]] explicit DisableSettingsNotifications(SettingsNotificationManager& manager) noexcept
        : m_manager(manager) {
        manager.DisableNotifications();
    }
    DisableSettingsNotifications(const DisableSettingsNotifications&) = delete;
    DisableSettingsNotifications& operator=(const DisableSettingsNotifications&) = delete;
    ~DisableSettingsNotifications() { m_manager.EnableNotifications(); }

private:
    SettingsNotificationManager& m_manager;
};

}  // namespace orvane
