/*
 * Produces debug texts for kinds of feature change, either as the enumerator's name or as its
 * number.
 */
#include "orvane/Notifications/FeatureChangeId.h"

#include "Identifiers/DebugNames.h"
#include "orvane/Support/Formatter.h"

namespace orvane {

CXString FeatureChangeId::GetDebugDisplayString(FeatureChangeEnum change) {
    // The names are matched to the numbers by position, counting from `FEAT_CHANGE_ANY`. A new
    // kind therefore needs its name at the same place in this list as in the enum, or the later
    // names shift by one.
    return DebugName(change, FEAT_CHANGE_ANY,
                     {
                         L"FEAT_CHANGE_ANY",
                         L"FEAT_CHANGE_STATE_CHANGED",
                         L"FEAT_CHANGE_VALUE_CHANGED",
                         L"FEAT_CHANGE_OPTIONS_STATE_CHANGED",
                         L"FEAT_CHANGE_UNSPECIFIED_STATE_CHANGED",
                         L"FEAT_CHANGE_FEATURE_IMPORTED",
                         L"FEAT_CHANGE_SUPPORTED_CHANGED",
                         L"FEAT_CHANGE_REQUIRED_CHANGED",
                         L"FEAT_CHANGE_USER_DEFINABLE_CHANGED",
                         L"FEAT_CHANGE_SUPPORTED_FEATURES_CHANGED",
                         L"FEAT_CHANGE_REQUIRED_FEATURES_CHANGED",
                         L"FEAT_CHANGE_USER_DEFINABLE_FEATURES_CHANGED",
                         L"FEAT_CHANGE_ANY_BUT_PARENT_SPECIFIED_OR_CREATED",
                         L"FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED",
                         L"FEAT_CHANGE_NO_MORE_FEAT_CHANGES",
                     });
}

// The brief form is the name; the other form shows just the number, for example
// `FeatureChangeId=3`.
CXString FeatureChangeId::GetDumpDisplayString(bool brief) const {
    return brief ? GetDebugDisplayString(m_change) : formatToCXString("FeatureChangeId=%ld", m_change);
}

}  // namespace orvane
