/*
 * Turns event numbers into the names of their enumerators for debug output.
 */
#include "orvane/Notifications/EventId.h"

#include "Identifiers/DebugNames.h"
#include "orvane/Support/Formatter.h"

namespace orvane {

CXString EventId::GetDebugDisplayString(EventEnum event) {
    // The cases are generated from the event list, so an event added there gets its name here;
    // other numbers fall through to `kUnknownName`.
    switch (event) {
#define ORVANE_EVENT(name, number) \
    case name:                     \
        return #name;
#include "orvane/Notifications/EventEnum.def"
#undef ORVANE_EVENT
    }
    return kUnknownName;
}

CXString EventId::GetDumpDisplayString() const {
    return formatToCXString("EventId: %s", GetDebugDisplayString(m_event));
}

}  // namespace orvane
