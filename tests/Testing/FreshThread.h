#pragma once

#include <exception>
#include <thread>

namespace orvane {

/// Runs an action on a new thread, which has dictionaries and pools of its own, and returns once that thread has ended.
/// An exception that leaves the action is thrown again here.
template <typename Action>
void OnFreshThread(Action&& action) {
    std::exception_ptr failure;
    std::thread([&] {
        try {
            action();
        } catch (...) {
            failure = std::current_exception();
        }
    }).join();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace orvane
