// Many pages on other paper: adding them one by one, as a dialog does, and reading the dialog's list of them.

#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Job.h"
#include "OfficePrinterHost.h"
#include "Sizes.h"

namespace orvane::bench {
namespace {

/// Each iteration adds that many single pages on other paper to a new job and reads the dialog's rows of them; the
/// new data model is made, and the last one destroyed, outside the timing.
void ExceptionPages(benchmark::State& state) {
    const SpecialPagesOfAJob job{.covers = false, .exceptions = static_cast<std::int32_t>(state.range(0))};
    std::string counted;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<example::OfficePrinterHost>();
        state.ResumeTiming();
        AddSpecialPages(*host, job);
        counted = CountSpecialPages(*host);
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
    if (counted != CountSpecialPages(job)) {
        state.SkipWithError(("the job has " + counted).c_str());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ExceptionPages)->Unit(benchmark::kMillisecond)->Apply([](auto* benchmark) {
    WithSizes(benchmark, {{100}, {1000}});
});

}  // namespace
}  // namespace orvane::bench
