#pragma once

#include <cstddef>
#include <vector>

#include "orvane/Platform/Export.h"

namespace orvane {

/// What the library keeps for each thread instead of for the process: one object of each class that is asked for.
///
/// A thread's storage is made on its first need and destroyed when the thread ends or the library is unloaded; its
/// objects go in the reverse of the order in which their construction finished. The end of the process destroys none,
/// so static objects and threads that still run may use them to the last.
class ORVANE_API DataModelPerThreadStorage {
public:
    DataModelPerThreadStorage(const DataModelPerThreadStorage&) = delete;
    DataModelPerThreadStorage& operator=(const DataModelPerThreadStorage&) = delete;

    /// The calling thread's storage.
    static DataModelPerThreadStorage& GetInstance();

    /// This thread's one `T`, default-constructed on first use. If the constructor throws, the next call tries again.
    ///
    /// Call it from source files only: each binary that instantiates it has a slot of its own for `T`.
    template <typename T>
    T& Get() {
        static const std::size_t slot = ReserveSlot();
        if (slot >= m_slots.size() || m_slots[slot] == nullptr) [[unlikely]] {
            Fill(
                slot, []() -> void* { return new T(); }, [](void* object) { delete static_cast<T*>(object); });
        }
        return *static_cast<T*>(m_slots[slot]);
    }

private:
    friend class ThreadState;

    struct FilledSlot {
        std::size_t slot;
        void (*destroy)(void*);
    };

    DataModelPerThreadStorage() = default;
    ~DataModelPerThreadStorage();

    static std::size_t ReserveSlot() noexcept;
    void Fill(std::size_t slot, void* (*create)(), void (*destroy)(void*));

    std::vector<void*> m_slots;
    std::vector<FilledSlot> m_filled;
};

}  // namespace orvane
