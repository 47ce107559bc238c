// Loads the office-job plug-in, has it run jobs on several threads, and unloads it, many times over. The library must
// go with the plug-in each time, and leave nothing behind on the heap.
//
// The program stands for a print system that loads a driver: it links neither the library, which would keep it
// loaded, nor the C++ runtime, which a driver then brings in and which must not keep the driver loaded either.

#include <cstddef>
#include <cstdio>

#include <malloc.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

constexpr int kThreads = 4;
constexpr int kRounds = 10;
/// What the system's loader, allocator and thread bookkeeping may keep across rounds. One host or one thread's pools
/// left behind is many times this.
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

/// Always 0 under AddressSanitizer, whose LeakSanitizer looks at the end instead.
std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

#endif

/// Whether the plug-in's threads all saw what a job alone sees, and both the plug-in and the library have gone.
bool LoadRunAndUnload(int round) {
    void* const plugin = Load(ORVANE_PLUGIN);
    if (plugin == nullptr) {
        std::printf("round %d: cannot load %s\n", round, ORVANE_PLUGIN);
        return false;
    }
    const auto run = reinterpret_cast<RunJobs>(FindFunction(plugin, "RunOfficeJobsOnThreads"));
    const int same = run != nullptr ? run(kThreads) : 0;
    Unload(plugin);
    if (same != kThreads) {
        std::printf("round %d: %d of %d threads saw what a job alone sees\n", round, same, kThreads);
        return false;
    }
    if (IsLoaded(ORVANE_PLUGIN) || IsLoaded(ORVANE_LIBRARY)) {
        std::printf("round %d: %s stayed loaded\n", round, IsLoaded(ORVANE_PLUGIN) ? ORVANE_PLUGIN : ORVANE_LIBRARY);
        return false;
    }
    return true;
}

}  // namespace

int main() {
#ifdef _WIN32
    // MinGW's C++ runtime leaves some 70 KB on the heap each time it is unloaded, which is none of the library's doing;
    // so it stays.
    LoadLibraryA("libstdc++-6.dll");
#endif
    // The first round fills what the system keeps for good, such as the loader's caches.
    if (!LoadRunAndUnload(0)) {
        return 1;
    }
    const std::size_t heapBefore = HeapInUse();
    for (int round = 1; round <= kRounds; ++round) {
        if (!LoadRunAndUnload(round)) {
            return 1;
        }
    }
    const std::size_t heapAfter = HeapInUse();
    std::printf("%d rounds of %d threads; heap in use %zu bytes before them, %zu after\n", kRounds, kThreads,
                heapBefore, heapAfter);
    return heapAfter <= heapBefore + kHeapSlack ? 0 : 1;
}
