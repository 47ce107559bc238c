#pragma once

#include "orvane/ObserverManager/IMassSetServices.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

/// Holds back delivery while many settings change, so that each observer hears them as one bundle.
///
/// Postponers nest; the outermost one delivers. Use it on the thread that owns the facade. Every run of a constraint
/// makes one, so they come from the thread's pool.
class ORVANE_API NotificationPostponerForMassSet : public Pooled<NotificationPostponerForMassSet> {
public:
    explicit NotificationPostponerForMassSet(IMassSetServices& services);
    NotificationPostponerForMassSet(const NotificationPostponerForMassSet&) = delete;
    NotificationPostponerForMassSet& operator=(const NotificationPostponerForMassSet&) = delete;
    /// Stops postponing. An observer's exception is reported and goes no further.
    ~NotificationPostponerForMassSet();

    /// Ends the mass set early and lets an observer's exception through. Only the first call counts.
    void StopPostponingNotifications();

private:
    IMassSetServices& m_services;
    bool m_hasStopped = false;
};

}  // namespace orvane
