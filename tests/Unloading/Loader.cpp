// Loads the office-job plug-in, has it run jobs on several threads, and unloads it, many times over. The library must
// go with the plug-in each time, leaving nothing behind on the heap.
//
// This program does not link the library, which would keep it loaded.

#include <cstddef>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <malloc.h>
#include <windows.h>
#else
#include <dlfcn.h>
#include <malloc.h>
#endif

namespace {

constexpr int kThreads = 4;
constexpr int kRounds = 10;
/// What the system's own loader and thread bookkeeping may keep across rounds. One host or one thread's pools left
/// behind is many times this.
constexpr std::size_t kHeapSlack = 64 * 1024;

using RunJobs = int (*)(int);

#ifdef _WIN32

void* Load(const char* file) {
    return LoadLibraryA(file);
}
void* FindFunction(void* module, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}
void Unload(void* module) {
    FreeLibrary(static_cast<HMODULE>(module));
}
bool IsLoaded(const char* file) {
    return GetModuleHandleA(file) != nullptr;
}

std::size_t HeapInUse() {
    std::size_t used = 0;
    _HEAPINFO entry{};
    while (_heapwalk(&entry) == _HEAPOK) {
        used += entry._useflag == _USEDENTRY ? entry._size : 0;
    }
    return used;
}

#else

void* Load(const char* file) {
    return dlopen(file, RTLD_NOW | RTLD_LOCAL);
}
void* FindFunction(void* module, const char* name) {
    return dlsym(module, name);
}
void Unload(void* module) {
    dlclose(module);
}
bool IsLoaded(const char* file) {
    void* const module = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (module != nullptr) {
        dlclose(module);
    }
    return module != nullptr;
}

/// Under AddressSanitizer this is always 0, and LeakSanitizer looks at the end instead.
std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

#endif

/// How many of the plug-in's threads saw what a job alone sees.
int LoadRunAndUnload() {
    void* const plugin = Load(ORVANE_PLUGIN);
    if (plugin == nullptr) {
        ADD_FAILURE() << "cannot load " << ORVANE_PLUGIN;
        return 0;
    }
    const auto run = reinterpret_cast<RunJobs>(FindFunction(plugin, "RunOfficeJobsOnThreads"));
    const int same = run != nullptr ? run(kThreads) : 0;
    Unload(plugin);
    return same;
}

TEST(Unloading, TheLibraryIsLoadedUsedOnThreadsAndUnloadedAgainAndAgain) {
    // The first round fills what the system keeps for good, such as the loader's caches.
    ASSERT_EQ(LoadRunAndUnload(), kThreads);
    const std::size_t heapBefore = HeapInUse();
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_EQ(LoadRunAndUnload(), kThreads) << "in round " << round;
        ASSERT_FALSE(IsLoaded(ORVANE_LIBRARY)) << "the library stayed loaded after round " << round;
    }
    EXPECT_LE(HeapInUse(), heapBefore + kHeapSlack);
}

}  // namespace
