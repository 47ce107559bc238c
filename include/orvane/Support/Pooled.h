#pragma once

#include <cstddef>

#include "orvane/Platform/Export.h"

namespace orvane {

/// A block of `size` bytes from the calling thread's pool for that size. Throws `std::bad_alloc` when there is none.
ORVANE_API void* AllocatePooledBlock(std::size_t size);
/// Gives a block to the calling thread's pool, whichever thread it came from. `size` is the size it was asked with.
ORVANE_API void ReturnPooledBlock(void* block, std::size_t size) noexcept;

/// Makes `new` and `delete` of a small, numerous class use the calling thread's pools, which take no lock.
///
///     class FeatureId : public SettingId, public Pooled<FeatureId> {
///
/// An object may outlive the thread that made it, and `main`. A class derived from a pooled one is served at its own
/// size. The pools come and go with the thread's `DataModelPerThreadStorage`; without them, and under
/// AddressSanitizer, blocks come from the heap.
template <typename Self>
class Pooled {
public:
    static void* operator new(std::size_t size) {
        static_assert(alignof(Self) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return AllocatePooledBlock(size);
    }
    static void operator delete(void* block, std::size_t size) noexcept { ReturnPooledBlock(block, size); }
};

}  // namespace orvane
