#pragma once

#include <exception>

namespace orvane {

/// Calls an observer. A standard exception passes through; any other is absorbed, and the result is then false.
template <typename Delivery>
bool AbsorbForeignExceptions(Delivery deliver) {
    try {
        deliver();
        return true;
    } catch (const std::exception&) {
        throw;
    } catch (...) {
        return false;
    }
}

}  // namespace orvane
