#include "orvane/Support/Pooled.h"

#include "Support/ThreadState.h"

namespace orvane {
namespace {

/// A pool would hide a use after free from AddressSanitizer.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUsePools = false;
#elif defined(__has_feature)
constexpr bool kUsePools = !__has_feature(address_sanitizer);
#else
constexpr bool kUsePools = true;
#endif

/// Null sends the block to the heap. No storage is made for a block's sake, as the thread may be ending.
FixedBlockSizeMemoryPool* FindPool(std::size_t size) noexcept {
    if constexpr (!kUsePools) {
        return nullptr;
    }
    ThreadState* const state = ThreadState::Find();
    return state != nullptr ? state->FindPool(size) : nullptr;
}

}  // namespace

void* AllocatePooledBlock(std::size_t size) {
    FixedBlockSizeMemoryPool* const pool = FindPool(size);
    return pool != nullptr ? pool->AllocateFromPool(size) : ::operator new(size);
}

void ReturnPooledBlock(void* block, std::size_t size) noexcept {
    FixedBlockSizeMemoryPool* const pool = FindPool(size);
    if (pool != nullptr && block != nullptr) {
        pool->ReturnToPool(block);
    } else {
        ::operator delete(block);
    }
}

}  // namespace orvane
