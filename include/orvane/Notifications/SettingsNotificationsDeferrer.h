#pragma once

#include "orvane/Platform/Export.h"

namespace orvane {

class SettingsNotificationManager;

/// Defers the notifications of one settings instance for as long as it lives.
///
/// Deferrers nest. What they collect is delivered by the first flush after the outermost one has ended.
class ORVANE_API SettingsNotificationsDeferrer {
public:
    [[nodiscard]] explicit SettingsNotificationsDeferrer(SettingsNotificationManager& manager);
    SettingsNotificationsDeferrer(const SettingsNotificationsDeferrer&) = delete;
    SettingsNotificationsDeferrer& operator=(const SettingsNotificationsDeferrer&) = delete;
    /// Never throws: the failure of an immediate observer that hears the deferral end is only reported.
    ~SettingsNotificationsDeferrer();

    /// Ends the deferral now, and lets such a failure pass to the caller. A second call does nothing.
    void StopDeferringNotifications();

private:
    /// Null once stopped.
    SettingsNotificationManager* m_manager;
};

}  // namespace orvane
