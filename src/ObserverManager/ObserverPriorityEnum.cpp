/*
 * Turns an observer priority into its enumerator's name for debug output. The immediate priority
 * is tested by itself, and the rest go through a list of names that starts at
 * OBSERVER_PRIORITY_LISTOFVALUES_FILTERING.
 */
#include "orvane/ObserverManager/ObserverPriorityEnum.h"

#include "Identifiers/DebugNames.h"

namespace orvane {

CXString GetPriorityDebugDisplayString(std::uint32_t priority) {
    // This priority has no entry in the list below, so it has to be answered first.
    if (priority == OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION) {
        return L"OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION";
    }
    // The names carry no values of their own: the call passes only the first enumerator and the
    // list, so the order of the names has to follow the enum. The third name, for example, belongs
    // to the value two above the first. A priority added in the middle of the enum needs its name
    // at the same place here, or the later names shift by one.
    return DebugName(static_cast<ObserverPriorityEnum>(priority), OBSERVER_PRIORITY_LISTOFVALUES_FILTERING,
                     {
                         L"OBSERVER_PRIORITY_LISTOFVALUES_FILTERING",
                         L"OBSERVER_PRIORITY_FEATURES_SUPPORTED_SYNC",
                         L"OBSERVER_PRIORITY_VALUES_SUPPORTED_SYNC",
                         L"OBSERVER_PRIORITY_REQUIRED_FEATURE_ENFORCEMENT",
                         L"OBSERVER_PRIORITY_MKII_FEATUREINFO_CACHE_DIRTY",
                         L"OBSERVER_PRIORITY_FEATURE_SYNC_HIGH",
                         L"OBSERVER_PRIORITY_FEATURE_SYNC",
                         L"OBSERVER_PRIORITY_FEATURE_SYNC_LOW",
                         L"OBSERVER_PRIORITY_CONSTRAINTS_USER_INTENDED_CHANGES_COMPLETE",
                         L"OBSERVER_PRIORITY_CONSTRAINTS_INTERATTRIBUTE_PREFERENCES",
                         L"OBSERVER_PRIORITY_CONSTRAINTS_PRIVILEGED",
                         L"OBSERVER_PRIORITY_CONSTRAINTS",
                         L"OBSERVER_PRIORITY_CONSTRAINTS_LOW",
                         L"OBSERVER_PRIORITY_CONSTRAINTS_DELAY_COLLECTIONS_ON_IMPORT",
                         L"OBSERVER_PRIORITY_CONSTRAINTS_DEFAULT_RESTRICTION",
                         L"OBSERVER_PRIORITY_IMPORT_SETTINGS_NOTIFY_SECOND_PASS",
                         L"OBSERVER_PRIORITY_OBSERVED_FEATURE_CLR_INVALIDATE_CACHE_PRIORITY",
                         L"OBSERVER_PRIORITY_OBSERVED_FEATURE_CLR_UPDATE_CACHE_PRIORITY",
                         L"OBSERVER_PRIORITY_PRIVILEGED",
                         L"OBSERVER_PRIORITY_FEATURE_DEFAULT",
                         L"OBSERVER_PRIORITY_DELAYED",
                         L"OBSERVER_PRIORITY_SEND_DEFERRED_NOTIFICATIONS",
                         L"OBSERVER_PRIORITY_FEATURE_READ_ONLY",
                         L"OBSERVER_PRIORITY_EVENT_PRIVILEGED",
                         L"OBSERVER_PRIORITY_EVENT_DEFAULT",
                         L"OBSERVER_PRIORITY_EVENT_DELAYED",
                     });
}

}  // namespace orvane
