#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"

namespace orvane {

void IConditionMkII::Initialize(ConstraintEngineMkII* engine, ObserverPriorityEnum /*priority*/) {
    m_engine = engine;
}

bool IConditionMkII::HigherPriorityThan(const IConditionMkII& other) const {
    const FeaturePriority mine = GetLowestPriority();
    return mine.IsHigherThan(other.GetLowestPriority());
}

bool IConditionMkII::HigherNaturalPriorityThan(const IConditionMkII& other) const {
    // Asking for a natural priority may number setting paths: this side is asked first, whatever the compiler does
    // with the operands of a call.
    const FeaturePriority mine = GetLowestNaturalPriority();
    const FeaturePriority theirs = other.GetLowestNaturalPriority();
    return mine.IsHigherThan(theirs);
}

}  // namespace orvane
