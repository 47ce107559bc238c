#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "orvane/Platform/Export.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

/// Orders pointees by their own `operator<`.
template <typename T>
struct SharedPtrCompare {
    bool operator()(const T& a, const T& b) const { return a < b; }
};

/// A class whose objects a `T*` can point at.
template <typename U, typename T>
concept PointeeOf = std::is_convertible_v<U*, T*>;

/// Selects the constructor that casts down from a pointer to a base class.
enum SharedPtrStaticCastEnum { kSharedPtrStaticCast };

/// What the owners of one object share. It remembers how to delete the object and itself, so they need not know the
/// object's class nor whether the two were made apart or together.
struct SharedPtrControlBlock : Pooled<SharedPtrControlBlock> {
    const void* object;
    void (*destroy)(SharedPtrControlBlock*);
    std::uint32_t count;
};

/// Deletes the object of a block that has lost its last owner, and then the block.
ORVANE_API void DestroySharedObject(SharedPtrControlBlock* block) noexcept;

/// An object that `MakeShared` made in one allocation with its control block, which comes first.
template <typename U>
struct SharedPtrObjectBlock {
    SharedPtrControlBlock block;
    alignas(U) std::byte storage[sizeof(U)];

    static void Destroy(SharedPtrControlBlock* block) noexcept {
        static_assert(std::is_standard_layout_v<SharedPtrObjectBlock>, "the block must be found from its first member");
        std::destroy_at(static_cast<U*>(const_cast<void*>(block->object)));
        ReturnPooledBlock(reinterpret_cast<SharedPtrObjectBlock*>(block), sizeof(SharedPtrObjectBlock));
    }
};

/// The reference-counted pointer for every object that several owners hold.
///
/// Counts are not atomic: one thread at a time uses an object and the pointers to it. `<` orders by the pointees,
/// through `Compare`, with an empty pointer first; `==` asks whether two pointers hold the very same object. `T` may be
/// incomplete wherever no object is adopted.
template <typename T, typename Compare = SharedPtrCompare<T>>
class OrvSharedPtr {
public:
    using element_type = T;

    OrvSharedPtr() noexcept = default;
    OrvSharedPtr(std::nullptr_t) noexcept {}

    /// Takes ownership; if that fails for want of memory, the object is deleted and `std::bad_alloc` thrown.
    template <PointeeOf<T> U>
    explicit OrvSharedPtr(U* object) : OrvSharedPtr(std::unique_ptr<U>(object)) {}

    template <PointeeOf<T> U>
    OrvSharedPtr(std::unique_ptr<U> object) : m_object(object.get()) {
        if (object != nullptr) {
            m_block = new SharedPtrControlBlock{{}, object.get(), &Delete<U>, 1};
            static_cast<void>(object.release());
        }
    }

    /// Owns an object made in one allocation with its block; `MakeShared` makes such pairs.
    template <PointeeOf<T> U>
    explicit OrvSharedPtr(SharedPtrObjectBlock<U>* made) noexcept
        : m_object(static_cast<U*>(const_cast<void*>(made->block.object))), m_block(&made->block) {}

    /// With `owns` false the pointer only refers to an object that somebody else keeps alive, and allocates nothing.
    OrvSharedPtr(T* object, bool owns) : OrvSharedPtr(owns ? OrvSharedPtr(object) : NonOwning(object)) {}

    OrvSharedPtr(const OrvSharedPtr& other) noexcept : m_object(other.m_object), m_block(other.Share()) {}
    OrvSharedPtr(OrvSharedPtr&& other) noexcept { swap(other); }

    template <PointeeOf<T> U, typename OtherCompare>
    OrvSharedPtr(OrvSharedPtr<U, OtherCompare> other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_block(std::exchange(other.m_block, nullptr)) {}

    /// Shares the object of a pointer to a base class. The caller has checked that it really is a `T`.
    template <typename U, typename OtherCompare>
    OrvSharedPtr(const OrvSharedPtr<U, OtherCompare>& other, SharedPtrStaticCastEnum) noexcept
        : m_object(static_cast<T*>(other.m_object)), m_block(other.Share()) {}

    /// Shares the ownership of `owner` and points at `object`, which lives at least as long as the owner's object.
    template <typename U, typename OtherCompare>
    OrvSharedPtr(const OrvSharedPtr<U, OtherCompare>& owner, T* object) noexcept
        : m_object(object), m_block(owner.Share()) {}

    ~OrvSharedPtr() {
        if (m_block != nullptr && --m_block->count == 0) {
            DestroySharedObject(m_block);
        }
    }

    OrvSharedPtr& operator=(OrvSharedPtr other) noexcept {
        swap(other);
        return *this;
    }

    /// A pointer that refers to an object without owning it: a key for a lookup, for instance.
    static OrvSharedPtr NonOwning(T* object) noexcept {
        OrvSharedPtr pointer;
        pointer.m_object = object;
        return pointer;
    }

    void Reset() noexcept { *this = nullptr; }

    /// Takes ownership of the object, unless it is the one already held.
    void Reset(T* object) {
        if (object != m_object) {
            *this = OrvSharedPtr(object);
        }
    }

    /// Leaves the pointer empty without counting down, and hands the caller its count of the object: the caller
    /// counts down once and, at zero, passes the block to `DestroySharedObject`. Null when the pointer owned nothing.
    SharedPtrControlBlock* ReleaseBlock() noexcept {
        m_object = nullptr;
        return std::exchange(m_block, nullptr);
    }

    void swap(OrvSharedPtr& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_block, other.m_block);
    }

    T* get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

    /// How many pointers own the object; 0 for an empty or a non-owning pointer.
    std::uint32_t use_count() const noexcept { return m_block != nullptr ? m_block->count : 0; }

    template <typename U, typename OtherCompare>
    bool operator==(const OrvSharedPtr<U, OtherCompare>& other) const noexcept {
        return m_object == other.get();
    }
    bool operator==(std::nullptr_t) const noexcept { return m_object == nullptr; }
    bool operator<(const OrvSharedPtr& other) const { return other && (!*this || Compare()(**this, *other)); }

private:
    template <typename, typename>
    friend class OrvSharedPtr;

    template <typename U>
    static void Delete(SharedPtrControlBlock* block) noexcept {
        std::default_delete<const U>()(static_cast<const U*>(block->object));
        delete block;
    }

    SharedPtrControlBlock* Share() const noexcept {
        if (m_block != nullptr) {
            ++m_block->count;
        }
        return m_block;
    }

    T* m_object = nullptr;
    SharedPtrControlBlock* m_block = nullptr;
};

/// Makes the object and its control block in one allocation, from the calling thread's pool for their size.
template <typename T, typename... Arguments>
OrvSharedPtr<T> MakeShared(Arguments&&... arguments) {
    if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
        return std::make_unique<T>(std::forward<Arguments>(arguments)...);
    } else {
        using Block = SharedPtrObjectBlock<T>;
        void* const memory = AllocatePooledBlock(sizeof(Block));
        auto* const made = static_cast<Block*>(memory);
        try {
            T* const object = ::new (static_cast<void*>(made->storage)) T(std::forward<Arguments>(arguments)...);
            ::new (static_cast<void*>(&made->block)) SharedPtrControlBlock{{}, object, &Block::Destroy, 1};
        } catch (...) {
            ReturnPooledBlock(memory, sizeof(Block));
            throw;
        }
        return OrvSharedPtr<T>(made);
    }
}

/// Shares the object of a pointer to a base class. The caller has checked that it really is a `T`.
template <typename T, typename U, typename Compare>
OrvSharedPtr<T> StaticPointerCast(const OrvSharedPtr<U, Compare>& pointer) noexcept {
    return {pointer, kSharedPtrStaticCast};
}

}  // namespace orvane
