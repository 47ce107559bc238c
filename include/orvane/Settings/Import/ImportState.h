#pragma once

#include <vector>

#include "orvane/Platform/Export.h"

namespace orvane {

class SingleSettingsImportState;
class TranslatorUpgradeServices;

/// What one import collects between its start and its report, for one settings instance or for several.
class ORVANE_API ImportState {
public:
    ImportState(const ImportState&) = delete;
    ImportState& operator=(const ImportState&) = delete;
    virtual ~ImportState() = default;

    /// One entry for each destination that has such services, so the same may appear more than once.
    virtual std::vector<TranslatorUpgradeServices*> GetTranslatorUpgradeServicesOfDestinations() const = 0;
    /// The states of the destinations that take part in the import.
    virtual std::vector<SingleSettingsImportState*> GetParticipatingDestinations() = 0;

    virtual void Dump() const {}

protected:
    ImportState() = default;
};

}  // namespace orvane
