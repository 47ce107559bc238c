/*
 * Formats a resolution for dumps, with both feed values and the name of the units.
 */
#include "orvane/Attributes/Resolution.h"

#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

const char* NameOfUnits(std::int32_t units) {
    switch (units) {
        case ResolutionValue::kDotsPerInch: return "UNITS_DPI";
        case ResolutionValue::kDotsPerCentimetre: return "UNITS_DPCM";
        // Other units give an empty name, so the dump still shows both numbers.
        default: return "";
    }
}

}  // namespace

CXString Resolution::GetDumpDisplayString(bool /*verbose*/) const {
    return formatToCXString("Resolution Values: Cross Feed=%ld, Feed Direction=%ld, units=%s", m_crossFeed, m_feed,
                            NameOfUnits(m_units));
}

}  // namespace orvane
