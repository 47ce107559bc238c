// Many pages on other paper, and many inserted sheets: adding them one by one, as a dialog does, and reading the
// dialog's list of them.

#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Job.h"
#include "OfficePrinterHost.h"
#include "Sizes.h"

namespace orvane::bench {
namespace {

/// Each iteration adds the job's special pages one by one to a new job and reads the dialog's rows of them; the new
/// data model is made, and the last one destroyed, outside the timing.
void AddAndCount(benchmark::State& state, const SpecialPagesOfAJob& job, std::int32_t pages) {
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
    state.SetItemsProcessed(state.iterations() * pages);
}

/// That many single pages on other paper.
void ExceptionPages(benchmark::State& state) {
    const auto pages = static_cast<std::int32_t>(state.range(0));
    AddAndCount(state, {.covers = false, .exceptions = pages}, pages);
}
BENCHMARK(ExceptionPages)->Unit(benchmark::kMillisecond)->Apply([](auto* benchmark) {
    WithSizes(benchmark, {{100}, {1000}});
});

/// That many sheets, each after a page of its own, on the same paper: one insert whose locations grow by one each time.
void InsertedSheets(benchmark::State& state) {
    const auto sheets = static_cast<std::int32_t>(state.range(0));
    AddAndCount(state, {.covers = false, .inserts = sheets}, sheets);
}
BENCHMARK(InsertedSheets)->Unit(benchmark::kMillisecond)->Apply([](auto* benchmark) {
    WithSizes(benchmark, {{100}, {1000}});
});

}  // namespace
}  // namespace orvane::bench
