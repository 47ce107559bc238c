#include "orvane/ConstraintEngine/Conditions/ComparisonEnum.h"
#include "orvane/ConstraintEngine/Conditions/ConditionStateEnum.h"
#include "orvane/ConstraintEngine/Conditions/FeaturePriority.h"
#include "orvane/Support/Formatter.h"

namespace orvane {

CXString GetComparisonDebugDisplayString(tagComparisonEnum comparison) {
    switch (comparison) {
        case EQUAL_TO: return L"EQUAL_TO";
        case NOT_EQUAL_TO: return L"NOT_EQUAL_TO";
        case LESS_THAN: return L"LESS_THAN";
        case GREATER_THAN: return L"GREATER_THAN";
        case LESS_THAN_OR_EQUAL_TO: return L"LESS_THAN_OR_EQUAL_TO";
        case GREATER_THAN_OR_EQUAL_TO: return L"GREATER_THAN_OR_EQUAL_TO";
        case EQUAL_TO_INVERSE_OF: return L"EQUAL_TO_INVERSE_OF";
        case NOT_EQUAL_TO_INVERSE_OF: return L"NOT_EQUAL_TO_INVERSE_OF";
        case CONTAINS: return L"CONTAINS";
        case DOES_NOT_CONTAIN: return L"DOES_NOT_CONTAIN";
    }
    return L"[not cached]!";
}

CXString GetConditionStateDebugDisplayString(ConditionStateEnum state) {
    switch (state) {
        case CONDITION_STATE_FALSE: return L"CONDITION_STATE_FALSE";
        case CONDITION_STATE_FORCED_FALSE: return L"CONDITION_STATE_FORCED_FALSE";
        case CONDITION_STATE_TRUE: return L"CONDITION_STATE_TRUE";
        case CONDITION_STATE_FORCED_TRUE: return L"CONDITION_STATE_FORCED_TRUE";
        case CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE: return L"CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE";
        case CONDITION_STATE_NOT_APPLICABLE: return L"CONDITION_STATE_NOT_APPLICABLE";
    }
    return L"UNKNOWN";
}

CXString FeaturePriority::GetDebugDisplayString() const {
    CXString text = L"[";
    const char* format = "%u";
    for (const std::uint32_t entry : GetEntries()) {
        text += InternalOrvaneCP::formatToCXString(format, entry);
        format = ", %u";
    }
    return text + L"]";
}

}  // namespace orvane
