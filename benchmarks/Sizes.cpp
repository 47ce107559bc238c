/*
 * Registers benchmark sizes in the order given, stopping early when an environment variable is
 * exactly "1".
 */
#include "Sizes.h"

#include <cstdlib>
#include <string_view>

namespace orvane::bench {

bool IsSmokeRun() {
    const char* smoke = std::getenv("ORVANE_BENCHMARK_SMOKE");
    return smoke != nullptr && std::string_view(smoke) == "1";
}

void WithSizes(benchmark::internal::Benchmark* benchmark, std::initializer_list<std::vector<std::int64_t>> sizes) {
    for (const std::vector<std::int64_t>& size : sizes) {
        benchmark->Args(size);
        // Checked after Args, so a smoke run still gets one size.
        if (IsSmokeRun()) {
            return;
        }
    }
}

}  // namespace orvane::bench
