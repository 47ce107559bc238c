/*
 * Stores the per-thread words: on Windows each word has a TLS index of its own, shared by all
 * threads, while elsewhere one thread-local array holds them all.
 */
#include "Platform/ThreadWords.h"

#ifdef _WIN32
#include <array>
#include <utility>

#include <windows.h>
#endif

namespace orvane {

#ifdef _WIN32

namespace {

// The indexes are allocated together on the first access, whichever thread makes it.
std::array<DWORD, kThreadWordCount>& Indexes() noexcept {
    static std::array<DWORD, kThreadWordCount> indexes = [] {
        std::array<DWORD, kThreadWordCount> allocated;
        for (DWORD& index : allocated) {
            index = TlsAlloc();
        }
        return allocated;
    }();
    return indexes;
}

}  // namespace

void* GetThreadWord(ThreadWord word) noexcept {
    // A successful `TlsGetValue` clears the last-error value, so it is saved before the indexes
    // are touched and restored afterwards.
    const DWORD lastError = GetLastError();
    void* const value = TlsGetValue(Indexes()[static_cast<std::size_t>(word)]);
    SetLastError(lastError);
    return value;
}

void SetThreadWord(ThreadWord word, void* value) noexcept {
    const DWORD lastError = GetLastError();
    TlsSetValue(Indexes()[static_cast<std::size_t>(word)], value);
    SetLastError(lastError);
}

void ReleaseThreadWords() noexcept {
    for (DWORD& index : Indexes()) {
        TlsFree(std::exchange(index, TLS_OUT_OF_INDEXES));
    }
}

#else

constinit thread_local void* g_threadWords[kThreadWordCount] ORVANE_THREAD_WORDS_MODEL = {};

#endif

}  // namespace orvane
