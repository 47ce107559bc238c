#include "OfficePrinterDataSource.h"

#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"

namespace orvane::example {

void OfficePrinterDataSource::IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) {
    ICapabilitiesIntegrator& capabilities = integrator.GetCapabilitiesIntegratorRef();
    capabilities.AddListOfFeaturesSupportedCapability(FEAT_JOB, {FEAT_COPIES}, /*merge=*/true);
    capabilities.AddIntegerRangeCapability(FEAT_COPIES, 1, 999);
}

}  // namespace orvane::example
