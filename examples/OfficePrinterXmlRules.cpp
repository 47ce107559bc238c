/*
 * Reads the printer's rule file whole when the host integrates its sources, not at construction,
 * and passes the text on unparsed to the integrator.
 */
#include "OfficePrinterXmlRules.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Support/Failure.h"

namespace orvane::example {

OfficePrinterXmlRules::OfficePrinterXmlRules(std::string path) : DataSource(kPriority), m_path(std::move(path)) {}

std::string OfficePrinterXmlRules::DefaultPath() {
    return ORVANE_EXAMPLE_RULES_FILE;
}

// [snippet xml-rules-source]
void OfficePrinterXmlRules::IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) {
    // Binary mode hands the bytes over as they are stored, with no translation of line ends.
    std::ifstream file(m_path, std::ios::binary);
    if (!file) {
        // Leaves before anything is imported, and the exception ends the host's constructor.
        Raise<CPExceptionInvalidArgument>("The printer's rules are missing from %s.", m_path);
    }
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    integrator.ImportXmlConstraints(CPString(std::move(text)));
}
// [end snippet xml-rules-source]

}  // namespace orvane::example
