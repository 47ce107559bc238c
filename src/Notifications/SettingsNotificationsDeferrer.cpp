/*
 * Begins a deferral on the manager when constructed and ends it once, at an explicit stop or,
 * failing that, in the destructor.
 */
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"

#include <utility>

#include "orvane/Notifications/SettingsNotificationManager.h"
#include "orvane/Support/Failure.h"

namespace orvane {

SettingsNotificationsDeferrer::SettingsNotificationsDeferrer(SettingsNotificationManager& manager)
    : m_manager(&manager) {
    manager.BeginDeferredNotifications();
}

SettingsNotificationsDeferrer::~SettingsNotificationsDeferrer() {
    try {
        StopDeferringNotifications();
    } catch (...) {
        ReportCaughtFailure("An observer failed at the end of a deferral.");
    }
}

void SettingsNotificationsDeferrer::StopDeferringNotifications() {
    if (m_manager != nullptr) {
        // The pointer is cleared before the call, so if an observer throws here the destructor
        // does not end the deferral again.
        std::exchange(m_manager, nullptr)->EndDeferredNotifications();
    }
}

}  // namespace orvane
