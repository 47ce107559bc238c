#pragma once

#include <cstdint>
#include <vector>

#include "Testing/HostFixture.h"
#include "Testing/Printers.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/FeatureRef/FeatureRefComponents.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"

namespace orvane {

/// The example host, and what the tests of its handles ask of it.
class HandleFixture : public HostFixture {
protected:
    FeatureRefComponents Components() { return FeatureRefComponents(Host()); }
    Settings& Standard() { return Defaults().GetSettings(DEFAULT_SETTINGS_STANDARD); }

    /// Lets the job hold the feature, as a printer's description would.
    void SupportInJob(tagFeatureEnum feature) {
        Capabilities().AddFeatureSupportedCapability(FEAT_JOB, feature, /*merge=*/true);
        Host().NotifyObservers();
    }

    std::int32_t ReadInteger(const SettingIdentifier& path) {
        std::int32_t value = -1;
        Host().GetIntegerFeature(path).GetValue(value);
        return value;
    }
};

}  // namespace orvane
