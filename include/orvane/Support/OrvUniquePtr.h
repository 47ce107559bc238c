#pragma once

#include <memory>

namespace orvane {

/// The single-owner pointer that factories hand to their callers.
template <typename T>
using OrvUniquePtr = std::unique_ptr<T>;

/// Orders owning pointers by their pointees, with an empty pointer first.
template <typename T>
struct UniquePtrCompare {
    bool operator()(const OrvUniquePtr<T>& a, const OrvUniquePtr<T>& b) const { return b && (!a || *a < *b); }
};

}  // namespace orvane
