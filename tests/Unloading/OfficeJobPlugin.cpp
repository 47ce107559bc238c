// A plug-in that uses the library as a driver does: loaded by a program that knows nothing of the library, it runs
// office jobs on threads of its own and on its caller's thread, then is unloaded, and the library with it.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Testing/OfficeJob.h"

#ifdef _WIN32
#define ORVANE_PLUGIN_EXPORT extern "C" __declspec(dllexport)
#else
#define ORVANE_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

constexpr std::int32_t kCopies = 4;
/// Opens what a job that failed says instead of what it saw.
constexpr std::string_view kThrew = "threw: ";

std::string JobOrFailure() noexcept {
    try {
        return orvane::RunOfficeJob(kCopies);
    } catch (const std::exception& failure) {
        return std::string(kThrew) + failure.what();
    }
}

}  // namespace

/// Runs an office job on the calling thread and one on each of `threads` new threads at once. Returns how many of the
/// new threads saw what the calling thread saw, or -1 if the calling thread's job failed.
ORVANE_PLUGIN_EXPORT int RunOfficeJobsOnThreads(int threads) {
    const std::string alone = JobOrFailure();
    if (alone.starts_with(kThrew)) {
        return -1;
    }
    std::vector<std::string> seen(static_cast<std::size_t>(threads));
    {
        std::vector<std::jthread> workers;
        for (std::string& mine : seen) {
            workers.emplace_back([&mine] { mine = JobOrFailure(); });
        }
    }
    int same = 0;
    for (const std::string& mine : seen) {
        same += mine == alone ? 1 : 0;
    }
    return same;
}
