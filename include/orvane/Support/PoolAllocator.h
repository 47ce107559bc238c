#pragma once

#include <cstddef>

#include "orvane/Support/Pooled.h"

namespace orvane {

/// Makes a standard container take its memory as a `Pooled` class does. It pays where nodes come and go all the time.
template <typename T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    /// A single object (a container's node) comes from the pools; an array (a hash table's buckets) comes from the
    /// heap, so that arrays of ever new sizes take no pool's blocks.
    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return static_cast<T*>(count == 1 ? AllocatePooledBlock(sizeof(T)) : ::operator new(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        if (count == 1) {
            ReturnPooledBlock(block, sizeof(T));
        } else {
            ::operator delete(block);
        }
    }

    friend bool operator==(const PoolAllocator&, const PoolAllocator&) noexcept { return true; }
};

}  // namespace orvane
