#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "orvane/Platform/Export.h"

namespace orvane {

class ConstraintMkII;

/// Orders constraints by their creation number, so that every set of constraints is walked the same way on every
/// system and in every run; an order by address would show in messages and in chosen values.
struct ORVANE_API ConstraintNumberLess {
    bool operator()(const ConstraintMkII* a, const ConstraintMkII* b) const noexcept;
};

/// A set of constraints that the engine keeps alive; the set holds no share of them.
using ConstraintSet = std::set<const ConstraintMkII*, ConstraintNumberLess>;
template <typename Value>
using ConstraintMap = std::map<const ConstraintMkII*, Value, ConstraintNumberLess>;

/// `EraseConstraint` on a set that is not empty.
ORVANE_API bool EraseConstraintFromNonEmpty(ConstraintSet& set, const ConstraintMkII* constraint);

/// Takes the constraint out of the set: whether it was there. One numbered before the set's first or after its last,
/// as a constraint that has not yet run mostly is, is answered without a search; an empty set, as most of a feature
/// state's sets are while its constraints first run, without a call.
inline bool EraseConstraint(ConstraintSet& set, const ConstraintMkII* constraint) {
    return !set.empty() && EraseConstraintFromNonEmpty(set, constraint);
}

}  // namespace orvane
