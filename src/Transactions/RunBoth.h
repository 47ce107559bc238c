#pragma once

namespace orvane {

/// For two steps that both reach observers: the second runs even when the first fails, and may fail in its turn.
template <typename First, typename Second>
void RunBoth(First first, Second second) {
    try {
        first();
    } catch (...) {
        second();
        throw;
    }
    second();
}

}  // namespace orvane
