#include "orvane/ConstraintEngine/Rules/ConstraintNumberOrder.h"

#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"

namespace orvane {

bool ConstraintNumberLess::operator()(const ConstraintMkII* a, const ConstraintMkII* b) const noexcept {
    return a->GetConstraintNumber() < b->GetConstraintNumber();
}

}  // namespace orvane
