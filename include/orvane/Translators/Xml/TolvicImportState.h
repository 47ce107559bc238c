#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "orvane/Platform/Export.h"
#include "orvane/Settings/Import/ImportState.h"
#include "orvane/Settings/Import/SingleSettingsImportState.h"

namespace orvane {

/// One import of a capabilities document: a state for each of its five destinations, and which of them take part.
///
/// All five take part until the translator chooses; the translator switches off a destination whose group the
/// document lacks, so that it is neither prepared nor reported and stays as it was.
class ORVANE_API TolvicImportState final : public ImportState {
public:
    /// The destinations, in the order in which they are prepared, read and reported.
    enum DestinationEnum : std::size_t {
        kCapabilities,
        kFactoryDefaults,
        kSupplementalDefaults,
        kPrinterDefaults,
        kCurrentSettings,
        kDestinationCount,
    };

    explicit TolvicImportState(std::array<std::unique_ptr<SingleSettingsImportState>, kDestinationCount> states);
    ~TolvicImportState() override;

    SingleSettingsImportState& GetDestination(DestinationEnum which) noexcept { return *m_states[which]; }
    bool IsImporting(DestinationEnum which) const noexcept { return m_importing[which]; }
    void SetImporting(DestinationEnum which, bool importing) noexcept { m_importing[which] = importing; }

    /// Those of every destination, whether it takes part or not: capabilities, current settings, then the three
    /// defaults.
    std::vector<TranslatorUpgradeServices*> GetTranslatorUpgradeServicesOfDestinations() const override;
    /// The destinations that take part, in their order.
    std::vector<SingleSettingsImportState*> GetParticipatingDestinations() override;

private:
    std::array<std::unique_ptr<SingleSettingsImportState>, kDestinationCount> m_states;
    std::array<bool, kDestinationCount> m_importing{true, true, true, true, true};
};

}  // namespace orvane
