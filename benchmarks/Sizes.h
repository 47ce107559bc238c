// The sizes each benchmark runs at, and the smoke run that the ordinary tests make of them.

#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include <benchmark/benchmark.h>

namespace orvane::bench {

/// Whether this run only checks that every benchmark works and answers right: the environment variable
/// ORVANE_BENCHMARK_SMOKE is 1. Each benchmark then runs at its smallest size alone.
bool IsSmokeRun();

/// Gives a benchmark its sizes, smallest first; a smoke run keeps only the first.
///
///     BENCHMARK(Change)->Apply([](auto* b) { WithSizes(b, {{50, 200}, {200, 2000}, {500, 20000}}); });
void WithSizes(benchmark::internal::Benchmark* benchmark, std::initializer_list<std::vector<std::int64_t>> sizes);

}  // namespace orvane::bench
