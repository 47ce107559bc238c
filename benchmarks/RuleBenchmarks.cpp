// The rule engine on the synthetic printer, as a dialog uses it: a change, a refresh of every control, a new model
// for each job. Each benchmark checks its answers against a plain model of the restrictions and stops with an error
// on a wrong one.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "OfficePrinterHost.h"
#include "Sizes.h"
#include "SyntheticPrinter.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"

namespace orvane::bench {
namespace {

/// The changes after the warm-up that one pass takes; then it starts over.
constexpr std::size_t kTimedChanges = 400;
constexpr std::int64_t kBytesPerKib = 1024;

/// The model beside which `ChangeBesideUnrelated` changes: a few features with rules among them.
constexpr int kSmallFeatures = 8;
constexpr std::size_t kSmallRestrictions = 16;
/// The features of the rules that the change does not touch.
constexpr int kUnrelatedFeatures = 50;

/// One host of the synthetic printer with its rules built in code, and the plain model to check it against.
class Dialog {
public:
    explicit Dialog(SyntheticModel model)
        : m_model(std::move(model)),
          m_names(SyntheticFeatures::OnThisThread(m_model.features)),
          m_source(m_model, SyntheticPrinterSource::Rules::kInCode),
          m_host(std::vector<DataSource*>{&m_source}),
          m_plain(m_model) {}

    const SyntheticModel& GetModel() const { return m_model; }
    example::OfficePrinterHost& GetHost() { return m_host; }

    void Choose(const Change& change) {
        m_host.GetOptionFeature(m_names.Feature(change.feature))
            .SetValue(m_names.Choice(change.feature, change.choice));
        m_host.NotifyObservers();
    }

    Choices Read() {
        Choices choices;
        for (int feature = 0; feature < m_model.features; ++feature) {
            choices.push_back(m_names.ChoiceOf(feature, m_host.GetOptionFeature(m_names.Feature(feature)).GetValue()));
        }
        return choices;
    }

    /// The option at feature * kChoices + choice is greyed; a greyed feature has all its options greyed.
    std::vector<char> Refresh() {
        std::vector<char> greyed;
        greyed.reserve(static_cast<std::size_t>(m_model.features) * kChoices);
        for (int feature = 0; feature < m_model.features; ++feature) {
            const std::unique_ptr<const OptionCapability> options =
                m_host.GetOptionFeature(m_names.Feature(feature)).GetOptionCapabilities();
            const bool featureGreyed = options->GetInterpretedState().IsDisabled();
            for (std::int32_t i = 0; i < options->GetNumberOfValues(); ++i) {
                greyed.push_back(static_cast<char>(
                    featureGreyed ||
                    options->GetOptionWithState(static_cast<std::uint32_t>(i)).GetInterpretedState().IsDisabled()));
            }
        }
        return greyed;
    }

    /// Empty when the change stayed and no restriction is broken.
    std::string CheckChange(const Change& change) {
        const Choices choices = Read();
        if (choices[change.feature] != change.choice) {
            return "the change to " + Describe(change.feature, change.choice) + " did not stay";
        }
        if (const Restriction* broken = m_plain.FindViolation(choices)) {
            return "broken after a change: " + Describe(*broken);
        }
        return {};
    }

    /// Empty when exactly the options that an active restriction rules out are greyed.
    std::string CheckGreyed(const std::vector<char>& greyed) {
        const Choices choices = Read();
        if (greyed.size() != static_cast<std::size_t>(m_model.features) * kChoices) {
            return "a feature does not offer its " + std::to_string(kChoices) + " choices";
        }
        for (int feature = 0; feature < m_model.features; ++feature) {
            for (int choice = 0; choice < kChoices; ++choice) {
                if ((greyed[feature * kChoices + choice] != 0) != m_plain.IsExcluded(feature, choice, choices)) {
                    return Describe(feature, choice) +
                           (greyed[feature * kChoices + choice] != 0 ? " is greyed" : " is not greyed");
                }
            }
        }
        return {};
    }

private:
    SyntheticModel m_model;
    const SyntheticFeatures& m_names;
    SyntheticPrinterSource m_source;
    example::OfficePrinterHost m_host;
    PlainModel m_plain;
};

/// False, with the benchmark stopped, when the model differs from the one that the peer builds at this size.
bool IsThePeersModel(benchmark::State& state, const SyntheticModel& model) {
    const std::uint32_t expected = PeerModelDigest(model.features, model.restrictions.size());
    if (expected != 0 && Digest(model) != expected) {
        state.SkipWithError("the synthetic printer differs from the peer's");
        return false;
    }
    return true;
}

SyntheticModel ModelOfSize(const benchmark::State& state) {
    return GenerateModel(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)));
}

/// Plays the warm-up changes, then hands out the timed ones over and over.
class ChangeSequence {
public:
    explicit ChangeSequence(int features)
        : m_changes(GenerateChanges(features, features + kTimedChanges)), m_warmUp(features), m_next(m_warmUp) {}

    void WarmUp(Dialog& dialog) const {
        for (std::size_t i = 0; i < m_warmUp; ++i) {
            dialog.Choose(m_changes[i]);
        }
    }
    const Change& Next() {
        const Change& change = m_changes[m_next];
        m_next = m_next + 1 < m_changes.size() ? m_next + 1 : m_warmUp;
        return change;
    }

private:
    std::vector<Change> m_changes;
    std::size_t m_warmUp;
    std::size_t m_next;
};

void TimeChange(benchmark::State& state) {
    Dialog dialog(ModelOfSize(state));
    if (!IsThePeersModel(state, dialog.GetModel())) {
        return;
    }
    ChangeSequence changes(dialog.GetModel().features);
    changes.WarmUp(dialog);
    for (auto _ : state) {
        const Change& change = changes.Next();
        dialog.Choose(change);
        state.PauseTiming();
        const std::string error = dialog.CheckChange(change);
        state.ResumeTiming();
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}

void TimeRefresh(benchmark::State& state) {
    Dialog dialog(ModelOfSize(state));
    if (!IsThePeersModel(state, dialog.GetModel())) {
        return;
    }
    ChangeSequence changes(dialog.GetModel().features);
    changes.WarmUp(dialog);
    for (auto _ : state) {
        state.PauseTiming();
        dialog.Choose(changes.Next());
        state.ResumeTiming();
        const std::vector<char> greyed = dialog.Refresh();
        state.PauseTiming();
        const std::string error = dialog.CheckGreyed(greyed);
        state.ResumeTiming();
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}

/// The constraints that the office printer brings of its own.
std::size_t OfficePrinterConstraints() {
    static const std::size_t count = [] {
        const SyntheticModel none{1, {}};
        SyntheticPrinterSource source(none, SyntheticPrinterSource::Rules::kElsewhere);
        example::OfficePrinterHost host({&source});
        return static_cast<ConstraintEngineMkII&>(host.GetConstraintsIntegrator()).GetConstraints().size();
    }();
    return count;
}

bool HoldsEveryRule(example::OfficePrinterHost& host, const SyntheticModel& model) {
    const auto& engine = static_cast<ConstraintEngineMkII&>(host.GetConstraintsIntegrator());
    return engine.GetConstraints().size() == OfficePrinterConstraints() + model.restrictions.size();
}

std::int64_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

/// What a loaded host makes of one way of handing it the rules.
class Loaded {
public:
    Loaded(const SyntheticModel& model, const CPString* document)
        : m_source(model, document != nullptr ? SyntheticPrinterSource::Rules::kElsewhere
                                              : SyntheticPrinterSource::Rules::kInCode),
          m_rules(document != nullptr ? std::make_unique<SyntheticXmlRules>(*document) : nullptr),
          m_host(Sources()) {}

    example::OfficePrinterHost& GetHost() { return m_host; }

private:
    std::vector<DataSource*> Sources() {
        std::vector<DataSource*> sources{&m_source};
        if (m_rules != nullptr) {
            sources.push_back(m_rules.get());
        }
        return sources;
    }

    SyntheticPrinterSource m_source;
    std::unique_ptr<SyntheticXmlRules> m_rules;
    example::OfficePrinterHost m_host;
};

/// The heap that a host holds on a thread of its own, whose pools start empty: with the run-time definitions of the
/// features, the thread's dictionaries and everything the pools keep. Each thread's storage is its own, so the figure
/// also covers what the first host on a thread sets up.
std::int64_t HeapOfOneLoad(const SyntheticModel& model, const CPString* document) {
    std::int64_t held = 0;
    std::thread([&] {
        const std::int64_t before = HeapInUse();
        SyntheticFeatures::OnThisThread(model.features);
        const Loaded loaded(model, document);
        held = HeapInUse() - before;
    }).join();
    return held;
}

/// A new host on a warm thread, again and again; the rules from the document when there is one.
void LoadAgainAndAgain(benchmark::State& state, const SyntheticModel& model, const CPString* document) {
    // What the first load on a thread sets up, and the count that the check compares with, stay out of the timing.
    SyntheticFeatures::OnThisThread(model.features);
    OfficePrinterConstraints();
    std::unique_ptr<Loaded> loaded;
    for (auto _ : state) {
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
        loaded = std::make_unique<Loaded>(model, document);
        state.PauseTiming();
        const bool holds = HoldsEveryRule(loaded->GetHost(), model);
        state.ResumeTiming();
        if (!holds) {
            state.SkipWithError("the loaded engine does not hold every rule");
            return;
        }
    }
    loaded.reset();
    state.counters["heap_kib"] = static_cast<double>(HeapOfOneLoad(model, document) / kBytesPerKib);
}

void TimeLoad(benchmark::State& state) {
    const SyntheticModel model = ModelOfSize(state);
    if (IsThePeersModel(state, model)) {
        LoadAgainAndAgain(state, model, nullptr);
    }
}

void TimeLoadFromXml(benchmark::State& state) {
    const SyntheticModel model = ModelOfSize(state);
    const CPString document(ConstraintDocument(model));
    if (IsThePeersModel(state, model)) {
        LoadAgainAndAgain(state, model, &document);
    }
}

/// A few rules among the first features, and beside them `unrelated` rules among features that no change touches.
SyntheticModel SmallModelBeside(std::size_t unrelated) {
    SyntheticModel model = GenerateModel(kSmallFeatures, kSmallRestrictions);
    for (Restriction restriction : GenerateModel(kUnrelatedFeatures, unrelated).restrictions) {
        restriction.a += kSmallFeatures;
        restriction.b += kSmallFeatures;
        model.restrictions.push_back(restriction);
    }
    model.features = kSmallFeatures + kUnrelatedFeatures;
    return model;
}

void TimeChangeBesideUnrelated(benchmark::State& state) {
    Dialog dialog(SmallModelBeside(static_cast<std::size_t>(state.range(0))));
    // Back and forth between a choice that sets rules off and the default.
    const Restriction& first = dialog.GetModel().restrictions.front();
    const Change there{first.a, first.x};
    const Change back{first.a, kDefaultChoice};
    bool forth = true;
    for (auto _ : state) {
        const Change& change = forth ? there : back;
        forth = !forth;
        dialog.Choose(change);
        state.PauseTiming();
        const std::string error = dialog.CheckChange(change);
        state.ResumeTiming();
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}

void RuleSizes(benchmark::internal::Benchmark* benchmark) {
    WithSizes(benchmark, {{50, 200}, {200, 2000}, {500, 20000}});
}

BENCHMARK(TimeChange)->Name("Change")->Apply(RuleSizes);
BENCHMARK(TimeRefresh)->Name("Refresh")->Apply(RuleSizes);
BENCHMARK(TimeLoad)->Name("Load")->Apply(RuleSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(TimeLoadFromXml)->Name("LoadFromXml")->Apply(RuleSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(TimeChangeBesideUnrelated)->Name("ChangeBesideUnrelated")->Apply([](auto* benchmark) {
    WithSizes(benchmark, {{200}, {20000}});
});

}  // namespace
}  // namespace orvane::bench
