/// Runs an operation once for each allocation that it makes, with that allocation failing, to show what a failure at
/// any point leaves behind. The program that includes this has its own global `operator new`, in
/// FailingAllocation.cpp, and so can run only where the library's allocations go through it too: on Linux, not with a
/// DLL on Windows.
///
///     FailEachAllocation([&](std::uint64_t allocation) {
///         const FailingAllocation failing(allocation);
///         const std::string got = Caught([&] { Operation(); });
///         ...
///         return failing.HasFailed();
///     });

#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "orvane/Platform/CPException.h"

namespace orvane {

/// While it lives, the calling thread's allocation numbered `allocation` fails (1 is the next one; 0 fails none), and
/// the thread's allocations are counted. Other threads allocate as usual. A failed `new` throws `std::bad_alloc`.
class FailingAllocation {
public:
    explicit FailingAllocation(std::uint64_t allocation) noexcept;
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
    ~FailingAllocation();

    /// True once the allocation has come and failed.
    bool HasFailed() const noexcept;
    /// The allocations so far, the failed one included.
    std::uint64_t Count() const noexcept;
};

/// What the caller of the operation got: nothing when it completed, else "std::bad_alloc" or the failure's class and
/// message.
template <typename Operation>
std::string Caught(Operation&& operation) {
    try {
        operation();
        return "";
    } catch (const std::bad_alloc&) {
        return "std::bad_alloc";
    } catch (const CPException& failure) {
        return std::string(failure.getExceptionType()) + ": " + failure.what();
    } catch (const std::exception& failure) {
        return std::string("std::exception: ") + failure.what();
    }
}

/// The text that the operation answers, or what it raised.
template <typename Operation>
std::string ResultOf(Operation&& operation) {
    std::string result;
    const std::string got = Caught([&] { result = operation(); });
    return got.empty() ? result : "raised " + got;
}

/// Allocations up to this number are each failed in turn; beyond it, an operation's allocations are sampled.
constexpr std::uint64_t kEachAllocationUpTo = 400;
/// Beyond that, the step to the next failed allocation is this fraction of the allocation's number.
constexpr std::uint64_t kSampleDivisor = 24;

/// The allocation to fail after `allocation`.
constexpr std::uint64_t NextAllocation(std::uint64_t allocation) {
    return allocation < kEachAllocationUpTo
               ? allocation + 1
               : allocation + std::max<std::uint64_t>(1, (allocation - kEachAllocationUpTo) / kSampleDivisor);
}

/// Calls `trial(allocation)` for allocation = 1, 2, 3 ... up to `kEachAllocationUpTo`, then at growing steps, until
/// the trial answers false: the operation completed before that allocation came. The trial fails that allocation,
/// checks what the failure left and that the operation succeeds when tried again. Stops at the first failed check, and
/// answers the number of trials.
template <typename Trial>
std::uint64_t FailEachAllocation(Trial&& trial) {
    std::uint64_t trials = 0;
    for (std::uint64_t allocation = 1;; allocation = NextAllocation(allocation)) {
        const bool hasFailed = trial(allocation);
        ++trials;
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "That was with allocation " << allocation << " failing.";
            return trials;
        }
        if (!hasFailed) {
            return trials;
        }
    }
}

}  // namespace orvane
