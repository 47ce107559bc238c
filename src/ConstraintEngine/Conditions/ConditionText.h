/// The frame of a condition's debug text: it opens with the subject and the comparison, and closes with the options
/// where they say anything.
#pragma once

#include "orvane/ConstraintEngine/Conditions/ConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/SimpleCondition.h"

namespace orvane::condition_text {

inline CXString OpenDescription(CXString subject, tagComparisonEnum comparison) {
    subject += L" ";
    subject += SimpleCondition::GetDebugDisplayStringForComparisonEnum(comparison);
    return subject;
}

inline void CloseDescription(CXString& text, const ConditionOptions& options, bool verbose) {
    const CXString shown = options.GetDumpDisplayString(verbose);
    if (!shown.IsEmpty()) {
        text += L" ";
        text += shown;
    }
}

}  // namespace orvane::condition_text
