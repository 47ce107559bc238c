#pragma once

#include <cstddef>
#include <new>

namespace orvane {

/// Keeps freed blocks of one size for the next allocation. It is for one thread, and takes no lock.
///
/// Every block is a heap allocation of its own, and a pool owns only those that are free. So a block may go back to any
/// pool of its size, or to the heap, and may outlive the pool that it came from.
class FixedBlockSizeMemoryPool {
public:
    FixedBlockSizeMemoryPool() = default;
    FixedBlockSizeMemoryPool(const FixedBlockSizeMemoryPool&) = delete;
    FixedBlockSizeMemoryPool& operator=(const FixedBlockSizeMemoryPool&) = delete;

    ~FixedBlockSizeMemoryPool() {
        while (m_free != nullptr) {
            ::operator delete(TakeFreeBlock());
        }
    }

    /// `size` is the same on every call, and at least that of a pointer.
    void* AllocateFromPool(std::size_t size) { return m_free != nullptr ? TakeFreeBlock() : ::operator new(size); }

    void ReturnToPool(void* block) noexcept {
        if (m_freeCount == kMostFreeBlocks) {
            ::operator delete(block);
            return;
        }
        m_free = new (block) FreeBlock{m_free};
        ++m_freeCount;
    }

private:
    /// Bounds what a thread hoards when it only frees what others have made, and what a pool keeps after a burst of
    /// frees, such as a load that drops its temporary copies; the steady churn of changes stays well below it.
    static constexpr std::size_t kMostFreeBlocks = 256;

    struct FreeBlock {
        FreeBlock* next;
    };

    void* TakeFreeBlock() noexcept {
        FreeBlock* const block = m_free;
        m_free = block->next;
        --m_freeCount;
        return block;
    }

    FreeBlock* m_free = nullptr;
    std::size_t m_freeCount = 0;
};

}  // namespace orvane
