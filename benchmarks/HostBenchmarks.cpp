// What a dialog does many times: a thread's first look-up in the dictionaries, a read through a handle, and a change
// that is undone.

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "OfficePrinterHost.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ValueId.h"

namespace orvane::bench {
namespace {

constexpr std::int32_t kMoreCopies = 7;

/// A look-up by name in each of the three dictionaries, as a new thread's first use of identifiers; true when each
/// found what it should.
bool LookUpInEachDictionary() {
    const FeatureId sides(CXString(L"sides"));
    const ValueId twoSided(sides, CXString(L"two-sided-long-edge"));
    const CapabilityId copiesRange(CXString(L"copies-supported"));
    return sides.GetFeatureEnum() == FEAT_SIDES_IMAGED && twoSided == VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE &&
           copiesRange == CapabilityId(FEAT_COPIES, CAPTYPE_INT_RANGE);
}

/// Each iteration is one new thread that looks up in the three dictionaries and ends; its start and end, the
/// per-thread storage's teardown among them, are counted too. The counter `lookups_us` is the time of the look-ups
/// alone, measured inside each thread, on average.
void FirstUseOnThread(benchmark::State& state) {
    bool found = true;
    std::chrono::steady_clock::duration lookingUp{};
    for (auto _ : state) {
        std::thread([&] {
            const auto start = std::chrono::steady_clock::now();
            found = LookUpInEachDictionary() && found;
            lookingUp += std::chrono::steady_clock::now() - start;
        }).join();
    }
    if (!found) {
        state.SkipWithError("a new thread's dictionaries answered wrong");
    }
    state.counters["lookups_us"] = benchmark::Counter(std::chrono::duration<double, std::micro>(lookingUp).count() /
                                                      static_cast<double>(state.iterations()));
}
BENCHMARK(FirstUseOnThread)->Unit(benchmark::kMicrosecond);

/// A member of a collection read through a handle made once, as a dialog reads an option to show it.
void HandleRead(benchmark::State& state) {
    example::OfficePrinterHost host;
    const OptionFeatureRef mediaType = host.GetListOfFeatures(FEAT_MEDIA_COL).GetOptionFeature(FEAT_MEDIA_TYPE);
    ValueId read;
    for (auto _ : state) {
        mediaType.GetValue(read);
        benchmark::DoNotOptimize(read);
    }
    if (read != VAL_MEDIA_TYPE_STATIONERY) {
        state.SkipWithError("the handle read another paper than the default");
    }
}
BENCHMARK(HandleRead);

/// One change through a handle, the rules run and the observers told, and then its undo.
void Undo(benchmark::State& state) {
    example::OfficePrinterHost host;
    IntegerFeatureRef copies = host.GetIntegerFeature(FEAT_COPIES);
    std::int32_t before = 0;
    copies.GetValue(before);
    std::int32_t changed = 0;
    std::int32_t after = 0;
    for (auto _ : state) {
        copies.SetValue(kMoreCopies);
        host.NotifyObservers();
        copies.GetValue(changed);
        host.UndoLastTransaction();
        host.NotifyObservers();
        copies.GetValue(after);
        if (changed != kMoreCopies || after != before) {
            state.SkipWithError(("copies went " + std::to_string(before) + ", " + std::to_string(changed) + ", " +
                                 std::to_string(after))
                                    .c_str());
            return;
        }
    }
}
BENCHMARK(Undo);

}  // namespace
}  // namespace orvane::bench
