// A list of tracked feature paths handed over while the printer describes itself. The rule engine numbers them first
// when it starts, and a dialog then changes the settings that the printer's rules watch.

#include <vector>

#include "FuzzSupport.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/ConstraintEngine/Rules/IConstraintsIntegratorMkII.h"
#include "orvane/Platform/CPString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using namespace orvane::fuzz;
    const CPString list(AsText(data, size));
    InputSource tracked([&list](SourceDataIntegratorInterfaces& integrator) {
        integrator.GetConstraintsIntegrator().AddTrackedFeatures(list);
    });
    example::OfficePrinterHost host(std::vector<DataSource*>{&tracked});
    ChangeWatchedSettings(host);
    return 0;
}
