#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

void DestroySharedObject(SharedPtrControlBlock* block) noexcept {
    block->destroy(block);
}

}  // namespace orvane
