// A constraint document handed over while the printer describes itself. The data model starts its rule engine over
// what it could read, and a dialog then changes the settings that the printer's rules watch. Only a document of
// another version may fail the host's start.

#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Platform/CPString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using namespace orvane::fuzz;
    const CPString document(AsText(data, size));
    InputSource rules(
        [&document](SourceDataIntegratorInterfaces& integrator) { integrator.ImportXmlConstraints(document); });
    std::unique_ptr<example::OfficePrinterHost> host;
    try {
        host = std::make_unique<example::OfficePrinterHost>(std::vector<DataSource*>{&rules});
    } catch (const CPExceptionXMLConstraintVersionMismatch&) {
        return 0;  // A document of another version goes back to the host, which decides.
    }
    ChangeWatchedSettings(*host);
    return 0;
}
