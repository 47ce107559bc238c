// The program's own global `operator new` and `operator delete`, which a `FailingAllocation` can make fail. On Linux
// they serve the library too, since the program's definitions come first in the search for a symbol.

#include "Testing/FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace orvane {
namespace {

/// The calling thread's allocations still to go before the one that fails; zero while nothing is to fail.
constinit thread_local std::uint64_t t_countdown = 0;
/// The calling thread's allocations while it counts.
constinit thread_local std::uint64_t t_counted = 0;
constinit thread_local bool t_isCounting = false;
// Outlives the countdown, which is back at zero once the failure has happened, and is cleared by
// the next constructor.
constinit thread_local bool t_hasFailed = false;

/// True when this allocation is the one to fail.
bool IsToFail() noexcept {
    if (t_isCounting) {
        ++t_counted;
    }
    // With a countdown of 3, the calls leave 2, 1 and 0, and the third one fails. Zero then means
    // idle, so later allocations succeed, and a test can see how the code recovers from a single
    // failure.
    if (t_countdown == 0 || --t_countdown != 0) {
        return false;
    }
    t_hasFailed = true;
    return true;
}

void* Allocate(std::size_t size) noexcept {
    // A request for zero bytes asks for one, because malloc(0) may return null, which OrThrow
    // would take for a failure.
    return IsToFail() ? nullptr : std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
    const auto bytes = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 40 bytes at alignment 32
    // become 64. Zero bytes stay zero here and are raised to one whole alignment unit below.
    const std::size_t rounded = (size + bytes - 1) / bytes * bytes;
    return IsToFail() ? nullptr : std::aligned_alloc(bytes, rounded == 0 ? bytes : rounded);
}

template <typename Block>
Block* OrThrow(Block* block) {
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

}  // namespace

// All state belongs to the thread and none to the object, so keep one instance at a time on a
// thread: a second would restart the count of the first, and its end would stop both.
FailingAllocation::FailingAllocation(std::uint64_t allocation) noexcept {
    t_countdown = allocation;
    t_counted = 0;
    t_isCounting = true;
    t_hasFailed = false;
}

FailingAllocation::~FailingAllocation() {
    // Drops a failure that has not come yet, so that it cannot strike an allocation made after the
    // trial.
    t_countdown = 0;
    t_isCounting = false;
}

// Reads the calling thread's flag, so ask on the thread that made the object.
bool FailingAllocation::HasFailed() const noexcept {
    return t_hasFailed;
}

std::uint64_t FailingAllocation::Count() const noexcept {
    return t_counted;
}

}  // namespace orvane

using orvane::Allocate;
using orvane::AllocateAligned;
using orvane::OrThrow;

void* operator new(std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new[](std::size_t size) {
    return OrThrow(Allocate(size));
}
// The nothrow forms hand the null on to the caller, while the throwing forms pass it through
// OrThrow. Both count alike towards the allocation that fails.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return OrThrow(AllocateAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return OrThrow(AllocateAligned(size, alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}

// Both malloc and aligned_alloc memory goes back through free, so every form of delete has the
// same body. Null is allowed, and freeing never moves the countdown.
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
// The language calls the nothrow forms of delete when a constructor throws after a nothrow new.
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}
