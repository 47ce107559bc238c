#include "orvane/Support/DataModelPerThreadStorage.h"

#include <atomic>
#include <memory>

#include "Support/KeptObject.h"
#include "Support/ThreadState.h"

namespace orvane {

DataModelPerThreadStorage& DataModelPerThreadStorage::GetInstance() {
    if (ThreadState* const state = ThreadState::Find()) [[likely]] {
        return state->GetStorage();
    }
    return static_cast<ThreadState&>(ThreadResident::Adopt(std::make_unique<ThreadState>())).GetStorage();
}

DataModelPerThreadStorage::~DataModelPerThreadStorage() {
    // A destructor may ask for an object that has gone already; that one is made again, and goes next.
    while (!m_filled.empty()) {
        const FilledSlot last = m_filled.back();
        m_filled.pop_back();
        ForgetKeptObjects();
        last.destroy(m_slots[last.slot]);
        m_slots[last.slot] = nullptr;
        ForgetKeptObjects();
    }
}

std::size_t DataModelPerThreadStorage::ReserveSlot() noexcept {
    static constinit std::atomic<std::size_t> nextSlot = 0;
    return nextSlot++;
}

void DataModelPerThreadStorage::Fill(std::size_t slot, void* (*create)(), void (*destroy)(void*)) {
    std::unique_ptr<void, void (*)(void*)> object(create(), destroy);
    if (slot >= m_slots.size()) {
        m_slots.resize(slot + 1);
    }
    m_filled.push_back({slot, destroy});
    m_slots[slot] = object.release();
}

void ForgetKeptObjects() noexcept {
    for (std::size_t kept = 0; kept < kKeptWordCount; ++kept) {
        SetThreadWord(WordOf(static_cast<KeptObject>(kept)), nullptr);
    }
}

}  // namespace orvane
