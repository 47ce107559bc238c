#include "Platform/ThreadResident.h"

#include <atomic>
#include <mutex>

#ifdef _WIN32
#include <windows.h>
#else
#include <optional>

#include <pthread.h>
#include <unistd.h>
#endif

namespace orvane {

/// Lists the residents of all threads, so that unloading the library leaves none behind.
class ResidentRegistry {
public:
    static void Add(ThreadResident& resident) {
        const std::lock_guard lock(Mutex());
        resident.m_older = s_newest;
        if (s_newest != nullptr) {
            s_newest->m_newer = &resident;
        }
        s_newest = &resident;
    }

    static void DestroyOwn() noexcept {
        if (ThreadResident* const resident = ThreadResident::Find()) {
            Destroy(*resident);
        }
    }

    /// No other thread is using the library any more.
    static void DestroyAll() noexcept {
        while (s_newest != nullptr) {
            Destroy(*s_newest);
        }
    }

private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }

    static void Remove(const ThreadResident& resident) {
        const std::lock_guard lock(Mutex());
        (resident.m_newer != nullptr ? resident.m_newer->m_older : s_newest) = resident.m_older;
        if (resident.m_older != nullptr) {
            resident.m_older->m_newer = resident.m_newer;
        }
    }

    static void Destroy(ThreadResident& resident) {
        Remove(resident);
        SetThreadWord(ThreadWord::kResident, &resident);
        delete &resident;
        SetThreadWord(ThreadWord::kResident, nullptr);
    }

    static constinit inline ThreadResident* s_newest = nullptr;
};

namespace {

/// Set once the library or the process is on its way out; nothing is cleaned up after that.
constinit std::atomic<bool> g_isClosed = false;

#ifdef _WIN32

/// The loader tells `DllMain` of every thread's end.
void WatchForThreadEnd(ThreadResident&) {}

#else

constinit std::optional<pthread_key_t> g_threadEndKey;

/// Tells the end of the process from an unload: `exit` destroys a function-local static before it runs the libraries'
/// finalisers, whereas `dlclose` runs `OnUnload` first.
struct ExitWatch {
    ~ExitWatch() { g_isClosed = true; }
};

/// A watch that another library's initialiser sets up before `main` goes too late, so the other threads have their own.
void WatchForExit() {
    if (gettid() == getpid()) {
        static const ExitWatch ofMainThread;
    } else {
        static const ExitWatch ofOtherThreads;
    }
}

void CreateThreadEndKey() {
    pthread_key_t key;
    if (pthread_key_create(&key, [](void*) { ResidentRegistry::DestroyOwn(); }) == 0) {
        g_threadEndKey = key;
    }
}

void WatchForThreadEnd(ThreadResident& resident) {
    static constinit pthread_once_t once = PTHREAD_ONCE_INIT;
    pthread_once(&once, CreateThreadEndKey);
    WatchForExit();
    if (g_threadEndKey) {
        pthread_setspecific(*g_threadEndKey, &resident);
    }
}

[[gnu::destructor]] void OnUnload() {
    if (g_isClosed.exchange(true)) {
        return;
    }
    if (g_threadEndKey) {
        pthread_key_delete(*g_threadEndKey);
    }
    ResidentRegistry::DestroyAll();
}

#endif

}  // namespace

ThreadResident& ThreadResident::Adopt(std::unique_ptr<ThreadResident> resident) {
    if (!g_isClosed) {
        WatchForThreadEnd(*resident);
        ResidentRegistry::Add(*resident);
    }
    SetThreadWord(ThreadWord::kResident, resident.get());
    return *resident.release();
}

}  // namespace orvane

#ifdef _WIN32

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID isProcessEnding) {
    using namespace orvane;
    if (reason == DLL_THREAD_DETACH) {
        ResidentRegistry::DestroyOwn();
    } else if (reason == DLL_PROCESS_DETACH) {
        g_isClosed = true;
        if (isProcessEnding == nullptr) {
            ResidentRegistry::DestroyAll();
            ReleaseThreadWords();
        }
    }
    return TRUE;
}

#endif
