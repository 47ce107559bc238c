#include "orvane/Services/RequiredFeatureHandler.h"
#include "orvane/Translators/SettingsValidator.h"

namespace orvane {

void SettingsValidator::EnforceRequiredFeatures(const SettingIdentifier& context, const SettingIdentifier& lookup,
                                                const ListValue& collection) {
    RequiredFeatureHandler::RequiredFeaturesSettingsValidation(m_settings, m_capabilities, context, lookup, m_repairs,
                                                               &collection);
}

}  // namespace orvane
