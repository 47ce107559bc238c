#include "orvane/Translators/Xml/TolvicImportState.h"

#include <utility>

#include "orvane/Settings/Settings.h"
#include "orvane/Settings/SettingsContext.h"

namespace orvane {

TolvicImportState::TolvicImportState(std::array<std::unique_ptr<SingleSettingsImportState>, kDestinationCount> states)
    : m_states(std::move(states)) {}

TolvicImportState::~TolvicImportState() {
    // The current settings go first, the capabilities last.
    for (std::size_t which = kDestinationCount; which-- > 0;) {
        m_states[which].reset();
    }
}

std::vector<TranslatorUpgradeServices*> TolvicImportState::GetTranslatorUpgradeServicesOfDestinations() const {
    static constexpr DestinationEnum kOrder[] = {kCapabilities, kCurrentSettings, kFactoryDefaults,
                                                 kSupplementalDefaults, kPrinterDefaults};
    std::vector<TranslatorUpgradeServices*> services;
    for (const DestinationEnum which : kOrder) {
        if (TranslatorUpgradeServices* found = m_states[which]->GetSettingsContext().GetTranslatorUpgradeServices()) {
            services.push_back(found);
        }
    }
    return services;
}

std::vector<SingleSettingsImportState*> TolvicImportState::GetParticipatingDestinations() {
    std::vector<SingleSettingsImportState*> participating;
    for (std::size_t which = 0; which < kDestinationCount; ++which) {
        if (m_importing[which]) {
            participating.push_back(m_states[which].get());
        }
    }
    return participating;
}

}  // namespace orvane
