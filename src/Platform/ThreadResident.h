#pragma once

#include <memory>

#include "Platform/ThreadWords.h"

namespace orvane {

/// The base of the one object that a thread owns. It is destroyed when that thread ends or, if the library is unloaded
/// first, by the unloading thread; either way `Find` answers it while its destructor runs.
///
/// The end of the process destroys none: other threads may still be running, and static objects have yet to go.
class ThreadResident {
public:
    ThreadResident(const ThreadResident&) = delete;
    ThreadResident& operator=(const ThreadResident&) = delete;
    virtual ~ThreadResident() = default;

    /// The calling thread's object, or null.
    static ThreadResident* Find() noexcept {
        return static_cast<ThreadResident*>(GetThreadWord(ThreadWord::kResident));
    }

    /// Gives an object to the calling thread, which has none.
    static ThreadResident& Adopt(std::unique_ptr<ThreadResident> resident);

protected:
    ThreadResident() = default;

private:
    friend class ResidentRegistry;

    ThreadResident* m_older = nullptr;
    ThreadResident* m_newer = nullptr;
};

}  // namespace orvane
