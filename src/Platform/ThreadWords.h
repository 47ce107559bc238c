/// The few pointers that the library keeps for each thread. Each starts as null, and can be used at any point of a
/// thread's life, its end included, without a change to the last-error value.
///
/// Everything else that is per thread hangs from these, because MinGW frees its emulated `thread_local` variables
/// before the code that cleans up after a thread has run.

#pragma once

#include <cstddef>

namespace orvane {

/// The per-thread storage lends the words from `kFirstKept` on to the objects that are asked for most, so that a thread
/// finds each of them with one read.
enum class ThreadWord { kExecutionContext, kResident, kFirstKept };
/// As many as the kept objects, which `KeptObject` names and checks against this.
constexpr std::size_t kKeptWordCount = 3;
constexpr std::size_t kThreadWordCount = static_cast<std::size_t>(ThreadWord::kFirstKept) + kKeptWordCount;

#ifdef _WIN32

void* GetThreadWord(ThreadWord word) noexcept;
void SetThreadWord(ThreadWord word, void* value) noexcept;

/// Gives the words back to the system when the library is unloaded; from then on they stay null.
void ReleaseThreadWords() noexcept;

#else

/// On ELF systems the words sit in the static block of thread storage that each thread has from its start, so that
/// reaching one is a single read instead of a call into the dynamic loader. That block has room to spare for a library
/// loaded later with `dlopen`, and these few words take little of it.
#ifdef __ELF__
#define ORVANE_THREAD_WORDS_MODEL __attribute__((tls_model("initial-exec")))
#else
#define ORVANE_THREAD_WORDS_MODEL
#endif

extern constinit thread_local void* g_threadWords[kThreadWordCount] ORVANE_THREAD_WORDS_MODEL;

inline void* GetThreadWord(ThreadWord word) noexcept {
    return g_threadWords[static_cast<std::size_t>(word)];
}

inline void SetThreadWord(ThreadWord word, void* value) noexcept {
    g_threadWords[static_cast<std::size_t>(word)] = value;
}

#endif

}  // namespace orvane
