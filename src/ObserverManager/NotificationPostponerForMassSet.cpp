/*
 * Opens a mass set when constructed and closes it once, at an explicit stop or in the destructor.
 */
#include "orvane/ObserverManager/NotificationPostponerForMassSet.h"

#include <utility>

#include "orvane/Support/Failure.h"

namespace orvane {

NotificationPostponerForMassSet::NotificationPostponerForMassSet(IMassSetServices& services) : m_services(services) {
    m_services.BeginMassSet();
}

NotificationPostponerForMassSet::~NotificationPostponerForMassSet() {
    try {
        StopPostponingNotifications();
    } catch (...) {
        ReportCaughtFailure("An observer failed at the end of a mass set.");
    }
}

void NotificationPostponerForMassSet::StopPostponingNotifications() {
    // The flag is set before EndMassSet runs, so a throw there does not make the destructor close
    // it twice.
    if (!std::exchange(m_hasStopped, true)) {
        m_services.EndMassSet();
    }
}

}  // namespace orvane
