#pragma once

#include <array>
#include <cstddef>

#include "Platform/FixedBlockSizeMemoryPool.h"
#include "Platform/ThreadResident.h"
#include "orvane/Support/DataModelPerThreadStorage.h"

namespace orvane {

/// All that one thread owns: a pool for each small size, and the storage.
class ThreadState final : public ThreadResident {
public:
    /// The calling thread's state; null before its first need and after its end.
    static ThreadState* Find() noexcept { return static_cast<ThreadState*>(ThreadResident::Find()); }

    /// Null when blocks of this size are not pooled.
    FixedBlockSizeMemoryPool* FindPool(std::size_t size) noexcept {
        const std::size_t index = size / kSizeStep - 1;
        return size % kSizeStep == 0 && index < m_pools.size() ? &m_pools[index] : nullptr;
    }

    DataModelPerThreadStorage& GetStorage() noexcept { return m_storage; }

    /// Larger blocks come from the heap. The limit holds the largest blocks that are made and dropped often enough for
    /// the heap's cost to show; a class that counts on the pools checks that it fits.
    static constexpr std::size_t kLargestPooledSize = 512;

private:
    static constexpr std::size_t kSizeStep = sizeof(void*);

    // The pools outlive the storage, whose objects give blocks back as they go.
    std::array<FixedBlockSizeMemoryPool, kLargestPooledSize / kSizeStep> m_pools;
    DataModelPerThreadStorage m_storage;
};

}  // namespace orvane
