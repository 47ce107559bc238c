#pragma once

#include "orvane/Platform/Export.h"

namespace orvane {

class EventNotification;

/// Where the transaction manager raises its events.
class ORVANE_API IEventProcessor {
public:
    virtual void ProcessEvent(const EventNotification& event) = 0;

protected:
    ~IEventProcessor() = default;
};

}  // namespace orvane
