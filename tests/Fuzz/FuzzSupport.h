/// What the fuzz targets share: the input as text, a source that hands it to the example host while the host starts,
/// a walk through the settings that the printer's rules watch, and a check that stops the run.
///
/// A target defines `LLVMFuzzerTestOneInput`. Under libFuzzer it runs millions of inputs; the replay program
/// (FuzzReplayMain.cpp) runs it once for each kept case, so that the ordinary tests fail on a regression.

#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "OfficePrinterHost.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Platform/Diagnostics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace orvane::fuzz {

inline std::string AsText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// Stops the run, as a sanitizer would, when the library breaks a promise that holds for every input.
inline void Require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

/// Builds the text of every report, as a host that logs them would, and keeps none: millions of inputs would
/// otherwise fill the log with the rules and values that they get wrong.
class SilentSink final : public IDiagnosticsSink {
public:
    void Write(const Diagnostic& diagnostic) override { static_cast<void>(diagnostic.GetText()); }
};

inline SilentSink g_silentSink;
/// Installs the silent sink before the first input; the sink it replaces is never restored.
inline IDiagnosticsSink* const g_replacedSink = SetDiagnosticsSink(&g_silentSink);

/// Hands the host what the input holds while the sources describe the printer, before the rule engine starts.
class InputSource final : public DataSource {
public:
    explicit InputSource(std::function<void(SourceDataIntegratorInterfaces&)> integrate)
        : DataSource(kPriority), m_integrate(std::move(integrate)) {}

    CXString GetDataSourceDebugDisplay() const override { return L"FuzzInputSource"; }
    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override { m_integrate(integrator); }

private:
    /// After the printer's own source, which describes the features that the input names.
    static constexpr std::uint32_t kPriority = 700;

    std::function<void(SourceDataIntegratorInterfaces&)> m_integrate;
};

/// The changes of a dialog that the printer's rules answer: two sides on heavy paper, stapling, collation.
inline void ChangeWatchedSettings(example::OfficePrinterHost& host) {
    constexpr std::int32_t kHeavyPaper = 200;
    host.GetOptionFeature(FEAT_COLLATION).SetValue(VAL_UNCOLLATED);
    host.GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    host.GetListOfFeatures(FEAT_MEDIA_COL).GetIntegerFeature(FEAT_MEDIA_WEIGHT).SetValue(kHeavyPaper);
    host.GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(VAL_FIN_1_STAPLE_TL);
    host.NotifyObservers();
    // A dialog redraws a control after each change, which asks the rule engine what it greys.
    static_cast<void>(host.GetOptionFeature(FEAT_COLLATION).GetCapabilities());
    host.UndoLastTransaction();
    host.NotifyObservers();
}

}  // namespace orvane::fuzz
