#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"

namespace orvane {

// A handle belongs to a higher floor than the defaults.
ListOfFeaturesRef DefaultSettings::GetDefaultSettings(DefaultSettingsEnum which) {
    return m_services.GetFeaturesFromSettings(GetSettings(which));
}

}  // namespace orvane
