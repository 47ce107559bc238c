// The feature-change debugger's configuration. Each setting it names is observed on a new data model, whose settings
// then change, so that the debugger logs them.

#include "FuzzSupport.h"
#include "orvane/Capabilities/FeatureChangeDebugger.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using namespace orvane::fuzz;
    const std::vector<FeatureChangeDebugger::Registration> registrations =
        FeatureChangeDebugger::ReadConfiguration(CXString(AsText(data, size)));
    if (registrations.empty()) {
        return 0;
    }
    example::OfficePrinterHost host;
    FeatureChangeDebugger debugger(host, CXString(L"unused"));
    for (const auto& [instance, setting] : registrations) {
        debugger.ObserveChanges(host.GetFeatureChangeObserverManagerRef(), instance, setting);
    }
    ChangeWatchedSettings(host);
    return 0;
}
