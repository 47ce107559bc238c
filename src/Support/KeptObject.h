/// The objects of the per-thread storage that nearly every question about a setting asks for. Each thread keeps a
/// pointer to its own in a thread word, so that finding one is a single read instead of a search of the storage.
///
/// A pointer is kept only once its object is built. The storage forgets every kept pointer before and after it destroys
/// any of its objects, so none outlives its object, not even when a destructor asks for an object that has gone and
/// gets it made again. Like the storage's own slots, these are for source files only.

#pragma once

#include <cstddef>

#include "Platform/ThreadWords.h"
#include "orvane/Support/DataModelPerThreadStorage.h"

namespace orvane {

enum class KeptObject : std::size_t { kFeatureDictionary, kValueDictionary, kCapabilityDictionary, kCount };
static_assert(static_cast<std::size_t>(KeptObject::kCount) == kKeptWordCount);

constexpr ThreadWord WordOf(KeptObject kept) noexcept {
    return static_cast<ThreadWord>(static_cast<std::size_t>(ThreadWord::kFirstKept) + static_cast<std::size_t>(kept));
}

/// This thread's one `T`, the object that `DataModelPerThreadStorage::Get<T>` gives.
template <typename T, KeptObject kept>
T& GetKept() {
    if (void* const object = GetThreadWord(WordOf(kept))) [[likely]] {
        return *static_cast<T*>(object);
    }
    T& object = DataModelPerThreadStorage::GetInstance().Get<T>();
    SetThreadWord(WordOf(kept), &object);
    return object;
}

/// Empties the calling thread's kept pointers; the storage calls it around each destruction.
void ForgetKeptObjects() noexcept;

}  // namespace orvane
