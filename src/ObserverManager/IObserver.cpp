/*
 * Gives each observer a number of its own and a shared cell pointing back at it, through which
 * registrations can tell whether it still exists.
 */
#include "orvane/ObserverManager/IObserver.h"

#include <atomic>
#include <string>
#include <typeinfo>

#include "Platform/TypeName.h"

namespace orvane {
namespace {

std::atomic<std::uint64_t> g_nextObserverId = 1;

}  // namespace

IObserver::IObserver() noexcept : m_id(g_nextObserverId.fetch_add(1, std::memory_order_relaxed)) {}

IObserver::~IObserver() {
    // Emptying the cell tells the refs that share it that the observer is gone; without a call to
    // GetObserverRef there is no cell.
    if (m_self) {
        *m_self = nullptr;
    }
}

ObserverRef IObserver::GetObserverRef(std::uint32_t priority) {
    if (!m_self) {
        m_self = MakeShared<IObserver*>(this);
    }
    return {m_self, m_id, priority};
}

CXString IObserver::GetObserverClassNameHeirarchy() const {
    return GetTypeName(typeid(*this));
}

CXString IObserver::GetDumpDisplayString(bool verbose) const {
    const CXString name = GetObserverClassNameHeirarchy();
    return verbose ? name + L" #" + std::to_string(m_id) : name;
}

}  // namespace orvane
