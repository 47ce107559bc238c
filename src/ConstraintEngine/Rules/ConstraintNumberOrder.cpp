/*
 * Orders constraints by number and erases one from an ordered set, skipping the search when its
 * number lies outside the set's range.
 */
#include "orvane/ConstraintEngine/Rules/ConstraintNumberOrder.h"

#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"

namespace orvane {

bool ConstraintNumberLess::operator()(const ConstraintMkII* a, const ConstraintMkII* b) const noexcept {
    return a->GetConstraintNumber() < b->GetConstraintNumber();
}

bool EraseConstraintFromNonEmpty(ConstraintSet& set, const ConstraintMkII* constraint) {
    const ConstraintNumberLess before;
    // Reads the first and last elements, so the set must not be empty.
    if (before(constraint, *set.begin()) || before(*set.rbegin(), constraint)) {
        return false;
    }
    return set.erase(constraint) > 0;
}

}  // namespace orvane
